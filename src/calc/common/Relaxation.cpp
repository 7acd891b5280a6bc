// The measured relaxation data, their fitted coefficients and the selection of A and B.
#include "calc/common/Relaxation.h"

#include <charconv>
#include <cmath>

#include "calc/common/LinearInterpolation.h"
#include "calc/common/Formulas.h"
#include "model/Materials.h"

namespace dodovir {

namespace {

// These bound the arrays in TRelaxationMaterial. No data set may hold more diameters or
// temperatures than this.
constexpr int MaxDiameters = 3;
constexpr int MaxTemperatures = 4;

// The measured coefficients A and B of R(tau) for one table diameter at one table temperature.
struct TRecord {
  double TauFrom, TauTo;  // N/mm², the stress range of the measurement
  double A, B;
};

// A(d) = A0 + A1 * sqrt(d), B(d) = sqrt(B0 + B1 * sqrt(d)).
struct TFit {
  // Per temperature, A and B as functions of sqrt(d), used when SelectTemperature does not
  // interpolate.
  double A0, A1, B0, B1;
};

}  // namespace

// The counts say how many leading entries of each array are used. The unused rows and columns are
// zero-initialised and never read.
struct TRelaxationMaterial {
  int DiameterCount;
  double Diameters[MaxDiameters];
  int TemperatureCount;
  double Temperatures[MaxTemperatures];
  TRecord Records[MaxDiameters][MaxTemperatures];  // by diameter, then temperature
  TFit Fits[MaxTemperatures];                      // by temperature
};

namespace {

// Codes "03" and "04" share one data set.
constexpr TRelaxationMaterial Steel03 = {
    3, {1, 3, 6},
    3, {20, 40, 80},
    {{{500, 1150, -0.10077172, 3.7039645e-05},
      {500, 1150, -0.091236325, 5.9405568e-05},
      {500, 1150, -0.042956495, 7.8809372e-05}},
     {{460, 900, 0.28404185, 8.063743e-05},
      {460, 900, 0.65758757, 8.0306266e-05},
      {460, 900, 0.8218873, 0.00010303088}},
     {{350, 800, 0.47517698, 8.7414162e-05},
      {350, 800, 0.75043893, 9.9558395e-05},
      {350, 800, 1.1803043, 0.00011750664}}},
    {{-0.30374485, 0.31485361, -8.8388426e-10, 3.2786181e-09},
     {-0.11074679, 0.36633235, -1.1571752e-09, 4.5043477e-09},
     {-0.22518121, 0.49162568, 9.8375786e-10, 5.3386119e-09}}};

// Two diameters and three temperatures, so Records has two rows of three records and Fits has
// three entries.
constexpr TRelaxationMaterial Valve05 = {
    2, {1, 6},
    3, {20, 40, 80},
    {{{433, 850, -0.053210495, 7.9863416e-05},
      {433, 850, 0.19112135, 0.00010117852},
      {433, 850, 0.27691778, 0.00012133916}},
     {{366, 750, -0.28035496, 0.00011519111},
      {366, 750, 0.39704687, 0.00012082348},
      {366, 750, 0.70142342, 0.00013512539}}},
    {{0.10573523, -0.15667459, 1.5285824e-09, 4.4254131e-09},
     {0.032081278, 0.14182572, 7.2847486e-09, 3.0346307e-09},
     {0.01865489, 0.2933587, 1.1968014e-08, 2.3684478e-09}}};

// Only two temperatures, so each row of Records holds two records and Fits holds two entries.
constexpr TRelaxationMaterial Valve07 = {
    3, {1, 3, 6},
    2, {80, 160},
    {{{250, 1025, 0.059413177, 6.6289256e-05},
      {250, 1025, 0.1814797, 7.5936913e-05}},
     {{250, 950, 0.08241963, 8.4676805e-05},
      {250, 950, 0.26102182, 9.129067e-05}},
     {{250, 900, 0.12960196, 9.9796932e-05},
      {200, 800, 0.86152397, 0.00010276307}}},
    {{0.0069424708, 0.048365414, 5.5421016e-10, 3.4330516e-09},
     {-0.37353738, 0.4679376, 2.472627e-09, 3.3273972e-09}}};

constexpr TRelaxationMaterial Stainless12 = {
    2, {1, 6},
    4, {20, 80, 120, 160},
    {{{500, 1050, -0.21425495, 5.0101576e-05},
      {500, 1050, 0.16648881, 5.6790447e-05},
      {400, 1050, 0.46829014, 5.9222023e-05},
      {350, 1050, 0.85438488, 6.2692952e-05}},
     {{350, 760, 0.22006811, 7.0077722e-05},
      {350, 750, 0.63538782, 8.5966388e-05},
      {350, 750, 0.97752319, 9.6586783e-05},
      {350, 700, 0.98472663, 0.00013109443}}},
    {{-0.44716541, 0.30058954, 8.1900447e-10, 1.5795137e-09},
     {-0.010254739, 0.32558381, 3.2571719e-10, 2.5615236e-09},
     {0.166016, 0.35201778, -4.9666546e-10, 3.9354074e-09},
     {0.69332908, 0.13031969, -1.0980012e-09, 6.0852129e-09}}};

constexpr TRelaxationMaterial Stainless16 = {
    2, {1, 6},
    3, {80, 160, 240},
    {{{300, 1050, 0.31483248, 2.0850642e-05},
      {300, 1050, 0.50268978, 3.562467e-05},
      {300, 1050, 0.98670509, 3.1073932e-05}},
     {{300, 850, 0.40714458, 3.4609876e-05},
      {300, 850, 0.79027878, 3.4512408e-05},
      {200, 850, 1.3092636, 3.3213726e-05}}},
    {{0.22748113, 0.063348668, -1.0682156e-10, 6.0210833e-10},
     {0.33867383, 0.17392172, 1.3744326e-09, -5.5281477e-11},
     {0.79449359, 0.22296456, 8.7839338e-10, 9.5899095e-11}}};

// Maps the number from CodeNumber to its data set. Any other number gives null, which Init reports
// as RelaxNoData.
const TRelaxationMaterial* DataFor(int materialNumber) {
  switch (materialNumber) {
    case 3:
    case 4: return &Steel03;
    case 5: return &Valve05;
    case 7: return &Valve07;
    case 12: return &Stainless12;
    case 16: return &Stainless16;
    default: return nullptr;
  }
}

// The whole code as a decimal integer, 0 when it is anything else ("03" is 3, "3a" is 0).
int CodeNumber(const std::string& code) {
  int value = 0;
  const char* end = code.data() + code.size();
  // std::from_chars skips no spaces and accepts no '+'. " 3" and "+3" give 0, as do codes outside
  // the int range.
  const auto [ptr, ec] = std::from_chars(code.data(), end, value);
  return ec == std::errc() && ptr == end ? value : 0;
}

// (a + b * tau^1.5)^2 for tau > 0, else 0; 0 too where the arithmetic overflows.
double Relax(double a, double b, double tau) {
  double p = 0;
  // !(tau > 0) also rejects NaN. For a = 0.1, b = 1e-4 and tau = 400: tau^1.5 = 8000, b * p = 0.8,
  // and (0.9)^2 = 0.81.
  if (!(tau > 0) || !TryPower(tau, 1.5, p)) return 0;
  const double r = (a + b * p) * (a + b * p);
  return std::isfinite(r) ? r : 0;
}

}  // namespace

// Init with no material leaves status RelaxNoData and empty lists.
TRelaxation::TRelaxation() { Init(nullptr, 0); }

void TRelaxation::Init(const TWerkstoff* material, double d) {
  Status_ = RelaxReady;
  // Material_ and WireDiameter_ keep the arguments even when a check below fails.
  Material_ = material;
  WireDiameter_ = d;
  MaterialNumber_ = 0;  // a failed Init must not leave the data of an earlier material selectable
  SelectedDiameter_ = 0;
  Table_ = nullptr;
  Diameters_.clear();
  Temperatures_.clear();
  DiameterCount_ = 0;
  TemperatureCount_ = 0;
  DiameterIndex_ = 0;

  // The status is set before each early return, so that return leaves its reason. A null material
  // gives NoData, a d that is not positive or not finite gives InvalidDiameter, and a code without
  // a data set gives NoData.
  Status_ = RelaxNoData;
  if (!material) return;
  Status_ = RelaxInvalidDiameter;
  if (!(d > 0) || !std::isfinite(d)) return;
  Status_ = RelaxNoData;
  MaterialNumber_ = CodeNumber(material->Code);
  Table_ = DataFor(MaterialNumber_);
  if (!Table_) return;

  Diameters_.assign(Table_->Diameters, Table_->Diameters + Table_->DiameterCount);
  Temperatures_.assign(Table_->Temperatures, Table_->Temperatures + Table_->TemperatureCount);
  DiameterCount_ = Table_->DiameterCount;
  TemperatureCount_ = Table_->TemperatureCount;
  Status_ = RelaxReady;

  // Inside the table, the index becomes the last diameter <= d. For Steel03 {1, 3, 6} and d = 4,
  // the index is 1 and the selected diameter is 3. Outside the table, the index stays 0 and
  // SelectedDiameter_ stays 0.
  if (Diameters_.front() <= d && d <= Diameters_.back()) {
    for (int i = 0; i < DiameterCount_; ++i)
      if (Diameters_[i] <= d) DiameterIndex_ = i;
    SelectedDiameter_ = Diameters_[DiameterIndex_];
  }
}

// These texts stay German in every language: they are not program texts of the translation file.
std::string TRelaxation::StatusText() const {
  // The default case covers any status number other than the five constants.
  switch (Status_) {
    case RelaxReady: return {};
    case RelaxNoData: return "Für diesen Werkstoff kann keine Relaxationsberechnung durchgeführt werden.";
    case RelaxInvalidDiameter: return "Der Draht-Durchmesser ist ungültig.";
    case RelaxNoTemperatures: return "Es sind keine Temperaturen definiert.";
    case RelaxInvalidConfiguration: return "Ungültige Konfiguration.";
    default: return "unknown Error";
  }
}

void TRelaxation::SelectTemperature(int t, bool interpolate, double d) {
  // A and B are cleared first, so every failed selection leaves R(tau) = 0.
  A_ = 0;
  B_ = 0;
  // MaterialNumber_ comes from the last Init. A failed Init has set it to 0, so DataFor returns
  // null here.
  const TRelaxationMaterial* data = DataFor(MaterialNumber_);
  if (!data) {
    Status_ = RelaxNoData;
    return;
  }
  if (t < 0 || t >= data->TemperatureCount) {
    Status_ = RelaxInvalidConfiguration;
    return;
  }
  if (interpolate)
    SelectInterpolated(t, d);
  else
    SelectFitted(t, d);
}

void TRelaxation::SelectFitted(int t, double d) {
  // For Steel03 at t = 0 and d = 4: rootD = 2, A = -0.30374485 + 0.31485361 * 2 ≈ 0.32596, and x ≈
  // 5.673e-09, so B ≈ 7.53e-05.
  const TFit& fit = DataFor(MaterialNumber_)->Fits[t];
  double rootD = 0;
  if (TryPower(d, 0.5, rootD)) {
    A_ = fit.A0 + fit.A1 * rootD;
    const double x = fit.B0 + fit.B1 * rootD;
    double b = 0;
    // x = 0 gives B = 0 without the power function, which would fail on it.
    if (x < 0 || (x > 0 && !TryPower(x, 0.5, b))) {
      Status_ = RelaxInvalidConfiguration;
    } else {
      B_ = b;
      // A fit has no measured stress range behind it, so both bounds are 0.
      TauFrom_ = 0;
      TauTo_ = 0;
    }
  } else {
    Status_ = RelaxInvalidConfiguration;
  }
  // The diameter is recorded even when the fit failed; a non-finite d is stored as 0.
  SelectedDiameter_ = std::isfinite(d) ? d : 0;
}

void TRelaxation::SelectInterpolated(int t, double d) {
  // Only reached from SelectTemperature, which has already checked that the data exist and that t
  // is in range.
  const TRelaxationMaterial& data = *DataFor(MaterialNumber_);
  if (!std::isfinite(d)) {
    Status_ = RelaxInvalidConfiguration;
    return;
  }
  // Walks the diameters in ascending order. An exact match takes the record with its stress range.
  // A d below the next diameter takes the line through the neighbouring records, and at i = 0 this
  // also extrapolates for d below the first diameter. A d above the last diameter returns with A =
  // B = 0.
  for (int i = 0; i < data.DiameterCount; ++i) {
    const TRecord& here = data.Records[i][t];
    if (d == data.Diameters[i]) {
      A_ = here.A;
      B_ = here.B;
      TauFrom_ = here.TauFrom;
      TauTo_ = here.TauTo;
      SelectedDiameter_ = data.Diameters[i];
      return;
    }
    if (i == data.DiameterCount - 1) return;  // beyond the last table diameter
    if (d < data.Diameters[i + 1]) {
      const TRecord& next = data.Records[i + 1][t];
      TLineareInterpolation line;
      line.SetLine(data.Diameters[i], here.A, data.Diameters[i + 1], next.A);
      // For Steel03 at t = 0 and d = 2: A = -0.10077172 + (0.28404185 + 0.10077172) / 2 ≈ 0.09164.
      A_ = line.ValueAt(d);
      line.SetLine(data.Diameters[i], here.B, data.Diameters[i + 1], next.B);
      B_ = line.ValueAt(d);
      // An interpolated selection always reports the fixed range 300 to 1050, not the ranges of
      // the neighbouring records.
      TauFrom_ = 300;
      TauTo_ = 1050;
      SelectedDiameter_ = d;
      return;
    }
  }
}

// Before any successful selection A = B = 0, and Relax gives 0.
double TRelaxation::RelaxationAt(double tau) const { return Relax(A_, B_, tau); }

double TRelaxation::RelaxationFromTable(int t, double tau) const {
  // Uses the diameter index chosen by Init, not the d of the last selection.
  if (!Table_ || DiameterCount_ <= 0 || TemperatureCount_ <= 0) return 0;
  if (DiameterIndex_ < 0 || DiameterIndex_ >= DiameterCount_) return 0;
  if (t < 0 || t >= TemperatureCount_) return 0;
  const TRecord& record = Table_->Records[DiameterIndex_][t];
  // Only a tau in (0, TauTo] of the record gives a value.
  if (!(tau > 0 && tau <= record.TauTo)) return 0;
  return Relax(record.A, record.B, tau);
}

TRelaxation& Relaxation() {
  // A function-local static, initialised once on first call. Every caller shares it, so an Init
  // from one caller changes what all the others read.
  static TRelaxation relaxation;
  return relaxation;
}

}  // namespace dodovir
