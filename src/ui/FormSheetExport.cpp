// The form sheet goes through the same page engine as on paper; the window adds the folder from
// the settings, the wait cursor, the viewer and the message.
#include "ui/FormSheetExport.h"

#include <QApplication>
#include <QFileInfo>

#include "app/MessageBox.h"
#include "app/Settings.h"
#include "app/Shell.h"
#include "i18n/Language.h"
#include "model/Feder.h"
#include "pages/PrintoutDIN.h"
#include "render/PdfExport.h"
#include "render/PrintoutPdf.h"
#include "ui/WaitCursor.h"

namespace dodovir {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The written file, or empty when any step failed.
std::string WriteFormSheet(TFeder& spring, TAppSettings& settings) {
  const TWaitCursor wait;
  // The settings' writable directory is WritableDir() in the program, a scratch one in tests.
  const std::string dir =
      ExportDirFor(settings.Settings().ReadStr("EINSTELLUNGEN\tExport-Verzeichnis\t"),
                   settings.Locations().WritableDir);
  std::string reason;
  if (!CreateExportDir(dir, reason)) return {};
  const std::string path = ExportFileName(dir, spring.FederArt, Now());
  TPrintoutDIN printout(&spring, settings.ProgramDir());
  const TPictureMap pictures = FormSheetPictures(printout);
  if (!WritePrintoutPdf(printout, path, FormSheetPdfInfo(spring), &pictures, reason)) return {};
  return path;
}

}  // namespace

QString ExportFormSheet(TFeder& spring, TAppSettings& settings, QWidget* parent) {
  const QString path = Q(WriteFormSheet(spring, settings));
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    ShowMessage(parent, Q(Translate(10000, "Tarvelin Vudazivaduvozoro DOVUDE")),
                Q(Translate(12510, "Fehler beim Export. PDF-Datei konnte nicht erstellt werden.")),
                TMsgIcon::Exclamation);
    return {};
  }
  OpenFile(path);
  return path;
}

}  // namespace dodovir
