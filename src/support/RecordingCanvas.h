// A canvas that draws nothing and remembers every call, so tests can state where a page puts
// its texts and shapes in logical units instead of comparing pixels.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/Canvas.h"

namespace dodovir {

enum class TCanvasOp : std::uint8_t {
  SetFont,
  SetPen,
  SetBrush,
  Text,
  TextExtent,
  Line,
  Polyline,
  Rectangle,
  Polygon,
  Ellipse,
  Picture,
  ClipRect,
  Save,
  Restore
};

// One call with the state in force once it took effect. Points: Text and Line their points;
// shapes, pictures and clips the two corners of their box; Polyline and Polygon all theirs.
struct TCanvasCall {
  TCanvasOp Op = TCanvasOp::Save;
  std::vector<TCanvasPoint> Points;
  std::string Text;  // the text, or the picture's name
  THAlign HAlign = THAlign::Left;
  TVAlign VAlign = TVAlign::Top;
  TCanvasFont Font;
  TCanvasPen Pen;
  TCanvasBrush Brush;
  std::optional<TCanvasRect> Clip;  // none while nothing is clipped
};

class TRecordingCanvas : public ICanvas {
public:
  void SetFont(const TCanvasFont& font) override;
  void SetPen(const TCanvasPen& pen) override;
  void SetBrush(const TCanvasBrush& brush) override;
  void Text(int x, int y, std::string_view text, THAlign h = THAlign::Left,
            TVAlign v = TVAlign::Top) override;
  // The fixed metric: width = characters (not bytes) × |font height| / 2, height = |font height|.
  TCanvasSize TextExtent(std::string_view text) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void Polyline(std::span<const TCanvasPoint> points) override;
  void Rectangle(const TCanvasRect& box) override;
  void Polygon(std::span<const TCanvasPoint> points) override;
  void Ellipse(const TCanvasRect& box) override;
  void Picture(std::string_view name, const TCanvasRect& box) override;
  void ClipRect(const TCanvasRect& box) override;
  void Save() override;
  void Restore() override;

  std::vector<TCanvasCall> Calls;

  // The calls of one operation, in order.
  std::vector<TCanvasCall> Only(TCanvasOp op) const;
  // The box a recorded Text call covers under the fixed metric, ignoring escapement.
  static TCanvasRect TextBox(const TCanvasCall& text);

  const TCanvasFont& Font() const { return State_.Font; }
  const TCanvasPen& Pen() const { return State_.Pen; }
  const TCanvasBrush& Brush() const { return State_.Brush; }
  const std::optional<TCanvasRect>& Clip() const { return State_.Clip; }

private:
  struct TState {
    TCanvasFont Font;
    TCanvasPen Pen;
    TCanvasBrush Brush;
    std::optional<TCanvasRect> Clip;
  };

  TCanvasCall& Record(TCanvasOp op, std::vector<TCanvasPoint> points = {});
  TCanvasCall& RecordBox(TCanvasOp op, const TCanvasRect& box);

  TState State_;
  std::vector<TState> Saved_;
};

}  // namespace dodovir
