// What the model asks of the desktop beyond the form controls: a file dialog and the clipboard.
// The application answers with real widgets, tests with small fakes.
#pragma once

#include <optional>
#include <string>

namespace dodovir {

struct TFileDialogOptions {
  std::string Title;
  std::string Filter;      // "Federdateien|*.tvf|Alle Dateien|*.*"
  std::string DefaultExt;  // without the dot
  std::string Folder;      // empty: the dialog keeps its own folder
  std::string FileName;    // without the folder
};

class IFileDialog {
public:
  virtual ~IFileDialog() = default;
  // The full path the user chose, or nothing when the dialog was cancelled.
  virtual std::optional<std::string> Execute(const TFileDialogOptions& options) = 0;
};

// The system clipboard with plain text (UTF-8).
class IClipboard {
public:
  virtual ~IClipboard() = default;
  virtual bool HasText() const = 0;
  virtual std::string Text() const = 0;
  // Replaces whatever the clipboard held.
  virtual void SetText(const std::string& text) = 0;
};

}  // namespace dodovir
