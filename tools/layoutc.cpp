// Compiles a readable page layout source into the binary layout file the printouts load.
//
//   layoutc -o DODOVIR.QSF page.layout
//
// Problems are printed as "file:line: message" and nothing is written, so a broken page fails the
// build instead of printing an empty or garbled sheet.
#include <iostream>
#include <string>
#include <vector>

#include "pages/LayoutFile.h"
#include "pages/LayoutSource.h"
#include "support/AtomicFile.h"

using namespace dodovir;

namespace {

int Usage() {
  std::cerr << "usage: layoutc -o <layout file> <source>\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string output;
  std::string input;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-o") {
      if (++i == argc) return Usage();
      output = argv[i];
    } else if (arg.empty() || arg[0] == '-' || !input.empty()) {
      return Usage();
    } else {
      input = arg;
    }
  }
  if (output.empty() || input.empty()) return Usage();

  // Sources are a few kilobytes; a limit keeps a wrong argument from reading a disk image.
  std::string source;
  TFileError readError;
  if (!ReadFileLimited(input, 4u << 20, source, readError)) {
    std::cerr << input << ": " << DescribeFileError(readError) << '\n';
    return 1;
  }
  const TLayoutSourceResult result = CompileLayoutSource(source, input);
  if (!result.Problems.empty()) {
    for (const auto& problem : result.Problems) std::cerr << FormatLayoutProblem(problem) << '\n';
    std::cerr << "layoutc: " << result.Problems.size() << " problem(s), " << output
              << " not written\n";
    return 1;
  }
  const std::vector<std::uint8_t> bytes = WriteLayout(result.Layout);
  TFileError writeError;
  if (!WriteFileAtomically(output, std::string(bytes.begin(), bytes.end()), writeError)) {
    std::cerr << "layoutc: cannot write " << output << ": " << DescribeFileError(writeError)
              << '\n';
    return 1;
  }
  return 0;
}
