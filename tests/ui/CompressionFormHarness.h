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

// "2,25" as the user types it in the locale's notation.
inline QString Typed(const char* text) {
  return QString::fromUtf8(text).replace(QLatin1Char(','), TNumEdit::DecimalSeparator());
}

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

class TCompressionFormHarness {
public:
  TCompressionFormHarness() {
    SetMessageHook([this](const TMessageRequest& request) {
      Messages.push_back(request);
      return TMsgResult::Ok;
    });
    SetDialogHook([this](QDialog& dialog) {
      Dialogs.push_back(dialog.objectName());
      return AnswerDialog ? AnswerDialog(dialog) : int{QDialog::Rejected};
    });
    Form.resize(800, 520);
    Form.ShowFeder(&Spring);
    Form.show();
    Form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
  }
  ~TCompressionFormHarness() {
    // A test may have shown a spring of its own that is gone by now: showing the harness's
    // spring again leaves the form holding nothing else.
    Form.ShowFeder(&Spring);
    Form.ShowFeder(nullptr);
    SetMessageHook({});
    SetDialogHook({});
  }
  TCompressionFormHarness(const TCompressionFormHarness&) = delete;
  TCompressionFormHarness& operator=(const TCompressionFormHarness&) = delete;

  template <typename T>
  T& Get(const char* name) {
    T* widget = Form.findChild<T*>(QString::fromLatin1(name));
    if (widget == nullptr) {
      ADD_FAILURE() << "no widget " << name;
      throw std::runtime_error(name);
    }
    return *widget;
  }

  TNumEdit& Edit(const char* name) { return Get<TNumEdit>(name); }

  // Replaces the field's text by keys typed as the user types them.
  void Type(const char* name, const char* text) {
    TNumEdit& edit = Edit(name);
    edit.clear();
    QTest::keyClicks(&edit, Typed(text));
  }

  void ChooseMaterial(const char* combo, const char* code) {
    TLstWerkstoff::SelectIn(&Get<TComboBox>(combo), LstWerkstoff().FindByCode(code));
  }

  QString Focused() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QString();
  }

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

  TDruckFeder Spring;
  TFrmDruck Form;
  std::vector<TMessageRequest> Messages;
  std::vector<QString> Dialogs;               // object names of the dialogs opened, in order
  std::function<int(QDialog&)> AnswerDialog;  // rejects when empty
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
