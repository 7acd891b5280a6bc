// The four hand-off commands as the main window runs them: the files they write into the
// writable directory, the programs started with their argument lists, the installed length asked
// until it is a number, the addresses opened, and the messages when a file or a program fails.
#include <gtest/gtest.h>

#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/InputBox.h"
#include "app/MessageBox.h"
#include "app/Settings.h"
#include "app/Shell.h"
#include "calc/common/SpringFactory.h"
#include "i18n/Language.h"
#include "model/CellIndex.h"
#include "ui/HandOffCommands.h"
#include "ui/ProgramLanguage.h"

namespace dodovir::test {

namespace {

// Every message and question of these commands is expected to carry this caption.
const QString Title = QStringLiteral("Tarvelin Vudazivaduvozoro DOVUDE");
// These paths are written into the program ini and are never run, because the shell hook only
// records requests. The CAD model path in the interface file is expected below the folder of
// `CadPath`.
const char* const CataloguePath = "/opt/tarvelin/katalog/tvkatalog";
const char* const CadPath = "/opt/tarvelin/cad/tarvelincad";

// Reads in binary mode so that CRLF line ends and single-byte characters come back exactly as
// written. A file that cannot be opened reads as an empty string.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class HandOffCommandsTest : public ::testing::Test {
 protected:
  // `OldLocale_` takes the default locale in the initializer list, before the body replaces it,
  // and the destructor puts it back.
  HandOffCommandsTest() : Language_(LangGerman), OldLocale_(QLocale()) {
    // The installed length is proposed with the system's decimal separator: a comma here.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    std::filesystem::create_directories(Writable());
    // Both programs are configured before every test; a test that needs other programs rewrites
    // the ini.
    UsePrograms(CataloguePath, CadPath);
    SetMessageHook([this](const TMessageRequest& request) {
      Messages.push_back(request);
      return TMsgResult::Ok;
    });
    // `ShellAnswer` becomes the result of each start or open request, so a test can make a start
    // fail.
    SetShellHook([this](const TShellRequest& request) {
      Shell.push_back(request);
      return ShellAnswer;
    });
    // Answers are taken from the front of the queue, one per question. An empty queue counts as
    // Cancel. Each question is recorded with its proposed text.
    SetInputHook([this](const TInputRequest& request) -> std::optional<QString> {
      Questions.push_back(request);
      if (Answers.empty()) return std::nullopt;  // Cancel
      const QString answer = Answers.front();
      Answers.pop_front();
      return answer;
    });
  }
  // The hooks capture `this` and are cleared. The default locale is restored so later tests do not
  // see the comma.
  ~HandOffCommandsTest() override {
    SetMessageHook({});
    SetShellHook({});
    SetInputHook({});
    QLocale::setDefault(OldLocale_);
  }

  std::string Root() const { return Dir_.path().toStdString() + "/"; }
  std::string Writable() const { return Root() + "w/"; }

  // The settings of a program whose writable directory is `writable`.
  TAppSettings Settings(const std::string& writable) const {
    // The third location is the ini that `UsePrograms` writes, and the last is the writable
    // directory. `Blocked` can point that directory through a file.
    return TAppSettings({Root() + "user.ini", "", Root() + "tvkatalog.ini", Root() + "profile.ini",
                         std::string(DODOVIR_BIN_DIR) + "/", writable},
                        QLocale(QLocale::German));
  }
  TAppSettings Settings() const { return Settings(Writable()); }

  // Writes both program paths under one section. An empty path stands for no installed program,
  // which the do-nothing test relies on.
  void UsePrograms(const std::string& catalogue, const std::string& cad) const {
    std::ofstream(Root() + "tvkatalog.ini")
        << "[VIDODAVE]\nKatalogPfad=" << catalogue << "\nCADPfad=" << cad << "\n";
  }

  static std::unique_ptr<TFeder> Spring(const char* name) {
    std::vector<std::string> problems;
    auto f = LoadFeder(std::string(DODOVIR_TEST_DATA_DIR) + "/springs/" + name, problems);
    EXPECT_NE(f, nullptr) << name;
    return f;
  }

  // A directory path that cannot be created: it runs through a plain file.
  std::string Blocked() const {
    // Each call rewrites the file "plain", so a path below it can never be created as a directory.
    std::ofstream(Root() + "plain") << "x";
    return Root() + "plain/";
  }

  QTemporaryDir Dir_;
  TProgramLanguage Language_;
  QLocale OldLocale_;
  std::vector<TMessageRequest> Messages;
  std::vector<TShellRequest> Shell;
  bool ShellAnswer = true;
  std::vector<TInputRequest> Questions;
  std::deque<QString> Answers;
};

// The catalogue gets an interface file in the writable directory with CRLF line ends, and it is
// started with that file's full path as its only argument.
TEST_F(HandOffCommandsTest, CatalogueGetsItsInterfaceFileAsOneArgument) {
  auto f = Spring("compression-1.5.tvf");
  TAppSettings settings = Settings();
  SearchCatalogue(*f, settings, nullptr);

  const std::string file = Writable() + "HLX2KAT.INI";
  EXPECT_TRUE(ReadBytes(file).starts_with("[Allgemein]\r\nFedertyp=Druckfeder\r\n"));
  ASSERT_EQ(Shell.size(), 1u);
  EXPECT_EQ(Shell[0].Action, TShellAction::StartProgram);
  EXPECT_EQ(Shell[0].Target, QString::fromLatin1(CataloguePath));
  EXPECT_EQ(Shell[0].Arguments, QStringList{QString::fromStdString(file)});
  EXPECT_TRUE(Messages.empty());
}

TEST_F(HandOffCommandsTest, CompressionSpringAsksUntilTheLengthIsANumber) {
  auto f = Spring("compression-1.5.tvf");
  // An installed length of 0 makes the command ask. The proposal is taken from the L0 cell: 35.5
  // is shown with two decimals and the locale's comma as "35,50".
  f->Einbaulaenge = 0;
  f->Float(Cell::L0).Value = 35.5;
  // "-1" is refused as not a length, "abc" as not a number, and "40,2" is accepted with its comma
  // decimal, so exactly three questions are asked.
  Answers = {QStringLiteral("-1"), QStringLiteral("abc"), QStringLiteral("40,2")};
  TAppSettings settings = Settings();
  OpenInCad(*f, settings, nullptr);

  ASSERT_EQ(Questions.size(), 3u);
  EXPECT_EQ(Questions[0].Caption, Title);
  EXPECT_EQ(Questions[0].Prompt, QStringLiteral("Einbaulänge L [mm]"));
  EXPECT_EQ(Questions[0].Value, QStringLiteral("35,50"));
  // Asked again with the refused text, so it can be corrected.
  EXPECT_EQ(Questions[1].Value, QStringLiteral("-1"));
  EXPECT_EQ(Questions[2].Value, QStringLiteral("abc"));
  // The accepted text is parsed with the comma: "40,2" becomes 40.2 on the spring.
  EXPECT_DOUBLE_EQ(f->Einbaulaenge, 40.2);

  const std::string file = Writable() + "startFederCAD.xml";
  const std::string bytes = ReadBytes(file);
  // The model file is expected below the CAD program's own folder.
  EXPECT_NE(bytes.find("\r\n<part model=\"/opt/tarvelin/cad/CAD/Druckfedern/"
                       "Druckfeder_configfrei.cc3\">\r\n"),
            std::string::npos);
  // In the file the label's umlaut is a single byte, while the prompt above uses UTF-8, so the
  // file is written in a single-byte encoding. The value is written with a point and two decimals:
  // 40.2 becomes "40.20".
  EXPECT_NE(bytes.find("\r\n<param name=\"Einbaul\xe4nge L\" value=\"40.20\"/>\r\n"),
            std::string::npos);
  ASSERT_EQ(Shell.size(), 1u);
  EXPECT_EQ(Shell[0].Action, TShellAction::StartProgram);
  EXPECT_EQ(Shell[0].Target, QString::fromLatin1(CadPath));
  // The CAD program gets one argument: "-f=" joined to the full path of the interface file.
  EXPECT_EQ(Shell[0].Arguments, QStringList{"-f=" + QString::fromStdString(file)});
  EXPECT_TRUE(Messages.empty());
}

TEST_F(HandOffCommandsTest, CancelEndsTheCadCommand) {
  auto f = Spring("tension-1.5.tvf");
  f->Einbaulaenge = 12.5;
  // The one refused answer leads to a second question, and the empty queue answers that one with
  // Cancel. The spring keeps 12.5, no file is written and nothing is started.
  Answers = {QStringLiteral("zwölf")};  // then Cancel
  TAppSettings settings = Settings();
  OpenInCad(*f, settings, nullptr);

  ASSERT_EQ(Questions.size(), 2u);
  EXPECT_EQ(Questions[0].Value, QStringLiteral("12,50"));
  EXPECT_DOUBLE_EQ(f->Einbaulaenge, 12.5);
  EXPECT_FALSE(std::filesystem::exists(Writable() + "startFederCAD.xml"));
  EXPECT_TRUE(Shell.empty());
  EXPECT_TRUE(Messages.empty());
}

TEST_F(HandOffCommandsTest, TorsionSpringGoesWithoutAQuestion) {
  auto f = Spring("torsion-1.5.tvf");
  // For a torsion spring the alpha cell becomes the installed value without a question: 120 is
  // stored and written as "120.00" under the angle's parameter name.
  f->Float(Cell::Schenkel::Alpha).Value = 120;
  TAppSettings settings = Settings();
  OpenInCad(*f, settings, nullptr);

  EXPECT_TRUE(Questions.empty());
  EXPECT_DOUBLE_EQ(f->Einbaulaenge, 120);
  const std::string bytes = ReadBytes(Writable() + "startFederCAD.xml");
  EXPECT_NE(bytes.find("<param name=\"Einbauwinkel alpha\" value=\"120.00\"/>"), std::string::npos)
      << bytes;
  EXPECT_EQ(Shell.size(), 1u);
}

TEST_F(HandOffCommandsTest, FailuresSayWhatFailedAndStartNothingMore) {
  const struct {
    const char* What;
    bool Cad;
    bool Blocked;  // the writable directory cannot be written
    bool StartWorks;
    QString Message;
    // A failure to write the file comes before any start, so it makes no start request; a failed
    // start makes exactly one.
    std::size_t Starts;  // attempts to start a program
  } cases[] = {
      {"catalogue file", false, true, true,
       QStringLiteral(
           "Schnittstellendatei für Federnkatalog-Programm konnte nicht erzeugt werden."),
       0},
      {"catalogue start", false, false, false,
       QStringLiteral("Tarvelin-Federnkatalog konnte nicht gestartet werden.\n\n") +
           QString::fromLatin1(CataloguePath),
       1},
      {"CAD file", true, true, true,
       QStringLiteral("Schnittstellendatei für CAD-Programm konnte nicht erzeugt werden."), 0},
      {"CAD start", true, false, false,
       QStringLiteral("Tarvelin-CAD konnte nicht gestartet werden."), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    Messages.clear();
    Shell.clear();
    // With false, the recorded start request reports failure.
    ShellAnswer = c.StartWorks;
    auto f = Spring("torsion-1.5.tvf");
    // A blocked writable directory makes the interface file fail before any program is asked.
    TAppSettings settings = Settings(c.Blocked ? Blocked() : Writable());
    if (c.Cad)
      OpenInCad(*f, settings, nullptr);
    else
      SearchCatalogue(*f, settings, nullptr);
    EXPECT_EQ(Shell.size(), c.Starts);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, Title);
    EXPECT_EQ(Messages[0].Text, c.Message);
    EXPECT_EQ(Messages[0].Icon, TMsgIcon::Exclamation);
    // Every failure is one exclamation box with only an Ok button. Only the catalogue's start
    // message adds the program path after a blank line.
    EXPECT_EQ(Messages[0].Buttons, TMsgButtons::Ok);
  }
}

TEST_F(HandOffCommandsTest, WithoutProgramsTheCommandsDoNothing) {
  // With both paths empty, neither command asks, writes, starts or reports anything, so the
  // writable directory stays empty.
  UsePrograms("", "");
  auto f = Spring("compression-1.5.tvf");
  TAppSettings settings = Settings();
  SearchCatalogue(*f, settings, nullptr);
  OpenInCad(*f, settings, nullptr);
  EXPECT_TRUE(Questions.empty());
  EXPECT_TRUE(Shell.empty());
  EXPECT_TRUE(Messages.empty());
  EXPECT_TRUE(std::filesystem::is_empty(Writable()));
}

TEST_F(HandOffCommandsTest, CadProgramOnTheSearchPathNamesItsOwnFolder) {
  // "sh" stands for a CAD program given by its name only; the model then lies below its folder.
  UsePrograms("", "sh");
  auto f = Spring("torsion-1.5.tvf");
  TAppSettings settings = Settings();
  OpenInCad(*f, settings, nullptr);
  const std::string bytes = ReadBytes(Writable() + "startFederCAD.xml");
  // QStandardPaths::findExecutable resolves "sh" on the search path, and remove_filename leaves
  // its folder with a trailing slash, below which the model path is expected.
  const std::string folder =
      std::filesystem::path(QStandardPaths::findExecutable(QStringLiteral("sh")).toStdString())
          .remove_filename()
          .string();
  // Guards a system where "sh" is not on the search path, since an empty folder would make the
  // search below meaningless.
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(bytes.find("<part model=\"" + folder + "CAD/Schenkelfeder/"), std::string::npos)
      << bytes;
  ASSERT_EQ(Shell.size(), 1u);
  // The start request keeps the bare name as given; it is not replaced by the resolved path.
  EXPECT_EQ(Shell[0].Target, QStringLiteral("sh"));
}

TEST_F(HandOffCommandsTest, FrenchGoesToTheCadFileAndTheConfigurator) {
  // The local `TProgramLanguage` makes French the language for this test body.
  TProgramLanguage french(LangFrench);
  auto f = Spring("torsion-1.5.tvf");
  TAppSettings settings = Settings();
  OpenInCad(*f, settings, nullptr);
  const std::string bytes = ReadBytes(Writable() + "startFederCAD.xml");
  EXPECT_NE(
      bytes.find("\r\n<guiLanguage value=\"109\"/>   <!-- GUI l\xe4uft in franz\xf6sisch -->\r\n"),
      std::string::npos);
  // The parameters speak the same language as the head.
  EXPECT_NE(bytes.find("<param name=\"Ressort\""), std::string::npos) << bytes;

  Shell.clear();
  // The online configurator takes no settings. Its address carries the same language value, 109,
  // as the file's guiLanguage entry.
  OpenOnlineCad(*f, nullptr);
  ASSERT_EQ(Shell.size(), 1u);
  EXPECT_EQ(Shell[0].Action, TShellAction::OpenUrl);
  EXPECT_TRUE(Shell[0].Target.startsWith(
      QStringLiteral("https://cad.tarvelin.example/configurator/?la=109&plistorder=true"
                     "&partmodel=Schenkelfeder/Schenkel_configfrei.cc3&paramvalues=")))
      << Shell[0].Target.toStdString();
}

TEST_F(HandOffCommandsTest, ShopSearchOfATensionSpringInEnglish) {
  TProgramLanguage english(LangEnglish);
  auto f = Spring("tension-1.5.tvf");
  std::string search;
  // The expected search text comes from the spring itself, so the whole address can be compared
  // without spelling out its parameters.
  f->GetShopSearch(search);
  ShellAnswer = false;  // a browser that does not open says nothing
  SearchOnline(*f, nullptr);
  ASSERT_EQ(Shell.size(), 1u);
  EXPECT_EQ(Shell[0].Action, TShellAction::OpenUrl);
  EXPECT_EQ(Shell[0].Target.toStdString(),
            "https://shop.tarvelin.example/Zugfedern/ZugfedernSuche.aspx?lang=1&search=" + search);
  EXPECT_TRUE(Messages.empty());
}

}  // namespace

}  // namespace dodovir::test
