// What the three spring form harnesses share: a form on screen (offscreen) with its spring, the
// message boxes and modal dialogs answered and recorded, and the fields found and typed into as the
// user does.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QString>
#include <QTest>
#include <functional>
#include <stdexcept>
#include <vector>

#include "app/MessageBox.h"
#include "model/Materials.h"
#include "ui/Controls.h"
#include "ui/DialogHook.h"
#include "ui/NumEdit.h"

namespace dodovir::test {

// "2,25" as the user types it in the locale's notation.
inline QString Typed(const char* text) {
  return QString::fromUtf8(text).replace(QLatin1Char(','), TNumEdit::DecimalSeparator());
}

template <typename TForm, typename TSpring>
class TFormHarness {
public:
  TFormHarness(int width, int height) {
    SetMessageHook([this](const TMessageRequest& request) {
      Messages.push_back(request);
      return TMsgResult::Ok;
    });
    SetDialogHook([this](QDialog& dialog) {
      Dialogs.push_back(dialog.objectName());
      return AnswerDialog ? AnswerDialog(dialog) : int{QDialog::Rejected};
    });
    Form.resize(width, height);
    Form.ShowFeder(&Spring);
    Form.show();
    Form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
  }
  ~TFormHarness() {
    // A test may have shown a spring of its own that is gone by now: showing the harness's
    // spring again leaves the form holding nothing else.
    Form.ShowFeder(&Spring);
    Form.ShowFeder(nullptr);
    SetMessageHook({});
    SetDialogHook({});
  }
  TFormHarness(const TFormHarness&) = delete;
  TFormHarness& operator=(const TFormHarness&) = delete;

  template <typename T>
  T& Get(const char* name) {
    T* widget = Form.template findChild<T*>(QString::fromLatin1(name));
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

  TSpring Spring;
  TForm Form;
  std::vector<TMessageRequest> Messages;
  std::vector<QString> Dialogs;               // object names of the dialogs opened, in order
  std::function<int(QDialog&)> AnswerDialog;  // rejects when empty
};

}  // namespace dodovir::test
