// Qt's clipboard and file dialogs behind the model's platform interfaces; the filter notation of
// the texts ("name|pattern|...") is converted here, so the texts stay as they are in every language.
#include "app/QtPlatform.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>
#include <utility>

namespace dodovir {

namespace {

// A function-local static, so the hook exists on first use; an empty std::function means no hook,
// which Execute tests through its bool conversion.
TFileDialogHook& Hook() {
  static TFileDialogHook hook;
  return hook;
}

// qGuiApp is null while no QGuiApplication exists. Then HasText gives false, Text gives an empty
// string and SetText does nothing.
QClipboard* Clipboard() { return qGuiApp ? QGuiApplication::clipboard() : nullptr; }

}  // namespace

bool TQtClipboard::HasText() const {
  const QClipboard* clipboard = Clipboard();
  const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
  return data && data->hasText();
}

std::string TQtClipboard::Text() const {
  const QClipboard* clipboard = Clipboard();
  return clipboard ? clipboard->text().toStdString() : std::string();
}

void TQtClipboard::SetText(const std::string& text) {
  if (QClipboard* clipboard = Clipboard()) clipboard->setText(QString::fromStdString(text));
}

// The pieces split on "|" are taken as name, pattern pairs. "A|*.a|B|*.*" gives A (*.a) and B (*).
// A lone trailing name ("A|*.a|B") still makes B (*). A trailing empty piece ("A|*.a|") is
// dropped. An empty filter gives an empty string.
QString ToQtFileFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size() || (i < parts.size() && !parts[i].isEmpty());
       i += 2) {
    const QString name = parts[i].trimmed();
    QStringList patterns;
    const QString patternText = i + 1 < parts.size() ? parts[i + 1] : QString();
    for (QString pattern : patternText.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      pattern = pattern.trimmed();
      // Qt matches every file with "*"; "*.*" would miss files without a suffix.
      patterns << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
    }
    // A name without patterns lists every file.
    if (patterns.isEmpty()) patterns << QStringLiteral("*");
    filters << QStringLiteral("%1 (%2)").arg(name, patterns.join(QLatin1Char(' ')));
  }
  return filters.join(QStringLiteral(";;"));
}

void SetFileDialogHook(TFileDialogHook hook) { Hook() = std::move(hook); }

std::optional<std::string> TQtFileDialog::Execute(const TFileDialogOptions& options) {
  // The hook gets the options and whether this is a save dialog. No dialog is built and Folder_
  // stays as it was.
  if (Hook()) return Hook()(options, Save_);

  const QString folder = options.Folder.empty() ? Folder_ : QString::fromStdString(options.Folder);
  QFileDialog dialog(Parent_, QString::fromStdString(options.Title), folder,
                     ToQtFileFilter(options.Filter));
  dialog.setAcceptMode(Save_ ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // A save dialog may name a file that does not exist yet; an open dialog accepts only existing
  // files.
  dialog.setFileMode(Save_ ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!options.DefaultExt.empty())
    dialog.setDefaultSuffix(QString::fromStdString(options.DefaultExt));
  if (!options.FileName.empty()) dialog.selectFile(QString::fromStdString(options.FileName));
  // On cancel Folder_ is kept, so the next dialog starts where the last accepted one ended.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
  // The folder of the accepted file becomes the start folder of the next call that names no
  // folder.
  Folder_ = dialog.directory().absolutePath();
  return files.front().toStdString();
}

}  // namespace dodovir
