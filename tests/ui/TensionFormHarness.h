// A tension spring form on screen (offscreen) with its spring, whose message boxes and modal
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
#include <vector>

#include "FormHarness.h"
#include "app/MessageBox.h"
#include "calc/tension/TensionPreInput.h"
#include "calc/tension/TensionSpring.h"
#include "model/Eyes.h"
#include "model/Materials.h"
#include "ui/Controls.h"
#include "ui/DialogHook.h"
#include "ui/NumEdit.h"
#include "ui/TensionForm.h"

namespace dodovir::test {

// The spring of the tests: material 02, De 20, F0 5, F1 20, F2 45, s2 20, L0 60, a full German
// eye at both ends, as the core designs it.
inline TTensionPreInput StandardTensionInput() {
  TTensionPreInput in;
  in.Werkstoff = LstWerkstoff().FindByCode("02");
  in.Oese1 = LstOese().FindByCode("GD");
  in.Oese2 = LstOese().FindByCode("GD");
  in.De = 20;
  in.F0 = 5;
  in.F1 = 20;
  in.F2 = 45;
  in.s2 = 20;
  in.L0 = 60;
  return in;
}

template <typename T>
T& ChildOf(QWidget& parent, const char* name) {
  T* widget = parent.findChild<T*>(QString::fromLatin1(name));
  if (widget == nullptr) {
    ADD_FAILURE() << "no widget " << name;
    throw std::runtime_error(name);
  }
  return *widget;
}

// Replaces the field's text by keys typed as the user types them.
inline void TypeInto(TNumEdit& edit, const char* text) {
  edit.clear();
  QTest::keyClicks(&edit, Typed(text));
}

// Picks an eye shape as the user does: the list's item, then its change handler. nullptr leaves
// the list without a choice, as a spring without eyes shows it.
inline void ChooseEyeIn(TComboBox& combo, const char* code) {
  const int index =
      TLstOese::SelectIn(&combo, code != nullptr ? LstOese().FindByCode(code) : nullptr);
  emit combo.activated(index);
}

class TTensionFormHarness : public TFormHarness<TFrmZug, TZugFeder> {
public:
  TTensionFormHarness() : TFormHarness(800, 520) {}

  void ChooseEye(int side, const char* code) {
    ChooseEyeIn(Get<TComboBox>(side == 1 ? "CmbOeseForm1" : "CmbOeseForm2"), code);
  }

  // The test spring through the pre-input page, as the user enters it.
  void DesignStandardSpring() {
    Form.ShowPage(0);
    ChooseMaterial("CmbVorWerkstoff", "02");
    ChooseEye(1, "GD");
    ChooseEye(2, "GD");
    Type("EdtVorDe", "20");
    Type("EdtVorF0", "5");
    Type("EdtVorF1", "20");
    Type("EdtVorF2", "45");
    Type("EdtVorS2", "20");
    Type("EdtVorL0", "60");
    Form.CalculatePage();
  }

};

// The field's value as shown equals `expected` rounded to the field's decimals.
inline void ExpectShowsValue(const TNumEdit& edit, double expected) {
  double step = 0.5;
  for (int i = 0; i < edit.Decimals(); ++i) step /= 10;
  EXPECT_NEAR(edit.ValFloat(), expected, step * 1.0001) << edit.objectName().toStdString();
}

// Everything a design decides: given flags, material, eyes, every number and the messages.
inline void ExpectSameTensionSpring(const TZugFeder& shown, const TZugFeder& core) {
  EXPECT_EQ(shown.GetGivenList(), core.GetGivenList());
  EXPECT_EQ(shown.WSCtrl.Werkstoff, core.WSCtrl.Werkstoff);
  EXPECT_EQ(shown.Eye(Cell::Oese1).Oese, core.Eye(Cell::Oese1).Oese);
  EXPECT_EQ(shown.Eye(Cell::Oese2).Oese, core.Eye(Cell::Oese2).Oese);
  EXPECT_EQ(shown.Flag(Cell::NachBaumass), core.Flag(Cell::NachBaumass));
  EXPECT_EQ(shown.Flag(Cell::MitBeiwertK), core.Flag(Cell::MitBeiwertK));
  for (int cell = Cell::FirstFloat; cell <= Cell::LastFloat; ++cell)
    EXPECT_DOUBLE_EQ(shown.Val(cell), core.Val(cell)) << "cell " << cell;
  ASSERT_EQ(shown.Meldungen.size(), core.Meldungen.size());
  for (std::size_t i = 0; i < core.Meldungen.size(); ++i)
    EXPECT_EQ(shown.Meldungen[i].Text, core.Meldungen[i].Text);
}

inline bool IsSilverField(const TNumEdit& edit) {
  return edit.palette().color(QPalette::Base) == QColor(0xC0, 0xC0, 0xC0);
}

}  // namespace dodovir::test
