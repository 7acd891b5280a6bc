// The report must paginate whole blocks exactly at the page limits and put every text, number
// and marker in its column, with numbers aligned on the decimal comma.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/BaseFeder.h"
#include "model/BlockReport.h"
#include "model/Cells.h"
#include "support/RecordingCanvas.h"

namespace dodovir {
namespace {

// Drawn at x = Left so that every column is checked relative to the block's edge, not the paper.
constexpr int Left = 70;
// Every expected y below is written as Top plus its distance from the top of the drawing area.
constexpr int Top = 300;

std::string Repeat(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Texts drawn by one entry, drawn alone at (Left, Top).
std::vector<TCanvasCall> TextsOf(TBlockEntry& entry) {
  TRecordingCanvas dc;
  entry.Draw(dc, Left, Top);
  return dc.Only(TCanvasOp::Text);
}

// --- pagination ------------------------------------------------------------------------------

// A block whose Measure yields a fixed height and that logs where it is drawn.
struct TFixedBlock : TReportBlock {
  // Measured is the height Measure will report, kept apart from Height so the test can change it
  // after counting and catch a second measurement.
  TFixedBlock(int id, int height, int space, std::vector<std::pair<int, int>>* log)
      : Id(id), Measured(height), Log(log) {
    SpaceBefore = space;
  }
  void Measure() override {
    Height = Measured;
    ++MeasureCalls;
  }
  // Logs the y of each draw and checks that the x given to DrawPage reaches the block unchanged.
  void Draw(ICanvas&, int x, int y) override {
    EXPECT_EQ(x, Left);
    Log->push_back({Id, y});
  }
  int Id;
  int Measured;
  int MeasureCalls = 0;
  std::vector<std::pair<int, int>>* Log;
};

struct TPaginationCase {
  const char* Name;
  int FirstPageHeight;
  int PageHeight;
  std::vector<std::pair<int, int>> Blocks;  // height, space before
  // Per page: the blocks drawn, as (block index, y - Top).
  std::vector<std::vector<std::pair<int, int>>> Pages;
};

// A block's gap counts only when another block precedes it on the page, and a block fits when its
// gap and height end at or before the limit: 1500 + 32 + 928 = 2460 fits, 1500 + 32 + 1000 = 2532
// does not.
TEST(BlockReport, PaginatesWholeBlocksAtTheLimit) {
  // With a short first page, 900 + 32 + 900 > 1000 pushes block 1 to page 2, where 900 + 32 + 900
  // = 1832 fits; an oversized 3000 block is drawn alone at 0; after an empty first block the
  // second keeps its gap at 32 and ends at 2460, where the empty third still fits.
  const TPaginationCase cases[] = {
      {"empty report", 2460, 2460, {}, {}},
      {"gap dropped at a new page", 2460, 2460, {{1500, 32}, {1000, 32}}, {{{0, 0}}, {{1, 0}}}},
      {"exact fit stays", 2460, 2460, {{1500, 32}, {928, 32}}, {{{0, 0}, {1, 1532}}}},
      {"first block's gap dropped", 2460, 2460, {{100, 32}, {100, 15}}, {{{0, 0}, {1, 115}}}},
      {"oversized block gets its own page",
       2460,
       2460,
       {{100, 32}, {3000, 32}, {100, 32}},
       {{{0, 0}}, {{1, 0}}, {{2, 0}}}},
      {"short first page",
       1000,
       2460,
       {{900, 32}, {900, 32}, {900, 32}},
       {{{0, 0}}, {{1, 0}, {2, 932}}}},
      {"short following pages",
       2460,
       1000,
       {{2000, 32}, {900, 32}, {900, 32}},
       {{{0, 0}}, {{1, 0}}, {{2, 0}}}},
      // An empty block opens the page, so the next block keeps its gap.
      {"empty blocks occupy nothing",
       2460,
       2460,
       {{0, 0}, {2428, 32}, {0, 0}},
       {{{0, 0}, {1, 32}, {2, 2460}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<std::pair<int, int>> log;
    TBlockReport report(c.FirstPageHeight, c.PageHeight);
    std::vector<TFixedBlock*> blocks;
    for (const auto& [height, space] : c.Blocks) {
      blocks.push_back(new TFixedBlock(static_cast<int>(blocks.size()), height, space, &log));
      report.Append(blocks.back());
    }
    // CountPages measures every block once and fixes the page of each; DrawPage only replays that
    // layout.
    ASSERT_EQ(report.CountPages(), static_cast<int>(c.Pages.size()));

    // Drawing must reuse the heights of the count, never measure again.
    for (TFixedBlock* b : blocks) b->Measured = 1;
    TRecordingCanvas dc;
    // Pages are numbered from 1: page 0 and the page after the last must draw nothing.
    for (int page = 0; page <= static_cast<int>(c.Pages.size()) + 1; ++page) {
      SCOPED_TRACE(page);
      log.clear();
      // DrawPage takes the y of the page top before the x of the left edge.
      report.DrawPage(dc, page, Top, Left);
      std::vector<std::pair<int, int>> expected;
      if (page >= 1 && page <= static_cast<int>(c.Pages.size()))
        for (auto [id, y] : c.Pages[page - 1]) expected.push_back({id, Top + y});
      EXPECT_EQ(log, expected);
    }
    for (TFixedBlock* b : blocks) EXPECT_EQ(b->MeasureCalls, 1);
  }
}

// Measuring an empty list block resets a stale height and gap to 0, yet the report still counts
// one page for it.
TEST(BlockReport, EmptyListBlockTakesNoSpaceButOpensPageOne) {
  TBlockReport report(2460);
  auto* empty = new TListBlock;
  empty->Height = 77;  // stale values from an earlier build
  empty->SpaceBefore = 9;
  report.Append(empty);
  EXPECT_EQ(report.CountPages(), 1);
  EXPECT_EQ(empty->Height, 0);
  EXPECT_EQ(empty->SpaceBefore, 0);
}

// A titled section is 42 for the title, then 15 + 40 for each line, 152 in all, with a gap of 32;
// a section without title here is one line of 40 with a gap of 15, so its caption lands at 152 +
// 15.
TEST(BlockReport, SectionsStackTitlesAndLinesWithTheirGaps) {
  TBlockReport report(2460);
  TBereichBlock& titled = report.AddSection("Längen");
  titled.AddNum("Länge", "L0", 1, 0, 2, "mm");
  titled.AddStrg("Text", "a");
  TBereichBlock& untitled = report.AddSection();
  untitled.AddNum("Kraft", "F1", 2, 0, 2, "N");
  report.CountPages();
  EXPECT_EQ(titled.Height, 42 + 15 + 40 + 15 + 40);
  EXPECT_EQ(titled.SpaceBefore, 32);
  EXPECT_EQ(untitled.Height, 40);
  EXPECT_EQ(untitled.SpaceBefore, 15);

  TRecordingCanvas dc;
  report.DrawPage(dc, 1, Top, Left);
  std::vector<std::pair<std::string, TCanvasPoint>> captions;
  // Titles and captions start at Left + 50; selecting that x leaves out symbols, values and units.
  for (const auto& t : dc.Only(TCanvasOp::Text))
    if (t.Points[0].X == Left + 50) captions.push_back({t.Text, t.Points[0]});
  const std::vector<std::pair<std::string, TCanvasPoint>> expected = {
      {"Längen", {Left + 50, Top}},
      {"Länge", {Left + 50, Top + 57}},
      {"Text", {Left + 50, Top + 112}},
      {"Kraft", {Left + 50, Top + 152 + 15}},
  };
  EXPECT_EQ(captions, expected);
}

TEST(BlockReport, ManySectionsFlowOntoTheNextPage) {
  // A section of a title and three lines is 42 + 3 × 55 = 207 high, 239 with its gap: ten fit
  // on 2460 (2390), the eleventh opens page 2.
  TFederReport report;
  for (int i = 1; i <= 12; ++i) {
    TBereichBlock& s = report.AddSection("S" + std::to_string(i));
    for (int j = 0; j < 3; ++j) s.AddNum("c", "x", j, 0, 1, "");
  }
  ASSERT_EQ(report.CountPages(), 2);
  TRecordingCanvas dc;
  report.DrawPage(dc, 2, Top, Left);
  const auto texts = dc.Only(TCanvasOp::Text);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0].Text, "S11");
  EXPECT_EQ(texts[0].Points[0], (TCanvasPoint{Left + 50, Top}));
  // The last text on page 2 is on S12's third line: S11 takes 207, then S12's gap 32, its title
  // 42, the 15 before its first line and two lines of 55.
  EXPECT_EQ(texts.back().Points[0].Y, Top + 207 + 32 + 42 + 2 * 55 + 15);
}

// A new report starts with kind 0 and both page heights at 2460, and a spring constructed with
// ArtDruck already owns a report.
TEST(FederReport, EveryReportKeepsOneHeightAndTheSpringOwnsOne) {
  const TFederReport report;
  EXPECT_EQ(report.Kind, 0);
  EXPECT_EQ(report.FirstPageHeight, 2460);
  EXPECT_EQ(report.PageHeight, 2460);

  TBaseFeder spring(ArtDruck);
  ASSERT_NE(spring.Report, nullptr);
  spring.Report->Kind = 2;
  spring.Report->AddSection("A");
  spring.Report->Clear();  // a rebuild empties the blocks but keeps the kind
  EXPECT_EQ(spring.Report->Kind, 2);
  EXPECT_EQ(spring.Report->CountPages(), 0);
}

// --- numbers ---------------------------------------------------------------------------------

struct TNumCase {
  const char* Name;
  bool ZeroAsDash;
  double Value;
  double Tolerance;
  int Decimals;
  // Prefix is passed only to TNumEntry; the zero kind takes none.
  const char* Prefix;
  const char* BeforeColumn;  // right-aligned, ending at the value column; "" when none
  const char* FromColumn;    // left-aligned, starting at it; "" when none
};

// Columns from the block's left edge: caption at 50, symbol at 910, unit at 1510, and the value
// split at 1260 so the integer part ends there and the comma starts there; without decimals the
// whole value, tolerance included, ends at 1260, and a zero shown as dash (-0.0 too, since it
// equals 0) starts there.
TEST(NumEntry, AlignsTheDecimalCommaOnTheValueColumn) {
  // A tolerance is shown with ± and the same decimals only when above 0, and the prefix goes
  // before the integer part: 1234.5 with '*' and one decimal gives '*1234' and ',5'.
  const TNumCase cases[] = {
      {"tolerance", false, 12.5, 0.25, 2, "", "12", ",50 ±0,25"},
      {"zero as dash", true, 0, 0, 2, "", "", "-"},
      {"zero as number", false, 0, 0, 2, "", "0", ",00"},
      {"negative zero as dash", true, -0.0, 0.3, 2, "", "", "-"},
      {"negative", false, -3.74, 0, 1, "", "-3", ",7"},
      {"no decimals", false, 12, 0, 0, "", "12", ""},
      {"no decimals with tolerance", false, 5, 1, 0, "", "5 ±1", ""},
      {"prefix", false, 1234.5, 0, 1, "*", "*1234", ",5"},
      {"dash kind shows non-zero", true, 0.5, 0, 2, "", "0", ",50"},
      {"negative tolerance not shown", false, 1, -0.1, 1, "", "1", ",0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::unique_ptr<TNumEntry> e;
    if (c.ZeroAsDash)
      e = std::make_unique<TNumEntryZero>("Cap", "Sym", c.Value, c.Tolerance, c.Decimals, "mm");
    else
      e = std::make_unique<TNumEntry>("Cap", "Sym", c.Value, c.Tolerance, c.Decimals, "mm",
                                      c.Prefix);
    std::string before, from;
    for (const auto& t : TextsOf(*e)) {
      EXPECT_EQ(t.Points[0].Y, Top);
      EXPECT_EQ(t.VAlign, TVAlign::Top);
      const TCanvasRect box = TRecordingCanvas::TextBox(t);
      // Texts are sorted by the edge their alignment anchors: a right-aligned text ending at 1260
      // is the part before the comma, a left-aligned one starting there the part after.
      if (t.HAlign == THAlign::Right && box.Right == Left + 1260) {
        EXPECT_TRUE(before.empty()) << "two texts end at the value column";
        before = t.Text;
      } else if (t.HAlign == THAlign::Left && box.Left == Left + 1260) {
        EXPECT_TRUE(from.empty()) << "two texts start at the value column";
        from = t.Text;
      } else if (t.Text == "Cap") {
        EXPECT_EQ(box.Left, Left + 50);
      } else if (t.Text == "Sym") {
        EXPECT_EQ(box.Left, Left + 910);
      } else if (t.Text == "mm") {
        EXPECT_EQ(box.Left, Left + 1510);
        EXPECT_EQ(t.HAlign, THAlign::Left);
      } else {
        ADD_FAILURE() << "unexpected text " << t.Text;
      }
    }
    EXPECT_EQ(before, c.BeforeColumn);
    EXPECT_EQ(from, c.FromColumn);
  }
}

// Built from a cell, an entry takes its caption and symbol from it; the zero kind hides zero and
// carries no prefix, while AddNum keeps prefix and tolerance: 2.5 with 0.02 and '*' gives '*2,50
// ±0,02'.
TEST(NumEntry, ZeroKindDropsThePrefixAndCellsFillCaptionSymbolAndValue) {
  TFloatCtrl cell;
  cell.Caption = "Drahtdurchmesser";
  cell.Symbol = "d";
  cell.Value = 0;
  TListBlock block;
  const TNumEntryZero& z = block.AddNumZero(cell, 0, 2, "mm");
  EXPECT_EQ(z.Caption, "Drahtdurchmesser");
  EXPECT_EQ(z.Symbol, "d");
  EXPECT_FALSE(z.ShowZero);
  EXPECT_EQ(z.Prefix, "");
  cell.Value = 2.5;
  const TNumEntry& n = block.AddNum(cell, 0.02, 2, "mm", "*");
  EXPECT_EQ(n.ValueText(), "*2,50 ±0,02");
}

// --- texts and markers -----------------------------------------------------------------------

TEST(StrgEntry, PlacesTextAndCentreTextAndOnlyTheMainLineHasAMarker) {
  // A text line draws caption, its text in the symbol column at 910 and its centre text centred on
  // 1260, plus one marker; the extended kind with no centre text draws nothing from 1260 on and no
  // marker.
  TStrgEntry both("Werkstoff", "links", "DIN 17223");
  TRecordingCanvas dc;
  both.Draw(dc, Left, Top);
  const auto texts = dc.Only(TCanvasOp::Text);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[1].Text, "links");
  EXPECT_EQ(texts[1].Points[0], (TCanvasPoint{Left + 910, Top}));
  EXPECT_EQ(texts[2].Text, "DIN 17223");
  EXPECT_EQ(texts[2].HAlign, THAlign::Center);
  EXPECT_EQ(texts[2].Points[0], (TCanvasPoint{Left + 1260, Top}));
  EXPECT_EQ(dc.Only(TCanvasOp::Rectangle).size(), 1u);

  TStrgEntryExt noCentre("Norm", "x", "");
  TRecordingCanvas ext;
  noCentre.Draw(ext, Left, Top);
  for (const auto& t : ext.Only(TCanvasOp::Text)) EXPECT_LT(t.Points[0].X, Left + 1260) << t.Text;
  EXPECT_TRUE(ext.Only(TCanvasOp::Rectangle).empty());
}

TEST(TitleEntry, DrawsTitleAndSecondTextInTheirColumns) {
  // An extended title puts its second text in the symbol column; the title font is Arial bold at
  // height 42, the height a titled section reserves for its title.
  TTitleEntryExt title("Allgemein", "Druckfeder");
  const auto texts = TextsOf(title);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].Points[0], (TCanvasPoint{Left + 50, Top}));
  EXPECT_EQ(texts[1].Text, "Druckfeder");
  EXPECT_EQ(texts[1].Points[0], (TCanvasPoint{Left + 910, Top}));
  EXPECT_EQ(texts[0].Font.Style, FontBold);
  EXPECT_EQ(texts[0].Font.Face, "Arial");
  EXPECT_EQ(texts[0].Font.Height, 42);
}

// Marker box, its fill and the text colour of a drawn section.
struct TDrawnSection {
  std::vector<TCanvasCall> Squares;
  std::vector<TCanvasCall> Texts;
};

// Builds a section of a title, a number line and a continuation line; colour 0 means SetColor is
// never called, so the default look is drawn.
TDrawnSection DrawSection(TColor color) {
  TBlockReport report(2460);
  TBereichBlock& s = report.AddSection("Meldungen");
  s.AddNum("Kraft", "F", 1, 0, 1, "N");
  s.AddStrgExt("Hinweis", "", "");
  if (color != 0) s.SetColor(color);
  report.CountPages();
  TRecordingCanvas dc;
  report.DrawPage(dc, 1, Top, Left);
  return {dc.Only(TCanvasOp::Rectangle), dc.Only(TCanvasOp::Text)};
}

// Markers are 30 wide at the block edge and centred vertically: (42 - 30) / 2 = 6 under a title,
// (40 - 30) / 2 = 5 under a line starting at 57; the title marker is filled grey by default and
// with the section colour otherwise, line markers stay unfilled, and every pen and text takes that
// colour.
TEST(BereichBlock, MarkersSitCentredAndTakeTheSectionColour) {
  const auto black = DrawSection(0);
  ASSERT_EQ(black.Squares.size(), 2u);  // the continuation line has none
  const std::vector<TCanvasPoint> titleBox = {{Left, Top + 6}, {Left + 30, Top + 36}};
  const std::vector<TCanvasPoint> entryBox = {{Left, Top + 57 + 5}, {Left + 30, Top + 57 + 35}};
  EXPECT_EQ(black.Squares[0].Points, titleBox);
  EXPECT_EQ(black.Squares[1].Points, entryBox);
  EXPECT_EQ(black.Squares[0].Brush, (TCanvasBrush{TBrushStyle::Solid, 0xA0A0A0}));
  EXPECT_EQ(black.Squares[0].Pen.Color, 0u);
  EXPECT_EQ(black.Squares[1].Brush.Style, TBrushStyle::Clear);
  for (const auto& t : black.Texts) EXPECT_EQ(t.Font.Color, 0u) << t.Text;

  const auto red = DrawSection(255);
  ASSERT_EQ(red.Squares.size(), 2u);
  EXPECT_EQ(red.Squares[0].Brush, (TCanvasBrush{TBrushStyle::Solid, 255}));
  EXPECT_EQ(red.Squares[0].Pen.Color, 255u);
  EXPECT_EQ(red.Squares[1].Pen.Color, 255u);
  EXPECT_EQ(red.Squares[1].Brush.Style, TBrushStyle::Clear);
  ASSERT_EQ(red.Texts.size(), black.Texts.size());
  for (const auto& t : red.Texts) EXPECT_EQ(t.Font.Color, 255u) << t.Text;
  EXPECT_EQ(red.Texts[0].Font.Style, FontBold);
  EXPECT_EQ(red.Texts[1].Font.Style, 0);  // a red title must not leave its lines bold
}

// Texts are cut to 60 characters and symbols to 10, counting UTF-8 characters: '123456789€X' is 11
// characters, so the symbol keeps the whole euro sign and loses only X, and twelve malformed bytes
// cut to ten.
TEST(StrgEntry, CutsTextAndSymbolByCharactersNotBytes) {
  const std::string a60 = Repeat("ä", 60);
  struct TCut {
    std::string In, Text, Symbol;
  };
  const TCut cases[] = {
      {Repeat("ä", 65), a60, Repeat("ä", 10)},
      {a60, a60, Repeat("ä", 10)},
      {"123456789€X", "123456789€X", "123456789€"},  // a byte cut would split the euro sign
      {"Ölß", "Ölß", "Ölß"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.In);
    EXPECT_EQ(TStrgEntry("c", c.In, "").Text, c.Text);
    EXPECT_EQ(TStrgEntryExt("c", c.In, "").Text, c.Text);
    EXPECT_EQ(TNumEntry("c", c.In, 0, 0, 0, "", "").Symbol, c.Symbol);
    EXPECT_EQ(TNumEntryZero("c", c.In, 0, 0, 0, "").Symbol, c.Symbol);
  }
  // Malformed bytes count as characters of their own and survive unchanged.
  EXPECT_EQ(TNumEntry("c", "\xC3\xC3\xC3\xC3\xC3\xC3\xC3\xC3\xC3\xC3\xC3\xC3", 0, 0, 0, "", "")
                .Symbol.size(),
            10u);
}

// --- read-only access ------------------------------------------------------------------------

TEST(BlockReport, ExposesEveryEntryForTextAndJsonOutput) {
  // Blocks and EntryList give the report's contents in order for output other than drawing; a
  // section with a second text starts with a title-ext entry, and SetColor called after the lines
  // still reaches every entry already added.
  TFederReport report;
  TBereichBlock& s = report.AddSection("Allgemein", "Druckfeder");
  s.AddStrg("Werkstoff", "", "1.4310");
  s.AddStrgExt("", "", "EN 10270-3");
  s.AddNum("Rm", "Rm", 1800, 0, 1, "N/mm²", "*");
  s.AddNumZero("N", "N", 0, 0, 0, "");
  s.SetColor(255);
  report.AddSection("Leer");

  // The empty 'Leer' section still appears as a block of its own.
  const auto blocks = report.Blocks();
  ASSERT_EQ(blocks.size(), 2u);
  const auto* list = dynamic_cast<const TListBlock*>(blocks[0]);
  ASSERT_NE(list, nullptr);
  std::vector<TEntryFields> f;
  for (const TBlockEntry* e : list->EntryList()) f.push_back(e->Fields());
  ASSERT_EQ(f.size(), 5u);

  EXPECT_EQ(EntryKindName(f[0].Kind), "title-ext");
  EXPECT_EQ(f[0].Caption, "Allgemein");
  EXPECT_EQ(f[0].Text, "Druckfeder");
  EXPECT_EQ(EntryKindName(f[1].Kind), "text");
  EXPECT_EQ(f[1].CenterText, "1.4310");
  EXPECT_TRUE(f[1].Marker);
  EXPECT_EQ(EntryKindName(f[2].Kind), "text-ext");
  EXPECT_FALSE(f[2].Marker);
  EXPECT_EQ(EntryKindName(f[3].Kind), "number");
  EXPECT_EQ(f[3].Symbol, "Rm");
  EXPECT_EQ(f[3].Value, 1800);
  EXPECT_EQ(f[3].Decimals, 1);
  EXPECT_EQ(f[3].UnitText, "N/mm²");
  EXPECT_EQ(f[3].Prefix, "*");
  // ValueText joins prefix, integer part and decimals into one string, here 1800 with one decimal.
  EXPECT_EQ(f[3].ValueText, "*1800,0");
  EXPECT_EQ(EntryKindName(f[4].Kind), "number-zero");
  EXPECT_EQ(f[4].ValueText, "-");
  for (const auto& e : f) EXPECT_EQ(e.Color, 255u);
}

}  // namespace
}  // namespace dodovir
