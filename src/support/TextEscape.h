// Texts that must survive a Windows-1252 file whole: characters the code page cannot hold travel
// as the escape "%u{HEX}" instead of being replaced.
#pragma once

#include <string>
#include <string_view>

namespace dodovir {

// Writes every character that Windows-1252 cannot hold as "%u{HEX}" (code point in upper-case
// hex: "Ł" -> "%u{141}") and every ASCII character of `alsoEscape` likewise. `shortEscapes` holds
// pairs of an ASCII character and a letter: that character is written "%" + letter ("\r~" writes a
// carriage return as "%~"). A "%" that would read back as an escape (followed by "u{" or by a
// short-escape letter) is written "%u{25}", so the text reads back exactly. Malformed UTF-8 bytes
// become "%u{FFFD}", one per byte. The result converts to Windows-1252 without loss.
std::string EscapeForCp1252(std::string_view utf8, std::string_view alsoEscape = {},
                            std::string_view shortEscapes = {});

// The inverse, in one pass: well-formed escapes "%u{HEX}" (1 to 6 hex digits, either case, of a
// code point other than 0 and the surrogates, at most U+10FFFF) and the short escapes of
// `shortEscapes` become their characters; anything else, malformed escapes included, stays as it
// is.
std::string UnescapeFromCp1252(std::string_view text, std::string_view shortEscapes = {});

}  // namespace dodovir
