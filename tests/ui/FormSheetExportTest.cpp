// The form sheet exported from the window: the folder the setting names (created with its
// parents, or the default one), the file name of the type and second, one A4 page with the
// document information, the viewer opened; a failure says so and opens nothing.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/MessageBox.h"
#include "app/Settings.h"
#include "app/Shell.h"
#include "calc/common/SpringFactory.h"
#include "support/DateTime.h"
#include "ui/FormSheetExport.h"
#include "ui/ProgramLanguage.h"

namespace dodovir::test {

namespace {

// The value of one "Key:   value" line of pdfinfo.
QString PdfInfoField(const QString& path, const QString& key) {
  // Runs pdfinfo on the file and scans its standard output for the first line that begins with the
  // key and a colon. The rest of that line, trimmed, is the value, so "Pages:     1" gives "1".
  QProcess pdfinfo;
  pdfinfo.start(QStringLiteral("pdfinfo"), {path});
  // If pdfinfo does not finish within 30 seconds, a marker text comes back instead of a value. No
  // expectation below equals that text, so the check fails with a readable value.
  if (!pdfinfo.waitForFinished(30000)) return QStringLiteral("<pdfinfo did not run>");
  for (const QString& line : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split('\n'))
    if (line.startsWith(key + ':')) return line.mid(key.size() + 1).trimmed();
  // A key missing from the output gives "<Key missing>", which no expected value matches.
  return "<" + key + " missing>";
}

// Each test gets a fresh temporary directory. Hooks record message boxes and shell requests
// instead of showing or opening anything.
class FormSheetExportTest : public ::testing::Test {
 protected:
  // The program language stays German for the whole test, which is why the expected captions,
  // subjects and message texts are German. The writable directory is created first because the
  // default export folder lies inside it.
  FormSheetExportTest() : Language_(LangGerman) {
    std::filesystem::create_directories(Writable());
    // Every message is answered Ok, so a failure shows up only as a recorded request.
    SetMessageHook([this](const TMessageRequest& request) {
      Messages.push_back(request);
      return TMsgResult::Ok;
    });
    // Reporting success makes the export count as opened in the viewer without starting one.
    SetShellHook([this](const TShellRequest& request) {
      Shell.push_back(request);
      return true;
    });
  }
  // The hooks capture `this`, so they are cleared here; a later test would otherwise call into a
  // destroyed fixture.
  ~FormSheetExportTest() override {
    SetMessageHook({});
    SetShellHook({});
  }

  // Both paths end in a slash so that file and folder names can be appended directly.
  std::string Root() const { return Dir_.path().toStdString() + "/"; }
  std::string Writable() const { return Root() + "w/"; }

  // Settings whose installation data is the build's, unless `programDir` is given.
  TAppSettings Settings(const std::string& exportSetting, std::string programDir = {}) const {
    // An empty `programDir` means the build's binary folder, which holds the installed data. The
    // failure test passes an empty folder here so that no layout is found.
    if (programDir.empty()) programDir = std::string(DODOVIR_BIN_DIR) + "/";
    TAppSettings settings(
        {Root() + "user.ini", "", "", Root() + "profile.ini", programDir, Writable()},
        QLocale(QLocale::German));
    // An empty setting leaves the export in the default folder, the writable directory plus
    // "Export/", as the first case expects.
    settings.Settings().WriteStr("EINSTELLUNGEN\tExport-Verzeichnis\t", exportSetting);
    return settings;
  }

  // Loads a spring from the test data's springs folder. The problems the loader reports are
  // collected and then dropped, and a null result is recorded as a test failure.
  static std::unique_ptr<TFeder> Spring(const char* name) {
    std::vector<std::string> problems;
    auto f = LoadFeder(std::string(DODOVIR_TEST_DATA_DIR) + "/springs/" + name, problems);
    EXPECT_NE(f, nullptr) << name;
    return f;
  }

  QTemporaryDir Dir_;
  TProgramLanguage Language_;
  std::vector<TMessageRequest> Messages;
  std::vector<TShellRequest> Shell;
};

// The table covers an empty setting, a two-character setting and a deep folder that does not exist
// yet. The three cases use one spring type each, so each type's code and subject is checked once.
TEST_F(FormSheetExportTest, OnePageA4InTheFolderTheSettingNames) {
  const struct {
    const char* File;
    std::string Setting;
    std::string Folder;  // expected
    const char* Code;
    const char* Subject;
  } cases[] = {
      {"compression-1.5.tvf", "", Writable() + "Export/", "DF", "Druckfeder (Vers. 1.5)"},
      // Two characters are no folder (a bare drive name elsewhere).
      {"tension-1.5.tvf", "C:", Writable() + "Export/", "ZF", "Zugfeder (Vers. 1.5)"},
      // Missing parents are created and the separator is added.
      {"torsion-1.5.tvf", Root() + "Formbl\xc3\xa4tter/2024/neu",
       Root() + "Formbl\xc3\xa4tter/2024/neu/", "SF", "Schenkelfeder (Vers. 1.5)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    // Only the shell requests are cleared per case. Messages are not, so any message in an earlier
    // case also fails the check in every later one.
    Shell.clear();
    auto f = Spring(c.File);
    TAppSettings settings = Settings(c.Setting);
    // The timestamps taken before and after the export bracket the stamp in the file name.
    // Fixed-width digits in year-to-second order compare as strings in the same order as the times
    // they stand for.
    const std::string before = FormatDateTime("YYYYMMDD_HHNNSS", Now());
    const QString path = ExportFormSheet(*f, settings, nullptr);
    const std::string after = FormatDateTime("YYYYMMDD_HHNNSS", Now());

    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the wait cursor stays";
    const std::string name = path.toStdString();
    // The file must lie directly in the expected folder and be named by the spring's two-letter
    // code followed by an underscore.
    ASSERT_TRUE(name.starts_with(c.Folder + c.Code + "_")) << name;
    // Skipping the folder plus three characters (the code and its underscore) leaves eight digits,
    // an underscore, six digits and ".PDF".
    const std::string stamp = name.substr(c.Folder.size() + 3);
    ASSERT_TRUE(QRegularExpression(QStringLiteral("^\\d{8}_\\d{6}\\.PDF$"))
                    .match(QString::fromStdString(stamp))
                    .hasMatch())
        << name;
    // The first 15 characters are the stamp without its extension.
    EXPECT_GE(stamp.substr(0, 15), before);
    EXPECT_LE(stamp.substr(0, 15), after);

    EXPECT_EQ(PdfInfoField(path, QStringLiteral("Pages")), QStringLiteral("1"));
    // pdfinfo reports the page size in points and appends "(A4)" when it recognises the format.
    EXPECT_TRUE(PdfInfoField(path, QStringLiteral("Page size")).endsWith(QStringLiteral("(A4)")));
    EXPECT_EQ(PdfInfoField(path, QStringLiteral("Subject")), QString::fromUtf8(c.Subject));
    EXPECT_EQ(PdfInfoField(path, QStringLiteral("Title")),
              QStringLiteral("Tarvelin Vudazivaduvozoro DOVUDE"));

    // The viewer is asked exactly once, and for the exported file itself.
    ASSERT_EQ(Shell.size(), 1u);
    EXPECT_EQ(Shell[0].Action, TShellAction::OpenFile);
    EXPECT_EQ(Shell[0].Target, path);
  }
}

TEST_F(FormSheetExportTest, FailureSaysSoAndOpensNothing) {
  // "plain" is a regular file, so "plain/Export" cannot be created as a folder.
  std::ofstream(Root() + "plain") << "x";
  // An empty folder given as the program directory leaves the export with no layout to use.
  std::filesystem::create_directories(Root() + "no-layouts");
  const struct {
    const char* What;
    std::string Setting;
    std::string ProgramDir;
    std::string Folder;  // must hold no file afterwards
  } cases[] = {
      {"folder cannot be created", Root() + "plain/Export", "", Root() + "plain/Export"},
      {"no layout installed", Root() + "out", Root() + "no-layouts/", Root() + "out"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    Messages.clear();
    auto f = Spring("compression-1.5.tvf");
    TAppSettings settings = Settings(c.Setting, c.ProgramDir);
    // An empty path is how the export reports failure.
    EXPECT_TRUE(ExportFormSheet(*f, settings, nullptr).isEmpty());
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Tarvelin Vudazivaduvozoro DOVUDE"));
    EXPECT_EQ(Messages[0].Text,
              QStringLiteral("Fehler beim Export. PDF-Datei konnte nicht erstellt werden."));
    EXPECT_EQ(Messages[0].Icon, TMsgIcon::Exclamation);
    // The shell requests are never cleared in this test, so they must stay empty across both
    // cases.
    EXPECT_TRUE(Shell.empty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    std::error_code ec;
    // The error_code overloads keep a missing folder from throwing. The folder may be absent or
    // empty, but it must not hold a partly written file.
    EXPECT_TRUE(!std::filesystem::exists(c.Folder, ec) || std::filesystem::is_empty(c.Folder, ec));
  }
}

}  // namespace

}  // namespace dodovir::test
