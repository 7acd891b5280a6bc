// The translation file: one language's texts held in memory and looked up by id.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dodovir {

// Language codes of the translation file.
constexpr int LangGerman = 49;
constexpr int LangEnglish = 1;
constexpr int LangFrench = 33;

// Reads the translation file laid out as: header (16-bit unused, 32-bit text count N, 16-bit
// language count L), N catalogue records, L language records, L language blocks of N text records.
// Little-endian, texts in Windows-1252 (returned as UTF-8). A damaged or truncated file never makes
// the reader go past its end: what cannot be read counts as absent. A language whose record or
// block is cut off is absent; a block that is whole but whose records do not fill it as stated
// keeps the records (at most N) that lie wholly inside it.
class TLanguage {
public:
  explicit TLanguage(std::string fileName = {});

  // Points the reader at another file and forgets the loaded language and the language list.
  void SetFileName(std::string fileName);
  const std::string& FileName() const { return FileName_; }

  // "code:name" of every language in the file, read on first demand; empty without a file.
  const std::vector<std::string>& LanguageList();

  // Makes `code` the current language when the file has it; otherwise CurrentLanguage() becomes
  // -1 and a block loaded earlier stays in use.
  void Select(int code);
  int CurrentLanguage() const { return CurrentLanguage_; }

  // `Lookup(id)` when a block is loaded and id != 0, else `def`.
  std::string Translate(int id, std::string_view def) const;
  // The text of id in the loaded block; empty when none is loaded or the id is not in it.
  std::string Lookup(int id) const;
  // Lookup(id1) + separator (only when that text is not empty) + Lookup(id2); `def` when empty.
  std::string JoinTexts(int id1, std::string_view separator, std::string_view def, int id2) const;

  bool BlockLoaded() const { return BlockLoaded_; }
  // Code of the language whose block is in use; -1 when none is. Differs from CurrentLanguage()
  // after selecting an absent language, which keeps the old block.
  int BlockLanguage() const { return BlockLanguage_; }

private:
  struct TEntry {
    std::int32_t Id;
    std::string Text;  // UTF-8
  };
  std::string FileName_;
  bool ListRead_ = false;
  std::vector<std::string> LanguageList_;
  std::vector<int> LanguageCodes_;  // parallel to LanguageList_
  int CurrentLanguage_ = -1;
  int BlockLanguage_ = -1;
  bool BlockLoaded_ = false;
  std::vector<TEntry> Texts_;  // the loaded block, in file order
  std::unordered_map<std::int32_t, std::size_t> FirstIndex_;  // id -> first entry with it
};

// The program's one translation table.
TLanguage& Translations();

// Shorthands on Translations(). Code writes every translated text as Translate(id, "German"),
// id and German literal side by side, so a test can hold them against the translation source.
std::string Translate(int id, std::string_view def);
std::string JoinTexts(int id1, std::string_view separator, std::string_view def, int id2);

// 1 English, 33 French, 49 for German and for no language loaded: the language of the block in
// use, since that is the language the texts on screen are in.
int LanguageCodeForTexts();

}  // namespace dodovir
