// The info window. Its texts are the makers' own and stay as they are in every language; only the
// program title follows the language.
#include "ui/InfoWindow.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Settings.h"
#include "i18n/Language.h"
#include "ui/DialogHook.h"

namespace dodovir {

namespace {

// The logo's blue; Badge's style sheet repeats it as #1f3a68.
const QColor Navy(0x1F, 0x3A, 0x68);

// The program's logo: a compression spring seen from the side, between two plates.
class TSpringLogo : public QWidget {
public:
  // The logo is square and fixed in size, and every measure below scales with its width and
  // height.
  explicit TSpringLogo(int size) { setFixedSize(size, size); }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = width(), h = height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0xEE, 0xF6));
    // Light background with corners rounded by 12 % of the width.
    p.drawRoundedRect(QRectF(0, 0, w, h), w * 0.12, w * 0.12);
    p.setBrush(Navy);
    // The plates lie at 14 % and 80 % of the height, are 6 % high, and overhang the coil by 6 % of
    // the width on each side.
    const double plate = h * 0.06, left = w * 0.22, right = w * 0.78;
    p.drawRect(QRectF(left - w * 0.06, h * 0.14, right - left + w * 0.12, plate));
    p.drawRect(QRectF(left - w * 0.06, h * 0.80, right - left + w * 0.12, plate));
    QPainterPath coil;
    const int turns = 6;
    // The coil spans from the lower edge of the top plate to the upper edge of the bottom plate.
    // At size 72 that gives plate 4.32, top 14.4, bottom 57.6 and pitch (57.6 − 14.4) / 6 = 7.2.
    const double top = h * 0.14 + plate, bottom = h * 0.80, pitch = (bottom - top) / turns;
    coil.moveTo(left, top);
    // Each turn goes to the right side at half a pitch and back to the left at a full pitch, so
    // the path ends at the left on the bottom plate.
    for (int i = 0; i < turns; ++i) {
      coil.lineTo(right, top + pitch * (i + 0.5));
      coil.lineTo(left, top + pitch * (i + 1));
    }
    p.setBrush(Qt::NoBrush);
    // The wire is 4.5 % of the width thick; round caps and joins keep the zigzag corners smooth.
    p.setPen(QPen(Navy, w * 0.045, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(coil);
  }
};

// A maker's small mark: its initials in a framed square.
QLabel* Badge(const QString& initials) {
  auto* label = new QLabel(initials);
  label->setAlignment(Qt::AlignCenter);
  // The fixed 44 × 44 size gives every badge the same square whatever the length of its initials.
  label->setFixedSize(44, 44);
  label->setStyleSheet(QStringLiteral("QLabel { color: #1f3a68; border: 2px solid #1f3a68;"
                                      " border-radius: 4px; font-weight: bold; }"));
  return label;
}

QLabel* Link(const QString& scheme, const QString& text) {
  // The scheme goes only into the href, so the label shows the bare address while a click opens,
  // for example, "mailto:" plus that address.
  auto* label = new QLabel(QStringLiteral("<a href=\"%1%2\">%2</a>").arg(scheme, text));
  label->setTextFormat(Qt::RichText);
  // Clicks go straight to the desktop's handler; no slot is involved.
  label->setOpenExternalLinks(true);
  label->setCursor(Qt::PointingHandCursor);
  return label;
}

// One maker's block: name, address, telephone, telefax, e-mail and internet.
QWidget* MakerBlock(const QString& initials, const QString& name, const QString& street,
                    const QString& town, const QString& phone, const QString& fax,
                    const QString& mail, const QString& web) {
  auto* block = new QWidget;
  auto* row = new QHBoxLayout(block);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(Badge(initials), 0, Qt::AlignTop);
  row->addSpacing(10);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(2);
  auto* title = new QLabel(name);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  grid->addWidget(title, 0, 0, 1, 2);
  grid->addWidget(new QLabel(street), 1, 0, 1, 2);
  grid->addWidget(new QLabel(town), 2, 0, 1, 2);
  // Row 3 stays empty as a gap of at least 6 px between the address and the contact lines, which
  // start at row 4.
  grid->setRowMinimumHeight(3, 6);
  // The row captions are fixed German text and are not translated.
  const struct {
    const char* Caption;
    QWidget* Value;
  } lines[] = {
      {"Telefon", new QLabel(phone)},
      {"Telefax", new QLabel(fax)},
      {"E-Mail", Link(QStringLiteral("mailto:"), mail)},
      {"Internet", Link(QStringLiteral("http://"), web)},
  };
  int r = 4;
  for (const auto& line : lines) {
    grid->addWidget(new QLabel(QLatin1String(line.Caption)), r, 0);
    grid->addWidget(line.Value, r++, 1);
  }
  // Column 1 takes any extra width, so the captions stay narrow.
  grid->setColumnStretch(1, 1);
  row->addLayout(grid, 1);
  return block;
}

QFrame* Rule() {
  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

}  // namespace

TFrmAbout::TFrmAbout(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmAbout"));
  // Hides the title bar's "?" button.
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setWindowTitle(QStringLiteral("Info"));

  LblTitel_ = new QLabel;
  LblTitel_->setObjectName(QStringLiteral("LblTitel"));
  QFont titleFont = LblTitel_->font();
  titleFont.setBold(true);
  // The title is bold and 35 % larger than the label's default font.
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.35);
  LblTitel_->setFont(titleFont);
  LblVersion_ = new QLabel;
  LblVersion_->setObjectName(QStringLiteral("LblVersion"));

  auto* head = new QHBoxLayout;
  head->addWidget(new TSpringLogo(72));
  head->addSpacing(14);
  auto* titles = new QVBoxLayout;
  titles->addStretch();
  titles->addWidget(LblTitel_);
  titles->addWidget(LblVersion_);
  titles->addStretch();
  head->addLayout(titles, 1);

  auto* developed = new QLabel(QStringLiteral("Entwickelt von"));
  // palette(dark) greys the line, so it follows the style's colours.
  developed->setStyleSheet(QStringLiteral("color: palette(dark);"));

  BtnOK_ = new QPushButton(QStringLiteral("OK"));
  BtnOK_->setObjectName(QStringLiteral("BtnOK"));
  // As the default button, OK also answers the Enter key.
  BtnOK_->setDefault(true);
  BtnOK_->setMinimumWidth(90);
  connect(BtnOK_, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BtnOK_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 18, 20, 14);
  layout->setSpacing(10);
  layout->addLayout(head);
  layout->addWidget(Rule());
  layout->addWidget(developed);
  layout->addWidget(MakerBlock(QStringLiteral("QS"), QStringLiteral("Quendra Systems AG"),
                               QStringLiteral("Am Lindenhof 12"), QStringLiteral("70565 Ostheim"),
                               QStringLiteral("+49 (0) 7000 4711-0"),
                               QStringLiteral("+49 (0) 7000 4711-99"),
                               QStringLiteral("info@quendra.example"),
                               QStringLiteral("www.quendra.example")));
  layout->addWidget(Rule());
  layout->addWidget(MakerBlock(QStringLiteral("T+C"), QStringLiteral("Tarvelin + Co. KG"),
                               QStringLiteral("Hammerweg 4"), QStringLiteral("58000 Federbach"),
                               QStringLiteral("+49 (0) 5800 1234-0"),
                               QStringLiteral("+49 (0) 5800 1234-50"),
                               QStringLiteral("federn@tarvelin.example"),
                               QStringLiteral("www.tarvelin.example")));
  layout->addSpacing(4);
  layout->addLayout(buttons);
  // SetFixedSize fixes the dialog at its layout's size hint, so it cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  SetTexts();
}

void TFrmAbout::SetTexts() {
  // The program title is the only translated text in the dialog (text 10000).
  LblTitel_->setText(QString::fromStdString(Translate(10000, "Tarvelin Vudazivaduvozoro DOVUDE")));
  LblVersion_->setText(QStringLiteral("Version ") + QLatin1String(kConfirmationVersion));
}

// SetTexts runs on every show, so a language chosen since the last time already appears in the
// title.
void TFrmAbout::showEvent(QShowEvent* event) {
  SetTexts();
  QDialog::showEvent(event);
}

void TFrmAbout::ShowSplash() {
  // Splash_ lets EndSplash act only once, and only after ShowSplash.
  Splash_ = true;
  BtnOK_->hide();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  show();
  raise();
  // Repainting and handling events now gets the window on screen while start-up holds the event
  // loop; user input stays queued until later.
  repaint();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFrmAbout::EndSplash() {
  if (!Splash_) return;
  Splash_ = false;
  // This balances the setOverrideCursor of ShowSplash; the Splash_ guard keeps it from running
  // without a matching set.
  QApplication::restoreOverrideCursor();
  BtnOK_->show();
  close();
}

int TFrmAbout::ShowModal() {
  // OK is made visible again in case a splash hid it, and ExecDialog's result is returned.
  BtnOK_->show();
  return ExecDialog(*this);
}

}  // namespace dodovir
