// Where the installed data lies: the directory of the running program.
#pragma once

#include <string>

namespace dodovir {

// The directory of the installation data, with a trailing separator: the program's own directory
// when the data lies beside it (a build tree), else <prefix>/share/dodovir/ of an installed
// program in <prefix>/bin; "./" when the program's directory cannot be determined.
std::string ProgramDir();

// The choice behind ProgramDir() for the program directory `exeDir` (ending in a separator).
std::string InstallationDataDir(const std::string& exeDir);

}  // namespace dodovir
