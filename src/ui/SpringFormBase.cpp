// The shared behaviour of the spring forms: links between controls and cells, the three page
// actions and the displays that every spring type shows alike.
#include "ui/SpringFormBase.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "app/MessageBox.h"
#include "calc/common/Adjustments.h"
#include "i18n/Language.h"
#include "model/Feder.h"
#include "model/Materials.h"
#include "model/MessageTexts.h"
#include "model/Trace.h"
#include "ui/CoilDialog.h"
#include "ui/Controls.h"
#include "ui/FieldGrid.h"
#include "ui/NumEdit.h"
#include "ui/WireDialog.h"

namespace dodovir {

namespace {

// The translated text of `id` as a QString, with the German text as its fallback.
QString Tr(int id, const char* german) { return QString::fromStdString(Translate(id, german)); }

// Every numeric field of the forms has the same width: enough for the widest value they show
// (a modulus of elasticity with one decimal) in the form's font, and no more, so that the
// properties page fits the window of the smallest screen.
int FieldWidth(const QWidget& widget) {
  // The measured sample text, plus 8 pixels of margin.
  return widget.fontMetrics().horizontalAdvance(QStringLiteral("206000,0")) + 8;
}

// The width that shows the field's whole text.
int FieldWidth(const QLineEdit& edit) {
  // Used by NewEdit to widen a field whose text no longer fits.
  return edit.fontMetrics().horizontalAdvance(edit.text()) + 8;
}

// The selected material is read before the list is cleared. It is then selected again by its
// object, not by its position, so refilling in another language keeps the choice.
void RefillMaterials(TComboBox& combo) {
  const TWerkstoff* selected = TLstWerkstoff::ItemAt(combo.Items(), combo.ItemIndex());
  combo.Items().Clear();
  LstWerkstoff().FillStrings(combo.Items());
  TLstWerkstoff::SelectIn(&combo, selected);
}

TComboBox* NewMaterialCombo(const char* name) {
  auto* combo = new TComboBox;
  combo->setObjectName(QString::fromLatin1(name));
  // Material names are long; the list opens as wide as they are, the box stays compact.
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // Room for 22 characters in the closed box.
  combo->setMinimumContentsLength(22);
  // Every material combo shares help topic 30.
  combo->setProperty("helpContext", 30);
  return combo;
}

}  // namespace

// Builds the four scrolled pages and the controls that every spring type shares. The page-3 inputs
// are only recorded here with LinkKontroll; FinishCreate ties them to the control spring.
TFrmFederBase::TFrmFederBase(std::unique_ptr<TFeder> kontrollFeder, QWidget* parent)
    : TFrmFeder(parent), KontrollFeder_(std::move(kontrollFeder)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Pages_ = new QStackedWidget;
  layout->addWidget(Pages_);
  for (int page = 0; page < PageCount; ++page) {
    // Below the size the pages are laid out for, a page scrolls rather than clips.
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // PageContent_[page] is the content of the stacked widget's page with the same index.
    PageContent_[page] = new QWidget;
    scroll->setWidget(PageContent_[page]);
    Pages_->addWidget(scroll);
  }

  // Page 0.
  LblVorWerkstoff_ = NewLabel(11450, "Werkstoff");
  CmbVorWerkstoff_ = NewMaterialCombo("CmbVorWerkstoff");
  LblVorWerkstoff_->setBuddy(CmbVorWerkstoff_);
  // A failed pre-input check on the material gives the focus to this combo.
  AddPreInputFocus(TPreInputField::Material, CmbVorWerkstoff_);
  ChbNachBaumass_ = new TCheckBox;
  ChbNachBaumass_->setObjectName(QStringLiteral("ChbNachBaumass"));
  AddText(ChbNachBaumass_, 11481, "Berechnung nach Baumaß");
  connect(ChbNachBaumass_, &QCheckBox::toggled, this, [this] { ChbNachBaumassClick(); });
  GrpVorGrade_ = NewGradeGroup("GrpVorGrade", RdbVorAbm_, RdbVorKraft_);
  // Index 1 is grade 2 (CheckedGrade returns i + 1), so both rows start on grade 2.
  RdbVorAbm_[1]->setChecked(true);
  RdbVorKraft_[1]->setChecked(true);
  // NewVorEdit registers each field for Vor, SetVor and FocusPreInput.
  EdtVorDi_ = NewVorEdit(TPreInputField::Di, "EdtVorDi", 2);
  EdtVorDe_ = NewVorEdit(TPreInputField::De, "EdtVorDe", 2);
  EdtVorD_ = NewVorEdit(TPreInputField::d, "EdtVorD", 2);
  EdtVorN_ = NewVorEdit(TPreInputField::n, "EdtVorN", 2);
  LblVorNUnit_ = NewLabel(11482, "St.");

  // Page 1.
  EdtDDraht_ = NewEdit("EdtDDraht", 2);
  connect(EdtDDraht_, &TNumEdit::DoubleClicked, this, [this] { EdtDDrahtDblClick(); });
  CmbDDIN2076_ = new TComboBox;
  CmbDDIN2076_->setObjectName(QStringLiteral("CmbDDIN2076"));
  CmbDDIN2076_->setMaxVisibleItems(4);
  // The list takes the room of the tolerance column beside d and asks for no more.
  CmbDDIN2076_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  // `activated` fires only when the user picks an entry, so ShowResults can refill the list and
  // clear the selection without setting d.
  connect(CmbDDIN2076_, &QComboBox::activated, this,
          [this](int index) { CmbDDIN2076Change(index); });
  LblWerkstoff_ = NewLabel(11450, "Werkstoff");
  CmbWerkstoff_ = NewMaterialCombo("CmbWerkstoff");
  LblWerkstoff_->setBuddy(CmbWerkstoff_);
  LblRmminFest_ = new QLabel(QStringLiteral("*"));
  LblRmminFest_->setObjectName(QStringLiteral("LblRmminFest"));
  // The marker comes and goes with the calculation; the row must not jump meanwhile.
  QSizePolicy keep = LblRmminFest_->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  LblRmminFest_->setSizePolicy(keep);
  LblRmminFest_->hide();
  GrpGrade_ = NewGradeGroup("GrpGrade", RdbAbm_, RdbKraft_);
  BuildWindingGroup();
  // The temperature field lives hidden in its own host and is disabled with at most three
  // characters. LinkSpring still ties it to the spring's first text cell.
  TemperatureHost_ = new QWidget(this);
  TemperatureHost_->hide();
  EdtTemp_ = new TTextEdit(TemperatureHost_);
  EdtTemp_->setObjectName(QStringLiteral("EdtTemp"));
  EdtTemp_->setMaxLength(3);
  EdtTemp_->setEnabled(false);
  AddText(new QLabel(TemperatureHost_), 11457, "Arbeits-Temp.");

  // Page 2.
  EdtZusatzK_ = NewEdit("EdtZusatzK", 3, true);
  BuildMessageGroup();
  BtnDiagramm_ = new QPushButton;
  BtnDiagramm_->setObjectName(QStringLiteral("BtnDiagramm"));
  AddText(BtnDiagramm_, 10510, "Diagramme");
  // The main window owns the diagrams window; it enables the button once it has one.
  BtnDiagramm_->setEnabled(false);
  connect(BtnDiagramm_, &QPushButton::clicked, this, [this] {
    // Without a spring shown, the button does nothing.
    if (Feder_ != nullptr) emit DiagramsRequested();
  });

  // Page 3.
  LblKonWerkstoff_ = NewLabel(11450, "Werkstoff");
  CmbKonWerkstoff_ = NewMaterialCombo("CmbKonWerkstoff");
  LblKonWerkstoff_->setBuddy(CmbKonWerkstoff_);
  EdtKonDDraht_ = NewEdit("EdtKonDDraht", 2);
  EdtKonDi_ = NewEdit("EdtKonDi", 2);
  EdtKonDe_ = NewEdit("EdtKonDe", 2);
  // A measured spring has one of Di and De; the calculation shows both afterwards. The diameter
  // the user types is the measured one, so the other is cleared, or the next control calculation
  // would take the old De over a new Di.
  connect(EdtKonDi_, &QLineEdit::textEdited, EdtKonDe_, &QLineEdit::clear);
  connect(EdtKonDe_, &QLineEdit::textEdited, EdtKonDi_, &QLineEdit::clear);
  EdtKonN_ = NewEdit("EdtKonN", 2);
  // Only recorded here; FinishCreate links these cells of the control spring to their fields.
  LinkKontroll(Cell::d, EdtKonDDraht_);
  LinkKontroll(Cell::Di, EdtKonDi_);
  LinkKontroll(Cell::De, EdtKonDe_);
  LinkKontroll(Cell::n, EdtKonN_);
}

TFrmFederBase::~TFrmFederBase() = default;

// --- building blocks ----------------------------------------------------------------------------

TNumEdit* TFrmFederBase::NewEdit(const char* name, int decimals, bool result) {
  // Each numeric field may show negative values and is empty when its value is zero. It starts at
  // the common field width.
  auto* edit = new TNumEdit;
  edit->setObjectName(QString::fromLatin1(name));
  edit->SetPositiveOnly(false);
  edit->SetEmptyOnZero(true);
  edit->SetDecimals(decimals);
  const int width = FieldWidth(*this);
  edit->setFixedWidth(width);
  edit->setAlignment(Qt::AlignRight);
  // A number wider than its field would be shown cut off at the front, which reads as another
  // number; such a field grows instead, and the page makes room or scrolls.
  connect(edit, &QLineEdit::textChanged, edit, [edit, width] {
    edit->setFixedWidth(std::max(width, FieldWidth(*edit)));
  });
  // Result fields are read-only and silver, so they do not look like inputs.
  if (result) {
    edit->SetReadOnly(true);
    edit->SetColor(TControlColor::Silver);
  }
  return edit;
}

QGroupBox* TFrmFederBase::NewGroup(const char* name, int textId, const char* german) {
  auto* group = new QGroupBox;
  group->setObjectName(QString::fromLatin1(name));
  AddText(group, textId, german);
  return group;
}

QLabel* TFrmFederBase::NewLabel(int textId, const char* german) {
  auto* label = new QLabel;
  AddText(label, textId, german);
  return label;
}

void TFrmFederBase::AddText(QWidget* widget, int textId, const char* german) {
  // Only recorded: the widget gets its text when SetTexts runs, and again on each language change.
  Texts_.push_back({widget, textId, german});
}

// Link only records the pair; LinkSpring ties it to the cell of whichever spring is shown.
void TFrmFederBase::Link(int cell, TNumEdit* edit) { FloatLinks_.push_back({cell, edit}); }

void TFrmFederBase::Link(int cell, TCheckBox* box) { BoolLinks_.push_back({cell, box}); }

void TFrmFederBase::LinkKontroll(int cell, TNumEdit* edit) {
  KontrollInputs_.push_back({cell, edit});
}

void TFrmFederBase::AddKontrollResult(int cell, TNumEdit* edit) {
  KontrollResults_.push_back({cell, edit});
}

void TFrmFederBase::AddHint(QLabel* label, int cell) { Hints_.push_back({label, cell}); }

void TFrmFederBase::AddBeiwertLabel(QLabel* label) { BeiwertLabels_.push_back(label); }

TNumEdit* TFrmFederBase::NewVorEdit(TPreInputField field, const char* name, int decimals) {
  TNumEdit* edit = NewEdit(name, decimals);
  VorFields_.push_back({field, edit});
  AddPreInputFocus(field, edit);
  return edit;
}

void TFrmFederBase::AddPreInputFocus(TPreInputField field, QWidget* widget) {
  FocusTargets_.push_back({field, widget});
}

// ChbNachBaumassClick shows `edit` only while the by-dimensions box equals `byDimensions`. Its
// labels are then disabled, not hidden.
void TFrmFederBase::ShowWhileByDimensions(TNumEdit* edit, std::vector<QLabel*> labels,
                                          bool byDimensions) {
  // Hidden fields keep their place, so the page does not rearrange under the user's eyes.
  QSizePolicy keep = edit->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  edit->setSizePolicy(keep);
  DimensionsFields_.push_back({edit, std::move(labels), byDimensions});
}

// Fills the two arrays through their references. Buttons are named from the group and row, for
// example "GrpVorGrade" + "Abm" + "1" gives GrpVorGradeAbm1.
QGroupBox* TFrmFederBase::NewGradeGroup(const char* name, TRadioButton* (&abm)[3],
                                        TRadioButton* (&kraft)[3]) {
  auto* group = new QGroupBox;
  group->setObjectName(QString::fromLatin1(name));
  auto* grid = new QGridLayout(group);
  grid->setContentsMargins(5, 2, 5, 3);
  grid->setVerticalSpacing(2);
  const struct {
    TRadioButton* (&Buttons)[3];
    int Id;
    const char* German;
    const char* Prefix;
  } rows[] = {{abm, 11467, "Abmessungen", "Abm"}, {kraft, 11468, "Kräfte", "Kraft"}};
  int row = 0;
  for (const auto& r : rows) {
    grid->addWidget(NewLabel(r.Id, r.German), row, 0);
    // One exclusive set per row: the two rows sit in the same box.
    auto* buttons = new QButtonGroup(group);
    for (int i = 0; i < 3; ++i) {
      r.Buttons[i] = new TRadioButton(QString::number(i + 1));
      r.Buttons[i]->setObjectName(QString::fromLatin1(name) + QString::fromLatin1(r.Prefix) +
                                  QString::number(i + 1));
      buttons->addButton(r.Buttons[i]);
      grid->addWidget(r.Buttons[i], row, i + 1);
    }
    ++row;
  }
  // The stretch in column 4 keeps the buttons together on the left.
  grid->setColumnStretch(4, 1);
  return group;
}

void TFrmFederBase::BuildMessageGroup() {
  GrpMeldungen_ = NewGroup("GrpMeldungen", 11423, "Meldungen");
  auto* layout = new QHBoxLayout(GrpMeldungen_);
  layout->setContentsMargins(6, 4, 6, 6);
  LstMeldungen_ = new QListWidget;
  LstMeldungen_->setObjectName(QStringLiteral("LstMeldungen"));
  // Moving through the messages updates the title and explanation beside the list.
  connect(LstMeldungen_, &QListWidget::currentRowChanged, this, [this] { LstMeldungenClick(); });
  // The list takes the height the page leaves, at least a few lines.
  LstMeldungen_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
  LstMeldungen_->setMinimumHeight(LstMeldungen_->fontMetrics().height() * 5);
  // A message is a sentence about the spring; it wraps rather than hides behind a scroll bar.
  LstMeldungen_->setWordWrap(true);
  LstMeldungen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  LstMeldungen_->setResizeMode(QListView::Adjust);
  layout->addWidget(LstMeldungen_, 1);
  auto* explanation = new QVBoxLayout;
  LblTitle_ = new QLabel;
  LblTitle_->setObjectName(QStringLiteral("LblTitle"));
  LblTitle_->setWordWrap(true);
  QFont bold = LblTitle_->font();
  bold.setBold(true);
  LblTitle_->setFont(bold);
  LblText_ = new QLabel;
  LblText_->setObjectName(QStringLiteral("LblText"));
  LblText_->setWordWrap(true);
  explanation->addWidget(LblTitle_);
  explanation->addWidget(LblText_);
  explanation->addStretch(1);
  layout->addLayout(explanation, 1);
}

void TFrmFederBase::BuildWindingGroup() {
  GrpWindRicht_ = NewGroup("GrpWindRicht", 11427, "Windungsrichtung");
  auto* layout = new QHBoxLayout(GrpWindRicht_);
  layout->setContentsMargins(5, 2, 5, 3);
  ChbWindLinks_ = new TCheckBox;
  ChbWindLinks_->setObjectName(QStringLiteral("ChbWindLinks"));
  AddText(ChbWindLinks_, 11471, "links");
  ChbWindRechts_ = new TCheckBox;
  ChbWindRechts_->setObjectName(QStringLiteral("ChbWindRechts"));
  AddText(ChbWindRechts_, 11472, "rechts");
  // `clicked` comes only from the user, not from setChecked, so the handler does not call itself.
  connect(ChbWindLinks_, &QCheckBox::clicked, this, [this] { ChbWindRichtClick(true); });
  connect(ChbWindRechts_, &QCheckBox::clicked, this, [this] { ChbWindRichtClick(false); });
  layout->addWidget(ChbWindLinks_);
  layout->addWidget(ChbWindRechts_);
  layout->addStretch(1);
  // Only the left box is tied to a cell; the right one is always kept as its complement by
  // ChbWindRichtClick.
  Link(Cell::WindLinks, ChbWindLinks_);
}

// Fills the three material lists with nothing selected and applies the by-dimensions layout for an
// unchecked box. It then links the control spring to the page-3 controls and sets every text.
void TFrmFederBase::FinishCreate() {
  for (TComboBox* combo : {CmbVorWerkstoff_, CmbWerkstoff_, CmbKonWerkstoff_}) {
    LstWerkstoff().FillStrings(combo->Items());
    combo->SetItemIndex(-1);
  }
  ChbNachBaumass_->setChecked(false);
  ChbNachBaumassClick();
  KontrollFeder_->WSCtrl.LinkControl(CmbKonWerkstoff_);
  for (const TFloatLink& link : KontrollInputs_)
    KontrollFeder_->Float(link.Cell).LinkControl(link.Edit);
  SetTexts();
}

// --- the contract -------------------------------------------------------------------------------

void TFrmFederBase::ShowFeder(TFeder* spring) {
  // A spring of another type than this form's control spring is treated as no spring.
  if (spring != nullptr && spring->FederArt != KontrollFeder_->FederArt) spring = nullptr;
  if (spring == nullptr) {
    // Unlinking stops the old spring from writing into this form's controls.
    if (Feder_ != nullptr) UnlinkSpring(*Feder_);
    Feder_ = nullptr;
    LstMeldungen_->clear();
    return;
  }
  // The previous spring may be gone already; only the new one is touched.
  Feder_ = spring;

  // The control spring is reset for each new spring: no material, measured d, Di, De and n at
  // zero, written to page 3, and results cleared. Page 3 never shows the previous spring's control
  // values.
  TFeder& k = *KontrollFeder_;
  k.WSCtrl.Werkstoff = nullptr;
  for (int cell : {Cell::d, Cell::Di, Cell::De, Cell::n}) k.Float(cell).Value = 0;
  ResetOwnKontrollFeder();
  k.WriteControls();
  ClearKontrollResults();

  LinkSpring(*spring);
  spring->UpdateInputMarks();
  ShowResults();
  FillVoreingabe();
}

// One grid row: symbol, field and unit. The row's label takes its hint from the control spring's
// caption of `cell` in SetTexts.
TNumEdit* TFrmFederBase::AddLinkedField(TFieldGrid& grid, const char* name, const char* symbol,
                                        int cell, int decimals, const QString& unit, bool result) {
  TNumEdit* edit = NewEdit(name, decimals, result);
  AddHint(grid.Add(QString::fromUtf8(symbol), edit, unit), cell);
  Link(cell, edit);
  return edit;
}

void TFrmFederBase::AddLinkedTolerance(TFieldGrid& grid, const char* name, int cell,
                                       int decimals) {
  TNumEdit* edit = NewEdit(name, decimals, true);
  AddHint(grid.AddTolerance(edit), cell);
  Link(cell, edit);
}

// The standard-diameter list sits in row 0 beside d, from column 3 across three columns.
void TFrmFederBase::AddWireDiameterRow(TFieldGrid& grid) {
  AddHint(grid.Add(QStringLiteral("d"), EdtDDraht_), Cell::d);
  Link(Cell::d, EdtDDraht_);
  grid.Layout()->addWidget(CmbDDIN2076_, 0, 3, 1, 3);
}

void TFrmFederBase::SetDiagramsAvailable(bool available) { BtnDiagramm_->setEnabled(available); }

// Any page outside 0..3 gets an empty caption.
QString TFrmFederBase::PageCaption(int page) const {
  switch (page) {
    case 0:
      return Tr(11350, "&Voreingabe");
    case 1:
      return Tr(11351, "&Eigenschaften");
    case 2:
      return Tr(11352, "&Beanspruchung");
    case 3:
      return Tr(11353, "&Kontrolle");
    default:
      return {};
  }
}

// Pages outside 0..3 are ignored.
void TFrmFederBase::ShowPage(int page) {
  if (page >= 0 && page < PageCount) Pages_->setCurrentIndex(page);
}

int TFrmFederBase::CurrentPage() const { return Pages_->currentIndex(); }

// The type's base plus the page number plus one: a base of 1000 on page 2 gives 1003.
int TFrmFederBase::HelpContext() const { return HelpContextBase() + CurrentPage() + 1; }

void TFrmFederBase::CalculatePage() {
  // With no spring shown, "Berechnen" does nothing on any page, the control calculation included.
  if (Feder_ == nullptr) return;
  switch (CurrentPage()) {
    case 0:
      BtnVorOKClick();
      break;
    case 1:
    case 2:
      BtnBerechnungClick();
      break;
    case 3:
      BtnKontrollBerechnungClick();
      break;
    default:
      break;
  }
}

// Reapplies every recorded text, with the widget's kind choosing title, label text or button text.
// It then rebuilds the texts built from other sources.
void TFrmFederBase::SetTexts() {
  VorCaption_ = Tr(12600, "Voreingabe");
  for (const TText& text : Texts_) {
    const QString translated = Tr(text.Id, text.German);
    if (auto* group = qobject_cast<QGroupBox*>(text.Widget)) {
      group->setTitle(translated);
    } else if (auto* label = qobject_cast<QLabel*>(text.Widget)) {
      label->setText(translated);
    } else if (auto* button = qobject_cast<QAbstractButton*>(text.Widget)) {
      button->setText(translated);
    }
  }
  // The %DIN2095% placeholder in the translation is replaced by the norm the spring type names.
  const QString grades =
      Tr(11403, "Gütegrad nach %DIN2095%").replace(QStringLiteral("%DIN2095%"), GradeNorm());
  GrpVorGrade_->setTitle(grades);
  GrpGrade_->setTitle(grades);
  CmbDDIN2076_->setToolTip(Tr(10600, "Drahtdurchmesser nach DIN 2076"));
  for (TComboBox* combo : {CmbVorWerkstoff_, CmbWerkstoff_, CmbKonWerkstoff_})
    RefillMaterials(*combo);

  // The control spring's captions follow the language; the hints are taken from them.
  KontrollFeder_->SetCaptions();
  // SetCaptions runs first, so the symbol of k and the hints come out in the new language.
  const QString k = QString::fromStdString(KontrollFeder_->Ctrl(Cell::k).Symbol);
  for (QLabel* label : BeiwertLabels_) label->setText(Tr(11459, "Beiwert") + ' ' + k);
  for (const THint& hint : Hints_)
    hint.Label->setToolTip(QString::fromStdString(KontrollFeder_->Ctrl(hint.Cell).Caption));
  SetOwnTexts();
  // Refilling the list also re-reads the title and explanation of the selected message.
  if (Feder_ != nullptr) FillMessageList();
}

// --- the page actions ---------------------------------------------------------------------------

void TFrmFederBase::BtnVorOKClick() {
  if (Feder_ == nullptr) return;
  // A refused pre-input shows its reason and puts the focus on the field at fault; nothing of the
  // spring changes.
  const TPreInputResult check = CheckPreInput();
  if (!check.Accepted) {
    ShowMessage(this, VorCaption_, QString::fromStdString(check.Message), TMsgIcon::Exclamation);
    FocusPreInput(check.Focus);
    return;
  }
  AcceptPreInput();
  Feder_->WriteControls();
  ShowResults();
  if (RefillsPreInputAfterAccept()) FillVoreingabe();
  ShowPage(1);
  emit PageRequested(1);
  // After a successful pre-input, work goes on at the wire diameter on page 1.
  EdtDDraht_->setFocus();
  emit SpringChanged();
  // The wire and coil dialogs come last, after the main window has seen the change.
  AfterPreInput();
}

void TFrmFederBase::BtnBerechnungClick() {
  if (Feder_ == nullptr) return;
  // Read before ReadControls: a read-only d field means d is computed, not given.
  const bool dComputed = WireComputed();
  // Each recalculation writes its own trace, started here and saved after the results are shown.
  TraceStart(TraceTitle(Feder_->FederArt, "Berechnung"));
  Feder_->ReadControls();
  const bool ok = Feder_->Calculate(dComputed, true);
  Feder_->WriteControls();
  // The flag is read from the spring after the calculation, not from the page-0 check box.
  const bool nachBaumass = Feder_->Flag(Cell::NachBaumass);
  ShowResults();
  FillVoreingabe();
  if (!ok) TraceAdd("Berechnung unvollständig");
  TraceSave();
  emit SpringChanged();
  // Calculating by dimensions skips the wire and coil dialogs; AfterRecalculationByDimensions runs
  // instead.
  if (!nachBaumass) {
    AfterRecalculation(dComputed);
  } else {
    AfterRecalculationByDimensions();
  }
}

void TFrmFederBase::BtnKontrollBerechnungClick() {
  // Old results are cleared first, so a calculation that sets nothing leaves no stale values
  // behind.
  ClearKontrollResults();
  TFeder& k = *KontrollFeder_;
  // A diameter counts as measured when its field is not zero. Typing one clears the other, so
  // usually just one is given.
  k.Float(Cell::De).Given = EdtKonDe_->ValFloat() != 0;
  k.Float(Cell::Di).Given = EdtKonDi_->ValFloat() != 0;
  k.ReadControls();
  k.CalcKontrolle();
  // The results are written straight into the page-3 result fields, which are not linked to the
  // control spring.
  for (const TFloatLink& link : KontrollResults_) link.Edit->SetValFloat(k.Val(link.Cell));
  k.WriteControls();
}

void TFrmFederBase::AfterPreInput() {
  // By dimensions, no wire or coil dialog follows the pre-input.
  if (ChbNachBaumass_->isChecked()) return;
  ShowWireDialog();
  ShowCoilDialog();
}

void TFrmFederBase::AfterRecalculation(bool dComputed) {
  // The wire dialog only runs when d was computed; the coil dialog always runs.
  if (dComputed) ShowWireDialog();
  ShowCoilDialog();
}

void TFrmFederBase::ShowWireDialog() {
  if (Feder_ != nullptr) ExecuteWireAdjustment(*Feder_, this);
}

void TFrmFederBase::ShowCoilDialog() {
  if (Feder_ != nullptr) ExecuteCoilAdjustment(*Feder_, this);
}

// --- the displays -------------------------------------------------------------------------------

void TFrmFederBase::ShowResults() {
  if (Feder_ == nullptr) return;
  EdtZusatzK_->SetValFloat(Feder_->Val(Cell::k));
  FillMessageList();
  // The "*" marker shows when the calculation fixed Rm itself.
  LblRmminFest_->setVisible(Feder_->Flag(Cell::RmFestBerechnet));
  // The standard diameters around the spring's d, in the user's notation (the calculation lists
  // them with a comma whatever the language, and only when it runs). None is chosen until the
  // user picks one, so the box never shows a diameter the spring does not have.
  StandardWireChoices(*Feder_, CmbDDIN2076_->Items(),
                      TNumEdit::DecimalSeparator().at(0).toLatin1());
  CmbDDIN2076_->SetItemIndex(-1);
  ShowOwnResults();
}

void TFrmFederBase::FillVoreingabe() {
  if (Feder_ == nullptr) return;
  FillPreInput();
  ChbNachBaumassClick();
}

// For changes made to the spring from outside the form: redisplay everything, then tell the main
// window.
void TFrmFederBase::RefreshFromSpring() {
  ShowResults();
  FillVoreingabe();
  emit SpringChanged();
}

// The d field is read-only exactly while d is not given, that is, while it is computed.
bool TFrmFederBase::WireComputed() const { return EdtDDraht_->isReadOnly(); }

// Searches the window of `widget` and every form inside it, the window itself first if it is a
// form. Returns the first form showing `spring`, or null when there is none or `widget` is null.
TFrmFederBase* TFrmFederBase::FormShowing(const TFeder& spring, QWidget* widget) {
  if (widget == nullptr) return nullptr;
  QWidget* window = widget->window();
  auto forms = window->findChildren<TFrmFederBase*>();
  if (auto* self = qobject_cast<TFrmFederBase*>(window)) forms.prepend(self);
  for (TFrmFederBase* form : forms)
    if (form->Feder() == &spring) return form;
  return nullptr;
}

void TFrmFederBase::FillMessageList() {
  LstMeldungen_->clear();
  if (Feder_ != nullptr) {
    for (const TMeldung& m : Feder_->Meldungen) {
      auto* item = new QListWidgetItem(QString::fromStdString(m.Text), LstMeldungen_);
      // Each item keeps its message code, which LstMeldungenClick uses to look up the title and
      // explanation.
      item->setData(Qt::UserRole, m.Code);
    }
  }
  // After refilling there is no current item yet, so this shows the texts of code 0.
  LstMeldungenClick();
}

void TFrmFederBase::LstMeldungenClick() {
  const QListWidgetItem* item = LstMeldungen_->currentItem();
  // No selected message counts as code 0.
  const int code = item != nullptr ? item->data(Qt::UserRole).toInt() : 0;
  LblTitle_->setText(QString::fromStdString(MsgTexts().Title(code)));
  LblText_->setText(QString::fromStdString(MsgTexts().Explanation(code)));
}

void TFrmFederBase::ClearKontrollResults() {
  for (const TFloatLink& link : KontrollResults_) link.Edit->clear();
}

// --- the pre-input page -------------------------------------------------------------------------

double TFrmFederBase::Vor(TPreInputField field) const {
  // A field this form never registered reads as 0.
  for (const TVorField& f : VorFields_)
    if (f.Field == field) return f.Edit->ValFloat();
  return 0;
}

// A field that is not registered is silently left alone.
void TFrmFederBase::SetVor(TPreInputField field, double value) {
  for (const TVorField& f : VorFields_)
    if (f.Field == field) f.Edit->SetValFloat(value);
}

TWerkstoff* TFrmFederBase::VorWerkstoff() const {
  return TLstWerkstoff::ItemAt(CmbVorWerkstoff_->Items(), CmbVorWerkstoff_->ItemIndex());
}

bool TFrmFederBase::VorNachBaumass() const { return ChbNachBaumass_->isChecked(); }

// Returns the checked grade, 1 to 3, or 0 when none is checked.
int TFrmFederBase::CheckedGrade(TRadioButton* const (&buttons)[3]) {
  for (int i = 0; i < 3; ++i)
    if (buttons[i]->isChecked()) return i + 1;
  return 0;
}

void TFrmFederBase::ShowPreInputCommon(TWerkstoff* material, int gradAbm, int gradKraft,
                                       bool nachBaumass) {
  TLstWerkstoff::SelectIn(CmbVorWerkstoff_, material);
  for (int i = 0; i < 3; ++i) {
    RdbVorAbm_[i]->setChecked(gradAbm == i + 1);
    RdbVorKraft_[i]->setChecked(gradKraft == i + 1);
  }
  // setChecked fires `toggled` when the state really changes, which runs ChbNachBaumassClick.
  ChbNachBaumass_->setChecked(nachBaumass);
}

void TFrmFederBase::FocusPreInput(TPreInputField field) {
  for (const TFocusTarget& target : FocusTargets_) {
    // Only a field the user can reach takes the focus.
    if (target.Field == field && target.Widget->isVisibleTo(this) && target.Widget->isEnabled())
      target.Widget->setFocus();
  }
}

// Shows the fields of the chosen mode and hides the others, which keep their place. A hidden
// field's labels stay visible but disabled.
void TFrmFederBase::ChbNachBaumassClick() {
  const bool byDimensions = ChbNachBaumass_->isChecked();
  for (const TDimensionsField& f : DimensionsFields_) {
    const bool shown = f.ByDimensions == byDimensions;
    f.Edit->setVisible(shown);
    for (QLabel* label : f.Labels) label->setEnabled(shown);
  }
}

// --- page 1 handlers ----------------------------------------------------------------------------

void TFrmFederBase::EdtDDrahtDblClick() {
  // Double-clicking toggles d between given and computed. This does nothing by dimensions or with
  // no spring shown.
  if (Feder_ == nullptr || Feder_->Flag(Cell::NachBaumass)) return;
  TFloatCtrl& d = Feder_->Float(Cell::d);
  d.Given = !d.Given;
  d.UpdateEditState();
}

void TFrmFederBase::CmbDDIN2076Change(int index) {
  if (Feder_ == nullptr || index < 0) return;
  // A computed d is first made given, so the picked standard diameter counts as input.
  if (EdtDDraht_->isReadOnly()) EdtDDrahtDblClick();
  // The value is parsed from the item text, which ShowResults wrote in the user's decimal
  // notation.
  EdtDDraht_->SetValFloat(StandardWireChoiceValue(CmbDDIN2076_->Items().TextAt(index)));
}

void TFrmFederBase::ChbWindRichtClick(bool linksClicked) {
  TCheckBox* clicked = linksClicked ? ChbWindLinks_ : ChbWindRechts_;
  TCheckBox* other = linksClicked ? ChbWindRechts_ : ChbWindLinks_;
  // The two boxes always hold opposite states: unchecking "links" checks "rechts", and the other
  // way round.
  other->setChecked(!clicked->isChecked());
  if (Feder_ == nullptr) return;
  TBoolCtrl& links = Feder_->Bool(Cell::WindLinks);
  const bool before = links.Value;
  links.ReadControl();
  // Showing a spring runs this handler too; only a real change makes the spring modified.
  if (links.Value != before) {
    Feder_->Modified = true;
    emit SpringChanged();
  }
}

// --- links --------------------------------------------------------------------------------------

void TFrmFederBase::LinkSpring(TFeder& spring) {
  // The combo, material, temperature and grade controls are tied here; the recorded check boxes
  // and fields follow.
  spring.DIN2076Combo = CmbDDIN2076_;
  spring.WSCtrl.LinkControl(CmbWerkstoff_);
  spring.Text0().LinkControl(EdtTemp_);
  spring.Grade(Cell::GradAbm).LinkControl(RdbAbm_[0], RdbAbm_[1], RdbAbm_[2]);
  spring.Grade(Cell::GradKraft).LinkControl(RdbKraft_[0], RdbKraft_[1], RdbKraft_[2]);
  for (const TBoolLink& link : BoolLinks_) spring.Bool(link.Cell).LinkControl(link.Box);
  for (const TFloatLink& link : FloatLinks_) spring.Float(link.Cell).LinkControl(link.Edit);
}

// Clears the control links of every cell in each range, not only those this form linked, so no
// stale pointer to this form's widgets stays in the spring.
void TFrmFederBase::UnlinkSpring(TFeder& spring) {
  spring.DIN2076Combo = nullptr;
  spring.WSCtrl.ComboBox = nullptr;
  spring.Text0().Edit = nullptr;
  for (int cell = Cell::FirstBool; cell <= Cell::LastBool; ++cell)
    spring.Bool(cell).CheckBox = nullptr;
  for (int cell = Cell::FirstGrade; cell <= Cell::LastGrade; ++cell)
    spring.Grade(cell).LinkControl(nullptr, nullptr, nullptr);
  for (int cell = Cell::FirstFloat; cell <= Cell::LastFloat; ++cell)
    spring.Float(cell).Edit = nullptr;
  for (int cell = Cell::FirstEye; cell <= Cell::LastEye; ++cell)
    spring.Eye(cell).ComboBox = nullptr;
}

}  // namespace dodovir
