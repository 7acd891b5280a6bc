// The "%u{HEX}" escape that lets spring files, which are Windows-1252, carry any character.
#include "support/TextEscape.h"

#include <cstddef>

#include "support/Cp1252.h"

namespace dodovir {

namespace {

constexpr char32_t Replacement = 0xFFFD;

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

// Length of the well-formed UTF-8 sequence at `pos`, or 0 when the byte there starts none.
std::size_t SequenceLength(std::string_view s, std::size_t pos, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  std::size_t len = 0;
  unsigned char lo = 0x80, hi = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    cp = b0 & 0x0F;
    if (b0 == 0xE0) lo = 0xA0;  // overlong
    if (b0 == 0xED) hi = 0x9F;  // surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    cp = b0 & 0x07;
    if (b0 == 0xF0) lo = 0x90;  // overlong
    if (b0 == 0xF4) hi = 0x8F;  // beyond U+10FFFF
  } else {
    return 0;
  }
  if (pos + len > s.size()) return 0;
  for (std::size_t i = 1; i < len; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + i]);
    if (i == 1 ? (b < lo || b > hi) : (b < 0x80 || b > 0xBF)) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  return len;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A well-formed "%u{HEX}" at `pos`: its code point and length.
bool ReadEscape(std::string_view s, std::size_t pos, char32_t& cp, std::size_t& length) {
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
  for (std::size_t i = 0; i + 1 < shortEscapes.size(); i += 2) {
    if (shortEscapes[i] == c) return shortEscapes[i + 1];
  }
  return 0;
}

// The character that "%" + `letter` stands for, or 0.
char ShortCharOf(char letter, std::string_view shortEscapes) {
  for (std::size_t i = 0; i + 1 < shortEscapes.size(); i += 2) {
    if (shortEscapes[i + 1] == letter) return shortEscapes[i];
  }
  return 0;
}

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
    const std::size_t len = SequenceLength(utf8, pos, cp);
    if (len == 0) {
      AppendEscape(out, Replacement);
      ++pos;
      continue;
    }
    const std::string_view character = utf8.substr(pos, len);
    pos += len;
    if (len == 1) {
      const char c = character[0];
      if (const char letter = ShortLetterOf(c, shortEscapes); letter != 0) {
        out += '%';
        out += letter;
      } else if (alsoEscape.find(c) != std::string_view::npos ||
                 (c == '%' && IsEscapeStart(utf8, pos, shortEscapes))) {
        AppendEscape(out, cp);
      } else {
        out += c;
      }
    } else if (FitsCp1252(character)) {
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
    out += text[pos++];
  }
  return out;
}

}  // namespace dodovir
