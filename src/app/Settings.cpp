// Maps the per-user and machine-wide stores of the program onto INI files in the XDG config
// directories, and keeps the order in which the start language is looked for in one place.
#include "app/Settings.h"

#include <QDir>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "app/DirExists.h"
#include "i18n/Language.h"
#include "support/ProgramDir.h"
#include "support/TextUtil.h"
#include "support/WritableDir.h"

namespace dodovir {

namespace {

constexpr const char* kSection = "VIDODAVE";
// The section in which QSettings keeps keys outside any group, so either can read the other's.
constexpr const char* kStoreSection = "General";
// Windows read the profile into a buffer of this size; longer texts were cut.
constexpr std::size_t kProfileTextLength = 500;

// Null, empty and relative values all count as unset.
bool IsAbsolute(const char* value) {
  return value && *value && std::filesystem::path(value).is_absolute();
}

std::string WithSeparator(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

// The first `dirs` entry that holds dodovir/`name`.
std::string FirstConfigFile(const char* dirs, const char* name) {
  // Relative entries are skipped. When none remain, /etc/xdg is searched alone. For
  // "/opt/cfg:rel:/etc/xdg" the order is /opt/cfg, then /etc/xdg. The error_code overload makes an
  // unreadable directory count as a miss rather than throw.
  std::vector<std::string> entries;
  if (dirs)
    for (const std::string& entry : SplitText(dirs, ':'))
      if (IsAbsolute(entry.c_str())) entries.push_back(entry);
  if (entries.empty()) entries.push_back("/etc/xdg");
  for (const std::string& dir : entries) {
    const std::string file = WithSeparator(dir) + "dodovir/" + name;
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return {};
}

bool IsLanguage(int code) {
  return code == LangGerman || code == LangEnglish || code == LangFrench;
}

// Callers take 0 as "no value". For example, " 33 " gives 33, "12abc" gives 0 because stoi used
// only 2 of 5 characters, and a number beyond int range gives 0.
int IntOrZero(const std::string& text) {
  const std::string trimmed = Trim(text);
  if (trimmed.empty()) return 0;
  std::size_t used = 0;
  try {
    const int value = std::stoi(trimmed, &used);
    return used == trimmed.size() ? value : 0;
  } catch (...) {  // not a number, or out of range
    return 0;
  }
}

// The stores other than the settings file are read without collecting defaults.
std::string IniText(const std::string& file, const char* section, const char* key) {
  // A store that was not located reads as empty without opening anything.
  if (file.empty()) return {};
  TProfile ini(file);
  ini.WriteDefaults = false;
  // The address has an empty default, so a missing key reads as empty text.
  return ini.ReadStr(std::string(section) + "\t" + key + "\t");
}

std::string ProfileText(const std::string& file, const char* key) {
  std::string text = IniText(file, kSection, key);
  if (text.size() > kProfileTextLength) {
    // Cut on a character boundary: UTF-8 continuation bytes are 10xxxxxx.
    std::size_t cut = kProfileTextLength;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
  }
  return text;
}

}  // namespace

TSettingsLocations SettingsLocationsFor(const char* xdgConfigHome, const char* xdgConfigDirs,
                                        const std::string& home, const std::string& programDir,
                                        const std::string& writableDir) {
  TSettingsLocations locations;
  std::string userDir;
  // XDG_CONFIG_HOME wins over the home directory. For a home of "/home/u" the result is
  // "/home/u/.config/dodovir/dodovir.ini". When neither is absolute the per-user paths stay empty:
  // ReadStartValues then gives its defaults and WriteUserValues returns false.
  if (IsAbsolute(xdgConfigHome))
    userDir = WithSeparator(xdgConfigHome) + "dodovir/";
  else if (IsAbsolute(home.c_str()))
    userDir = WithSeparator(home) + ".config/dodovir/";
  if (!userDir.empty()) {
    locations.UserSettingsFile = userDir + "dodovir.ini";
    locations.UserProfileFile = userDir + "profile.ini";
  }
  locations.MachineSettingsFile = FirstConfigFile(xdgConfigDirs, "dodovir.ini");
  locations.CatalogueIniFile = FirstConfigFile(xdgConfigDirs, "tvkatalog.ini");
  locations.ProgramDir = WithSeparator(programDir);
  locations.WritableDir = WithSeparator(writableDir);
  return locations;
}

TSettingsLocations DefaultSettingsLocations() {
  return SettingsLocationsFor(std::getenv("XDG_CONFIG_HOME"), std::getenv("XDG_CONFIG_DIRS"),
                              QDir::homePath().toStdString(), dodovir::ProgramDir(),
                              dodovir::WritableDir());
}

int LanguageOfLocale(const QLocale& locale) {
  switch (locale.language()) {
    case QLocale::English:
      return LangEnglish;
    case QLocale::French:
      return LangFrench;
    default:
      return LangGerman;
  }
}

// DataDir_ and Settings_ read the member Locations_, not the moved-from parameter. This holds only
// because Locations_ is declared before them.
TAppSettings::TAppSettings(TSettingsLocations locations, QLocale locale)
    : Locations_(std::move(locations)),
      Locale_(std::move(locale)),
      DataDir_(Locations_.WritableDir + "Daten/"),
      Settings_(Locations_.WritableDir + "DODOVIR.INI") {}

TStartValues TAppSettings::ReadStartValues() const {
  TStartValues values;
  if (Locations_.UserSettingsFile.empty()) return values;
  TProfile store(Locations_.UserSettingsFile);
  store.WriteDefaults = false;
  // A missing file is readable and reads as empty, so its Language is 0, not 49. Only an existing
  // unreadable file keeps the defaults.
  if (!store.IsReadable()) return values;
  const auto text = [&](const char* key) {
    return store.ReadStr(std::string(kStoreSection) + "\t" + key + "\t");
  };
  values.Language = IntOrZero(text("LANGUAGE"));
  // Only the exact text "1" counts as confirmed.
  values.Confirmed = text("CONFIRMED") == "1";
  values.Version = text("VERSION");
  return values;
}

bool TAppSettings::WriteUserValues(
    std::initializer_list<std::pair<const char*, std::string>> values) {
  const std::string& file = Locations_.UserSettingsFile;
  if (file.empty()) return false;
  std::error_code ec;
  // The directory is created so that the file has somewhere to be created. Errors are ignored
  // here, and a failed write still shows in the result.
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
  TProfile store(file);
  bool written = true;
  for (const auto& [key, text] : values)
    written = store.WriteStr(std::string(kStoreSection) + "\t" + key + "\t", text) && written;
  return written;
}

void TAppSettings::StoreLanguage(int code) {
  WriteUserValues({{"LANGUAGE", std::to_string(code)}});
}

void TAppSettings::StoreConfirmation(bool confirmed) {
  WriteUserValues({{"CONFIRMED", confirmed ? "1" : "0"}, {"VERSION", kConfirmationVersion}});
}

int TAppSettings::ChooseStartLanguage() {
  const int stored = ReadStartValues().Language;
  if (IsLanguage(stored)) return stored;
  // A catalogue LANGUAGE of "7" is not 0, so the profile and the locale are not asked. The check
  // below then turns it into 49.
  int code = IntOrZero(IniText(Locations_.CatalogueIniFile, kSection, "LANGUAGE"));
  if (code == 0) code = IntOrZero(ProfileText(Locations_.UserProfileFile, "LANGUAGE"));
  // Where Windows would have asked its own profile at a first start, the user's locale answers.
  if (code == 0) code = LanguageOfLocale(Locale_);
  if (!IsLanguage(code)) code = LangGerman;
  // The choice is written so the next start finds it as the stored language. A failed write is
  // ignored.
  StoreLanguage(code);
  return code;
}

std::string TAppSettings::ProgramPath(const char* key) const {
  // The machine-wide file keeps its keys in [General], the other two stores in [VIDODAVE]. The
  // first non-empty text wins, and only the user profile's text is cut to 500 bytes.
  std::string path = IniText(Locations_.MachineSettingsFile, kStoreSection, key);
  if (path.empty()) path = IniText(Locations_.CatalogueIniFile, kSection, key);
  if (path.empty()) path = ProfileText(Locations_.UserProfileFile, key);
  return path;
}

std::string TAppSettings::CatalogueProgramPath() const { return ProgramPath("KatalogPfad"); }

std::string TAppSettings::CadProgramPath() const { return ProgramPath("CADPfad"); }

void TAppSettings::CreateDataDir() const {
  if (DirExists(DataDir_)) return;
  std::error_code ec;
  // create_directory makes one level only. When WritableDir itself is missing, it fails silently.
  std::filesystem::create_directory(DataDir_, ec);
}

}  // namespace dodovir
