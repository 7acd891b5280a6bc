// A drawing recorded from Qt's painter as lines, shapes and texts, so that a chart Qt drew can be
// played through the page canvas onto the preview, the printer and PDF files as vectors.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/Canvas.h"

class QPainter;

namespace dodovir {

struct TPicturePoint {
  double X = 0;
  double Y = 0;
};

// One recorded step, in the picture's pixels. Widths and font sizes are pixels too.
struct TPictureItem {
  enum class TKind { Polyline, Polygon, Ellipse, Text, Clip, Unclip };
  TKind Kind = TKind::Polyline;
  std::vector<TPicturePoint> Points;  // Ellipse and Clip: the box's top-left and bottom-right
  TPenStyle PenStyle = TPenStyle::Solid;
  double PenWidth = 1;
  TColor PenColor = 0;
  TBrushStyle BrushStyle = TBrushStyle::Clear;
  TColor BrushColor = 0xFFFFFF;
  // Text: its cell's top-left corner is Points[0]; the angle turns it counter-clockwise.
  std::string Text;
  std::string Face;
  double Size = 0;  // character height
  std::uint8_t Style = 0;
  double Angle = 0;  // degrees
};

class TVectorPicture {
 public:
  double Width = 0;
  double Height = 0;
  std::vector<TPictureItem> Items;

  // Stretches the picture into `box` (page units); clipped to the box.
  void Play(ICanvas& dc, const TCanvasRect& box) const;
  // The texts in drawing order, for a quick look at what the picture holds.
  std::vector<std::string> Texts() const;
};

// Records what `paint` draws on a surface of width x height pixels. Raster images are left out.
TVectorPicture RecordPicture(int width, int height, const std::function<void(QPainter&)>& paint);

}  // namespace dodovir
