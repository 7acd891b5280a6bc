// The numbered fields and check-box names of the DIN form sheet that each spring type answers, so
// the form sheet layouts and the command line know what to ask.
#pragma once

#include <string>
#include <vector>

namespace dodovir {

// The field codes GetFormValue of spring type `art` answers, ascending; empty for other types.
std::vector<int> FormFieldCodes(int art);

// The check-box names GetFormFlag of spring type `art` may be asked (without the "X_" prefix).
std::vector<std::string> FormFlagNames(int art);

}  // namespace dodovir
