// The wire diameter dialog on tension and torsion springs: the standard diameters of the
// spring's material class around d, and the chosen one taken as the given d exactly as the core's
// wire adjustment takes it.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "TorsionFormHarness.h"
#include "calc/common/Adjustments.h"
#include "calc/tension/TensionPreInput.h"
#include "calc/tension/TensionSpring.h"
#include "model/Eyes.h"
#include "model/StringList.h"
#include "ui/WireDialog.h"

namespace dodovir::test {

namespace {

// A tension spring designed through the core alone, with material 04 and two eyes.
std::unique_ptr<TFeder> DesignedTension() {
  auto spring = std::make_unique<TZugFeder>();
  TTensionPreInput in;
  in.Werkstoff = LstWerkstoff().FindByCode("04");
  in.Oese1 = LstOese().FindByCode("GDSH");
  in.Oese2 = LstOese().FindByCode("GD");
  in.De = 20;
  in.F1 = 50;
  in.F2 = 150;
  in.s2 = 20;
  in.L0 = 60;
  AcceptTensionPreInput(*spring, in);
  return spring;
}

// The torsion spring of the other tests, designed through the core.
std::unique_ptr<TFeder> DesignedTorsion() {
  auto spring = std::make_unique<TSchenkelFeder>();
  AcceptTorsionPreInput(*spring, StandardTorsionInput());
  return spring;
}

TEST(WireDialogSpringTypes, ChosenStandardDiameterBecomesTheGivenDAsInTheCore) {
  const struct {
    const char* Name;
    std::function<std::unique_ptr<TFeder>()> Design;
  } cases[] = {{"tension", DesignedTension}, {"torsion", DesignedTorsion}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Two identical designs: the dialog acts on one, while the core's wire adjustment acts on the
    // other as the reference.
    const std::unique_ptr<TFeder> spring = c.Design();
    const std::unique_ptr<TFeder> core = c.Design();
    // d must start as a computed value, or the dialog would have nothing to make given.
    ASSERT_FALSE(spring->Given(Cell::d));
    const double next = NextStandardWire(*core);
    ASSERT_GT(next, core->Val(Cell::d));
    ApplyStandardWire(*core, next);

    TFrmDrahtPass dialog;
    dialog.ShowFeder(spring.get());
    TStringList expected;
    // The expected entries use the first character of the edit fields' decimal separator, so the
    // texts must match the list character for character.
    StandardWireChoices(*spring, expected, TNumEdit::DecimalSeparator().at(0).toLatin1());
    auto& list = Child<TComboBox>(dialog, "CmbD");
    ASSERT_GT(expected.Count(), 0);
    ASSERT_EQ(list.count(), expected.Count());
    for (int i = 0; i < list.count(); ++i) {
      EXPECT_EQ(list.itemText(i).toStdString(), expected.TextAt(i));
      if (StandardWireChoiceValue(list.itemText(i).toStdString()) == next) list.setCurrentIndex(i);
    }
    // Fails when no entry's value equals `next`, so the click below always confirms the diameter
    // the core applied.
    ASSERT_NE(list.currentIndex(), -1);
    dialog.show();
    QTest::mouseClick(&Child<QPushButton>(dialog, "BtnOK"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    EXPECT_TRUE(spring->Given(Cell::d));
    EXPECT_EQ(spring->GetGivenList(), core->GetGivenList());
    // Compares every float cell from `FirstFloat` to `LastFloat`, not just d, so any cell the
    // dialog recomputes differently from the core shows up.
    for (int cell = Cell::FirstFloat; cell <= Cell::LastFloat; ++cell)
      EXPECT_DOUBLE_EQ(spring->Val(cell), core->Val(cell)) << "cell " << cell;
  }
}

}  // namespace

}  // namespace dodovir::test
