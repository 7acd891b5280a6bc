// Takes the pictures of the desktop program for docs/: springs of each type designed the way a user
// does it ("Neu ...", the header data, the pre-input page, the dialogs that follow), the main
// window on each page, the eye and coil dialogs, the print preview, the diagrams and the help
// window. Run under an X server (scripts/screenshots.sh).
//
// Usage: uishots OUTDIR de|en
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "app/MessageBox.h"
#include "app/Settings.h"
#include "i18n/Language.h"
#include "model/Feder.h"
#include "model/LanguageChange.h"
#include "model/Materials.h"
#include "support/ProgramDir.h"
#include "ui/Controls.h"
#include "ui/DialogHook.h"
#include "ui/MainWindow.h"
#include "ui/SpringForm.h"

namespace {

using namespace dodovir;

QString OutDir;
QString Lang;
// The spring type being designed ("compression", "tension", "torsion") names the pictures.
QString Type;
// What the next modal dialog is for: its picture name suffix, and whether to take a picture.
QString DialogShot;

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

void Type_(QWidget& parent, const char* name, const char* text) {
  if (auto* edit = Child<QLineEdit>(parent, name)) {
    edit->setFocus();
    edit->clear();
    // Typed in the locale's notation, as a user would.
    QTest::keyClicks(edit,
                     QString::fromLatin1(text).replace(QLatin1Char(','), QLocale().decimalPoint()));
  }
}

void Click(QWidget& parent, const char* name) {
  if (auto* button = Child<QAbstractButton>(parent, name)) button->click();
}

void ChooseMaterial(QWidget& form, const char* combo, const char* code) {
  if (auto* box = Child<TComboBox>(form, combo)) {
    TLstWerkstoff::SelectIn(box, LstWerkstoff().FindByCode(code));
  }
}

// How the program's dialogs are answered while the pictures are taken.
int AnswerDialog(QDialog& dialog) {
  dialog.show();
  const QString name = dialog.objectName();
  if (name == QLatin1String("FrmKopfDat")) {
    const char* button =
        Type == QLatin1String("tension") ? "RdbZug"
        : Type == QLatin1String("torsion") ? "RdbSchenkel" : "RdbDruck";
    Click(dialog, button);
    Type_(dialog, "EdtKunde", "Muster Maschinenbau GmbH");
    Type_(dialog, "EdtZeichNr", "MB-4711-03");
    if (Type == QLatin1String("compression")) Save(dialog, "header-dialog");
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
    Save(dialog, Type + "-wire-dialog");
    Click(dialog, "BtnOK");
  } else if (name == QLatin1String("FrmWindPass")) {
    // A round number of coils, or for a torsion spring the leg position the drawing asks for.
    if (Type == QLatin1String("torsion")) {
      Type_(dialog, "EdtWinkel", "90");
    } else if (Type == QLatin1String("compression")) {
      Type_(dialog, "EdtN", "3,5");
    }
    Click(dialog, "BtnOK");
    Save(dialog, Type + "-coil-dialog");
    Click(dialog, "BtnAbbruch");
  } else if (name == QLatin1String("FrmOesen")) {
    Save(dialog, Type + "-eye-dialog" + DialogShot);
    Click(dialog, "BtnOK");
  } else if (name == QLatin1String("FrmPreview")) {
    Save(dialog, "preview-" + DialogShot);
    dialog.reject();
  } else if (name == QLatin1String("FrmKennlinie")) {
    if (auto* pages = Child<QTabWidget>(dialog, "PageControl")) {
      for (int page = 0; page < pages->count(); ++page) {
        if (!pages->isTabVisible(page)) continue;
        pages->setCurrentIndex(page);
        Save(dialog, QStringLiteral("diagrams-%1-%2").arg(DialogShot).arg(page));
      }
    }
    dialog.reject();
  }
  dialog.hide();
  return dialog.result();
}

// "Neu ..." for the current type, the pre-input page filled by `fill`, then "Berechnen" with the
// dialogs that follow; the pages of the main window afterwards.
QWidget* Design(TFrmMain& window, const std::function<void(QWidget&)>& fill, bool pictures) {
  window.Action(TCommand::Neu)->trigger();
  QWidget* form = window.VisibleForm();
  if (form == nullptr) {
    std::fprintf(stderr, "uishots: no spring form after \"Neu ...\"\n");
    return nullptr;
  }
  fill(*form);
  if (pictures) Save(window, Type + "-page0");
  window.Calculate();
  if (pictures) {
    for (int page = 1; page <= 2; ++page) {
      window.TabSet()->setCurrentIndex(page);
      Save(window, QStringLiteral("%1-page%2").arg(Type).arg(page));
    }
  }
  return form;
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

  // Every message box says OK, the question to save a spring before the next "Neu ..." says No;
  // the dialogs are shown for their pictures and answered as a user.
  SetMessageHook([](const TMessageRequest& request) {
    if (request.Buttons != TMsgButtons::Ok) {
      std::fprintf(stderr, "uishots: %s\n", qPrintable(request.Text.left(60)));
    }
    return request.Buttons == TMsgButtons::YesNoCancel ? TMsgResult::No : TMsgResult::Ok;
  });
  SetDialogHook(AnswerDialog);

  // A compression spring, with a measured spring on the control page.
  Type = QStringLiteral("compression");
  QWidget* form = Design(window, [](QWidget& f) {
    ChooseMaterial(f, "CmbVorWerkstoff", "02");
    Type_(f, "EdtVorDe", "22");
    Type_(f, "EdtVorF1", "50");
    Type_(f, "EdtVorF2", "100");
    Type_(f, "EdtVorS2", "10");
    Type_(f, "EdtVorL0", "40");
  }, true);
  if (form == nullptr) return 1;
  window.TabSet()->setCurrentIndex(3);
  Type_(*form, "EdtKonDDraht", "2,5");
  Type_(*form, "EdtKonDe", "22,1");
  Type_(*form, "EdtKonN", "4,5");
  Type_(*form, "EdtKonNtMinusN", "2");
  Type_(*form, "EdtKonL0", "40,2");
  Type_(*form, "EdtKonL1", "35");
  Type_(*form, "EdtKonL2", "30");
  ChooseMaterial(*form, "CmbKonWerkstoff", "02");
  window.Calculate();
  Save(window, "compression-page3");
  window.TabSet()->setCurrentIndex(1);
  DialogShot = QStringLiteral("datasheet");
  window.Action(TCommand::Drucken)->trigger();
  DialogShot = QStringLiteral("formsheet");
  window.Action(TCommand::DruckDIN)->trigger();

  // A fatigue-resistant compression spring of material 03: all three diagram pages.
  Design(window, [](QWidget& f) {
    ChooseMaterial(f, "CmbVorWerkstoff", "03");
    if (auto* box = Child<QCheckBox>(f, "ChbVorDauerfest")) box->setChecked(true);
    Type_(f, "EdtVorDe", "22");
    Type_(f, "EdtVorF1", "50");
    Type_(f, "EdtVorF2", "100");
    Type_(f, "EdtVorS2", "10");
    Type_(f, "EdtVorL0", "40");
  }, false);
  window.TabSet()->setCurrentIndex(1);
  DialogShot = QStringLiteral("compression");
  window.Action(TCommand::Diagramme)->trigger();

  // A tension spring with two whole German eyes and a fixed free length, then one whose free
  // length follows its eyes: the eye dialog in both modes.
  Type = QStringLiteral("tension");
  DialogShot = QStringLiteral("-fixed-L0");
  form = Design(window, [](QWidget& f) {
    ChooseMaterial(f, "CmbVorWerkstoff", "02");
    Type_(f, "EdtVorDe", "20");
    Type_(f, "EdtVorF0", "5");
    Type_(f, "EdtVorF1", "20");
    Type_(f, "EdtVorF2", "45");
    Type_(f, "EdtVorS2", "20");
    Type_(f, "EdtVorL0", "60");
  }, true);
  if (form != nullptr) {
    window.TabSet()->setCurrentIndex(1);
    DialogShot = QStringLiteral("tension");
    window.Action(TCommand::Diagramme)->trigger();
    window.TabSet()->setCurrentIndex(3);
    Save(window, "tension-page3");
  }
  DialogShot = QStringLiteral("-L0-follows");
  Design(window, [](QWidget& f) {
    ChooseMaterial(f, "CmbVorWerkstoff", "02");
    Type_(f, "EdtVorDe", "20");
    Type_(f, "EdtVorF0", "5");
    Type_(f, "EdtVorF1", "20");
    Type_(f, "EdtVorF2", "45");
    Type_(f, "EdtVorS2", "20");
  }, false);

  // A torsion spring with its lever arm and legs.
  Type = QStringLiteral("torsion");
  form = Design(window, [](QWidget& f) {
    ChooseMaterial(f, "CmbVorWerkstoff", "02");
    Type_(f, "EdtVorDe", "20");
    Type_(f, "EdtVorM1", "800");
    Type_(f, "EdtVorM2", "2000");
    Type_(f, "EdtVorAlpha2", "90");
    Type_(f, "EdtRH", "20");
    Type_(f, "EdtLSH", "25");
    Type_(f, "EdtLSR", "30");
  }, true);
  if (form != nullptr) {
    window.TabSet()->setCurrentIndex(1);
    DialogShot = QStringLiteral("torsion");
    window.Action(TCommand::Diagramme)->trigger();
    window.TabSet()->setCurrentIndex(3);
    Save(window, "torsion-page3");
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
