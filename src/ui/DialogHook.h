// Modal dialogs run through one function, so that tests can answer a dialog that a form opens in
// the middle of a step (the wire and coil dialogs after the pre-input) without a nested event loop.
#pragma once

#include <functional>

class QDialog;

namespace dodovir {

// Given the prepared dialog, returns what exec() would (QDialog::Accepted or Rejected).
using TDialogHook = std::function<int(QDialog& dialog)>;

// dialog.exec(), or the hook's answer while one is set.
int ExecDialog(QDialog& dialog);

// An empty hook removes it.
void SetDialogHook(TDialogHook hook);

}  // namespace dodovir
