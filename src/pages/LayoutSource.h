// The readable source of a page layout: pages are reviewed and edited as text and compiled into
// the binary layout files at build time, so nobody edits coordinates in a hex editor.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pages/LayoutFile.h"

namespace dodovir {

struct TLayoutSourceProblem {
  std::string File;
  int Line = 0;
  std::string Message;
};

struct TLayoutSourceResult {
  TLayout Layout;
  // Every problem of the source, in line order; the layout is only good when this is empty.
  std::vector<TLayoutSourceProblem> Problems;
};

// Compiles a layout source (UTF-8 text, the format of data/layouts/README.md). `fileName` only
// names the source in problems.
TLayoutSourceResult CompileLayoutSource(std::string_view text, const std::string& fileName);

// "file:line: message", the form compilers and editors agree on.
std::string FormatLayoutProblem(const TLayoutSourceProblem& problem);

}  // namespace dodovir
