// The main window driven as a user would: the save question on every way a spring can be
// replaced or closed, opening and pasting, the keys, the commands' rules and a language switch,
// with message boxes, file dialogs and modal dialogs answered by the test.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <functional>
#include <optional>

#include "app/MessageBox.h"
#include "app/QtPlatform.h"
#include "app/Shell.h"
#include "app/Settings.h"
#include "calc/compression/CompressionPreInput.h"
#include "calc/common/SpringFactory.h"
#include "calc/compression/CompressionSpring.h"
#include "model/Feder.h"
#include "model/FederFile.h"
#include "model/Materials.h"
#include "ui/Controls.h"
#include "ui/DialogHook.h"
#include "ui/MainWindow.h"
#include "ui/ProgramLanguage.h"
#include "ui/SpringForm.h"

namespace dodovir::test {

namespace {

// The full path of a spring file in the test data.
std::string Golden(const char* name) {
  return std::string(DODOVIR_TEST_DATA_DIR) + "/springs/" + name;
}

// Message boxes are answered from `Answers` (Ok when it is empty), file dialogs from `ChosenFiles`
// (none counts as cancelled), and modal dialogs by `AnswerDialog` or else rejected.
class MainWindowTest : public ::testing::Test {
protected:
  MainWindowTest()
      : Language_(LangGerman), Settings_(Locations()), Window_(Settings_) {
    SetMessageHook([this](const TMessageRequest& request) {
      Messages.push_back(request);
      if (Answers.empty()) return TMsgResult::Ok;
      const TMsgResult answer = Answers.front();
      Answers.pop_front();
      return answer;
    });
    SetFileDialogHook([this](const TFileDialogOptions& options, bool save) {
      // Each file dialog is recorded with its title and whether it saves, so a test can tell that
      // none was shown.
      FileDialogs.push_back({options.Title, save});
      if (ChosenFiles.empty()) return std::optional<std::string>();
      std::optional<std::string> file = ChosenFiles.front();
      ChosenFiles.pop_front();
      return file;
    });
    SetDialogHook([this](QDialog& dialog) {
      if (AnswerDialog) return AnswerDialog(dialog);
      return int{QDialog::Rejected};
    });
    // The window is shown so that visibility, close and key handling behave as for a user.
    Window_.show();
  }
  ~MainWindowTest() override {
    SetMessageHook({});
    SetFileDialogHook({});
    SetDialogHook({});
  }

  TSettingsLocations Locations() {
    const std::string dir = Dir_.path().toStdString() + "/";
    // The installation data is the build's; what the program writes goes to the scratch folder.
    return {dir + "user.ini", "", "", dir + "profile.ini", std::string(DODOVIR_BIN_DIR) + "/", dir};
  }

  // A designed compression spring saved into the scratch folder.
  std::string SavedSpring(const char* name) {
    // Designs a compression spring from the pre-input with material "02", De 22, F2 100, s2 10 and
    // L0 40, saves it in the scratch folder and returns its path.
    TDruckFeder f;
    TCompressionPreInput in;
    in.Werkstoff = LstWerkstoff().FindByCode("02");
    in.De = 22;
    in.F2 = 100;
    in.s2 = 10;
    in.L0 = 40;
    EXPECT_TRUE(AcceptCompressionPreInput(f, in));
    f.FileName = Dir_.filePath(QString::fromLatin1(name)).toStdString();
    EXPECT_TRUE(f.SaveFile());
    return f.FileName;
  }

  // Opens `file` through "Öffnen ...", answering the save question with `answer` if it comes.
  void Open(const std::string& file) {
    // The file is queued before the command runs. If the save question is cancelled, the open
    // dialog never takes it and it stays queued.
    ChosenFiles.push_back(file);
    Window_.Action(TCommand::Oeffnen)->trigger();
  }

  // The header data dialog's answer for "Neu ...": the type button and OK.
  void NewSpringAnswers(const char* typeButton) {
    // Clicks the type button and OK. The dialog's result then carries the acceptance back to the
    // window.
    AnswerDialog = [typeButton](QDialog& dialog) {
      dialog.findChild<QRadioButton*>(QLatin1String(typeButton))->click();
      dialog.findChild<QPushButton*>(QStringLiteral("BtnOK"))->click();
      return dialog.result();
    };
  }

  void MakeModified() {
    // The ASSERT ends only this helper. A test that needs a spring open must check for one itself.
    ASSERT_NE(Window_.CurrentFeder(), nullptr);
    Window_.CurrentFeder()->Modified = true;
  }

  QTemporaryDir Dir_;
  TProgramLanguage Language_;
  TAppSettings Settings_;
  TFrmMain Window_;
  std::vector<TMessageRequest> Messages;
  std::deque<TMsgResult> Answers;
  struct TFileDialogCall {
    std::string Title;
    bool Save;
  };
  std::vector<TFileDialogCall> FileDialogs;
  std::deque<std::optional<std::string>> ChosenFiles;
  std::function<int(QDialog&)> AnswerDialog;
};

TEST_F(MainWindowTest, OpensASpringFileOnThePropertiesPage) {
  const std::string file = SavedSpring("a.tvf");
  Open(file);
  ASSERT_NE(Window_.CurrentFeder(), nullptr);
  EXPECT_EQ(Window_.CurrentFeder()->FileName, file);
  // Showing a spring is no change to it: closing it again asks nothing.
  EXPECT_FALSE(Window_.CurrentFeder()->Modified);
  // A file opens on the properties page, index 1 of the four pages.
  EXPECT_EQ(Window_.TabSet()->currentIndex(), 1);
  EXPECT_EQ(Window_.TabSet()->count(), 4);
  EXPECT_TRUE(Messages.empty());
  // The status text is a space followed by the file name.
  EXPECT_TRUE(Window_.StatusText().startsWith(QStringLiteral(" a.tvf")));
  EXPECT_TRUE(Window_.windowTitle().contains(QStringLiteral("Druckfeder")));
}

// Every way to replace or close a modified spring asks first; Cancel keeps it, No drops it, Yes
// saves it.
TEST_F(MainWindowTest, SaveQuestionBeforeAModifiedSpringGoes) {
  const std::string first = SavedSpring("first.tvf");
  const std::string second = SavedSpring("second.tvf");
  const struct {
    const char* Name;
    std::function<void()> Act;
  } ways[] = {
      {"open", [&] { Open(second); }},
      {"close", [this] { Window_.Action(TCommand::Schliessen)->trigger(); }},
      {"new",
       [this] {
         NewSpringAnswers("RdbDruck");
         Window_.Action(TCommand::Neu)->trigger();
       }},
      {"quit", [this] { Window_.close(); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.Name);
    for (const TMsgResult answer : {TMsgResult::Cancel, TMsgResult::No, TMsgResult::Yes}) {
      SCOPED_TRACE(static_cast<int>(answer));
      // Quitting hides the window, so each round shows it again.
      Window_.show();
      // A file left queued by a cancelled open would otherwise answer this round's dialog.
      ChosenFiles.clear();
      Open(first);
      ASSERT_NE(Window_.CurrentFeder(), nullptr);
      MakeModified();
      // Changing the remark makes Yes and No tell apart on disk: the saved file has the remark
      // only after Yes.
      Window_.CurrentFeder()->SetHeader(THeaderField::Bemerkung, "edited");
      Messages.clear();
      FileDialogs.clear();
      // Only the save question takes this answer; any later box gets Ok.
      Answers = {answer};
      way.Act();

      ASSERT_EQ(Messages.size(), 1u);
      EXPECT_EQ(Messages[0].Icon, TMsgIcon::Question);
      EXPECT_EQ(Messages[0].Buttons, TMsgButtons::YesNoCancel);
      EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("nicht gespeichert")));
      if (answer == TMsgResult::Cancel) {
        ASSERT_NE(Window_.CurrentFeder(), nullptr);
        EXPECT_EQ(Window_.CurrentFeder()->FileName, first);
        EXPECT_TRUE(Window_.CurrentFeder()->Modified);
        EXPECT_TRUE(Window_.isVisible());
        // Cancel in the question of "Öffnen ..." leaves the open dialog unshown.
        EXPECT_TRUE(FileDialogs.empty());
      } else {
        TDruckFeder onDisk(FromFile, first);
        EXPECT_EQ(onDisk.Header(THeaderField::Bemerkung),
                  answer == TMsgResult::Yes ? "edited" : "");
      }
      // Put the file back for the next round.
      if (answer == TMsgResult::Yes) SavedSpring("first.tvf");
      Window_.CloseSpring();
      Window_.ShowSpring(0);
    }
  }
}

TEST_F(MainWindowTest, AFailedSaveKeepsTheSpringAndSaysWhy) {
  Open(SavedSpring("keep.tvf"));
  MakeModified();
  // The file's folder vanishes: the save cannot write, the spring stays open and unsaved.
  Window_.CurrentFeder()->FileName = Dir_.filePath("gone/keep.tvf").toStdString();
  Messages.clear();
  Answers = {TMsgResult::Yes};
  Window_.close();
  EXPECT_TRUE(Window_.isVisible());
  ASSERT_NE(Window_.CurrentFeder(), nullptr);
  EXPECT_TRUE(Window_.CurrentFeder()->Modified);
  // The first message is the save question and the second is the failed save. Quitting is refused,
  // so the window stays visible.
  ASSERT_EQ(Messages.size(), 2u);
  EXPECT_TRUE(Messages[1].Text.contains(QStringLiteral("nicht gespeichert werden")));
  // Cleared so that closing the window at fixture teardown raises no save question.
  Window_.CurrentFeder()->Modified = false;
}

TEST_F(MainWindowTest, FilesThatAreNoSpringOrDoNotRead) {
  Open(SavedSpring("good.tvf"));
  const std::string good = Window_.CurrentFeder()->FileName;

  // No spring type: nothing changes.
  const QString junk = Dir_.filePath(QStringLiteral("junk.tvf"));
  QFile f(junk);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("not a spring\n");
  f.close();
  Messages.clear();
  Open(junk.toStdString());
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Icon, TMsgIcon::Exclamation);
  // A file with no spring type gets one exclamation box: the file prefix, then the reason, and the
  // spring already open stays.
  EXPECT_TRUE(Messages[0].Text.startsWith(QStringLiteral("Datei: ") + junk + "\n\n"));
  EXPECT_TRUE(Messages[0].Text.endsWith(QStringLiteral("Kein gültiges Datenformat.")));
  EXPECT_EQ(Window_.CurrentFeder()->FileName, good);

  // A compression spring whose body breaks off: opened anyway, with the reason.
  Messages.clear();
  Open(Golden("bad-no-bend.tvf"));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Dateiformat nicht korrekt.\nBitte "
                                                       "überprüfen Sie die Federdaten.")));
  ASSERT_NE(Window_.CurrentFeder(), nullptr);
  // The broken compression spring is still opened, but it is marked as not loaded.
  EXPECT_FALSE(Window_.CurrentFeder()->Loaded);
  Window_.CurrentFeder()->Modified = false;
}

TEST_F(MainWindowTest, LongPathsInMessagesAreShortened) {
  const QString path = QString(200, QLatin1Char('a'));
  // A 200-character path is shortened to "..." and its last 100 characters. The short path is kept
  // whole.
  EXPECT_EQ(TFrmMain::FileMessagePrefix(path),
            QStringLiteral("Datei: ...") + path.mid(100) + QStringLiteral("\n\n"));
  EXPECT_EQ(TFrmMain::FileMessagePrefix(QStringLiteral("/x.tvf")),
            QStringLiteral("Datei: /x.tvf\n\n"));
}

TEST_F(MainWindowTest, NewSpringCancelledKeepsThePreviousOne) {
  const std::string file = SavedSpring("kept.tvf");
  Open(file);
  // Rejecting the header dialog leaves the open spring in place.
  AnswerDialog = [](QDialog& dialog) {
    dialog.reject();
    return int{QDialog::Rejected};
  };
  Window_.Action(TCommand::Neu)->trigger();
  ASSERT_NE(Window_.CurrentFeder(), nullptr);
  EXPECT_EQ(Window_.CurrentFeder()->FileName, file);

  NewSpringAnswers("RdbDruck");
  Window_.Action(TCommand::Neu)->trigger();
  ASSERT_NE(Window_.CurrentFeder(), nullptr);
  // An accepted new spring has no file name and opens on the pre-input page, index 0.
  EXPECT_EQ(Window_.CurrentFeder()->FileName, "");
  EXPECT_EQ(Window_.TabSet()->currentIndex(), 0);
  Window_.CurrentFeder()->Modified = false;
}

TEST_F(MainWindowTest, PasteFromTheClipboardMakesAnUnsavedSpring) {
  TQtClipboard clipboard;
  clipboard.SetText("no spring here");
  Window_.Action(TCommand::NeuClipboard)->trigger();
  ASSERT_EQ(Messages.size(), 1u);
  // Clipboard text that holds no spring gets just the reason, with no file prefix, and no spring
  // is opened.
  EXPECT_EQ(Messages[0].Text, QStringLiteral("Kein gültiges Datenformat."));
  EXPECT_EQ(Window_.CurrentFeder(), nullptr);

  TDruckFeder source(FromFile, SavedSpring("copied.tvf"));
  ASSERT_TRUE(source.CopyToClipboard(clipboard));
  Messages.clear();
  Window_.Action(TCommand::NeuClipboard)->trigger();
  EXPECT_TRUE(Messages.empty());
  ASSERT_NE(Window_.CurrentFeder(), nullptr);
  EXPECT_EQ(Window_.CurrentFeder()->FileName, "");
  // A pasted spring has no file yet and counts as modified, so closing it asks.
  EXPECT_TRUE(Window_.CurrentFeder()->Modified);
  EXPECT_DOUBLE_EQ(Window_.CurrentFeder()->Val(Cell::d), source.Val(Cell::d));

  // Copy puts the open spring back on the clipboard.
  clipboard.SetText("");
  Window_.Action(TCommand::FederKopieren)->trigger();
  TClipboardFeder probe;
  // ReadClipboard reports the type of the spring on the clipboard, so compression shows that the
  // copy went there.
  EXPECT_EQ(probe.ReadClipboard(clipboard), ArtDruck);
  Window_.CurrentFeder()->Modified = false;
}

// Each spring type opens in its own form with its help topics and its commands; a language
// switch renames the open spring of every type.
TEST_F(MainWindowTest, EachSpringTypeInItsOwnForm) {
  const struct {
    const char* File;
    int Art;
    const char* Form;
    int Help;
    bool Eyes;
    const char* EnglishType;
  } types[] = {{"compression-1.5.tvf", ArtDruck, "FrmDruck", 1001, false, "Compression spring"},
               {"tension-1.5.tvf", ArtZug, "FrmZug", 2001, true, "Tension spring"},
               {"torsion-1.5.tvf", ArtSchenkel, "FrmSchenkel", 3001, false, "Torsion spring"}};
  for (const auto& type : types) {
    SCOPED_TRACE(type.File);
    // Each round starts in German, since the round before ended in English.
    Window_.SetLanguage(LangGerman);
    Messages.clear();
    Open(Golden(type.File));
    ASSERT_NE(Window_.CurrentFeder(), nullptr);
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(Window_.CurrentFeder()->FederArt, type.Art);
    ASSERT_NE(Window_.VisibleForm(), nullptr);
    EXPECT_EQ(Window_.VisibleForm()->objectName(), QLatin1String(type.Form));
    // Help contexts are the type's base plus the page, so a compression spring on the properties
    // page gives 1001 + 1 = 1002.
    EXPECT_EQ(Window_.CurrentHelpContext(), type.Help + 1);  // opened on the properties page
    // The eye adjustment command is visible and enabled only for the tension spring.
    EXPECT_EQ(Window_.Action(TCommand::OesenAnpass)->isVisible(), type.Eyes);
    EXPECT_EQ(Window_.Action(TCommand::OesenAnpass)->isEnabled(), type.Eyes);

    Window_.Action(TCommand::Engl)->trigger();
    EXPECT_TRUE(Window_.windowTitle().contains(QLatin1String(type.EnglishType)));
    EXPECT_EQ(Window_.CurrentFeder()->Float(Cell::d).Caption, "Wire diameter");
    EXPECT_EQ(Window_.TabSet()->tabText(1), QStringLiteral("&Properties"));
    // Renaming the captions for a new language does not mark the spring modified.
    EXPECT_FALSE(Window_.CurrentFeder()->Modified);
  }
  Window_.SetLanguage(LangGerman);
}

TEST_F(MainWindowTest, EverySpringTypePastesFromTheClipboard) {
  TQtClipboard clipboard;
  for (const char* file : {"compression-1.5.tvf", "tension-1.5.tvf", "torsion-1.5.tvf"}) {
    SCOPED_TRACE(file);
    const std::unique_ptr<TFeder> source = OpenFeder(SpringTypeOfFile(Golden(file)), Golden(file));
    ASSERT_TRUE(source && source->Loaded);
    ASSERT_TRUE(source->CopyToClipboard(clipboard));
    // Closing first makes each paste replace no spring, so no save question can come between.
    Window_.CloseSpring();
    Messages.clear();
    Window_.Action(TCommand::NeuClipboard)->trigger();
    EXPECT_TRUE(Messages.empty());
    ASSERT_NE(Window_.CurrentFeder(), nullptr);
    EXPECT_EQ(Window_.CurrentFeder()->FederArt, source->FederArt);
    EXPECT_EQ(Window_.CurrentFeder()->FileName, "");
    EXPECT_TRUE(Window_.CurrentFeder()->Modified);
    EXPECT_EQ(Window_.TabSet()->currentIndex(), 0);
    // Wire diameter, coil diameter and coil count stand for the numbers the paste must carry over.
    for (int cell : {Cell::d, Cell::D, Cell::n}) {
      EXPECT_DOUBLE_EQ(Window_.CurrentFeder()->Val(cell), source->Val(cell)) << cell;
    }
    Window_.CurrentFeder()->Modified = false;
  }
}

TEST_F(MainWindowTest, CommandsFollowTheOpenSpringAndThePage) {
  const auto visible = [this](TCommand c) { return Window_.Action(c)->isVisible(); };
  const auto enabled = [this](TCommand c) { return Window_.Action(c)->isEnabled(); };
  EXPECT_FALSE(visible(TCommand::Speichern));
  EXPECT_FALSE(visible(TCommand::Berechnen));
  // Without a spring, the print item stays in the menu but disabled, while its toolbar button is
  // hidden.
  EXPECT_TRUE(visible(TCommand::Drucken));  // the menu item stays, disabled
  EXPECT_FALSE(enabled(TCommand::Drucken));
  EXPECT_FALSE(Window_.Commands().Button(TCommand::Drucken)->isVisible());
  EXPECT_FALSE(enabled(TCommand::FederKopieren));

  Open(SavedSpring("rules.tvf"));
  EXPECT_TRUE(visible(TCommand::Speichern));
  EXPECT_TRUE(visible(TCommand::Berechnen));
  EXPECT_TRUE(Window_.Commands().Button(TCommand::Drucken)->isVisible());
  EXPECT_TRUE(enabled(TCommand::FederKopieren));
  EXPECT_FALSE(visible(TCommand::OesenAnpass));  // eyes belong to tension springs
  for (int tab = 0; tab < 4; ++tab) {
    Window_.TabSet()->setCurrentIndex(tab);
    // Coil adjustment is enabled only on pages 1 and 2, and the help context follows the page as
    // 1001 plus its index.
    EXPECT_EQ(enabled(TCommand::WindAnpass), tab == 1 || tab == 2) << tab;
    EXPECT_EQ(Window_.VisibleForm()->CurrentPage(), tab);
    EXPECT_EQ(Window_.CurrentHelpContext(), 1001 + tab);
  }
  Window_.Action(TCommand::Schliessen)->trigger();
  EXPECT_EQ(Window_.CurrentFeder(), nullptr);
  EXPECT_FALSE(visible(TCommand::Speichern));
  // With no spring open, the help context is the main window's 1.
  EXPECT_EQ(Window_.CurrentHelpContext(), 1);
}

TEST_F(MainWindowTest, KeysCalculateAndTurnPages) {
  // Enter without a spring changes nothing.
  QTest::keyClick(&Window_, Qt::Key_Return);
  EXPECT_EQ(Window_.CurrentFeder(), nullptr);
  EXPECT_TRUE(Messages.empty());

  Open(SavedSpring("keys.tvf"));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window_));
  QWidget* focus = Window_.VisibleForm();
  focus->setFocus();
  QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(Window_.TabSet()->currentIndex(), 2);
  QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
  QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
  // From page 2, two more Ctrl+Tab presses go to 3 and then wrap to 0. Ctrl+Shift+Backtab then
  // wraps back to 3.
  EXPECT_EQ(Window_.TabSet()->currentIndex(), 0);  // wraps around
  QTest::keyClick(focus, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Window_.TabSet()->currentIndex(), 3);

  // Enter on the properties page recalculates the spring.
  Window_.TabSet()->setCurrentIndex(1);
  Window_.CurrentFeder()->Modified = false;
  QTest::keyClick(focus, Qt::Key_Return);
  EXPECT_TRUE(Window_.CurrentFeder()->Modified);
  // The recalculation marks both the spring and the window as modified.
  EXPECT_TRUE(Window_.isWindowModified());
  Window_.CurrentFeder()->Modified = false;
}

TEST_F(MainWindowTest, LanguageSwitchRenamesMenusTabsAndTheSpring) {
  Open(SavedSpring("lang.tvf"));
  EXPECT_EQ(Window_.Commands().Menu(TMainMenu::Datei)->title(), QStringLiteral("&Datei"));
  EXPECT_EQ(Window_.TabSet()->tabText(0), QStringLiteral("&Voreingabe"));

  Window_.Action(TCommand::Engl)->trigger();
  EXPECT_EQ(Window_.LanguageCode(), LangEnglish);
  EXPECT_EQ(Window_.Commands().Menu(TMainMenu::Datei)->title(), QStringLiteral("&File"));
  EXPECT_EQ(Window_.Action(TCommand::Oeffnen)->text(), QStringLiteral("&Open ..."));
  EXPECT_EQ(Window_.TabSet()->tabText(0), QStringLiteral("&Input"));
  EXPECT_TRUE(Window_.Action(TCommand::Engl)->isChecked());
  EXPECT_FALSE(Window_.Action(TCommand::Dtsch)->isChecked());
  EXPECT_TRUE(Window_.windowTitle().contains(QStringLiteral("Compression spring")));
  EXPECT_EQ(Window_.CurrentFeder()->Float(Cell::d).Caption, "Wire diameter");
  // The chosen language is stored as the start value, so the next start uses it.
  EXPECT_EQ(Settings_.ReadStartValues().Language, LangEnglish);

  Window_.Action(TCommand::Franz)->trigger();
  EXPECT_EQ(Window_.Commands().Menu(TMainMenu::Datei)->title(), QStringLiteral("&Fichier"));
  Window_.Action(TCommand::Dtsch)->trigger();
  EXPECT_EQ(Window_.Action(TCommand::Oeffnen)->text(), QStringLiteral("&Öffnen ..."));
}

TEST_F(MainWindowTest, FormSheetExportOnTheResultPagesOnly) {
  std::vector<TShellRequest> opened;
  // A local hook records open requests. It captures the local vector by reference and is cleared
  // before the test ends.
  SetShellHook([&opened](const TShellRequest& request) {
    opened.push_back(request);
    return true;
  });
  Open(SavedSpring("export.tvf"));
  Window_.TabSet()->setCurrentIndex(3);
  Window_.Action(TCommand::ExportDIN)->trigger();
  EXPECT_TRUE(opened.empty());  // the control page has no form sheet

  Window_.TabSet()->setCurrentIndex(1);
  Window_.Action(TCommand::ExportDIN)->trigger();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].Action, TShellAction::OpenFile);
  EXPECT_TRUE(QFile::exists(opened[0].Target));
  // No export folder is set, so the sheet lands in "Export/" under the scratch directory, named
  // with the compression code.
  EXPECT_TRUE(opened[0].Target.startsWith(Dir_.path() + QStringLiteral("/Export/DF_")));
  // The status bar names the exported file.
  EXPECT_TRUE(Window_.statusBar()->currentMessage().contains(opened[0].Target));
  EXPECT_TRUE(Messages.empty());
  SetShellHook({});
}

TEST_F(MainWindowTest, PrintCommandsFollowThePage) {
  std::vector<QString> shown;
  AnswerDialog = [&shown](QDialog& dialog) {
    shown.push_back(dialog.objectName());
    return int{QDialog::Rejected};
  };
  Open(SavedSpring("print.tvf"));
  const struct {
    int Tab;
    TCommand Command;
    bool Shows;
  } cases[] = {{1, TCommand::Drucken, true},     {1, TCommand::DruckenProd, true},
               {2, TCommand::DruckDIN, true},    {3, TCommand::Drucken, true},
               {3, TCommand::DruckenProd, false}, {3, TCommand::DruckDIN, false},
               {0, TCommand::Diagramme, true},   {3, TCommand::Diagramme, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "tab " << c.Tab << " command " << static_cast<int>(c.Command));
    Window_.TabSet()->setCurrentIndex(c.Tab);
    shown.clear();
    Window_.Action(c.Command)->trigger();
    EXPECT_EQ(shown.size(), c.Shows ? 1u : 0u);
  }
  EXPECT_TRUE(Messages.empty());
}

// A designer's round trip for each type: designed through the pre-input page, the dialogs that
// follow answered (standard wire, coils by position, eyes adjusted), saved, closed and opened again:
// every number comes back to the file's precision.
TEST_F(MainWindowTest, DesignedSavedAndReopenedSpringKeepsItsValues) {
  // Decimal commas in the text become the locale's decimal point before typing. The ASSERT inside
  // ends only the lambda.
  const auto type = [](QWidget& parent, const char* name, const QString& text) {
    auto* edit = parent.findChild<QLineEdit*>(QLatin1String(name));
    ASSERT_NE(edit, nullptr) << name;
    edit->clear();
    QTest::keyClicks(edit, QString(text).replace(QLatin1Char(','), QLocale().decimalPoint()));
  };
  const struct {
    const char* Radio;
    std::vector<std::pair<const char*, const char*>> Fields;
  } springs[] = {
      {"RdbDruck", {{"EdtVorDe", "22"}, {"EdtVorF2", "100"}, {"EdtVorS2", "10"}, {"EdtVorL0", "40"}}},
      {"RdbZug",
       {{"EdtVorDe", "20"}, {"EdtVorF1", "20"}, {"EdtVorF2", "45"}, {"EdtVorL1", "70"},
        {"EdtVorL2", "80"}}},
      {"RdbSchenkel",
       {{"EdtVorDe", "20"}, {"EdtVorM2", "2000"}, {"EdtVorAlpha2", "90"}, {"EdtRH", "20"}}},
  };
  int round = 0;
  for (const auto& spring : springs) {
    SCOPED_TRACE(spring.Radio);
    QStringList shown;
    AnswerDialog = [&](QDialog& dialog) {
      const QString name = dialog.objectName();
      shown << name;
      // The header dialog gets the type button for this round before the common OK below.
      if (name == QLatin1String("FrmKopfDat")) {
        dialog.findChild<QRadioButton*>(QLatin1String(spring.Radio))->click();
      } else if (name == QLatin1String("FrmDrahtPass")) {
        auto* list = dialog.findChild<QComboBox*>(QStringLiteral("CmbD"));
        // The third wire entry is picked only when the list has more than two entries; otherwise
        // the proposed one stays.
        if (list != nullptr && list->count() > 2) list->setCurrentIndex(2);
      } else if (name == QLatin1String("FrmWindPass")) {
        // A quarter turn of the legs or eyes where the spring has them, else a round n.
        auto* angle = dialog.findChild<QLineEdit*>(QStringLiteral("EdtWinkel"));
        if (angle != nullptr && !angle->isReadOnly() && angle->isEnabled()) {
          angle->setFocus();
          type(dialog, "EdtWinkel", QStringLiteral("90"));
        } else {
          type(dialog, "EdtN", QStringLiteral("5"));
        }
        dialog.findChild<QAbstractButton*>(QStringLiteral("BtnOK"))->click();
        // The adjustment dialog calculates on OK, and its result is then given as rejected, as
        // closing it would.
        return int{QDialog::Rejected};  // "Schließen" after the calculation
      } else if (name == QLatin1String("FrmOesen")) {
        type(dialog, "EdtLH1", QStringLiteral("15"));
      }
      // Every other dialog is accepted with OK when it has one, and its result is passed on.
      if (auto* ok = dialog.findChild<QAbstractButton*>(QStringLiteral("BtnOK"))) ok->click();
      return dialog.result();
    };
    Window_.Action(TCommand::Neu)->trigger();
    QWidget* form = Window_.VisibleForm();
    ASSERT_NE(form, nullptr);
    auto* material = form->findChild<TComboBox*>(QStringLiteral("CmbVorWerkstoff"));
    ASSERT_NE(material, nullptr);
    TLstWerkstoff::SelectIn(material, LstWerkstoff().FindByCode("02"));
    for (const auto& [field, value] : spring.Fields) type(*form, field, QString::fromLatin1(value));
    Messages.clear();
    // Calculating runs the dialogs answered above. Any message means the design failed, and its
    // text is shown.
    Window_.Calculate();
    ASSERT_TRUE(Messages.empty()) << Messages.front().Text.toStdString();
    ASSERT_NE(Window_.CurrentFeder(), nullptr);
    EXPECT_TRUE(shown.contains(QStringLiteral("FrmDrahtPass")));
    EXPECT_TRUE(shown.contains(QStringLiteral("FrmWindPass")));
    // Only the tension spring goes through the eye dialog.
    EXPECT_EQ(shown.contains(QStringLiteral("FrmOesen")), std::string(spring.Radio) == "RdbZug");
    const TFeder& before = *Window_.CurrentFeder();
    std::vector<double> values;
    // The values are copied now because `before` refers to the open spring, which closing
    // destroys.
    for (int c = Cell::FirstFloat; c <= Cell::LastFloat; ++c) values.push_back(before.Val(c));

    const std::string file = Dir_.filePath(QStringLiteral("round%1.tvf").arg(++round)).toStdString();
    ChosenFiles.push_back(file);
    // Save As takes the queued file name, and a saved spring is no longer modified.
    Window_.Action(TCommand::SpeichernUnter)->trigger();
    ASSERT_FALSE(Window_.CurrentFeder()->Modified);
    Window_.Action(TCommand::Schliessen)->trigger();
    ASSERT_EQ(Window_.CurrentFeder(), nullptr);
    Open(file);
    ASSERT_NE(Window_.CurrentFeder(), nullptr);
    const TFeder& after = *Window_.CurrentFeder();
    EXPECT_TRUE(after.Loaded);
    EXPECT_FALSE(after.Modified);
    for (int c = Cell::FirstFloat; c <= Cell::LastFloat; ++c) {
      // The file keeps three decimals: half a unit of the third, and the double's own rounding.
      EXPECT_NEAR(after.Val(c), values[static_cast<std::size_t>(c - Cell::FirstFloat)], 0.0005001)
          << "cell " << c;
    }
  }
}

TEST_F(MainWindowTest, CommandLineFileAndStartFolder) {
  const std::string file = SavedSpring("arg.tvf");
  const QString folder = Dir_.filePath(QStringLiteral("start"));
  ASSERT_TRUE(QDir().mkpath(folder));
  // StoreConfirmation(true) makes FirstActivation open the arguments without first showing the
  // welcome window.
  Settings_.StoreConfirmation(true);  // no welcome window
  // The arguments are a spring file, an existing folder and a path that does not exist. Only the
  // spring file leads to an open spring.
  Window_.SetArguments({QString::fromStdString(file), folder, QStringLiteral("/no/such/thing")});
  EXPECT_TRUE(Window_.FirstActivation());
  ASSERT_NE(Window_.CurrentFeder(), nullptr);
  EXPECT_EQ(Window_.CurrentFeder()->FileName, file);
  EXPECT_EQ(Window_.TabSet()->currentIndex(), 1);
  // A second activation does not open the file again.
  Window_.CloseSpring();
  // The second activation still reports true, but it reopens nothing.
  EXPECT_TRUE(Window_.FirstActivation());
  EXPECT_EQ(Window_.CurrentFeder(), nullptr);
}

TEST_F(MainWindowTest, CommandLineFileWithoutSpringTypeShowsInTheStatusLine) {
  const QString junk = Dir_.filePath(QStringLiteral("junk.txt"));
  QFile f(junk);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("hello\n");
  f.close();
  Settings_.StoreConfirmation(true);
  Window_.SetArguments({junk});
  EXPECT_TRUE(Window_.FirstActivation());
  EXPECT_EQ(Window_.CurrentFeder(), nullptr);
  EXPECT_TRUE(Messages.empty());
  // A command-line file with no spring type raises no message box; the reason and the path appear
  // in the status line instead.
  EXPECT_EQ(Window_.findChild<QLabel*>(QStringLiteral("LblStatus"))->text(),
            QStringLiteral(" Kein gültiges Datenformat: ") + junk);
}

}  // namespace
}  // namespace dodovir::test
