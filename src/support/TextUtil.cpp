// Case mapping limited to the letters the data files can hold (Windows-1252), so keys and codes
// compare the same however they were typed.
#include "support/TextUtil.h"

namespace dodovir {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Trim(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  return std::string(text.substr(b, e - b));
}

std::string UpperCase(std::string_view utf8) {
  std::string out(utf8);
  for (size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    if (c >= 'a' && c <= 'z') {
      out[i] = static_cast<char>(c - 'a' + 'A');
      continue;
    }
    if (i + 1 >= out.size()) break;
    const auto next = static_cast<unsigned char>(out[i + 1]);
    if ((next & 0xC0) != 0x80) continue;  // malformed: leave the lead byte, look at the next one
    if (c == 0xC3) {
      // U+00E0..U+00FE except U+00F7 (division sign) lie 0x20 above their capitals; U+00FF is
      // the one whose capital (U+0178) lies elsewhere. Every mapping keeps the byte length.
      if (next >= 0xA0 && next <= 0xBE && next != 0xB7) {
        out[i + 1] = static_cast<char>(next - 0x20);
      } else if (next == 0xBF) {
        out[i] = static_cast<char>(0xC5);
        out[i + 1] = static_cast<char>(0xB8);
      }
      ++i;
    } else if (c == 0xC5) {
      // U+0161 s caron, U+0153 oe, U+017E z caron.
      if (next == 0xA1 || next == 0x93 || next == 0xBE) out[i + 1] = static_cast<char>(next - 1);
      ++i;
    }
  }
  return out;
}

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && UpperCase(a) == UpperCase(b);
}

std::vector<std::string> SplitText(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t begin = 0;
  for (;;) {
    const size_t sep = text.find(separator, begin);
    if (sep == std::string_view::npos) break;
    parts.emplace_back(text.substr(begin, sep - begin));
    begin = sep + 1;
  }
  parts.emplace_back(text.substr(begin));
  return parts;
}

std::string FormatText(std::string_view text, std::initializer_list<std::string> args) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const auto n = static_cast<size_t>(text[i + 1] - '1');
      if (n < args.size()) {
        out += *(args.begin() + n);
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace dodovir
