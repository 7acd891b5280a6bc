// The question box on QInputDialog, with the program's own button texts in every language.
#include "app/InputBox.h"

#include <QInputDialog>
#include <utility>

#include "i18n/Language.h"

namespace dodovir {

namespace {

// A function-local static, so the hook exists on first use; it starts as an empty std::function,
// and the real dialog is shown until SetInputHook installs one.
TInputHook& Hook() {
  static TInputHook hook;
  return hook;
}

}  // namespace

void SetInputHook(TInputHook hook) { Hook() = std::move(hook); }

std::optional<QString> InputBox(QWidget* parent, const QString& caption, const QString& prompt,
                                const QString& value) {
  // With a hook set, no dialog is built and `parent` is not used; the hook's answer is returned as
  // it stands.
  if (Hook()) return Hook()({caption, prompt, value});

  QInputDialog box(parent);
  box.setInputMode(QInputDialog::TextInput);
  box.setWindowTitle(caption);
  box.setLabelText(prompt);
  box.setTextValue(value);
  box.setOkButtonText(QString::fromStdString(Translate(11000, "OK")));
  box.setCancelButtonText(QString::fromStdString(Translate(11001, "Abbrechen")));
  // Cancel, Escape and the window frame all end the dialog without acceptance, so each of them
  // yields nothing.
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  return box.textValue();
}

}  // namespace dodovir
