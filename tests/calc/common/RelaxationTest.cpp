// Relaxation feeds the force losses of compression springs and the relaxation diagram, so the
// data cells, the selection rules and every failure status are held here.
#include "calc/common/Relaxation.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/Materials.h"
#include "model/ScopedTranslation.h"

namespace dodovir {
namespace {

// Both values are fed in as diameters and stresses to show each one is refused rather than carried
// into the results.
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Only the code is set, because the relaxation data is chosen by code alone, parsed as a whole
// number.
std::unique_ptr<TWerkstoff> Material(const std::string& code) {
  auto m = std::make_unique<TWerkstoff>();
  m->Code = code;
  return m;
}

// Ready for `code` and d, with status 0 asserted.
void InitReady(TRelaxation& r, const TWerkstoff& material, double d) {
  // An ASSERT inside a void helper ends only the helper; the calling test goes on after a failure.
  r.Init(&material, d);
  ASSERT_EQ(r.Status(), RelaxReady) << material.Code << " d=" << d;
}

// Every relaxation value checked here is (A + B tau^1.5)^2, so the expectations square the sum.
double Squared(double x) { return x * x; }

// A fresh object behaves like an Init without material: no data, empty lists and relaxation 0.
TEST(Relaxation, StartsAsIfInitialisedWithoutMaterial) {
  TRelaxation r;
  EXPECT_EQ(r.Status(), RelaxNoData);
  EXPECT_TRUE(r.Temperatures().empty());
  EXPECT_TRUE(r.Diameters().empty());
  EXPECT_EQ(r.RelaxationAt(500), 0);
}

// Index is the largest list diameter not above d, for d inside the list. With {1, 3, 6}: d 2 gives
// 0, d 3 gives 1, d 6 gives 2. With {1, 6}, d 5.99 gives 0. Outside the range the index is 0 and
// the selected diameter 0.
TEST(Relaxation, InitStatusListsAndDiameterIndex) {
  struct TCase {
    const char* Code;  // nullptr: no material
    double D;
    int Status;
    std::vector<double> Temperatures, Diameters;
    int Index;
    double Selected;
  };
  const std::vector<double> none;
  // "3" selects the same data as "03", while "3a", "", "02", "19" and a missing material have
  // none. Any bad diameter is refused once a material with data is given.
  const TCase cases[] = {
      {nullptr, 2, RelaxNoData, none, none, 0, 0},
      {nullptr, 0, RelaxNoData, none, none, 0, 0},  // the material is checked first
      {"03", 0, RelaxInvalidDiameter, none, none, 0, 0},
      {"03", -1, RelaxInvalidDiameter, none, none, 0, 0},
      {"03", NaN, RelaxInvalidDiameter, none, none, 0, 0},
      {"03", Inf, RelaxInvalidDiameter, none, none, 0, 0},
      {"19", 2, RelaxNoData, none, none, 0, 0},
      {"02", 2, RelaxNoData, none, none, 0, 0},
      {"", 2, RelaxNoData, none, none, 0, 0},
      {"3a", 2, RelaxNoData, none, none, 0, 0},  // not a number as a whole
      {"03", 2, RelaxReady, {20, 40, 80}, {1, 3, 6}, 0, 1},
      {"3", 2, RelaxReady, {20, 40, 80}, {1, 3, 6}, 0, 1},
      {"04", 3, RelaxReady, {20, 40, 80}, {1, 3, 6}, 1, 3},
      {"03", 6, RelaxReady, {20, 40, 80}, {1, 3, 6}, 2, 6},
      {"03", 1, RelaxReady, {20, 40, 80}, {1, 3, 6}, 0, 1},
      {"03", 7, RelaxReady, {20, 40, 80}, {1, 3, 6}, 0, 0},   // beyond the last diameter
      {"03", 0.5, RelaxReady, {20, 40, 80}, {1, 3, 6}, 0, 0}, // below the first
      {"05", 5.99, RelaxReady, {20, 40, 80}, {1, 6}, 0, 1},
      {"07", 5.9, RelaxReady, {80, 160}, {1, 3, 6}, 1, 3},
      {"12", 6, RelaxReady, {20, 80, 120, 160}, {1, 6}, 1, 6},
      {"16", 2, RelaxReady, {80, 160, 240}, {1, 6}, 0, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Code ? c.Code : "(none)") + " d=" + std::to_string(c.D));
    const auto material = Material(c.Code ? c.Code : "");
    TRelaxation r;
    // The material object is created even for the null case, but only its address is withheld.
    r.Init(c.Code ? material.get() : nullptr, c.D);
    EXPECT_EQ(r.Status(), c.Status);
    EXPECT_EQ(r.Temperatures(), c.Temperatures);
    EXPECT_EQ(r.Diameters(), c.Diameters);
    EXPECT_EQ(r.DiameterIndex(), c.Index);
    EXPECT_EQ(r.SelectedDiameter(), c.Selected);
  }
}

TEST(Relaxation, FailedInitForgetsTheEarlierMaterial) {
  const auto steel = Material("03");
  TRelaxation r;
  InitReady(r, *steel, 3);

  r.Init(steel.get(), 0);
  EXPECT_EQ(r.Status(), RelaxInvalidDiameter);
  EXPECT_TRUE(r.Temperatures().empty());
  EXPECT_TRUE(r.Diameters().empty());
  EXPECT_EQ(r.DiameterIndex(), 0);
  // A failed Init leaves no table either: the table value of the old material is gone too.
  EXPECT_EQ(r.RelaxationFromTable(0, 500), 0);

  r.SelectTemperature(0, false, 3);  // no selection from the data of the earlier Init
  EXPECT_EQ(r.Status(), RelaxNoData);
  EXPECT_EQ(r.A(), 0);
  EXPECT_EQ(r.B(), 0);
}

TEST(Relaxation, StatusTexts) {
  const auto steel = Material("03");
  const auto brass = Material("17");
  TRelaxation r;
  InitReady(r, *steel, 2);
  EXPECT_EQ(r.StatusText(), "");
  r.Init(brass.get(), 2);
  EXPECT_EQ(r.StatusText(),
            "Für diesen Werkstoff kann keine Relaxationsberechnung durchgeführt werden.");
  r.Init(steel.get(), 0);
  EXPECT_EQ(r.StatusText(), "Der Draht-Durchmesser ist ungültig.");
  InitReady(r, *steel, 2);
  // Temperature 0 is valid, but a selection diameter of 0 makes the configuration invalid.
  r.SelectTemperature(0, false, 0);
  EXPECT_EQ(r.StatusText(), "Ungültige Konfiguration.");

  // Shown as they are, whatever the language.
  test::TScopedTranslation translation(
      {{14051, "Der Draht-Durchmesser ist ungültig.", "The wire diameter is invalid.", "Le fil"}});
  translation.Select(LangEnglish);
  r.Init(steel.get(), -1);
  EXPECT_EQ(r.StatusText(), "Der Draht-Durchmesser ist ungültig.");
}

// At d = 4 the root of d is 2, so A = a0 + 2 a1 and B = sqrt(b0 + 2 b1) straight from the printed
// coefficients: the first and last row of every material and a few in between.
TEST(Relaxation, FittedCoefficientsAtTheTableEdges) {
  // T indexes Temperatures() of the material: "12" has four, so 3 is its last row.
  struct TCase {
    const char* Code;
    int T;
    double A0, A1, B0, B1;
  };
  const TCase cases[] = {
      {"03", 0, -0.30374485, 0.31485361, -8.8388426e-10, 3.2786181e-09},
      {"04", 1, -0.11074679, 0.36633235, -1.1571752e-09, 4.5043477e-09},
      {"03", 2, -0.22518121, 0.49162568, 9.8375786e-10, 5.3386119e-09},
      {"05", 0, 0.10573523, -0.15667459, 1.5285824e-09, 4.4254131e-09},
      {"05", 2, 0.01865489, 0.2933587, 1.1968014e-08, 2.3684478e-09},
      {"07", 0, 0.0069424708, 0.048365414, 5.5421016e-10, 3.4330516e-09},
      {"07", 1, -0.37353738, 0.4679376, 2.472627e-09, 3.3273972e-09},
      {"12", 0, -0.44716541, 0.30058954, 8.1900447e-10, 1.5795137e-09},
      {"12", 2, 0.166016, 0.35201778, -4.9666546e-10, 3.9354074e-09},
      {"12", 3, 0.69332908, 0.13031969, -1.0980012e-09, 6.0852129e-09},
      {"16", 0, 0.22748113, 0.063348668, -1.0682156e-10, 6.0210833e-10},
      {"16", 1, 0.33867383, 0.17392172, 1.3744326e-09, -5.5281477e-11},
      {"16", 2, 0.79449359, 0.22296456, 8.7839338e-10, 9.5899095e-11},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Code) + " t=" + std::to_string(c.T));
    const auto material = Material(c.Code);
    TRelaxation r;
    InitReady(r, *material, 4);
    r.SelectTemperature(c.T, false, 4);
    EXPECT_EQ(r.Status(), RelaxReady);
    const double a = c.A0 + 2 * c.A1, b = std::sqrt(c.B0 + 2 * c.B1);
    EXPECT_NEAR(r.A(), a, 1e-12 * std::fabs(a));
    EXPECT_NEAR(r.B(), b, 1e-12 * b);
    EXPECT_EQ(r.SelectedDiameter(), 4);
    // A fitted selection carries no stress range, so both bounds stay 0.
    EXPECT_EQ(r.TauFrom(), 0);
    EXPECT_EQ(r.TauTo(), 0);
    // 900^1.5 = 27000, and this is the value RelaxationAt must square.
    EXPECT_NEAR(r.RelaxationAt(900), Squared(a + b * std::pow(900, 1.5)), 1e-9);
  }
}

TEST(Relaxation, FittedSelectionFailures) {
  const auto steel = Material("03");
  const auto valve = Material("07");
  TRelaxation r;

  // 3.2786181e-09 * sqrt(0.05) - 8.8388426e-10 < 0: B has no root.
  InitReady(r, *steel, 0.05);
  r.SelectTemperature(0, false, 0.05);
  EXPECT_EQ(r.Status(), RelaxInvalidConfiguration);
  EXPECT_NEAR(r.A(), -0.30374485 + 0.31485361 * std::sqrt(0.05), 1e-12);
  // A is still set from the fit while B falls to 0, and the selected diameter is kept.
  EXPECT_EQ(r.B(), 0);
  EXPECT_EQ(r.SelectedDiameter(), 0.05);
  // Only Init clears the status: a later good selection sets B but keeps the failure visible.
  r.SelectTemperature(2, false, 0.05);
  EXPECT_GT(r.B(), 0);
  EXPECT_EQ(r.Status(), RelaxInvalidConfiguration);

  // An invalid selection diameter clears A and B. Even for NaN and infinity, the selected diameter
  // handed out stays finite.
  for (double d : {0.0, -2.0, NaN, Inf}) {
    SCOPED_TRACE("d=" + std::to_string(d));
    InitReady(r, *steel, 2);
    r.SelectTemperature(1, false, d);
    EXPECT_EQ(r.Status(), RelaxInvalidConfiguration);
    EXPECT_EQ(r.A(), 0);
    EXPECT_EQ(r.B(), 0);
    EXPECT_TRUE(std::isfinite(r.SelectedDiameter()));
  }

  // "07" has two temperatures.
  for (int t : {2, -1}) {
    InitReady(r, *valve, 2);
    r.SelectTemperature(0, false, 2);
    ASSERT_GT(r.A(), 0);
    r.SelectTemperature(t, t == 2, 2);
    EXPECT_EQ(r.Status(), RelaxInvalidConfiguration) << "t=" << t;
    EXPECT_EQ(r.A(), 0);
    EXPECT_EQ(r.B(), 0);
  }
}

// With interpolate true the values come from records. An exact diameter takes its record and
// stress range; otherwise it is linear in d.
TEST(Relaxation, TableSelectionTakesOrInterpolatesRecords) {
  struct TCase {
    const char* Code;
    int T;
    double D;
    double A, B, TauFrom, TauTo;
  };
  // For "12", d 2 lies (2 - 1) / (6 - 1) = 1/5 of the way along. For "03", d 0.5 gives (0.5 - 1) /
  // (3 - 1) = -1/4 along the first two records.
  const TCase cases[] = {
      // Records hit exactly: the first and last cell of each material and some between.
      {"03", 0, 1, -0.10077172, 3.7039645e-05, 500, 1150},
      {"04", 1, 3, 0.65758757, 8.0306266e-05, 460, 900},
      {"03", 2, 6, 1.1803043, 0.00011750664, 350, 800},
      {"05", 0, 1, -0.053210495, 7.9863416e-05, 433, 850},
      {"05", 2, 6, 0.70142342, 0.00013512539, 366, 750},
      {"07", 0, 1, 0.059413177, 6.6289256e-05, 250, 1025},
      {"07", 1, 3, 0.26102182, 9.129067e-05, 250, 950},
      {"07", 1, 6, 0.86152397, 0.00010276307, 200, 800},
      {"12", 0, 1, -0.21425495, 5.0101576e-05, 500, 1050},
      {"12", 2, 1, 0.46829014, 5.9222023e-05, 400, 1050},
      {"12", 3, 6, 0.98472663, 0.00013109443, 350, 700},
      {"16", 0, 1, 0.31483248, 2.0850642e-05, 300, 1050},
      {"16", 2, 6, 1.3092636, 3.3213726e-05, 200, 850},
      // Between two diameters: linear in d, and the stress range of the interpolation.
      {"03", 1, 4.5, (0.65758757 + 0.75043893) / 2, (8.0306266e-05 + 9.9558395e-05) / 2, 300,
       1050},
      {"12", 3, 2, 0.85438488 + (0.98472663 - 0.85438488) / 5,
       6.2692952e-05 + (0.00013109443 - 6.2692952e-05) / 5, 300, 1050},
      // Below the first diameter the line through the first two records continues.
      {"03", 0, 0.5, -0.10077172 - (0.28404185 + 0.10077172) / 4,
       3.7039645e-05 - (8.063743e-05 - 3.7039645e-05) / 4, 300, 1050},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Code) + " t=" + std::to_string(c.T) + " d=" + std::to_string(c.D));
    const auto material = Material(c.Code);
    TRelaxation r;
    InitReady(r, *material, c.D);
    r.SelectTemperature(c.T, true, c.D);
    EXPECT_EQ(r.Status(), RelaxReady);
    EXPECT_NEAR(r.A(), c.A, 1e-12);
    EXPECT_NEAR(r.B(), c.B, 1e-15);
    EXPECT_EQ(r.TauFrom(), c.TauFrom);
    EXPECT_EQ(r.TauTo(), c.TauTo);
    EXPECT_DOUBLE_EQ(r.SelectedDiameter(), c.D);
  }
}

TEST(Relaxation, TableSelectionBeyondTheLastDiameterSelectsNothing) {
  const auto steel = Material("03");
  TRelaxation r;
  InitReady(r, *steel, 7);
  r.SelectTemperature(0, false, 7);
  ASSERT_GT(r.B(), 0);
  // The fitted selection at d 7 gives B > 0, but a table selection past the last diameter clears A
  // and B while the status stays ready.
  r.SelectTemperature(0, true, 7);
  EXPECT_EQ(r.Status(), RelaxReady);
  EXPECT_EQ(r.A(), 0);
  EXPECT_EQ(r.B(), 0);
  EXPECT_EQ(r.RelaxationAt(500), 0);
}

TEST(Relaxation, RelaxationAtSquaresAndIsZeroWithoutStress) {
  const auto stainless = Material("12");
  TRelaxation r;
  InitReady(r, *stainless, 1);
  r.SelectTemperature(0, true, 1);  // A = -0.21425495: the sum is negative at low stress
  EXPECT_NEAR(r.RelaxationAt(100), Squared(-0.21425495 + 5.0101576e-05 * 1000), 1e-12);
  EXPECT_NEAR(r.RelaxationAt(800), Squared(-0.21425495 + 5.0101576e-05 * std::pow(800, 1.5)),
              1e-12);
  // Zero, negative, NaN and infinite stresses all give 0. So does 1e300, whose 1.5 power
  // overflows.
  for (double tau : {0.0, -5.0, NaN, Inf, 1e300})
    EXPECT_EQ(r.RelaxationAt(tau), 0) << "tau=" << tau;
  // A + B tau^1.5 is negative at low stress here, but the square keeps every value at or above 0
  // across the whole range.
  for (double tau = 2.5; tau <= 1400; tau += 2.5) ASSERT_GE(r.RelaxationAt(tau), 0) << tau;
}

TEST(Relaxation, RelaxationFromTableUsesTheRecordOfTheDiameterIndex) {
  const auto steel = Material("03");
  TRelaxation r;
  InitReady(r, *steel, 3.5);  // diameter index 1: records of d = 3, stress up to 900
  const double at900 = Squared(0.28404185 + 8.063743e-05 * 27000);
  EXPECT_NEAR(r.RelaxationFromTable(0, 900), at900, 1e-12);
  // 100^1.5 = 1000, from the same d = 3 record as at 900.
  EXPECT_NEAR(r.RelaxationFromTable(0, 100), Squared(0.28404185 + 8.063743e-05 * 1000), 1e-12);
  // The record's upper stress of 900 bounds the input: just above it the value is 0, not an
  // extrapolation.
  EXPECT_EQ(r.RelaxationFromTable(0, 900.001), 0);
  EXPECT_EQ(r.RelaxationFromTable(0, 0), 0);
  EXPECT_EQ(r.RelaxationFromTable(0, NaN), 0);
  // "03" has three temperatures, so index 3 and index -1 both fall outside and give 0.
  EXPECT_EQ(r.RelaxationFromTable(3, 500), 0);
  EXPECT_EQ(r.RelaxationFromTable(-1, 500), 0);
  // The selection does not matter to the table value.
  r.SelectTemperature(2, true, 6);
  EXPECT_NEAR(r.RelaxationFromTable(0, 900), at900, 1e-12);

  // Outside the table the diameter index is 0: the records of d = 1.
  InitReady(r, *steel, 7);
  // The d = 1 record at temperature index 2 still covers a stress of 1150.
  EXPECT_NEAR(r.RelaxationFromTable(2, 1150),
              Squared(-0.042956495 + 7.8809372e-05 * 1150 * std::sqrt(1150.0)), 1e-12);
}

// Whatever the caller passes, no value handed out is NaN or infinite.
TEST(Relaxation, NothingReturnsNaNOrInfinity) {
  // The values cover each side of every edge: invalid, tiny, table edges, past the table, huge and
  // non-finite.
  const double ds[] = {-1, 0, 1e-300, 0.01, 0.05, 1, 2.5, 3, 6, 7, 1e300, Inf, -Inf, NaN};
  const double taus[] = {-1, 0, 1e-300, 2.5, 500, 1400, 1e300, Inf, NaN};
  for (const char* code : {"03", "05", "07", "12", "16"}) {
    const auto material = Material(code);
    TRelaxation r;
    for (double d : ds) {
      // Indices run from -1 to 4, which covers out-of-range on both sides for every material,
      // whatever its count of temperatures.
      for (int t = -1; t <= 4; ++t) {
        for (bool interpolate : {false, true}) {
          // Init runs again for each combination, so no selection carries over from the previous
          // one.
          r.Init(material.get(), d);
          r.SelectTemperature(t, interpolate, d);
          const double values[] = {r.A(), r.B(), r.TauFrom(), r.TauTo(), r.SelectedDiameter()};
          for (double v : values)
            ASSERT_TRUE(std::isfinite(v)) << code << " d=" << d << " t=" << t;
          for (double tau : taus) {
            ASSERT_TRUE(std::isfinite(r.RelaxationAt(tau))) << code << " d=" << d << " t=" << t;
            ASSERT_TRUE(std::isfinite(r.RelaxationFromTable(t, tau))) << code << " d=" << d;
            ASSERT_GE(r.RelaxationAt(tau), 0);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace dodovir
