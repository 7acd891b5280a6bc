// The "%u{HEX}" escape that lets spring files, which are Windows-1252, carry any character.
#include "support/TextEscape.h"

#include <cstddef>

#include "support/Cp1252.h"

namespace dodovir {

namespace {

// One such code point is escaped for each byte that does not decode.
constexpr char32_t Replacement = 0xFFFD;

// The values arriving from ReadEscape are nonzero, at most 0x10FFFF and outside the surrogates, so
// the four-byte branch covers everything above 0xFFFF.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

// Collects the hex digits lowest first and then writes them in reverse. The do-while makes 0 give
// "0". 0x141 is collected as 1, 4, 1 and written as "%u{141}".
void AppendEscape(std::string& out, char32_t cp) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  char digits[8];
  int n = 0;
  do {
    digits[n++] = Hex[cp & 0xF];
    cp >>= 4;
  } while (cp != 0);
  out += "%u{";
  while (n > 0) out += digits[--n];
  out += '}';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A well-formed "%u{HEX}" at `pos`: its code point and length.
bool ReadEscape(std::string_view s, std::size_t pos, char32_t& cp, std::size_t& length) {
  // At most six digits are accepted, so `value` cannot overflow. "%u{}", a missing "}" or a
  // non-hex digit rejects the whole escape.
  if (s.substr(pos, 3) != "%u{") return false;
  char32_t value = 0;
  std::size_t i = pos + 3;
  int digits = 0;
  for (; i < s.size() && s[i] != '}'; ++i) {
    const int h = HexValue(s[i]);
    if (h < 0 || ++digits > 6) return false;
    value = value * 16 + static_cast<char32_t>(h);
  }
  if (i >= s.size() || digits == 0) return false;
  if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
  cp = value;
  length = i + 1 - pos;
  return true;
}

// The letter that stands for `c` among the short escapes, or 0.
char ShortLetterOf(char c, std::string_view shortEscapes) {
  // Pairs are read two characters at a time, and an odd trailing character is ignored. When a
  // character appears twice, the first pair wins.
  for (std::size_t i = 0; i + 1 < shortEscapes.size(); i += 2) {
    if (shortEscapes[i] == c) return shortEscapes[i + 1];
  }
  return 0;
}

// The character that "%" + `letter` stands for, or 0.
char ShortCharOf(char letter, std::string_view shortEscapes) {
  // The reverse lookup also stops at the first pair with that letter.
  for (std::size_t i = 0; i + 1 < shortEscapes.size(); i += 2) {
    if (shortEscapes[i + 1] == letter) return shortEscapes[i];
  }
  return 0;
}

// `pos` is the position just after the "%". Both the long form and the short forms count, so a
// literal "%" is escaped wherever unescaping would otherwise take it as an escape.
bool IsEscapeStart(std::string_view s, std::size_t pos, std::string_view shortEscapes) {
  if (pos >= s.size()) return false;
  if (s.substr(pos, 2) == "u{") return true;
  return ShortCharOf(s[pos], shortEscapes) != 0;
}

}  // namespace

std::string EscapeForCp1252(std::string_view utf8, std::string_view alsoEscape,
                            std::string_view shortEscapes) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t cp = 0;
    const std::size_t start = pos;
    // The replacement is escaped, and the loop continues from wherever DecodeUtf8 left `pos`.
    if (!DecodeUtf8(utf8, pos, cp)) {
      AppendEscape(out, Replacement);
      continue;
    }
    const std::string_view character = utf8.substr(start, pos - start);
    if (character.size() == 1) {
      const char c = character[0];
      // The short form is checked first, so a character listed both here and in `alsoEscape` takes
      // the short form.
      if (const char letter = ShortLetterOf(c, shortEscapes); letter != 0) {
        out += '%';
        out += letter;
      } else if (alsoEscape.find(c) != std::string_view::npos ||
                 (c == '%' && IsEscapeStart(utf8, pos, shortEscapes))) {
        // A literal "%u{41}" is written "%u{25}u{41}" and reads back as "%u{41}".
        AppendEscape(out, cp);
      } else {
        out += c;
      }
    } else if (FitsCp1252(character)) {
      // Characters that the code page can hold stay as their UTF-8 bytes; only the others are
      // escaped.
      out += character;
    } else {
      AppendEscape(out, cp);
    }
  }
  return out;
}

std::string UnescapeFromCp1252(std::string_view text, std::string_view shortEscapes) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    // Short escapes are tried before "%u{". A "%" in the last position can start neither form and
    // is copied.
    if (text[pos] == '%' && pos + 1 < text.size()) {
      if (const char c = ShortCharOf(text[pos + 1], shortEscapes); c != 0) {
        out += c;
        pos += 2;
        continue;
      }
      char32_t cp = 0;
      std::size_t length = 0;
      if (ReadEscape(text, pos, cp, length)) {
        AppendUtf8(out, cp);
        pos += length;
        continue;
      }
    }
    // Unmatched "%" signs and malformed escapes are copied byte by byte.
    out += text[pos++];
  }
  return out;
}

}  // namespace dodovir
