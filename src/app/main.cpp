// The desktop program's start: language and settings first, the info window as splash screen while
// the windows are built, then the main window with the spring file of the command line.
#include <QApplication>
#include <QStringList>

#include "app/Settings.h"
#include "i18n/Language.h"
#include "model/LanguageChange.h"
#include "support/ProgramDir.h"
#include "ui/InfoWindow.h"
#include "ui/MainWindow.h"

int main(int argc, char** argv) {
  using namespace dodovir;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("dodovir"));
  QApplication::setApplicationVersion(QStringLiteral(DODOVIR_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("dodovir"));

  TAppSettings settings(DefaultSettingsLocations());
  Translations().SetFileName(ProgramDir() + "DODOVIR.LNG");
  Translations().Select(settings.ChooseStartLanguage());
  RefreshProgramTexts();
  settings.CreateDataDir();

  TFrmAbout splash;
  splash.ShowSplash();

  TFrmMain window(settings);
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  window.SetArguments(arguments);
  window.show();
  splash.EndSplash();
  if (!window.FirstActivation()) return 0;
  return QApplication::exec();
}
