// The page canvas on a QPainter, so the same page code draws the screen preview, the printer
// and PDF files.
#pragma once

#include <QFont>
#include <QImage>
#include <map>
#include <string>
#include <vector>

#include "support/Canvas.h"

class QPainter;
class QPaintDevice;

namespace dodovir {

// Pictures a page may ask for by name (diagrams, form pictures); the caller owns them.
using TPictureMap = std::map<std::string, QImage, std::less<>>;

// The canvas's face when a font names none; "Arial" and the other classic faces are drawn
// with their metric-compatible free counterparts.
inline constexpr const char* CanvasDefaultFace = "Arial";
// Character height of a font of height 0: 10 points.
inline constexpr int CanvasDefaultHeight = -35;

class TQtCanvas : public ICanvas {
 public:
  // `painter` must be active. Its transform is kept and preceded by the scale that makes one
  // unit 0.1 mm on its device, so a preview can still zoom and scroll around the page.
  explicit TQtCanvas(QPainter& painter, const TPictureMap* pictures = nullptr);
  ~TQtCanvas() override;  // undoes any Save left open

  TQtCanvas(const TQtCanvas&) = delete;
  TQtCanvas& operator=(const TQtCanvas&) = delete;

  void SetFont(const TCanvasFont& font) override;
  void SetPen(const TCanvasPen& pen) override;
  void SetBrush(const TCanvasBrush& brush) override;
  void Text(int x, int y, std::string_view text, THAlign h = THAlign::Left,
            TVAlign v = TVAlign::Top) override;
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

  // Device dots per logical unit (dots per inch / 254).
  static double UnitScale(const QPaintDevice& device);
  // The QFont a canvas font turns into on `device`.
  static QFont MakeFont(const TCanvasFont& font, const QPaintDevice& device);

 private:
  struct TState {
    TCanvasFont Font;
    QFont QtFont;
  };

  QPainter& Painter_;
  const TPictureMap* Pictures_;
  TState State_;
  std::vector<TState> Saved_;
};

}  // namespace dodovir
