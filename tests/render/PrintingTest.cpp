// Printing through QPrinter into PDF files: the pages of the range in the order the copy plan
// gives, each on the paper of its layout, A3 shrunk where the printer has none, and a printed page
// that looks like the page of the PDF export.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QPrinter>
#include <filesystem>
#include <fstream>
#include <regex>

#include "calc/compression/CompressionPreInput.h"
#include "calc/compression/CompressionSpring.h"
#include "model/BlockReport.h"
#include "model/Materials.h"
#include "pages/FederPrintout.h"
#include "pages/LayoutSample.h"
#include "render/Printing.h"
#include "render/PrintingImages.h"
#include "render/PrintoutPdf.h"
#include "render/QtEnvironment.h"

namespace dodovir {
namespace {

using test::LayoutOf;
using test::RunCommand;
using test::Shape;
using test::TextAt;
using test::TScratchDir;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

void WriteLayoutFile(const std::string& path, const TLayout& layout) {
  const std::vector<std::uint8_t> bytes = WriteLayout(layout);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// Four pages, each on other paper, so the page sizes in the file tell which page came where.
struct TPaper {
  int Width, Height;      // 0.1 mm
  int PtWidth, PtHeight;  // the size a PDF gives it, in whole points
};
constexpr TPaper Papers[] = {
    {2100, 2970, 595, 842},  // A4 portrait
    {2970, 2100, 842, 595},  // A4 landscape
    {1480, 2100, 420, 595},  // no standard size: its own
    {2160, 2794, 612, 792},  // US letter
};

class TPaperPrintout : public TPrintout {
 public:
  explicit TPaperPrintout(const TScratchDir& dir) {
    for (int page = 1; page <= 4; ++page) {
      TLayout layout = LayoutOf({Shape(LayoutRectangle, 100, 100, 400, 400, 0x0104)});
      layout.PaperWidth = static_cast<std::uint16_t>(Papers[page - 1].Width);
      layout.PaperHeight = static_cast<std::uint16_t>(Papers[page - 1].Height);
      Layouts.push_back(dir / ("P" + std::to_string(page) + ".QSF"));
      WriteLayoutFile(Layouts.back(), layout);
    }
    PageCount = 4;
    ToPage = 4;
  }
  std::string GetLayoutFile(int page) override { return Layouts.at(page - 1); }
  void PageDone(int page) override { Done.push_back(page); }

  std::vector<std::string> Layouts;
  std::vector<int> Done;
};

// The pages of a PDF by their paper: 1 to 4 as in Papers, 0 for another size.
std::vector<int> PagesByPaper(const std::string& pdf) {
  int status = 0;
  const std::string info = RunCommand("pdfinfo -f 1 -l 999 '" + pdf + "'", status);
  EXPECT_EQ(status, 0) << info;
  std::vector<int> pages;
  static const std::regex size(R"(Page +\d+ size: +([\d.]+) x ([\d.]+) pts)");
  for (std::sregex_iterator it(info.begin(), info.end(), size), end; it != end; ++it) {
    const int w = static_cast<int>(std::lround(std::stod((*it)[1].str())));
    const int h = static_cast<int>(std::lround(std::stod((*it)[2].str())));
    int found = 0;
    for (int i = 0; i < 4; ++i) {
      if (std::abs(Papers[i].PtWidth - w) <= 1 && std::abs(Papers[i].PtHeight - h) <= 1)
        found = i + 1;
    }
    pages.push_back(found);
  }
  return pages;
}

// A PDF printer into `path`, as the print dialog leaves it after "print to file".
void PrintToFile(QPrinter& printer, const std::string& path) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(path));
}

TEST(Printing, EachPageOnThePaperOfItsLayout) {
  TScratchDir dir;
  TPaperPrintout printout(dir);
  QPrinter printer(QPrinter::HighResolution);
  PrintToFile(printer, dir / "out.pdf");
  std::string reason;
  ASSERT_TRUE(PrintPrintout(printout, printer, nullptr, reason)) << reason;
  EXPECT_THAT(PagesByPaper(dir / "out.pdf"), ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(printout.Done, ElementsAre(1, 2, 3, 4));
}

TEST(Printing, RangeAndCopiesGiveThePagesInTheirOrder) {
  struct TCase {
    const char* Name;
    int From, To, Copies;
    bool Collate, DriverCopies;
    std::vector<int> Pages;
  };
  const TCase cases[] = {
      {"range beyond the last page", 3, 9, 1, false, false, {3, 4}},
      {"collated", 1, 2, 2, true, false, {1, 2, 1, 2}},
      {"not collated", 1, 2, 2, false, false, {1, 1, 2, 2}},
      {"copies left to the driver", 1, 2, 3, false, true, {1, 2}},
      // Only a printout of one page leaves collated copies to the driver, not a range of one.
      {"collated copies of one page of four", 2, 2, 3, true, true, {2, 2, 2}},
      {"collated pages are not left to the driver", 1, 2, 2, true, true, {1, 2, 1, 2}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TScratchDir dir;
    TPaperPrintout printout(dir);
    printout.FromPage = c.From;
    printout.ToPage = c.To;
    printout.Copies = c.Copies;
    printout.Collate = c.Collate;
    QPrinter printer(QPrinter::HighResolution);
    PrintToFile(printer, dir / "out.pdf");
    printer.setCopyCount(5);
    std::string reason;
    ASSERT_TRUE(PrintPrintout(printout, printer, {c.DriverCopies, true}, nullptr, reason))
        << reason;
    EXPECT_THAT(PagesByPaper(dir / "out.pdf"), ElementsAreArray(c.Pages));
    // The user's own choice is there again for the next print dialog.
    EXPECT_EQ(printer.copyCount(), 5);
  }
}

TEST(Printing, NoCopiesOrNoPagesPrintNothing) {
  for (const auto& [from, copies] : {std::pair{1, 0}, std::pair{5, 1}}) {
    TScratchDir dir;
    TPaperPrintout printout(dir);
    printout.FromPage = from;
    printout.Copies = copies;
    QPrinter printer(QPrinter::HighResolution);
    PrintToFile(printer, dir / "out.pdf");
    std::string reason;
    EXPECT_TRUE(PrintPrintout(printout, printer, nullptr, reason));
    EXPECT_FALSE(std::filesystem::exists(dir / "out.pdf"));
  }
}

// A black A3 sheet shrunk to 71 % covers half the paper: the A3 page is asked for all the same,
// and the printer (or its driver) makes it fit.
TEST(Printing, A3OnAPrinterWithoutA3PrintsAt71Percent) {
  struct TCase {
    std::optional<bool> HasA3;
    int Scale;
    double Ink;
  };
  for (const TCase& c :
       {TCase{false, 71, 0.504}, TCase{true, 100, 1.0}, TCase{std::nullopt, 100, 1.0}}) {
    SCOPED_TRACE(c.Scale);
    TScratchDir dir;
    TLayout layout = LayoutOf({Shape(LayoutRectangle, 0, 0, 2970, 4200, 0x0004)});
    layout.PaperWidth = 2970;
    layout.PaperHeight = 4200;
    WriteLayoutFile(dir / "A3.QSF", layout);
    struct TA3 : TPrintout {
      std::string Path;
      std::string GetLayoutFile(int) override { return Path; }
    } printout;
    printout.Path = dir / "A3.QSF";
    printout.ToPage = 1;
    QPrinter printer(QPrinter::HighResolution);
    PrintToFile(printer, dir / "out.pdf");
    std::string reason;
    ASSERT_TRUE(PrintPrintout(printout, printer, {false, c.HasA3}, nullptr, reason)) << reason;
    EXPECT_EQ(printout.Scale, c.Scale);
    const QImage page = test::PdfPageImage(dir / "out.pdf", 1, 20);
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(static_cast<double>(page.width()) / page.height(), 297.0 / 420.0, 0.01);
    EXPECT_NEAR(test::InkShare(page), c.Ink, 0.03);
  }
}

TEST(Printing, AFileThatCannotBeWrittenSaysSo) {
  TScratchDir dir;
  TPaperPrintout printout(dir);
  QPrinter printer(QPrinter::HighResolution);
  const std::string path = dir / "missing/folder/out.pdf";
  PrintToFile(printer, path);
  printer.setCopyCount(2);
  printer.setCollateCopies(true);
  printout.Copies = 3;
  std::string reason;
  EXPECT_FALSE(PrintPrintout(printout, printer, nullptr, reason));
  EXPECT_THAT(reason, HasSubstr(path));
  EXPECT_EQ(printer.copyCount(), 2);
  EXPECT_TRUE(printer.collateCopies());
}

TEST(Printing, ThePrintoutsOutputFileTakesThePrint) {
  TScratchDir dir;
  TPaperPrintout printout(dir);
  printout.OutputFile = dir / "chosen.pdf";
  QPrinter printer(QPrinter::HighResolution);
  PrintToFile(printer, dir / "other.pdf");
  std::string reason;
  ASSERT_TRUE(PrintPrintout(printout, printer, nullptr, reason)) << reason;
  EXPECT_TRUE(std::filesystem::exists(dir / "chosen.pdf"));
  EXPECT_FALSE(std::filesystem::exists(dir / "other.pdf"));
}

// The data sheet of a designed spring, on the installed layout: every printed page looks like the
// same page of the PDF export, and unlike the other pages.
TEST(Printing, PrintedDataSheetPagesAreThePdfPages) {
  TDruckFeder f;
  TCompressionPreInput in;
  in.Werkstoff = LstWerkstoff().FindByCode("02");
  in.De = 22;
  in.F2 = 100;
  in.s2 = 10;
  in.L0 = 40;
  ASSERT_TRUE(AcceptCompressionPreInput(f, in));
  f.SetHeader(THeaderField::Firma, "Federwerk Süd");
  f.BuildReport();
  TFederPrintout printout;
  printout.LayoutDir = std::string(DODOVIR_BIN_DIR) + "/";
  printout.PrintTime = 45356.378;  // both files carry the same header time
  printout.Setup(f.DatVers, f.Header(THeaderField::Firma), "", "", "probe.tvf", f.Report.get());
  ASSERT_GE(printout.PageCount, 2);

  TScratchDir dir;
  std::string reason;
  ASSERT_TRUE(WritePrintoutPdf(printout, dir / "export.pdf", DefaultPdfInfo(), nullptr, reason))
      << reason;
  QPrinter printer(QPrinter::HighResolution);
  PrintToFile(printer, dir / "printed.pdf");
  ASSERT_TRUE(PrintPrintout(printout, printer, nullptr, reason)) << reason;

  for (int page = 1; page <= printout.PageCount; ++page) {
    SCOPED_TRACE(page);
    const QImage printed = test::PdfPageImage(dir / "printed.pdf", page, 60);
    const QImage exported = test::PdfPageImage(dir / "export.pdf", page, 60);
    const QImage other = test::PdfPageImage(dir / "export.pdf", page % printout.PageCount + 1, 60);
    ASSERT_FALSE(printed.isNull() || exported.isNull() || other.isNull());
    EXPECT_LT(test::PageDifference(printed, exported), 0.05);
    EXPECT_GT(test::PageDifference(printed, other), 0.3);
  }
}

}  // namespace
}  // namespace dodovir
