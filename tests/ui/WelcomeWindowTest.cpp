// The welcome window: its texts in two languages, the pause before OK can be pressed, and the
// check at start-up that asks once per program version.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "ProgramLanguage.h"
#include "app/Settings.h"
#include "ui/DialogHook.h"
#include "ui/WelcomeWindow.h"

namespace dodovir::test {

namespace {

// The plain text of the memo named MmoText.
QString MemoText(TFrmEinleit& window) {
  return window.findChild<QPlainTextEdit*>(QStringLiteral("MmoText"))->toPlainText();
}

// The confirm button, named BtnJa.
QPushButton* Ok(TFrmEinleit& window) {
  return window.findChild<QPushButton*>(QStringLiteral("BtnJa"));
}

TEST(WelcomeWindowTest, TextsCarryTheVersionInEachLanguage) {
  TFrmEinleit window;
  const QStringList german = MemoText(window).split(QLatin1Char('\n'));
  ASSERT_EQ(german.size(), 11);
  EXPECT_EQ(german[0], QStringLiteral(
                           "Willkommen in unserem Federnberechnungsprogramm unter Windows \"ZUDURA 8.1\"!"));
  EXPECT_EQ(german[1], QString());
  EXPECT_EQ(german[7],
            QStringLiteral("Wir wünschen Ihnen viel Erfolg mit unserer Federnberechnung \"ZUDURA 8.1\"."));
  EXPECT_EQ(german[8] + german[9], QString());
  EXPECT_EQ(german[10], QStringLiteral("Tarvelin Federn"));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Willkommen"));

  const TProgramLanguage english(LangEnglish);
  // `SetTexts` rebuilds the memo and title in the language of `english`.
  window.SetTexts();
  const QString text = MemoText(window);
  EXPECT_TRUE(text.startsWith(QStringLiteral("Welcome to our spring design program for Windows \"ZUDURA 8.1\"!")))
      << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("X.Y")));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Welcome"));
}

TEST(WelcomeWindowTest, OkIsEnabledOnlyAfterThePause) {
  TFrmEinleit window;
  EXPECT_EQ(window.ConfirmDelay(), 2000);
  // The default pause is 2000 ms; it is shortened to 150 ms so the test does not wait that long.
  window.SetConfirmDelay(150);
  EXPECT_FALSE(Ok(window)->isEnabled());
  window.show();
  QTest::qWait(20);
  EXPECT_FALSE(Ok(window)->isEnabled());
  // A click on the still disabled button does nothing, so the window stays open.
  QTest::mouseClick(Ok(window), Qt::LeftButton);
  EXPECT_TRUE(window.isVisible());
  // Escape would end the program; it does nothing here.
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_TRUE(window.isVisible());
  // Waits up to 2000 ms for the 150 ms pause to end.
  EXPECT_TRUE(QTest::qWaitFor([&] { return Ok(window)->isEnabled(); }, 2000));
  QTest::mouseClick(Ok(window), Qt::LeftButton);
  // Once the button is enabled, OK closes the window with Accepted.
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.result(), QDialog::Accepted);
}

class WelcomeCheckTest : public ::testing::Test {
protected:
  // `Dir_` is declared before `Settings_`, so it exists when `Root()` is used in this initializer.
  // All five settings locations lie in the temporary directory, with a German locale.
  WelcomeCheckTest()
      : Settings_(SettingsLocationsFor((Root() + "config").c_str(), (Root() + "sys").c_str(),
                                       Root() + "home", Root() + "prog", Root() + "write"),
                  QLocale(QLocale::German)) {}
  // The hook captures `this`, so it is removed before the fixture is gone.
  ~WelcomeCheckTest() override { SetDialogHook({}); }
  std::string Root() const { return Dir_.path().toStdString() + "/"; }

  // Every showing is answered by OK (`confirm`) or by closing the window.
  void AnswerWith(bool confirm) {
    // Counts each showing. On a close it returns Rejected without touching the dialog. Otherwise
    // it enables OK at once, skipping the pause, clicks it and returns the dialog's result.
    SetDialogHook([this, confirm](QDialog& dialog) {
      ++Shown_;
      if (!confirm) return static_cast<int>(QDialog::Rejected);
      auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("BtnJa"));
      ok->setEnabled(true);  // the pause is over
      ok->click();
      return dialog.result();
    });
  }

  QTemporaryDir Dir_;
  TAppSettings Settings_;
  TFrmEinleit Window_;
  int Shown_ = 0;
};

TEST_F(WelcomeCheckTest, ConfirmedOncePerVersion) {
  AnswerWith(true);
  // The first check shows the window once and stores the confirmation together with version "8.1".
  EXPECT_TRUE(CheckWelcome(Settings_, Window_));
  EXPECT_EQ(Shown_, 1);
  const TStartValues stored = Settings_.ReadStartValues();
  EXPECT_TRUE(stored.Confirmed);
  EXPECT_EQ(stored.Version, "8.1");

  // The stored confirmation for this version makes the second check succeed without showing
  // anything.
  EXPECT_TRUE(CheckWelcome(Settings_, Window_));
  EXPECT_EQ(Shown_, 1);  // not asked again
}

TEST_F(WelcomeCheckTest, ClosingWithoutOkEndsTheProgramAndStoresNothing) {
  // Answering by closing makes the check fail, and no confirmation is stored.
  AnswerWith(false);
  EXPECT_FALSE(CheckWelcome(Settings_, Window_));
  EXPECT_EQ(Shown_, 1);
  EXPECT_FALSE(Settings_.ReadStartValues().Confirmed);
}

TEST_F(WelcomeCheckTest, AnOlderVersionsConfirmationAsksAgain) {
  // A confirmation stored for this version, then one for another version.
  Settings_.StoreConfirmation(true);
  AnswerWith(false);
  EXPECT_TRUE(CheckWelcome(Settings_, Window_));
  EXPECT_EQ(Shown_, 0);

  TProfile store(Settings_.Locations().UserSettingsFile);
  store.WriteStr("General\tVERSION\t", "8.0");
  ASSERT_EQ(Settings_.ReadStartValues().Version, "8.0");
  // With another version stored, the window is shown again; it is closed, so the check fails.
  EXPECT_FALSE(CheckWelcome(Settings_, Window_));
  EXPECT_EQ(Shown_, 1);
}

}  // namespace

}  // namespace dodovir::test
