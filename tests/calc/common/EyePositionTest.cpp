// The eye position dialog converts coil numbers to angles and back; raised eyes shift both ways.
#include "calc/common/EyePosition.h"

#include <gtest/gtest.h>

#include "model/Eyes.h"

namespace dodovir {
namespace {

class EyePositionTest : public testing::Test {
protected:
  EyePositionTest() {
    Flat.Typ = 2;    // whole German eye
    Raised.Typ = 4;  // the same, raised sideways
  }
  TOese Flat;
  TOese Raised;
};

TEST_F(EyePositionTest, AngleFromCoilsWithRaisedEyes) {
  struct TCase {
    const TOese* Eye1;
    const TOese* Eye2;
    double n, Angle;
  };
  const TCase cases[] = {
      {&Flat, &Flat, 10.25, 90},     {nullptr, nullptr, 10.25, 90}, {&Raised, &Flat, 10.25, 180},
      {&Flat, &Raised, 10.25, 180},  {&Raised, &Raised, 10.25, 270},
      {&Raised, &Raised, 10.5, 0},   // exactly 360 wraps
      {&Raised, &Raised, 10.75, 90},  // 450 wraps once
      {&Flat, &Flat, 10, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "n " << c.n << ", raised " << TLstOese::IsRaised(c.Eye1)
                                    << TLstOese::IsRaised(c.Eye2));
    EXPECT_NEAR(EyePosition(c.Eye1, c.Eye2, c.n), c.Angle, 1e-9);
  }
}

TEST_F(EyePositionTest, CoilsFromAngleKeepTheWholeCoils) {
  EXPECT_NEAR(CoilsFromEyePosition(&Flat, &Flat, 90, 10.9), 10.25, 1e-12);
  EXPECT_NEAR(CoilsFromEyePosition(&Flat, &Flat, 450, 10.9), 10.25, 1e-12);
  EXPECT_NEAR(CoilsFromEyePosition(&Raised, nullptr, 90, 10.9), 10.0, 1e-12);
  EXPECT_NEAR(CoilsFromEyePosition(&Raised, &Raised, 0, 10.3), 9.5, 1e-12);
  // Below 360 degrees in total the two conversions invert each other.
  for (const double n : {10.1, 10.3, 7.55}) {
    SCOPED_TRACE(n);
    EXPECT_NEAR(CoilsFromEyePosition(&Raised, &Flat, EyePosition(&Raised, &Flat, n), n), n, 1e-9);
    EXPECT_NEAR(CoilsFromEyePosition(&Flat, &Flat, EyePosition(&Flat, &Flat, n), n), n, 1e-9);
  }
}

}  // namespace
}  // namespace dodovir
