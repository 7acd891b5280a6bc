// Writes the translation file layout: header, catalogue, language list, one block per language.
#include "i18n/LanguageFileWriter.h"

#include "support/Cp1252.h"

namespace dodovir {

namespace {

// A single length byte limits a record's text to 255 Windows-1252 bytes. CheckStorableText reports
// longer texts, and AppendShortText cuts them.
constexpr std::size_t MaxTextBytes = 255;

const std::string& TextOf(const TLanguageFileText& text, std::size_t language) {
  static const std::string empty;
  // A text with fewer entries than languages gets the empty string for the missing ones rather
  // than an out-of-range read.
  return language < text.Texts.size() ? text.Texts[language] : empty;
}

void AppendRecord(std::string& out, std::int32_t id, std::string_view utf8) {
  AppendU32(out, static_cast<std::uint32_t>(id));
  AppendShortText(out, utf8);
}

}  // namespace

std::vector<TLanguageFileLanguage> ProgramLanguages() {
  return {{49, "Deutsch"}, {1, "English"}, {33, "Français"}};
}

std::string CheckStorableText(std::string_view utf8) {
  bool lossless = true;
  // The length is checked after conversion because the byte counts differ. "é" is two bytes in
  // UTF-8 but one in Windows-1252, so a text can pass here while being longer in UTF-8.
  const std::string bytes = Utf8ToCp1252(utf8, '?', &lossless);
  if (!lossless) return "text is not valid UTF-8 or has characters outside Windows-1252";
  if (bytes.size() > MaxTextBytes) {
    return "text is " + std::to_string(bytes.size()) + " bytes long in Windows-1252, at most " +
           std::to_string(MaxTextBytes) + " allowed";
  }
  return {};
}

void AppendU16(std::string& out, std::uint16_t value) {
  out += char(value & 0xFF);
  out += char(value >> 8);
}

void AppendU32(std::string& out, std::uint32_t value) {
  // Lowest byte first: 0x12345678 is written as 78 56 34 12.
  for (int shift = 0; shift < 32; shift += 8) out += char((value >> shift) & 0xFF);
}

void AppendShortText(std::string& out, std::string_view utf8) {
  std::string bytes = Utf8ToCp1252(utf8);
  // Cut after conversion, so the limit counts Windows-1252 bytes. Since each character there is
  // one byte, a cut never splits a character.
  if (bytes.size() > MaxTextBytes) bytes.resize(MaxTextBytes);
  out += char(bytes.size());
  out += bytes;
}

// The catalogue carries the first language's texts. Each block is built apart first because its
// byte size must be written before it. Counts and codes are narrowed to 32 and 16 bits by cast.
std::string LanguageFileBytes(const TLanguageFileContent& content) {
  std::string out;
  AppendU16(out, 0);
  AppendU32(out, static_cast<std::uint32_t>(content.Texts.size()));
  AppendU16(out, static_cast<std::uint16_t>(content.Languages.size()));
  for (const auto& text : content.Texts) AppendRecord(out, text.Id, TextOf(text, 0));
  for (const auto& language : content.Languages) {
    AppendU16(out, static_cast<std::uint16_t>(language.Code));
    AppendShortText(out, language.Name);
  }
  for (std::size_t i = 0; i < content.Languages.size(); ++i) {
    std::string block;
    for (const auto& text : content.Texts) AppendRecord(block, text.Id, TextOf(text, i));
    AppendU16(out, static_cast<std::uint16_t>(content.Languages[i].Code));
    AppendU32(out, static_cast<std::uint32_t>(block.size()));
    out += block;
  }
  return out;
}

}  // namespace dodovir
