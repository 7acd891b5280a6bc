// The command line front end, callable in-process so tests drive it like a user would.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace dodovir {

// Exit codes.
constexpr int ExitOk = 0;
constexpr int ExitRejected = 1;  // the input was read but refused (an impossible spring, ...)
constexpr int ExitUsage = 2;     // a wrong command, option or argument

struct TCliContext {
  std::ostream& Out;
  std::ostream& Err;
  int Language = 49;      // translation file language code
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

// Runs `dodovir-cli` with `args` (without the program name). `lngFile` is the translation file.
int RunCli(const std::vector<std::string>& args, const std::string& lngFile, std::ostream& out,
           std::ostream& err);

// One line on stderr and the usage exit code.
int UsageError(TCliContext& ctx, const std::string& message);

}  // namespace dodovir
