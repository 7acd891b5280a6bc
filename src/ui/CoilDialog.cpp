// The coil adjustment dialog: its fields by spring type and the recalculation with fixed coils.
#include "ui/CoilDialog.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "calc/common/Adjustments.h"
#include "calc/common/WireDiameters.h"
#include "i18n/Language.h"
#include "model/Controls.h"
#include "model/Feder.h"
#include "model/Trace.h"
#include "support/NumberText.h"
#include "ui/Controls.h"
#include "ui/DialogHook.h"
#include "ui/FieldGrid.h"
#include "ui/NumEdit.h"
#include "ui/SpringFormBase.h"

namespace dodovir {

namespace {

// Passes the id and the German text to Translate and turns the std::string it returns into a
// QString; every caption goes through here, so SetTexts can run again when the spring type
// changes.
QString Tr(int id, const char* german) { return QString::fromStdString(Translate(id, german)); }

// What the dialog offers for each spring type.
struct TCoilLayout {
  int TitleId;
  const char* Title;
  int AngleId;
  const char* Angle;
  int AngleCell;       // the position the angle field starts with; 0 for none
  bool NtMinusNShown;  // nt-n shows the spring's value
  // Whether the user may type nt-n. Only the default layout sets it, so for tension and torsion
  // springs the field can at most show a value read-only.
  bool NtMinusNEditable;
};

// ArtZug and ArtSchenkel have their own entries; every other type, ArtDruck included, gets the
// last one: no angle field (AngleCell 0) and nt-n shown and editable. A torsion spring's angle
// field starts from Cell::Schenkel::Alpha, and its nt-n is greyed out.
TCoilLayout LayoutOf(int art) {
  switch (art) {
    case ArtZug:
      return {11751,          "R, F, s werden angeglichen!", 11753,
              "Ösenstellung", Cell::Zug::OesenStellung,      true,
              false};
    case ArtSchenkel:
      return {11754,
              "M, F, alpha werden angeglichen!",
              11755,
              "Schenkelstellung",
              Cell::Schenkel::Alpha,
              false,
              false};
    default:
      return {11751, "R, F, s werden angeglichen!", 11752, "Winkel", 0, true, true};
  }
}

// The first character of the number fields' decimal separator. The coil list is written with it
// (CoilNumberChoices) and read back with it (StrToFloatDec in CmbNChange), so both sides agree
// with the fields.
char DecimalChar() { return TNumEdit::DecimalSeparator().at(0).toLatin1(); }

// d is a result while the form shows it read-only; without a form, while it is not given.
bool WireComputed(const TFeder& spring) {
  const TFloatCtrl& d = spring.Float(Cell::d);
  return d.Edit != nullptr ? d.Edit->ReadOnly() : !d.Given;
}

TNumEdit* NewEdit(const char* name, int decimals) {
  auto* edit = new TNumEdit;
  edit->setObjectName(QString::fromLatin1(name));
  edit->SetPositiveOnly(false);
  edit->SetEmptyOnZero(true);
  edit->SetDecimals(decimals);
  edit->setAlignment(Qt::AlignRight);
  edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000,0")) + 12);
  return edit;
}

// A read-only field looks like a result; its labels are greyed with it when it is disabled.
void SetFieldState(TNumEdit& edit, bool editable, bool enabled,
                   std::initializer_list<QLabel*> labels) {
  // `editable` sets read-only and colour, with Silver marking a result; `enabled` greys the field
  // and each given label. A torsion spring's nt-n gets false and false, so it ends up read-only,
  // silver and disabled, along with its label.
  edit.SetReadOnly(!editable);
  edit.SetColor(editable ? TControlColor::Window : TControlColor::Silver);
  edit.setEnabled(enabled);
  for (QLabel* label : labels) label->setEnabled(enabled);
}

}  // namespace

TFrmWindPass::TFrmWindPass(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmWindPass"));
  setProperty("helpContext", HelpContext);
  auto* layout = new QVBoxLayout(this);

  LblTitel_ = new QLabel;
  LblTitel_->setObjectName(QStringLiteral("LblTitel"));
  QFont bold = LblTitel_->font();
  bold.setBold(true);
  LblTitel_->setFont(bold);
  layout->addWidget(LblTitel_);

  auto* fields = new QWidget;
  TFieldGrid grid(fields);
  grid.Layout()->setContentsMargins(0, 6, 0, 6);
  EdtN_ = NewEdit("EdtN", 2);
  grid.Add(QStringLiteral("n"), EdtN_);
  CmbN_ = new TComboBox;
  CmbN_->setObjectName(QStringLiteral("CmbN"));
  CmbN_->setMaxVisibleItems(4);
  // Wide enough for a coil number, so the closed list shows the one chosen.
  CmbN_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  CmbN_->setMinimumContentsLength(6);
  grid.Layout()->addWidget(CmbN_, 0, 2, 1, 4);
  EdtNtMinusN_ = NewEdit("EdtNtMinusN", 2);
  LblNtMinusN_ = grid.Add(QStringLiteral("nt-n"), EdtNtMinusN_);
  EdtWinkel_ = NewEdit("EdtWinkel", 1);
  EdtWinkel_->SetPositiveOnly(true);
  EdtWinkel_->SetEmptyOnZero(false);
  EdtWinkel_->setMaxLength(5);
  // The caption stays empty here; SetTexts fills it by spring type with "Winkel", "Ösenstellung"
  // or "Schenkelstellung".
  LblWinkel_ = grid.Add(QString(), EdtWinkel_, QStringLiteral("°"));
  LblGrad_ = grid.LastUnit();
  layout->addWidget(fields);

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
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(EdtN_, &QLineEdit::textChanged, this, [this] { EdtNChange(); });
  connect(EdtWinkel_, &QLineEdit::textChanged, this, [this] { EdtWinkelChange(); });
  // activated fires only for a choice made by the user, not for SetItemIndex or clear in
  // ShowFeder, so only a real choice writes n.
  connect(CmbN_, &QComboBox::activated, this, [this](int index) { CmbNChange(index); });
  // Both watched controls send their focus events through eventFilter, which keeps ListFocused_
  // and AngleFocused_.
  CmbN_->installEventFilter(this);
  EdtWinkel_->installEventFilter(this);
  connect(BtnOK_, &QPushButton::clicked, this, [this] { BtnOKClick(); });
  // Closing rejects the dialog. ExecuteCoilAdjustment reports Calculated(), not the dialog's
  // result.
  connect(BtnAbbruch_, &QPushButton::clicked, this, &QDialog::reject);
  SetTexts();
}

void TFrmWindPass::SetTexts() {
  setWindowTitle(Tr(11750, "Windungsanpassung"));
  BtnOK_->setText(Tr(11002, "Berechnen"));
  BtnAbbruch_->setText(Tr(11003, "Schließen"));
  // Without a spring the compression layout supplies the captions, as in the constructor, where
  // Feder_ is still null.
  const TCoilLayout layout = LayoutOf(Feder_ != nullptr ? int{Feder_->FederArt} : int{ArtDruck});
  LblTitel_->setText(Tr(layout.TitleId, layout.Title));
  LblWinkel_->setText(Tr(layout.AngleId, layout.Angle));
}

void TFrmWindPass::ShowFeder(TFeder* spring) {
  Feder_ = spring;
  // The state is reset before the null check, so nullptr leaves the dialog with no spring and an
  // empty list.
  StartN_ = 0;
  Calculated_ = false;
  AngleNText_.clear();
  CmbN_->clear();
  if (spring == nullptr) return;
  const TCoilLayout layout = LayoutOf(spring->FederArt);
  SetTexts();
  StartN_ = spring->Val(Cell::n);
  EdtN_->SetValFloat(StartN_);
  // Writing 0 leaves the field empty, since NewEdit turned on SetEmptyOnZero; a torsion spring's
  // nt-n therefore shows nothing.
  EdtNtMinusN_->SetValFloat(layout.NtMinusNShown ? spring->Val(Cell::ntMinusN) : 0);
  if (layout.AngleCell != 0) {
    EdtWinkel_->SetValFloat(spring->Val(layout.AngleCell));
  } else {
    EdtWinkel_->clear();
  }
  CoilNumberChoices(CmbN_->Items(), StartN_, DecimalChar());
  // No entry is chosen, so the closed list stays blank until the user picks a coil number.
  CmbN_->SetItemIndex(-1);
  SetFieldState(*EdtNtMinusN_, layout.NtMinusNEditable, layout.NtMinusNShown, {LblNtMinusN_});
  const bool angle = layout.AngleCell != 0;
  SetFieldState(*EdtWinkel_, angle, angle, {LblWinkel_, LblGrad_});
  EdtN_->setFocus();
  ListFocused_ = CmbN_->hasFocus();
  AngleFocused_ = EdtWinkel_->hasFocus();
}

bool TFrmWindPass::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
    // The list's own popup and a context menu on the field are no leaving. The filter runs
    // before the field re-formats its text on leaving, so that does not move n.
    const bool in = type == QEvent::FocusIn;
    // A focus-in always counts. A focus-out counts unless its reason is a popup, so opening the
    // list or a context menu keeps the flag set.
    if (in || static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
      if (watched == CmbN_) ListFocused_ = in;
      if (watched == EdtWinkel_) AngleFocused_ = in;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TFrmWindPass::EdtNChange() {
  // The isVisible check stops the writes ShowFeder makes before the dialog is shown from clearing
  // the list or rewriting the angle.
  if (Feder_ == nullptr || !isVisible()) return;
  // Typing n clears the chosen list entry. A write coming from the list, or made while the user is
  // in the list, keeps it.
  if (!ListFocused_ && !FromList_) CmbN_->SetItemIndex(-1);
  // The position follows n only while the user is not typing it; otherwise n, written from the
  // angle, would overwrite the angle being typed.
  if (!AngleFocused_ && LayoutOf(Feder_->FederArt).AngleCell != 0)
    EdtWinkel_->SetValFloat(EyePositionOf(*Feder_, EdtN_->ValFloat()));
}

void TFrmWindPass::EdtWinkelChange() {
  // Only a change typed in the angle field moves n. When EdtNChange writes the angle,
  // AngleFocused_ is false and this returns at once, which breaks the loop between the two fields.
  if (Feder_ == nullptr || !isVisible() || !AngleFocused_) return;
  // StartN_ is the reference n: the value at ShowFeder, or after the last calculation.
  AngleN_ = CoilsForEyePosition(*Feder_, EdtWinkel_->ValFloat(), StartN_);
  EdtN_->SetValFloat(AngleN_);
  // The text is stored after the field has rounded it, so BtnOKClick can tell whether n still
  // shows this position's value.
  AngleNText_ = EdtN_->text();
}

void TFrmWindPass::CmbNChange(int index) {
  if (Feder_ == nullptr || !isVisible() || index < 0) return;
  const std::string text = CmbN_->Items().TextAt(index);
  // FromList_ is set only around the write, so EdtNChange, which runs inside SetValFloat, keeps
  // the chosen entry.
  FromList_ = true;
  EdtN_->SetValFloat(StrToFloatDec(text, DecimalChar()));
  FromList_ = false;
}

void TFrmWindPass::BtnOKClick() {
  if (Feder_ == nullptr) {
    TraceSave();
    return;
  }
  // If n still shows the text the last typed position produced, the unrounded AngleN_ is used. For
  // example, a position giving 7.3333 coils shows as 7.33 with two decimals, yet the spring gets
  // 7.3333. Any later edit of n makes the texts differ, and then the field's value is used.
  const bool fromAngle = !AngleNText_.isEmpty() && EdtN_->text() == AngleNText_;
  AdjustCoils(*Feder_, fromAngle ? AngleN_ : EdtN_->ValFloat(), EdtNtMinusN_->ValFloat(),
              WireComputed(*Feder_));
  // The new values go back to the spring's controls; then a form showing this spring in the
  // parent's window refreshes from it.
  Feder_->WriteControls();
  if (TFrmFederBase* form = TFrmFederBase::FormShowing(*Feder_, parentWidget()))
    form->RefreshFromSpring();
  // The new n becomes the reference for the next typed position and for StartN().
  StartN_ = Feder_->Val(Cell::n);
  Calculated_ = true;
}

// Runs modally and returns Calculated(), however the dialog was closed.
bool ExecuteCoilAdjustment(TFeder& spring, QWidget* parent) {
  TFrmWindPass dialog(parent);
  dialog.ShowFeder(&spring);
  ExecDialog(dialog);
  return dialog.Calculated();
}

}  // namespace dodovir
