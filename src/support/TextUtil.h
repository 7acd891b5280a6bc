// Small string helpers on UTF-8 text shared by the readers of files and settings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dodovir {

// Strips blanks, tabs, CR and LF at both ends.
std::string Trim(std::string_view text);

// Upper case of ASCII letters and of the accented letters of Windows-1252 (ä -> Ä, é -> É, ...).
std::string UpperCase(std::string_view utf8);

// Compares without regard to case (as UpperCase).
bool SameText(std::string_view a, std::string_view b);

// Splits at every occurrence of `separator`; "a;b;" gives {"a", "b", ""}.
std::vector<std::string> SplitText(std::string_view text, char separator);

}  // namespace dodovir
