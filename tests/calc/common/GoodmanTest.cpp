// The fatigue limits decide a compression spring's life class and draw its diagram; each table's
// first and last rows and the interpolation between rows are pinned here.
#include "calc/common/Goodman.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "model/Materials.h"

namespace dodovir {
namespace {

// Only the code selects the fatigue data.
struct TMaterial : TWerkstoff {
  explicit TMaterial(const std::string& code) { Code = code; }
};

// Filled with nonsense, so that a missing clear shows.
TGoodmanData Dirty() {
  TGoodmanData data;
  data.UpperLimit = data.StrokeLimit = 1;
  data.Record.LineX[1] = data.Record.LineY[2] = data.Record.Lower = data.Record.Upper = 1;
  return data;
}

void ExpectCleared(const TGoodmanData& data) {
  EXPECT_EQ(data.UpperLimit, 0);
  EXPECT_EQ(data.StrokeLimit, 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(data.Record.LineX[i], 0);
    EXPECT_EQ(data.Record.LineY[i], 0);
  }
  EXPECT_EQ(data.Record.Lower, 0);
  EXPECT_EQ(data.Record.Upper, 0);
}

TEST(GoodmanEvaluate, UpperLimitRisesFromCToAAtB) {
  const TMaterial w("03");
  struct TCase {
    double TauU, Upper;
  };
  const TCase cases[] = {{0, 455}, {365, 455 + 365 * (992.5 - 455) / 730}, {730, 992.5},
                         {900, 992.5}, {992.5, 992.5}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.TauU);
    TGoodmanData data = Dirty();
    EXPECT_EQ(GoodmanEvaluate(&w, false, false, c.TauU, 2, data), 10000000);
    EXPECT_NEAR(data.UpperLimit, c.Upper, 1e-9);
    EXPECT_NEAR(data.StrokeLimit, c.Upper - c.TauU, 1e-9);
    const TGoodmanRecord& r = data.Record;
    EXPECT_EQ(r.LineX[0], 0);
    EXPECT_EQ(r.LineY[0], 455);
    EXPECT_EQ(r.LineX[1], 730);
    EXPECT_EQ(r.LineY[1], 992.5);
    EXPECT_EQ(r.LineX[2], 992.5);
    EXPECT_EQ(r.LineY[2], 992.5);
    EXPECT_EQ(r.Lower, 0);  // the spring's own stresses are the caller's
    EXPECT_EQ(r.Upper, 0);
  }
}

TEST(GoodmanEvaluate, NoCyclesOutsideTheDiagram) {
  const TMaterial steel("03");
  const TMaterial noData("02");
  const TMaterial partCode("3");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct TCase {
    const char* Why;
    const TWerkstoff* Material;
    bool Clamp;
    double TauU, d;
  };
  const TCase cases[] = {
      {"lower stress above a", &steel, false, 1000, 2},
      {"negative lower stress", &steel, false, -1, 2},
      {"d below the first row", &steel, false, 100, 1 - 1e-9},
      {"d above the last row", &steel, false, 100, 10 + 1e-9},
      {"clamp does not lift d above the last row", &steel, true, 100, 12},
      {"material without fatigue data", &noData, false, 100, 2},
      {"code must match whole", &partCode, false, 100, 2},
      {"no material", nullptr, false, 100, 2},
      {"no number", &steel, false, nan, 2},
      {"no diameter", &steel, false, 100, nan},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Why);
    TGoodmanData data = Dirty();
    EXPECT_EQ(GoodmanEvaluate(c.Material, false, c.Clamp, c.TauU, c.d, data), 0);
    ExpectCleared(data);
  }
}

TEST(GoodmanEvaluate, InterpolatesRowsAndClampsThinWire) {
  const TMaterial w("03");
  TGoodmanData data;
  // Halfway between d = 1 (500 / 840 / 1117.5) and d = 2 (455 / 730 / 992.5).
  ASSERT_EQ(GoodmanEvaluate(&w, false, false, 0, 1.5, data), 10000000);
  EXPECT_NEAR(data.Record.LineY[0], 477.5, 1e-9);
  EXPECT_NEAR(data.Record.LineX[1], 785, 1e-9);
  EXPECT_NEAR(data.Record.LineY[1], 1055, 1e-9);
  // A quarter of the way from d = 5 to d = 8.
  ASSERT_EQ(GoodmanEvaluate(&w, false, false, 0, 5.75, data), 10000000);
  EXPECT_NEAR(data.UpperLimit, 395 - 50 * 0.25, 1e-9);
  // With the clamp a thin wire is read as 1 mm; without it, it is off the table.
  ASSERT_EQ(GoodmanEvaluate(&w, false, true, 0, 0.5, data), 10000000);
  EXPECT_EQ(data.UpperLimit, 500);
  EXPECT_EQ(GoodmanEvaluate(&w, false, false, 0, 0.5, data), 0);
}

TEST(GoodmanEvaluate, FirstAndLastRowOfEveryTable) {
  struct TCase {
    const char* Code;
    bool Peened;
    double d, c, b, a;
    double Outside;  // a diameter just past this edge row, or 0 for an inner row
  };
  const TCase cases[] = {
      {"03", true, 1, 590, 720, 1117.5, 0.99},   {"03", true, 10, 400, 430, 710, 10.01},
      {"04", false, 1, 500, 840, 1117.5, 0.99},  {"04", false, 10, 325, 515, 707.5, 10.01},
      {"08", true, 1, 495, 520, 880, 0.99},      {"08", true, 10, 360, 375, 645, 10.01},
      {"08", false, 1, 365, 675, 882.5, 0.99},   {"08", false, 10, 260, 500, 640, 10.01},
      {"05", true, 1, 625, 275, 835, 0.99},      {"05", true, 7, 525, 160, 647.5, 7.01},
      {"05", false, 1, 525, 420, 835, 0.99},     {"05", false, 7, 390, 340, 650, 7.01},
      {"07", true, 1, 852, 521, 1149, 0.99},     {"07", true, 8, 651, 460, 943, 8.01},
      {"07", false, 1, 631, 289, 852, 0.99},     {"07", false, 8, 481, 222, 651, 8.01},
      {"11", true, 1, 485, 770, 1000, 0.99},     {"12", false, 6, 325, 570, 700, 6.01},
      {"15", false, 1, 515, 650, 1047.5, 0.99},  {"16", true, 6, 350, 440, 700, 6.01},
      // Inner rows where a slip would hide: b above its neighbours' b, and the value 702.5.
      {"11", false, 4, 325, 640, 750, 0},        {"07", true, 6, 702.5, 460, 984, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Code << (c.Peened ? " peened" : "") << " d " << c.d);
    const TMaterial w(c.Code);
    TGoodmanData data;
    ASSERT_EQ(GoodmanEvaluate(&w, c.Peened, false, 0, c.d, data), 10000000);
    EXPECT_EQ(data.UpperLimit, c.c);
    EXPECT_EQ(data.Record.LineX[1], c.b);
    EXPECT_EQ(data.Record.LineY[1], c.a);
    if (c.Outside != 0) {
      EXPECT_EQ(GoodmanEvaluate(&w, c.Peened, false, 0, c.Outside, data), 0);
    }
  }
}

TEST(GoodmanEvaluate, StainlessIgnoresShotPeening) {
  for (const char* code : {"11", "12", "15", "16"}) {
    SCOPED_TRACE(code);
    const TMaterial w(code);
    TGoodmanData peened, plain;
    ASSERT_EQ(GoodmanEvaluate(&w, true, false, 200, 2.5, peened), 10000000);
    ASSERT_EQ(GoodmanEvaluate(&w, false, false, 200, 2.5, plain), 10000000);
    EXPECT_EQ(peened.UpperLimit, plain.UpperLimit);
  }
}

}  // namespace
}  // namespace dodovir
