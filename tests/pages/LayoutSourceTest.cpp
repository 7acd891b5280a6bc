// The layout source compiler: what each statement becomes in the layout file, and that every
// mistake is reported at its line instead of producing a broken page.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "pages/LayoutSource.h"

namespace dodovir {
namespace {

// Elements are checked by index in source order, with each group record placed before its
// children.
TEST(LayoutSourceTest, StatementsBecomeTheElementsTheyName) {
  const TLayoutSourceResult r = CompileLayoutSource(R"(# comment
version 3
paper 2970 2100
font label face="Arial" size=7
font value bold italic face="Courier New" size=9 angle=900
rect 10 20 100 50 pen=thick brush=silver
group at 100 200 {
  line 0 0 50 0
  text 0 0 80 30 "Maß" font=value align=center color=white
  hidden OLD at 5 5 {
    ellipse 0 0 10 10 brush=red
  }
}
field "#205" 0 0 300 40 align=right
field "BLOCK" 10 10 500 600
box 1000 1000 400 85 "#111" "Kunde"
check "x_Form1" 50 60 30 "Form 1" font=value
polygon 0,0 100,0 50,80 pen=none brush=black
)",
                                                    "page.layout");
  // The message is built only when the assertion fails, that is when Problems is non-empty, so
  // front() always has an element.
  ASSERT_TRUE(r.Problems.empty()) << FormatLayoutProblem(r.Problems.front());
  const TLayout& l = r.Layout;
  EXPECT_EQ(l.Version, 3);
  EXPECT_EQ(l.PaperWidth, 2970);
  EXPECT_EQ(l.PaperHeight, 2100);
  ASSERT_EQ(l.Fonts.size(), 2u);
  // "value" is the second font declared, hence index 1; bold italic gives style 5.
  EXPECT_EQ(l.Fonts[1], (TLayoutFont{9, 5, 900, "Courier New"}));

  // Rect, group, line, text, hidden group, ellipse, two fields, three records for the box, three
  // for the check and the polygon: 15.
  ASSERT_EQ(l.Elements.size(), 15u);
  const auto& e = l.Elements;
  EXPECT_EQ(e[0].Type, LayoutRectangle);
  EXPECT_EQ(e[0].Style, 0x0302);
  EXPECT_EQ((std::array{e[0].X1, e[0].Y1, e[0].X2, e[0].Y2}),
            (std::array<std::uint16_t, 4>{10, 20, 110, 70}));
  // A plain group counts everything inside it, nested groups and their children too.
  EXPECT_EQ(e[1].Type, LayoutGroup);
  EXPECT_EQ(e[1].Style, 0);
  // Four: the line, the text, the hidden group and the ellipse inside it.
  EXPECT_EQ(e[1].ChildCount, 4);
  EXPECT_EQ((std::array{e[2].X1, e[2].Y1, e[2].X2, e[2].Style}),
            (std::array<std::uint16_t, 4>{100, 200, 150, 0x0100}));
  EXPECT_EQ(e[3].Text, "Maß");
  EXPECT_EQ(e[3].FontIndex, 1);
  EXPECT_EQ(e[3].Alignment, LayoutAlignCenter);
  // color=white is stored as 1.
  EXPECT_EQ(e[3].Color, 1);
  EXPECT_EQ(e[3].Y2, 230);
  EXPECT_EQ(e[4].Style, LayoutNamedGroup);
  EXPECT_EQ(e[4].Text, "OLD");
  // The hidden group counts only its ellipse.
  EXPECT_EQ(e[4].ChildCount, 1);
  EXPECT_EQ((std::array{e[5].X1, e[5].Y1, e[5].Style}),
            (std::array<std::uint16_t, 3>{105, 205, 0x0105}));
  // Numbered fields are texts the page fills; named fields are drawn by the page.
  EXPECT_EQ(e[6].Type, LayoutText);
  EXPECT_EQ(e[6].Text, "#205");
  // A field statement takes no font option, so it gets index 0.
  EXPECT_EQ(e[6].FontIndex, 0);
  EXPECT_EQ(e[7].Type, LayoutField);
  EXPECT_EQ(e[7].Text, "BLOCK");
  // A box: frame, label at the top, value on the bottom edge, right-aligned.
  EXPECT_EQ(e[8].Type, LayoutRectangle);
  EXPECT_EQ(e[9].Text, "Kunde");
  // The label's box ends above the value's box.
  EXPECT_LT(e[9].Y2, e[10].Y2);
  EXPECT_EQ(e[10].Text, "#111");
  EXPECT_EQ(e[10].Alignment, LayoutAlignRight);
  EXPECT_EQ(e[10].FontIndex, 1);
  // The box spans 1000 to 1000 + 85 = 1085, and the value stays inside it.
  EXPECT_LE(e[10].Y2, 1085);
  EXPECT_GT(e[10].Y1, e[9].Y2 - 1);
  // A check box: frame and field over the same square, the label beside it.
  EXPECT_EQ(e[11].Type, LayoutRectangle);
  EXPECT_EQ(e[12].Type, LayoutField);
  EXPECT_EQ(e[12].Text, "x_Form1");
  // The single size 30 is used for both sides: 50..80 by 60..90.
  EXPECT_EQ((std::array{e[12].X1, e[12].Y1, e[12].X2, e[12].Y2}),
            (std::array<std::uint16_t, 4>{50, 60, 80, 90}));
  EXPECT_EQ(e[13].Text, "Form 1");
  EXPECT_GT(e[13].X1, 80);
  EXPECT_EQ(e[14].Type, LayoutPolygon);
  EXPECT_EQ(e[14].Style, 0x0004);
  EXPECT_EQ(e[14].Points, (std::vector<TLayoutPoint>{{0, 0}, {100, 0}, {50, 80}}));

  // The compiled layout must survive being written to file bytes and read back unchanged.
  const TLayoutRead back = ReadLayout(WriteLayout(l));
  EXPECT_TRUE(back.Error.empty()) << back.Error;
  EXPECT_EQ(back.Layout, l);
}

TEST(LayoutSourceTest, MistakesAreReportedAtTheirLine) {
  struct TCase {
    const char* Source;
    const char* Expected;  // "file:line: " and a part of the message
  };
  // Declares the fonts "label" and "value", which the cases use or need to be missing, such as
  // "big".
  const std::string fonts = "font label size=7\nfont value size=9\n";
  const TCase cases[] = {
      {"rect 0 0 10", "p.layout:3: usage: rect"},
      {"rect 0 0 10 x1", "p.layout:3: value \"x1\" is not a whole number"},
      {"rect 2000 0 200 10", "p.layout:3: x = 2200 lies off the paper"},
      {"group at 0 2900 {\nline 0 0 0 100\n}", "p.layout:4: y = 3000 lies off the paper"},
      {"rect 0 0 10 10 pen=fat", "p.layout:3: pen=fat is unknown"},
      {"rect 0 0 10 10 color=red", "p.layout:3: \"rect\" has no option \"color\""},
      {"text 0 0 10 10 \"#12\"", "p.layout:3: a text starting with \"#\" is a field"},
      {"text 0 0 10 10 \"x\" font=big", "p.layout:3: font \"big\" is not declared"},
      {"text 0 0 10 10 \"Ωmega\"", "p.layout:3: \"Ωmega\" has characters that Windows-1252"},
      {"field \"#12a\" 0 0 10 10", "p.layout:3: a numbered field is"},
      {"field \"BLOCK\" 0 0 10 10 font=value", "p.layout:3: \"field\" has no option \"font\""},
      {"field \"#5\" 0 0 10 10\n\nfield \"#5\" 0 20 10 10",
       "p.layout:5: field \"#5\" is already placed on line 3"},
      {"check \"FORM1\" 0 0 30", "p.layout:3: a check field's name starts with \"X_\""},
      {"box 0 0 300 50 \"#1\" \"Kunde\"", "p.layout:3: box is 50 high"},
      {"group {\nrect 0 0 1 1", "p.layout:3: group is not closed"},
      {"}", "p.layout:3: \"}\" without an open group"},
      {"hidden {\n}", "p.layout:3: a hidden group needs a name"},
      {"rect 0 0 1 1\npaper 100 100", "p.layout:4: paper must come before the first element"},
      {"text 0 0 10 10 \"open", "p.layout:3: string without closing quote"},
      {"circle 0 0 5", "p.layout:3: unknown statement \"circle\""},
      {"version 5", "p.layout:3: only versions 3 and 4"},
  };
  for (const TCase& c : cases) {
    // The file name given here becomes the "p.layout:" prefix of every message.
    const TLayoutSourceResult r = CompileLayoutSource(fonts + c.Source + "\n", "p.layout");
    ASSERT_FALSE(r.Problems.empty()) << c.Source;
    // Only the first problem is checked, and as a substring, so each expected text can be the
    // start of a longer message.
    EXPECT_NE(FormatLayoutProblem(r.Problems.front()).find(c.Expected), std::string::npos)
        << c.Source << "\n  gave: " << FormatLayoutProblem(r.Problems.front());
  }
}

TEST(LayoutSourceTest, EveryProblemOfASourceIsReportedInOneRun) {
  const TLayoutSourceResult r = CompileLayoutSource(
      "rect 0 0 10\nfont a size=9\nline 0 0 1 1 pen=x\ntext 0 0 9 9 \"ok\"\n", "q");
  ASSERT_EQ(r.Problems.size(), 2u);
  EXPECT_EQ(r.Problems[0].Line, 1);
  EXPECT_EQ(r.Problems[1].Line, 3);
}

}  // namespace
}  // namespace dodovir
