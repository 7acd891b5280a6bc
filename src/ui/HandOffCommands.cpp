// The files and addresses come from the calculation layer; here only the questions, the
// messages and the desktop calls.
#include "ui/HandOffCommands.h"

#include <QFileInfo>
#include <QStandardPaths>

#include "app/InputBox.h"
#include "app/MessageBox.h"
#include "app/Settings.h"
#include "app/Shell.h"
#include "calc/common/HandOff.h"
#include "i18n/Language.h"
#include "model/Feder.h"
#include "support/NumberText.h"
#include "ui/NumEdit.h"

namespace dodovir {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
QString Text(int id, const char* german) { return Q(Translate(id, german)); }

void Warn(QWidget* parent, const QString& text) {
  ShowMessage(parent, Text(10000, "Tarvelin Vudazivaduvozoro DOVUDE"), text, TMsgIcon::Exclamation);
}

// The directory the CAD program's models lie under. A bare program name is looked up on the
// search path as the process start will do, so the start file names the model absolutely.
std::string CadDirectory(const std::string& program) {
  const std::string dir = ProgramDirectoryOf(program);
  if (!dir.empty()) return dir;
  const QString found = QStandardPaths::findExecutable(Q(program));
  if (found.isEmpty()) return {};
  return ProgramDirectoryOf(QFileInfo(found).absoluteFilePath().toStdString());
}

// Einbaulaenge for the CAD start file; false when the user cancelled.
bool TakeEinbaulaenge(TFeder& spring, QWidget* parent) {
  if (!AsksEinbaulaenge(spring)) {
    spring.Einbaulaenge = EinbaulaengeProposal(spring);
    return true;
  }
  // A separator outside Latin-1 cannot go into the number text; the point is read as well.
  const char latin1 = TNumEdit::DecimalSeparator().at(0).toLatin1();
  const char separator = latin1 != 0 ? latin1 : '.';
  QString text = Q(FloatToStrDec(EinbaulaengeProposal(spring), 2, separator));
  for (;;) {
    const std::optional<QString> answer = InputBox(
        parent, Text(10000, "Tarvelin Vudazivaduvozoro DOVUDE"), Q(spring.EinbauLabel), text);
    if (!answer) return false;
    double value = 0;
    if (ReadEinbaulaenge(answer->toStdString(), value)) {
      spring.Einbaulaenge = value;
      return true;
    }
    // Asked again with what was typed, so a slip can be corrected rather than retyped.
    text = *answer;
  }
}

}  // namespace

void SearchCatalogue(TFeder& spring, TAppSettings& settings, QWidget* parent) {
  const std::string program = settings.CatalogueProgramPath();
  if (program.empty()) return;
  const std::string file = settings.Locations().WritableDir + CatalogueFileName;
  if (!WriteCatalogueFile(spring, file)) {
    Warn(
        parent,
        Text(12506, "Schnittstellendatei für Federnkatalog-Programm konnte nicht erzeugt werden."));
    return;
  }
  if (!StartDetached(Q(program), {Q(file)}))
    Warn(parent, Text(12507, "Tarvelin-Federnkatalog konnte nicht gestartet werden.") +
                     QStringLiteral("\n\n") + Q(program));
}

void OpenInCad(TFeder& spring, TAppSettings& settings, QWidget* parent) {
  const std::string program = settings.CadProgramPath();
  if (program.empty()) return;
  if (!TakeEinbaulaenge(spring, parent)) return;
  const std::string file = settings.Locations().WritableDir + CadStartFileName;
  if (!WriteCadStartFile(spring, file, CadDirectory(program), LanguageCodeForTexts())) {
    Warn(parent, Text(12508, "Schnittstellendatei für CAD-Programm konnte nicht erzeugt werden."));
    return;
  }
  if (!StartDetached(Q(program), {QStringLiteral("-f=") + Q(file)}))
    Warn(parent, Text(12509, "Tarvelin-CAD konnte nicht gestartet werden."));
}

void SearchOnline(TFeder& spring, QWidget*) {
  OpenUrl(Q(ShopSearchUrl(spring, LanguageCodeForTexts())));
}

void OpenOnlineCad(TFeder& spring, QWidget*) {
  OpenUrl(Q(OnlineCadUrl(spring, LanguageCodeForTexts())));
}

}  // namespace dodovir
