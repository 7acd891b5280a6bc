// Maps the program's message box kinds onto QMessageBox with translated button texts.
#include "app/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>
#include <utility>

#include "i18n/Language.h"

namespace dodovir {

namespace {

TMessageHook& Hook() {
  static TMessageHook hook;
  return hook;
}

// Exclamation becomes Warning and Error becomes Critical; a value outside the four enumerators
// falls through to NoIcon.
QMessageBox::Icon ToQtIcon(TMsgIcon icon) {
  switch (icon) {
    case TMsgIcon::Information: return QMessageBox::Information;
    case TMsgIcon::Exclamation: return QMessageBox::Warning;
    case TMsgIcon::Question: return QMessageBox::Question;
    case TMsgIcon::Error: return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

void SetMessageHook(TMessageHook hook) { Hook() = std::move(hook); }

TMsgResult ShowMessage(QWidget* parent, const QString& caption, const QString& text, TMsgIcon icon,
                       TMsgButtons buttons) {
  if (Hook()) return Hook()({caption, text, icon, buttons});

  QMessageBox box(ToQtIcon(icon), caption, text, QMessageBox::NoButton, parent);
  QPushButton* ok = nullptr;
  QPushButton* yes = nullptr;
  QPushButton* no = nullptr;
  QPushButton* cancel = nullptr;
  // Buttons are added per kind: Ok gives OK; OkCancel gives OK and Abbrechen; YesNo gives Ja and
  // Nein; YesNoCancel gives Ja, Nein and Abbrechen.
  if (buttons == TMsgButtons::Ok || buttons == TMsgButtons::OkCancel)
    ok = box.addButton(Q(Translate(11000, "OK")), QMessageBox::AcceptRole);
  if (buttons == TMsgButtons::YesNo || buttons == TMsgButtons::YesNoCancel) {
    yes = box.addButton(Q(Translate(13005, "Ja")), QMessageBox::YesRole);
    no = box.addButton(Q(Translate(13006, "Nein")), QMessageBox::NoRole);
  }
  if (buttons == TMsgButtons::YesNoCancel || buttons == TMsgButtons::OkCancel)
    cancel = box.addButton(Q(Translate(11001, "Abbrechen")), QMessageBox::RejectRole);
  // Each kind adds either OK or Yes, so the default button is never null.
  box.setDefaultButton(ok ? ok : yes);
  // The escape button prefers Cancel, then No, then OK: YesNo escapes to No, Ok escapes to OK.
  QPushButton* escape = cancel ? cancel : no ? no : ok;
  box.setEscapeButton(escape);
  box.exec();

  // The clicked button is compared against the pointers kept above; buttons that were not added
  // stay null.
  const QAbstractButton* clicked = box.clickedButton();
  if (clicked == yes) return TMsgResult::Yes;
  if (clicked == no) return TMsgResult::No;
  if (clicked == ok) return TMsgResult::Ok;
  // Closed by the window frame: the escape button's answer.
  if (escape == cancel) return TMsgResult::Cancel;
  // Without a Cancel button, the escape answer is No for YesNo and Ok for an Ok-only box.
  return escape == no ? TMsgResult::No : TMsgResult::Ok;
}

}  // namespace dodovir
