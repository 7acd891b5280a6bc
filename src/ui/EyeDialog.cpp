// The eye adjustment dialog: its controls mirror the core's eye adjustment of the spring, which
// decides what follows a typed height and what "OK" writes.
#include "ui/EyeDialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "calc/tension/EyeAdjustment.h"
#include "calc/tension/TensionSpring.h"
#include "i18n/Language.h"
#include "model/Eyes.h"
#include "ui/Controls.h"
#include "ui/DialogHook.h"
#include "ui/NumEdit.h"

namespace dodovir {

namespace {

// Tr translates fixed captions; Text only converts strings that already come from the adjustment,
// with no translation.
QString Tr(int id, const char* german) { return QString::fromStdString(Translate(id, german)); }
QString Text(const std::string& text) { return QString::fromStdString(text); }

// Edits accept negative values unless told otherwise, show zero as an empty field, and are as wide
// as "0000000,0" plus 12 pixels.
TNumEdit* NewEdit(const QString& name, int decimals) {
  auto* edit = new TNumEdit;
  edit->setObjectName(name);
  edit->SetPositiveOnly(false);
  edit->SetEmptyOnZero(true);
  edit->SetDecimals(decimals);
  edit->setAlignment(Qt::AlignRight);
  edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000,0")) + 12);
  return edit;
}

// Vertical centring is always added to the given horizontal alignment.
QLabel* NewLabel(const QString& text = {}, Qt::Alignment align = Qt::AlignLeft) {
  auto* label = new QLabel(text);
  label->setAlignment(align | Qt::AlignVCenter);
  return label;
}

void SetBold(QLabel& label) {
  QFont bold = label.font();
  bold.setBold(true);
  label.setFont(bold);
}

}  // namespace

// The constructor only builds the widgets; they hold no spring values until Execute fills them,
// and SetTexts sets the captions at the end.
TFrmOesen::TFrmOesen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmOesen"));
  setProperty("helpContext", HelpContext);
  auto* layout = new QVBoxLayout(this);

  LblAnpassung_ = NewLabel();
  LblAnpassung_->setObjectName(QStringLiteral("LblAnpassung"));
  SetBold(*LblAnpassung_);
  layout->addWidget(LblAnpassung_);

  // The two ends side by side: label, field and unit columns for each, a gap between them.
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(3);
  // Column 3 stays empty as a gap of at least 24 pixels; column 7 takes any extra width, so both
  // ends stay on the left.
  grid->setColumnMinimumWidth(3, 24);
  grid->setColumnStretch(7, 1);
  // The first end uses columns 0 to 2, the second columns 4 to 6 (col = i * 4), and object names
  // end in 1 or 2.
  for (int i = 0; i < 2; ++i) {
    TEnd& end = Ends_[i];
    const QString n = QString::number(i + 1);
    const int col = i * 4;
    end.ShapeLabel = NewLabel();
    end.Combo = new TComboBox;
    end.Combo->setObjectName(QStringLiteral("CmbOeseForm") + n);
    end.Combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    end.Combo->setMinimumContentsLength(34);
    end.ShapeLabel->setBuddy(end.Combo);
    end.Rule = NewLabel();
    end.Rule->setObjectName(QStringLiteral("LblLhDef") + n);
    end.LH = NewEdit(QStringLiteral("EdtLH") + n, 3);
    end.NfW = NewEdit(QStringLiteral("EdtNfW") + n, 2);
    end.M = NewEdit(QStringLiteral("EdtM") + n, 2);
    // Only the opening m is limited to positive values; heights may be typed negative.
    end.M->SetPositiveOnly(true);
    // Shown for information: the coils of an end piece are set on the pre-input page.
    end.NfW->setEnabled(false);
    end.NfWLabel = NewLabel({}, Qt::AlignRight);
    end.NfWLabel->setEnabled(false);
    end.Ratio = NewLabel({}, Qt::AlignRight);
    end.Ratio->setObjectName(QStringLiteral("LblLH%1zuDi").arg(n));
    end.Check = NewLabel(QStringLiteral("* "));
    end.Check->setObjectName(QStringLiteral("LblCheck") + n);
    // The marker comes and goes with typing; the row must not jump meanwhile.
    QSizePolicy keep = end.Check->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    end.Check->setSizePolicy(keep);
    end.Check->hide();

    // Rows for each end: 0 shape caption, 1 combo, 2 rule, 3 LH, 4 non-working coils, 5 opening m;
    // row 6 is a gap and rows 7 and 8 hold Di and the ratios.
    grid->addWidget(end.ShapeLabel, 0, col, 1, 3);
    grid->addWidget(end.Combo, 1, col, 1, 3);
    grid->addWidget(end.Rule, 2, col, 1, 3);
    QLabel* lh = NewLabel(QStringLiteral("LH ") + n, Qt::AlignRight);
    lh->setBuddy(end.LH);
    grid->addWidget(lh, 3, col);
    grid->addWidget(end.LH, 3, col + 1);
    grid->addWidget(NewLabel(QStringLiteral("mm")), 3, col + 2);
    end.NfWLabel->setBuddy(end.NfW);
    grid->addWidget(end.NfWLabel, 4, col);
    grid->addWidget(end.NfW, 4, col + 1);
    QLabel* m = NewLabel(QStringLiteral("m ") + n, Qt::AlignRight);
    m->setBuddy(end.M);
    grid->addWidget(m, 5, col);
    grid->addWidget(end.M, 5, col + 1);
    grid->addWidget(NewLabel(QStringLiteral("mm")), 5, col + 2);
    // The actual ratio under the fields of its end.
    grid->addWidget(end.Ratio, 8, col + 1);
    grid->addWidget(end.Check, 8, col + 2);

    // The eye number 1 or 2 is captured by value; every handler indexes Ends_ with eye - 1.
    const int eye = i + 1;
    // activated is sent only for a choice made by the user, so the selection that Execute makes
    // does not call CmbOeseFormChange.
    connect(end.Combo, &QComboBox::activated, this, [this, eye] { CmbOeseFormChange(eye); });
    // Only what the user types moves the other height; what the dialog writes does not.
    connect(end.LH, &QLineEdit::textEdited, this, [this, eye] { EdtLHChange(eye); });
    connect(end.M, &QLineEdit::textEdited, this, [this, eye] { EdtMChange(eye); });
  }
  grid->setRowMinimumHeight(6, 8);
  LblDi_ = NewLabel();
  LblDi_->setObjectName(QStringLiteral("LblDi"));
  grid->addWidget(LblDi_, 7, 0, 1, 3);
  LblLHzuDi_ = NewLabel({}, Qt::AlignRight);
  // One caption in the first column serves the ratios of both ends in row 8.
  grid->addWidget(LblLHzuDi_, 8, 0);
  grid->setRowMinimumHeight(9, 8);

  LblSumOeseH_ = NewLabel();
  SetBold(*LblSumOeseH_);
  grid->addWidget(LblSumOeseH_, 10, 0, 1, 3);
  LblLH1plusLH2_ = NewLabel({}, Qt::AlignRight);
  LblSummeLH_ = NewLabel({}, Qt::AlignRight);
  LblSummeLH_->setObjectName(QStringLiteral("LblSummeLH"));
  grid->addWidget(LblLH1plusLH2_, 11, 0);
  grid->addWidget(LblSummeLH_, 11, 1);
  LblL0MinusLk_ = NewLabel({}, Qt::AlignRight);
  LblL0MinusLk_->setObjectName(QStringLiteral("LblL0MinusLk"));
  LblSollSumLH_ = NewLabel({}, Qt::AlignRight);
  LblSollSumLH_->setObjectName(QStringLiteral("LblSollSumLH"));
  grid->addWidget(LblL0MinusLk_, 12, 0);
  grid->addWidget(LblSollSumLH_, 12, 1);
  ChbAutoPass_ = new QCheckBox;
  ChbAutoPass_->setObjectName(QStringLiteral("ChbAutoPass"));
  ChbAutoPass_->setChecked(true);
  // The check box and the button take the second end's columns, beside the sum rows.
  grid->addWidget(ChbAutoPass_, 11, 4, 1, 4);
  BtnMitteln_ = new QPushButton;
  BtnMitteln_->setObjectName(QStringLiteral("BtnMitteln"));
  BtnMitteln_->setToolTip(QStringLiteral("LH1+LH2 = L0-Lk"));
  grid->addWidget(BtnMitteln_, 12, 4, 1, 3, Qt::AlignLeft);
  layout->addLayout(grid);

  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  layout->addWidget(line);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  BtnOK_ = new QPushButton;
  BtnOK_->setObjectName(QStringLiteral("BtnOK"));
  BtnOK_->setDefault(true);
  BtnAbbruch_ = new QPushButton;
  BtnAbbruch_->setObjectName(QStringLiteral("BtnAbbruch"));
  buttons->addWidget(BtnOK_);
  buttons->addWidget(BtnAbbruch_);
  layout->addLayout(buttons);
  // The dialog's size follows its layout, and the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // toggled also fires when Execute calls setChecked, which passes on the value the adjustment
  // already reports.
  connect(ChbAutoPass_, &QCheckBox::toggled, this, [this](bool on) {
    if (Adjustment_) Adjustment_->SetAutoAdjust(on);
  });
  connect(BtnMitteln_, &QPushButton::clicked, this, [this] { BtnMittelnClick(); });
  connect(BtnOK_, &QPushButton::clicked, this, [this] { BtnOKClick(); });
  // Abbrechen never calls Confirm, so the spring keeps its eyes.
  connect(BtnAbbruch_, &QPushButton::clicked, this, &QDialog::reject);
  SetTexts();
}

TFrmOesen::~TFrmOesen() = default;

void TFrmOesen::SetTexts() {
  setWindowTitle(Tr(11700, "Ösenanpassung"));
  Ends_[0].ShapeLabel->setText(Tr(11710, "Ösenform 1"));
  Ends_[1].ShapeLabel->setText(Tr(11711, "Ösenform 2"));
  for (TEnd& end : Ends_) end.NfWLabel->setText(Tr(11712, "Nicht federnde Wind."));
  LblSumOeseH_->setText(Tr(11713, "Summe Ösenhöhen"));
  LblLH1plusLH2_->setText(Tr(11714, "Istwert (LH1 + LH2)"));
  LblL0MinusLk_->setText(Tr(11715, "Sollwert (L0 - Lk)"));
  LblLHzuDi_->setText(Tr(11716, "Istwerte (LH / Di)"));
  ChbAutoPass_->setText(Tr(11717, "LH1, LH2 &automatisch anpassen"));
  BtnMitteln_->setText(Tr(11020, "LH1, LH2 ein&mitteln"));
  BtnOK_->setText(Tr(11000, "OK"));
  BtnAbbruch_->setText(Tr(11001, "Abbrechen"));
  // The mode line comes from the adjustment, so it changes only while a spring is loaded.
  if (Adjustment_) LblAnpassung_->setText(Text(Adjustment_->Figures().Mode));
}

int TFrmOesen::Execute(TZugFeder* spring) {
  OesenFeder_ = spring;
  // The previous adjustment and combo items go first, so a null spring leaves an empty dialog and
  // no stale state.
  Adjustment_.reset();
  for (TEnd& end : Ends_) end.Combo->clear();
  // OesenFeder_ is null in this case, so BtnOKClick would only accept.
  if (spring == nullptr) return NoSpring;
  Adjustment_ = std::make_unique<TEyeAdjustment>(*spring);
  for (int eye = 1; eye <= 2; ++eye) {
    TEnd& end = Ends_[eye - 1];
    Adjustment_->OfferedShapes(eye, end.Combo->Items());
    TLstOese::SelectIn(end.Combo, Adjustment_->Shape(eye));
    end.LH->SetValFloat(Adjustment_->Height(eye));
    end.NfW->SetValFloat(Adjustment_->Coils(eye));
    end.M->SetValFloat(Adjustment_->Opening(eye));
  }
  const TEyeFigures figures = Adjustment_->Figures();
  LblAnpassung_->setText(Text(figures.Mode));
  LblDi_->setText(Text(figures.DiText));
  // With L0 following the eyes there is no target to keep.
  const bool fixedLength = !figures.LengthFollowsEyes;
  LblL0MinusLk_->setVisible(fixedLength);
  LblSollSumLH_->setVisible(fixedLength);
  ChbAutoPass_->setVisible(fixedLength);
  // Set even while the check box is hidden, so its state matches the adjustment.
  ChbAutoPass_->setChecked(figures.AutoAdjust);
  ShowFigures();
  Ends_[0].LH->setFocus();
  return ExecDialog(*this);
}

void TFrmOesen::CmbOeseFormChange(int eye) {
  if (!Adjustment_) return;
  TComboBox* combo = Ends_[eye - 1].Combo;
  // The combo's current item is looked up in its item records and handed to the adjustment as the
  // new shape.
  Adjustment_->SelectShape(eye, TLstOese::ItemAt(combo->Items(), combo->ItemIndex()));
  ShowFigures();
}

void TFrmOesen::EdtLHChange(int eye) {
  if (!Adjustment_) return;
  Adjustment_->TypeHeight(eye, Ends_[eye - 1].LH->ValFloat());
  // The other height shows what the split made of it; the field typed into keeps its text.
  const int other = 3 - eye;
  // Without the automatic split the other field keeps its value. Example: typing in eye 2 gives
  // other = 1, so LH1 is rewritten.
  if (Adjustment_->Figures().AutoAdjust)
    Ends_[other - 1].LH->SetValFloat(Adjustment_->Height(other));
  ShowFigures();
}

void TFrmOesen::EdtMChange(int eye) {
  // The heights and sums do not change with an opening, so the figures are not redrawn.
  if (Adjustment_) Adjustment_->TypeOpening(eye, Ends_[eye - 1].M->ValFloat());
}

void TFrmOesen::BtnMittelnClick() {
  if (!Adjustment_) return;
  Adjustment_->SplitEvenly();
  // Both fields are rewritten because the even split changes both heights.
  for (int eye = 1; eye <= 2; ++eye) Ends_[eye - 1].LH->SetValFloat(Adjustment_->Height(eye));
  ShowFigures();
}

void TFrmOesen::ShowFigures() {
  // Callers check Adjustment_ first, or call this only after Execute has created it.
  const TEyeFigures f = Adjustment_->Figures();
  for (int i = 0; i < 2; ++i) {
    Ends_[i].Rule->setText(Text(f.Rule[i]));
    Ends_[i].Ratio->setText(Text(f.RatioText[i]));
    // The marker's space is kept while it is hidden, so the row does not shift.
    Ends_[i].Check->setVisible(f.Marked[i]);
  }
  LblSummeLH_->setText(Text(f.SumText));
  LblSollSumLH_->setText(Text(f.TargetText));
}

void TFrmOesen::BtnOKClick() {
  if (Adjustment_ && OesenFeder_ != nullptr) {
    Adjustment_->Confirm();
    // The spring holds other eyes now; closing must offer to save them.
    OesenFeder_->Modified = true;
  }
  // accept runs in every case, so "OK" without a loaded spring still closes as Accepted.
  accept();
}

}  // namespace dodovir
