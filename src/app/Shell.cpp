// Qt's desktop services and detached processes; never a command line, so a path with blanks or
// shell characters reaches the program as one argument.
#include "app/Shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>
#include <utility>

namespace dodovir {

namespace {

TShellHook& Hook() {
  static TShellHook hook;
  return hook;
}

}  // namespace

void SetShellHook(TShellHook hook) { Hook() = std::move(hook); }

QUrl UrlOfAddress(const QString& address) { return QUrl(address, QUrl::TolerantMode); }

bool OpenUrl(const QString& address) {
  if (Hook()) return Hook()({TShellAction::OpenUrl, address, {}});
  return QDesktopServices::openUrl(UrlOfAddress(address));
}

bool OpenFile(const QString& path) {
  if (Hook()) return Hook()({TShellAction::OpenFile, path, {}});
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool StartDetached(const QString& program, const QStringList& arguments) {
  if (Hook()) return Hook()({TShellAction::StartProgram, program, arguments});
  return QProcess::startDetached(program, arguments);
}

}  // namespace dodovir
