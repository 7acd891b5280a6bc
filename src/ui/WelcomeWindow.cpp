// The welcome window. Its OK button is enabled by a timer rather than a blocking wait, so the
// window keeps painting and the rest of the program keeps running during the pause.
#include "ui/WelcomeWindow.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/Settings.h"
#include "i18n/Language.h"
#include "ui/DialogHook.h"

namespace dodovir {

namespace {

// Translates the text and replaces every "X.Y" in it with kConfirmationVersion, the same constant
// CheckWelcome compares with the stored version, so the version the user reads is the one the
// confirmation is stored for.
QString VersionText(int id, const char* german) {
  return QString::fromStdString(Translate(id, german))
      .replace(QLatin1String("X.Y"), QLatin1String(kConfirmationVersion));
}

}  // namespace

TFrmEinleit::TFrmEinleit(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmEinleit"));
  // A title bar without buttons: the window is meant to be answered, not dismissed.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

  MmoText_ = new QPlainTextEdit;
  MmoText_->setObjectName(QStringLiteral("MmoText"));
  MmoText_->setReadOnly(true);
  // Without focus the text never takes Return, so the default OK button gets it once it is
  // enabled.
  MmoText_->setFocusPolicy(Qt::NoFocus);
  QPalette pal = MmoText_->palette();
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::Text, QColor(0, 0, 0x80));
  MmoText_->setPalette(pal);
  QFont memoFont = MmoText_->font();
  // Ten percent larger than the inherited size, e.g. 9 pt becomes 9.9 pt.
  memoFont.setPointSizeF(memoFont.pointSizeF() * 1.1);
  MmoText_->setFont(memoFont);
  MmoText_->document()->setDocumentMargin(12);

  BtnJa_ = new QPushButton;
  BtnJa_->setObjectName(QStringLiteral("BtnJa"));
  QFont bold = BtnJa_->font();
  bold.setBold(true);
  BtnJa_->setFont(bold);
  BtnJa_->setMinimumWidth(100);
  BtnJa_->setDefault(true);
  // Disabled until the delay timer started in showEvent fires; accepting through this button is
  // the only way Confirm reports true.
  BtnJa_->setEnabled(false);
  connect(BtnJa_, &QPushButton::clicked, this, &QDialog::accept);

  Delay_ = new QTimer(this);
  Delay_->setSingleShot(true);
  // Enabling and focusing together lets Return confirm right after the pause.
  connect(Delay_, &QTimer::timeout, this, [this] {
    BtnJa_->setEnabled(true);
    BtnJa_->setFocus();
  });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BtnJa_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MmoText_);
  layout->addLayout(buttons);
  resize(560, 380);

  // Runs last because it writes into the text and the button created above.
  SetTexts();
}

void TFrmEinleit::SetTexts() {
  setWindowTitle(QString::fromStdString(Translate(11500, "Willkommen")));
  BtnJa_->setText(QString::fromStdString(Translate(11000, "OK")));
  // The empty strings become blank lines once joined: eleven entries give ten line breaks.
  const QString lines[] = {
      VersionText(11510, "Willkommen in unserem Federnberechnungsprogramm unter Windows \"ZUDURA X.Y\"!"),
      QString(),
      QString::fromStdString(Translate(11511, "Dieses Federnberechnungsprogramm ist aufgrund der deutschen Norm für Federn sowie unserer fertigungstechnischen Erfahrungen entstanden.")),
      QString::fromStdString(Translate(11512, "Die Berechnung kann für Druck-, Zug- und Schenkelfedern ausgeführt werden.")),
      QString::fromStdString(Translate(11513, "Die Handhabung enspricht der für Windows typischen Eingabelogik, d.h. mit Tastatur und Maus.")),
      QString::fromStdString(Translate(11514, "Eine Gewährleistung für die Berechnungsergebnisse außerhalb der Produktion bei \"Tarvelin Federn\" wird nicht übernommen.")),
      QString(),
      VersionText(11515, "Wir wünschen Ihnen viel Erfolg mit unserer Federnberechnung \"ZUDURA X.Y\"."),
      QString(),
      QString(),
      QString::fromStdString(Translate(11516, "Tarvelin Federn")),
  };
  QStringList text;
  for (const QString& line : lines) text << line;
  MmoText_->setPlainText(text.join(QLatin1Char('\n')));
}

bool TFrmEinleit::Confirm() {
  // Preset to Rejected so a result left from an earlier showing cannot count as confirmation.
  setResult(QDialog::Rejected);
  return ExecDialog(*this) == QDialog::Accepted;
}

void TFrmEinleit::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only while OK is still disabled, so a window shown again after the pause does not restart the
  // timer.
  if (!BtnJa_->isEnabled()) Delay_->start(ConfirmDelay_);
}

void TFrmEinleit::keyPressEvent(QKeyEvent* event) {
  // Escape would close the window unconfirmed and so end the program; it is not meant to.
  if (event->key() == Qt::Key_Escape) {
    // Ignored without calling the base class, which would reject the dialog on Escape.
    event->ignore();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool CheckWelcome(TAppSettings& settings, TFrmEinleit& window) {
  const TStartValues values = settings.ReadStartValues();
  // Both must match: a confirmation stored for another version shows the window again.
  if (values.Confirmed && values.Version == kConfirmationVersion) return true;
  // A refusal stores nothing, so the window returns at the next start.
  if (!window.Confirm()) return false;
  settings.StoreConfirmation(true);
  return true;
}

}  // namespace dodovir
