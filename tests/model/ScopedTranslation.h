// Lets a model test switch the program's language to a tiny translation file and back.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "i18n/Language.h"
#include "i18n/LanguageFileWriter.h"

namespace dodovir::test {

// One text in German, English and French.
struct TTestText {
  int Id;
  std::string German, English, French;
};

// Writes the texts as a translation file of the program's three languages and points
// Translations() at it; the destructor restores the file and language that were in use.
class TScopedTranslation {
public:
  explicit TScopedTranslation(const std::vector<TTestText>& texts)
      : OldFile_(Translations().FileName()), OldLanguage_(Translations().CurrentLanguage()) {
    TLanguageFileContent content;
    content.Languages = ProgramLanguages();
    for (const TTestText& t : texts)
      content.Texts.push_back({t.Id, {t.German, t.English, t.French}});
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("dodovir_") + info->test_suite_name() + "_" + info->name();
    for (char& ch : name)
      if (ch == '/') ch = '_';  // parameterised test names hold slashes
    Path_ = std::filesystem::temp_directory_path() / (name + ".lng");
    std::ofstream(Path_, std::ios::binary) << LanguageFileBytes(content);
    Translations().SetFileName(Path_.string());
  }
  ~TScopedTranslation() {
    Translations().SetFileName(OldFile_);
    if (OldLanguage_ != -1) Translations().Select(OldLanguage_);
    std::error_code ignored;
    std::filesystem::remove(Path_, ignored);
  }
  TScopedTranslation(const TScopedTranslation&) = delete;
  TScopedTranslation& operator=(const TScopedTranslation&) = delete;

  void Select(int code) { Translations().Select(code); }

private:
  std::string OldFile_;
  int OldLanguage_;
  std::filesystem::path Path_;
};

}  // namespace dodovir::test
