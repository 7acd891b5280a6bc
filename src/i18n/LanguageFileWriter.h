// Builds the bytes of a translation file, so that the compiler and the tests share one writer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dodovir {

struct TLanguageFileLanguage {
  int Code = 0;      // 16-bit language code (49, 1, 33)
  std::string Name;  // UTF-8
};

struct TLanguageFileText {
  std::int32_t Id = 0;
  std::vector<std::string> Texts;  // UTF-8, one per language in the order of the languages
};

// Languages in file order; the catalogue holds the text of the first language.
struct TLanguageFileContent {
  std::vector<TLanguageFileLanguage> Languages;
  std::vector<TLanguageFileText> Texts;
};

// German, English, French: the languages of the program, in the order the file lists them.
std::vector<TLanguageFileLanguage> ProgramLanguages();

// The empty string when the UTF-8 text can be stored in a record, else why not.
std::string CheckStorableText(std::string_view utf8);

// The whole file. Texts are expected to pass CheckStorableText; one that does not is stored with
// '?' for the characters Windows-1252 lacks and cut at 255 bytes. A missing text is stored empty.
std::string LanguageFileBytes(const TLanguageFileContent& content);

// Little-endian pieces of the format, for writing files laid out differently (damaged ones).
void AppendU16(std::string& out, std::uint16_t value);
void AppendU32(std::string& out, std::uint32_t value);
// 8-bit length and the Windows-1252 bytes of the UTF-8 text (cut at 255).
void AppendShortText(std::string& out, std::string_view utf8);

}  // namespace dodovir
