// The clipboard and the file dialogs of the model's platform interfaces, answered by Qt.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "model/Platform.h"

class QWidget;

namespace dodovir {

class TQtClipboard : public IClipboard {
public:
  bool HasText() const override;
  std::string Text() const override;
  void SetText(const std::string& text) override;
};

class TQtFileDialog : public IFileDialog {
public:
  explicit TQtFileDialog(bool save, QWidget* parent = nullptr) : Save_(save), Parent_(parent) {}
  std::optional<std::string> Execute(const TFileDialogOptions& options) override;
  // Where the dialog starts when the caller names no folder; a chosen file's folder becomes it.
  void SetFolder(const QString& folder) { Folder_ = folder; }
  const QString& Folder() const { return Folder_; }

private:
  bool Save_;
  QWidget* Parent_;
  QString Folder_;
};

// "Federdateien|*.tvf|Alle Dateien|*.*" -> "Federdateien (*.tvf);;Alle Dateien (*)".
QString ToQtFileFilter(const std::string& filter);

using TFileDialogHook =
    std::function<std::optional<std::string>(const TFileDialogOptions& options, bool save)>;
// While a hook is set, every TQtFileDialog asks it instead of showing a dialog.
void SetFileDialogHook(TFileDialogHook hook);

}  // namespace dodovir
