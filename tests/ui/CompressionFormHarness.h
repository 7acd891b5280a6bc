// A compression spring form on screen (offscreen) with its spring, whose message boxes and modal
// dialogs the test answers, and the same spring designed through the core for comparison.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPalette>
#include <QTest>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "FormHarness.h"
#include "app/MessageBox.h"
#include "calc/compression/CompressionPreInput.h"
#include "calc/compression/CompressionSpring.h"
#include "model/Feder.h"
#include "model/Materials.h"
#include "ui/CompressionForm.h"
#include "ui/Controls.h"
#include "ui/DialogHook.h"
#include "ui/NumEdit.h"

namespace dodovir::test {

// The spring of the tests: material 02, De 22, F2 100, s2 10, L0 40, as the core designs it.
inline TCompressionPreInput StandardInput() {
  TCompressionPreInput in;
  in.Werkstoff = LstWerkstoff().FindByCode("02");
  in.De = 22;
  in.F2 = 100;
  in.s2 = 10;
  in.L0 = 40;
  return in;
}

class TCompressionFormHarness : public TFormHarness<TFrmDruck, TDruckFeder> {
public:
  TCompressionFormHarness() : TFormHarness(800, 520) {}

  // The test spring through the pre-input page, as the user enters it.
  void DesignStandardSpring() {
    Form.ShowPage(0);
    ChooseMaterial("CmbVorWerkstoff", "02");
    Type("EdtVorDe", "22");
    Type("EdtVorF2", "100");
    Type("EdtVorS2", "10");
    Type("EdtVorL0", "40");
    Form.CalculatePage();
  }

};

// The field's value as shown equals `expected` rounded to the field's decimals.
inline void ExpectShows(const TNumEdit& edit, double expected) {
  double step = 0.5;
  for (int i = 0; i < edit.Decimals(); ++i) step /= 10;
  EXPECT_NEAR(edit.ValFloat(), expected, step * 1.0001) << edit.objectName().toStdString();
}

// The cells that show a design went the same way, the given flags and messages too.
inline void ExpectSameSpring(const TDruckFeder& shown, const TDruckFeder& core) {
  EXPECT_EQ(shown.GetGivenList(), core.GetGivenList());
  EXPECT_EQ(shown.WSCtrl.Werkstoff, core.WSCtrl.Werkstoff);
  EXPECT_EQ(shown.Flag(Cell::NachBaumass), core.Flag(Cell::NachBaumass));
  for (int cell :
       {Cell::d, Cell::Di, Cell::D, Cell::De, Cell::L0, Cell::L1, Cell::L2, Cell::Lc, Cell::F1,
        Cell::F2, Cell::Fn, Cell::s2, Cell::R, Cell::n, Cell::nt, Cell::tau2, Cell::tauZul})
    EXPECT_DOUBLE_EQ(shown.Val(cell), core.Val(cell)) << "cell " << cell;
  ASSERT_EQ(shown.Meldungen.size(), core.Meldungen.size());
  for (std::size_t i = 0; i < core.Meldungen.size(); ++i)
    EXPECT_EQ(shown.Meldungen[i].Text, core.Meldungen[i].Text);
}

// Result fields are silver.
inline bool IsSilver(const TNumEdit& edit) {
  return edit.palette().color(QPalette::Base) == QColor(0xC0, 0xC0, 0xC0);
}

}  // namespace dodovir::test
