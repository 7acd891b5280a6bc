// Fills the diagrams' series from GetCharacteristic, GetGoodmanData, GetRelaxationData and the
// relaxation object; nothing here computes a value of the spring itself.
#include "charts/DiagramData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "calc/common/Goodman.h"
#include "calc/common/Relaxation.h"
#include "i18n/Language.h"
#include "model/CellIndex.h"
#include "model/Feder.h"
#include "model/Materials.h"
#include "support/NumberText.h"

namespace dodovir {

namespace {

int CodeNumber(const std::string& code) {
  int value = 0;
  const char* end = code.data() + code.size();
  const auto [ptr, ec] = std::from_chars(code.data(), end, value);
  return ec == std::errc() && ptr == end ? value : 0;
}

TCharacteristicChart CharacteristicOf(TFeder& spring) {
  TCharacteristic c;
  spring.GetCharacteristic(c);
  TCharacteristicChart chart;
  const bool torsion = spring.FederArt == ArtSchenkel;
  chart.LeftTitle = torsion ? "M [Nmm]" : "F [N]";
  chart.BottomTitle = torsion ? "alpha [°]" : "s [mm]";

  double largest = 0;
  double largestForce = 0;
  for (int i = 0; i < 4; ++i) {
    largest = std::max(largest, c.X[i]);
    largestForce = std::max(largestForce, c.Y[i]);
  }
  double rate = c.B;
  if (largest <= 0 && rate == 0) rate = 1;
  chart.XMax = CharacteristicAxisEnd(largest);
  chart.YMax = chart.XMax * rate + c.A;
  // A rate of 0 or below (an incomplete calculation) would leave no force axis at all; the
  // forces themselves then set its end.
  if (!(chart.YMax > 0)) chart.YMax = largestForce > 0 ? CharacteristicAxisEnd(largestForce) : 1;
  const double dy = 0.025 * chart.YMax;
  const double dx = 0.025 * chart.XMax;

  for (int i = 0; i < 4; ++i) {
    const double x = c.X[i], y = c.Y[i];
    if (x == 0 && y == 0) continue;
    const std::string item = ExtractField(c.Label, ';', i + 1);
    const double shift = i - 1;  // the labels of neighbouring points step apart
    chart.GuideLines[i] = {{0, y, {}}, {x, y, {}}, {x, 0, {}}};
    chart.PointLabels[i] = {{x, y / 2 + shift * dy, ExtractField(item, ':', 1)},
                            {x / 2 + shift * dx, y, ExtractField(item, ':', 2)}};
  }
  if (c.A > 0) chart.F0Label = {{0, c.A, "F0"}};

  chart.RateLine = {{0, c.A, {}}, {0, 0, {}}};
  for (int i = 0; i < 4; ++i) {
    if (c.X[i] > chart.RateLine[1].X) chart.RateLine[1] = {c.X[i], c.Y[i], {}};
  }
  return chart;
}

TGoodmanChart GoodmanOf(TFeder& spring) {
  TGoodmanData data;
  spring.GetGoodmanData(data);
  const TGoodmanRecord& g = data.Record;
  TGoodmanChart chart;
  for (int i = 0; i < 3; ++i) chart.Limit.push_back({g.LineX[i], g.LineY[i], {}});
  chart.LimitLabel = {
      {(g.LineX[1] + g.LineX[2]) / 2, g.LineY[1], Translate(11814, "10 Mio. Lastspiele")}};
  chart.Stresses = {{g.Lower, g.Lower, "tau k1 "}, {g.Lower, g.Upper, "tau k2 "}};
  return chart;
}

std::string LossText(double loss) { return loss == 0 ? "-" : FloatToStrDec(loss, 3, '.'); }

// The column of a table temperature, 0 for one the table has no column for.
int TemperatureColumn(double temperature) {
  switch (static_cast<int>(temperature)) {
    case 20: return 1;
    case 40: return 2;
    case 80: return 3;
    case 120: return 4;
    case 160: return 5;
    case 240: return 6;
    default: return 0;
  }
}

// The table and the stresses of the markers; tension and torsion springs leave the data as
// prepared here, which fills no column.
TRelaxationData FillTable(TFeder& spring, TRelaxationTable& table) {
  table = {{{"", " 20 °C", " 40 °C", " 80 °C", " 120 °C", " 160 °C", " 240 °C"},
            {" delta F1 [N]"},
            {" delta F2 [N]"},
            {" delta Fn [N]"}}};
  TRelaxationData data;
  data.LossF1 = data.LossF2 = data.LossFn = data.Temperatures = {0};
  spring.GetRelaxationData(data);
  table[0][0] = "d = " + FloatToStrDec(data.Diameter, 2, '.') + " mm";
  for (std::size_t k = 0; k < data.Temperatures.size(); ++k) {
    const int column = TemperatureColumn(data.Temperatures[k]);
    if (column == 0) continue;
    const std::vector<double>* losses[3] = {&data.LossF1, &data.LossF2, &data.LossFn};
    for (int row = 1; row <= 3; ++row) {
      const std::vector<double>& list = *losses[row - 1];
      if (k < list.size()) table[row][column] = LossText(list[k]);
    }
  }
  return data;
}

std::string TemperatureTitle(double t) {
  char text[32];
  std::snprintf(text, sizeof text, t < 100 ? "%4.0f°C" : "%3.0f°C", t);
  return text;
}

void FillCurves(TFeder& spring, TRelaxationChart& chart, std::string& error) {
  TRelaxation& relaxation = Relaxation();
  const double d = spring.Val(Cell::d);
  relaxation.Init(spring.WSCtrl.Werkstoff, d);
  error = relaxation.StatusText();
  if (relaxation.Status() != RelaxReady) return;
  const std::vector<double> temperatures = relaxation.Temperatures();
  const std::size_t n = std::min<std::size_t>(temperatures.size(), 4);
  for (std::size_t j = 0; j < n; ++j) {
    relaxation.SelectTemperature(static_cast<int>(j), false, d);
    TRelaxationCurve curve{TemperatureTitle(temperatures[j]), {}};
    // Whole steps of 2.5 count exactly, so the last point lies at 1400.
    for (int step = 1; step <= 560; ++step) {
      const double tau = 2.5 * step;
      const double r = relaxation.RelaxationAt(tau);
      if (!(r > 0)) break;
      curve.Points.push_back({tau, r, {}});
    }
    chart.Curves.push_back(std::move(curve));
  }
}

void FillMarkers(const TRelaxationData& data, TRelaxationChart& chart) {
  const double stresses[3] = {data.Tau1, data.Tau2, data.TauN};
  const char* const names[3] = {"tau 1", "tau 2", "tau n"};
  for (int i = 0; i < 3; ++i) {
    // The tops end at different heights so that the three labels never meet.
    if (stresses[i] > 0.01)
      chart.Markers[i] = {{stresses[i], -12, {}}, {stresses[i], 12.0 + i, names[i]}};
  }
}

}  // namespace

double CharacteristicAxisEnd(double x) {
  if (!(x > 0) || !std::isfinite(x)) return 20;
  int e = static_cast<int>(std::floor(std::log10(x)));
  // Divide by a power of ten, or multiply by one below 1, so that the quotient is exact where it
  // must be: 0.3 must give 3, not 2.9999.
  const auto scaled = [&](int exponent) {
    return exponent >= 0 ? x / std::pow(10.0, exponent) : x * std::pow(10.0, -exponent);
  };
  if (scaled(e) >= 10) ++e;
  if (scaled(e) < 1) --e;
  // A travel that misses a whole number by rounding noise (99.99999999999999) counts as it.
  double leading = scaled(e);
  if (std::abs(leading - std::round(leading)) < 1e-9 * leading) leading = std::round(leading);
  if (leading >= 10) {
    leading /= 10;
    ++e;
  }
  const double units = std::floor(leading + 1);
  return e >= 0 ? units * std::pow(10.0, e) : units / std::pow(10.0, -e);
}

bool HasRelaxationData(const std::string& materialCode) {
  switch (CodeNumber(materialCode)) {
    case 3: case 4: case 5: case 7: case 12: case 16: return true;
    default: return false;
  }
}

std::optional<TDiagramContent> BuildDiagramContent(TFeder* spring) {
  if (spring == nullptr || spring->FederArt == ArtNone) return std::nullopt;
  TFeder& f = *spring;
  TDiagramContent content;
  content.Art = f.FederArt;
  content.FileVersion = f.DatVers;
  content.Customer = f.Header(THeaderField::Firma);
  content.DrawingNo = f.Header(THeaderField::ZeichNr);
  content.Remark = f.Header(THeaderField::Bemerkung);
  content.FileName = std::filesystem::path(f.FileName).filename().string();

  const TWerkstoff* material = f.WSCtrl.Werkstoff;
  content.GoodmanVisible = f.FederArt == ArtDruck && f.Flag(Cell::Dauerfest);
  content.RelaxationVisible =
      f.FederArt == ArtDruck && material != nullptr && HasRelaxationData(material->Code);

  content.Characteristic = CharacteristicOf(f);
  content.Goodman = GoodmanOf(f);
  if (material != nullptr)
    content.MaterialLine =
        Translate(11450, "Werkstoff") + ":   " + material->Name + "   " + material->Norm;
  const TRelaxationData data = FillTable(f, content.Values);
  FillCurves(f, content.Relaxation, content.RelaxationError);
  FillMarkers(data, content.Relaxation);
  return content;
}

}  // namespace dodovir
