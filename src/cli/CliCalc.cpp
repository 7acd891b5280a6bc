// Commands that calculate: recalculate a spring file, and the control calculation of a measured
// spring.
#include "calc/common/SpringFactory.h"
#include "cli/Cli.h"
#include "cli/KeyValues.h"
#include "cli/SpringPrinter.h"
#include "model/Materials.h"
#include "model/Trace.h"

namespace dodovir {

namespace {

// Loads exactly one spring file, recalculates it and hands it to FinishCalculated. A failed load
// returns ExitRejected without a message of its own, because LoadSpringOrReport has already
// written one.
int Calc(TCliContext& ctx, const std::vector<std::string>& argv) {
  const TCommandArgs a = ParseCommandArgs(argv, {"--json"}, {"-o"});
  if (!a.Error.empty()) return UsageError(ctx, a.Error);
  if (a.Positional.size() != 1) return UsageError(ctx, "calc needs one spring file");
  const auto f = LoadSpringOrReport(ctx, a.Positional[0]);
  if (!f) return ExitRejected;
  // A false result does not stop here: the spring is still printed and, with -o, saved, and
  // FinishCalculated turns it into ExitIncomplete.
  const bool ok = RecalculateSpring(*f);
  return FinishCalculated(ctx, *f, ok, a.Has("--json"), a.Option("-o"));
}

// The keys of a control calculation: what the type's control page asks of a measured spring.
std::vector<TKeySpec> ControlKeys(int art) {
  using K = TKeyKind;
  std::vector<TKeySpec> keys = {{"material", K::Material},
                                {"d", K::Number},
                                {"De", K::Number},
                                {"Di", K::Number},
                                {"n", K::Number}};
  const std::vector<TKeySpec> own =
      art == ArtSchenkel
          ? std::vector<TKeySpec>{{"RH", K::Number},
                                  {"alpha1", K::Number},
                                  {"alpha2", K::Number},
                                  {"q-factor", K::Flag}}
          : std::vector<TKeySpec>{
                {"end-coils", K::Number}, {"L0", K::Number}, {"L1", K::Number}, {"L2", K::Number}};
  // The type's own keys go after the five that every control page shares. Tension also falls into
  // the non-torsion branch, so it gets end-coils, L0, L1 and L2 and then F0 and k-factor: 5 + 4 +
  // 2 = 11 keys. Torsion gets 5 + 4 = 9 keys, and any other type also gets 9.
  keys.insert(keys.end(), own.begin(), own.end());
  if (art == ArtZug) keys.insert(keys.end(), {{"F0", K::Number}, {"k-factor", K::Flag}});
  return keys;
}

// Builds a new spring of the named type, fills its cells from the KEY=VALUE words, runs the
// control calculation and prints the result. The command takes no -o, so nothing is ever saved.
int Control(TCliContext& ctx, const std::vector<std::string>& argv) {
  const TCommandArgs a = ParseCommandArgs(argv, {"--json"}, {});
  if (!a.Error.empty()) return UsageError(ctx, a.Error);
  if (a.Positional.empty()) return UsageError(ctx, "control needs a spring type");
  const int art = SpringTypeFromName(a.Positional[0]);
  if (art == ArtNone)
    return UsageError(
        ctx, "unknown spring type '" + a.Positional[0] + "': use compression, tension or torsion");
  const TKeyValues kv =
      ParseKeyValues({a.Positional.begin() + 1, a.Positional.end()}, ControlKeys(art));
  if (!kv.Error.empty()) return UsageError(ctx, kv.Error);
  // Only the first word that is not KEY=VALUE is named in the message.
  if (!kv.Rest.empty()) return UsageError(ctx, "'" + kv.Rest.front() + "' is no KEY=VALUE");
  const auto f = CreateFeder(art);
  // The material is set before any cell is filled. With no material key, the new spring keeps its
  // own material.
  if (const int rc = SetMaterial(ctx, *f, kv); rc != ExitOk) return rc;
  // The measured spring's page: De and Di count as given when filled.
  const std::pair<const char*, int> fields[] = {{"d", Cell::d},
                                                {"De", Cell::De},
                                                {"Di", Cell::Di},
                                                {"n", Cell::n},
                                                {"L0", Cell::L0},
                                                {"L1", Cell::L1},
                                                {"L2", Cell::L2},
                                                {"F0", Cell::F0},
                                                {"end-coils", Cell::ntMinusN},
                                                {"RH", Cell::Schenkel::RH},
                                                {"alpha1", Cell::Schenkel::Alpha1},
                                                {"alpha2", Cell::Schenkel::Alpha2}};
  // The table covers the keys of every type, but a cell is written only when its key is in kv.
  // Cells of keys that the type's list lacks keep the new spring's values.
  for (const auto& [key, cell] : fields)
    if (kv.Has(key)) f->Float(cell).Value = kv.Number(key);
  // Flags arrive as numbers, and any nonzero value counts as yes.
  if (kv.Has("k-factor")) f->Bool(Cell::MitBeiwertK).Value = kv.Number("k-factor") != 0;
  if (kv.Has("q-factor")) f->Bool(Cell::MitBeiwertQ).Value = kv.Number("q-factor") != 0;
  // Given follows from the value after filling, so an omitted De or De=0 counts as not given. For
  // example, De=20 with no Di makes De given and Di not.
  f->Float(Cell::De).Given = f->Val(Cell::De) != 0;
  f->Float(Cell::Di).Given = f->Val(Cell::Di) != 0;
  // Whatever the calculation reaches, the command ends with ExitOk, unlike calc, which can report
  // ExitIncomplete.
  f->CalcKontrolle();
  if (a.Has("--json"))
    PrintSpringJson(ctx, *f);
  else
    PrintSpringText(ctx, *f, TCellSelection::Named);
  return ExitOk;
}

}  // namespace

// Each recalculation is bracketed by TraceStart and TraceSave, so the trace records the run
// whether it succeeds or not.
bool RecalculateSpring(TFeder& f) {
  // As "Berechnen" on the properties page: the fixed-strength mark goes, d is searched unless
  // given.
  f.Bool(Cell::RmFestBerechnet).Value = false;
  TraceStart(TraceTitle(f.FederArt, "Berechnung"));
  // The first argument asks Calculate to search d; it is true only when d is not marked given.
  const bool ok = f.Calculate(!f.Given(Cell::d), true);
  if (!ok) TraceAdd("Berechnung unvollständig");
  TraceSave();
  return ok;
}

std::string NotASpringFileText(const TCliContext& ctx) {
  return CliText(ctx, "keine Federdatei", "not a spring file", "pas un fichier de ressort");
}

// Returns the spring, or writes "dodovir-cli: FILE:" to the error stream and returns null. With no
// problems, the generic not-a-spring-file text follows on the same line. One problem goes on the
// same line, and two or more each go on their own indented line.
std::unique_ptr<TFeder> LoadSpringOrReport(TCliContext& ctx, const std::string& fileName) {
  std::vector<std::string> problems;
  auto f = LoadFeder(fileName, problems);
  if (f) return f;
  ctx.Err << "dodovir-cli: " << fileName << ":";
  if (problems.empty()) ctx.Err << " " << NotASpringFileText(ctx);
  for (const auto& p : problems) ctx.Err << (problems.size() == 1 ? " " : "\n  ") << p;
  ctx.Err << '\n';
  return nullptr;
}

// A missing material key leaves the spring untouched and returns ExitOk. A known code sets the
// spring's material. An unknown code gives a usage error that names every code the material list
// yields, joined by ", ".
int SetMaterial(TCliContext& ctx, TFeder& f, const TKeyValues& kv) {
  const auto it = kv.Texts.find("material");
  if (it == kv.Texts.end()) return ExitOk;
  f.WSCtrl.Werkstoff = LstWerkstoff().FindByCode(it->second);
  if (f.WSCtrl.Werkstoff) return ExitOk;
  std::string codes;
  TListNode* c;
  LstWerkstoff().First(c);
  while (LstWerkstoff().Next(c))
    codes += (codes.empty() ? "" : ", ") + static_cast<const TWerkstoff*>(c)->Code;
  return UsageError(ctx, "unknown material code '" + it->second + "' (codes: " + codes + ")");
}

// Printing comes first, so the output appears even when the save fails. A failed save returns
// ExitRejected whatever ok was; otherwise ok maps to ExitOk, and false maps to ExitIncomplete.
int FinishCalculated(TCliContext& ctx, TFeder& f, bool ok, bool json, const std::string& saveTo) {
  if (json)
    PrintSpringJson(ctx, f);
  else
    PrintSpringText(ctx, f, TCellSelection::Named);
  if (!saveTo.empty() && SaveSpringTo(ctx, f, saveTo) != ExitOk) return ExitRejected;
  return ok ? ExitOk : ExitIncomplete;
}

int SaveSpringTo(TCliContext& ctx, TFeder& f, const std::string& path) {
  // FileName is set before saving, so from here on the spring refers to the output path, even when
  // the save fails.
  f.FileName = path;
  if (f.SaveFile()) return ExitOk;
  ctx.Err << "dodovir-cli: " << path << ": " << f.LastSaveError << '\n';
  return ExitRejected;
}

// Each entry holds the command word, its help line and its handler.
std::vector<TCliCommand> CalcCommands() {
  return {
      {"calc", "calc FILE [--json] [-o OUT]        recalculate a spring file", Calc},
      {"control",
       "control compression|tension|torsion KEY=VALUE... [--json]\n"
       "                                     control calculation of a measured spring",
       Control},
  };
}

}  // namespace dodovir
