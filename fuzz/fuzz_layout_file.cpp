// A layout file's bytes, read as every printed page reads its layout and then drawn onto a
// recording canvas: by the bare page engine with every field filled and every check ticked, as the
// data sheet of a calculated spring's report, and as the DIN form sheet of each spring type.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "FuzzSamples.h"
#include "model/BlockReport.h"
#include "pages/FederPrintout.h"
#include "pages/LayoutFile.h"
#include "pages/PrintoutDIN.h"
#include "support/RecordingCanvas.h"

using namespace dodovir;

namespace {

// Answers every field with a long text and ticks every check field, so each drawing path runs.
class TEveryField : public TPrintout {
 public:
  std::string GetFieldText(int, int id) override {
    return "Feld " + std::to_string(id) + " mit einem längeren Text";
  }
  bool GetFieldFlag(int, const std::string&) override { return true; }
};

// A few pages are enough to reach every drawing path; a layout may make the report run long.
constexpr int MaxPagesDrawn = 2;

void DrawPages(TPrintout& p) {
  TRecordingCanvas dc;
  p.DC = &dc;
  const auto [first, last] = p.PageRange();
  for (int page = first; page <= last && page < first + MaxPagesDrawn; ++page) {
    p.DrawPage(page);
    p.PageDone(page);
  }
  p.DC = nullptr;
}

// A calculated spring of each type with its report; `kind` picks what the report holds.
std::unique_ptr<TFeder> CalculatedSample(int art, std::uint8_t kind) {
  auto f = fuzz::SampleSpring(art);
  f->Calculate(!f->Given(Cell::d), true);
  f->Report->Kind = kind;
  f->BuildReport();
  return f;
}

// Built once: the pages only read them.
TFeder& Sample(int art, std::uint8_t kind = 0) {
  static std::unique_ptr<TFeder> springs[] = {
      CalculatedSample(ArtDruck, 0), CalculatedSample(ArtDruck, 1), CalculatedSample(ArtDruck, 2),
      CalculatedSample(ArtZug, 0), CalculatedSample(ArtSchenkel, 0)};
  return art == ArtDruck ? *springs[kind] : *springs[art + 1];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);

  const TLayoutRead read = ReadLayout(bytes);
  if (!read.Loaded && !read.Layout.Elements.empty())
    fuzz::Broken("a layout that did not load keeps elements");
  // A whole layout must write and read back as itself. A negative child count is left out: the
  // writer derives the top-level count and cuts it to 16 bits, as documented.
  bool whole = read.Loaded && read.Error.empty();
  for (const TLayoutElement& e : read.Layout.Elements) whole = whole && e.ChildCount >= 0;
  if (whole && ReadLayout(WriteLayout(read.Layout)).Layout != read.Layout)
    fuzz::Broken("a layout read back differs from the one written");

  TEveryField plain;
  plain.ToPage = 1;
  plain.LoadLayout("fuzz.qsf", bytes);
  DrawPages(plain);

  // The data sheet paginates the report into the layout's BLOCK field, so the layout comes first.
  TFederPrintout sheet;
  sheet.LayoutDir = "/nowhere/";
  sheet.PrintTime = 45000.5;
  sheet.LoadLayout(sheet.GetLayoutFile(1), bytes);
  sheet.Setup("1.5", "Kunde", "Z-1", "Bemerkung", "fuzz.tvf",
              Sample(ArtDruck, static_cast<std::uint8_t>(size % 3)).Report.get());
  DrawPages(sheet);

  for (const int art : {ArtDruck, ArtZug, ArtSchenkel}) {
    TPrintoutDIN form(&Sample(art), "/nowhere/");
    form.PrintTime = 45000.5;
    form.LoadLayout(form.GetLayoutFile(1), bytes);
    DrawPages(form);
  }
  return 0;
}
