// The form sheet and the data sheet written as PDF: the spring's values and the report's pages
// must arrive in the file as text a reader finds, and a missing layout must write nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "calc/compression/CompressionSpring.h"
#include "model/BlockReport.h"
#include "pages/FederPrintout.h"
#include "pages/LayoutSample.h"
#include "model/Materials.h"
#include "pages/PrintoutDIN.h"
#include "render/PrintoutPdf.h"
#include "render/QtEnvironment.h"

namespace dodovir {
namespace {

using test::Field;
using test::LayoutOf;
using test::RunCommand;
using test::TextAt;
using test::TScratchDir;
using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;

void WriteLayoutFile(const std::string& path, const TLayout& layout) {
  const std::vector<std::uint8_t> bytes = WriteLayout(layout);
  // The stream is a temporary, closed at the end of the statement, so the file is complete before
  // the printout reads it.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

std::string PdfText(const std::string& pdf, const std::string& pages = {}) {
  int status = 0;
  // `pages` goes before the path, e.g. "-f 2 -l 2" to extract one page; "-" sends the text to
  // standard output.
  std::string out = RunCommand("pdftotext -layout " + pages + " '" + pdf + "' - 2>&1", status);
  EXPECT_EQ(status, 0) << out;
  return out;
}

TEST(PrintoutPdf, FormSheetCarriesTheCalculatedSpringsValues) {
  TScratchDir dir;
  TDruckFeder f;
  f.WSCtrl.Werkstoff = LstWerkstoff().FindByCode("02");
  // Only d, D, F2 and s2 are given and marked as given; the remaining values come from Calculate.
  for (auto [cell, value] :
       {std::pair{Cell::d, 2.0}, {Cell::D, 20.0}, {Cell::F2, 100.0}, {Cell::s2, 10.0}}) {
    f.Float(cell).Value = value;
    f.Float(cell).Given = true;
  }
  ASSERT_TRUE(f.Calculate(false, true));
  f.SetHeader(THeaderField::Firma, "Federwerk Süd");

  const TLayoutFont font{12, 0, 0, "Arial"};
  // The printout looks for this layout name in the folder it is given, as the missing-layout test
  // below also shows.
  WriteLayoutFile(
      dir / "TVFDIN_DRU.QSF",
      LayoutOf({TextAt("De", 100, 300, 400, 340), TextAt("#203", 500, 300, 900, 340),
                TextAt("#110", 100, 400, 900, 440), Field("BITMAP", 100, 600, 1100, 1200)},
               {font}));
  TPrintoutDIN printout(&f, dir.Path().string());
  const TPictureMap pictures = FormSheetPictures(printout);
  const std::string pdf = dir / "DF.PDF";
  std::string reason;
  ASSERT_TRUE(WritePrintoutPdf(printout, pdf, DefaultPdfInfo(), &pictures, reason)) << reason;

  const std::string text = PdfText(pdf);
  // No given value is 22, so this text must come from a calculated value written into a layout
  // field.
  EXPECT_THAT(text, HasSubstr("22,00"));
  EXPECT_THAT(text, HasSubstr("Federwerk Süd"));
  // The BITMAP field is expected to show this placeholder text in the PDF.
  EXPECT_THAT(text, HasSubstr("Bild nicht verfügbar"));
}

TEST(PrintoutPdf, LongReportFillsTwoDataSheetPages) {
  TScratchDir dir;
  WriteLayoutFile(dir / DataSheetLayoutName, LayoutOf({TextAt("#101", 1500, 100, 2000, 150),
                                                       Field("BLOCK", 100, 300, 2000, 2300)},
                                                      {{12, 0, 0, "Arial"}}));
  TFederReport report;
  for (const char* title : {"Geometrie", "Belastung"}) {
    TBereichBlock& section = report.AddSection(title);
    // Two sections of 30 lines each are more than one BLOCK field holds, which the page count
    // check below confirms.
    for (int i = 0; i < 30; ++i) section.AddNum("Zeile", "z", i, 0, 2, "mm");
  }
  TFederPrintout printout;
  printout.LayoutDir = dir.Path().string() + "/";
  printout.Setup("1.5", "", "", "", "lang.tvf", &report);
  ASSERT_EQ(printout.PageCount, 2);

  const std::string pdf = dir / "Datenblatt.pdf";
  std::string reason;
  ASSERT_TRUE(WritePrintoutPdf(printout, pdf, DefaultPdfInfo(), nullptr, reason)) << reason;
  int status = 0;
  // The trailing newline keeps a count such as 20 from matching.
  EXPECT_THAT(RunCommand("pdfinfo '" + pdf + "'", status), ContainsRegex("Pages: +2\n"));
  const std::string second = PdfText(pdf, "-f 2 -l 2");
  EXPECT_THAT(second, HasSubstr("Belastung"));
  EXPECT_THAT(second, ContainsRegex("2 ?/ ?2"));  // the text tool may drop the blanks
  // The first section ends on page one, so its title must not be repeated on page two.
  EXPECT_THAT(second, Not(HasSubstr("Geometrie")));
}

TEST(PrintoutPdf, MissingLayoutWritesNoFile) {
  TScratchDir dir;
  TDruckFeder f;
  TPrintoutDIN printout(&f, dir.Path().string());
  const std::string pdf = dir / "DF.PDF";
  std::string reason;
  // The spring is left uncalculated and no layout was written, so writing must fail.
  EXPECT_FALSE(WritePrintoutPdf(printout, pdf, DefaultPdfInfo(), nullptr, reason));
  // The reason names the layout file that was not found.
  EXPECT_THAT(reason, HasSubstr("TVFDIN_DRU.QSF"));
  // A failed write leaves no partial PDF behind.
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace
}  // namespace dodovir
