// A page must draw its layout's elements where and how the layout says, ask the page for field
// texts, names and check marks, and draw nothing from a layout it could not load.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "i18n/TempFiles.h"
#include "pages/LayoutSample.h"
#include "pages/Printout.h"
#include "support/RecordingCanvas.h"

namespace dodovir {
namespace {

using test::Field;
using test::Group;
using test::LayoutOf;
using test::Shape;
using test::TextAt;

// One recorded DrawField call; the defaulted == lets whole vectors of calls be compared.
struct TFieldCall {
  int Page = 0;
  std::string Name;
  TCanvasRect Box;
  bool operator==(const TFieldCall&) const = default;
};

// Answers field n with "F" + n (id 999 with nothing) and logs every question.
class TFakePrintout : public TPrintout {
 public:
  // Records every question with its page, in the order the printout asks.
  std::string GetFieldText(int page, int id) override {
    Asked.emplace_back(page, id);
    return id == 999 ? std::string() : "F" + std::to_string(id);
  }
  // Ignores the canvas and records only the page, name and box.
  void DrawField(int page, const std::string& name, ICanvas&, int left, int top, int right,
                 int bottom) override {
    Fields.push_back({page, name, {left, top, right, bottom}});
  }
  // Logs each name asked so tests can see which fields went to the flag query.
  bool GetFieldFlag(int, const std::string& name) override {
    FlagsAsked.push_back(name);
    return Ticked.contains(name);
  }

  std::vector<std::pair<int, int>> Asked;
  std::vector<TFieldCall> Fields;
  std::vector<std::string> FlagsAsked;
  std::set<std::string> Ticked;
};

// Two fonts of size 12: index 0 is bold, index 1 has angle 900 and is the rotated one. Indices 2
// and up lie beyond this table.
const std::vector<TLayoutFont> Fonts = {{12, FontBold, 0, "Arial"}, {12, 0, 900, "Arial"}};

// Loads the layout through its file bytes and draws `page`.
TRecordingCanvas Draw(TFakePrintout& p, const TLayout& layout, int page = 1) {
  TRecordingCanvas dc;
  EXPECT_TRUE(p.LoadLayout("test.qsf", WriteLayout(layout)));
  p.DC = &dc;
  p.DrawPage(page);
  p.DC = nullptr;
  return dc;
}

// Lists the kinds of all recorded calls in order.
std::vector<TCanvasOp> OpsOf(const TRecordingCanvas& dc) {
  std::vector<TCanvasOp> ops;
  for (const TCanvasCall& c : dc.Calls) ops.push_back(c.Op);
  return ops;
}

// Collects the end points of all lines, two for each line.
std::vector<TCanvasPoint> LineEnds(const TRecordingCanvas& dc) {
  std::vector<TCanvasPoint> out;
  for (const TCanvasCall& c : dc.Only(TCanvasOp::Line))
    out.insert(out.end(), c.Points.begin(), c.Points.end());
  return out;
}

// The last rectangle's style picks indices beyond the pen and brush tables.
TEST(PrintoutTest, ShapesAreDrawnWithTheLayoutsPensAndBrushes) {
  TLayoutElement polygon = Shape(LayoutPolygon, 0, 0, 0, 0, 0x0108);
  polygon.Points = {{0, 0}, {100, 0}, {50, 80}};
  TFakePrintout p;
  const TRecordingCanvas dc = Draw(p, LayoutOf({
                                          Shape(LayoutRectangle, 100, 200, 300, 400, 0x0203),
                                          Shape(LayoutLine, 10, 20, 30, 40, 0x0100),
                                          Shape(LayoutEllipse, 50, 60, 150, 160, 0x0305),
                                          polygon,
                                          Shape(LayoutRectangle, 1, 2, 3, 4, 0x0409),
                                      }));
  using enum TCanvasOp;
  // A line selects no brush.
  EXPECT_EQ(OpsOf(dc),
            (std::vector{SetPen, SetBrush, Polygon, SetPen, Line, SetPen, SetBrush, Ellipse, SetPen,
                         SetBrush, Polygon, SetPen, SetBrush, Polygon}));

  const auto polygons = dc.Only(Polygon);
  // The corners run from top-left through top-right and bottom-right to bottom-left.
  EXPECT_EQ(polygons[0].Points,
            (std::vector<TCanvasPoint>{{100, 200}, {300, 200}, {300, 400}, {100, 400}}));
  EXPECT_EQ(polygons[0].Pen, (TCanvasPen{TPenStyle::Solid, 3, 0}));
  EXPECT_EQ(polygons[0].Brush, (TCanvasBrush{TBrushStyle::Solid, 0x808080}));
  EXPECT_EQ(polygons[1].Points, (std::vector<TCanvasPoint>{{0, 0}, {100, 0}, {50, 80}}));
  EXPECT_EQ(polygons[1].Brush, (TCanvasBrush{TBrushStyle::Solid, 0x00FF00}));
  EXPECT_EQ(polygons[1].Pen, (TCanvasPen{TPenStyle::Solid, 1, 0}));
  // Indices beyond the tables draw neither outline nor fill.
  EXPECT_EQ(polygons[2].Pen.Style, TPenStyle::None);
  EXPECT_EQ(polygons[2].Brush.Style, TBrushStyle::Clear);

  const TCanvasCall line = dc.Only(Line)[0];
  // The line keeps its corners as given.
  EXPECT_EQ(line.Points, (std::vector<TCanvasPoint>{{10, 20}, {30, 40}}));
  const TCanvasCall ellipse = dc.Only(Ellipse)[0];
  EXPECT_EQ(ellipse.Points, (std::vector<TCanvasPoint>{{50, 60}, {150, 160}}));
  EXPECT_EQ(ellipse.Pen.Width, 5);
  EXPECT_EQ(ellipse.Brush, (TCanvasBrush{TBrushStyle::Solid, 255}));
}

// Unrotated texts sit on the bottom edge (550) at the left, right or centre x. With the rotated
// font the anchor stays on the right edge (300), and the alignment moves it along y: left 550,
// right 500, centre 525.
TEST(PrintoutTest, TextsSitOnTheBoxEdgeTheirAlignmentAndRotationChoose) {
  struct TCase {
    std::uint16_t Align;
    std::uint16_t Font;  // 1 is rotated
    TCanvasPoint At;
    THAlign H;
  };
  const TCase cases[] = {
      {LayoutAlignLeft, 0, {100, 550}, THAlign::Left},
      {LayoutAlignRight, 0, {300, 550}, THAlign::Right},
      {LayoutAlignCenter, 0, {200, 550}, THAlign::Center},
      {LayoutAlignLeft, 1, {300, 550}, THAlign::Left},
      {LayoutAlignRight, 1, {300, 500}, THAlign::Right},
      {LayoutAlignCenter, 1, {300, 525}, THAlign::Center},
      {LayoutAlignCenter, 5, {200, 550}, THAlign::Center},  // default font: not rotated
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "align " << c.Align << " font " << c.Font);
    TFakePrintout p;
    const auto texts =
        Draw(p, LayoutOf({TextAt("Maß", 100, 500, 300, 550, c.Font, c.Align)}, Fonts))
            .Only(TCanvasOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Text, "Maß");
    EXPECT_EQ(texts[0].Points[0], c.At);
    EXPECT_EQ(texts[0].HAlign, c.H);
    EXPECT_EQ(texts[0].VAlign, TVAlign::Bottom);
  }
  // Alignments 1, 4 and 8 draw nothing at all.
  for (std::uint16_t align : {1, 4, 8}) {
    TFakePrintout p;
    EXPECT_TRUE(Draw(p, LayoutOf({TextAt("Maß", 100, 500, 300, 550, 0, align)}, Fonts))
                    .Only(TCanvasOp::Text)
                    .empty())
        << align;
  }
}

TEST(PrintoutTest, TextsUseTheirFontFromTheTableAndTheirColour) {
  struct TCase {
    std::uint16_t Font;
    std::uint16_t Color;
    TCanvasFont Expected;
  };
  // Colour 1 gives white, and 0x0100 gives 0 because only its low byte is used.
  const TCase cases[] = {
      {0, 0, {"Arial", -42, FontBold, 0, 0}},  // 12 pt: -(12 × 254 / 72) truncated
      {1, 1, {"Arial", -42, 0, 900, 0xFFFFFF}},
      {2, 0x0100, {"", 0, 0, 0, 0}},  // beyond the table; only the low byte makes white
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Font);
    TFakePrintout p;
    const auto texts = Draw(p, LayoutOf({TextAt("a", 0, 0, 10, 10, c.Font, 0, c.Color)}, Fonts))
                           .Only(TCanvasOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Font, c.Expected);
  }
  // Heights are -(size × 254 / 72) truncated: 10 gives -2540 / 72 = -35.3, so -35. 65535 gives
  // -231192 without overflow.
  for (auto [size, height] : {std::pair{10, -35}, {72, -254}, {0, 0}, {65535, -231192}})
    EXPECT_EQ(LayoutFontHeight(static_cast<std::uint16_t>(size)), height) << size;
}

// The "#111" box has its y corners reversed (550 then 500). The clip is put in order as 500..550,
// but the anchor uses the second y, 500, as given.
TEST(PrintoutTest, HashTextsAreFieldsAskedOfThePageAndClippedToTheirBox) {
  TFakePrintout p;
  const TRecordingCanvas dc = Draw(p,
                                   LayoutOf({
                                       TextAt("#111", 400, 550, 600, 500, 0, LayoutAlignRight),
                                       TextAt("statisch", 0, 0, 10, 10),
                                       TextAt("#abc", 0, 0, 10, 10, 0, 0, 0, LayoutText2),
                                       TextAt("#", 0, 0, 10, 10),
                                       TextAt("#999", 0, 0, 10, 10),  // answered with nothing
                                       TextAt("", 0, 0, 10, 10),
                                   }),
                                   3);
  // "#abc" and "#" are both asked as id 0. "#999" is asked but answered with nothing, and "" and
  // "statisch" are not asked at all.
  EXPECT_EQ(p.Asked, (std::vector<std::pair<int, int>>{{3, 111}, {3, 0}, {3, 0}, {3, 999}}));
  const auto texts = dc.Only(TCanvasOp::Text);
  // F111, "statisch", and the two F0 answers; "#999" and the empty text draw nothing.
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].Text, "F111");
  EXPECT_EQ(texts[0].Points[0], (TCanvasPoint{600, 500}));
  EXPECT_EQ(texts[0].Clip, (TCanvasRect{400, 500, 600, 550}));
  EXPECT_EQ(texts[1].Text, "statisch");
  // A static text is drawn without a clip.
  EXPECT_EQ(texts[1].Clip, std::nullopt);
  EXPECT_EQ(texts[2].Text, "F0");
  EXPECT_EQ(texts[3].Text, "F0");
  // Each clip is undone before the next element.
  EXPECT_EQ(dc.Clip(), std::nullopt);
  // Every Save has a matching Restore.
  EXPECT_EQ(dc.Only(TCanvasOp::Save).size(), dc.Only(TCanvasOp::Restore).size());
}

// "ALT" hides the next two records, the line at 3 and "#7"; the line at 4 lies after that group
// and is drawn.
TEST(PrintoutTest, NamedGroupsHideTheirChildrenAndPlainGroupsDrawThem) {
  TFakePrintout p;
  const TRecordingCanvas dc = Draw(p, LayoutOf({
                                          Group(2),
                                          Shape(LayoutLine, 1, 1, 1, 1),
                                          Shape(LayoutLine, 2, 2, 2, 2),
                                          Group(2, "ALT"),
                                          Shape(LayoutLine, 3, 3, 3, 3),
                                          TextAt("#7", 3, 3, 3, 3),
                                          Shape(LayoutLine, 4, 4, 4, 4),
                                      }));
  EXPECT_EQ(LineEnds(dc),
            (std::vector<TCanvasPoint>{{1, 1}, {1, 1}, {2, 2}, {2, 2}, {4, 4}, {4, 4}}));
  EXPECT_TRUE(p.Asked.empty());  // a hidden field is not even asked for
}

TEST(PrintoutTest, NamedFieldsGoToThePageAndCheckFieldsToItsFlags) {
  TFakePrintout p;
  // Only X_Form1 is ticked; x_Other has the same prefix in lower case.
  p.Ticked = {"X_Form1"};
  const TLayout layout = LayoutOf({
      Field("BLOCK", 1900, 2600, 100, 700),
      Field("X_Form1", 10, 10, 40, 40),
      Field("x_Other", 10, 10, 40, 40),
      Field("#5", 1, 2, 3, 4),
  });
  const TRecordingCanvas dc = Draw(p, layout, 2);
  // BLOCK's reversed corners arrive in order. "#5" reaches DrawField with its answer "F5" as its
  // name.
  EXPECT_EQ(p.Fields, (std::vector<TFieldCall>{{2, "BLOCK", {100, 700, 1900, 2600}},
                                               {2, "F5", {1, 2, 3, 4}}}));
  // Names with the X_ prefix in either case go to the flag query instead of DrawField.
  EXPECT_EQ(p.FlagsAsked, (std::vector<std::string>{"X_Form1", "x_Other"}));

  const auto texts = dc.Only(TCanvasOp::Text);
  ASSERT_EQ(texts.size(), 1u);
  // Only the ticked box gets a mark.
  EXPECT_EQ(texts[0].Text, "X");
  EXPECT_EQ(texts[0].Font, p.CheckMarkFont);
  // Centred in the box: the mark's cell is 27 high under the recording metric.
  EXPECT_EQ(texts[0].Points[0], (TCanvasPoint{25, 11}));
  EXPECT_EQ(texts[0].HAlign, THAlign::Center);
  EXPECT_EQ(texts[0].VAlign, TVAlign::Top);
  EXPECT_EQ(dc.Font(), TCanvasFont{});  // the mark's font does not leak into the page

  EXPECT_EQ(p.FieldRect("BLOCK"), (TCanvasRect{100, 700, 1900, 2600}));
  // A name that is not in the layout has no rectangle.
  EXPECT_EQ(p.FieldRect("ALT"), std::nullopt);
}

// Each case first loads a good A3 layout and then tries another path. A failed load drops the
// earlier layout, so the paper falls back to 2100 by 2970 and nothing is drawn.
TEST(PrintoutTest, LayoutsThatCannotBeLoadedDrawNothingOnA4) {
  test::TTempDir dir;
  auto write = [&](const std::string& name, const TLayout& layout) {
    const auto bytes = WriteLayout(layout);
    return dir.Write(name, std::string(bytes.begin(), bytes.end()));
  };
  TLayout a3 = LayoutOf({Shape(LayoutLine, 1, 2, 3, 4)});
  a3.PaperWidth = 4200;
  a3.PaperHeight = 2970;
  TLayout version5 = a3;
  // The same layout with only its version changed, which the loader must reject.
  version5.Version = 5;
  const std::string good = write("form.qsf", a3);
  const std::string bad = write("v5.qsf", version5);

  struct TCase {
    std::string Path;
    bool Loaded;
  };
  for (const TCase& c :
       {TCase{good, true}, TCase{bad, false}, TCase{dir.PathOf("none"), false}, TCase{"", false}}) {
    SCOPED_TRACE(c.Path);
    TFakePrintout p;
    ASSERT_TRUE(p.LoadLayout(good));
    EXPECT_EQ(p.LoadLayout(c.Path), c.Loaded);
    EXPECT_EQ(p.PaperWidth, c.Loaded ? 4200 : 2100);
    EXPECT_EQ(p.PaperHeight, 2970);
    TRecordingCanvas dc;
    p.DC = &dc;
    p.DrawPage(1);
    EXPECT_EQ(dc.Only(TCanvasOp::Line).size(), c.Loaded ? 1u : 0u);
  }
}

// The file is overwritten with garbage and then loaded again under its upper-case path. True with
// one element shows the path was compared without case and the file was not read again.
TEST(PrintoutTest, SamePathIsNotReadAgain) {
  test::TTempDir dir;
  const auto first = WriteLayout(LayoutOf({Shape(LayoutLine, 1, 2, 3, 4)}));
  const std::string path = dir.Write("form.qsf", std::string(first.begin(), first.end()));
  TFakePrintout p;
  ASSERT_TRUE(p.LoadLayout(path));
  dir.Write("form.qsf", "garbage");
  std::string upper = path;
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  EXPECT_TRUE(p.LoadLayout(upper));
  ASSERT_TRUE(p.LayoutData.has_value());
  EXPECT_EQ(p.LayoutData->Elements.size(), 1u);
}

TEST(PrintoutTest, DamagedLayoutDrawsWhatPrecedesTheDamage) {
  auto bytes = WriteLayout(LayoutOf({Shape(LayoutLine, 1, 2, 3, 4), TextAt("abc", 0, 0, 9, 9)}));
  // Cutting the last three bytes damages the final text record.
  bytes.resize(bytes.size() - 3);
  TFakePrintout p;
  // The load still succeeds, but it records an error.
  EXPECT_TRUE(p.LoadLayout("cut.qsf", bytes));
  EXPECT_FALSE(p.LayoutError.empty());
  TRecordingCanvas dc;
  p.DC = &dc;
  p.DrawPage(1);
  // Only the line that comes before the damage is drawn.
  EXPECT_EQ(OpsOf(dc), (std::vector{TCanvasOp::SetPen, TCanvasOp::Line}));
}

TEST(PrintoutTest, PrintRangePaperAndCopies) {
  struct TRange {
    int From, To, Count, First, Last;
  };
  // From 3 to 9 with 4 pages gives 3..4, and From 0 gives 1 as the first page. 1..0 with one page
  // stays 1..0.
  for (const TRange& r : {TRange{3, 9, 4, 3, 4}, TRange{0, 2, 5, 1, 2}, TRange{1, 0, 1, 1, 0}}) {
    TPrintout p;
    p.FromPage = r.From;
    p.ToPage = r.To;
    p.PageCount = r.Count;
    EXPECT_EQ(p.PageRange(), std::pair(r.First, r.Last)) << r.From << ".." << r.To;
  }

  struct TPaper {
    int W, H;
    TPaperKind Kind;
  };
  for (const TPaper& c :
       {TPaper{2100, 2970, TPaperKind::A4}, TPaper{2970, 2100, TPaperKind::A4},
        TPaper{4200, 2970, TPaperKind::A3}, TPaper{1100, 2200, TPaperKind::EnvelopeDL},
        TPaper{2160, 2790, TPaperKind::Letter}, TPaper{2800, 2160, TPaperKind::Letter},
        TPaper{2160, 2801, TPaperKind::Custom}, TPaper{2100, 2960, TPaperKind::Custom}})
    EXPECT_EQ(PaperKindOf(c.W, c.H), c.Kind) << c.W << " x " << c.H;

  struct TCopies {
    int Copies;
    bool Collate, Driver;
    int Pages;
    TCopyPlan Plan;
  };
  for (const TCopies& c : {
           TCopies{3, true, true, 2, {3, 1, 1}},  // the range is sent three times
           TCopies{3, true, true, 1, {1, 1, 3}},
           TCopies{3, true, false, 1, {3, 1, 1}},
           TCopies{3, false, true, 2, {1, 1, 3}},
           TCopies{3, false, false, 2, {1, 3, 1}},
           TCopies{0, false, false, 2, {0, 1, 1}},
       })
    EXPECT_EQ(PlanCopies(c.Copies, c.Collate, c.Driver, c.Pages), c.Plan)
        << c.Copies << c.Collate << c.Driver << c.Pages;
}

TEST(PrintoutTest, DashedLinesAlternateDashAndGap) {
  struct TCase {
    const char* What;
    int X1, Y1, X2, Y2, Dash;
    std::vector<TCanvasPoint> Ends;
  };
  // Dash and gap have equal length. Reversed 100..0 with 30 draws 0-30 and 60-90; vertical 0..100
  // with 40 draws 0-40 and 80-100, cut at the end. Dash 0 draws one solid line. The diagonal is
  // 500 long, so 100 covers 60 in x and 80 in y: dashes 0-100, 200-300 and 400-500.
  const TCase cases[] = {
      {"horizontal, reversed", 100, 50, 0, 50, 30, {{0, 50}, {30, 50}, {60, 50}, {90, 50}}},
      {"vertical, last dash cut", 7, 0, 7, 100, 40, {{7, 0}, {7, 40}, {7, 80}, {7, 100}}},
      {"solid", 0, 0, 30, 40, 0, {{0, 0}, {30, 40}}},
      {"diagonal",
       0,
       0,
       300,
       400,
       100,
       {{0, 0}, {60, 80}, {120, 160}, {180, 240}, {240, 320}, {300, 400}}},
  };
  for (const TCase& c : cases) {
    TRecordingCanvas dc;
    DashedLine(dc, c.X1, c.Y1, c.X2, c.Y2, c.Dash);
    EXPECT_EQ(LineEnds(dc), c.Ends) << c.What;
  }
}

}  // namespace
}  // namespace dodovir
