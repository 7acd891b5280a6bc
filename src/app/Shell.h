// The desktop's "open" for web addresses and files and the start of other programs, behind
// functions that tests can answer through a hook, so no browser or program really starts.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QUrl;

namespace dodovir {

enum class TShellAction { OpenUrl, OpenFile, StartProgram };

struct TShellRequest {
  TShellAction Action = TShellAction::OpenUrl;
  QString Target;         // the address, the file or the program
  QStringList Arguments;  // StartProgram only
};

// Returns whether the action succeeded.
using TShellHook = std::function<bool(const TShellRequest&)>;

// While a hook is set, the functions below ask it instead of the desktop; an empty hook removes it.
void SetShellHook(TShellHook hook);

// The browser with `address`; false when the desktop could not open it.
bool OpenUrl(const QString& address);
// The desktop's viewer of the file's type.
bool OpenFile(const QString& path);
// Starts `program` with exactly these arguments, each one argument as it is: no shell sees them.
// The process runs on after this program ends. False when it could not be started.
bool StartDetached(const QString& program, const QStringList& arguments);

// The address as the browser gets it: taken as written, so sequences the address already holds
// encoded ("%C3%96") stay as they are; only what a URL cannot hold (blanks) is encoded.
QUrl UrlOfAddress(const QString& address);

}  // namespace dodovir
