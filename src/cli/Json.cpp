// Escapes and separators in one place, so every command's JSON is valid alike.
#include "cli/Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace dodovir {

std::string JsonQuote(std::string_view text) {
  std::string out = "\"";
  for (const char ch : text) {
    // Read unsigned, so bytes above 0x7f do not compare as negative and fall into the escaping
    // branch.
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += ch;
        }
    }
  }
  return out + '"';
}

// A comma goes before every value but the first in its container. A value that follows its key
// gets none, which gives {"a":1,"b":2}.
void TJsonWriter::Separate() {
  if (AfterKey_) {
    AfterKey_ = false;
    return;
  }
  if (!First_) Out_ << ',';
  First_ = false;
}

// A container is itself a value, so it is separated first; its first member then gets no comma.
void TJsonWriter::Open(char c) {
  Separate();
  Out_ << c;
  First_ = true;
}

// The closed container counts as a written value, so the next sibling is preceded by a comma.
void TJsonWriter::Close(char c) {
  Out_ << c;
  First_ = false;
}

void TJsonWriter::Key(std::string_view key) {
  Separate();
  Out_ << JsonQuote(key) << ':';
  AfterKey_ = true;
}

void TJsonWriter::String(std::string_view value) {
  Separate();
  Out_ << JsonQuote(value);
}

void TJsonWriter::Number(double value) {
  Separate();
  if (!std::isfinite(value)) {
    Out_ << "null";
    return;
  }
  char buf[32];
  // A 32-byte buffer holds the shortest round-trip form of any double; if to_chars fails all the
  // same, null is written.
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  Out_ << (ec == std::errc() ? std::string_view(buf, static_cast<std::size_t>(end - buf)) : "null");
}

void TJsonWriter::Int(long long value) {
  Separate();
  Out_ << value;
}

void TJsonWriter::Bool(bool value) {
  Separate();
  Out_ << (value ? "true" : "false");
}

void TJsonWriter::Null() {
  Separate();
  Out_ << "null";
}

}  // namespace dodovir
