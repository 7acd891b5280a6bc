// Entry point of dodovir-cli: the translation file lies beside the program.
#include <iostream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "model/Trace.h"
#include "support/ProgramDir.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  dodovir::InitTraceFromEnvironment();
  return dodovir::RunCli(args, dodovir::ProgramDir() + "DODOVIR.LNG", std::cout, std::cerr);
}
