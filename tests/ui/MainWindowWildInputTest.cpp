// Seeded random use of the main window and its form: commands, clicks, typed text and keys, with
// every message box, dialog and file dialog answered at random. Nothing may crash, no cell may
// hold infinity or NaN, and a modified spring may never go without the save question.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/MessageBox.h"
#include "app/InputBox.h"
#include "app/QtPlatform.h"
#include "app/Settings.h"
#include "app/Shell.h"
#include "calc/compression/CompressionPreInput.h"
#include "calc/compression/CompressionSpring.h"
#include "model/CellIndex.h"
#include "model/Feder.h"
#include "model/Materials.h"
#include "ui/DialogHook.h"
#include "ui/MainWindow.h"
#include "ui/ProgramLanguage.h"

namespace dodovir::test {

namespace {

constexpr int EventCount = 1500;

std::uint32_t Seed() {
  const char* fixed = std::getenv("DODOVIR_TEST_SEED");
  const std::uint32_t seed =
      fixed ? static_cast<std::uint32_t>(std::strtoul(fixed, nullptr, 10)) : std::random_device{}();
  std::cout << "[ seed     ] MainWindowWildInput seed " << seed
            << " (replay with DODOVIR_TEST_SEED=" << seed << ")\n";
  return seed;
}

template <typename T>
std::vector<T*> Visible(QWidget& root) {
  std::vector<T*> found;
  for (T* w : root.findChildren<T*>()) {
    if (w->isVisible() && w->isEnabled()) found.push_back(w);
  }
  return found;
}

TEST(MainWindowWildInput, NothingCrashesNothingIsLostNoCellGoesWild) {
  const std::uint32_t seed = Seed();
  SCOPED_TRACE(testing::Message() << "seed " << seed);
  std::mt19937 random(seed);
  const auto below = [&random](std::size_t n) { return n == 0 ? 0 : random() % n; };

  QTemporaryDir dir;
  const std::string root = dir.path().toStdString() + "/";
  TProgramLanguage language(LangGerman);
  TAppSettings settings(
      {root + "user.ini", "", "", root + "profile.ini", std::string(DODOVIR_BIN_DIR) + "/", root});

  // Files the open dialog may offer: a spring, a spring of a type without a form, junk.
  std::vector<std::string> files;
  {
    TDruckFeder f;
    TCompressionPreInput in;
    in.Werkstoff = LstWerkstoff().FindByCode("02");
    in.De = 22;
    in.F2 = 100;
    in.s2 = 10;
    in.L0 = 40;
    ASSERT_TRUE(AcceptCompressionPreInput(f, in));
    f.FileName = root + "spring.tvf";
    ASSERT_TRUE(f.SaveFile());
    files.push_back(f.FileName);
    TQtClipboard clipboard;
    f.CopyToClipboard(clipboard);
  }
  // Copies: "Speichern" may write any spring it opened.
  for (const char* name : {"tension-1.5.tvf", "torsion-1.5.tvf", "bad-no-bend.tvf"}) {
    const QString copy = QString::fromStdString(root + name);
    ASSERT_TRUE(QFile::copy(QString::fromStdString(std::string(DODOVIR_TEST_DATA_DIR) + "/springs/" + name), copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    files.push_back(copy.toStdString());
  }
  {
    QFile junk(QString::fromStdString(root + "junk.tvf"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("\x01\x02 nothing\n");
    files.push_back(root + "junk.tvf");
  }

  int questions = 0;
  SetMessageHook([&](const TMessageRequest& request) {
    if (request.Icon == TMsgIcon::Question) ++questions;
    switch (request.Buttons) {
      case TMsgButtons::YesNoCancel: {
        const TMsgResult answers[] = {TMsgResult::Yes, TMsgResult::No, TMsgResult::Cancel};
        return answers[below(3)];
      }
      case TMsgButtons::YesNo: return below(2) ? TMsgResult::Yes : TMsgResult::No;
      case TMsgButtons::OkCancel: return below(2) ? TMsgResult::Ok : TMsgResult::Cancel;
      default: return TMsgResult::Ok;
    }
  });
  SetFileDialogHook([&](const TFileDialogOptions&, bool save) -> std::optional<std::string> {
    if (below(3) == 0) return std::nullopt;
    if (save) return root + "saved" + std::to_string(below(3)) + ".tvf";
    return files[below(files.size())];
  });
  // Nothing leaves the test: no browser, no viewer, no outside program.
  SetShellHook([&](const TShellRequest&) { return below(2) == 0; });
  SetInputHook([&](const TInputRequest&) -> std::optional<QString> {
    const QString answers[] = {QStringLiteral("40,2"), QStringLiteral("-1"), QStringLiteral("x")};
    if (below(4) == 0) return std::nullopt;
    return answers[below(std::size(answers))];
  });
  SetDialogHook([&](QDialog& dialog) {
    // A few of the dialog's buttons (a type, a choice, a recalculation), then now and then OK;
    // the dialog's own handlers decide what that gives.
    dialog.setResult(QDialog::Rejected);
    // The system's print dialogs would reach a printer or open dialogs of their own: cancelled.
    if (dialog.inherits("QAbstractPrintDialog") || dialog.inherits("QPageSetupDialog")) {
      return int{QDialog::Rejected};
    }
    // Push buttons, check boxes and radio buttons; a tool button may open a menu, whose own
    // event loop no test can answer.
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
      if (!button->inherits("QToolButton")) buttons.push_back(button);
    }
    for (std::size_t clicks = below(4); clicks > 0 && !buttons.empty(); --clicks) {
      QAbstractButton* button = buttons[static_cast<qsizetype>(below(buttons.size()))];
      if (button->isEnabled()) button->click();
    }
    if (below(2) == 0) {
      for (QAbstractButton* button : buttons) {
        if (button->objectName() == QLatin1String("BtnOK") && button->isEnabled()) button->click();
      }
    }
    return dialog.result();
  });

  {
    TFrmMain window(settings);
    window.show();

    const QString typed[] = {QStringLiteral("12"),  QStringLiteral("0"),   QStringLiteral("-5"),
                             QStringLiteral("2,5"), QStringLiteral("1.5"), QStringLiteral("1e308"),
                             QStringLiteral("abc"), QStringLiteral(","),   QStringLiteral("999999")};
    const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Tab, Qt::Key_F1, Qt::Key_Escape,
                            Qt::Key_Backspace, Qt::Key_Delete};

    for (int event = 0; event < EventCount; ++event) {
      SCOPED_TRACE(testing::Message() << "event " << event);
      if (!window.isVisible()) window.show();  // "Beenden" agreed: start again
      const int serial = window.SpringSerial();
      const bool modified = window.CurrentFeder() != nullptr && window.CurrentFeder()->Modified;
      const int asked = questions;

      switch (below(5)) {
        case 0: {  // a command of the menus
          std::vector<QAction*> actions;
          for (QAction* a : window.findChildren<QAction*>()) {
            if (a->isVisible() && a->isEnabled() && !a->menu() && !a->isSeparator()) {
              actions.push_back(a);
            }
          }
          if (!actions.empty()) actions[below(actions.size())]->trigger();
          break;
        }
        case 1: {  // a button or check box of the form
          std::vector<QAbstractButton*> buttons = Visible<QAbstractButton>(window);
          if (!buttons.empty()) buttons[below(buttons.size())]->click();
          break;
        }
        case 2: {  // text typed into a field
          std::vector<QLineEdit*> edits = Visible<QLineEdit>(window);
          if (edits.empty()) break;
          QLineEdit* edit = edits[below(edits.size())];
          edit->setFocus();
          if (below(2)) edit->selectAll();
          QTest::keyClicks(edit, typed[below(std::size(typed))]);
          break;
        }
        case 3: {  // a list choice or another page
          if (below(2)) {
            std::vector<QComboBox*> combos = Visible<QComboBox>(window);
            if (!combos.empty()) {
              QComboBox* combo = combos[below(combos.size())];
              if (combo->count() > 0) combo->setCurrentIndex(static_cast<int>(below(combo->count())));
            }
          } else if (window.TabSet()->count() > 0) {
            window.TabSet()->setCurrentIndex(static_cast<int>(below(window.TabSet()->count())));
          }
          break;
        }
        default: {  // a key
          QWidget* target = QApplication::focusWidget();
          if (target == nullptr || target->window() != &window) target = &window;
          const Qt::Key key = keys[below(std::size(keys))];
          QTest::keyClick(target, key, below(4) == 0 ? Qt::ControlModifier : Qt::NoModifier);
          break;
        }
      }

      if (modified && window.SpringSerial() != serial && questions == asked) {
        ADD_FAILURE() << "a modified spring went without the save question";
        break;
      }
      if (const TFeder* f = window.CurrentFeder()) {
        bool finite = true;
        for (int c = Cell::FirstFloat; c <= Cell::LastFloat && finite; ++c) {
          if (!std::isfinite(f->Val(c))) {
            ADD_FAILURE() << "cell " << c << " is " << f->Val(c);
            finite = false;
          }
        }
        if (!finite) break;
      }
    }
    // The window goes without asking: nothing else may show up now.
    if (window.CurrentFeder() != nullptr) window.CurrentFeder()->Modified = false;
  }
  SetMessageHook({});
  SetFileDialogHook({});
  SetDialogHook({});
  SetShellHook({});
  SetInputHook({});
}

}  // namespace
}  // namespace dodovir::test
