// Takes the pictures of the desktop program for docs/: a compression spring designed the way a
// user does it ("Neu ...", the header data, the pre-input page, the wire and coil dialogs), the
// main window on each page, and the help window. Run under an X server (scripts/screenshots.sh).
//
// Usage: uishots OUTDIR de|en
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <algorithm>
#include <cstdio>

#include "app/MessageBox.h"
#include "app/Settings.h"
#include "i18n/Language.h"
#include "model/Feder.h"
#include "model/LanguageChange.h"
#include "support/ProgramDir.h"
#include "ui/DialogHook.h"
#include "ui/MainWindow.h"
#include "ui/SpringForm.h"

namespace {

using namespace dodovir;

QString OutDir;
QString Lang;

void Settle() {
  for (int i = 0; i < 5; ++i) {
    QApplication::processEvents();
    QTest::qWait(40);
  }
}

void Save(QWidget& widget, const QString& name) {
  Settle();
  const QString file = OutDir + "/" + Lang + "-" + name + ".png";
  if (!widget.grab().save(file)) std::fprintf(stderr, "uishots: cannot write %s\n", qPrintable(file));
}

template <typename T>
T* Child(QWidget& parent, const char* name) {
  T* child = parent.findChild<T*>(QLatin1String(name));
  if (child == nullptr) std::fprintf(stderr, "uishots: no %s\n", name);
  return child;
}

void Type(QWidget& parent, const char* name, const char* text) {
  if (auto* edit = Child<QLineEdit>(parent, name)) {
    edit->setFocus();
    edit->clear();
    // Typed in the locale's notation, as a user would.
    QTest::keyClicks(edit, QString::fromLatin1(text).replace(QLatin1Char(','), QLocale().decimalPoint()));
  }
}

void Click(QWidget& parent, const char* name) {
  if (auto* button = Child<QAbstractButton>(parent, name)) button->click();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: uishots OUTDIR de|en\n");
    return 2;
  }
  OutDir = QString::fromLocal8Bit(argv[1]);
  Lang = QString::fromLatin1(argv[2]);
  QDir().mkpath(OutDir);
  const int code = Lang == QLatin1String("en") ? LangEnglish : LangGerman;
  // Numbers in the fields follow the user's locale; the pictures show what that user sees.
  QLocale::setDefault(QLocale(code == LangEnglish ? QLocale::English : QLocale::German,
                              code == LangEnglish ? QLocale::UnitedKingdom : QLocale::Germany));

  QTemporaryDir scratch;
  const std::string dir = scratch.path().toStdString() + "/";
  TSettingsLocations locations{dir + "user.ini", "", "", dir + "profile.ini", ProgramDir(), dir};
  TAppSettings settings(locations);
  settings.StoreConfirmation(true);
  Translations().SetFileName(ProgramDir() + "DODOVIR.LNG");
  Translations().Select(code);
  RefreshProgramTexts();

  TFrmMain window(settings);
  window.SetLanguage(code);
  window.show();
  Settle();
  Save(window, "main-empty");

  // Every message box says OK; the dialogs are shown for their picture and answered as a user.
  SetMessageHook([](const TMessageRequest&) { return TMsgResult::Ok; });
  SetDialogHook([](QDialog& dialog) {
    dialog.show();
    const QString name = dialog.objectName();
    if (name == QLatin1String("FrmKopfDat")) {
      Click(dialog, "RdbDruck");
      Type(dialog, "EdtKunde", "Muster Maschinenbau GmbH");
      Type(dialog, "EdtZeichNr", "MB-4711-03");
      Save(dialog, "header-dialog");
      Click(dialog, "BtnOK");
    } else if (name == QLatin1String("FrmDrahtPass")) {
      // The next standard diameter at or above the computed one, as a designer takes it.
      const double d = QLocale().toDouble(Child<QLineEdit>(dialog, "EdtD")->text());
      if (auto* list = Child<QComboBox>(dialog, "CmbD")) {
        for (int i = 0; i < list->count(); ++i) {
          if (QLocale().toDouble(list->itemText(i).section(QLatin1Char('='), 0, 0)) >= d) {
            list->setCurrentIndex(i);
            break;
          }
        }
      }
      Save(dialog, "wire-dialog");
      Click(dialog, "BtnOK");
    } else if (name == QLatin1String("FrmWindPass")) {
      // A round number of coils instead of the computed one, then recalculated.
      Type(dialog, "EdtN", "3,5");
      Click(dialog, "BtnOK");
      Save(dialog, "coil-dialog");
      Click(dialog, "BtnAbbruch");
    }
    dialog.hide();
    return dialog.result();
  });

  window.Action(TCommand::Neu)->trigger();
  QWidget* form = window.VisibleForm();
  if (form == nullptr) {
    std::fprintf(stderr, "uishots: no spring form after \"Neu ...\"\n");
    return 1;
  }
  if (auto* material = Child<QComboBox>(*form, "CmbVorWerkstoff")) {
    for (int i = 0; i < material->count(); ++i) {
      if (material->itemText(i).contains(QLatin1String("EN 10270-1 SM"))) material->setCurrentIndex(i);
    }
  }
  Type(*form, "EdtVorDe", "22");
  Type(*form, "EdtVorF1", "50");
  Type(*form, "EdtVorF2", "100");
  Type(*form, "EdtVorS2", "10");
  Type(*form, "EdtVorL0", "40");
  Save(window, "main-page0");
  window.Calculate();  // the pre-input step, then the wire and coil dialogs

  for (int page = 1; page <= 3; ++page) {
    window.TabSet()->setCurrentIndex(page);
    if (page == 3) {
      // A measured spring on the control page.
      Type(*form, "EdtKonDDraht", "2,5");
      Type(*form, "EdtKonDe", "22,1");
      Type(*form, "EdtKonN", "4,5");
      Type(*form, "EdtKonNtMinusN", "2");
      Type(*form, "EdtKonL0", "40,2");
      Type(*form, "EdtKonL1", "35");
      Type(*form, "EdtKonL2", "30");
      if (auto* material = Child<QComboBox>(*form, "CmbKonWerkstoff")) {
        material->setCurrentIndex(std::max(0, material->findText(
                                                  QStringLiteral("EN 10270-1 SM"), Qt::MatchContains)));
      }
      window.Calculate();
    }
    Save(window, QStringLiteral("main-page%1").arg(page));
  }

  window.ShowHelp(1002);
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && top->inherits("dodovir::THelpWindow")) Save(*top, "help-window");
  }

  SetDialogHook({});
  SetMessageHook({});
  if (window.CurrentFeder() != nullptr) window.CurrentFeder()->Modified = false;
  return 0;
}
