// In-memory stand-ins for the file dialog and the clipboard, so tests can watch what a spring asks.
#pragma once

#include <optional>
#include <string>

#include "model/Platform.h"

namespace dodovir::test {

// Answers with a preset path (or cancels without one) and remembers what it was shown.
class TFakeFileDialog : public IFileDialog {
public:
  std::optional<std::string> Execute(const TFileDialogOptions& options) override {
    ++Runs;
    Shown = options;
    return Answer;
  }

  std::optional<std::string> Answer;
  TFileDialogOptions Shown;
  int Runs = 0;
};

class TFakeClipboard : public IClipboard {
public:
  bool HasText() const override { return Content.has_value(); }
  std::string Text() const override { return Content.value_or(std::string()); }
  void SetText(const std::string& text) override { Content = text; }

  std::optional<std::string> Content;  // nothing: the clipboard holds no text
};

}  // namespace dodovir::test
