// The wire diameter dialog: the choice list from the spring's material class and the
// recalculation with the chosen diameter as a given d.
#include "ui/WireDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/MessageBox.h"
#include "calc/common/Adjustments.h"
#include "i18n/Language.h"
#include "model/Feder.h"
#include "ui/Controls.h"
#include "ui/DialogHook.h"
#include "ui/FieldGrid.h"
#include "ui/NumEdit.h"
#include "ui/SpringFormBase.h"

namespace dodovir {

namespace {

QString Tr(int id, const char* german) { return QString::fromStdString(Translate(id, german)); }

}  // namespace

TFrmDrahtPass::TFrmDrahtPass(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmDrahtPass"));
  auto* layout = new QVBoxLayout(this);
  auto* fields = new QWidget;
  TFieldGrid grid(fields);
  grid.Layout()->setContentsMargins(0, 0, 0, 6);
  EdtD_ = new TNumEdit;
  EdtD_->setObjectName(QStringLiteral("EdtD"));
  EdtD_->SetPositiveOnly(false);
  EdtD_->SetDecimals(2);
  EdtD_->SetReadOnly(true);
  EdtD_->setAlignment(Qt::AlignRight);
  // Wide enough for the nine-character sample plus 12 pixels of padding, measured in the edit's
  // own font.
  EdtD_->setFixedWidth(EdtD_->fontMetrics().horizontalAdvance(QStringLiteral("0000000,0")) + 12);
  {
    // Shown, not chosen: the button face tells it apart from both inputs and results.
    QPalette pal = EdtD_->palette();
    pal.setColor(QPalette::Base, QApplication::palette(EdtD_).color(QPalette::Button));
    EdtD_->setPalette(pal);
  }
  grid.Add(QStringLiteral("d"), EdtD_, QStringLiteral("mm"));
  CmbD_ = new TComboBox;
  CmbD_->setObjectName(QStringLiteral("CmbD"));
  // The open list shows four diameters at a time and scrolls for the rest.
  CmbD_->setMaxVisibleItems(4);
  // The label is kept so SetTexts can retranslate it; the d row's label is a fixed symbol.
  LblD_ = grid.Add(QString(), CmbD_, QStringLiteral("mm"));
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
  // The dialog takes the size of its layout and cannot be resized by the user.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // OK goes through BtnOKClick, which may keep the dialog open; Cancel rejects at once and leaves
  // the spring unchanged.
  connect(BtnOK_, &QPushButton::clicked, this, [this] { BtnOKClick(); });
  connect(BtnAbbruch_, &QPushButton::clicked, this, &QDialog::reject);
  SetTexts();
}

void TFrmDrahtPass::SetTexts() {
  setWindowTitle(Tr(11600, "Drahtdurchmesser nach DIN 2076"));
  LblD_->setText(Tr(11601, "nach DIN 2076"));
  BtnOK_->setText(Tr(11000, "OK"));
  BtnAbbruch_->setText(Tr(11001, "Abbrechen"));
}

void TFrmDrahtPass::ShowFeder(TFeder* spring) {
  Feder_ = spring;
  // Cleared first, so a nullptr leaves an empty list; the d field then keeps its previous value.
  CmbD_->clear();
  if (spring != nullptr) {
    EdtD_->SetValFloat(spring->Val(Cell::d));
    // The list entries are built with the first character of the edits' decimal separator.
    StandardWireChoices(*spring, CmbD_->Items(), TNumEdit::DecimalSeparator().at(0).toLatin1());
    // The list offers; the user chooses.
    CmbD_->SetItemIndex(-1);
  }
  EdtD_->setFocus();
}

void TFrmDrahtPass::BtnOKClick() {
  const int index = CmbD_->ItemIndex();
  // Index -1 means nothing is chosen: a message, the focus back on the list, and the dialog stays
  // open.
  if (index < 0) {
    ShowMessage(this, windowTitle(), Tr(12550, "Bitte wählen Sie einen Drahtdurchmesser aus."),
                TMsgIcon::Information);
    CmbD_->setFocus();
    return;
  }
  if (Feder_ != nullptr) {
    // The chosen entry's text is turned back into a number before it is applied as the given d.
    ApplyStandardWire(*Feder_, StandardWireChoiceValue(CmbD_->Items().TextAt(index)));
    // The spring's controls are written first, then the form showing it in the parent's window, if
    // there is one, is refreshed.
    Feder_->WriteControls();
    if (TFrmFederBase* form = TFrmFederBase::FormShowing(*Feder_, parentWidget()))
      form->RefreshFromSpring();
  }
  // Accepted also without a spring, so ExecuteWireAdjustment's true then means only that a
  // diameter was chosen.
  accept();
}

bool ExecuteWireAdjustment(TFeder& spring, QWidget* parent) {
  TFrmDrahtPass dialog(parent);
  dialog.ShowFeder(&spring);
  return ExecDialog(dialog) == QDialog::Accepted;
}

}  // namespace dodovir
