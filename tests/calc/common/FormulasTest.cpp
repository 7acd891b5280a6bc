// The shared numeric formulas feed every spring type, so their fallbacks (no NaN, no infinity)
// matter as much as their values.
#include "calc/common/Formulas.h"

#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

namespace dodovir {
namespace {

// Each case gives base and exponent, whether TryPower should succeed, and the value. The failing
// cases are a zero base, a negative base, a result too large for a double (10^400), and NaN in
// either operand. For all of them Power must return 0.
TEST(Power, ValuesAndFallbackForBasesWithoutLogarithm) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct TCase {
    double X, Y;
    bool Ok;
    double Expected;
  };
  const TCase cases[] = {
      {2, 10, true, 1024},  {8, 1.0 / 3, true, 2},   {16, -0.5, true, 0.25},
      {5, 0, true, 1},      {0, 2, false, 0},         {-8, 1.0 / 3, false, 0},
      {10, 400, false, 0},  {nan, 2, false, 0},       {2, nan, false, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.X << " ^ " << c.Y);
    // The tolerance is relative to the expected value, so a failing case with Expected 0 is held
    // to exactly 0.
    EXPECT_NEAR(Power(c.X, c.Y), c.Expected, 1e-12 * c.Expected);
    // The sentinel -7 lets the next check tell an output left alone from one overwritten with 0.
    double r = -7;  // untouched on failure
    EXPECT_EQ(TryPower(c.X, c.Y, r), c.Ok);
    // The tolerance is taken from r, not Expected, because on failure r keeps -7 while Expected is
    // 0.
    EXPECT_NEAR(r, c.Ok ? c.Expected : -7, 1e-12 * std::fabs(r));
  }
}

TEST(Roots, CubeAndFourthRootAreZeroForNonPositive) {
  EXPECT_NEAR(CubeRoot(27), 3, 1e-14);
  EXPECT_NEAR(CubeRoot(0.125), 0.5, 1e-15);
  EXPECT_NEAR(FourthRoot(16), 2, 1e-15);
  EXPECT_NEAR(FourthRoot(0.0081), 0.3, 1e-15);
  // Both roots must turn every input without a real positive root into 0, including NaN, instead
  // of passing the NaN on.
  for (const double x : {0.0, -8.0, -std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(CubeRoot(x), 0);
    EXPECT_EQ(FourthRoot(x), 0);
  }
}

TEST(Stresses, FormulasAndZeroWireDiameter) {
  // 8 * 20 * 100 / (pi * 8) and 32 * 1000 / (pi * 8).
  EXPECT_NEAR(ShearStress(100, 2, 20), 2000 / std::numbers::pi, 1e-9);
  EXPECT_NEAR(BendingStress(1000, 2), 4000 / std::numbers::pi, 1e-9);
  EXPECT_EQ(ShearStress(100, 0, 20), 0);
  EXPECT_EQ(BendingStress(1000, 0), 0);
  // d^3 underflows to 0 although d is not: still 0, never infinity.
  EXPECT_EQ(ShearStress(100, 1e-120, 20), 0);
  EXPECT_EQ(BendingStress(1000, 1e-120), 0);
}

// Only grades 1 to 3 have a factor. Grades 0 and 4 just beside that range, and a negative one,
// must all give 0.
TEST(GradeFactor, ThreeGradesAndNothingElse) {
  const std::pair<int, double> cases[] = {{1, 0.63}, {2, 1.0}, {3, 1.6},
                                          {0, 0},    {4, 0},   {-1, 0}};
  for (const auto& [grade, factor] : cases) {
    SCOPED_TRACE(grade);
    EXPECT_EQ(GradeFactor(grade), factor);
  }
}

}  // namespace
}  // namespace dodovir
