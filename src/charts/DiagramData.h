// What the diagrams window shows of one spring, taken from the spring's own operations and the
// relaxation object and laid out as chart series, so the charts on screen and on paper draw the
// same numbers and tests can read them without a widget.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dodovir {

class TFeder;

// A point of a chart series; a label text is drawn at the point.
struct TChartPoint {
  double X = 0;
  double Y = 0;
  std::string Label;
  bool operator==(const TChartPoint&) const = default;
};

using TChartSeries = std::vector<TChartPoint>;

// The force-travel (torsion: moment-angle) characteristic; both axes start at 0.
struct TCharacteristicChart {
  std::string LeftTitle;
  std::string BottomTitle;
  double XMax = 0;
  double YMax = 0;
  std::array<TChartSeries, 4> GuideLines;   // per working point (0, y), (x, y), (x, 0)
  std::array<TChartSeries, 4> PointLabels;  // per working point its travel and force label
  TChartSeries F0Label;                     // "F0" at (0, a) when a > 0
  TChartSeries RateLine;                    // (0, a) to the point of the largest travel
};

// The fatigue diagram for 10 000 000 load cycles; both axes run from 0 to AxisMax.
struct TGoodmanChart {
  double AxisMax = 1200;
  TChartSeries Limit;       // the admissible upper stress
  TChartSeries LimitLabel;  // its label
  TChartSeries Stresses;    // the spring's lower and upper stress, labelled
};

struct TRelaxationCurve {
  std::string Title;  // the temperature, as the legend shows it
  TChartSeries Points;
};

// Relaxation in percent over the shear stress before relaxation.
struct TRelaxationChart {
  double XMax = 1400;
  double YMax = 25.8;
  std::vector<TRelaxationCurve> Curves;   // one per table temperature, at most four
  std::array<TChartSeries, 3> Markers;    // tau 1, tau 2, tau n: a vertical line, labelled at its top
};

// The value table: 4 rows of 7 cells, the first row and column fixed.
using TRelaxationTable = std::array<std::array<std::string, 7>, 4>;

struct TDiagramContent {
  std::uint8_t Art = 0;
  bool GoodmanVisible = false;     // compression springs with "Dauerfest" on
  bool RelaxationVisible = false;  // compression springs of a material with relaxation data
  TCharacteristicChart Characteristic;
  TGoodmanChart Goodman;
  TRelaxationChart Relaxation;
  TRelaxationTable Values;
  std::string MaterialLine;     // below the table: material, name and standard
  std::string RelaxationError;  // why no curves could be drawn, empty when they could

  // The header texts of the printout.
  std::string FileVersion, Customer, DrawingNo, Remark, FileName;
};

// The content for `spring`; none for no spring or a spring without type. Uses the program's
// relaxation object, which it leaves initialised for the spring.
std::optional<TDiagramContent> BuildDiagramContent(TFeder* spring);

// The bottom axis end for the largest travel x: the next whole multiple of the leading decimal
// unit above it (23.4 gives 30, 30 gives 40, 0.35 gives 0.4); 20 for x <= 0.
double CharacteristicAxisEnd(double x);

// Whether a material code (two digits, "07") names a material with relaxation data.
bool HasRelaxationData(const std::string& materialCode);

}  // namespace dodovir
