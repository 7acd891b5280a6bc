// A torsion spring form on screen (offscreen) with its spring, whose message boxes and modal
// dialogs the test answers, and the same spring designed through the core for comparison.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <functional>
#include <stdexcept>
#include <vector>

#include "CompressionFormHarness.h"  // Typed, ExpectShows, IsSilver
#include "app/MessageBox.h"
#include "calc/torsion/TorsionPreInput.h"
#include "calc/torsion/TorsionSpring.h"
#include "model/Materials.h"
#include "ui/Controls.h"
#include "ui/DialogHook.h"
#include "ui/NumEdit.h"
#include "ui/TorsionForm.h"

namespace dodovir::test {

// The torsion spring of the tests: material 02, De 20, M1 800, M2 2000, alpha 2 90, RH 20,
// LSH 25, LSR 30, as the core designs it.
inline TTorsionPreInput StandardTorsionInput() {
  TTorsionPreInput in;
  in.Werkstoff = LstWerkstoff().FindByCode("02");
  in.De = 20;
  in.M1 = 800;
  in.M2 = 2000;
  in.Alpha2 = 90;
  in.RH = 20;
  in.LSH = 25;
  in.LSR = 30;
  return in;
}

// The field `name` of `parent`; a missing one fails the test.
template <typename T>
T& Child(QWidget& parent, const char* name) {
  T* widget = parent.findChild<T*>(QString::fromLatin1(name));
  if (widget == nullptr) {
    ADD_FAILURE() << "no widget " << name;
    throw std::runtime_error(name);
  }
  return *widget;
}

// Shows a dialog that a hook received instead of running it, modal and active as exec() leaves
// it, so that clicks move the focus as they do for the user.
inline void ShowActive(QDialog& dialog) {
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  dialog.activateWindow();
  // A dialog shares the activation of its parent window before it has its own.
  EXPECT_TRUE(QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; }));
}

// Clicks into the field, selects what it holds and types `text` over it, as the user does.
inline void ClickAndType(QWidget& window, const char* name, const char* text) {
  auto& edit = Child<TNumEdit>(window, name);
  QTest::mouseClick(&edit, Qt::LeftButton);
  EXPECT_TRUE(edit.hasFocus()) << name;
  edit.selectAll();
  QTest::keyClicks(&edit, Typed(text));
}

class TTorsionFormHarness : public TFormHarness<TFrmSchenkel, TSchenkelFeder> {
public:
  TTorsionFormHarness() : TFormHarness(800, 488) {}

  // The test spring through the pre-input page, as the user enters it.
  void DesignStandardSpring() {
    Form.ShowPage(0);
    ChooseMaterial("CmbVorWerkstoff", "02");
    Type("EdtVorDe", "20");
    Type("EdtVorM1", "800");
    Type("EdtVorM2", "2000");
    Type("EdtVorAlpha2", "90");
    Type("EdtRH", "20");
    Type("EdtLSH", "25");
    Type("EdtLSR", "30");
    Form.CalculatePage();
  }

};

// The cells that show a torsion design went the same way, the given flags and messages too.
inline void ExpectSameTorsionSpring(const TSchenkelFeder& shown, const TSchenkelFeder& core) {
  namespace S = Cell::Schenkel;
  EXPECT_EQ(shown.GetGivenList(), core.GetGivenList());
  EXPECT_EQ(shown.WSCtrl.Werkstoff, core.WSCtrl.Werkstoff);
  EXPECT_EQ(shown.Flag(Cell::NachBaumass), core.Flag(Cell::NachBaumass));
  EXPECT_EQ(shown.Flag(Cell::MitBeiwertQ), core.Flag(Cell::MitBeiwertQ));
  for (int cell :
       {Cell::d,   Cell::Di, Cell::D,  Cell::De, S::Lk0,       S::Lk2,      S::Alpha1,  S::Alpha2,
        S::AlphaN, S::Alpha, S::Beta2, Cell::F1, Cell::F2,     Cell::Fn,    Cell::M1,   Cell::M2,
        Cell::Mn,  S::cMa,   S::cFa,   Cell::n,  S::SigmaQ2,   S::SigmaZul, S::RatioQ2, S::q,
        S::RH,     S::LSH,   S::RR,    S::LSR,   Cell::lDraht, S::DdAlpha2})
    EXPECT_DOUBLE_EQ(shown.Val(cell), core.Val(cell)) << "cell " << cell;
  ASSERT_EQ(shown.Meldungen.size(), core.Meldungen.size());
  for (std::size_t i = 0; i < core.Meldungen.size(); ++i)
    EXPECT_EQ(shown.Meldungen[i].Text, core.Meldungen[i].Text);
}

}  // namespace dodovir::test
