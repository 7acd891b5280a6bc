// The data sheet must fill its header fields with the right texts and draw each report page
// inside the layout's "BLOCK" box, paginated to that box's height.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/BlockReport.h"
#include "pages/DiagrammPrintout.h"
#include "pages/FederPrintout.h"
#include "pages/LayoutSample.h"
#include "support/DateTime.h"
#include "support/RecordingCanvas.h"

namespace dodovir {
namespace {

using test::Field;
using test::LayoutOf;
using test::TextAt;

// A block of fixed height that writes its name where it is drawn.
struct TNamedBlock : TReportBlock {
  // Measure sets the inherited Height from Fixed, so the report paginates each block as exactly
  // Fixed units tall, whatever its text.
  TNamedBlock(std::string name, int height) : Name(std::move(name)), Fixed(height) {}
  void Measure() override { Height = Fixed; }
  // Only the block's name is written, at the corner it is given, so a recorded text call shows
  // both which block landed on a page and where.
  void Draw(ICanvas& dc, int x, int y) override { dc.Text(x, y, Name); }
  std::string Name;
  int Fixed;
};

// The BLOCK field after its corners are put in order; the tests pick out block texts by comparing
// each call's clip with this rectangle.
const TCanvasRect BlockBox{120, 500, 1980, 2000};  // 1500 high

TLayout SheetLayout() {
  std::vector<TLayoutElement> elements;
  for (int id : {100, 101, 102, 103, 104, 105, 106, 107, 108, 111, 112, 113})
    elements.push_back(TextAt("#" + std::to_string(id), 0, 0, 2000, 40));
  // Because the tests still expect BlockBox as the clip and 1500 as the page height, the printout
  // orders the corners itself.
  elements.push_back(Field("BLOCK", 120, 2000, 1980, 500));  // corners given the wrong way round
  return LayoutOf(elements, {{10, 0, 0, "Arial"}});
}

// The header texts of one drawn page in layout order, and the canvas.
struct TDrawnPage {
  std::vector<std::string> Texts;
  TRecordingCanvas Canvas;
};

// Each call points p.DC at a fresh recording canvas, so calls from one page never mix with
// another's; texts are collected in the order they were drawn.
TDrawnPage DrawPage(TFederPrintout& p, int page) {
  TDrawnPage out;
  p.DC = &out.Canvas;
  p.DrawPage(page);
  for (const TCanvasCall& c : out.Canvas.Only(TCanvasOp::Text)) out.Texts.push_back(c.Text);
  return out;
}

class FederPrintoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    p.LayoutDir = "/nowhere/";
    // LoadLayout is handed the written bytes together with the name GetLayoutFile(1) gives, so no
    // layout is read from LayoutDir.
    ASSERT_TRUE(p.LoadLayout(p.GetLayoutFile(1), WriteLayout(SheetLayout())));
    TDateTime date = 0;
    TDateTime time = 0;
    ASSERT_TRUE(TryEncodeDate(2024, 3, 5, date));
    ASSERT_TRUE(TryEncodeTime(9, 7, 0, time));
    // A fixed print time makes the date-and-time header text predictable for the expected list
    // below.
    p.PrintTime = date + time;
  }
  // Three blocks of 1000: one per page in a 1500 box, where the report's own 2460 would hold two.
  void AddBlocks() {
    for (const char* name : {"Geometrie", "Belastung", "Knickung"})
      report.Append(new TNamedBlock(name, 1000));
  }
  TFederPrintout p;
  TFederReport report;
};

TEST_F(FederPrintoutTest, HeaderFieldsOfAProductionSheetPage) {
  AddBlocks();
  report.Kind = 1;
  p.Setup("1.5", "Müller GmbH", "Z 12-01", "eilig", "DF-2041.tvf", &report);
  // Three blocks of 1000 in a 1500 box give one block per page, so three pages, and ToPage is set
  // to the last of them.
  ASSERT_EQ(p.PageCount, 3);
  EXPECT_EQ(p.ToPage, 3);

  // The header texts come first in layout order, and #104 comes back as its own placeholder text
  // because no value is filled for it; the single block text, page 2's, comes last.
  const std::vector<std::string> expected = {"Vers. 8.1 / 1.5",
                                             "Produktion   2/3",
                                             "05.03.24  09:07",
                                             "DF-2041.tvf",
                                             "#104",
                                             "Tarvelin & Co.",
                                             "Industriestraße 12",
                                             "D-12345 Musterstadt",
                                             "www.tarvelin.example",
                                             "Müller GmbH",
                                             "Z 12-01",
                                             "eilig",
                                             "Belastung"};
  EXPECT_EQ(DrawPage(p, 2).Texts, expected);
}

TEST_F(FederPrintoutTest, PageFieldFollowsTheReportKind) {
  AddBlocks();
  // Kind 0 gives a bare "n / m"; kinds 1 and 2 put a word and three spaces before "n/m".
  const std::map<int, std::string> expected = {
      {0, "2 / 3"}, {1, "Produktion   2/3"}, {2, "Kontrolle   2/3"}};
  for (const auto& [kind, text] : expected) {
    report.Kind = static_cast<std::uint8_t>(kind);
    p.Setup("1.5", "", "", "", "", &report);
    EXPECT_EQ(p.GetFieldText(2, 101), text) << "kind " << kind;
  }
  // Without a report there is still one page, but its page field is empty.
  p.Setup("1.5", "", "", "", "", nullptr);
  EXPECT_EQ(p.PageCount, 1);
  EXPECT_EQ(p.GetFieldText(1, 101), "");
}

TEST_F(FederPrintoutTest, EachPageDrawsItsBlocksClippedToTheBlockBox) {
  AddBlocks();
  p.Setup("1.5", "", "", "", "", &report);
  ASSERT_EQ(p.PageCount, 3);
  // Setup copies the BLOCK field's height, 2000 - 500 = 1500, into both heights the report
  // paginates by.
  EXPECT_EQ(report.PageHeight, 1500);
  EXPECT_EQ(report.FirstPageHeight, 1500);

  for (int page = 1; page <= 3; ++page) {
    const TDrawnPage drawn = DrawPage(p, page);
    std::vector<TCanvasCall> blockTexts;
    for (const TCanvasCall& c : drawn.Canvas.Only(TCanvasOp::Text))
      if (c.Clip == BlockBox) blockTexts.push_back(c);
    ASSERT_EQ(blockTexts.size(), 1u) << "page " << page;
    EXPECT_EQ(blockTexts[0].Text,
              (std::vector<std::string>{"Geometrie", "Belastung", "Knickung"}[page - 1]));
    // Each page's block starts at the box's top-left corner, not at some offset carried over from
    // the pages before it.
    EXPECT_EQ(blockTexts[0].Points[0], (TCanvasPoint{BlockBox.Left, BlockBox.Top}));
    // After drawing, the canvas has no clip set, so the next page or caller starts unclipped.
    EXPECT_EQ(drawn.Canvas.Clip(), std::nullopt) << "clip left open on page " << page;
  }
}

TEST_F(FederPrintoutTest, WithoutBlockFieldTheReportKeepsItsPageHeight) {
  ASSERT_TRUE(
      p.LoadLayout(p.GetLayoutFile(1), WriteLayout(LayoutOf({TextAt("#100", 0, 0, 9, 9)}))));
  AddBlocks();
  p.Setup("1.5", "", "", "", "", &report);
  // With no BLOCK field the report keeps 2460 as its page height; two blocks of 1000 fit on page 1
  // and the third goes to page 2.
  EXPECT_EQ(report.PageHeight, 2460);
  EXPECT_EQ(p.PageCount, 2);
}

// Page 1 holds the characteristic and Goodman diagrams, page 2 (only with a relaxation diagram)
// the title, the table at its scaled height and the diagram below it, each in its own clip.
TEST(DiagrammPrintoutTest, PagesAndPlacesOfTheDiagrams) {
  TDiagrammPrintout p;
  p.LayoutDir = "/nowhere/";
  ASSERT_TRUE(p.LoadLayout(p.GetLayoutFile(1), WriteLayout(SheetLayout())));
  p.Setup("1.5", "", "", "", "DF.tvf", nullptr);

  // With only the characteristic diagram there is a single page.
  p.SetDiagrams(TDiagramPicture{"kennlinie", 800, 600}, std::nullopt, std::nullopt, std::nullopt);
  EXPECT_EQ(p.PageCount, 1);
  EXPECT_EQ(p.ToPage, 1);
  TRecordingCanvas one;
  p.DrawField(1, "BLOCK", one, 120, 500, 1980, 2000);
  ASSERT_EQ(one.Only(TCanvasOp::Picture).size(), 1u);
  // The picture sits 100 to the right of and 50 below the field's corner (120, 500), spanning 1350
  // by 1100.
  EXPECT_EQ(one.Only(TCanvasOp::Picture)[0].Points,
            (std::vector<TCanvasPoint>{{220, 550}, {1570, 1650}}));
  EXPECT_EQ(one.Clip(), std::nullopt);

  p.SetDiagrams(TDiagramPicture{"kennlinie", 800, 600}, TDiagramPicture{"goodman", 800, 800},
                TDiagramPicture{"relax", 900, 600}, TDiagramPicture{"tabelle", 500, 87});
  // A relaxation diagram adds page 2.
  EXPECT_EQ(p.PageCount, 2);
  EXPECT_EQ(p.ToPage, 2);
  TRecordingCanvas two;
  p.DrawField(2, "BLOCK", two, 120, 500, 1980, 2000);
  const auto texts = two.Only(TCanvasOp::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, "Relaxation (nach 48 h)");
  // The title is centred on the field's middle, (120 + 1980) / 2 = 1050, starting 150 to its left
  // and 30 below the top.
  EXPECT_EQ(texts[0].Points[0], (TCanvasPoint{(120 + 1980) / 2 - 150, 530}));
  EXPECT_EQ(texts[0].HAlign, THAlign::Center);
  EXPECT_EQ(texts[0].Font, (TCanvasFont{"Arial", -43, FontBold, 0, 0xFF0000}));
  const auto pictures = two.Only(TCanvasOp::Picture);
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(pictures[0].Text, "tabelle");  // 87 recorded units high: 230 on the page
  // The table is 1520 - 220 = 1300 wide and 880 - 650 = 230 high, and it is clipped to the whole
  // field.
  EXPECT_EQ(pictures[0].Points, (std::vector<TCanvasPoint>{{220, 650}, {1520, 880}}));
  EXPECT_EQ(pictures[0].Clip, (TCanvasRect{120, 500, 1980, 2000}));
  EXPECT_EQ(pictures[1].Text, "relax");
  // The diagram starts 50 below the table's bottom (880 + 50 = 930) and reaches 2030, past the
  // field's bottom of 2000, so it is clipped to its own rectangle instead.
  EXPECT_EQ(pictures[1].Points, (std::vector<TCanvasPoint>{{220, 930}, {1720, 2030}}));
  EXPECT_EQ(pictures[1].Clip, (TCanvasRect{120, 930, 1720, 2030}));
  EXPECT_EQ(two.Clip(), std::nullopt);

  // Without the relaxation diagram page 2 draws nothing; other fields never draw.
  p.SetDiagrams(std::nullopt, std::nullopt, std::nullopt, TDiagramPicture{"tabelle", 1, 1});
  TRecordingCanvas none;
  p.DrawField(2, "BLOCK", none, 120, 500, 1980, 2000);
  // BITMAP is a field of the layout too, but only BLOCK draws anything.
  p.DrawField(1, "BITMAP", none, 120, 500, 1980, 2000);
  EXPECT_TRUE(none.Only(TCanvasOp::Picture).empty());
  EXPECT_TRUE(none.Only(TCanvasOp::Text).empty());
}

}  // namespace
}  // namespace dodovir
