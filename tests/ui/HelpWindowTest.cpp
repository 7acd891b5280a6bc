// The help window on a small folder of topics: contents in number order, a topic by its context,
// the page for a missing topic or folder, and the folder of the current language.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "ProgramLanguage.h"
#include "ui/HelpWindow.h"

namespace dodovir::test {

namespace {

// Each test writes its own topic files. Files named by a number are topics; "notes.html" has no
// number and stays out of the contents.
class HelpWindowTest : public ::testing::Test {
protected:
  HelpWindowTest() {
    // The title's "&amp;" appears in the contents as a plain "&".
    Put("de/1.html", "Übersicht &amp; Start", "Hauptfenster");
    Put("de/20.html", "Windungsanpassung", "Windungen");
    Put("de/1001.html", "Druckfeder – Voreingabe", "<a href=\"2001.html\">Zugfeder</a>");
    Put("de/notes.html", "keine Nummer", "");
    Put("en/1.html", "Overview", "Main window");
  }

  // Creates the subfolder, then writes a small UTF-8 page with the given title and body. The
  // ASSERT can only end this helper, not the test.
  void Put(const QString& name, const QString& title, const QString& body) {
    QDir(Dir_.path()).mkpath(QFileInfo(Dir_.filePath(name)).path());
    QFile file(Dir_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                              "<body><p>%2</p></body></html>")
                   .arg(title, body)
                   .toUtf8());
  }
  // The trailing slash lets the window append the language folder, such as "de/".
  std::string HelpDir() const { return Dir_.path().toStdString() + "/"; }
  // Lists the contents titles in row order as the window shows them.
  QStringList Contents(THelpWindow& window) const {
    QStringList titles;
    auto* list = window.findChild<QListWidget*>(QStringLiteral("LstInhalt"));
    for (int i = 0; i < list->count(); ++i) titles << list->item(i)->text();
    return titles;
  }
  QString Page(THelpWindow& window) const {
    return window.findChild<QTextBrowser*>(QStringLiteral("Browser"))->toPlainText();
  }

  QTemporaryDir Dir_;
};

TEST_F(HelpWindowTest, ShowsTopicsByContextNumber) {
  THelpWindow window(nullptr, HelpDir());
  window.ShowTopic(1001);
  EXPECT_EQ(window.CurrentTopic(), 1001);
  EXPECT_TRUE(Page(window).contains(QStringLiteral("Zugfeder")));
  // The contents are in number order (1, 20, 1001), not name order, in which "1001" would come
  // before "20". The shown topic's row, 2, is selected.
  EXPECT_EQ(Contents(window), (QStringList{QStringLiteral("Übersicht & Start"),
                                           QStringLiteral("Windungsanpassung"),
                                           QStringLiteral("Druckfeder – Voreingabe")}));
  EXPECT_EQ(window.findChild<QListWidget*>(QStringLiteral("LstInhalt"))->currentRow(), 2);
  EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral("Druckfeder – Voreingabe")));

  window.ShowTopic(20);
  EXPECT_EQ(window.CurrentTopic(), 20);
  EXPECT_TRUE(Page(window).contains(QStringLiteral("Windungen")));
}

TEST_F(HelpWindowTest, MissingTopicGetsAMessagePage) {
  THelpWindow window(nullptr, HelpDir());
  // A topic with no file sets the current topic to 0 and shows a page naming the number.
  window.ShowTopic(4711);
  EXPECT_EQ(window.CurrentTopic(), 0);
  EXPECT_TRUE(Page(window).contains(QStringLiteral("Das Hilfethema 4711 ist nicht vorhanden.")));

  // A link to a topic that is not there.
  window.ShowTopic(1001);
  // The signal is emitted directly, as a click on the link would. The topic number is taken from
  // the link's file name.
  emit window.findChild<QTextBrowser*>(QStringLiteral("Browser"))
      ->anchorClicked(QUrl(QStringLiteral("2001.html")));
  EXPECT_EQ(window.CurrentTopic(), 0);
  EXPECT_TRUE(Page(window).contains(QStringLiteral("Das Hilfethema 2001 ist nicht vorhanden.")));
}

TEST_F(HelpWindowTest, FolderFollowsTheLanguage) {
  EXPECT_EQ(THelpWindow::LanguageFolder(LangGerman), QStringLiteral("de"));
  EXPECT_EQ(THelpWindow::LanguageFolder(LangEnglish), QStringLiteral("en"));
  EXPECT_EQ(THelpWindow::LanguageFolder(LangFrench), QStringLiteral("fr"));
  // A code outside the known languages falls back to the German folder.
  EXPECT_EQ(THelpWindow::LanguageFolder(-1), QStringLiteral("de"));

  THelpWindow window(nullptr, HelpDir());
  window.ShowTopic(1);
  EXPECT_TRUE(Page(window).contains(QStringLiteral("Hauptfenster")));
  {
    const TProgramLanguage english(LangEnglish);
    // Switching the language is not enough for the window's own texts; SetTexts renames them, and
    // the English folder then provides both the page and the contents.
    window.SetTexts();
    window.ShowTopic(1);
    EXPECT_TRUE(Page(window).contains(QStringLiteral("Main window")));
    EXPECT_EQ(Contents(window), QStringList{QStringLiteral("Overview")});
    EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("Help")));
  }
  {
    const TProgramLanguage french(LangFrench);
    // There is no "fr" folder. The page names that folder in native form, and the contents are
    // empty.
    window.ShowTopic(1);
    EXPECT_EQ(window.CurrentTopic(), 0);
    EXPECT_TRUE(Page(window).contains(QDir::toNativeSeparators(Dir_.filePath(QStringLiteral("fr")))))
        << Page(window).toStdString();
    EXPECT_TRUE(Contents(window).isEmpty());
  }
}

TEST(HelpWindowMissingTest, NoHelpFolderAtAll) {
  // With no help folder at all, the page names the full path including the language folder "de/".
  THelpWindow window(nullptr, "/nonexistent/dodovir-help/");
  window.ShowTopic(1);
  EXPECT_EQ(window.CurrentTopic(), 0);
  EXPECT_TRUE(window.findChild<QTextBrowser*>(QStringLiteral("Browser"))
                  ->toPlainText()
                  .contains(QStringLiteral("/nonexistent/dodovir-help/de/")));
}

}  // namespace

}  // namespace dodovir::test
