// The tolerance tables are typed-in data read by interval rules; these cases pin the edge cells
// and each bound from both sides, where an off-by-one row or column shows.
#include "calc/common/Tolerances.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "model/Eyes.h"

namespace dodovir {
namespace {

// Small enough to step just across a table bound without reaching the next row or column, so each
// bound is probed from both sides.
constexpr double Eps = 1e-9;

struct TGradeCase {
  int Grade;
  double X;  // w (or d)
  double Y;  // D or L0
  double Expected;
};

// Every table that takes a grade and two sizes has this signature, so one loop checks them all to
// 1e-12.
void ExpectCases(double (*f)(int, double, double), const std::vector<TGradeCase>& cases) {
  for (const TGradeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "grade " << c.Grade << ", " << c.X << ", " << c.Y);
    EXPECT_NEAR(f(c.Grade, c.X, c.Y), c.Expected, 1e-12);
  }
}

TEST(CoilDiameterTolerance, RowsIncludeUpperBoundsAndColumnsFollowW) {
  ExpectCases(CoilDiameterTolerance,
              {
                  {1, 8, 1.0, 0.05},  // w = 8 in the first column, D = 1 in the first row
                  {1, 8, 120, 0.7},
                  {1, 4, 0.63, 0.05},
                  {1, 4, 0.63 - Eps, 0},
                  {1, 4 - Eps, 1, 0},
                  {2, 8, 1.6, 0.08},       // upper bound of row 1..1.6
                  {2, 8, 1.6 + Eps, 0.1},  // next row
                  {2, 8 + Eps, 1.6, 0.1},  // next column
                  {2, 14, 1.6, 0.1},
                  {2, 14 + Eps, 1.6, 0.15},
                  {3, 20, 200, 6.6},  // last cell
                  {3, 20 + Eps, 200, 0},
                  {3, 20, 200 + Eps, 0},
                  {1, 20, 200, 1.7},
                  {3, 4, 0.63, 0.1},
                  {0, 8, 10, 0},
                  {4, 8, 10, 0},
              });
}

TEST(CoilDiameterTolerance, GrowsWithDiameterIndexAndGrade) {
  // Catches a transposed or mistyped cell: no larger spring has a tighter tolerance.
  const double ds[] = {0.63, 1, 1.6, 2.5, 4, 6.3, 10, 16, 25, 31.5, 40, 50, 63, 80, 100, 125, 160,
                       200};
  const double ws[] = {8, 14, 20};
  for (int grade = 1; grade <= 3; ++grade) {
    // Checks 18 diameters by 3 columns for each of the 3 grades: every value is positive, not
    // below the row or column before it, and above the lower grade's.
    for (int i = 0; i < 18; ++i) {
      for (int j = 0; j < 3; ++j) {
        const double v = CoilDiameterTolerance(grade, ws[j], ds[i]);
        SCOPED_TRACE(testing::Message() << grade << " " << ws[j] << " " << ds[i]);
        EXPECT_GT(v, 0);
        if (i > 0) {
          EXPECT_GE(v, CoilDiameterTolerance(grade, ws[j], ds[i - 1]));
        }
        if (j > 0) {
          EXPECT_GE(v, CoilDiameterTolerance(grade, ws[j - 1], ds[i]));
        }
        if (grade > 1) {
          EXPECT_GT(v, CoilDiameterTolerance(grade - 1, ws[j], ds[i]));
        }
      }
    }
  }
}

// The largest diameter allowed depends on the grade: 100 for grade 1 and 160 for grades 2 and 3;
// past it, below 0.63, beyond w = 20 or at grade 4 the result is 0.
TEST(TensionCoilDiameterTolerance, DiameterLimitByGrade) {
  ExpectCases(TensionCoilDiameterTolerance, {
                                                {1, 8, 120, 0},
                                                {1, 8, 100, 0.6},
                                                {1, 8, 100 + Eps, 0},
                                                {2, 8, 160, 1.8},
                                                {2, 8, 160 + Eps, 0},
                                                {3, 20, 160, 5.4},
                                                {3, 8, 160 + Eps, 0},
                                                {1, 8, 0.63 - Eps, 0},
                                                {2, 20 + Eps, 10, 0},
                                                {4, 8, 10, 0},
                                            });
}

// The cases show a floor of 0.07: grade 1 with d 1 and D 2 comes out at 0.0315 and is raised, and
// d at or below 0 or grade 5 gives only the floor.
TEST(TorsionCoilDiameterTolerance, FormulaWithFloor) {
  ExpectCases(TorsionCoilDiameterTolerance,
              {
                  {2, 1, 10, 0.25},
                  {3, 2, 20, 1.6 * 0.025 * 20 / std::pow(2.0, 0.17)},
                  {1, 1, 2, 0.07},   // 0.0315 is raised
                  {2, 0, 10, 0.07},  // no d: only the floor
                  {2, -1, 10, 0.07},
                  {5, 1, 10, 0.07},
              });
}

TEST(ForceToleranceBase, RowsAndInterpolationInD) {
  // The expected row value is (c0 + c1 / D²)², with c0 and c1 taken from the row for d.
  auto base = [](double c0, double c1, double coilDiameter) {
    const double b = c0 + c1 / (coilDiameter * coilDiameter);
    return b * b;
  };
  struct TCase {
    double d, D, Expected;
  };
  const TCase cases[] = {
      {0.07, 1, base(0.113762749, 0.012685254, 1)},                        // first row
      {16, 100, base(10.95151358, 78539.47518, 100)},                      // last row
      {1, 10, base(1.025377939, 30.35255109, 10)},                         // a row
      {1.05, 10, (base(1.025377939, 30.35255109, 10) +                     // halfway
                  base(1.073141812, 44.35926025, 10)) / 2},
      {15.5, 80, base(9.626457361, 52853.16282, 80) * 0.25 +               // three quarters
                     base(10.95151358, 78539.47518, 80) * 0.75},
      {0.07 - Eps, 1, 0},
      {16 + Eps, 100, 0},
      {1, 0, 0},
      {1, -5, 0},
      {1, 1e-200, 0},  // D² underflows: no infinity
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "d " << c.d << ", D " << c.D);
    // The tolerance is relative because expected values span many orders of magnitude between the
    // first and last rows.
    EXPECT_NEAR(ForceToleranceBase(c.d, c.D), c.Expected, 1e-12 * std::fabs(c.Expected));
  }
}

TEST(CoilFactors, CompressionClampsAtTwoTensionHasARange) {
  // Compression uses 1.477338691 / w + 0.811626011, with any w below 2 treated as 2, so w = 1 and
  // w = 0 both give the value at 2.
  EXPECT_DOUBLE_EQ(CoilFactorCompression(4), 1.477338691 / 4 + 0.811626011);
  EXPECT_DOUBLE_EQ(CoilFactorCompression(2), 1.477338691 / 2 + 0.811626011);
  EXPECT_DOUBLE_EQ(CoilFactorCompression(1), CoilFactorCompression(2));
  EXPECT_DOUBLE_EQ(CoilFactorCompression(0), CoilFactorCompression(2));

  // Tension uses 5.472084891 / w + 0.707439791, only for w from 3 to 200; outside that range it
  // gives 0.
  EXPECT_DOUBLE_EQ(CoilFactorTension(3), 5.472084891 / 3 + 0.707439791);
  EXPECT_DOUBLE_EQ(CoilFactorTension(200), 5.472084891 / 200 + 0.707439791);
  EXPECT_EQ(CoilFactorTension(3 - Eps), 0);
  EXPECT_EQ(CoilFactorTension(200 + Eps), 0);
  EXPECT_EQ(CoilFactorTension(0), 0);
}

TEST(LengthTolerance, TableAndPercentageAbove400) {
  // Up to L0 = 400 the value comes from the table, with L0 = 0 in the first row; above 400 it is a
  // share of L0: 500 gives 5, 7.5 and 10 for grades 1 to 3, that is 1, 1.5 and 2 percent.
  ExpectCases(LengthTolerance, {
                                   {1, 8, 0, 0.3},
                                   {1, 8, 10, 0.3},
                                   {1, 8, 10 + Eps, 0.4},
                                   {1, 8 + Eps, 10, 0.4},
                                   {2, 4, 16, 0.5},
                                   {3, 20, 25, 1.3},
                                   {1, 8, 400, 2.5},
                                   {3, 20, 400, 6.5},
                                   {1, 8, 500, 5},
                                   {2, 20, 500, 7.5},
                                   {3, 8, 500, 10},
                                   {1, 8, -Eps, 0},
                                   {1, 4 - Eps, 10, 0},
                                   {1, 20 + Eps, 10, 0},
                                   {0, 8, 10, 0},
                                   {4, 8, 500, 0},
                               });
}

TEST(EyePositionTolerance, RowsAndInterpolationInW) {
  struct TCase {
    double w, n, Expected;
  };
  // Each row gives a + b·√n for its w, and between rows the value is interpolated linearly in w; w
  // outside 4 to 20 or n outside 3 to 300 gives 0.
  const TCase cases[] = {
      {4, 9, 1.975803533 + 5.058076649 * 3},
      {20, 300, 2.763175503 + 11.26037771 * std::sqrt(300.0)},
      {12.5, 3, 2.186019615 + 7.361253224 * std::sqrt(3.0)},
      {9, 4, ((1.532827354 + 5.639846917 * 2) + (1.667156136 + 6.233893861 * 2)) / 2},
      {19, 16, (2.901071384 + 9.053685345 * 4) * 0.25 + (2.763175503 + 11.26037771 * 4) * 0.75},
      {4 - Eps, 9, 0},
      {20 + Eps, 9, 0},
      {8, 3 - Eps, 0},
      {8, 300 + Eps, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "w " << c.w << ", n " << c.n);
    EXPECT_NEAR(EyePositionTolerance(c.w, c.n), c.Expected, 1e-12);
  }
}

TEST(EyeOffsetAllowance, MultipleOfDByGradeAndW) {
  TOese eye;
  eye.Typ = 2;
  struct TCase {
    const TOese* Eye;
    int Grade;
    double Di, LH, w, Expected;  // d = 2 throughout
  };
  // With d = 2 the allowance is a multiple of d: grade 1, 2 and 3 at w = 5 give 1, 2 and 4. LH up
  // to 1.5 times Di still counts, while a null eye, zero Di or LH, grade 0 or 4, or w past 12
  // gives 0.
  const TCase cases[] = {
      {&eye, 1, 10, 8, 5, 1},     {&eye, 2, 10, 8, 5, 2},      {&eye, 3, 10, 8, 5, 4},
      {&eye, 1, 10, 8, 6, 1.5},   {&eye, 2, 10, 8, 12, 3},     {&eye, 3, 10, 8, 12, 6},
      {&eye, 2, 10, 8, 12 + Eps, 0},
      {&eye, 2, 10, 15, 5, 2},    // LH = 1.5 Di still counts
      {&eye, 2, 10, 16, 5, 0},    // LH = 1.6 Di does not
      {&eye, 2, 10, 0, 5, 0},     {&eye, 2, 0, 8, 5, 0},       {nullptr, 2, 10, 8, 5, 0},
      {&eye, 0, 10, 8, 5, 0},     {&eye, 4, 10, 8, 5, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "grade " << c.Grade << ", Di " << c.Di << ", LH " << c.LH
                                    << ", w " << c.w);
    EXPECT_EQ(EyeOffsetAllowance(c.Eye, c.Grade, c.Di, c.LH, 2, c.w), c.Expected);
  }
}

}  // namespace
}  // namespace dodovir
