// A minimal JSON writer for the command line's machine-readable output.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace dodovir {

// Writes compact JSON; the caller nests Begin/End calls and puts Key before each member.
class TJsonWriter {
 public:
  explicit TJsonWriter(std::ostream& out) : Out_(out) {}

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  void Key(std::string_view key);
  void String(std::string_view value);
  // Shortest text that reads back to the same double; null for NaN and infinity.
  void Number(double value);
  void Int(long long value);
  void Bool(bool value);
  void Null();

 private:
  void Open(char c);
  void Close(char c);
  void Separate();

  std::ostream& Out_;
  bool First_ = true;
  bool AfterKey_ = false;
};

// The text as a JSON string literal with quotes; control characters escaped.
std::string JsonQuote(std::string_view text);

}  // namespace dodovir
