// Commands on spring files: show what a file holds, write it again, and the wire series lookup.
#include "calc/common/SpringFactory.h"
#include "calc/common/WireDiameters.h"
#include "cli/Cli.h"
#include "cli/SpringPrinter.h"
#include "model/StringList.h"
#include "support/NumberText.h"

namespace dodovir {

namespace {

// Shows a file without calculating. --json takes precedence over --all; the text form shows only
// nonzero cells unless --all is given.
int Show(TCliContext& ctx, const std::vector<std::string>& argv) {
  const TCommandArgs a = ParseCommandArgs(argv, {"--json", "--all"}, {});
  if (!a.Error.empty()) return UsageError(ctx, a.Error);
  if (a.Positional.size() != 1) return UsageError(ctx, "show needs one spring file");
  const auto f = LoadSpringOrReport(ctx, a.Positional[0]);
  if (!f) return ExitRejected;
  if (a.Has("--json"))
    PrintSpringJson(ctx, *f);
  else
    PrintSpringText(ctx, *f, a.Has("--all") ? TCellSelection::All : TCellSelection::NonZero);
  return ExitOk;
}

int Resave(TCliContext& ctx, const std::vector<std::string>& argv) {
  const TCommandArgs a = ParseCommandArgs(argv, {}, {"-o"});
  if (!a.Error.empty()) return UsageError(ctx, a.Error);
  // -o is required, so resave never overwrites the input in place.
  if (a.Positional.size() != 1 || a.Option("-o").empty())
    return UsageError(ctx, "resave needs a spring file and -o OUT");
  const auto f = LoadSpringOrReport(ctx, a.Positional[0]);
  if (!f) return ExitRejected;
  return SaveSpringTo(ctx, *f, a.Option("-o"));
}

int Wires(TCliContext& ctx, const std::vector<std::string>& argv) {
  const TCommandArgs a = ParseCommandArgs(argv, {}, {});
  if (!a.Error.empty()) return UsageError(ctx, a.Error);
  if (a.Positional.size() != 2) return UsageError(ctx, "wires needs a class letter and a diameter");
  const std::string& klasse = a.Positional[0];
  // Only the length is checked here. The letter itself, B or C per the message, is passed
  // unchecked to NextWireDiameter.
  if (klasse.size() != 1) return UsageError(ctx, "'" + klasse + "' is not a class letter (B or C)");
  double d = 0;
  const std::string& text = a.Positional[1];
  // The decimal separator is a comma when the text holds one, so "1,6" reads as 1.6.
  if (!TryStrToFloatDec(text, text.find(',') != std::string::npos ? ',' : '.', d))
    return UsageError(ctx, "'" + text + "' is not a number");
  TStringList list;
  // The first output line is the next diameter, with two decimals in the context's decimal
  // character. The second line holds the list the lookup fills, separated by spaces.
  const double next = NextWireDiameter(klasse[0], &list, d, ctx.DecimalChar);
  ctx.Out << FloatToStrDec(next, 2, ctx.DecimalChar) << '\n';
  for (int i = 0; i < list.Count(); ++i) ctx.Out << (i ? " " : "") << list.TextAt(i);
  ctx.Out << '\n';
  return ExitOk;
}

}  // namespace

// Each entry holds the command word, its help line and its handler.
std::vector<TCliCommand> FileCommands() {
  return {
      {"show", "show FILE [--json] [--all]         what a spring file holds, without calculating",
       Show},
      {"resave", "resave FILE -o OUT                 read a spring file and write it again",
       Resave},
      {"wires", "wires CLASS D                      next standard wire diameter and its neighbours",
       Wires},
  };
}

}  // namespace dodovir
