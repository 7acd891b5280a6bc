// Where the installed data lies: the directory of the running program.
#pragma once

#include <string>

namespace dodovir {

// The directory of the program file with a trailing separator; the current directory's "./"
// when it cannot be determined.
std::string ProgramDir();

}  // namespace dodovir
