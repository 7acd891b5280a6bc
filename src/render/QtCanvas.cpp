// Maps the canvas calls onto QPainter: the unit scale, the classic font faces, text cells
// placed like the pages expect them, and a Save/Restore stack that cannot underflow.
#include "render/QtCanvas.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <mutex>

namespace dodovir {

namespace {

// TColor holds red in the low byte, then green, then blue: 0x0000FF gives red 255.
QColor ToQColor(TColor c) {
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

// The corners are sorted, so a reversed box draws the same as a normal one. For example, Left 50
// and Right 10 give x 10 with width 40.
QRectF ToQRect(const TCanvasRect& r) {
  const int left = std::min(r.Left, r.Right);
  const int top = std::min(r.Top, r.Bottom);
  return QRectF(left, top, std::max(r.Left, r.Right) - left, std::max(r.Top, r.Bottom) - top);
}

QPolygonF ToQPolygon(std::span<const TCanvasPoint> points) {
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const TCanvasPoint& p : points) polygon << QPointF(p.X, p.Y);
  return polygon;
}

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The pages name Windows faces; these free faces share their metrics, so texts keep their width.
void InstallFaceSubstitutes() {
  // The substitutions are global to Qt, so they are installed once, even when several threads make
  // fonts.
  static std::once_flag once;
  std::call_once(once, [] {
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Helvetica", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
  });
}

int DeviceDpiY(const QPaintDevice& device) {
  const int dpi = device.logicalDpiY();
  // A device that reports no resolution is treated as 96 dpi.
  return dpi > 0 ? dpi : 96;
}

QFontMetricsF MetricsOn(const QFont& font, QPaintDevice* device) {
  // Metrics on the painter's device use its resolution, so measured widths match drawn ones.
  return device != nullptr ? QFontMetricsF(font, device) : QFontMetricsF(font);
}

}  // namespace

double TQtCanvas::UnitScale(const QPaintDevice& device) {
  const int dpi = device.logicalDpiX();
  // One canvas unit is 0.1 mm, so there are 254 units to the inch. At 96 dpi a unit is 0.378
  // device units; at 254 dpi it is exactly one.
  return (dpi > 0 ? dpi : 96) / 254.0;
}

QFont TQtCanvas::MakeFont(const TCanvasFont& font, const QPaintDevice& device) {
  InstallFaceSubstitutes();
  QFont f(QString::fromStdString(font.Face.empty() ? CanvasDefaultFace : font.Face));
  f.setWeight((font.Style & FontBold) != 0 ? QFont::Bold : QFont::Normal);
  f.setItalic((font.Style & FontItalic) != 0);
  f.setUnderline((font.Style & FontUnderline) != 0);
  // Widths must match the pages' own measurements, which know neither hinting nor kerning.
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setKerning(false);

  double em = font.Height == 0 ? -CanvasDefaultHeight : std::abs(font.Height);
  if (font.Height > 0) {
    // A cell height: find the em size whose ascent + descent fills it.
    QFont probe = f;
    // The font is measured at 1000 pixels and the result scaled. If ascent + descent there is
    // 1150, a cell Height of 115 gives an em of 100.
    probe.setPixelSize(1000);
    const QFontMetricsF m(probe);
    const double cell = m.ascent() + m.descent();
    if (cell > 0) em = font.Height * 1000.0 / cell;
  }
  // Points, since pixel sizes are whole numbers; on the device they resolve to `em` units.
  f.setPointSizeF(std::max(em, 0.1) * 72.0 / DeviceDpiY(device));
  return f;
}

TQtCanvas::TQtCanvas(QPainter& painter, const TPictureMap* pictures)
    : Painter_(painter), Pictures_(pictures) {
  // This save is matched by the destructor's last restore, which also undoes the unit scale
  // applied inside it.
  Painter_.save();
  if (Painter_.device() != nullptr) {
    const double s = UnitScale(*Painter_.device());
    Painter_.scale(s, s);
  }
  Painter_.setBackgroundMode(Qt::TransparentMode);
  Painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                          QPainter::SmoothPixmapTransform);
  // Setting the defaults here means a new canvas never inherits the pen, brush or font left on the
  // painter.
  SetFont({});
  SetPen({});
  SetBrush({});
}

TQtCanvas::~TQtCanvas() {
  // One restore for each Save never matched by a Restore, then the constructor's save.
  for (std::size_t i = 0; i < Saved_.size(); ++i) Painter_.restore();
  Painter_.restore();
}

void TQtCanvas::SetFont(const TCanvasFont& font) {
  State_.Font = font;
  if (Painter_.device() != nullptr) {
    // Without a device, the font description is stored but QtFont keeps its previous value.
    State_.QtFont = MakeFont(font, *Painter_.device());
  }
}

void TQtCanvas::SetPen(const TCanvasPen& pen) {
  if (pen.Style == TPenStyle::None) {
    Painter_.setPen(Qt::NoPen);
    return;
  }
  QPen p(ToQColor(pen.Color));
  p.setStyle(pen.Style == TPenStyle::Dash  ? Qt::DashLine
             : pen.Style == TPenStyle::Dot ? Qt::DotLine
                                           : Qt::SolidLine);
  // Width 0 is the thinnest line the device can draw, whatever the zoom.
  if (pen.Width <= 0) {
    p.setWidth(0);
    p.setCosmetic(true);
  } else {
    // A positive width is in canvas units, so it grows with the painter's scale.
    p.setWidthF(pen.Width);
  }
  p.setCapStyle(Qt::RoundCap);
  p.setJoinStyle(Qt::RoundJoin);
  Painter_.setPen(p);
}

void TQtCanvas::SetBrush(const TCanvasBrush& brush) {
  if (brush.Style == TBrushStyle::Clear) {
    Painter_.setBrush(Qt::NoBrush);
  } else {
    Painter_.setBrush(QBrush(ToQColor(brush.Color)));
  }
}

void TQtCanvas::Text(int x, int y, std::string_view text, THAlign h, TVAlign v) {
  if (text.empty()) return;
  const QString s = ToQString(text);
  const QFontMetricsF m = MetricsOn(State_.QtFont, Painter_.device());
  const double width = m.horizontalAdvance(s);
  // Right alignment of a text 300 units wide gives dx = -300. With Top alignment y is the text's
  // top; otherwise the baseline moves up by the descent, so the text's bottom sits on y.
  const double dx = h == THAlign::Left ? 0 : h == THAlign::Right ? -width : -width / 2;
  const double baseline = v == TVAlign::Top ? m.ascent() : -m.descent();

  Painter_.save();
  Painter_.translate(x, y);
  // Counter-clockwise on paper is a negative angle with y growing downwards.
  if (State_.Font.Escapement != 0) Painter_.rotate(-State_.Font.Escapement / 10.0);
  Painter_.setFont(State_.QtFont);
  // The text colour comes from the font. This pen change lies inside save/restore, so the line pen
  // set through SetPen survives.
  Painter_.setPen(ToQColor(State_.Font.Color));
  Painter_.drawText(QPointF(dx, baseline), s);
  Painter_.restore();
}

TCanvasSize TQtCanvas::TextExtent(std::string_view text) {
  const QFontMetricsF m = MetricsOn(State_.QtFont, Painter_.device());
  // The height is ascent + descent, the same cell that MakeFont fits a positive Height to.
  return {static_cast<int>(std::lround(m.horizontalAdvance(ToQString(text)))),
          static_cast<int>(std::lround(m.ascent() + m.descent()))};
}

void TQtCanvas::Line(int x1, int y1, int x2, int y2) {
  Painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void TQtCanvas::Polyline(std::span<const TCanvasPoint> points) {
  if (points.size() < 2) return;
  Painter_.drawPolyline(ToQPolygon(points));
}

void TQtCanvas::Rectangle(const TCanvasRect& box) { Painter_.drawRect(ToQRect(box)); }

void TQtCanvas::Polygon(std::span<const TCanvasPoint> points) {
  if (points.size() < 2) return;
  // With the odd-even rule, self-crossing outlines leave their overlapping parts unfilled.
  Painter_.drawPolygon(ToQPolygon(points), Qt::OddEvenFill);
}

void TQtCanvas::Ellipse(const TCanvasRect& box) { Painter_.drawEllipse(ToQRect(box)); }

void TQtCanvas::Picture(std::string_view name, const TCanvasRect& box) {
  // A missing map, an unknown name or a null image draws nothing at all, not even a frame.
  if (Pictures_ == nullptr) return;
  const auto it = Pictures_->find(name);
  if (it == Pictures_->end() || it->second.isNull()) return;
  Painter_.drawImage(ToQRect(box), it->second);
}

void TQtCanvas::ClipRect(const TCanvasRect& box) {
  // A second clip intersects the first, so clips only narrow; only Restore widens the area again.
  Painter_.setClipRect(ToQRect(box), Painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

void TQtCanvas::Save() {
  // State_ is stacked alongside the painter, so Restore brings back the canvas font together with
  // the painter's state.
  Saved_.push_back(State_);
  Painter_.save();
}

void TQtCanvas::Restore() {
  // An unmatched Restore is ignored, so it cannot pop the constructor's save or the caller's
  // painter state.
  if (Saved_.empty()) return;
  State_ = std::move(Saved_.back());
  Saved_.pop_back();
  Painter_.restore();
}

}  // namespace dodovir
