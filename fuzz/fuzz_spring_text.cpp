// A spring file's bytes, read from disk as the program opens a file and, when they are UTF-8, as a
// clipboard text. A spring that reads must report, export, print, calculate and write itself again
// without harm, as read and once calculated, and what it writes must read back.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzScratch.h"
#include "calc/compression/CompressionSpring.h"
#include "calc/common/FormSheetFields.h"
#include "calc/common/SpringFactory.h"
#include "calc/tension/TensionSpring.h"
#include "calc/torsion/TorsionSpring.h"
#include "model/BlockReport.h"
#include "model/FederFile.h"
#include "pages/FederPrintout.h"
#include "pages/PrintoutDIN.h"
#include "support/Cp1252.h"
#include "support/ProgramDir.h"
#include "support/RecordingCanvas.h"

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

// What the program does with a spring without calculating it: the report of one kind, the texts
// for outside programs, the data sheet and the DIN form sheet on their built layouts.
void ReportAndExport(TFeder& f, std::uint8_t kind) {
  f.Report->Kind = kind;
  f.BuildReport();
  std::vector<std::string> lines;
  f.WriteKatalogIni(lines);
  f.WriteCadParams(lines);
  std::string value;
  f.GetShopSearch(value);
  f.GetCadConfig(value);
  for (const int code : FormFieldCodes(f.FederArt)) f.GetFormValue(1, code);
  for (const std::string& name : FormFlagNames(f.FederArt)) f.GetFormFlag(1, "X_" + name);

  static const std::string dir = ProgramDir();
  TRecordingCanvas dc;
  TFederPrintout sheet;
  sheet.LayoutDir = dir;
  sheet.PrintTime = 45000.5;
  sheet.Setup(f.DatVers, f.Header(THeaderField::Firma), f.Header(THeaderField::ZeichNr),
              f.Header(THeaderField::Bemerkung), "fuzz.tvf", f.Report.get());
  sheet.DC = &dc;
  for (int page = 1; page <= sheet.PageCount && page <= 2; ++page) sheet.DrawPage(page);
  TPrintoutDIN form(&f, dir);
  form.PrintTime = 45000.5;
  form.LoadLayout(form.GetLayoutFile(1));
  form.DC = &dc;
  form.DrawPage(1);
}

void CalculateAndWrite(TFeder& f, std::uint8_t kind) {
  ReportAndExport(f, kind);
  // As "Berechnen" on the properties page.
  f.Bool(Cell::RmFestBerechnet).Value = false;
  f.Calculate(!f.Given(Cell::d), true);
  ReportAndExport(f, kind);
  if (!f.BuildText()) fuzz::Broken("a spring that read cannot build its text");
  bool lossless = true;
  const std::string bytes = Utf8ToCp1252(f.FileText(), '?', &lossless);
  if (!lossless) fuzz::Broken("the spring text holds characters the file cannot");
  const auto again = Pasted(f.FederArt, SplitFileText(Cp1252ToUtf8(bytes)), false);
  if (!again || !again->Loaded) fuzz::Broken("the text a spring wrote does not read back");
  // Written once, the text is the spring's own: reading and writing it again changes nothing but
  // the file name, which belongs to where the copy lives.
  if (!again->BuildText()) fuzz::Broken("a spring read back cannot build its text");
  auto withoutName = [](std::vector<std::string> lines) {
    std::erase_if(lines, [](const std::string& l) { return l.starts_with("DATEI="); });
    return lines;
  };
  if (withoutName(again->FileLines) != withoutName(f.FileLines))
    fuzz::Broken("a spring read back writes another text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto kind = static_cast<std::uint8_t>(size % 3);

  std::unique_ptr<TFeder> loaded;
  {
    const fuzz::TScratchFile file(bytes);
    std::vector<std::string> problems;
    loaded = LoadFeder(file.Path(), problems);
  }
  if (loaded) CalculateAndWrite(*loaded, kind);

  // The clipboard carries text, never bytes that are no UTF-8.
  if (IsUtf8(bytes)) {
    TClipboardFeder clipboard;
    if (const auto art = clipboard.ReadClipboard(bytes); art != ArtNone) {
      const auto f = Pasted(art, clipboard.Lines, true);
      if (f && f->Loaded) CalculateAndWrite(*f, kind);
    }
  }
  return 0;
}
