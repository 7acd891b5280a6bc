// The translation file's bytes: the language list, every language it names and the three the
// program offers, and then what follows a change of language in the program: the program-wide
// texts, a spring's captions and messages, and its report drawn on a page.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSamples.h"
#include "FuzzScratch.h"
#include "i18n/Language.h"
#include "model/BlockReport.h"
#include "model/LanguageChange.h"
#include "support/RecordingCanvas.h"

using namespace dodovir;

namespace {

// Reads a language and renames what carries its texts; with `calculate` also the spring's
// messages and report, the costly part, done for one language per input.
void UseLanguage(int code, TFeder& f, bool calculate) {
  Translations().Select(code);
  RefreshProgramTexts();
  f.SetCaptions();
  if (!calculate) return;
  f.Calculate(!f.Given(Cell::d), true);
  f.BuildReport();
  TRecordingCanvas dc;
  const int pages = f.Report->CountPages();
  for (int page = 1; page <= pages && page <= 3; ++page) f.Report->DrawPage(dc, page, 0, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::TScratchFile file(std::string_view(reinterpret_cast<const char*>(data), size));
  TLanguage& t = Translations();
  t.SetFileName(file.Path());
  t.LanguageList();
  // The languages the program offers; any other code in the file is never selected.
  const int codes[] = {LangGerman, LangEnglish, LangFrench};
  const std::size_t chosen = size % 3;
  const auto f = fuzz::SampleSpring(static_cast<int>(size / 3 % 3) + 1);
  for (std::size_t i = 0; i < 3; ++i) UseLanguage(codes[i], *f, i == chosen);
  // The next input starts from the program's own German.
  t.SetFileName({});
  RefreshProgramTexts();
  return 0;
}
