// A paint engine that turns Qt's painting into canvas steps: Qt Charts and our own table drawing
// paint through QPainter, the pages know only the canvas, and a raster copy would blur on paper.
#include "charts/VectorPicture.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTextItem>
#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

namespace dodovir {

namespace {

// Packs the colour as red in the low byte, green in the next and blue in the third, dropping
// alpha; pure red (255, 0, 0) gives 255, pure blue gives 255 << 16.
TColor ToColor(const QColor& c) {
  const QColor rgb = c.toRgb();
  return static_cast<TColor>(rgb.red()) | static_cast<TColor>(rgb.green()) << 8 |
         static_cast<TColor>(rgb.blue()) << 16;
}

// Line widths and font sizes grow with the transform's scale; charts never shear.
double ScaleOf(const QTransform& t) { return std::sqrt(std::abs(t.determinant())); }

// The primary screen's logical vertical DPI, or 96 when there is no screen or it reports none;
// point sizes and millimetre metrics below both convert through it.
double ScreenDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 0;
  return dpi > 0 ? dpi : 96;
}

// Records each drawing call as a picture item, with points already mapped through the current
// transform into device pixels; pen, brush, transform and opacity come only from updateState,
// which Qt calls before the drawing that needs them.
class TRecordingEngine : public QPaintEngine {
 public:
  explicit TRecordingEngine(TVectorPicture& picture)
      : QPaintEngine(QPaintEngine::AllFeatures), Picture_(picture) {}

  // Nothing is opened or flushed: every call appends straight to the picture.
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }

  // Only the dirty parts are copied, so the others keep their last value; a clip change becomes a
  // Clip or Unclip step at once, so it stays in order with the shapes around it.
  void updateState(const QPaintEngineState& state) override {
    const DirtyFlags flags = state.state();
    if (flags & DirtyPen) Pen_ = state.pen();
    if (flags & DirtyBrush) Brush_ = state.brush();
    if (flags & DirtyTransform) Transform_ = state.transform();
    if (flags & DirtyOpacity) Opacity_ = state.opacity();
    if (flags & (DirtyClipRegion | DirtyClipPath | DirtyClipEnabled)) UpdateClip();
  }

  // Each subpath becomes its own item, with curves flattened by toSubpathPolygons; a subpath of
  // two points stays a polyline even under a brush, since it encloses no area.
  void drawPath(const QPainterPath& path) override {
    const bool fill = Filled();
    for (const QPolygonF& polygon : path.toSubpathPolygons(Transform_)) {
      AddShape(fill && polygon.size() > 2 ? TPictureItem::TKind::Polygon
                                          : TPictureItem::TKind::Polyline,
               polygon, fill);
    }
  }

  // PolylineMode is an open outline and never fills; every other mode becomes a filled polygon,
  // without its fill rule.
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    QPolygonF polygon;
    for (int i = 0; i < count; ++i) polygon << Transform_.map(points[i]);
    const bool outline = mode == PolylineMode;
    AddShape(outline ? TPictureItem::TKind::Polyline : TPictureItem::TKind::Polygon, polygon,
             !outline && Filled());
  }

  void drawLines(const QLineF* lines, int count) override {
    for (int i = 0; i < count; ++i) {
      AddShape(TPictureItem::TKind::Polyline,
               QPolygonF{Transform_.map(lines[i].p1()), Transform_.map(lines[i].p2())}, false);
    }
  }

  // The rectangle goes through the transform as a polygon, so a rotated rectangle keeps its true
  // corners.
  void drawRects(const QRectF* rects, int count) override {
    for (int i = 0; i < count; ++i) {
      AddShape(TPictureItem::TKind::Polygon, Transform_.map(QPolygonF(rects[i])), Filled());
    }
  }

  // An Ellipse item holds only the two corners of an axis-parallel box, so under rotation the
  // ellipse is drawn as a flattened path instead.
  void drawEllipse(const QRectF& rect) override {
    if (Transform_.isRotating()) {
      QPainterPath path;
      path.addEllipse(rect);
      drawPath(path);
      return;
    }
    const QRectF box = Transform_.mapRect(rect);
    AddShape(TPictureItem::TKind::Ellipse,
             QPolygonF{box.topLeft(), box.bottomRight()}, Filled());
  }

  // Qt gives the baseline point, so the ascent is subtracted to store the top-left corner; with no
  // pixel size, 12 pt at 96 DPI gives 12 * 96 / 72 = 16 px, then scaled by the transform.
  void drawTextItem(const QPointF& p, const QTextItem& textItem) override {
    const QString text = textItem.text();
    if (text.trimmed().isEmpty() || Invisible()) return;
    const QFont font = textItem.font();
    const double em = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * ScreenDpi() / 72;
    TPictureItem item;
    item.Kind = TPictureItem::TKind::Text;
    const QPointF topLeft = Transform_.map(QPointF(p.x(), p.y() - textItem.ascent()));
    item.Points = {{topLeft.x(), topLeft.y()}};
    item.Text = text.toStdString();
    item.Face = font.family().toStdString();
    item.Size = em * ScaleOf(Transform_);
    item.Style = static_cast<std::uint8_t>((font.bold() ? FontBold : 0) |
                                           (font.italic() ? FontItalic : 0) |
                                           (font.underline() ? FontUnderline : 0));
    // y grows downwards, so counter-clockwise on paper turns the x axis towards negative y.
    item.Angle = std::atan2(-Transform_.m12(), Transform_.m11()) * 180 / std::numbers::pi;
    // A text takes the pen colour; brush and fill play no part in it.
    item.PenColor = ToColor(Pen_.color());
    Picture_.Items.push_back(std::move(item));
  }

  // Pictures inside a chart are decoration; a page wants its lines and texts.
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  // Images and pixmaps leave no item at all.
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}

 private:
  // Opacity below 0.01 counts as nothing drawn, for strokes, fills and texts alike.
  bool Invisible() const { return Opacity_ < 0.01; }

  // A gradient brush counts as filled when its first stop is visible, and fills with that stop's
  // colour.
  bool Filled() const {
    return Brush_.style() != Qt::NoBrush && BrushColor().alpha() != 0 && !Invisible();
  }

  QColor BrushColor() const {
    if (const QGradient* gradient = Brush_.gradient(); gradient && !gradient->stops().isEmpty())
      return gradient->stops().front().second;
    return Brush_.color();
  }

  // An item needs a visible stroke or a fill and at least two points. Cosmetic and zero-width pens
  // draw 1 px at any scale; otherwise a 2 px pen under a scale of 1.5 records 3. Any dash style
  // other than solid and dot records as Dash.
  void AddShape(TPictureItem::TKind kind, const QPolygonF& polygon, bool fill) {
    const bool stroke = Pen_.style() != Qt::NoPen && Pen_.color().alpha() != 0 && !Invisible();
    if ((!stroke && !fill) || polygon.size() < 2) return;
    TPictureItem item;
    item.Kind = kind;
    for (const QPointF& q : polygon) item.Points.push_back({q.x(), q.y()});
    if (!stroke) {
      item.PenStyle = TPenStyle::None;
    } else {
      item.PenStyle = Pen_.style() == Qt::SolidLine ? TPenStyle::Solid
                      : Pen_.style() == Qt::DotLine ? TPenStyle::Dot
                                                    : TPenStyle::Dash;
      item.PenWidth = Pen_.isCosmetic() || Pen_.widthF() <= 0 ? 1
                                                              : Pen_.widthF() * ScaleOf(Transform_);
      item.PenColor = ToColor(Pen_.color());
    }
    if (fill) {
      item.BrushStyle = TBrushStyle::Solid;
      item.BrushColor = ToColor(BrushColor());
    }
    Picture_.Items.push_back(std::move(item));
  }

  // The clip is kept as the device-space bounding rectangle of the painter's clip, so a clip path
  // is widened to its box.
  void UpdateClip() {
    const QPainter* p = painter();
    TPictureItem item;
    if (p != nullptr && p->hasClipping()) {
      const QRectF box = p->combinedTransform().mapRect(p->clipBoundingRect());
      item.Kind = TPictureItem::TKind::Clip;
      item.Points = {{box.left(), box.top()}, {box.right(), box.bottom()}};
    } else {
      item.Kind = TPictureItem::TKind::Unclip;
    }
    // Qt sets the same clip for every item it paints; one step says it once.
    for (auto it = Picture_.Items.rbegin(); it != Picture_.Items.rend(); ++it) {
      if (it->Kind != TPictureItem::TKind::Clip && it->Kind != TPictureItem::TKind::Unclip)
        continue;
      if (it->Kind == item.Kind && (item.Kind == TPictureItem::TKind::Unclip ||
                                    (it->Points[0].X == item.Points[0].X &&
                                     it->Points[0].Y == item.Points[0].Y &&
                                     it->Points[1].X == item.Points[1].X &&
                                     it->Points[1].Y == item.Points[1].Y)))
        return;
      break;
    }
    // An Unclip before any item has nothing to undo.
    if (item.Kind == TPictureItem::TKind::Unclip && Picture_.Items.empty()) return;
    Picture_.Items.push_back(std::move(item));
  }

  TVectorPicture& Picture_;
  QPen Pen_;
  QBrush Brush_;
  QTransform Transform_;
  double Opacity_ = 1;
};

// Tells QPainter the picture's pixel size; millimetres follow from the screen DPI, so 800 px at 96
// DPI reports 800 * 25.4 / 96 ≈ 212 mm.
class TRecordingDevice : public QPaintDevice {
 public:
  TRecordingDevice(TVectorPicture& picture, int width, int height)
      : Engine_(picture), Width_(width), Height_(height) {}

  // paintEngine is const but must hand out a writable engine, hence the mutable member.
  QPaintEngine* paintEngine() const override { return &Engine_; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    const double dpi = ScreenDpi();
    switch (metric) {
      case PdmWidth: return Width_;
      case PdmHeight: return Height_;
      case PdmWidthMM: return static_cast<int>(std::lround(Width_ * 25.4 / dpi));
      case PdmHeightMM: return static_cast<int>(std::lround(Height_ * 25.4 / dpi));
      case PdmNumColors: return INT_MAX;
      case PdmDepth: return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return static_cast<int>(std::lround(dpi));
      // A pixel ratio of 1 keeps painter coordinates equal to picture units.
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
      default: return 0;
    }
  }

 private:
  mutable TRecordingEngine Engine_;
  int Width_;
  int Height_;
};

bool IsClip(const TPictureItem& item) {
  return item.Kind == TPictureItem::TKind::Clip || item.Kind == TPictureItem::TKind::Unclip;
}

// Qt clips a text to its own layout box, which a page's font of the same size may overrun by a
// little; such clips go, and so do clips that nothing is drawn in.
void DropTextClips(std::vector<TPictureItem>& items) {
  // First pass: a Clip followed by nothing but texts until the next clip step turns into an
  // Unclip.
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].Kind != TPictureItem::TKind::Clip) continue;
    bool shapes = false;
    for (std::size_t j = i + 1; j < items.size() && !IsClip(items[j]); ++j)
      shapes = shapes || items[j].Kind != TPictureItem::TKind::Text;
    if (!shapes) {
      items[i].Kind = TPictureItem::TKind::Unclip;
      items[i].Points.clear();
    }
  }
  // Second pass: a clip step followed directly by another clip step, or by the end, governs
  // nothing and goes; Clip, Unclip, Line keeps only Unclip and Line.
  std::vector<TPictureItem> kept;
  kept.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const bool superseded = IsClip(items[i]) && (i + 1 == items.size() || IsClip(items[i + 1]));
    if (!superseded) kept.push_back(std::move(items[i]));
  }
  items = std::move(kept);
}

}  // namespace

// Both sizes are at least 1, so Play never divides by zero. The painter must end before the clips
// are pruned, so that every item is already recorded.
TVectorPicture RecordPicture(int width, int height,
                             const std::function<void(QPainter&)>& paint) {
  TVectorPicture picture;
  picture.Width = std::max(width, 1);
  picture.Height = std::max(height, 1);
  TRecordingDevice device(picture, std::max(width, 1), std::max(height, 1));
  QPainter painter(&device);
  paint(painter);
  painter.end();
  DropTextClips(picture.Items);
  return picture;
}

// Maps picture pixels onto the box, x and y scaled apart; pen widths use their geometric mean, so
// a 400 x 300 picture in an 800 x 600 box draws a 1 px pen 2 px wide, never below 1.
void TVectorPicture::Play(ICanvas& dc, const TCanvasRect& box) const {
  if (Width <= 0 || Height <= 0) return;
  const double sx = (box.Right - box.Left) / Width;
  const double sy = (box.Bottom - box.Top) / Height;
  const double s = std::sqrt(std::abs(sx * sy));
  const auto X = [&](double x) { return static_cast<int>(std::lround(box.Left + x * sx)); };
  const auto Y = [&](double y) { return static_cast<int>(std::lround(box.Top + y * sy)); };
  const auto points = [&](const TPictureItem& item) {
    std::vector<TCanvasPoint> out;
    out.reserve(item.Points.size());
    for (const TPicturePoint& p : item.Points) out.push_back({X(p.X), Y(p.Y)});
    return out;
  };
  const auto style = [&](const TPictureItem& item) {
    const int width = std::max(1, static_cast<int>(std::lround(item.PenWidth * s)));
    dc.SetPen({item.PenStyle, width, item.PenColor});
    dc.SetBrush({item.BrushStyle, item.BrushColor});
  };

  // The outer Save and ClipRect keep all drawing inside the box; each clip step restores to that
  // state and saves again, so saves never nest more than one deep and the last Restore matches the
  // first Save.
  dc.Save();
  dc.ClipRect(box);
  for (const TPictureItem& item : Items) {
    switch (item.Kind) {
      case TPictureItem::TKind::Polyline:
        style(item);
        dc.Polyline(points(item));
        break;
      case TPictureItem::TKind::Polygon:
        style(item);
        dc.Polygon(points(item));
        break;
      case TPictureItem::TKind::Ellipse:
        style(item);
        dc.Ellipse({X(item.Points[0].X), Y(item.Points[0].Y), X(item.Points[1].X),
                    Y(item.Points[1].Y)});
        break;
      case TPictureItem::TKind::Text:
        // Text height follows the vertical scale alone; the angle goes over multiplied by ten, so
        // 90° becomes 900.
        dc.SetFont({item.Face, -std::max(1, static_cast<int>(std::lround(item.Size * sy))),
                    item.Style, static_cast<int>(std::lround(item.Angle * 10)), item.PenColor});
        dc.Text(X(item.Points[0].X), Y(item.Points[0].Y), item.Text);
        break;
      case TPictureItem::TKind::Clip:
      case TPictureItem::TKind::Unclip:
        dc.Restore();
        dc.Save();
        dc.ClipRect(box);
        if (item.Kind == TPictureItem::TKind::Clip)
          dc.ClipRect({X(item.Points[0].X), Y(item.Points[0].Y), X(item.Points[1].X),
                       Y(item.Points[1].Y)});
        break;
    }
  }
  dc.Restore();
}

// The texts in drawing order, so a caller can check what was written without a canvas.
std::vector<std::string> TVectorPicture::Texts() const {
  std::vector<std::string> texts;
  for (const TPictureItem& item : Items) {
    if (item.Kind == TPictureItem::TKind::Text) texts.push_back(item.Text);
  }
  return texts;
}

}  // namespace dodovir
