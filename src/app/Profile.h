// The program's settings file, an INI file that remembers every key the program asked for.
#pragma once

#include <string>
#include <string_view>

#include "support/DateTime.h"

namespace dodovir {

// An INI file addressed by one text "SECTION" + tab + "Key" + tab + "Default". Every operation
// reads the file afresh, so other programs' edits count; a write replaces the file atomically and
// keeps every line it does not change (comments, unknown lines, other sections) as it was.
//
// Sections and keys match without regard to case; blanks around keys and values are ignored.
// Values are read as UTF-8, a line that is not valid UTF-8 as Windows-1252; values are written as
// UTF-8. A missing file reads as empty and is created by the first write. A file that exists but
// cannot be read (or is larger than 16 MiB) reads as empty and is never written, so nothing in it
// is lost. A damaged file gives what parses.
class TProfile {
 public:
  explicit TProfile(std::string fileName);

  const std::string& FileName() const { return FileName_; }

  // False when the file exists but cannot be read; it then reads as empty and is never written.
  bool IsReadable() const;

  // When set, a read whose result equals the default writes the default back under its key
  // (errors of that write are ignored), so the file collects every key with its default.
  bool WriteDefaults = true;

  // The text; the default when the key is missing.
  std::string ReadStr(std::string_view key);
  // A decimal integer; the default (the default text read as one, 0 when it is none) when the
  // key is missing or its value is not an integer.
  int ReadInt(std::string_view key);
  // Hexadecimal digits (0-9, A-F, a-f, at most 32 bits); otherwise as ReadInt.
  int ReadHex(std::string_view key);
  // An integer, true when not 0; otherwise as ReadInt.
  bool ReadBool(std::string_view key);
  // A number with a decimal point; 0 when the value is not a number, the default text read the
  // same way when the key is missing.
  double ReadFloat(std::string_view key);
  // "YYYY-MM-DD HH:NN:SS" read by position: a field that is not a number counts as 0, an
  // impossible date gives date 0 with the time still added, an impossible time is left out.
  TDateTime ReadDateTime(std::string_view key);

  // The writes use the section and the key of the address and ignore its default. They return
  // false when the file could not be written or the address cannot be stored in an INI file.
  bool WriteStr(std::string_view key, std::string_view text);
  bool WriteInt(std::string_view key, int value);
  // Upper-case hexadecimal, at least `digits` digits; a negative value as its 32-bit pattern.
  bool WriteHex(std::string_view key, int value, int digits);
  bool WriteBool(std::string_view key, bool value);
  // FloatToStrDecTrim with ".": 2.50 at 3 decimals is written "2.5", 3.000 is written "3".
  bool WriteFloat(std::string_view key, int decimals, double value);
  bool WriteDateTime(std::string_view key, TDateTime value);

 private:
  struct TAddress {
    std::string Section, Key, Default;
    bool Valid = false;
  };
  static TAddress Split(std::string_view key);
  // The value under the address, or false when the key (or the file) is missing.
  bool Find(const TAddress& address, std::string& value) const;
  bool Store(const TAddress& address, std::string_view value);
  // Writes `text` back when WriteDefaults is set and `isDefault` holds.
  void KeepDefault(const TAddress& address, bool isDefault, std::string_view text);

  std::string FileName_;
};

// "YYYY-MM-DD HH:NN:SS" read by position, as ReadDateTime does.
TDateTime ParseProfileDateTime(std::string_view text);

}  // namespace dodovir
