// Page tests rely on the recording canvas: its text metric, its text boxes and its clip and state
// stack must be exactly what it documents, or every page test would check the wrong thing.
#include <gtest/gtest.h>

#include "support/RecordingCanvas.h"

namespace dodovir {
namespace {

TEST(RecordingCanvas, MeasuresCharactersNotBytes) {
  TRecordingCanvas dc;
  TCanvasFont font;
  font.Height = -42;  // a character height measures like a cell height
  dc.SetFont(font);
  EXPECT_EQ(dc.TextExtent("Länge"), (TCanvasSize{105, 42}));
  EXPECT_EQ(dc.TextExtent("±€"), (TCanvasSize{42, 42}));
  EXPECT_EQ(dc.TextExtent(""), (TCanvasSize{0, 42}));
  EXPECT_EQ(dc.TextExtent("\xC3"), (TCanvasSize{21, 42}));  // a cut character is one character
}

TEST(RecordingCanvas, TextBoxFollowsTheAlignment) {
  TRecordingCanvas dc;
  TCanvasFont font;
  font.Height = 40;
  dc.SetFont(font);
  dc.Text(1000, 500, "12", THAlign::Right);
  dc.Text(1000, 500, ",50");
  dc.Text(1000, 500, "abcd", THAlign::Center, TVAlign::Bottom);
  const auto texts = dc.Only(TCanvasOp::Text);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(TRecordingCanvas::TextBox(texts[0]), (TCanvasRect{960, 500, 1000, 540}));
  EXPECT_EQ(TRecordingCanvas::TextBox(texts[1]), (TCanvasRect{1000, 500, 1060, 540}));
  EXPECT_EQ(TRecordingCanvas::TextBox(texts[2]), (TCanvasRect{960, 460, 1040, 500}));
}

TEST(RecordingCanvas, ClipNarrowsAndRestoreBringsBackTheSavedState) {
  TRecordingCanvas dc;
  TCanvasPen thick;
  thick.Width = 5;

  dc.Restore();  // without a Save: nothing to undo
  EXPECT_FALSE(dc.Clip().has_value());

  dc.Save();
  dc.ClipRect({300, 400, 100, 200});  // given corner to corner the other way round
  dc.Save();
  dc.SetPen(thick);
  dc.ClipRect({150, 0, 1000, 250});
  dc.Line(0, 0, 10, 10);
  dc.ClipRect({2000, 2000, 3000, 3000});  // disjoint: empty, not inverted
  EXPECT_EQ(dc.Clip(), (TCanvasRect{2000, 2000, 2000, 2000}));
  dc.Restore();
  EXPECT_EQ(dc.Clip(), (TCanvasRect{100, 200, 300, 400}));
  EXPECT_EQ(dc.Pen().Width, 1);
  dc.Restore();
  EXPECT_FALSE(dc.Clip().has_value());

  const auto lines = dc.Only(TCanvasOp::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Clip, (TCanvasRect{150, 200, 300, 250}));
  EXPECT_EQ(lines[0].Pen.Width, 5);
}

}  // namespace
}  // namespace dodovir
