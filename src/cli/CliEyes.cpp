// The eye adjustment of a tension spring file from the command line.
#include "calc/tension/EyeAdjustment.h"
#include "calc/tension/TensionSpring.h"
#include "cli/Cli.h"
#include "cli/KeyValues.h"
#include "cli/SpringPrinter.h"
#include "model/Eyes.h"

namespace dodovir {

namespace {

// Parses the eye changes from KEY=VALUE words, loads the file, requires a tension spring, runs
// AdjustEyes, prints the resulting figures and messages, and saves only with -o. All argument
// errors are reported before the file is loaded.
int EyesAdjust(TCliContext& ctx, const std::vector<std::string>& argv) {
  const TCommandArgs a = ParseCommandArgs(argv, {}, {"-o"});
  if (!a.Error.empty()) return UsageError(ctx, a.Error);
  if (a.Positional.empty()) return UsageError(ctx, "eyes-adjust needs a tension spring file");
  using K = TKeyKind;
  const TKeyValues kv =
      ParseKeyValues({a.Positional.begin() + 1, a.Positional.end()}, {{"eye1", K::Text},
                                                                      {"eye2", K::Text},
                                                                      {"LH1", K::Number},
                                                                      {"LH2", K::Number},
                                                                      {"m1", K::Number},
                                                                      {"m2", K::Number},
                                                                      {"auto", K::Flag}});
  if (!kv.Error.empty()) return UsageError(ctx, kv.Error);
  TEyeChanges changes;
  // Of the leftover words only "even" is accepted, and repeating it changes nothing.
  for (const auto& word : kv.Rest) {
    if (word != "even") return UsageError(ctx, "'" + word + "' is no KEY=VALUE (nor 'even')");
    changes.Even = true;
  }
  // Each eye code given must be found in the eye list. Unlike design, the message does not list
  // the valid codes.
  for (const auto& [key, eye] :
       {std::pair{"eye1", &changes.Oese1}, std::pair{"eye2", &changes.Oese2}}) {
    const auto it = kv.Texts.find(key);
    if (it == kv.Texts.end()) continue;
    *eye = LstOese().FindByCode(it->second);
    if (!*eye) return UsageError(ctx, "unknown eye code '" + it->second + "'");
  }
  // Only the keys that are given are set; the others keep the values TEyeChanges starts with.
  if (kv.Has("LH1")) changes.LH1 = kv.Number("LH1");
  if (kv.Has("LH2")) changes.LH2 = kv.Number("LH2");
  if (kv.Has("m1")) changes.m1 = kv.Number("m1");
  if (kv.Has("m2")) changes.m2 = kv.Number("m2");
  if (kv.Has("auto")) changes.AutoAdjust = kv.Number("auto") != 0;

  const auto loaded = LoadSpringOrReport(ctx, a.Positional[0]);
  if (!loaded) return ExitRejected;
  // The file may hold any spring type, so the cast decides. A spring that is not a tension spring
  // is refused.
  auto* f = dynamic_cast<TZugFeder*>(loaded.get());
  if (!f) {
    ctx.Err << "dodovir-cli: " << a.Positional[0] << ": "
            << CliText(ctx, "keine Zugfeder", "not a tension spring", "pas un ressort de traction")
            << '\n';
    return ExitRejected;
  }
  const TEyeAdjustResult r = AdjustEyes(*f, changes);
  // NoEyes gets its own text. Every other non-adjusted status gets the shape-not-offered text,
  // followed by "(eye1)" or "(eye2)" for the two shape statuses.
  if (r.Status != TEyeAdjustStatus::Adjusted) {
    ctx.Err << "dodovir-cli: "
            << (r.Status == TEyeAdjustStatus::NoEyes
                    ? CliText(ctx, "die Feder hat keine Ösen", "the spring has no eyes",
                              "le ressort n'a pas d'anneaux")
                    : CliText(ctx, "diese Ösenform wird hier nicht angeboten",
                              "this eye shape is not offered here",
                              "cette forme d'anneau n'est pas proposée ici"))
            << (r.Status == TEyeAdjustStatus::ShapeNotOffered2   ? " (eye2)"
                : r.Status == TEyeAdjustStatus::ShapeNotOffered1 ? " (eye1)"
                                                                 : "")
            << '\n';
    return ExitRejected;
  }
  const TEyeFigures& fig = r.Figures;
  auto& out = ctx.Out;
  out << fig.Mode << '\n' << fig.DiText << '\n';
  // Prints two rows, LH1 and LH2, each with its LH/Di ratio. Rows marked in the figures start with
  // "* ".
  for (int e = 0; e < 2; ++e) {
    out << (fig.Marked[e] ? "* " : "  ") << "LH" << e + 1 << " / Di = " << fig.RatioText[e];
    if (!fig.Rule[e].empty()) out << "   (" << fig.Rule[e] << ")";
    out << '\n';
  }
  out << "LH1 + LH2 = " << fig.SumText;
  // The L0 - Lk target is printed only when the figures have text for it.
  if (!fig.TargetText.empty()) out << "   L0 - Lk = " << fig.TargetText;
  out << "\n\n";
  PrintMessages(ctx, *f);
  const std::string saveTo = a.Option("-o");
  // Without -o nothing is written. With it, the exit code is the save's result.
  if (!saveTo.empty()) return SaveSpringTo(ctx, *f, saveTo);
  return ExitOk;
}

}  // namespace

std::vector<TCliCommand> EyeCommands() {
  return {
      {"eyes-adjust",
       "eyes-adjust FILE [eye1=CODE] [eye2=CODE] [LH1=] [LH2=] [m1=] [m2=] [auto=0|1] [even] [-o "
       "OUT]\n"
       "                                     the eye adjustment of a tension spring",
       EyesAdjust},
  };
}

}  // namespace dodovir
