// Gathers the program-wide objects that carry translated texts, so no front end forgets one.
#include "model/LanguageChange.h"

#include "i18n/GlobalTexts.h"
#include "model/Eyes.h"
#include "model/Materials.h"
#include "model/MessageTexts.h"

namespace dodovir {

void RefreshProgramTexts() {
  RefreshGlobalTexts();
  LstWerkstoff().Rename();
  LstOese().Rename();
  MsgTexts().Build();
}

}  // namespace dodovir
