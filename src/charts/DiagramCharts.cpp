// Series, colours and labels of the characteristic, the Goodman and the relaxation chart. Point
// labels are our own text items, since Qt Charts labels every point of a series alike.
#include "charts/DiagramCharts.h"

#include <QCoreApplication>
#include <QFont>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "i18n/Language.h"

namespace dodovir {

namespace {

// QString::fromStdString reads the bytes as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

QString Text(int id, const char* german) { return Q(Translate(id, german)); }

QFont Arial(double points, bool bold = false) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// Flat caps end a line exactly at its end points; Qt's default square cap would stretch each line
// by half its width past them.
QPen Pen(const QColor& color, double width, Qt::PenStyle style = Qt::SolidLine) {
  QPen pen(color, width, style);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

const QColor Green(0, 128, 0);
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Grey(128, 128, 128);

// 1, 2 or 5 times a power of ten, so that the range has at most eight steps.
double RoundStep(double range) {
  if (!(range > 0) || !std::isfinite(range)) return 1;
  double unit = std::pow(10.0, std::floor(std::log10(range / 8)));
  for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
    if (range / (factor * unit) <= 8 + 1e-9) return factor * unit;
  }
  return 10 * unit;
}

// The axis always starts at 0; a maximum that is not a positive finite number becomes 1. Decimals
// follow the step: 0.05 gives ceil(1.301) = 2, so "%.2f"; 0.1 gives 1, the 1e-9 keeping ceil(1)
// from becoming 2; the count is capped at 6.
void SetAxisRange(QValueAxis& axis, double max) {
  if (!(max > 0) || !std::isfinite(max)) max = 1;
  const double step = RoundStep(max);
  const int decimals =
      step >= 1 ? 0 : std::min(6, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
  // The step first: a wide range over the previous, narrower step would make the axis lay out
  // millions of ticks before it learns the new step.
  axis.setTickType(QValueAxis::TicksDynamic);
  // Anchoring at 0 puts the ticks on whole multiples of the step.
  axis.setTickAnchor(0);
  axis.setTickInterval(step);
  axis.setRange(0, max);
  axis.setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
}

// Only X and Y are copied; the point labels become separate text items in SetPoints.
QList<QPointF> PointsOf(const TChartSeries& series) {
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(series.size()));
  for (const TChartPoint& p : series) points << QPointF(p.X, p.Y);
  return points;
}

// The series is made without a parent; QChart::addSeries in AddSeries takes ownership of it.
QLineSeries* Line(const QColor& color, double width, Qt::PenStyle style = Qt::SolidLine) {
  auto* series = new QLineSeries;
  series->setPen(Pen(color, width, style));
  return series;
}

// Holds the points its labels stand at and draws nothing itself.
QLineSeries* LabelHolder() {
  auto* series = new QLineSeries;
  series->setPen(Qt::NoPen);
  return series;
}

}  // namespace

// No animation lets a recording show the final layout rather than a frame of one. The locale drops
// group separators, so 1000 is labelled without a thousands mark, while decimals still use the
// locale's separator.
TDiagramChart::TDiagramChart(TDiagramKind kind)
    : Kind_(kind), AxisX_(new QValueAxis), AxisY_(new QValueAxis) {
  setBackgroundBrush(Qt::white);
  setBackgroundRoundness(0);
  setDropShadowEnabled(false);
  setAnimationOptions(QChart::NoAnimation);
  setMargins(QMargins(6, 6, 14, 6));
  setTitleFont(Arial(10, true));
  setTitleBrush(Blue);
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  setLocale(locale);
  setLocalizeNumbers(true);
  legend()->hide();
  for (QValueAxis* axis : {AxisX_, AxisY_}) {
    axis->setLabelsFont(Arial(8));
    axis->setTitleFont(Arial(9));
    axis->setLabelsColor(Qt::black);
    axis->setTitleBrush(Qt::black);
    axis->setLinePen(Pen(Qt::black, 1));
    axis->setGridLinePen(Pen(QColor(210, 210, 210), 1));
    axis->setMinorGridLineVisible(false);
    // Labels are mapped from values to pixels, so every axis range change and plot area change
    // must place them again.
    connect(axis, &QValueAxis::rangeChanged, this, [this] { PlaceLabels(); });
  }
  addAxis(AxisX_, Qt::AlignBottom);
  addAxis(AxisY_, Qt::AlignLeft);
  connect(this, &QChart::plotAreaChanged, this, [this] { PlaceLabels(); });

  // The series names given here are the ones FillChart looks up through Series.
  switch (kind) {
    case TDiagramKind::Characteristic: BuildCharacteristic(); break;
    case TDiagramKind::Goodman: BuildGoodman(); break;
    case TDiagramKind::Relaxation: BuildRelaxation(); break;
  }
}

TDiagramChart::~TDiagramChart() {
  // Taking the chart down moves axes and plot area, which must not place labels already gone.
  for (QValueAxis* axis : {AxisX_, AxisY_}) disconnect(axis, nullptr, this, nullptr);
  disconnect(this, &QChart::plotAreaChanged, this, nullptr);
}

// The object name is the key Series() searches for; the series must be in the chart before
// attachAxis can tie it to the axes.
QXYSeries* TDiagramChart::AddSeries(QXYSeries* series, const QString& name) {
  series->setObjectName(name);
  addSeries(series);
  series->attachAxis(AxisX_);
  series->attachAxis(AxisY_);
  return series;
}

// Four guide lines, the fourth red, then five label holders and last the black rate line, all
// named as FillChart for the characteristic expects them.
void TDiagramChart::BuildCharacteristic() {
  for (int i = 1; i <= 4; ++i) {
    AddSeries(Line(i == 4 ? Red : Green, 2), QStringLiteral("LineSeries%1").arg(i));
  }
  for (int i = 1; i <= 5; ++i) AddSeries(LabelHolder(), QStringLiteral("PointSeries%1").arg(i));
  AddSeries(Line(Qt::black, 1), QStringLiteral("LineSeries5"));
}

void TDiagramChart::BuildGoodman() {
  // Lower and upper stress are equal on the diagonal; the axes share one range, so it runs from
  // corner to corner of the plot area, under everything else.
  AddSeries(Line(Grey, 1, Qt::DashLine), QStringLiteral("Diagonal"));
  AddSeries(Line(Qt::black, 1), QStringLiteral("Series1"));
  // A single grey dot with a red rim, placed by the Goodman limit label.
  auto* dot = new QScatterSeries;
  dot->setMarkerShape(QScatterSeries::MarkerShapeCircle);
  dot->setMarkerSize(5);
  dot->setPen(Pen(Red, 1));
  dot->setBrush(Grey);
  AddSeries(dot, QStringLiteral("Series2"));
  QLineSeries* stresses = Line(Red, 2);
  stresses->setPointsVisible(true);
  stresses->setMarkerSize(6);
  AddSeries(stresses, QStringLiteral("Series3"));
}

// Series4 to Series7 carry up to four relaxation curves, the three red tau series the markers; the
// legend is the only one shown among the three kinds.
void TDiagramChart::BuildRelaxation() {
  const QColor colours[4] = {Blue, QColor(0, 255, 0), QColor(255, 128, 0), QColor(255, 0, 255)};
  for (int i = 0; i < 4; ++i) AddSeries(Line(colours[i], 2), QStringLiteral("Series%1").arg(4 + i));
  for (const char* name : {"SeriesTau1", "SeriesTau2", "SeriesTauN"})
    AddSeries(Line(Red, 2), QString::fromLatin1(name));
  legend()->setFont(Arial(8));
  legend()->setLabelColor(Qt::black);
  legend()->setAlignment(Qt::AlignRight);
  legend()->setReverseMarkers(true);
  legend()->show();
}

// Linear search by object name; nullptr for an unknown name or a series that is not an XY series,
// which SetPoints and the relaxation fill then skip.
QXYSeries* TDiagramChart::Series(const QString& name) const {
  for (QAbstractSeries* s : series()) {
    if (s->objectName() == name) return qobject_cast<QXYSeries*>(s);
  }
  return nullptr;
}

// Replaces the series' points and rebuilds its labels. Each point with a non-empty label gets one;
// its place is places[i] clamped to the last entry, so {Right, Above} puts point 0 right and every
// later point above, and an empty list means Right.
void TDiagramChart::SetPoints(QXYSeries* series, const TChartSeries& points,
                              const std::vector<TPlace>& places, bool arrow) {
  if (series == nullptr) return;
  series->replace(PointsOf(points));
  for (auto it = Labels_.begin(); it != Labels_.end();) {
    if (it->Series != series) {
      ++it;
      continue;
    }
    // The old text and arrow items of this series are deleted before the new ones are made, so
    // repeated fills do not pile labels up.
    delete it->Text;
    delete it->Arrow;
    it = Labels_.erase(it);
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    const TChartPoint& p = points[i];
    if (p.Label.empty()) continue;
    const TPlace place = places.empty() ? TPlace::Right : places[std::min(i, places.size() - 1)];
    // Items are parented to the chart, which deletes whatever is left with it; z 100 keeps them
    // above every series.
    auto* text = new QGraphicsSimpleTextItem(Q(p.Label), this);
    text->setFont(Arial(8, true));
    text->setBrush(Qt::black);
    text->setZValue(100);
    QGraphicsLineItem* line = nullptr;
    if (arrow) {
      line = new QGraphicsLineItem(this);
      line->setPen(Pen(Qt::black, 1));
      line->setZValue(100);
    }
    Labels_.push_back({series, QPointF(p.X, p.Y), place, text, line});
  }
  PlaceLabels();
}

// Returns the label texts of `series` in the order SetPoints added them.
std::vector<QString> TDiagramChart::LabelsOf(const QXYSeries* series) const {
  std::vector<QString> texts;
  for (const TLabel& label : Labels_) {
    if (label.Series == series) texts.push_back(label.Text->text());
  }
  return texts;
}

void TDiagramChart::SetRanges(double xMax, double yMax) {
  SetAxisRange(*AxisX_, xMax);
  SetAxisRange(*AxisY_, yMax);
}

// Pixel segments between neighbouring points of every visible series with a pen; label holders
// drop out through their empty pen.
std::vector<QLineF> TDiagramChart::DrawnSegments() {
  std::vector<QLineF> segments;
  for (QAbstractSeries* s : series()) {
    auto* xy = qobject_cast<QXYSeries*>(s);
    if (xy == nullptr || !xy->isVisible() || xy->pen().style() == Qt::NoPen) continue;
    const QList<QPointF> points = xy->points();
    for (qsizetype i = 1; i < points.size(); ++i)
      segments.emplace_back(mapToPosition(points[i - 1], xy), mapToPosition(points[i], xy));
  }
  return segments;
}

// Places labels greedily in Labels_ order, so earlier labels claim space first. A box is free when
// it overlaps no placed box and no drawn segment ends inside it or crosses one of its four edges.
void TDiagramChart::PlaceLabels() {
  const QRectF plot = plotArea();
  constexpr double gap = 4;
  constexpr double arrowLength = 10;
  // Only the characteristic's labels step aside: there the guide lines of neighbouring points
  // can stand closer than a label is wide.
  const std::vector<QLineF> segments =
      Kind_ == TDiagramKind::Characteristic ? DrawnSegments() : std::vector<QLineF>{};
  std::vector<QRectF> placed;
  const auto free = [&](const QRectF& box) {
    for (const QRectF& other : placed)
      if (other.intersects(box)) return false;
    for (const QLineF& line : segments) {
      if (box.contains(line.p1()) || box.contains(line.p2())) return false;
      const QLineF edges[4] = {{box.topLeft(), box.topRight()}, {box.topRight(), box.bottomRight()},
                               {box.bottomRight(), box.bottomLeft()},
                               {box.bottomLeft(), box.topLeft()}};
      for (const QLineF& edge : edges)
        if (line.intersects(edge, nullptr) == QLineF::BoundedIntersection) return false;
    }
    return true;
  };

  for (const TLabel& label : Labels_) {
    const QPointF at = mapToPosition(label.At, label.Series);
    // Zoomed away, or not laid out yet.
    const bool inside = plot.adjusted(-0.5, -0.5, 0.5, 0.5).contains(at);
    label.Text->setVisible(inside);
    if (label.Arrow) label.Arrow->setVisible(inside);
    if (!inside) continue;
    const QSizeF size = label.Text->boundingRect().size();
    // The preferred place first, the other side when that leaves the plot area or is taken.
    QPointF first, second;
    // Right: centred vertically on the point, after a gap, or after arrow and gap; the second
    // choice mirrors it to the left.
    if (label.Place == TPlace::Right) {
      const double lead = label.Arrow ? arrowLength + gap : gap;
      first = {at.x() + lead, at.y() - size.height() / 2};
      second = {at.x() - lead - size.width(), first.y()};
    } else {
      // Above or below, centred on the point but clamped into the plot. The max keeps the clamp's
      // lower bound under its upper one: plot 50 to 150 with a label 120 wide gives bounds 54 and
      // max(54, 26) = 54, so x = 54.
      const double x = std::clamp(at.x() - size.width() / 2, plot.left() + gap,
                                  std::max(plot.left() + gap, plot.right() - gap - size.width()));
      first = {x, at.y() - gap - size.height()};
      second = {x, at.y() + gap};
    }
    const auto fits = [&](const QPointF& pos) {
      const QRectF box(pos, size);
      // The box must lie wholly in the plot, and is grown by one pixel for the free test so that
      // labels do not touch lines or each other.
      return plot.contains(box) && free(box.adjusted(-1, -1, 1, 1));
    };
    // The second place is used only when the first fails and the second fits; when neither fits
    // the first is kept.
    const QPointF pos = fits(first) || !fits(second) ? first : second;
    label.Text->setPos(pos);
    // Even a label that fits nowhere is recorded, so later labels keep clear of it.
    placed.emplace_back(pos, size);
    if (label.Arrow) {
      // The arrow runs arrowLength pixels from the point toward the side the label ended up on.
      const double end = pos.x() < at.x() ? at.x() - arrowLength : at.x() + arrowLength;
      label.Arrow->setLine(at.x(), at.y(), end, at.y());
    }
  }
}

void FillChart(TDiagramChart& chart, const TCharacteristicChart& data) {
  using P = TDiagramChart::TPlace;
  chart.SetRanges(data.XMax, data.YMax);
  chart.AxisY()->setTitleText(Q(data.LeftTitle));
  chart.AxisX()->setTitleText(Q(data.BottomTitle));
  for (int i = 0; i < 4; ++i) {
    chart.SetPoints(chart.Series(QStringLiteral("LineSeries%1").arg(i + 1)), data.GuideLines[i],
                    {P::Right});
    // The travel label stands beside its vertical line, the force label on its horizontal one.
    chart.SetPoints(chart.Series(QStringLiteral("PointSeries%1").arg(i + 1)),
                    data.PointLabels[i], {P::Right, P::Above});
  }
  // Only the F0 label gets an arrow.
  chart.SetPoints(chart.Series(QStringLiteral("PointSeries5")), data.F0Label, {P::Right}, true);
  chart.SetPoints(chart.Series(QStringLiteral("LineSeries5")), data.RateLine, {P::Right});
}

void FillChart(TDiagramChart& chart, const TGoodmanChart& data) {
  using P = TDiagramChart::TPlace;
  // Both axes share AxisMax, so the diagonal from (0, 0) to (AxisMax, AxisMax) runs corner to
  // corner.
  chart.SetRanges(data.AxisMax, data.AxisMax);
  chart.SetPoints(chart.Series(QStringLiteral("Diagonal")),
                  {{0, 0, {}}, {data.AxisMax, data.AxisMax, {}}}, {});
  chart.SetPoints(chart.Series(QStringLiteral("Series1")), data.Limit, {P::Above});
  chart.SetPoints(chart.Series(QStringLiteral("Series2")), data.LimitLabel, {P::Above});
  chart.SetPoints(chart.Series(QStringLiteral("Series3")), data.Stresses, {P::Right});
}

void FillChart(TDiagramChart& chart, const TRelaxationChart& data) {
  using P = TDiagramChart::TPlace;
  chart.SetRanges(data.XMax, data.YMax);
  // At most four curves are shown; a slot without a curve is cleared, its name emptied and its
  // legend marker hidden.
  for (std::size_t i = 0; i < 4; ++i) {
    QXYSeries* series = chart.Series(QStringLiteral("Series%1").arg(4 + i));
    if (series == nullptr) continue;
    const bool used = i < data.Curves.size();
    chart.SetPoints(series, used ? data.Curves[i].Points : TChartSeries{}, {P::Above});
    series->setName(used ? Q(data.Curves[i].Title) : QString());
    for (QLegendMarker* marker : chart.legend()->markers(series)) marker->setVisible(used);
  }
  const char* const names[3] = {"SeriesTau1", "SeriesTau2", "SeriesTauN"};
  for (int i = 0; i < 3; ++i) {
    QXYSeries* series = chart.Series(QString::fromLatin1(names[i]));
    if (series == nullptr) continue;
    chart.SetPoints(series, data.Markers[i], {P::Above});
    // The tau markers never appear in the legend.
    for (QLegendMarker* marker : chart.legend()->markers(series)) marker->setVisible(false);
  }
}

// For the characteristic only the title is set here; its axis titles come from the data in
// FillChart.
void SetChartTexts(TDiagramChart& chart) {
  switch (chart.Kind()) {
    case TDiagramKind::Characteristic:
      chart.setTitle(Text(11810, "Feder-Kennlinie (Kraft-Weg-Diagramm)"));
      break;
    case TDiagramKind::Goodman:
      chart.setTitle(Text(11811, "Goodman-Diagramm (Dauerfestigkeits-Diagramm)"));
      chart.AxisY()->setTitleText(Text(11812, "tau oben [N/mm²]"));
      chart.AxisX()->setTitleText(Text(11813, "tau unten [N/mm²]"));
      break;
    case TDiagramKind::Relaxation:
      chart.setTitle(Text(11820, "Relaxation (nach 48 h)"));
      chart.AxisY()->setTitleText(Text(11822, "Relaxation [%]"));
      chart.AxisX()->setTitleText(Text(11823, "Schubspannung tau (vor Relaxation) [N/mm²]"));
      break;
  }
}

// The chart must be in a scene to be laid out and rendered; it is taken out again before the scene
// is destroyed, since a scene deletes the items it still holds and the chart belongs to the
// caller.
TVectorPicture RecordChart(TDiagramChart& chart, int width, int height) {
  QGraphicsScene scene;
  scene.addItem(&chart);
  chart.setGeometry(0, 0, width, height);
  // Layouts that Qt left for later must be done before the chart is drawn.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  // Labels are placed once more by hand after the posted layouts, when the plot area is final.
  chart.PlaceLabels();
  TVectorPicture picture = RecordPicture(width, height, [&](QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(0, 0, width, height), QRectF(0, 0, width, height));
  });
  scene.removeItem(&chart);
  return picture;
}

// One pixel of left border plus each column's width and one pixel after it; two columns of 50
// would give 1 + 51 + 51 = 103.
int ValuePanelWidth() {
  int width = 1;
  for (const int w : ValueColumnWidths) width += w + 1;
  return width;
}

TVectorPicture RecordValuePanel(const TRelaxationTable& table, const std::string& materialLine) {
  return RecordPicture(ValuePanelWidth(), ValuePanelHeight, [&](QPainter& painter) {
    const QFont font = Arial(8);
    painter.setFont(font);
    const double ascent = QFontMetricsF(font).ascent();
    constexpr int top = 9;
    const QColor fixedFill(255, 255, 225);  // the info background of the fixed cells
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRect(0, 0, ValuePanelWidth(), ValuePanelHeight), Qt::white);
    // Cells start one pixel below the top grid line at y = top.
    int y = top + 1;
    for (std::size_t row = 0; row < table.size(); ++row) {
      int x = 1;
      for (std::size_t column = 0; column < table[row].size(); ++column) {
        // Each table column indexes ValueColumnWidths, so no row may have more cells than that
        // array has widths.
        const int w = ValueColumnWidths[column];
        // The first row and first column are headers and get the fixed fill.
        const bool fixed = row == 0 || column == 0;
        painter.fillRect(QRect(x, y, w, ValueRowHeight), fixed ? fixedFill : QColor(Qt::white));
        painter.setPen(Blue);
        painter.drawText(QPointF(x + 2, y + 2 + ascent), Q(table[row][column]));
        x += w + 1;
      }
      y += ValueRowHeight + 1;
    }
    painter.setPen(Pen(QColor(160, 160, 160), 1));
    const int bottom = top + static_cast<int>(table.size()) * (ValueRowHeight + 1);
    int x = 0;
    // The grid is fixed at eight vertical lines for seven columns and five horizontal lines for
    // four rows, whatever the table holds; the half-pixel offsets keep one-pixel lines sharp.
    for (int column = 0; column <= 7; ++column) {
      painter.drawLine(QLineF(x + 0.5, top, x + 0.5, bottom + 1));
      if (column < 7) x += ValueColumnWidths[column] + 1;
    }
    for (int row = 0; row <= 4; ++row) {
      const double ly = top + row * (ValueRowHeight + 1) + 0.5;
      painter.drawLine(QLineF(0, ly, ValuePanelWidth(), ly));
    }
    painter.setPen(Qt::black);
    // The material line stands at a fixed height below the grid.
    painter.drawText(QPointF(4, 100 + ascent), Q(materialLine));
  });
}

}  // namespace dodovir
