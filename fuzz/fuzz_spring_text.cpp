// A spring file's bytes, read from disk as the program opens a file and, when they are UTF-8, as a
// clipboard text. A spring that reads must calculate, report and write itself again without harm,
// and what it writes must read back.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzScratch.h"
#include "calc/CompressionSpring.h"
#include "calc/SpringFactory.h"
#include "calc/TensionSpring.h"
#include "calc/TorsionSpring.h"
#include "model/BlockReport.h"
#include "model/FederFile.h"
#include "support/Cp1252.h"

using namespace dodovir;

namespace {

bool IsUtf8(std::string_view text) {
  std::size_t pos = 0;
  char32_t cp = 0;
  while (pos < text.size())
    if (!DecodeUtf8(text, pos, cp)) return false;
  return true;
}

// The spring of a clipboard text, built as the type the probe found.
std::unique_ptr<TFeder> Pasted(int art, const std::vector<std::string>& lines, bool asNew) {
  switch (art) {
    case ArtDruck: return std::make_unique<TDruckFeder>(FromClipboard, lines, asNew);
    case ArtZug: return std::make_unique<TZugFeder>(FromClipboard, lines, asNew);
    case ArtSchenkel: return std::make_unique<TSchenkelFeder>(FromClipboard, lines, asNew);
    default: return nullptr;
  }
}

void CalculateAndWrite(TFeder& f) {
  // As "Berechnen" on the properties page.
  f.Bool(Cell::RmFestBerechnet).Value = false;
  f.Calculate(!f.Given(Cell::d), true);
  f.BuildReport();
  f.Report->CountPages();
  if (!f.BuildText()) fuzz::Broken("a spring that read cannot build its text");
  bool lossless = true;
  const std::string bytes = Utf8ToCp1252(f.FileText(), '?', &lossless);
  if (!lossless) fuzz::Broken("the spring text holds characters the file cannot");
  const auto again = Pasted(f.FederArt, SplitFileText(Cp1252ToUtf8(bytes)), false);
  if (!again || !again->Loaded) fuzz::Broken("the text a spring wrote does not read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  fuzz::WriteScratch(fuzz::ScratchPath(), bytes);
  std::vector<std::string> problems;
  if (const auto f = LoadFeder(fuzz::ScratchPath(), problems)) CalculateAndWrite(*f);

  // The clipboard carries text, never bytes that are no UTF-8.
  if (IsUtf8(bytes)) {
    TClipboardFeder clipboard;
    if (const auto art = clipboard.ReadClipboard(bytes); art != ArtNone) {
      const auto f = Pasted(art, clipboard.Lines, true);
      if (f && f->Loaded) CalculateAndWrite(*f);
    }
  }
  return 0;
}
