// The two-point line interpolates relaxation coefficients between wire diameters; a vertical line
// must fall back to y1 rather than divide by zero.
#include "calc/common/LinearInterpolation.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace dodovir {
namespace {

TEST(LinearInterpolation, LineThroughTwoPointsInterpolatesAndExtrapolates) {
  TLineareInterpolation line;
  ASSERT_TRUE(line.SetLine(3, 0.28404185, 6, 0.47517698));
  EXPECT_DOUBLE_EQ(line.ValueAt(3), 0.28404185);
  EXPECT_DOUBLE_EQ(line.ValueAt(6), 0.47517698);
  EXPECT_DOUBLE_EQ(line.ValueAt(4.5), (0.28404185 + 0.47517698) / 2);
  EXPECT_DOUBLE_EQ(line.ValueAt(0), 0.28404185 - (0.47517698 - 0.28404185));

  ASSERT_TRUE(line.SetLine(6, 10, 1, 0));  // points given right to left
  EXPECT_DOUBLE_EQ(line.Slope(), 2);
  EXPECT_DOUBLE_EQ(line.ValueAt(2), 2);
}

TEST(LinearInterpolation, EqualXGivesFalseAndY1Everywhere) {
  TLineareInterpolation line;
  EXPECT_DOUBLE_EQ(line.ValueAt(5), 0);  // no line set yet

  ASSERT_TRUE(line.SetLine(0, 0, 1, 100));  // a steep line first: its slope must not survive
  EXPECT_FALSE(line.SetLine(2, 7, 2, 9));
  EXPECT_EQ(line.Slope(), 0);
  for (double x : {2.0, -1e6, 1e6, std::numeric_limits<double>::infinity()})
    EXPECT_EQ(line.ValueAt(x), 7) << "x = " << x;
}

TEST(LinearInterpolation, SlopeThatOverflowsCountsAsNoLine) {
  TLineareInterpolation line;
  EXPECT_FALSE(line.SetLine(0, -1e308, 1e-300, 1e308));
  EXPECT_EQ(line.ValueAt(1), -1e308);
}

}  // namespace
}  // namespace dodovir
