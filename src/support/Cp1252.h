// Windows-1252 <-> UTF-8: data files are Windows-1252 on disk, strings are UTF-8 in memory.
#pragma once

#include <string>
#include <string_view>

namespace dodovir {

// Every byte has a meaning; the five unassigned bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the
// C1 control characters of the same number, so any byte string converts and converts back.
std::string Cp1252ToUtf8(std::string_view bytes);

// Characters without a Windows-1252 byte, and malformed UTF-8, become `replacement`;
// `lossless` (when given) tells whether that happened.
std::string Utf8ToCp1252(std::string_view utf8, char replacement = '?', bool* lossless = nullptr);

// Decodes the UTF-8 character at `pos` into `cp` and advances past it. On malformed input
// returns false and advances past the longest prefix that could have started a valid sequence
// (at least one byte), so a cut or damaged character costs exactly one replacement.
bool DecodeUtf8(std::string_view s, std::size_t& pos, char32_t& cp);

// True when every character of the UTF-8 text has a Windows-1252 byte.
bool FitsCp1252(std::string_view utf8);

}  // namespace dodovir
