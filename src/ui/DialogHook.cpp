// The one place where the program's own modal dialogs are run.
#include "ui/DialogHook.h"

#include <QDialog>
#include <utility>

namespace dodovir {

namespace {

TDialogHook& Hook() {
  static TDialogHook hook;
  return hook;
}

}  // namespace

int ExecDialog(QDialog& dialog) {
  if (Hook()) return Hook()(dialog);
  return dialog.exec();
}

void SetDialogHook(TDialogHook hook) { Hook() = std::move(hook); }

}  // namespace dodovir
