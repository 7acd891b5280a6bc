// The eye pictures: a side view of the last coils of a close-wound body with the eye of each type
// at its right end, and the eye height LH dimensioned from the body's end.
#include "ui/EyePicture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>
#include <vector>

namespace dodovir {

namespace {

// Every picture is laid out in a frame of these logical units and scaled uniformly into the
// widget, so the drawing keeps its proportions at any size.
constexpr double FrameWidth = 250;
constexpr double FrameHeight = 165;

constexpr double Pi = std::numbers::pi;
constexpr double Outline = 1.4;  // visible edges
constexpr double Thin = 0.7;     // centre, dimension, extension and hidden lines
constexpr int StepsPerTurn = 72;

// The body: a close-wound spring seen from the side, axis horizontal.
constexpr double WireD = 9;
constexpr double Rm = 38;  // mean radius
constexpr double AxisY = 90;
constexpr double Turns = 4;
constexpr double X0 = 30;                    // centre of the first wire
constexpr double XEnd = X0 + Turns * WireD;  // the last coil ends at the top here
constexpr double BodyR = XEnd + WireD / 2;   // the body's end face
constexpr double Top = AxisY - Rm, Bottom = AxisY + Rm;
constexpr double Di = 2 * Rm - WireD;

class TSketch {
 public:
  explicit TSketch(QPainter& painter) : P(painter) {}

  // A wire along `path`: its two edges, white between them, so that it hides what lies behind.
  void Wire(const QPainterPath& path, double d = WireD) {
    P.strokePath(path, QPen(Qt::black, d, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    P.strokePath(path, QPen(Qt::white, d - 2 * Outline, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  }

  // An end piece's outline, filled white so that it hides the centre line behind it.
  void Solid(const QPainterPath& path) {
    P.setPen(QPen(Qt::black, Outline, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    P.setBrush(Qt::white);
    P.drawPath(path);
  }

  void Line(QPointF a, QPointF b, double width = Thin) {
    P.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::FlatCap));
    P.drawLine(a, b);
  }

  // An edge hidden inside the coils.
  void Hidden(QPointF a, QPointF b) {
    QPen pen(Qt::black, Thin, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({5, 3});
    P.setPen(pen);
    P.drawLine(a, b);
  }

  void CentreLine(QPointF a, QPointF b) {
    QPen pen(Qt::black, Thin, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({16, 4, 2, 4});
    P.setPen(pen);
    P.drawLine(a, b);
  }

  void Arrowhead(QPointF from, QPointF tip) {
    const QPointF v = tip - from;
    const double length = std::hypot(v.x(), v.y());
    if (length <= 0) return;
    const QPointF u = v / length, n(-u.y(), u.x());
    const QPointF base = tip - u * 7.0;
    P.setPen(Qt::NoPen);
    P.setBrush(Qt::black);
    P.drawPolygon(QPolygonF({tip, base + n * 2.2, base - n * 2.2}));
  }

  // The eye height from the body's end face to `reach`, under the drawing.
  void EyeHeight(double reach) {
    const double y = Bottom + WireD / 2 + 20;
    Line({BodyR, Bottom + WireD / 2 + 3}, {BodyR, y + 4});
    Line({reach, AxisY + 4}, {reach, y + 4});
    Line({BodyR, y}, {reach, y});
    Arrowhead({reach, y}, {BodyR, y});
    Arrowhead({BodyR, y}, {reach, y});
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    font.setItalic(true);
    QFont small = font;
    small.setPixelSize(9);
    const QFontMetricsF fm(font), sm(small);
    const double width = fm.horizontalAdvance(QStringLiteral("L")) + sm.horizontalAdvance("H");
    const double x = (BodyR + reach) / 2 - width / 2, baseline = y - 4;
    P.setPen(Qt::black);
    P.setFont(font);
    P.drawText(QPointF(x, baseline), QStringLiteral("L"));
    P.setFont(small);
    P.drawText(QPointF(x + fm.horizontalAdvance(QStringLiteral("L")), baseline + 3),
               QStringLiteral("H"));
  }

  // The body: each half turn one strand, those behind first, then those in front over them.
  void Body() {
    const int steps = static_cast<int>(Turns * StepsPerTurn);
    std::vector<QPointF> points;
    for (int i = 0; i <= steps; ++i) {
      const double t = static_cast<double>(i) / StepsPerTurn;
      points.emplace_back(X0 + t * WireD, AxisY - Rm * std::cos(2 * Pi * t));
    }
    for (const bool front : {false, true}) {
      for (int first = 0; first < steps; first += StepsPerTurn / 2) {
        const double middle = (first + StepsPerTurn / 4.0) / StepsPerTurn;
        if ((std::sin(2 * Pi * middle) > 0) != front) continue;
        QPainterPath strand(points[first]);
        for (int i = first + 1; i <= first + StepsPerTurn / 2; ++i) strand.lineTo(points[i]);
        Wire(strand);
      }
    }
  }

  QPainter& P;
};

QRectF Circle(QPointF centre, double radius) {
  return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

// The wire leaves the last coil at its top and runs out to `to` along the top line.
QPainterPath FromJoint(double to) {
  QPainterPath path(QPointF(XEnd, Top));
  path.lineTo(to, Top);
  return path;
}

// An eye bent from the wire, face on: one or two rings of mean radius `r` around `centre`,
// reached from the last coil's top. Returns the inner edge of the far side.
double Ring(TSketch& s, QPointF centre, double r, bool twice) {
  QPainterPath path(QPointF(XEnd, Top));
  const QPointF start(centre.x(), centre.y() - r);
  if (std::abs(start.y() - Top) < 0.01) {
    path.lineTo(start);
  } else {
    // A ring raised off the axis is reached by a bend up from the top line.
    path.cubicTo(QPointF(XEnd + WireD, Top), QPointF(start.x() - r * 0.6, start.y()), start);
  }
  path.arcTo(Circle(centre, r), 90, -360);
  double far = centre.x() + r;
  if (twice) {
    const QPointF second = centre + QPointF(0.9 * WireD, 0);
    path.arcTo(Circle(second, r), 90, -360);
    far = second.x() + r;
  }
  s.Wire(path);
  return far - WireD / 2;
}

// `path` runs on along `shankY` to a hook that bends up (or down) and opens back towards the
// body. Returns the inner edge of the hook's far side.
double Hook(TSketch& s, QPainterPath path, double shankY, double hookX, double r, bool up = true) {
  path.lineTo(hookX, shankY);
  if (up) {
    path.arcTo(Circle({hookX, shankY - r}, r), 270, 250);
  } else {
    path.arcTo(Circle({hookX, shankY + r}, r), 90, -250);
  }
  s.Wire(path);
  return hookX + r - WireD / 2;
}

// The plug of an end piece inside the last coils, hidden by them.
void HiddenPlug(TSketch& s, double halfHeight) {
  const double left = XEnd - 2.5 * WireD;
  s.Hidden({left, AxisY - halfHeight}, {BodyR, AxisY - halfHeight});
  s.Hidden({left, AxisY + halfHeight}, {BodyR, AxisY + halfHeight});
  s.Hidden({left, AxisY - halfHeight}, {left, AxisY + halfHeight});
}

// Draws the eye of `typ` and returns the inner edge its height is measured to.
double DrawEye(TSketch& s, int typ) {
  const double plug = Rm - WireD / 2 - 2;
  switch (typ) {
    case 1: {  // half German eye: half a coil bent up, closing on the body's end
      QPainterPath path = FromJoint(XEnd + WireD);
      path.arcTo(Circle({XEnd + WireD, AxisY}, Rm), 90, -180);
      s.Wire(path);
      return XEnd + WireD + Rm - WireD / 2;
    }
    case 2:  // full German eye
    case 3:  // double German eye
      return Ring(s, {XEnd + WireD + Rm, AxisY}, Rm, typ == 3);
    case 4:  // full German eye raised at the side
    case 5: {
      const QPointF centre(XEnd + 1.5 * WireD + Rm, AxisY - 0.45 * Rm);
      const double far = Ring(s, centre, Rm, typ == 5);
      s.CentreLine({centre.x() - Rm - 6, centre.y()}, {far + WireD + 6, centre.y()});
      return far;
    }
    case 6: {  // hook eye: bent to the axis, a straight shank, an open hook
      QPainterPath path = FromJoint(XEnd + WireD);
      path.quadTo(QPointF(XEnd + WireD + 0.7 * Rm, Top), QPointF(XEnd + WireD + 0.7 * Rm, AxisY));
      path.lineTo(XEnd + WireD + 0.7 * Rm + 1, AxisY);
      const double r = 0.7 * Rm;
      return Hook(s, path, AxisY, BodyR + 2 * Di - r + WireD / 2, r);
    }
    case 7: {  // hook eye raised at the side: the shank stays on the top line
      const double r = 0.7 * Rm;
      return Hook(s, FromJoint(XEnd + WireD), Top, BodyR + 2 * Di - r + WireD / 2, r, false);
    }
    case 8: {  // English eye: led across the end face to the axis, then a smaller ring
      const double r = 0.85 * Rm;
      QPainterPath path(QPointF(XEnd, Top));
      path.quadTo(QPointF(XEnd + WireD, Top), QPointF(XEnd + WireD, AxisY));
      const QPointF centre(XEnd + WireD + r, AxisY);
      path.arcTo(Circle(centre, r), 180, -360);
      s.Wire(path);
      return centre.x() + r - WireD / 2;
    }
    case 9: {  // hook rolled in: a plug inside the coils, its shank and hook outside
      HiddenPlug(s, plug);
      const double r = 0.7 * Rm;
      QPainterPath path(QPointF(BodyR, AxisY));
      return Hook(s, path, AxisY, BodyR + 2 * Di - r + WireD / 2, r);
    }
    case 10: {  // threaded bolt rolled in
      HiddenPlug(s, plug);
      const double half = 0.4 * Rm, end = BodyR + Di, chamfer = 3;
      QPainterPath bolt(QPointF(BodyR, AxisY - half));
      bolt.lineTo(end - chamfer, AxisY - half);
      bolt.lineTo(end, AxisY - half + chamfer);
      bolt.lineTo(end, AxisY + half - chamfer);
      bolt.lineTo(end - chamfer, AxisY + half);
      bolt.lineTo(BodyR, AxisY + half);
      s.Solid(bolt);
      // The thread drawn as its core diameter in thin lines.
      const double core = half - 2.5;
      s.Line({BodyR, AxisY - core}, {end - chamfer, AxisY - core});
      s.Line({BodyR, AxisY + core}, {end - chamfer, AxisY + core});
      return end;
    }
    case 11: {  // threaded plug screwed in: a collar outside, a tapped hole in it
      HiddenPlug(s, plug);
      const double end = BodyR + 0.5 * Di, half = Rm + WireD / 2;
      QPainterPath collar;
      collar.addRect(QRectF(BodyR, AxisY - half, end - BodyR, 2 * half));
      s.Solid(collar);
      const double hole = 0.3 * Rm;
      s.Hidden({BodyR, AxisY - hole}, {end, AxisY - hole});
      s.Hidden({BodyR, AxisY + hole}, {end, AxisY + hole});
      return end;
    }
    case 12: {  // screwed-in tab: a flat tab with a hole at its end
      HiddenPlug(s, plug);
      const double half = 0.55 * Rm, hole = 0.3 * Rm;
      const double holeX = BodyR + 2 * Di - hole;
      QPainterPath tab(QPointF(BodyR, AxisY - half));
      tab.lineTo(holeX, AxisY - half);
      tab.arcTo(Circle({holeX, AxisY}, half), 90, -180);
      tab.lineTo(BodyR, AxisY + half);
      tab.closeSubpath();
      tab.addEllipse(QPointF(holeX, AxisY), hole, hole);
      s.Solid(tab);
      s.CentreLine({holeX, AxisY - half - 5}, {holeX, AxisY + half + 5});
      return holeX + hole;
    }
    case 13: {  // full German eye raised at an angle: the ring seen tilted
      const QPointF centre(XEnd + WireD + 0.75 * Rm, AxisY - 0.1 * Rm);
      const double a = 0.55 * Rm, b = Rm, tilt = -35 * Pi / 180;
      const auto at = [&](double phi) {
        const double x = a * std::cos(phi), y = b * std::sin(phi);
        return centre + QPointF(x * std::cos(tilt) - y * std::sin(tilt),
                                x * std::sin(tilt) + y * std::cos(tilt));
      };
      // The ring starts at its point nearest the last coil's top and goes once round.
      const double start = -Pi / 2 - 0.5;
      QPainterPath path(QPointF(XEnd, Top));
      path.quadTo(QPointF(XEnd + WireD, Top), at(start));
      double far = centre.x();
      for (int i = 1; i <= StepsPerTurn; ++i) {
        const QPointF p = at(start + 2 * Pi * i / StepsPerTurn);
        path.lineTo(p);
        far = std::max(far, p.x());
      }
      s.Wire(path);
      return far - WireD / 2;
    }
    default:
      return BodyR;
  }
}

}  // namespace

TEyePicture::TEyePicture(QWidget* parent) : QFrame(parent) {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
}

void TEyePicture::SetTyp(int typ) {
  const int shown = HasPicture(typ) ? typ : 0;
  if (shown == Typ_) return;
  Typ_ = shown;
  // Without a picture the place stays empty rather than showing a blank sheet.
  setFrameStyle(Typ_ != 0 ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
  setAutoFillBackground(Typ_ != 0);
  update();
}

QSize TEyePicture::sizeHint() const { return {200, 132}; }

void TEyePicture::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (Typ_ == 0) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QRectF area = contentsRect().adjusted(4, 4, -4, -4);
  const double scale = std::min(area.width() / FrameWidth, area.height() / FrameHeight);
  painter.translate(area.x() + (area.width() - FrameWidth * scale) / 2,
                    area.y() + (area.height() - FrameHeight * scale) / 2);
  painter.scale(scale, scale);
  TSketch s(painter);
  s.Body();
  const double reach = DrawEye(s, Typ_);
  s.CentreLine({X0 - WireD - 6, AxisY}, {std::max(reach, BodyR) + 14, AxisY});
  s.EyeHeight(reach);
}

}  // namespace dodovir
