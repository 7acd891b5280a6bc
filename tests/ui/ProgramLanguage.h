// Lets a window test run in one of the program's languages, read from the built translation file,
// and puts back the language that was in use.
#pragma once

#include <string>

#include "i18n/Language.h"

namespace dodovir::test {

class TProgramLanguage {
public:
  explicit TProgramLanguage(int code)
      : OldFile_(Translations().FileName()), OldLanguage_(Translations().CurrentLanguage()) {
    Translations().SetFileName(DODOVIR_LNG_FILE);
    Translations().Select(code);
  }
  ~TProgramLanguage() {
    Translations().SetFileName(OldFile_);
    if (OldLanguage_ != -1) Translations().Select(OldLanguage_);
  }
  TProgramLanguage(const TProgramLanguage&) = delete;
  TProgramLanguage& operator=(const TProgramLanguage&) = delete;

private:
  std::string OldFile_;
  int OldLanguage_;
};

}  // namespace dodovir::test
