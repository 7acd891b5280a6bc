// The command line front end, callable in-process so tests drive it like a user would.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace dodovir {

// Exit codes.
constexpr int ExitOk = 0;
constexpr int ExitRejected = 1;    // the input was read but refused (an impossible spring, ...)
constexpr int ExitUsage = 2;       // a wrong command, option or argument
constexpr int ExitIncomplete = 3;  // the calculation stopped early ("Berechnung unvollständig")

struct TCliContext {
  std::ostream& Out;
  std::ostream& Err;
  int Language = 49;       // translation file language code
  char DecimalChar = ',';  // "," for German and French, "." for English
};

// A command: its name, a one-line synopsis for --help and the handler of its arguments.
struct TCliCommand {
  const char* Name;
  const char* Synopsis;
  int (*Run)(TCliContext& ctx, const std::vector<std::string>& args);
};

// The commands of each area, gathered by RunCli.
std::vector<TCliCommand> ListingCommands();
std::vector<TCliCommand> FileCommands();
std::vector<TCliCommand> CalcCommands();
std::vector<TCliCommand> DesignCommands();
std::vector<TCliCommand> EyeCommands();
std::vector<TCliCommand> ReportCommands();
std::vector<TCliCommand> PageCommands();
std::vector<TCliCommand> BatchCommands();

// Runs `dodovir-cli` with `args` (without the program name). `lngFile` is the translation file.
int RunCli(const std::vector<std::string>& args, const std::string& lngFile, std::ostream& out,
           std::ostream& err);

// A text of the command line itself (headings, labels), in the language of the run.
std::string CliText(const TCliContext& ctx, const char* de, const char* en, const char* fr);

// A number as the listings print it: up to `decimals` decimals, trailing zeros dropped.
std::string CliNumber(const TCliContext& ctx, double value, int decimals = 3);

// "Ja"/"Nein" in the language.
std::string CliYesNo(bool value);

// The arguments of one command: positional ones, flags ("--json") and options with a value
// ("-o FILE"). `Error` names the first argument the command does not take.
struct TCommandArgs {
  std::vector<std::string> Positional;
  std::vector<std::string> Flags;
  std::vector<std::pair<std::string, std::string>> Options;
  std::string Error;

  bool Has(const std::string& flag) const;
  // The value of an option; empty when not given.
  std::string Option(const std::string& name) const;
};
TCommandArgs ParseCommandArgs(const std::vector<std::string>& args,
                              const std::vector<std::string>& flags,
                              const std::vector<std::string>& options);

class TFeder;
struct TKeyValues;

// The spring of a file, or null after saying on stderr why it cannot be read.
std::unique_ptr<TFeder> LoadSpringOrReport(TCliContext& ctx, const std::string& fileName);
// What a refused file is called when the loader gives no reason of its own.
std::string NotASpringFileText(const TCliContext& ctx);

// Recalculates a spring as "Berechnen" on the properties page does; false when the calculation
// stopped early. Touches no shared state while the trace is off.
bool RecalculateSpring(TFeder& f);

// Sets the material of the key "material" when given; a usage error for an unknown code.
int SetMaterial(TCliContext& ctx, TFeder& f, const TKeyValues& kv);

// Saves the spring under `path`; ExitOk, or ExitRejected after saying why.
int SaveSpringTo(TCliContext& ctx, TFeder& f, const std::string& path);

// Prints a calculated spring (text or JSON), saves it when `saveTo` is given, and gives the exit
// code: 0, ExitIncomplete when the calculation stopped early, ExitRejected when the save failed.
int FinishCalculated(TCliContext& ctx, TFeder& f, bool ok, bool json, const std::string& saveTo);

// One line on stderr and the usage exit code.
int UsageError(TCliContext& ctx, const std::string& message);

}  // namespace dodovir
