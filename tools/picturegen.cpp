// Draws the pictures of the three spring types at build time, so that no binary picture is kept
// in the sources: the form sheets' JPEGs (sized for their "BITMAP" box) and the picture window's
// BMPs.
//
// picturegen OUTDIR DRU.layout ZUG.layout SCH.layout
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextStream>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <vector>

namespace {

// Every drawing is laid out in a frame of 730 x 410 units of 0.1 mm, the form sheets' picture
// box, and scaled uniformly into whatever image it fills.
constexpr double FrameWidth = 730;
constexpr double FrameHeight = 410;
constexpr double FormDpi = 300;
constexpr double UnitsPerInch = 254;
// The picture window shows its bitmap unscaled in 800 x 600 pixels: one pixel per unit fits.
constexpr double WindowPixelsPerUnit = 1.0;

constexpr double Outline = 3.0;  // visible edges, 0.3 mm
constexpr double Thin = 1.4;     // dimension, extension and centre lines
constexpr double LabelSize = 32;
constexpr double ArrowLength = 16;
constexpr double ArrowHalfWidth = 4.5;

constexpr double Pi = std::numbers::pi;

QPointF Polar(QPointF centre, double radius, double degrees) {
  const double a = degrees * Pi / 180;
  return centre + QPointF(radius * std::cos(a), radius * std::sin(a));
}

constexpr int StepsPerTurn = 72;

// Steps of a helix: turn count at step i of `turns`.
double TurnAt(int i, double turns) {
  return std::min(turns, static_cast<double>(i) / StepsPerTurn);
}

// The axial position after `turns` turns of a helix starting at x0.
double AxialEnd(double x0, double turns, const std::function<double(double)>& pitchAt) {
  const int steps = static_cast<int>(std::ceil(turns * StepsPerTurn));
  double x = x0;
  for (int i = 1; i <= steps; ++i) {
    const double t = TurnAt(i, turns), previous = TurnAt(i - 1, turns);
    x += pitchAt((t + previous) / 2) * (t - previous);
  }
  return x;
}

class TSketch {
 public:
  explicit TSketch(QPainter& painter) : P(painter) {}

  // A wire of diameter `d` along `path`: drawn as its two edges, white between them, so that a
  // strand drawn later hides the one behind it. Where strands join, `inner` runs on a little
  // further than `path`, so that no seam shows across the wire.
  void Wire(const QPainterPath& path, const QPainterPath& inner, double d) {
    P.strokePath(path, QPen(Qt::black, d, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    P.strokePath(inner,
                 QPen(Qt::white, d - 2 * Outline, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  }
  void Wire(const QPainterPath& path, double d) { Wire(path, path, d); }

  void Line(QPointF a, QPointF b, double width = Outline) {
    P.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::FlatCap));
    P.drawLine(a, b);
  }

  void CentreLine(QPointF a, QPointF b) {
    QPen pen(Qt::black, Thin, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({14, 4, 2, 4});  // in pen widths
    P.setPen(pen);
    P.drawLine(a, b);
  }

  void CentreCircle(QPointF centre, double radius) {
    QPen pen(Qt::black, Thin, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({14, 4, 2, 4});
    P.setPen(pen);
    P.setBrush(Qt::NoBrush);
    P.drawEllipse(centre, radius, radius);
  }

  // A filled arrowhead whose tip touches `tip`, pointing away from `from`.
  void Arrowhead(QPointF from, QPointF tip) {
    const QPointF v = tip - from;
    const double length = std::hypot(v.x(), v.y());
    if (length <= 0) return;
    const QPointF u = v / length;
    const QPointF n(-u.y(), u.x());
    const QPointF base = tip - u * ArrowLength;
    P.setPen(Qt::NoPen);
    P.setBrush(Qt::black);
    P.drawPolygon(QPolygonF({tip, base + n * ArrowHalfWidth, base - n * ArrowHalfWidth}));
  }

  // A dimension line with arrows inside at both ends.
  void Dimension(QPointF a, QPointF b) {
    Line(a, b, Thin);
    Arrowhead(b, a);
    Arrowhead(a, b);
  }

  // A leader from near a label to a point of the drawing, arrow at the point.
  void Leader(QPointF from, QPointF to) {
    Line(from, to, Thin);
    Arrowhead(from, to);
  }

  // A symbol such as D with subscript e. `anchor` is the point the symbol's box is aligned to
  // (the box spans the capital height, the subscript hanging below does not count).
  void Symbol(QPointF anchor, const QString& main, const QString& sub,
              Qt::Alignment align = Qt::AlignCenter) {
    QFont font("Liberation Sans");
    font.setPixelSize(static_cast<int>(LabelSize));
    font.setItalic(true);
    QFont small = font;
    small.setPixelSize(static_cast<int>(LabelSize * 0.68));
    const QFontMetricsF fm(font), sm(small);
    const double width =
        fm.horizontalAdvance(main) + (sub.isEmpty() ? 0 : sm.horizontalAdvance(sub));
    const double height = fm.capHeight();
    double x = anchor.x() - width / 2;
    if (align & Qt::AlignLeft) x = anchor.x();
    if (align & Qt::AlignRight) x = anchor.x() - width;
    double baseline = anchor.y() + height / 2;
    if (align & Qt::AlignTop) baseline = anchor.y() + height;
    if (align & Qt::AlignBottom) baseline = anchor.y();
    P.setPen(Qt::black);
    P.setFont(font);
    P.drawText(QPointF(x, baseline), main);
    if (sub.isEmpty()) return;
    P.setFont(small);
    P.drawText(QPointF(x + fm.horizontalAdvance(main), baseline + LabelSize * 0.22), sub);
  }

  // Side view of a helix along a horizontal axis, starting at the top at x0. `pitchAt` gives the
  // pitch at a turn count; the back half is drawn first, then the front half over it.
  // Returns the axial position after `turns` turns.
  double Helix(double x0, double axisY, double meanRadius, double d, double turns,
               const std::function<double(double)>& pitchAt) {
    const int steps = static_cast<int>(std::ceil(turns * StepsPerTurn));
    std::vector<QPointF> points;
    std::vector<bool> inFront;  // per step, from points[i] to points[i + 1]
    double x = x0;
    points.emplace_back(x, axisY - meanRadius);
    for (int i = 1; i <= steps; ++i) {
      const double t = TurnAt(i, turns), previous = TurnAt(i - 1, turns);
      x += pitchAt((t + previous) / 2) * (t - previous);
      points.emplace_back(x, axisY - meanRadius * std::cos(2 * Pi * t));
      // The front strands run from the top down: the half turns with positive sine.
      inFront.push_back(std::sin(Pi * (t + previous)) > 0);
    }
    // Each half turn is one strand: all those behind first, then those in front.
    for (const bool front : {false, true}) {
      for (std::size_t first = 0; first < inFront.size();) {
        std::size_t last = first;
        while (last + 1 < inFront.size() && inFront[last + 1] == inFront[first]) ++last;
        if (inFront[first] == front) {
          QPainterPath path, inner;
          path.moveTo(points[first]);
          for (std::size_t i = first + 1; i <= last + 1; ++i) path.lineTo(points[i]);
          inner.moveTo(points[first > 0 ? first - 1 : 0]);
          for (std::size_t i = first; i <= std::min(last + 2, points.size() - 1); ++i)
            inner.lineTo(points[i]);
          Wire(path, inner, d);
        }
        first = last + 1;
      }
    }
    return x;
  }

  QPainter& P;
};

// Compression spring: side view between ground ends, and an end view for the diameters.
void DrawCompression(TSketch& s) {
  const double d = 24, De = 170, Rm = (De - d) / 2, axisY = 195;
  const double xL = 110, L0 = 330;
  const double deadTurns = 1, turns = 6.5;
  const double pitch = (L0 - 2 * d * deadTurns) / (turns - 2 * deadTurns);
  const auto pitchAt = [&](double t) {
    const double fromEnd = std::min(t, turns - t);
    if (fromEnd <= deadTurns - 0.25) return d;
    if (fromEnd >= deadTurns + 0.25) return pitch;
    return d + (pitch - d) * (fromEnd - (deadTurns - 0.25)) / 0.5;
  };
  const double xR = AxialEnd(xL, turns, pitchAt);
  // The ground ends are the planes through the first and last wire centre.
  s.P.save();
  s.P.setClipRect(QRectF(xL, 0, xR - xL, FrameHeight));
  s.Helix(xL, axisY, Rm, d, turns, pitchAt);
  s.P.restore();
  const double top = axisY - De / 2, bottom = axisY + De / 2;
  s.Line({xL, top}, {xL, bottom});
  s.Line({xR, top}, {xR, bottom});
  s.CentreLine({xL - 20, axisY}, {xR + 20, axisY});

  // De at the left.
  const double dimX = xL - 40;
  s.Line({xL - 6, top}, {dimX - 10, top}, Thin);
  s.Line({xL - 6, bottom}, {dimX - 10, bottom}, Thin);
  s.Dimension({dimX, top}, {dimX, bottom});
  s.Symbol({dimX - 8, axisY}, "D", "e", Qt::AlignRight | Qt::AlignVCenter);

  // L0 below.
  const double dimY = bottom + 60;
  s.Line({xL, bottom + 6}, {xL, dimY + 10}, Thin);
  s.Line({xR, bottom + 6}, {xR, dimY + 10}, Thin);
  s.Dimension({xL, dimY}, {xR, dimY});
  s.Symbol({(xL + xR) / 2, dimY - 8}, "L", "0", Qt::AlignHCenter | Qt::AlignBottom);

  // d: at the top of the helix after two turns.
  const double wireX = AxialEnd(xL, 2, pitchAt);
  s.Leader({wireX - 50, top - 45}, {wireX, top});
  s.Symbol({wireX - 56, top - 45}, "d", "", Qt::AlignRight | Qt::AlignVCenter);

  // End view: the ring with its mean circle; Di across it, D pointing at the mean circle.
  const QPointF c(610, axisY);
  const double Ri = Rm - d / 2;
  QPainterPath ring;
  ring.addEllipse(c, Rm, Rm);
  s.Wire(ring, d);
  s.CentreCircle(c, Rm);
  s.CentreLine(c - QPointF(0, De / 2 + 18), c + QPointF(0, De / 2 + 18));
  s.Dimension(c - QPointF(Ri, 0), c + QPointF(Ri, 0));
  s.Symbol(c + QPointF(-10, -10), "D", "i", Qt::AlignRight | Qt::AlignBottom);
  const QPointF onMean = Polar(c, Rm, -55);
  const QPointF labelAt = Polar(c, Rm + 70, -55);
  s.Leader(labelAt, onMean);
  s.Symbol(labelAt + QPointF(6, -4), "D", "", Qt::AlignLeft | Qt::AlignBottom);
}

// Tension spring: close-wound body with a full eye at each end.
void DrawTension(TSketch& s) {
  const double d = 20, De = 150, Rm = (De - d) / 2, axisY = 170;
  const int turns = 10;
  const double x0 = 265;  // centre of the first wire
  const double xEnd = s.Helix(x0, axisY, Rm, d, turns, [&](double) { return d; });
  const double bodyL = x0 - d / 2, bodyR = xEnd + d / 2;
  const double top = axisY - De / 2, bottom = axisY + De / 2;

  // Each eye is bent up from the end coil's top and stands just beyond the body.
  const QPointF leftEye(x0 - d - Rm, axisY), rightEye(xEnd + d + Rm, axisY);
  for (auto [eye, joint] : {std::pair{leftEye, x0}, std::pair{rightEye, xEnd}}) {
    QPainterPath path;
    path.moveTo(joint, axisY - Rm);
    path.lineTo(eye.x(), axisY - Rm);
    path.arcTo(QRectF(eye.x() - Rm, axisY - Rm, 2 * Rm, 2 * Rm), 90, eye.x() < x0 ? 360 : -360);
    s.Wire(path, d);
  }
  s.CentreLine({leftEye.x() - Rm - 30, axisY}, {rightEye.x() + Rm + 30, axisY});

  // De with the arrows outside, clear of the Lk label below the middle.
  const double midX = (bodyL + bodyR) / 2, deX = bodyR - 2.5 * d;
  s.Leader({deX, top - 45}, {deX, top});
  s.Leader({deX, bottom + 45}, {deX, bottom});
  s.Symbol({deX + 10, top - 40}, "D", "e", Qt::AlignLeft | Qt::AlignVCenter);

  const double wireX = x0 + 2 * d;
  s.Leader({wireX - 55, top - 45}, {wireX, top});
  s.Symbol({wireX - 61, top - 45}, "d", "", Qt::AlignRight | Qt::AlignVCenter);

  // Lk and LH on one row, L0 between the eyes' inner edges below.
  const double innerL = leftEye.x() - (Rm - d / 2), innerR = rightEye.x() + (Rm - d / 2);
  const double row1 = bottom + 50, row2 = bottom + 115;
  s.Line({bodyL, bottom + 6}, {bodyL, row1 + 10}, Thin);
  s.Line({bodyR, bottom + 6}, {bodyR, row1 + 10}, Thin);
  s.Line({innerL, axisY}, {innerL, row2 + 10}, Thin);
  s.Line({innerR, axisY}, {innerR, row2 + 10}, Thin);
  s.Dimension({bodyL, row1}, {bodyR, row1});
  s.Symbol({midX, row1 - 8}, "L", "K", Qt::AlignHCenter | Qt::AlignBottom);
  s.Dimension({bodyR, row1}, {innerR, row1});
  s.Symbol({(bodyR + innerR) / 2, row1 - 8}, "L", "H", Qt::AlignHCenter | Qt::AlignBottom);
  s.Dimension({innerL, row2}, {innerR, row2});
  s.Symbol({(innerL + innerR) / 2, row2 - 8}, "L", "0", Qt::AlignHCenter | Qt::AlignBottom);
}

// Torsion spring: the coil body from the side, and the end view with both legs and their angle.
void DrawTorsion(TSketch& s) {
  const double d = 16, De = 150, Rm = (De - d) / 2, axisY = 215;
  const QPointF c(540, axisY);
  const double RH = 150, alpha = 90;
  const double leg1 = 270 - alpha / 2, leg2 = 270 + alpha / 2;  // directions of the force points
  const QPointF e1 = Polar(c, RH, leg1), e2 = Polar(c, RH, leg2);

  // Side view: legs first, the body over their feet.
  const int turns = 10;
  const double x0 = 88;
  const double xEnd = x0 + turns * d;
  for (double x : {x0, xEnd}) {
    QPainterPath leg;
    leg.moveTo(x, axisY - Rm);
    leg.lineTo(x, e1.y());
    s.Wire(leg, d);
  }
  s.Helix(x0, axisY, Rm, d, turns, [&](double) { return d; });
  const double bodyL = x0 - d / 2, bodyR = xEnd + d / 2;
  const double top = axisY - De / 2, bottom = axisY + De / 2;
  s.CentreLine({bodyL - 20, axisY}, {bodyR + 20, axisY});

  const double dimY = bottom + 55;
  s.Line({bodyL, bottom + 6}, {bodyL, dimY + 10}, Thin);
  s.Line({bodyR, bottom + 6}, {bodyR, dimY + 10}, Thin);
  s.Dimension({bodyL, dimY}, {bodyR, dimY});
  s.Symbol({(bodyL + bodyR) / 2, dimY - 8}, "L", "K0", Qt::AlignHCenter | Qt::AlignBottom);

  const double dimX = bodyR + 50;
  s.Line({bodyR + 6, top}, {dimX + 10, top}, Thin);
  s.Line({bodyR + 6, bottom}, {dimX + 10, bottom}, Thin);
  s.Dimension({dimX, top}, {dimX, bottom});
  s.Symbol({dimX + 8, axisY}, "D", "e", Qt::AlignLeft | Qt::AlignVCenter);

  const double wireX = x0 + 4 * d;
  s.Leader({wireX + 45, top - 45}, {wireX, top});
  s.Symbol({wireX + 51, top - 45}, "d", "", Qt::AlignLeft | Qt::AlignVCenter);

  // End view: the coils seen as one ring; each straight leg leaves it on a tangent.
  QPainterPath ring;
  ring.addEllipse(c, Rm, Rm);
  s.Wire(ring, d);
  const double spread = std::acos(Rm / RH) * 180 / Pi;
  for (auto [end, foot] : {std::pair{e1, leg1 - spread}, std::pair{e2, leg2 + spread}}) {
    QPainterPath leg;
    leg.moveTo(Polar(c, Rm, foot));
    leg.lineTo(end);
    s.Wire(leg, d);
  }
  s.CentreLine(c - QPointF(De / 2 + 18, 0), c + QPointF(De / 2 + 18, 0));
  s.CentreLine(c + QPointF(0, De / 2 + 18), c - QPointF(0, De / 2 + 10));
  s.CentreLine(c, e1);
  s.CentreLine(c, e2);

  // alpha between the force points' radii.
  const double arcRadius = 108;
  s.P.setPen(QPen(Qt::black, Thin));
  s.P.setBrush(Qt::NoBrush);
  s.P.drawArc(QRectF(c.x() - arcRadius, c.y() - arcRadius, 2 * arcRadius, 2 * arcRadius),
              static_cast<int>(-leg1 * 16), static_cast<int>(-alpha * 16));
  s.Arrowhead(Polar(c, arcRadius, leg1 + 8), Polar(c, arcRadius, leg1));
  s.Arrowhead(Polar(c, arcRadius, leg2 - 8), Polar(c, arcRadius, leg2));
  s.Symbol(Polar(c, arcRadius + 8, 270), QString(QChar(0x03B1)), "",
           Qt::AlignHCenter | Qt::AlignBottom);

  // RH as a radius, arrow at the force point, the label beyond it.
  s.Leader(c, e2);
  s.Symbol(e2 + QPointF(14, -4), "R", "H", Qt::AlignLeft | Qt::AlignBottom);
}

struct TSpringPicture {
  const char* Stem;    // form sheet picture, language suffix and extension follow
  const char* Window;  // picture window file
  void (*Draw)(TSketch&);
};

const TSpringPicture Pictures[] = {
    {"TVF_DRU", "DRUCK.BMP", DrawCompression},
    {"TVF_ZUG", "ZUG.BMP", DrawTension},
    {"TVF_SCH", "SCHENKEL.BMP", DrawTorsion},
};

QImage Render(void (*draw)(TSketch&), QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const double scale = std::min(size.width() / FrameWidth, size.height() / FrameHeight);
  painter.translate((size.width() - FrameWidth * scale) / 2,
                    (size.height() - FrameHeight * scale) / 2);
  painter.scale(scale, scale);
  TSketch sketch(painter);
  draw(sketch);
  return image;
}

// The width and height of the "BITMAP" field in a layout source, in 0.1 mm.
bool PictureBox(const QString& layoutPath, QSizeF& box) {
  QFile file(layoutPath);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
  static const QRegularExpression field(R"(^\s*field\s+"BITMAP"\s+(\d+)\s+(\d+)\s+(\d+)\s+(\d+))");
  QTextStream in(&file);
  while (!in.atEnd()) {
    const auto match = field.match(in.readLine());
    if (!match.hasMatch()) continue;
    box = QSizeF(match.captured(3).toDouble(), match.captured(4).toDouble());
    return box.width() > 0 && box.height() > 0;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: picturegen OUTDIR DRU.layout ZUG.layout SCH.layout\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString outDir = QString::fromLocal8Bit(argv[1]);
  int failures = 0;
  for (int i = 0; i < 3; ++i) {
    const TSpringPicture& picture = Pictures[i];
    const QString layout = QString::fromLocal8Bit(argv[2 + i]);
    QSizeF box;
    if (!PictureBox(layout, box)) {
      std::fprintf(stderr, "%s: no field \"BITMAP\" with a size\n", qPrintable(layout));
      ++failures;
      continue;
    }
    const double pixelsPerUnit = FormDpi / UnitsPerInch;
    const QImage form = Render(picture.Draw, QSize(qRound(box.width() * pixelsPerUnit),
                                                   qRound(box.height() * pixelsPerUnit)));
    // The symbols are the same in every language; each language still gets its own file.
    for (const char* suffix : {"_D", "_E", "_F"}) {
      const QString path = outDir + '/' + picture.Stem + suffix + ".JPG";
      if (!form.save(path, "JPEG", 90)) {
        std::fprintf(stderr, "%s: cannot write\n", qPrintable(path));
        ++failures;
      }
    }
    const QImage window = Render(picture.Draw, QSize(qRound(FrameWidth * WindowPixelsPerUnit),
                                                     qRound(FrameHeight * WindowPixelsPerUnit)));
    const QString path = outDir + '/' + picture.Window;
    if (!window.save(path, "BMP")) {
      std::fprintf(stderr, "%s: cannot write\n", qPrintable(path));
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
