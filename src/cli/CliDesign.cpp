// The design command: the pre-input step of a spring form, then optionally the wire diameter and
// coil adjustment dialogs, from KEY=VALUE arguments.
#include "calc/Adjustments.h"
#include "calc/CompressionPreInput.h"
#include "calc/CompressionSpring.h"
#include "calc/SpringFactory.h"
#include "cli/Cli.h"
#include "cli/KeyValues.h"
#include "cli/SpringPrinter.h"
#include "support/NumberText.h"

namespace dodovir {

namespace {

const std::vector<TKeySpec> CompressionKeys = {
    {"material", TKeyKind::Material},  {"De", TKeyKind::Number},
    {"Di", TKeyKind::Number},          {"d", TKeyKind::Number},
    {"n", TKeyKind::Number},           {"F1", TKeyKind::Number},
    {"F2", TKeyKind::Number},          {"s1", TKeyKind::Number},
    {"s2", TKeyKind::Number},          {"R", TKeyKind::Number},
    {"L0", TKeyKind::Number},          {"L1", TKeyKind::Number},
    {"L2", TKeyKind::Number},          {"grade-dims", TKeyKind::Grade},
    {"grade-forces", TKeyKind::Grade}, {"dynamic", TKeyKind::Flag},
    {"by-dimensions", TKeyKind::Flag}, {"ground", TKeyKind::Flag},
    {"shot-peened", TKeyKind::Flag},   {"left-hand", TKeyKind::Flag},
    {"end-coils", TKeyKind::Number},
};

// A refused pre-input: the rule's message and the field it points at, nothing written.
int Rejected(TCliContext& ctx, const TPreInputResult& r) {
  ctx.Err << r.Message << '\n'
          << CliText(ctx, "Feld", "Field", "Champ") << ": " << PreInputFieldName(r.Focus) << '\n';
  return ExitRejected;
}

// Reads a number option of the command ("--coils 10,5").
bool OptionNumber(const TCommandArgs& a, const std::string& name, double& value) {
  const std::string text = a.Option(name);
  return TryStrToFloatDec(text, text.find(',') != std::string::npos ? ',' : '.', value);
}

// The pre-input step of the compression form; `ok` is the result of its calculation.
int DesignCompression(TCliContext& ctx, const TKeyValues& kv, std::unique_ptr<TFeder>& spring,
                      bool& ok) {
  auto f = std::make_unique<TDruckFeder>();
  TCompressionPreInput in;
  if (const int rc = SetMaterial(ctx, *f, kv); rc != ExitOk) return rc;
  in.Werkstoff = f->WSCtrl.Werkstoff;
  in.Dauerfest = kv.Number("dynamic") != 0;
  in.GradAbm = static_cast<int>(kv.Number("grade-dims", 2));
  in.GradKraft = static_cast<int>(kv.Number("grade-forces", 2));
  in.NachBaumass = kv.Number("by-dimensions") != 0;
  in.Di = kv.Number("Di");
  in.De = kv.Number("De");
  in.F1 = kv.Number("F1");
  in.F2 = kv.Number("F2");
  in.s1 = kv.Number("s1");
  in.s2 = kv.Number("s2");
  in.R = kv.Number("R");
  in.L0 = kv.Number("L0");
  in.L1 = kv.Number("L1");
  in.L2 = kv.Number("L2");
  in.d = kv.Number("d");
  in.n = kv.Number("n");
  const TPreInputResult check = CheckCompressionPreInput(in);
  if (!check.Accepted) return Rejected(ctx, check);

  // What a designer fixes on the properties page before the first calculation.
  if (kv.Has("ground")) f->Bool(Cell::Geschliffen).Value = kv.Number("ground") != 0;
  if (kv.Has("shot-peened")) f->Bool(Cell::Kugelgestrahlt).Value = kv.Number("shot-peened") != 0;
  if (kv.Has("left-hand")) f->Bool(Cell::WindLinks).Value = kv.Number("left-hand") != 0;
  if (kv.Has("end-coils")) f->Float(Cell::ntMinusN).Value = kv.Number("end-coils");
  ok = AcceptCompressionPreInput(*f, in);
  spring = std::move(f);
  return ExitOk;
}

int Design(TCliContext& ctx, const std::vector<std::string>& argv) {
  const TCommandArgs a =
      ParseCommandArgs(argv, {"--json", "--standard-wire"}, {"-o", "--coils", "--end-coils"});
  if (!a.Error.empty()) return UsageError(ctx, a.Error);
  if (a.Positional.empty()) return UsageError(ctx, "design needs a spring type");
  const int art = SpringTypeFromName(a.Positional[0]);
  if (art != ArtDruck)
    return UsageError(ctx, "design takes compression (tension and torsion follow)");
  double coils = 0, endCoils = 0;
  if (!a.Option("--coils").empty() && !OptionNumber(a, "--coils", coils))
    return UsageError(ctx, "--coils needs a number");
  if (!a.Option("--end-coils").empty() && !OptionNumber(a, "--end-coils", endCoils))
    return UsageError(ctx, "--end-coils needs a number");

  const TKeyValues kv =
      ParseKeyValues({a.Positional.begin() + 1, a.Positional.end()}, CompressionKeys);
  if (!kv.Error.empty()) return UsageError(ctx, kv.Error);
  if (!kv.Rest.empty()) return UsageError(ctx, "'" + kv.Rest.front() + "' is no KEY=VALUE");

  std::unique_ptr<TFeder> f;
  bool ok = false;
  if (const int rc = DesignCompression(ctx, kv, f, ok); rc != ExitOk) return rc;

  // The wire diameter dialog's choice, then the coil adjustment, as after the pre-input step.
  if (a.Has("--standard-wire")) {
    const double next = NextStandardWire(*f);
    if (next == 0) {
      ctx.Err << "dodovir-cli: "
              << CliText(ctx, "kein größerer Normdrahtdurchmesser",
                         "no larger standard wire diameter",
                         "aucun diamètre de fil normalisé plus grand")
              << '\n';
    } else {
      ok = ApplyStandardWire(*f, next);
    }
  }
  if (!a.Option("--coils").empty()) {
    const double ntMinusN = a.Option("--end-coils").empty() ? f->Val(Cell::ntMinusN) : endCoils;
    ok = AdjustCoils(*f, coils, ntMinusN, !f->Given(Cell::d));
  }
  return FinishCalculated(ctx, *f, ok, a.Has("--json"), a.Option("-o"));
}

}  // namespace

std::vector<TCliCommand> DesignCommands() {
  return {
      {"design",
       "design compression KEY=VALUE... [--standard-wire] [--coils N [--end-coils N]] [--json] [-o "
       "OUT]\n"
       "                                     design a spring from what is known",
       Design},
  };
}

}  // namespace dodovir
