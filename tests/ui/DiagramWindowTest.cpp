// The diagrams window on the offscreen platform: its charts, table and pages must show what the
// spring's own operations give, for every spring type, in either language, and print it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>
#include <QXYSeries>
#include <algorithm>

#include "DiagramSprings.h"
#include "ProgramLanguage.h"
#include "calc/common/Goodman.h"
#include "calc/common/Relaxation.h"
#include "charts/ChartPrintout.h"
#include "charts/DiagramCharts.h"
#include "support/NumberText.h"
#include "ui/DiagramWindow.h"
#include "ui/DialogHook.h"

namespace dodovir::test {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Shows the window for the spring; the modal run returns at once, leaving the window filled.
class TDiagramWindowTest : public ::testing::Test {
 protected:
  // Every modal dialog is recorded by object name and answered Rejected at once, so ShowDiagrams
  // returns without blocking while the window keeps what it filled in. Shown lets a test count how
  // often the window was opened.
  TDiagramWindowTest() {
    SetDialogHook([this](QDialog& dialog) {
      Shown.push_back(dialog.objectName());
      return int{QDialog::Rejected};
    });
  }
  // The hook captures this, so it is cleared before the fixture is gone and cannot answer dialogs
  // in later tests.
  ~TDiagramWindowTest() override { SetDialogHook({}); }

  // ASSERT_TRUE inside a void helper fails the test but only returns from Show, so the calling
  // test runs on with whatever the window holds.
  void Show(TFeder& spring) { ASSERT_TRUE(Window.ShowDiagrams(&spring)); }

  // Finds the chart view by object name and casts its chart. A chart that is not a TDiagramChart
  // throws runtime_error naming the view, and gtest reports that as a failure of the test.
  TDiagramChart& Chart(const char* view) {
    auto* chart = qobject_cast<TDiagramChart*>(
        Window.findChild<QChartView*>(QString::fromLatin1(view))->chart());
    if (chart == nullptr) throw std::runtime_error(view);
    return *chart;
  }
  // A series missing under that name throws with the name, so a renamed series fails loudly
  // instead of matching an empty point list.
  QXYSeries& Series(const char* view, const char* name) {
    QXYSeries* series = Chart(view).Series(QString::fromLatin1(name));
    if (series == nullptr) throw std::runtime_error(name);
    return *series;
  }
  QTabWidget& Pages() { return *Window.findChild<QTabWidget*>(QStringLiteral("PageControl")); }
  // Reads the text of the values table GrdVals at the given row and column.
  QString Cell(int row, int column) {
    return Window.findChild<QTableWidget*>(QStringLiteral("GrdVals"))->item(row, column)->text();
  }

  TFrmKennlinie Window;
  std::vector<QString> Shown;
};

// Core results come as std::string; converting them lets the matchers compare QString with
// QString.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// A null spring and a spring of type ArtNone are both refused with false before any modal run,
// which is why Shown stays empty.
TEST_F(TDiagramWindowTest, NoSpringOrNoTypeOpensNothing) {
  EXPECT_FALSE(Window.ShowDiagrams(nullptr));
  TFeder untyped(ArtNone);
  EXPECT_FALSE(Window.ShowDiagrams(&untyped));
  EXPECT_THAT(Shown, IsEmpty());
}

// For each spring type, GetCharacteristic is the reference. Each of the four working points is
// drawn as a three-point path from the y axis over to the point and down to the x axis, with two
// labels. The loop also tracks the point with the largest travel.
TEST_F(TDiagramWindowTest, CharacteristicChartDrawsTheCoresWorkingPoints) {
  const auto compression = DiagramCompression();
  const auto tension = DiagramTension();
  const auto torsion = DiagramTorsion();
  for (TFeder* spring : std::initializer_list<TFeder*>{compression.get(), tension.get(),
                                                       torsion.get()}) {
    SCOPED_TRACE(int{spring->FederArt});
    Show(*spring);
    EXPECT_EQ(Pages().currentIndex(), 0);
    TCharacteristic core;
    spring->GetCharacteristic(core);
    double largest = 0;
    int farthest = 0;
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      const std::string line = "LineSeries" + std::to_string(i + 1);
      const std::string labels = "PointSeries" + std::to_string(i + 1);
      // farthest keeps the index of the largest travel. The rate line ends at that point, and the
      // x axis end is derived from its value.
      const double x = core.X[i], y = core.Y[i];
      if (x > largest) {
        largest = x;
        farthest = i;
      }
      // A point at the origin, as the torsion spring's first point is, leaves both its line and
      // its labels empty.
      if (x == 0 && y == 0) {
        EXPECT_THAT(Series("ChartKennlinie", line.c_str()).points(), IsEmpty());
        EXPECT_THAT(Chart("ChartKennlinie").LabelsOf(&Series("ChartKennlinie", labels.c_str())),
                    IsEmpty());
        continue;
      }
      EXPECT_THAT(Series("ChartKennlinie", line.c_str()).points(),
                  ElementsAre(QPointF(0, y), QPointF(x, y), QPointF(x, 0)));
      // core.Label holds one ';'-separated item per point. Item i+1 is split on ':', and its first
      // two fields are the two labels, in that order.
      const std::string item = ExtractField(core.Label, ';', i + 1);
      EXPECT_THAT(Chart("ChartKennlinie").LabelsOf(&Series("ChartKennlinie", labels.c_str())),
                  ElementsAre(Q(ExtractField(item, ':', 1)), Q(ExtractField(item, ':', 2))));
    }
    // The fifth line is the rate line from (0, A) to the farthest point. For the tension spring of
    // DiagramTension it starts at (0, F0), that is (0, 5).
    EXPECT_THAT(Series("ChartKennlinie", "LineSeries5").points(),
                ElementsAre(QPointF(0, core.A), QPointF(core.X[farthest], core.Y[farthest])));
    const QValueAxis& x = *Chart("ChartKennlinie").AxisX();
    const QValueAxis& y = *Chart("ChartKennlinie").AxisY();
    // The y axis end is the rate line evaluated at the x axis end, A + B·xmax, so the line reaches
    // the chart's top right corner.
    EXPECT_EQ(x.min(), 0);
    EXPECT_DOUBLE_EQ(x.max(), CharacteristicAxisEnd(largest));
    EXPECT_DOUBLE_EQ(y.max(), x.max() * core.B + core.A);
    EXPECT_EQ(y.titleText(), spring->FederArt == ArtSchenkel ? "M [Nmm]" : "F [N]");
    const std::vector<QString> f0 =
        Chart("ChartKennlinie").LabelsOf(&Series("ChartKennlinie", "PointSeries5"));
    // The F0 label on the fifth point series appears only when the rate line starts above zero.
    if (core.A > 0) {
      EXPECT_THAT(f0, ElementsAre(QStringLiteral("F0")));
    } else {
      EXPECT_THAT(f0, IsEmpty());
    }
  }
}

// Showing a further spring must hide pages and clear series the new spring does not use. Tension
// has three working points, so the fourth line and labels left by the compression spring must be
// emptied. After torsion, the F0 label left by tension must be gone.
TEST_F(TDiagramWindowTest, PagesFollowTheSpringAndLeaveNothingOfTheLastOne) {
  const auto compression = DiagramCompression();
  Show(*compression);
  EXPECT_TRUE(Pages().isTabVisible(1));
  EXPECT_TRUE(Pages().isTabVisible(2));
  EXPECT_FALSE(Series("ChartKennlinie", "LineSeries4").points().isEmpty());

  const auto tension = DiagramTension();
  Show(*tension);
  EXPECT_TRUE(Pages().isTabVisible(0));
  EXPECT_FALSE(Pages().isTabVisible(1));
  EXPECT_FALSE(Pages().isTabVisible(2));
  EXPECT_THAT(Series("ChartKennlinie", "LineSeries4").points(), IsEmpty());
  EXPECT_THAT(Chart("ChartKennlinie").LabelsOf(&Series("ChartKennlinie", "PointSeries4")),
              IsEmpty());

  const auto torsion = DiagramTorsion();
  Show(*torsion);
  EXPECT_FALSE(Pages().isTabVisible(1));
  EXPECT_FALSE(Pages().isTabVisible(2));
  EXPECT_THAT(Chart("ChartKennlinie").LabelsOf(&Series("ChartKennlinie", "PointSeries5")),
              IsEmpty());
  // One modal run per Show, three in all.
  EXPECT_EQ(Shown.size(), 3u);
}

// Series1 is the core's three-point line. Series3 is a vertical line at x = Lower, from (Lower,
// Lower) up to (Lower, Upper), with the German labels that keep a trailing space.
TEST_F(TDiagramWindowTest, GoodmanPageDrawsTheCoresFatigueData) {
  const auto spring = DiagramCompression();
  Show(*spring);
  TGoodmanData core;
  spring->GetGoodmanData(core);
  const TGoodmanRecord& g = core.Record;
  EXPECT_THAT(Series("ChartGoodman", "Series1").points(),
              ElementsAre(QPointF(g.LineX[0], g.LineY[0]), QPointF(g.LineX[1], g.LineY[1]),
                          QPointF(g.LineX[2], g.LineY[2])));
  EXPECT_THAT(Series("ChartGoodman", "Series3").points(),
              ElementsAre(QPointF(g.Lower, g.Lower), QPointF(g.Lower, g.Upper)));
  EXPECT_THAT(Chart("ChartGoodman").LabelsOf(&Series("ChartGoodman", "Series3")),
              ElementsAre(QStringLiteral("tau k1 "), QStringLiteral("tau k2 ")));
  EXPECT_THAT(Chart("ChartGoodman").LabelsOf(&Series("ChartGoodman", "Series2")),
              ElementsAre(QStringLiteral("10 Mio. Lastspiele")));
  // The dashed diagonal of equal lower and upper stress spans both axes.
  EXPECT_THAT(Series("ChartGoodman", "Diagonal").points(),
              ElementsAre(QPointF(0, 0), QPointF(1200, 1200)));
  EXPECT_EQ(Series("ChartGoodman", "Diagonal").pen().style(), Qt::DashLine);
  // Both Goodman axes end at 1200 for this spring, matching the diagonal's end.
  EXPECT_EQ(Chart("ChartGoodman").AxisX()->max(), 1200);
  EXPECT_EQ(Chart("ChartGoodman").AxisY()->max(), 1200);
}

// The relaxation table repeats the core's losses formatted to three decimals with '.'. Columns 3
// and 5 hold the first and second temperature.
TEST_F(TDiagramWindowTest, RelaxationPageShowsTheCoresLossesAndCurves) {
  const auto spring = DiagramCompression();
  Show(*spring);
  TRelaxationData core;
  spring->GetRelaxationData(core);
  // The cell checks below assume exactly the temperatures 80 and 160, so the test stops here
  // otherwise.
  ASSERT_THAT(core.Temperatures, ElementsAre(80, 160));
  EXPECT_EQ(Cell(0, 0), QStringLiteral("d = 1.00 mm"));
  EXPECT_EQ(Cell(0, 3), QStringLiteral(" 80 °C"));
  EXPECT_EQ(Cell(2, 0), QStringLiteral(" delta F2 [N]"));
  EXPECT_EQ(Cell(1, 3), Q(FloatToStrDec(core.LossF1[0], 3, '.')));
  EXPECT_EQ(Cell(2, 5), Q(FloatToStrDec(core.LossF2[1], 3, '.')));
  EXPECT_EQ(Cell(3, 5), Q(FloatToStrDec(core.LossFn[1], 3, '.')));
  EXPECT_EQ(Cell(3, 1), QString());
  EXPECT_EQ(Window.findChild<QLabel*>(QStringLiteral("LblWS"))->text(),
            QStringLiteral("Werkstoff:   ") + Q(spring->WSCtrl.Werkstoff->Name) +
                QStringLiteral("   ") + Q(spring->WSCtrl.Werkstoff->Norm));
  EXPECT_EQ(Window.findChild<QLineEdit*>(QStringLiteral("EdtError"))->text(), QString());

  // Two curves in the legend, the stress markers never; the legend is laid out once shown.
  Window.show();
  // Legend markers only get their visibility once laid out. The relaxation page is made current,
  // and the window is waited on until exposed.
  Pages().setCurrentIndex(2);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
  TDiagramChart& chart = Chart("ChartRelaxation");
  // A series counts as shown in the legend only when it has a marker and its first marker is
  // visible.
  const auto inLegend = [&](const char* name) {
    const QList<QLegendMarker*> markers = chart.legend()->markers(&Series("ChartRelaxation", name));
    return !markers.isEmpty() && markers.front()->isVisible();
  };
  // The 80 °C name is padded with two leading spaces.
  EXPECT_EQ(Series("ChartRelaxation", "Series4").name(), QStringLiteral("  80°C"));
  EXPECT_EQ(Series("ChartRelaxation", "Series5").name(), QStringLiteral("160°C"));
  EXPECT_TRUE(inLegend("Series4"));
  EXPECT_TRUE(inLegend("Series5"));
  // Series6, a third temperature slot, stays empty and out of the legend because the core gives
  // two temperatures here.
  EXPECT_FALSE(inLegend("Series6"));
  EXPECT_THAT(Series("ChartRelaxation", "Series6").points(), IsEmpty());
  EXPECT_FALSE(inLegend("SeriesTau1"));
  // The tau 2 marker is a vertical line at the core's Tau2, from −12 up to 13.
  EXPECT_THAT(Series("ChartRelaxation", "SeriesTau2").points(),
              ElementsAre(QPointF(core.Tau2, -12), QPointF(core.Tau2, 13)));
  EXPECT_THAT(chart.LabelsOf(&Series("ChartRelaxation", "SeriesTau2")),
              ElementsAre(QStringLiteral("tau 2")));
  EXPECT_DOUBLE_EQ(chart.AxisY()->max(), 25.8);
  EXPECT_DOUBLE_EQ(chart.AxisX()->max(), 1400);
}

// The English language object lives only inside the block. SetTexts is called before Show so the
// window's texts and the charts drawn by Show are in English.
TEST_F(TDiagramWindowTest, TextsFollowTheLanguage) {
  const auto spring = DiagramCompression();
  {
    const TProgramLanguage english(1);
    Window.SetTexts();
    Show(*spring);
    EXPECT_EQ(Window.windowTitle(), QStringLiteral("Diagrams"));
    EXPECT_EQ(Pages().tabText(0), QStringLiteral("Spring characteristic"));
    EXPECT_EQ(Window.findChild<QPushButton*>(QStringLiteral("BtnPrint"))->text(),
              QStringLiteral("&Print"));
    EXPECT_EQ(Chart("ChartGoodman").AxisY()->titleText(), QStringLiteral("tau upper [N/mm²]"));
    EXPECT_THAT(Chart("ChartGoodman").LabelsOf(&Series("ChartGoodman", "Series2")),
                ElementsAre(QStringLiteral("10 million cycles")));
    // The characteristic's axis titles stay as they are in every language.
    EXPECT_EQ(Chart("ChartKennlinie").AxisX()->titleText(), QStringLiteral("s [mm]"));
  }
  // After the block, calling SetTexts again gives the German texts, including the relaxation chart
  // title.
  Window.SetTexts();
  EXPECT_EQ(Window.windowTitle(), QStringLiteral("Diagramme"));
  EXPECT_EQ(Chart("ChartRelaxation").title(), QStringLiteral("Relaxation (nach 48 h)"));
  EXPECT_EQ(Window.findChild<QPushButton*>(QStringLiteral("BtnClose"))->text(),
            QStringLiteral("Schließen"));
}

TEST_F(TDiagramWindowTest, PrintRecordsThePagesShown) {
  // The print dialog is cancelled: the printout is made, nothing is printed.
  std::vector<const char*> dialogs;
  // Replaces the fixture's hook for this test and tells the print dialog apart from the window's
  // own modal run.
  SetDialogHook([&](QDialog& dialog) {
    dialogs.push_back(qobject_cast<QPrintDialog*>(&dialog) ? "print" : "window");
    return int{QDialog::Rejected};
  });
  const auto compression = DiagramCompression();
  const auto tension = DiagramTension();
  // Compression prints two pages with the Goodman and relaxation parts. Tension prints one page
  // with the characteristic only.
  const struct {
    TFeder* Spring;
    int Pages;
    bool Goodman, Relaxation;
  } cases[] = {{compression.get(), 2, true, true}, {tension.get(), 1, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Pages);
    Show(*c.Spring);
    // The printout is taken from Window after the click, so it is built before the print dialog is
    // answered.
    Window.BtnPrintClick();
    const TChartPrintout* printout = Window.Printout();
    ASSERT_NE(printout, nullptr);
    EXPECT_EQ(printout->PageCount, c.Pages);
    ASSERT_TRUE(printout->Characteristic);
    // The characteristic's picture is found in the printout under the chart's name.
    EXPECT_NE(printout->FindPicture(printout->Characteristic->Name), nullptr);
    EXPECT_EQ(bool(printout->Goodman), c.Goodman);
    EXPECT_EQ(bool(printout->RelaxationDiagram), c.Relaxation);
    EXPECT_EQ(bool(printout->RelaxationTable), c.Relaxation);
  }
  // Each spring gives the window's modal run, then the print dialog, in that order.
  EXPECT_THAT(dialogs, ElementsAre("window", "print", "window", "print"));
  // The chart on screen keeps its title; the printed one leaves it to the page.
  EXPECT_EQ(Chart("ChartRelaxation").title(), QStringLiteral("Relaxation (nach 48 h)"));
}

// The relaxation page is made current so the values panel is on screen to take clicks.
TEST_F(TDiagramWindowTest, PanelClickTogglesItsBorderAndEscapeCloses) {
  const auto spring = DiagramCompression();
  Show(*spring);
  Window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
  Pages().setCurrentIndex(2);
  auto* panel = Window.findChild<QFrame*>(QStringLiteral("PnlVals"));
  // The click near the panel's top right corner, three pixels in, turns a frame on. The same click
  // turns it off again.
  QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(panel->width() - 3, 3));
  EXPECT_NE(panel->frameShape(), QFrame::NoFrame);
  QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(panel->width() - 3, 3));
  EXPECT_EQ(panel->frameShape(), QFrame::NoFrame);
  QTest::keyClick(&Window, Qt::Key_Escape);
  EXPECT_FALSE(Window.isVisible());
}

}  // namespace

}  // namespace dodovir::test
