// The desktop program's settings on this platform: where each store lives, the start values, the
// choice of the start language, the paths of the catalogue and CAD programs and the settings file.
#pragma once

#include <QLocale>
#include <initializer_list>
#include <string>
#include <utility>

#include "app/Profile.h"

namespace dodovir {

// Every file and directory the settings touch. Start-up takes them from the environment; tests
// point them into a scratch directory so that they never touch the real home.
struct TSettingsLocations {
  std::string UserSettingsFile;     // per-user LANGUAGE, CONFIRMED, VERSION (written)
  std::string MachineSettingsFile;  // machine-wide KatalogPfad, CADPfad (read only); may be empty
  std::string CatalogueIniFile;  // section VIDODAVE: KatalogPfad, CADPfad, LANGUAGE; may be empty
  std::string UserProfileFile;   // the same section, the last fallback
  std::string ProgramDir;        // installation data, read only; ends in a separator
  std::string WritableDir;       // settings file and data directory; ends in a separator
};

// The locations for this environment. Per user: `xdgConfigHome` (else `home`/.config) +
// "dodovir/dodovir.ini" and "dodovir/profile.ini". Machine-wide: the first "dodovir/dodovir.ini"
// and the first "dodovir/tvkatalog.ini" found in the colon-separated `xdgConfigDirs` (else
// /etc/xdg). Relative entries and null or empty values count as unset.
TSettingsLocations SettingsLocationsFor(const char* xdgConfigHome, const char* xdgConfigDirs,
                                        const std::string& home, const std::string& programDir,
                                        const std::string& writableDir);

// SettingsLocationsFor with the process environment, ProgramDir() and WritableDir().
TSettingsLocations DefaultSettingsLocations();

// The per-user values as read at start.
struct TStartValues {
  int Language = 49;       // 0 when missing or not a number
  bool Confirmed = false;  // the welcome window was confirmed
  std::string Version;     // the program version of that confirmation
};

// The version a confirmation is stored for; a different stored version asks again.
inline constexpr const char* kConfirmationVersion = "8.1";

// 49 for German, 1 for English, 33 for French, 49 for every other language.
int LanguageOfLocale(const QLocale& locale);

// The program's settings, created once by start-up and handed to the windows that need them.
// Nothing but the settings file object is kept: every value is read from its store when asked.
class TAppSettings {
 public:
  explicit TAppSettings(TSettingsLocations locations, QLocale locale = QLocale::system());

  const TSettingsLocations& Locations() const { return Locations_; }
  const std::string& ProgramDir() const { return Locations_.ProgramDir; }
  // The default directory of the spring file dialogs: WritableDir + "Daten/".
  const std::string& DataDir() const { return DataDir_; }
  // The settings file "DODOVIR.INI" in the writable directory.
  TProfile& Settings() { return Settings_; }

  // The three per-user values. A per-user file that exists but cannot be read gives 49, false
  // and an empty version; one with damaged lines gives what parses. The stores keep their keys in
  // section [General], where QSettings keeps keys outside any group.
  TStartValues ReadStartValues() const;
  // LANGUAGE as decimal text (-1 when no translation is loaded).
  void StoreLanguage(int code);
  // CONFIRMED "1" or "0" and VERSION "8.1".
  void StoreConfirmation(bool confirmed);

  // The stored language when it is 1, 33 or 49. Otherwise LANGUAGE of the catalogue INI file,
  // else of the user's profile, else the locale's language; a code other than 1, 33 or 49 becomes
  // 49, and the choice is stored.
  int ChooseStartLanguage();

  // The machine-wide value, else the catalogue INI file's, else the user profile's; empty when
  // the program is not installed.
  std::string CatalogueProgramPath() const;
  std::string CadProgramPath() const;

  // Creates DataDir (one level) when it is missing; errors are ignored.
  void CreateDataDir() const;

 private:
  std::string ProgramPath(const char* key) const;
  // Written through TProfile rather than QSettings: QSettings writes back only the lines it
  // understood, so a damaged or commented file would lose the rest.
  bool WriteUserValues(std::initializer_list<std::pair<const char*, std::string>> values);

  TSettingsLocations Locations_;
  QLocale Locale_;
  std::string DataDir_;
  TProfile Settings_;
};

}  // namespace dodovir
