// The stores behind the start language, the welcome confirmation and the program paths, each
// test in its own scratch directory so that the real home is never touched.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/DirExists.h"
#include "app/Settings.h"

namespace dodovir {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  // Case_ stays empty until UseCaseDir is called. The tests that use no table therefore work in
  // the temporary directory itself, with a trailing "/".
  std::string Root() const { return Dir_.path().toStdString() + "/" + Case_; }
  // Each table row starts from stores of its own.
  void UseCaseDir(int row) { Case_ = "row" + std::to_string(row) + "/"; }
  // The system directories are given as one colon-separated list, with sys1 ahead of sys2.
  std::string SystemDirs() const { return Root() + "sys1:" + Root() + "sys2"; }
  TSettingsLocations Locations() const {
    // The arguments are the config directory, the system directories, the home, the program
    // directory and the writable directory. The first two are C strings because a null pointer
    // stands for an unset value.
    return SettingsLocationsFor((Root() + "config").c_str(), SystemDirs().c_str(), Root() + "home",
                                Root() + "prog", Root() + "write");
  }
  TAppSettings Make(QLocale::Language language = QLocale::German) const {
    return TAppSettings(Locations(), QLocale(language));
  }

  static void Put(const std::string& path, const std::string& bytes) {
    // Parent directories are created first because each row's directory does not exist yet. Binary
    // mode writes NULs and stray bytes exactly as given.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Content(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  std::string UserFile() const { return Root() + "config/dodovir/dodovir.ini"; }
  std::string ProfileFile() const { return Root() + "config/dodovir/profile.ini"; }
  std::string MachineFile() const { return Root() + "sys2/dodovir/dodovir.ini"; }
  std::string CatalogueFile() const { return Root() + "sys2/dodovir/tvkatalog.ini"; }

  QTemporaryDir Dir_;
  std::string Case_;
};

TEST_F(SettingsTest, LocationsFollowTheEnvironment) {
  TSettingsLocations none = SettingsLocationsFor("relative", nullptr, Root() + "home", "/p", "/w");
  EXPECT_EQ(none.UserSettingsFile, Root() + "home/.config/dodovir/dodovir.ini");
  EXPECT_EQ(none.UserProfileFile, Root() + "home/.config/dodovir/profile.ini");
  EXPECT_EQ(none.ProgramDir, "/p/");
  EXPECT_EQ(none.WritableDir, "/w/");
  // With no usable config directory and an empty home, the user file is left empty rather than
  // placed under a relative path.
  EXPECT_EQ(SettingsLocationsFor(nullptr, nullptr, "", "/p", "/w").UserSettingsFile, "");

  TSettingsLocations found = Locations();
  EXPECT_EQ(found.UserSettingsFile, UserFile());
  // Both system files are empty here because none exists yet; a system entry is filled only when
  // the file is found on disk.
  EXPECT_EQ(found.MachineSettingsFile, "");
  EXPECT_EQ(found.CatalogueIniFile, "");

  // The first system directory holding each file wins; relative entries are skipped.
  Put(MachineFile(), "");
  Put(Root() + "sys1/dodovir/tvkatalog.ini", "");
  Put(CatalogueFile(), "");
  // A relative "sys1" is put in front, and it has to be skipped. The absolute sys1 holds only the
  // catalogue, so the machine file comes from sys2 while the catalogue comes from sys1.
  const std::string dirs = "sys1:" + SystemDirs();
  found = SettingsLocationsFor(nullptr, dirs.c_str(), Root() + "home", "/p", "/w");
  EXPECT_EQ(found.MachineSettingsFile, MachineFile());
  EXPECT_EQ(found.CatalogueIniFile, Root() + "sys1/dodovir/tvkatalog.ini");
}

// The rows trace the order user file, catalogue, profile, locale. A valid user value such as 33
// ends the search and is not rewritten. A user value of 7 or "abc", a catalogue value of 0 or "x",
// and a profile value of 0 all fall through to the next store. A catalogue value of 7 or a profile
// value of 5, however, yields 49 instead of falling through.
TEST_F(SettingsTest, StartLanguageFollowsTheStoresInOrder) {
  const struct {
    const char* Name;
    std::optional<std::string> User, Catalogue, Profile;
    QLocale::Language Locale;
    int Expected;
    bool Stored;  // whether the choice is written to the per-user file
  } cases[] = {
      {"first start, German locale", {}, {}, {}, QLocale::German, 49, true},
      {"first start, English locale", {}, {}, {}, QLocale::English, 1, true},
      {"first start, French locale", {}, {}, {}, QLocale::French, 33, true},
      {"first start, other locale", {}, {}, {}, QLocale::Italian, 49, true},
      {"stored French", "33", "1", "1", QLocale::English, 33, false},
      {"stored 7, catalogue English", "7", "1", "33", QLocale::French, 1, true},
      {"stored not a number, profile French", "abc", {}, "33", QLocale::German, 33, true},
      {"catalogue 0, profile English", {}, "0", "1", QLocale::German, 1, true},
      {"catalogue not a number, profile 0", {}, "x", "0", QLocale::English, 1, true},
      {"catalogue 7 becomes German", {}, "7", "1", QLocale::English, 49, true},
      {"profile 5 becomes German", {}, {}, "5", QLocale::French, 49, true},
  };
  int row = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    UseCaseDir(row++);
    if (c.User) Put(UserFile(), "[General]\nLANGUAGE=" + *c.User + "\n");
    if (c.Catalogue) Put(CatalogueFile(), "[VIDODAVE]\nLANGUAGE=" + *c.Catalogue + "\n");
    // The three stores use different sections and key spellings, and the profile line has blanks
    // around "=". Reading has to accept each of them as written.
    if (c.Profile) Put(ProfileFile(), "[vidodave]\nLanguage = " + *c.Profile + "\n");
    // A missing user file reads as "". The row that is not stored can then show that the file is
    // byte for byte unchanged.
    const std::string before = Content(UserFile());

    TAppSettings settings = Make(c.Locale);
    EXPECT_EQ(settings.ChooseStartLanguage(), c.Expected);
    if (c.Stored)
      EXPECT_EQ(settings.ReadStartValues().Language, c.Expected);
    else
      EXPECT_EQ(Content(UserFile()), before);
  }
}

TEST_F(SettingsTest, StartValuesReadOnlyWhatTheyMean) {
  const struct {
    const char* File;  // null: no file
    int Language;
    bool Confirmed;
    const char* Version;
  } cases[] = {
      {nullptr, 0, false, ""},
      {"[General]\nLANGUAGE=33\nCONFIRMED=1\nVERSION=8.1\n", 33, true, "8.1"},
      {"[General]\nLANGUAGE=49x\nCONFIRMED=yes\n", 0, false, ""},
      {"[General]\nLANGUAGE=1\nCONFIRMED=11\nVERSION=7.0\n", 1, false, "7.0"},
  };
  int row = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File ? c.File : "(none)");
    UseCaseDir(row++);
    if (c.File) Put(UserFile(), c.File);
    // Make uses a German locale, yet a missing file gives Language 0. ReadStartValues reports only
    // what is stored and never falls back to the locale.
    const TStartValues values = Make().ReadStartValues();
    EXPECT_EQ(values.Language, c.Language);
    EXPECT_EQ(values.Confirmed, c.Confirmed);
    EXPECT_EQ(values.Version, c.Version);
  }
}

TEST_F(SettingsTest, ConfirmationIsStoredBesideTheLanguage) {
  TAppSettings settings = Make();
  settings.StoreLanguage(33);
  settings.StoreConfirmation(true);
  TStartValues values = settings.ReadStartValues();
  EXPECT_EQ(values.Language, 33);
  EXPECT_TRUE(values.Confirmed);
  EXPECT_EQ(values.Version, "8.1");
  // Storing keeps LANGUAGE first, then CONFIRMED, and adds VERSION=8.1 after them.
  EXPECT_EQ(Content(UserFile()), "[General]\nLANGUAGE=33\nCONFIRMED=1\nVERSION=8.1\n");
  // The file is one that QSettings reads and writes as well.
  {
    // QSettings writes its change when it is destroyed at the end of this block. Only after that
    // does ReadStartValues see LANGUAGE=1, which QSettings places under [General] in IniFormat.
    QSettings qt(QString::fromStdString(UserFile()), QSettings::IniFormat);
    EXPECT_EQ(qt.value("VERSION").toString(), "8.1");
    qt.setValue("LANGUAGE", "1");
  }
  EXPECT_EQ(settings.ReadStartValues().Language, 1);

  // Storing the confirmation rewrites only CONFIRMED and keeps the language that QSettings wrote.
  settings.StoreConfirmation(false);
  values = settings.ReadStartValues();
  EXPECT_FALSE(values.Confirmed);
  EXPECT_EQ(values.Language, 1);
}

TEST_F(SettingsTest, DamagedOrUnreadableUserFileLosesNothing) {
  // The '\0' is appended separately because a literal would end at the NUL. Together with \x01 and
  // \xff, it makes the file invalid as text.
  const std::string garbage = std::string("not a setting\n; comment\n\x01\xff") + '\0' + "\n";
  Put(UserFile(), "[General]\nLANGUAGE=33\n" + garbage + "CONFIRMED=1\n");
  TAppSettings settings = Make(QLocale::English);
  EXPECT_EQ(settings.ReadStartValues().Language, 33);
  EXPECT_EQ(settings.ChooseStartLanguage(), 33);
  settings.StoreLanguage(1);
  settings.StoreConfirmation(false);
  // Unknown lines stay in their place. Only the known keys are rewritten, and VERSION is appended
  // at the end.
  EXPECT_EQ(Content(UserFile()),
            "[General]\nLANGUAGE=1\n" + garbage + "CONFIRMED=0\nVERSION=8.1\n");

  // A store that cannot be opened at all leaves the start values of a failed registry access.
  std::filesystem::remove(UserFile());
  // A directory in place of the file cannot be opened. Unlike a missing file, which gives 0, this
  // gives Language 49 and Confirmed false.
  std::filesystem::create_directory(UserFile());
  const TStartValues values = settings.ReadStartValues();
  EXPECT_EQ(values.Language, 49);
  EXPECT_FALSE(values.Confirmed);
  EXPECT_EQ(settings.ChooseStartLanguage(), 49);
}

TEST_F(SettingsTest, ProgramPathsFallBackFromMachineToCatalogueToProfile) {
  TAppSettings settings = Make();
  EXPECT_EQ(settings.CatalogueProgramPath(), "");
  EXPECT_EQ(settings.CadProgramPath(), "");

  Put(ProfileFile(),
      "[VIDODAVE]\nKatalogPfad=/home/u/katalog\nCADPfad=" + std::string(600, 'c') + "\n");
  EXPECT_EQ(settings.CatalogueProgramPath(), "/home/u/katalog");
  EXPECT_EQ(settings.CadProgramPath(), std::string(500, 'c'));

  Put(CatalogueFile(), "[VIDODAVE]\nKatalogPfad=/opt/katalog/run\nCADPfad=\n");
  settings = Make();  // the locations of the system files are found when the settings are made
  EXPECT_EQ(settings.CatalogueProgramPath(), "/opt/katalog/run");
  // The catalogue's CADPfad is empty, so the CAD path still comes from the profile while the
  // catalogue path comes from the catalogue.
  EXPECT_EQ(settings.CadProgramPath(), std::string(500, 'c'));

  // The machine file keeps its keys under [General]. The comma in the path must not split the
  // value.
  Put(MachineFile(), "[General]\nKatalogPfad=/usr/lib/katalog,neu/run\nCADPfad=/usr/bin/cad\n");
  settings = Make();
  EXPECT_EQ(settings.CatalogueProgramPath(), "/usr/lib/katalog,neu/run");
  EXPECT_EQ(settings.CadProgramPath(), "/usr/bin/cad");
  // Reading the paths leaves the machine file unchanged.
  EXPECT_EQ(Content(MachineFile()),
            "[General]\nKatalogPfad=/usr/lib/katalog,neu/run\nCADPfad=/usr/bin/cad\n");
}

TEST_F(SettingsTest, DataDirAndSettingsFileLieInTheWritableDir) {
  // The writable directory is created here because CreateDataDir makes only the last level.
  std::filesystem::create_directory(Root() + "write");
  TAppSettings settings = Make();
  EXPECT_EQ(settings.ProgramDir(), Root() + "prog/");
  EXPECT_EQ(settings.DataDir(), Root() + "write/Daten/");
  EXPECT_EQ(settings.Settings().FileName(), Root() + "write/DODOVIR.INI");

  settings.CreateDataDir();
  // A second call on an existing directory must also pass quietly.
  settings.CreateDataDir();
  EXPECT_TRUE(std::filesystem::is_directory(settings.DataDir()));

  // The key is "section\tkey\t". Reading a missing key returns "" and also writes an empty entry,
  // as the file content below shows.
  EXPECT_EQ(settings.Settings().ReadStr("EINSTELLUNGEN\tExport-Verzeichnis\t"), "");
  EXPECT_EQ(Content(Root() + "write/DODOVIR.INI"), "[EINSTELLUNGEN]\nExport-Verzeichnis=\n");

  // One level only, and a failure is no error.
  TSettingsLocations deep = Locations();
  deep.WritableDir = Root() + "missing/write/";
  TAppSettings(deep).CreateDataDir();
  EXPECT_FALSE(std::filesystem::exists(Root() + "missing"));
}

// Trailing separators are trimmed, but "/" and "///" still mean the root. A regular file also
// counts as existing here.
TEST_F(SettingsTest, DirExistsIgnoresTrailingSeparators) {
  Put(Root() + "file", "x");
  const struct {
    std::string Path;
    bool Exists;
  } cases[] = {
      {"", false},
      {"/", true},
      {"///", true},
      {Root(), true},
      {Root() + "//", true},
      {Root() + "file", true},
      {Root() + "missing/", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path);
    EXPECT_EQ(DirExists(c.Path), c.Exists);
  }
}

// Only the language decides the result, never the country. Any language other than these three,
// and the C locale, gives 49.
TEST(LanguageOfLocale, GermanEnglishFrenchElseGerman) {
  EXPECT_EQ(LanguageOfLocale(QLocale(QLocale::German, QLocale::Switzerland)), 49);
  EXPECT_EQ(LanguageOfLocale(QLocale(QLocale::English, QLocale::UnitedStates)), 1);
  EXPECT_EQ(LanguageOfLocale(QLocale(QLocale::French, QLocale::Canada)), 33);
  EXPECT_EQ(LanguageOfLocale(QLocale(QLocale::Japanese)), 49);
  EXPECT_EQ(LanguageOfLocale(QLocale::c()), 49);
}

}  // namespace
}  // namespace dodovir
