// The diagram content of a spring: axis ends, guide lines and labels, the fatigue diagram, the
// relaxation table, curves and markers, and which pages a spring gets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "DiagramSprings.h"
#include "calc/common/Goodman.h"
#include "calc/common/Relaxation.h"
#include "charts/DiagramData.h"
#include "support/NumberText.h"

namespace dodovir::test {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Unwraps BuildDiagramContent for one spring. An empty optional records a failure and returns
// default content, so the test's later expectations fail instead of dereferencing nothing.
TDiagramContent ContentOf(TFeder& spring) {
  const std::optional<TDiagramContent> content = BuildDiagramContent(&spring);
  if (!content) {
    ADD_FAILURE() << "no content";
    return {};
  }
  return *content;
}

// Traced cases: 23.4 steps to 30 and 7 to 8. A travel already on a whole unit moves on: 30 gives
// 40 and 1000 gives 2000. Zero and negative travels fall back to the default end of 20.
TEST(DiagramData, AxisEndIsTheNextWholeLeadingUnitAboveTheLargestTravel) {
  const struct {
    double Travel, End;
  } cases[] = {{23.4, 30},  {30, 40},     {7, 8},   {0.35, 0.4},
               {0.3, 0.4},  {1000, 2000}, {0, 20},  {-3, 20},
               // Rounding noise of a travel of 100 must not put its point on the axis end.
               {99.99999999999999, 200}};
  // The travel is streamed with each failure so the failing case can be told apart.
  for (const auto& c : cases) {
    EXPECT_NEAR(CharacteristicAxisEnd(c.Travel), c.End, 1e-12) << c.Travel;
  }
}

// A null spring and a spring of type ArtNone both yield an empty optional rather than empty
// content.
TEST(DiagramData, NoSpringOrNoTypeGivesNoContent) {
  EXPECT_FALSE(BuildDiagramContent(nullptr));
  TFeder untyped(ArtNone);
  EXPECT_FALSE(BuildDiagramContent(&untyped));
}

TEST(DiagramData, TensionCharacteristicStartsAtF0) {
  const auto spring = DiagramTension();
  const TCharacteristicChart c = ContentOf(*spring).Characteristic;
  EXPECT_EQ(c.LeftTitle, "F [N]");
  EXPECT_EQ(c.BottomTitle, "s [mm]");
  // Largest travel sn = 22.5 gives 30; rate 2 and F0 5 give 65.
  EXPECT_DOUBLE_EQ(c.XMax, 30);
  EXPECT_DOUBLE_EQ(c.YMax, 65);
  // The points agree with rate 2 and F0 5: 5 + 2·7.5 = 20, 5 + 2·20 = 45 and 5 + 2·22.5 = 50. Each
  // guide line has three vertices. The first is at height F, the second and third are at x = s,
  // and the last ends on the travel axis at y = 0.
  const double s[3] = {7.5, 20, 22.5}, F[3] = {20, 45, 50};
  const char* const labels[3][2] = {{"s1", "F1"}, {"s2", "F2"}, {"sn", "Fn"}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(c.GuideLines[i].size(), 3u);
    EXPECT_NEAR(c.GuideLines[i][0].Y, F[i], 1e-9);
    EXPECT_NEAR(c.GuideLines[i][1].X, s[i], 1e-9);
    EXPECT_NEAR(c.GuideLines[i][2].X, s[i], 1e-9);
    EXPECT_EQ(c.GuideLines[i][2].Y, 0);
    ASSERT_EQ(c.PointLabels[i].size(), 2u);
    EXPECT_EQ(c.PointLabels[i][0].Label, labels[i][0]);
    EXPECT_EQ(c.PointLabels[i][1].Label, labels[i][1]);
  }
  EXPECT_THAT(c.GuideLines[3], IsEmpty());  // the fourth point (0, 0)
  EXPECT_THAT(c.PointLabels[3], IsEmpty());
  // A tension spring's preload puts the F0 label at (0, 5). The rate line runs from there to (sn,
  // Fn).
  EXPECT_THAT(c.F0Label, ElementsAre(TChartPoint{0, 5, "F0"}));
  ASSERT_EQ(c.RateLine.size(), 2u);
  EXPECT_EQ(c.RateLine[0], (TChartPoint{0, 5, ""}));
  EXPECT_NEAR(c.RateLine[1].X, 22.5, 1e-9);
  EXPECT_NEAR(c.RateLine[1].Y, 50, 1e-9);
}

TEST(DiagramData, TorsionCharacteristicIsMomentOverAngleFromTheOrigin) {
  const auto spring = DiagramTorsion();
  const TCharacteristicChart c = ContentOf(*spring).Characteristic;
  EXPECT_EQ(c.LeftTitle, "M [Nmm]");
  EXPECT_EQ(c.BottomTitle, "alpha [°]");
  // The largest angle alpha n is 100, a whole leading unit, which the axis passes.
  EXPECT_NEAR(spring->Val(Cell::Schenkel::AlphaN), 100, 1e-6);
  EXPECT_DOUBLE_EQ(c.XMax, 200);
  EXPECT_THAT(c.GuideLines[0], IsEmpty());  // alpha 1 and M 1 are 0
  EXPECT_THAT(c.F0Label, IsEmpty());
  EXPECT_EQ(c.RateLine[0], (TChartPoint{0, 0, ""}));
  ASSERT_EQ(c.PointLabels[1].size(), 2u);
  EXPECT_EQ(c.PointLabels[1][0].Label, "alpha 2");
  EXPECT_EQ(c.PointLabels[1][1].Label, "M2");
  // With no preload the line starts at the origin, so the force axis ends at the moment the rate
  // cMa reaches at the angle axis end.
  EXPECT_NEAR(c.YMax, c.XMax * spring->Val(Cell::Schenkel::cMa), 1e-9);
}

TEST(DiagramData, LabelsOfNeighbouringPointsStepApart) {
  const auto spring = DiagramCompression();
  TCharacteristic core;
  spring->GetCharacteristic(core);
  const TCharacteristicChart c = ContentOf(*spring).Characteristic;
  // The label offset step is 2.5 % of each axis span.
  const double dx = 0.025 * c.XMax, dy = 0.025 * c.YMax;
  // Point 2 labels sit in the middle of its lines, point 1 one step before, 3 and 4 after.
  const double steps[4] = {-1, 0, 1, 2};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(c.PointLabels[i].size(), 2u);
    // Label 0 (the travel name) stands on the vertical guide at x = s, halfway up the force. Label
    // 1 (the force name) stands on the horizontal guide at y = F, halfway along the travel. Each
    // is shifted by its step.
    EXPECT_NEAR(c.PointLabels[i][0].X, core.X[i], 1e-9);
    EXPECT_NEAR(c.PointLabels[i][0].Y, core.Y[i] / 2 + steps[i] * dy, 1e-9);
    EXPECT_NEAR(c.PointLabels[i][1].X, core.X[i] / 2 + steps[i] * dx, 1e-9);
    EXPECT_NEAR(c.PointLabels[i][1].Y, core.Y[i], 1e-9);
  }
  // A compression spring labels its fourth point sc/Fc, where the tension spring's fourth point
  // has no labels.
  EXPECT_EQ(c.PointLabels[3][0].Label, "sc");
  EXPECT_EQ(c.PointLabels[3][1].Label, "Fc");
}

TEST(DiagramData, AllPointsAtTheOriginGiveDefaultAxesAndNothingDrawn) {
  TDruckFeder empty;  // nothing calculated: every point (0, 0), rate 0
  const TCharacteristicChart c = ContentOf(empty).Characteristic;
  // With nothing above zero, both axes take the same default end of 20 that CharacteristicAxisEnd
  // gives for a travel of 0.
  EXPECT_EQ(c.XMax, 20);
  EXPECT_EQ(c.YMax, 20);
  for (int i = 0; i < 4; ++i) {
    EXPECT_THAT(c.GuideLines[i], IsEmpty());
    EXPECT_THAT(c.PointLabels[i], IsEmpty());
  }
  EXPECT_THAT(c.F0Label, IsEmpty());
}

TEST(DiagramData, GoodmanDiagramDrawsTheCoresRecord) {
  const auto spring = DiagramCompression();
  TGoodmanData core;
  spring->GetGoodmanData(core);
  const TGoodmanRecord& g = core.Record;
  ASSERT_GT(g.LineY[0], 0);  // material 07 has fatigue data
  const TGoodmanChart chart = ContentOf(*spring).Goodman;
  // The limit line is the record's three line points taken unchanged, and the axis ends at 1200
  // for this spring.
  EXPECT_EQ(chart.AxisMax, 1200);
  EXPECT_THAT(chart.Limit, ElementsAre(TChartPoint{g.LineX[0], g.LineY[0], ""},
                                       TChartPoint{g.LineX[1], g.LineY[1], ""},
                                       TChartPoint{g.LineX[2], g.LineY[2], ""}));
  // The cycle label sits midway between the second and third limit points, at the second point's
  // height.
  EXPECT_THAT(chart.LimitLabel, ElementsAre(TChartPoint{(g.LineX[1] + g.LineX[2]) / 2,
                                                        g.LineY[1], "10 Mio. Lastspiele"}));
  // The stress points are (Lower, Lower) and (Lower, Upper). Their labels end in a space.
  EXPECT_THAT(chart.Stresses, ElementsAre(TChartPoint{g.Lower, g.Lower, "tau k1 "},
                                          TChartPoint{g.Lower, g.Upper, "tau k2 "}));
  EXPECT_NEAR(g.Upper, spring->Val(Cell::tauK2), 1e-9);
}

TEST(DiagramData, RelaxationTableShowsTheCoresLossesByTemperature) {
  const auto spring = DiagramCompression();
  TRelaxationData core;
  spring->GetRelaxationData(core);
  ASSERT_THAT(core.Temperatures, ElementsAre(80, 160));
  const TRelaxationTable table = ContentOf(*spring).Values;
  // d is 2.25; the table names the table diameter the losses belong to.
  EXPECT_THAT(table[0], ElementsAre("d = 1.00 mm", " 20 °C", " 40 °C", " 80 °C", " 120 °C",
                                    " 160 °C", " 240 °C"));
  EXPECT_EQ(table[1][0], " delta F1 [N]");
  EXPECT_EQ(table[3][0], " delta Fn [N]");
  // Rows 1 to 3 hold F1, F2 and Fn. Columns 3 and 5 are 80 °C and 160 °C, the core's two
  // temperatures. Every other temperature column stays empty.
  const std::vector<double>* losses[3] = {&core.LossF1, &core.LossF2, &core.LossFn};
  for (int row = 1; row <= 3; ++row) {
    SCOPED_TRACE(row);
    // Losses are printed with three decimals and '.' as the separator.
    EXPECT_EQ(table[row][3], FloatToStrDec((*losses[row - 1])[0], 3, '.'));
    EXPECT_EQ(table[row][5], FloatToStrDec((*losses[row - 1])[1], 3, '.'));
    for (const int empty : {1, 2, 4, 6}) EXPECT_EQ(table[row][empty], "") << empty;
  }
  EXPECT_EQ(table[2][3], "0.609");  // a point, whatever the language
}

TEST(DiagramData, NoLossIsADash) {
  // The third argument 0 leaves the spring without F1.
  const auto spring = DiagramCompression("07", true, 0);  // no F1
  const TRelaxationTable table = ContentOf(*spring).Values;
  // A missing loss prints as "-" in each temperature column that has data, while the F2 row still
  // shows a number.
  EXPECT_EQ(table[1][3], "-");
  EXPECT_EQ(table[1][5], "-");
  EXPECT_NE(table[2][3], "-");
}

TEST(DiagramData, CurvesFollowTheRelaxationOfEachTableTemperature) {
  const struct {
    const char* Material;
    std::vector<std::string> Titles;
  } cases[] = {{"03", {"  20°C", "  40°C", "  80°C"}},
               {"07", {"  80°C", "160°C"}},
               {"12", {"  20°C", "  80°C", "120°C", "160°C"}}};
  // Each material gets one curve per temperature it has data for. Titles below 100 °C are padded
  // with two spaces, and three-digit temperatures are not.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Material);
    const auto spring = DiagramCompression(c.Material);
    const TDiagramContent content = ContentOf(*spring);
    EXPECT_EQ(content.RelaxationError, "");
    ASSERT_EQ(content.Relaxation.Curves.size(), c.Titles.size());
    // The test rebuilds the relaxation on its own for the same material and d. It selects each
    // temperature index in turn and recomputes every curve value from it.
    TRelaxation relaxation;
    const double d = spring->Val(Cell::d);
    relaxation.Init(spring->WSCtrl.Werkstoff, d);
    for (std::size_t j = 0; j < c.Titles.size(); ++j) {
      const TRelaxationCurve& curve = content.Relaxation.Curves[j];
      EXPECT_EQ(curve.Title, c.Titles[j]);
      ASSERT_FALSE(curve.Points.empty());
      relaxation.SelectTemperature(static_cast<int>(j), false, d);
      for (std::size_t k = 0; k < curve.Points.size(); ++k) {
        // Points are sampled every 2.5 starting at 2.5. The last one lies at 1400, so each curve
        // has 560 points.
        ASSERT_DOUBLE_EQ(curve.Points[k].X, 2.5 * static_cast<double>(k + 1));
        ASSERT_DOUBLE_EQ(curve.Points[k].Y, relaxation.RelaxationAt(curve.Points[k].X));
      }
      EXPECT_DOUBLE_EQ(curve.Points.back().X, 1400);
    }
  }
}

TEST(DiagramData, StressMarkersStandAtTheWorkingStresses) {
  const auto spring = DiagramCompression();
  const TRelaxationChart chart = ContentOf(*spring).Relaxation;
  const double tau[3] = {spring->Val(Cell::tau1), spring->Val(Cell::tau2),
                         spring->Val(Cell::tauN)};
  const char* const names[3] = {"tau 1", "tau 2", "tau n"};
  for (int i = 0; i < 3; ++i) {
    // Each marker is a vertical segment at its stress, running from y = -12 up to 12, 13 and 14
    // for the three markers in turn, with the name on the top point.
    EXPECT_THAT(chart.Markers[i], ElementsAre(TChartPoint{tau[i], -12, ""},
                                              TChartPoint{tau[i], 12.0 + i, names[i]}));
  }
  // Without F1 there is no stress tau 1 and so no marker.
  const auto withoutF1 = DiagramCompression("07", true, 0);
  EXPECT_THAT(ContentOf(*withoutF1).Relaxation.Markers[0], IsEmpty());
}

TEST(DiagramData, PagesShownByTypeMaterialAndDauerfest) {
  const auto compression = DiagramCompression();
  const auto notDynamic = DiagramCompression("07", false);
  const auto noRelaxation = DiagramCompression("02");
  const auto tension = DiagramTension();
  const auto torsion = DiagramTorsion();
  const struct {
    const char* Name;
    TFeder* Spring;
    bool Goodman, Relaxation;
  } cases[] = {{"compression 07", compression.get(), true, true},
               {"not dynamic", notDynamic.get(), false, true},
               {"compression 02", noRelaxation.get(), true, false},
               {"tension", tension.get(), false, false},
               {"torsion", torsion.get(), false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TDiagramContent content = ContentOf(*c.Spring);
    EXPECT_EQ(content.GoodmanVisible, c.Goodman);
    EXPECT_EQ(content.RelaxationVisible, c.Relaxation);
  }
  // A code is accepted with or without its leading zero, so "7" counts as "07". Letters, a sign or
  // an empty code are rejected.
  for (const char* code : {"03", "04", "05", "07", "12", "16", "7"})
    EXPECT_TRUE(HasRelaxationData(code)) << code;
  for (const char* code : {"02", "19", "", "7a", "-7"}) EXPECT_FALSE(HasRelaxationData(code)) << code;
}

TEST(DiagramData, MaterialLineAndRelaxationProblems) {
  const auto spring = DiagramCompression();
  EXPECT_EQ(ContentOf(*spring).MaterialLine,
            "Werkstoff:   " + spring->WSCtrl.Werkstoff->Name + "   " +
                spring->WSCtrl.Werkstoff->Norm);

  TDruckFeder noWire;  // material with data, but no d yet
  noWire.WSCtrl.Werkstoff = LstWerkstoff().FindByCode("07");
  TDiagramContent content = ContentOf(noWire);
  // Without a wire diameter the relaxation page stays visible, but it shows the error text instead
  // of curves.
  EXPECT_TRUE(content.RelaxationVisible);
  EXPECT_EQ(content.RelaxationError, "Der Draht-Durchmesser ist ungültig.");
  EXPECT_THAT(content.Relaxation.Curves, IsEmpty());

  TDruckFeder noMaterial;
  content = ContentOf(noMaterial);
  // Without a material there is no material line and no relaxation page.
  EXPECT_EQ(content.MaterialLine, "");
  EXPECT_FALSE(content.RelaxationVisible);
}

}  // namespace

}  // namespace dodovir::test
