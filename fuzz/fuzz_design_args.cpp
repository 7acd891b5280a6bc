// The arguments of `dodovir-cli design`, one per line (or NUL-separated): the spring type and its
// KEY=VALUE inputs and options, run in-process as the command line runs them. Leading "--lang"
// arguments go before the command. Nothing is saved: "-o" and its value are dropped.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Cli.h"
#include "support/ProgramDir.h"

using namespace dodovir;

namespace {

std::vector<std::string> SplitArguments(std::string_view bytes) {
  std::vector<std::string> args;
  std::size_t begin = 0;
  for (std::size_t i = 0; i <= bytes.size(); ++i) {
    if (i < bytes.size() && bytes[i] != '\n' && bytes[i] != '\0') continue;
    args.emplace_back(bytes.substr(begin, i - begin));
    begin = i + 1;
  }
  return args;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> input =
      SplitArguments(std::string_view(reinterpret_cast<const char*>(data), size));
  std::vector<std::string> args;
  std::size_t i = 0;
  for (; i < input.size() && input[i].starts_with("--lang"); ++i) {
    args.push_back(input[i]);
    if (input[i] == "--lang" && i + 1 < input.size()) args.push_back(input[++i]);
  }
  args.emplace_back("design");
  for (; i < input.size(); ++i) {
    if (input[i] == "-o") {
      ++i;
      continue;
    }
    args.push_back(input[i]);
  }
  static const std::string lngFile = ProgramDir() + "DODOVIR.LNG";
  std::ostringstream out, err;
  RunCli(args, lngFile, out, err);
  return 0;
}
