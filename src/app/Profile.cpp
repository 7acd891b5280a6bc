// A small INI reader and writer of our own: QSettings would quote and escape values, turn the "/"
// of keys such as "Firma/Name" into sections and reorder the file, none of which a settings file
// that people edit by hand may suffer.
#include "app/Profile.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

#include "support/AtomicFile.h"
#include "support/Cp1252.h"
#include "support/NumberText.h"
#include "support/TextUtil.h"

namespace dodovir {

namespace {

// 16u << 20 is 16,777,216 bytes. ReadFileLimited fails on a larger file, LoadFile reports that as
// Refused, reads then fall back to defaults, and writes are refused.
constexpr std::uintmax_t kMaxFileBytes = 16u << 20;
// The fields of this format sit at the offsets ParseProfileDateTime reads: 0 for four digits, then
// 5, 8, 11, 14 and 17 for two each.
constexpr const char* kDateTimeFormat = "YYYY-MM-DD HH:NN:SS";

// Only spaces and tabs are trimmed; a trailing '\r' is stripped separately when TIniText splits
// the lines.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// DecodeUtf8 advances `pos`, and the loop stops at the first sequence it rejects; empty text
// counts as UTF-8.
bool IsUtf8(std::string_view bytes) {
  for (std::size_t pos = 0; pos < bytes.size();) {
    char32_t cp;
    if (!DecodeUtf8(bytes, pos, cp)) return false;
  }
  return true;
}

// Files copied from older installations hold Windows-1252; each line is judged on its own.
std::string Decode(std::string_view bytes) {
  return IsUtf8(bytes) ? std::string(bytes) : Cp1252ToUtf8(bytes);
}

// The lines of the file as they were read, so that unchanged lines are written back byte for byte.
class TIniText {
 public:
  // The line ending is taken from the first break alone. Splitting on '\n' leaves no empty last
  // line for a trailing newline, and Bytes ends every line with one. "a\r\nb" becomes {"a","b"}
  // and is written back as "a\r\nb\r\n".
  explicit TIniText(std::string_view bytes) {
    const std::size_t firstBreak = bytes.find('\n');
    Crlf_ = firstBreak != std::string_view::npos && firstBreak > 0 && bytes[firstBreak - 1] == '\r';
    while (!bytes.empty()) {
      const std::size_t end = bytes.find('\n');
      std::string_view line = bytes.substr(0, end);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      Lines_.emplace_back(line);
      if (end == std::string_view::npos) break;
      bytes.remove_prefix(end + 1);
    }
  }

  // Only the first section of that name is searched, and its first key line whose decoded key
  // matches under SameText wins. The value comes back trimmed and decoded; a missing section or
  // key gives nothing.
  std::optional<std::string> Value(const std::string& section, const std::string& key) const {
    const auto range = SectionRange(section);
    if (!range) return std::nullopt;
    for (std::size_t i = range->first; i < range->second; ++i) {
      std::string_view lineKey, value;
      if (SplitKeyLine(Lines_[i], lineKey, value) && SameText(Decode(lineKey), key))
        return Decode(value);
    }
    return std::nullopt;
  }

  // False when the file already held exactly this line.
  bool Set(const std::string& section, const std::string& key, const std::string& value) {
    const auto range = SectionRange(section);
    if (!range) {
      // A new section goes at the end of the file after one blank line, unless the last line is
      // already blank. A file ending in "x=1" gains "", "[S]" and "k=v".
      if (!Lines_.empty() && !TrimBlanks(Lines_.back()).empty()) Lines_.emplace_back();
      Lines_.push_back("[" + section + "]");
      Lines_.push_back(key + "=" + value);
      return true;
    }
    // `insertAt` follows the last non-blank line of the section, so a new key lands before the
    // blank lines that part it from the next header. In an empty section it lands right after the
    // header.
    std::size_t insertAt = range->first;
    for (std::size_t i = range->first; i < range->second; ++i) {
      std::string_view lineKey, oldValue;
      if (SplitKeyLine(Lines_[i], lineKey, oldValue) && SameText(Decode(lineKey), key)) {
        // The key keeps its spelling; only the value changes.
        std::string line = std::string(lineKey) + "=" + value;
        // An identical line reports no change, so Store leaves the file unwritten.
        if (line == Lines_[i]) return false;
        Lines_[i] = std::move(line);
        return true;
      }
      if (!TrimBlanks(Lines_[i]).empty()) insertAt = i + 1;
    }
    Lines_.insert(Lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), key + "=" + value);
    return true;
  }

  // Every line gets the file's line break, the last one included.
  std::string Bytes() const {
    const char* newline = Crlf_ ? "\r\n" : "\n";
    std::string out;
    for (const std::string& line : Lines_) out += line + newline;
    return out;
  }

 private:
  // "  [ Name ] rest" yields "Name"; text after ']' is ignored. A line with '[' but no ']' is no
  // header.
  static std::optional<std::string_view> SectionName(std::string_view line) {
    line = TrimBlanks(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return TrimBlanks(line.substr(1, close - 1));
  }

  // Lines without '=' and lines whose trimmed key starts with ';' are not key lines, so comments
  // and stray text are skipped.
  static bool SplitKeyLine(std::string_view line, std::string_view& key, std::string_view& value) {
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    key = TrimBlanks(line.substr(0, eq));
    if (key.empty() || key.front() == ';') return false;
    value = TrimBlanks(line.substr(eq + 1));
    return true;
  }

  // The key lines of the first section of that name: [first, second).
  std::optional<std::pair<std::size_t, std::size_t>> SectionRange(
      const std::string& section) const {
    // The range runs from the line after the header to the next header or to the end. A header at
    // index 2 and the next one at 5 give [3, 5). A repeated section of the same name is neither
    // read nor changed.
    for (std::size_t i = 0; i < Lines_.size(); ++i) {
      const auto name = SectionName(Lines_[i]);
      if (!name || !SameText(Decode(*name), section)) continue;
      std::size_t end = i + 1;
      while (end < Lines_.size() && !SectionName(Lines_[end])) ++end;
      return std::make_pair(i + 1, end);
    }
    return std::nullopt;
  }

  std::vector<std::string> Lines_;
  bool Crlf_ = false;
};

// Missing lets Store create the file; Refused covers every other failure, the size limit included.
enum class TLoad { Read, Missing, Refused };

TLoad LoadFile(const std::string& fileName, std::string& bytes) {
  TFileError error;
  if (ReadFileLimited(fileName, kMaxFileBytes, bytes, error)) return TLoad::Read;
  // On any failure the bytes are cleared, so a partial read is never parsed.
  bytes.clear();
  return error.Kind == TFileErrorKind::NotFound ? TLoad::Missing : TLoad::Refused;
}

// A leading '+' is removed because from_chars rejects it. The whole trimmed text must parse, so
// "12x" fails; an out-of-range number fails through `ec`.
bool TryInt(std::string_view text, int& value) {
  text = TrimBlanks(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// Parsed as uint32, so "FFFFFFFF" fits and casts to -1. A sign or a "0x" prefix stops the parse.
bool TryHex(std::string_view text, int& value) {
  text = TrimBlanks(text);
  std::uint32_t bits = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
  value = static_cast<int>(bits);
  return true;
}

// to_chars writes lowercase hex, which is then uppercased and zero-padded to `digits`; (255, 4)
// gives "00FF". A negative `digits` adds no padding, and at most eight digits fit the buffer.
std::string HexText(int value, int digits) {
  digits = std::min(digits, 32);  // a width beyond any 32-bit value only pads
  char buf[16];
  const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<std::uint32_t>(value), 16);
  std::string text = UpperCase(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)));
  if (static_cast<int>(text.size()) < digits)
    text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
  return text;
}

// The number in characters [from, from + count) of the text, 0 when it is not one.
int FieldAt(std::string_view text, std::size_t from, std::size_t count) {
  // Only plain digits count: a sign, a letter or an inner blank gives 0, as does a start past the
  // end. Text shorter than `count` is read as far as it goes.
  if (from >= text.size()) return 0;
  std::string_view field = TrimBlanks(text.substr(from, count));
  int value = 0;
  if (field.empty()) return 0;
  for (char c : field)
    if (c < '0' || c > '9') return 0;
  std::from_chars(field.data(), field.data() + field.size(), value);
  return value;
}

}  // namespace

// The results of TryEncodeDate and TryEncodeTime are not checked; both parts start at 0 and are
// added.
TDateTime ParseProfileDateTime(std::string_view text) {
  TDateTime date = 0, time = 0;
  TryEncodeDate(FieldAt(text, 0, 4), FieldAt(text, 5, 2), FieldAt(text, 8, 2), date);
  TryEncodeTime(FieldAt(text, 11, 2), FieldAt(text, 14, 2), FieldAt(text, 17, 2), time);
  return date + time;
}

TProfile::TProfile(std::string fileName) : FileName_(std::move(fileName)) {}

// A missing file counts as readable, since Store can create it; only Refused gives false.
bool TProfile::IsReadable() const {
  std::string bytes;
  return LoadFile(FileName_, bytes) != TLoad::Refused;
}

// A key reads "Section\tKey\tDefault", e.g. "Firma\tName\tX". Section and key are trimmed, and the
// default is everything after the second tab, untrimmed. Without a tab the address is returned as
// default-constructed.
TProfile::TAddress TProfile::Split(std::string_view key) {
  TAddress address;
  const std::size_t tab1 = key.find('\t');
  if (tab1 == std::string_view::npos) return address;
  const std::size_t tab2 = key.find('\t', tab1 + 1);
  address.Section = TrimBlanks(key.substr(0, tab1));
  address.Key =
      TrimBlanks(key.substr(tab1 + 1, tab2 == std::string_view::npos ? key.npos : tab2 - tab1 - 1));
  if (tab2 != std::string_view::npos) address.Default = key.substr(tab2 + 1);
  // What an INI line cannot hold would come back as another section or key.
  const auto storable = [](std::string_view name, std::string_view forbidden) {
    return !name.empty() && name.find_first_of(forbidden) == std::string_view::npos;
  };
  // Names that would read back as a header, a comment or a split key line are rejected: an empty
  // name, ']' in the section, '=' in the key, a key starting with '[' or ';', or a line break
  // anywhere.
  address.Valid = storable(address.Section, "]\r\n") && storable(address.Key, "=\r\n") &&
                  address.Key.front() != '[' && address.Key.front() != ';';
  return address;
}

// The file is read and parsed again on each call; nothing is cached.
bool TProfile::Find(const TAddress& address, std::string& value) const {
  if (!address.Valid) return false;
  std::string bytes;
  if (LoadFile(FileName_, bytes) != TLoad::Read) return false;
  auto found = TIniText(bytes).Value(address.Section, address.Key);
  if (!found) return false;
  value = std::move(*found);
  return true;
}

bool TProfile::Store(const TAddress& address, std::string_view value) {
  if (!address.Valid) return false;
  std::string bytes;
  // A missing file starts from empty text, so the first Store writes a new file holding the
  // section.
  if (LoadFile(FileName_, bytes) == TLoad::Refused) return false;
  // A line break would end the value and start a line of its own.
  std::string line(value);
  for (char& c : line)
    if (c == '\r' || c == '\n') c = ' ';
  TIniText text(bytes);
  // An unchanged line counts as success without touching the file.
  if (!text.Set(address.Section, address.Key, std::string(TrimBlanks(line)))) return true;
  TFileError error;
  return WriteFileAtomically(FileName_, text.Bytes(), error);
}

// With WriteDefaults set, a value equal to its default is stored, so the file lists the key; a
// value that differs is left as found.
void TProfile::KeepDefault(const TAddress& address, bool isDefault, std::string_view text) {
  if (WriteDefaults && isDefault) Store(address, text);
}

std::string TProfile::ReadStr(std::string_view key) {
  const TAddress address = Split(key);
  std::string value;
  // A missing key or an invalid address gives the default text.
  if (!Find(address, value)) value = address.Default;
  KeepDefault(address, value == address.Default, value);
  return value;
}

int TProfile::ReadInt(std::string_view key) {
  const TAddress address = Split(key);
  int def = 0, value = 0;
  TryInt(address.Default, def);
  std::string text;
  // A stored text that is no integer counts as missing.
  if (!Find(address, text) || !TryInt(text, value)) value = def;
  KeepDefault(address, value == def, std::to_string(value));
  return value;
}

int TProfile::ReadHex(std::string_view key) {
  const TAddress address = Split(key);
  int def = 0, value = 0;
  const bool defIsHex = TryHex(address.Default, def);
  std::string text;
  if (!Find(address, text) || !TryHex(text, value)) value = def;
  // The default keeps the width it was given in.
  const int digits = defIsHex ? static_cast<int>(TrimBlanks(address.Default).size()) : 1;
  // A default of "00FF" keeps four digits; a default that is not hex is written with one digit at
  // least.
  KeepDefault(address, value == def, HexText(value, digits));
  return value;
}

bool TProfile::ReadBool(std::string_view key) {
  const TAddress address = Split(key);
  int def = 0, number = 0;
  TryInt(address.Default, def);
  std::string text;
  // Any non-zero integer is true; text that is no integer, such as "yes", falls back to the
  // default.
  if (!Find(address, text) || !TryInt(text, number)) number = def;
  const bool value = number != 0;
  KeepDefault(address, value == (def != 0), value ? "1" : "0");
  return value;
}

double TProfile::ReadFloat(std::string_view key) {
  const TAddress address = Split(key);
  const double def = StrToFloatDec(address.Default, '.');
  std::string text;
  // A key that is present is always taken through StrToFloatDec with '.' as the separator; only a
  // missing key uses the default.
  const double value = Find(address, text) ? StrToFloatDec(text, '.') : def;
  // Fifteen decimals print any default a person writes exactly as short as it was written.
  KeepDefault(address, value == def, FloatToStrDecTrim(def, 15, '.'));
  return value;
}

TDateTime TProfile::ReadDateTime(std::string_view key) {
  const TAddress address = Split(key);
  const TDateTime def = ParseProfileDateTime(address.Default);
  std::string text;
  // A present text is parsed by its fixed offsets, so text in another layout yields whatever those
  // fields hold.
  const TDateTime value = Find(address, text) ? ParseProfileDateTime(text) : def;
  KeepDefault(address, value == def, FormatDateTime(kDateTimeFormat, def));
  return value;
}

bool TProfile::WriteStr(std::string_view key, std::string_view text) {
  return Store(Split(key), text);
}

bool TProfile::WriteInt(std::string_view key, int value) {
  return Store(Split(key), std::to_string(value));
}

// The hex digits are zero-padded to `digits` as HexText does; widths above 32 are cut to 32.
bool TProfile::WriteHex(std::string_view key, int value, int digits) {
  return Store(Split(key), HexText(value, digits));
}

bool TProfile::WriteBool(std::string_view key, bool value) {
  return Store(Split(key), value ? "1" : "0");
}

// `decimals` is passed to FloatToStrDecTrim, always with '.' as the separator.
bool TProfile::WriteFloat(std::string_view key, int decimals, double value) {
  return Store(Split(key), FloatToStrDecTrim(value, decimals, '.'));
}

bool TProfile::WriteDateTime(std::string_view key, TDateTime value) {
  return Store(Split(key), FormatDateTime(kDateTimeFormat, value));
}

}  // namespace dodovir
