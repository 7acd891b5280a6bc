// The design command: the pre-input step of a spring form, then optionally the wire diameter and
// coil adjustment dialogs, from KEY=VALUE arguments.
#include "calc/common/Adjustments.h"
#include "calc/compression/CompressionPreInput.h"
#include "calc/compression/CompressionSpring.h"
#include "calc/common/SpringFactory.h"
#include "calc/tension/TensionPreInput.h"
#include "calc/tension/TensionSpring.h"
#include "calc/torsion/TorsionPreInput.h"
#include "calc/torsion/TorsionSpring.h"
#include "cli/Cli.h"
#include "cli/KeyValues.h"
#include "cli/SpringPrinter.h"
#include "model/Eyes.h"
#include "support/NumberText.h"

namespace dodovir {

namespace {

using K = TKeyKind;

// Keys every spring type's page has.
const std::vector<TKeySpec> CommonKeys = {
    {"material", K::Material},  {"De", K::Number},          {"Di", K::Number},
    {"d", K::Number},           {"n", K::Number},           {"grade-dims", K::Grade},
    {"grade-forces", K::Grade}, {"by-dimensions", K::Flag}, {"left-hand", K::Flag},
};

// Builds the common keys plus those of the type. Any type other than compression and tension takes
// the torsion branch.
std::vector<TKeySpec> KeysOf(int art) {
  std::vector<TKeySpec> keys = CommonKeys;
  const std::vector<TKeySpec> own =
      art == ArtDruck ? std::vector<TKeySpec>{{"F1", K::Number},        {"F2", K::Number},
                                              {"s1", K::Number},        {"s2", K::Number},
                                              {"R", K::Number},         {"L0", K::Number},
                                              {"L1", K::Number},        {"L2", K::Number},
                                              {"dynamic", K::Flag},     {"ground", K::Flag},
                                              {"shot-peened", K::Flag}, {"end-coils", K::Number}}
      : art == ArtZug
          ? std::vector<TKeySpec>{{"F0", K::Number},   {"F1", K::Number},   {"F2", K::Number},
                                  {"s1", K::Number},   {"s2", K::Number},   {"R", K::Number},
                                  {"L0", K::Number},   {"L1", K::Number},   {"L2", K::Number},
                                  {"eye1", K::Text},   {"eye2", K::Text},   {"LH1", K::Number},
                                  {"LH2", K::Number},  {"nfw1", K::Number}, {"nfw2", K::Number},
                                  {"m1", K::Number},   {"m2", K::Number},   {"k-factor", K::Flag},
                                  {"dynamic", K::Flag}}
          : std::vector<TKeySpec>{
                {"F1", K::Number},     {"F2", K::Number},     {"M1", K::Number}, {"M2", K::Number},
                {"alpha1", K::Number}, {"alpha2", K::Number}, {"RH", K::Number}, {"LSH", K::Number},
                {"LSR", K::Number},    {"q-factor", K::Flag}};
  keys.insert(keys.end(), own.begin(), own.end());
  return keys;
}

// A refused pre-input: the rule's message and the field it points at, nothing written.
int Rejected(TCliContext& ctx, const TPreInputResult& r) {
  // Writes the rule's message, then the translated field label and the field name, and returns
  // ExitRejected.
  ctx.Err << r.Message << '\n'
          << CliText(ctx, "Feld", "Field", "Champ") << ": " << PreInputFieldName(r.Focus) << '\n';
  return ExitRejected;
}

// Reads a number option of the command ("--coils 10,5"); true when absent.
bool OptionNumber(const TCommandArgs& a, const std::string& name, double& value) {
  const std::string text = a.Option(name);
  // An empty option counts as absent and returns true with value untouched. The decimal separator
  // is a comma when the text holds one, so "10,5" reads as 10.5 and "10.5" also reads as 10.5.
  return text.empty() ||
         TryStrToFloatDec(text, text.find(',') != std::string::npos ? ',' : '.', value);
}

// A yes/no cell that the command line sets before the first calculation, when its key is given.
void SetFlag(TFeder& f, const TKeyValues& kv, const char* key, int cell) {
  // Without its key, the cell keeps the new spring's default.
  if (kv.Has(key)) f.Bool(cell).Value = kv.Number(key) != 0;
}

// An eye shape by its code; a usage error names the codes.
int EyeByCode(TCliContext& ctx, const TKeyValues& kv, const char* key, TOese*& eye) {
  const auto it = kv.Texts.find(key);
  // A missing key leaves eye as the caller set it. The codes offered in the message are
  // EyeCodes[1] through EyeCodes[14].
  if (it == kv.Texts.end()) return ExitOk;
  eye = LstOese().FindByCode(it->second);
  if (eye) return ExitOk;
  std::string codes;
  for (int t = 1; t <= 14; ++t) codes += std::string(codes.empty() ? "" : ", ") + EyeCodes[t];
  return UsageError(ctx, "unknown eye code '" + it->second + "' (codes: " + codes + ")");
}

// Fills the fields that all three pre-input structs share; the template works with any type that
// has these members.
template <class TValues>
void TakeCommon(const TKeyValues& kv, TValues& in) {
  // Both grades fall back to 2 when their key is absent.
  in.GradAbm = static_cast<int>(kv.Number("grade-dims", 2));
  in.GradKraft = static_cast<int>(kv.Number("grade-forces", 2));
  in.NachBaumass = kv.Number("by-dimensions") != 0;
  in.Di = kv.Number("Di");
  in.De = kv.Number("De");
  in.d = kv.Number("d");
  in.n = kv.Number("n");
}

// Each designer runs the pre-input step of its form; `ok` is the result of its calculation.
int DesignCompression(TCliContext& ctx, const TKeyValues& kv, std::unique_ptr<TFeder>& spring,
                      bool& ok) {
  // The order is material, then pre-input values, then the check, then flags, then accept. On a
  // refused check the function returns before any flag is set and before spring is assigned, so
  // spring stays empty and ok unchanged.
  auto f = std::make_unique<TDruckFeder>();
  if (const int rc = SetMaterial(ctx, *f, kv); rc != ExitOk) return rc;
  TCompressionPreInput in;
  in.Werkstoff = f->WSCtrl.Werkstoff;
  TakeCommon(kv, in);
  in.Dauerfest = kv.Number("dynamic") != 0;
  in.F1 = kv.Number("F1");
  in.F2 = kv.Number("F2");
  in.s1 = kv.Number("s1");
  in.s2 = kv.Number("s2");
  in.R = kv.Number("R");
  in.L0 = kv.Number("L0");
  in.L1 = kv.Number("L1");
  in.L2 = kv.Number("L2");
  if (const TPreInputResult check = CheckCompressionPreInput(in); !check.Accepted)
    return Rejected(ctx, check);
  // What a designer fixes on the properties page before the first calculation.
  SetFlag(*f, kv, "ground", Cell::Geschliffen);
  SetFlag(*f, kv, "shot-peened", Cell::Kugelgestrahlt);
  SetFlag(*f, kv, "left-hand", Cell::WindLinks);
  if (kv.Has("end-coils")) f->Float(Cell::ntMinusN).Value = kv.Number("end-coils");
  // The spring is handed to the caller even when accepting fails, so Design still prints it and
  // reports ExitIncomplete.
  ok = AcceptCompressionPreInput(*f, in);
  spring = std::move(f);
  return ExitOk;
}

int DesignTension(TCliContext& ctx, const TKeyValues& kv, std::unique_ptr<TFeder>& spring,
                  bool& ok) {
  auto f = std::make_unique<TZugFeder>();
  if (const int rc = SetMaterial(ctx, *f, kv); rc != ExitOk) return rc;
  TTensionPreInput in;
  in.Werkstoff = f->WSCtrl.Werkstoff;
  TakeCommon(kv, in);
  // The page shows the new spring's eye shapes until the user picks others.
  in.Oese1 = f->Eye(Cell::Oese1).Oese;
  // A code given for only one eye changes only that eye; the other keeps the new spring's shape.
  in.Oese2 = f->Eye(Cell::Oese2).Oese;
  if (const int rc = EyeByCode(ctx, kv, "eye1", in.Oese1); rc != ExitOk) return rc;
  if (const int rc = EyeByCode(ctx, kv, "eye2", in.Oese2); rc != ExitOk) return rc;
  in.LH1 = kv.Number("LH1");
  in.LH2 = kv.Number("LH2");
  in.NfW1 = kv.Number("nfw1");
  in.NfW2 = kv.Number("nfw2");
  in.m1 = kv.Number("m1");
  in.m2 = kv.Number("m2");
  in.F0 = kv.Number("F0");
  in.F1 = kv.Number("F1");
  in.F2 = kv.Number("F2");
  in.s1 = kv.Number("s1");
  in.s2 = kv.Number("s2");
  in.R = kv.Number("R");
  in.L0 = kv.Number("L0");
  in.L1 = kv.Number("L1");
  in.L2 = kv.Number("L2");
  if (const TPreInputResult check = CheckTensionPreInput(in); !check.Accepted)
    return Rejected(ctx, check);
  // These flags, like the compression ones, are written only after the check has accepted the
  // input.
  SetFlag(*f, kv, "k-factor", Cell::MitBeiwertK);
  SetFlag(*f, kv, "dynamic", Cell::Dauerfest);
  SetFlag(*f, kv, "left-hand", Cell::WindLinks);
  ok = AcceptTensionPreInput(*f, in);
  spring = std::move(f);
  return ExitOk;
}

int DesignTorsion(TCliContext& ctx, const TKeyValues& kv, std::unique_ptr<TFeder>& spring,
                  bool& ok) {
  auto f = std::make_unique<TSchenkelFeder>();
  if (const int rc = SetMaterial(ctx, *f, kv); rc != ExitOk) return rc;
  TTorsionPreInput in;
  in.Werkstoff = f->WSCtrl.Werkstoff;
  TakeCommon(kv, in);
  in.F1 = kv.Number("F1");
  in.F2 = kv.Number("F2");
  in.M1 = kv.Number("M1");
  in.M2 = kv.Number("M2");
  in.Alpha1 = kv.Number("alpha1");
  in.Alpha2 = kv.Number("alpha2");
  in.RH = kv.Number("RH");
  in.LSH = kv.Number("LSH");
  in.LSR = kv.Number("LSR");
  if (const TPreInputResult check = CheckTorsionPreInput(in); !check.Accepted)
    return Rejected(ctx, check);
  SetFlag(*f, kv, "q-factor", Cell::MitBeiwertQ);
  SetFlag(*f, kv, "left-hand", Cell::WindLinks);
  ok = AcceptTorsionPreInput(*f, in);
  spring = std::move(f);
  return ExitOk;
}

// Validates the options against the spring type, runs the type's designer, then optionally moves
// to a standard wire and adjusts the coils before printing and saving.
int Design(TCliContext& ctx, const std::vector<std::string>& argv) {
  const TCommandArgs a =
      ParseCommandArgs(argv, {"--json", "--standard-wire"},
                       {"-o", "--coils", "--end-coils", "--eye-position", "--leg-position"});
  if (!a.Error.empty()) return UsageError(ctx, a.Error);
  if (a.Positional.empty()) return UsageError(ctx, "design needs a spring type");
  const int art = SpringTypeFromName(a.Positional[0]);
  if (art == ArtNone)
    return UsageError(
        ctx, "unknown spring type '" + a.Positional[0] + "': use compression, tension or torsion");
  // All three start at 0 and keep that value when their option is absent.
  double coils = 0, endCoils = 0, angle = 0;
  if (!OptionNumber(a, "--coils", coils)) return UsageError(ctx, "--coils needs a number");
  if (!OptionNumber(a, "--end-coils", endCoils))
    return UsageError(ctx, "--end-coils needs a number");
  const bool eyeAngle = !a.Option("--eye-position").empty();
  const bool legAngle = !a.Option("--leg-position").empty();
  // Only one position option is parsed: the eye angle when it is present, otherwise the leg angle,
  // which reads as absent when empty. Giving both is always refused below, since no type passes
  // both type checks.
  if (!OptionNumber(a, eyeAngle ? "--eye-position" : "--leg-position", angle))
    return UsageError(ctx, "the position needs an angle in degrees");
  if (eyeAngle && art != ArtZug) return UsageError(ctx, "--eye-position is for tension springs");
  if (legAngle && art != ArtSchenkel)
    return UsageError(ctx, "--leg-position is for torsion springs");
  if (!a.Option("--end-coils").empty() && art != ArtDruck)
    return UsageError(ctx, "--end-coils is for compression springs");

  // Key parsing comes only after every option has been checked.
  const TKeyValues kv = ParseKeyValues({a.Positional.begin() + 1, a.Positional.end()}, KeysOf(art));
  if (!kv.Error.empty()) return UsageError(ctx, kv.Error);
  if (!kv.Rest.empty()) return UsageError(ctx, "'" + kv.Rest.front() + "' is no KEY=VALUE");

  std::unique_ptr<TFeder> f;
  bool ok = false;
  // ArtNone is already refused, so every type other than compression and tension is designed as
  // torsion.
  const int rc = art == ArtDruck ? DesignCompression(ctx, kv, f, ok)
                 : art == ArtZug ? DesignTension(ctx, kv, f, ok)
                                 : DesignTorsion(ctx, kv, f, ok);
  if (rc != ExitOk) return rc;

  // The wire diameter dialog's choice, then the coil adjustment, as after the pre-input step.
  if (a.Has("--standard-wire")) {
    const double next = NextStandardWire(*f);
    // A result of 0 means no larger standard wire exists. That case only warns: the spring and ok
    // stay as the designer left them, and the run goes on.
    if (next == 0)
      ctx.Err << "dodovir-cli: "
              << CliText(ctx, "kein größerer Normdrahtdurchmesser",
                         "no larger standard wire diameter",
                         "aucun diamètre de fil normalisé plus grand")
              << '\n';
    else
      ok = ApplyStandardWire(*f, next);
  }
  // The coil adjustment runs only when --coils or a position option is given. For example,
  // "--eye-position 90" without --coils starts from the spring's current n and lets
  // CoilsForEyePosition derive the new count.
  if (!a.Option("--coils").empty() || eyeAngle || legAngle) {
    double n = a.Option("--coils").empty() ? f->Val(Cell::n) : coils;
    // The angle field of the coil dialog sets n from the coils held when the dialog opened.
    if (eyeAngle) n = CoilsForEyePosition(*f, angle, n);
    if (legAngle) n = CoilsForLegPosition(angle, n);
    // Without --end-coils, the spring's current end-coil count is kept.
    const double ntMinusN = a.Option("--end-coils").empty() ? f->Val(Cell::ntMinusN) : endCoils;
    // The last argument is true when d is not marked given, the same rule RecalculateSpring uses
    // for searching d.
    ok = AdjustCoils(*f, n, ntMinusN, !f->Given(Cell::d));
  }
  return FinishCalculated(ctx, *f, ok, a.Has("--json"), a.Option("-o"));
}

}  // namespace

// The help text spans three lines; the third line is indented to line up the description.
std::vector<TCliCommand> DesignCommands() {
  return {
      {"design",
       "design compression|tension|torsion KEY=VALUE... [--standard-wire] [--coils N]\n"
       "       [--end-coils N] [--eye-position DEG] [--leg-position DEG] [--json] [-o OUT]\n"
       "                                     design a spring from what is known",
       Design},
  };
}

}  // namespace dodovir
