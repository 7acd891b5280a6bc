// Records canvas calls with the state they met and measures text by a fixed rule, so a test's
// expected positions follow from the text alone.
#include "support/RecordingCanvas.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "support/Cp1252.h"

namespace dodovir {

namespace {

// The width rule counts characters rather than bytes, so a two-byte "ä" adds one character, not
// two.
int CharacterCount(std::string_view text) {
  int n = 0;
  std::size_t pos = 0;
  char32_t cp;
  while (pos < text.size()) {
    DecodeUtf8(text, pos, cp);  // a malformed byte counts as one character
    ++n;
  }
  return n;
}

// Orders the corners so that Left <= Right and Top <= Bottom: {10, 20, 0, 5} becomes {0, 5, 10,
// 20}.
TCanvasRect Normalised(const TCanvasRect& r) {
  return {std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
          std::max(r.Top, r.Bottom)};
}

// Uses the magnitude of the height, so a negative font height measures like a positive one. For
// "Abc" at height -12 the size is 3 × 12 / 2 = 18 by 12. The integer division rounds down, so one
// character at height 5 is 2 wide.
TCanvasSize Measure(const TCanvasFont& font, std::string_view text) {
  const int h = std::abs(font.Height);
  return {CharacterCount(text) * h / 2, h};
}

}  // namespace

// Each call stores a copy of the state as it is at that moment. The setters change State_ before
// calling this, so their own entry already shows the new value. The returned reference points into
// Calls and holds only until the next call is appended.
TCanvasCall& TRecordingCanvas::Record(TCanvasOp op, std::vector<TCanvasPoint> points) {
  TCanvasCall& c = Calls.emplace_back();
  c.Op = op;
  c.Points = std::move(points);
  c.Font = State_.Font;
  c.Pen = State_.Pen;
  c.Brush = State_.Brush;
  c.Clip = State_.Clip;
  return c;
}

TCanvasCall& TRecordingCanvas::RecordBox(TCanvasOp op, const TCanvasRect& box) {
  return Record(op, {{box.Left, box.Top}, {box.Right, box.Bottom}});
}

void TRecordingCanvas::SetFont(const TCanvasFont& font) {
  State_.Font = font;
  Record(TCanvasOp::SetFont);
}

void TRecordingCanvas::SetPen(const TCanvasPen& pen) {
  State_.Pen = pen;
  Record(TCanvasOp::SetPen);
}

void TRecordingCanvas::SetBrush(const TCanvasBrush& brush) {
  State_.Brush = brush;
  Record(TCanvasOp::SetBrush);
}

void TRecordingCanvas::Text(int x, int y, std::string_view text, THAlign h, TVAlign v) {
  TCanvasCall& c = Record(TCanvasOp::Text, {{x, y}});
  c.Text = std::string(text);
  c.HAlign = h;
  c.VAlign = v;
}

TCanvasSize TRecordingCanvas::TextExtent(std::string_view text) {
  // The call is recorded first, and the size then comes from the current font under the same rule
  // that TextBox applies later.
  Record(TCanvasOp::TextExtent).Text = std::string(text);
  return Measure(State_.Font, text);
}

void TRecordingCanvas::Line(int x1, int y1, int x2, int y2) {
  Record(TCanvasOp::Line, {{x1, y1}, {x2, y2}});
}

void TRecordingCanvas::Polyline(std::span<const TCanvasPoint> points) {
  Record(TCanvasOp::Polyline, {points.begin(), points.end()});
}

void TRecordingCanvas::Rectangle(const TCanvasRect& box) { RecordBox(TCanvasOp::Rectangle, box); }

void TRecordingCanvas::Polygon(std::span<const TCanvasPoint> points) {
  Record(TCanvasOp::Polygon, {points.begin(), points.end()});
}

void TRecordingCanvas::Ellipse(const TCanvasRect& box) { RecordBox(TCanvasOp::Ellipse, box); }

void TRecordingCanvas::Picture(std::string_view name, const TCanvasRect& box) {
  RecordBox(TCanvasOp::Picture, box).Text = std::string(name);
}

// Intersects the new box with any clip already in force. With a clip of {0,0,100,100}, a box of
// {50,50,200,200} leaves {50,50,100,100}; a disjoint box then leaves a zero-size region. The
// recorded points keep the box as it was passed, while the entry's Clip holds the intersection.
void TRecordingCanvas::ClipRect(const TCanvasRect& box) {
  TCanvasRect r = Normalised(box);
  if (State_.Clip) {
    const TCanvasRect& c = *State_.Clip;
    r = {std::max(r.Left, c.Left), std::max(r.Top, c.Top), std::min(r.Right, c.Right),
         std::min(r.Bottom, c.Bottom)};
    // Disjoint boxes leave an empty region, not an inverted one.
    r.Right = std::max(r.Right, r.Left);
    r.Bottom = std::max(r.Bottom, r.Top);
  }
  State_.Clip = r;
  RecordBox(TCanvasOp::ClipRect, box);
}

// Save and Restore form a stack of whole states. A Restore with nothing saved keeps the current
// state but is still recorded.
void TRecordingCanvas::Save() {
  Saved_.push_back(State_);
  Record(TCanvasOp::Save);
}

void TRecordingCanvas::Restore() {
  if (!Saved_.empty()) {
    State_ = std::move(Saved_.back());
    Saved_.pop_back();
  }
  Record(TCanvasOp::Restore);
}

// Returns copies, so changing the result leaves Calls unchanged.
std::vector<TCanvasCall> TRecordingCanvas::Only(TCanvasOp op) const {
  std::vector<TCanvasCall> out;
  for (const TCanvasCall& c : Calls)
    if (c.Op == op) out.push_back(c);
  return out;
}

// Rebuilds the box from the font stored with the call, not from the current font. For "abcd" at
// (100, 50), right-aligned at height 10, the width is 20 and the box is {80, 50, 100, 60}. Center
// halves the width with integer division. Any vertical alignment other than Bottom is treated as
// top.
TCanvasRect TRecordingCanvas::TextBox(const TCanvasCall& text) {
  const TCanvasSize size = Measure(text.Font, text.Text);
  const TCanvasPoint p = text.Points.empty() ? TCanvasPoint{} : text.Points.front();
  int left = p.X;
  if (text.HAlign == THAlign::Right) left = p.X - size.Width;
  if (text.HAlign == THAlign::Center) left = p.X - size.Width / 2;
  const int top = text.VAlign == TVAlign::Bottom ? p.Y - size.Height : p.Y;
  return {left, top, left + size.Width, top + size.Height};
}

}  // namespace dodovir
