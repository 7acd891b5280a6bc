// The three charts of the diagrams window built with Qt Charts from the diagram content, the same
// way for the screen and for the printed pictures.
#pragma once

#include <QChart>
#include <QLineF>
#include <QPointF>
#include <QString>
#include <vector>

#include "charts/DiagramData.h"
#include "charts/VectorPicture.h"

class QGraphicsLineItem;
class QGraphicsSimpleTextItem;
class QValueAxis;
class QXYSeries;

namespace dodovir {

enum class TDiagramKind { Characteristic, Goodman, Relaxation };

// A chart with fixed value axes from 0, whose series carry point labels: texts placed beside a
// point of the series, kept beside it when the chart is resized or zoomed.
class TDiagramChart : public QChart {
  Q_OBJECT

 public:
  // Where a label sits: right of its point, vertically centred, or above it, centred. A label
  // that would leave the plot area goes to the other side; so does a characteristic's label
  // that would cross a line or another label.
  enum class TPlace { Right, Above };

  explicit TDiagramChart(TDiagramKind kind);
  ~TDiagramChart() override;

  TDiagramKind Kind() const { return Kind_; }
  QValueAxis* AxisX() const { return AxisX_; }
  QValueAxis* AxisY() const { return AxisY_; }
  // The series of that object name ("LineSeries1", "Series3" ...), or none.
  QXYSeries* Series(const QString& name) const;

  // Replaces the points of `series` and its labels by `points`; label k sits at places[k], the
  // last place serving the further ones. With `arrow` a short line leads from each point to its
  // label.
  void SetPoints(QXYSeries* series, const TChartSeries& points, const std::vector<TPlace>& places,
                 bool arrow = false);
  // The label texts of a series in point order, for a look from outside.
  std::vector<QString> LabelsOf(const QXYSeries* series) const;

  // Axes from 0 to the given ends, with round tick steps.
  void SetRanges(double xMax, double yMax);

  // Places the labels again after the plot area changed.
  void PlaceLabels();

 private:
  struct TLabel {
    QXYSeries* Series;
    QPointF At;
    TPlace Place;
    QGraphicsSimpleTextItem* Text;
    QGraphicsLineItem* Arrow;  // or none
  };

  QXYSeries* AddSeries(QXYSeries* series, const QString& name);
  // The lines the series draw, in chart coordinates.
  std::vector<QLineF> DrawnSegments();
  void BuildCharacteristic();
  void BuildGoodman();
  void BuildRelaxation();

  TDiagramKind Kind_;
  QValueAxis* AxisX_;
  QValueAxis* AxisY_;
  std::vector<TLabel> Labels_;
};

// Fills the chart's series; the chart must be of the matching kind.
void FillChart(TDiagramChart& chart, const TCharacteristicChart& data);
void FillChart(TDiagramChart& chart, const TGoodmanChart& data);
void FillChart(TDiagramChart& chart, const TRelaxationChart& data);

// The chart's translated title and axis titles (the characteristic's axis titles come with its
// data and are not translated).
void SetChartTexts(TDiagramChart& chart);

// The chart drawn at width x height pixels as a vector picture. The chart is taken into a scene
// of its own for that and must not be shown in a view.
TVectorPicture RecordChart(TDiagramChart& chart, int width, int height);

// The value table and the material line below it, as the relaxation page of the printout shows
// them, at the size of the window's panel.
TVectorPicture RecordValuePanel(const TRelaxationTable& table, const std::string& materialLine);

// Column widths of the value table and the height of its rows, in pixels.
inline constexpr int ValueColumnWidths[7] = {73, 65, 65, 65, 65, 65, 65};
inline constexpr int ValueRowHeight = 20;
// The panel holding the table and the material line.
int ValuePanelWidth();
inline constexpr int ValuePanelHeight = 116;

}  // namespace dodovir
