// Runs dodovir-cli in-process with the built translation file and captures what it prints.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"

namespace dodovir::test {

struct TRun {
  int Code;
  std::string Out;
  std::string Err;
};

inline TRun Cli(const std::vector<std::string>& args, const std::string& lng = DODOVIR_LNG_FILE) {
  std::ostringstream out, err;
  const int code = RunCli(args, lng, out, err);
  return {code, out.str(), err.str()};
}

}  // namespace dodovir::test
