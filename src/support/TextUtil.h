// Small string helpers on UTF-8 text shared by the readers of files and settings.
#pragma once

#include <initializer_list>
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

// Replaces the placeholders %1..%9 by the arguments in one pass, so an argument that itself holds
// "%2" stays as it is. A placeholder without an argument stays in the text, where it shows.
std::string FormatText(std::string_view text, std::initializer_list<std::string> args);

}  // namespace dodovir
