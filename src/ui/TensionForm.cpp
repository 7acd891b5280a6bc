// The tension spring form: which fields its pages hold and how they are arranged, the eye panel of
// the pre-input page, and the tension pre-input step driven through the rules the command line
// uses too, followed by the wire, coil and eye adjustments.
#include "ui/TensionForm.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/tension/TensionPreInput.h"
#include "calc/tension/TensionSpring.h"
#include "i18n/Language.h"
#include "model/Eyes.h"
#include "ui/Controls.h"
#include "ui/EyeDialog.h"
#include "ui/EyePicture.h"
#include "ui/FieldGrid.h"
#include "ui/NumEdit.h"

namespace dodovir {

namespace {

using F = TPreInputField;

// Unit captions shared by the labels of every page.
const QString Mm = QStringLiteral("mm");
const QString Newton = QStringLiteral("N");
const QString NPerMm = QStringLiteral("N/mm");
const QString Stress = QStringLiteral("N/mm²");
const QString Degree = QStringLiteral("°");

// Turns Translate's answer for a text id and its German text into a QString; used for captions set
// directly in SetOwnTexts and ShowOese rather than registered through AddText.
QString Tr(int id, const char* german) { return QString::fromStdString(Translate(id, german)); }

// Group boxes laid out as a column, top-aligned, with the spare height below.
QVBoxLayout* NewColumn(std::initializer_list<QWidget*> widgets) {
  // Each widget goes in in the given order; the closing stretch takes the spare height, so the
  // group boxes keep their natural height at the top instead of being stretched to fill the
  // column.
  auto* column = new QVBoxLayout;
  column->setSpacing(4);
  for (QWidget* widget : widgets) column->addWidget(widget);
  column->addStretch(1);
  return column;
}

// The cells of each end's eye fields, index 0 for eye 1.
constexpr int LHCell[] = {Cell::Zug::LH1, Cell::Zug::LH2};
// Indexed by side - 1 like Ends_: CmbOeseFormChange reads the spring's value of that end from
// these cells, and BuildEyePanel takes the label hints from them.
constexpr int NfWCell[] = {Cell::Zug::NfW1, Cell::Zug::NfW2};
constexpr int MCell[] = {Cell::Zug::m1, Cell::Zug::m2};

}  // namespace

// The base receives a fresh tension spring as the control spring. Pages 0 to 3 are built first
// because FinishCreate works on controls they create and place (material lists, control links,
// texts).
TFrmZug::TFrmZug(QWidget* parent) : TFrmFederBase(std::make_unique<TZugFeder>(), parent) {
  setObjectName(QStringLiteral("FrmZug"));
  BuildPreInputPage();
  BuildPropertiesPage();
  BuildStressPage();
  BuildControlPage();
  FinishCreate();
  // The control box exists only after BuildControlPage; it is linked here directly because
  // LinkKontroll takes only numeric fields. Its initial value comes from ResetOwnKontrollFeder,
  // which sets the cell to true.
  KontrollFeder().Bool(Cell::MitBeiwertK).LinkControl(ChbKonMitBeiwert_);
}

// Unchecked cast: it may be reached only while a tension spring is shown. BtnOesenAnpassenClick
// tests Feder() for null before calling it.
TZugFeder& TFrmZug::Zug() const { return static_cast<TZugFeder&>(*Feder()); }

// Replaces "%DIN2095%" in the captions of both grade groups.
QString TFrmZug::GradeNorm() const { return QStringLiteral("DIN 2097"); }

// --- page 0 -------------------------------------------------------------------------------------

void TFrmZug::BuildPreInputPage() {
  // The whole material name, norm included, is worth reading before the design starts.
  CmbVorWerkstoff_->setMinimumContentsLength(36);
  // Row 0 holds the material, and the grade group spans columns 0 and 1 of row 1. The "Berechnung
  // nach Baumaß" box sits bottom-aligned in column 2, level with the grade group's lower edge, and
  // the stretch in column 3 keeps all of it at the left.
  auto* options = new QGridLayout;
  options->setHorizontalSpacing(12);
  options->addWidget(LblVorWerkstoff_, 0, 0);
  options->addWidget(CmbVorWerkstoff_, 0, 1);
  options->addWidget(GrpVorGrade_, 1, 0, 1, 2);
  options->addWidget(ChbNachBaumass_, 1, 2, Qt::AlignBottom);
  options->setColumnStretch(3, 1);

  // NewVorEdit registers each field, so the rules read it through Vor and a rejection can move the
  // focus to it. The rate gets three decimals; the others get two.
  TNumEdit* f0 = NewVorEdit(F::F0, "EdtVorF0", 2);
  TNumEdit* f1 = NewVorEdit(F::F1, "EdtVorF1", 2);
  TNumEdit* f2 = NewVorEdit(F::F2, "EdtVorF2", 2);
  TNumEdit* s1 = NewVorEdit(F::s1, "EdtVorS1", 2);
  TNumEdit* s2 = NewVorEdit(F::s2, "EdtVorS2", 2);
  TNumEdit* r = NewVorEdit(F::R, "EdtVorR", 3);
  TNumEdit* l0 = NewVorEdit(F::L0, "EdtVorL0", 2);
  TNumEdit* l1 = NewVorEdit(F::L1, "EdtVorL1", 2);
  TNumEdit* l2 = NewVorEdit(F::L2, "EdtVorL2", 2);

  // As on the compression form each working point is one line (force, travel, length); the
  // initial tension stands above the forces, beside the free length.
  auto* box = new QGroupBox;
  auto* grid = new QGridLayout(box);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(4);
  // Each triple uses four columns: label, field, unit and a gap. Triple 0 takes columns 0 to 2,
  // triple 1 takes 4 to 6 and triple 2 takes 8 to 10; for example, place(3, 1, …) puts the label
  // in column 4 and the unit in column 6. The label and unit are returned so that
  // ShowWhileByDimensions can grey them.
  const auto place = [this, grid](int row, int triple, const char* symbol, TNumEdit* edit,
                                  QLabel* unit, int cell) {
    auto* label = new QLabel(QString::fromLatin1(symbol));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(edit);
    AddHint(label, cell);
    grid->addWidget(label, row, triple * 4);
    grid->addWidget(edit, row, triple * 4 + 1);
    grid->addWidget(unit, row, triple * 4 + 2);
    return std::vector<QLabel*>{label, unit};
  };
  // A new label is made per call, since one widget can be placed only once.
  const auto unit = [](const QString& text) { return new QLabel(text); };
  place(0, 0, "Di", EdtVorDi_, unit(Mm), Cell::Di);
  place(0, 1, "De", EdtVorDe_, unit(Mm), Cell::De);
  place(1, 0, "F0", f0, unit(Newton), Cell::F0);
  place(1, 2, "L0", l0, unit(Mm), Cell::L0);
  // F1, s1, F2, s2 and R are shown only while "Berechnung nach Baumaß" is not ticked; d and n,
  // further down, are shown only while it is.
  ShowWhileByDimensions(f1, place(2, 0, "F1", f1, unit(Newton), Cell::F1), false);
  ShowWhileByDimensions(s1, place(2, 1, "s1", s1, unit(Mm), Cell::s1), false);
  place(2, 2, "L1", l1, unit(Mm), Cell::L1);
  ShowWhileByDimensions(f2, place(3, 0, "F2", f2, unit(Newton), Cell::F2), false);
  ShowWhileByDimensions(s2, place(3, 1, "s2", s2, unit(Mm), Cell::s2), false);
  place(3, 2, "L2", l2, unit(Mm), Cell::L2);
  ShowWhileByDimensions(r, place(4, 0, "R", r, unit(NPerMm), Cell::R), false);
  // d and n go on row 6. Row 5 stays empty and gets a minimum height of 12, leaving a gap between
  // them and the rows above.
  ShowWhileByDimensions(EdtVorD_, place(6, 0, "d", EdtVorD_, unit(Mm), Cell::d), true);
  ShowWhileByDimensions(EdtVorN_, place(6, 1, "n", EdtVorN_, LblVorNUnit_, Cell::n), true);
  // Columns 3 and 7 are the gaps between the triples, and column 11 takes the spare width.
  grid->setColumnMinimumWidth(3, 24);
  grid->setColumnMinimumWidth(7, 24);
  grid->setRowMinimumHeight(5, 12);
  grid->setColumnStretch(11, 1);

  // BuildEyePanel fills Ends_, which the tab order at the end of this method reads, so it has to
  // run first.
  QWidget* eyes = BuildEyePanel();

  // The fields on the left, the picture of the eye being worked on beside the eye panel.
  LblOese_ = new QLabel;
  LblOese_->setObjectName(QStringLiteral("LblOese"));
  ImgOese_ = new TEyePicture;
  ImgOese_->setObjectName(QStringLiteral("ImgOese"));
  ImgOese_->setFixedSize(ImgOese_->sizeHint());
  auto* picture = new QVBoxLayout;
  picture->setSpacing(2);
  // The stretch above pushes the caption and picture down to the bottom of the column, which spans
  // both rows of the body.
  picture->addStretch(1);
  picture->addWidget(LblOese_);
  picture->addWidget(ImgOese_);

  auto* body = new QGridLayout;
  body->setHorizontalSpacing(8);
  body->setVerticalSpacing(6);
  body->addWidget(box, 0, 0);
  body->addWidget(eyes, 1, 0);
  body->addLayout(picture, 0, 1, 2, 1);
  body->setColumnStretch(2, 1);

  // The base leaves PageContent(0) without a layout; this one sets it.
  auto* page = new QVBoxLayout(PageContent(0));
  page->setContentsMargins(6, 4, 6, 4);
  page->addLayout(options);
  page->addLayout(body);
  page->addStretch(1);

  // The keyboard goes through the fields in their usual order: diameters, forces, travels, rate,
  // lengths, d and n, then the eyes.
  std::vector<QWidget*> order = {
      CmbVorWerkstoff_, EdtVorDi_, EdtVorDe_, f0, f1, f2, s1, s2, r, l0, l1, l2,
      EdtVorD_,         EdtVorN_};
  // Each end adds its combo, LH, NfW and m fields, eye 1 before eye 2, so the list grows from 14
  // to 22 widgets.
  for (const TEyeEnd& end : Ends_) order.insert(order.end(), {end.Combo, end.LH, end.NfW, end.M});
  // Chains neighbouring pairs: 22 widgets give 21 setTabOrder calls.
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

QWidget* TFrmZug::BuildEyePanel() {
  // The two eye ends share one grid: end 1 uses rows 0 and 1, row 2 is a spacer, and end 2 uses
  // rows 3 and 4.
  auto* panel = new QGroupBox;
  panel->setObjectName(QStringLiteral("GrpOesen"));
  auto* grid = new QGridLayout(panel);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(4);
  // Columns: symbol, field, unit | coils label, field | m label, field, unit.
  enum {
    // Column indices 0 to 9. ColGap1 (3) and ColGap2 (6) get a minimum width of 10, and column 10
    // after ColMUnit takes the spare width.
    ColLabel,
    ColField,
    ColUnit,
    ColGap1,
    ColNfWLabel,
    ColNfW,
    ColGap2,
    ColMLabel,
    ColM,
    ColMUnit
  };
  grid->setColumnMinimumWidth(ColGap1, 10);
  grid->setColumnMinimumWidth(ColGap2, 10);
  grid->setColumnStretch(ColMUnit + 1, 1);

  // Per end: the suffix for object names and symbol labels, the caption's text id and German text,
  // and the pre-input fields of the shape and the three eye values.
  const struct {
    const char* Suffix;
    int NameId;
    const char* Name;
    F Shape, LH, NfW, M;
  } sides[] = {{"1", 11452, "Ösenform 1", F::EyeShape1, F::LH1, F::NfW1, F::m1},
               {"2", 11453, "Ösenform 2", F::EyeShape2, F::LH2, F::NfW2, F::m2}};
  // i is 0 for eye 1; row = i * 3 places end 1 at rows 0–1 and end 2 at rows 3–4.
  for (int i = 0; i < 2; ++i) {
    const auto& s = sides[i];
    TEyeEnd& end = Ends_[i];
    const QString suffix = QString::fromLatin1(s.Suffix);
    // Builds stem + suffix as Latin-1 bytes, e.g. "EdtLH" + "2" gives "EdtLH2".
    const auto name = [&suffix](const char* stem) {
      return (QString::fromLatin1(stem) + suffix).toLatin1();
    };
    end.Label = NewLabel(s.NameId, s.Name);
    end.Combo = new TComboBox;
    end.Combo->setObjectName(QString::fromLatin1(name("CmbOeseForm")));
    // The box takes the width of the fields under it, which shows the longest names whole.
    end.Combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // With AdjustToMinimumContentsLengthWithIcon, the box's width follows this length of 28
    // characters rather than its longest item.
    end.Combo->setMinimumContentsLength(28);
    end.Label->setBuddy(end.Combo);
    // A rejection of the shape can move the focus to this combo.
    AddPreInputFocus(s.Shape, end.Combo);
    // Shows the Rule text that EyePanelOf returns for the chosen shape; SetOwnTexts sets its
    // tooltip.
    end.Rule = new QLabel;
    end.Rule->setObjectName(QString::fromLatin1(name("LblLhDef")));

    end.LH = NewVorEdit(s.LH, name("EdtLH").constData(), 3);
    end.NfW = NewVorEdit(s.NfW, name("EdtNfW").constData(), 2);
    end.M = NewVorEdit(s.M, name("EdtM").constData(), 2);
    // All three eye values accept only positive input.
    for (TNumEdit* edit : {end.LH, end.NfW, end.M}) edit->SetPositiveOnly(true);
    // The LH and m labels are plain symbols plus the suffix and are never translated; the NfW
    // label comes from NewLabel and follows the language.
    end.LHLabel = new QLabel(QStringLiteral("LH ") + suffix);
    end.LHUnit = new QLabel(Mm);
    end.NfWLabel = NewLabel(11454, "Nicht federnde Wind.");
    end.MLabel = new QLabel(QStringLiteral("m ") + suffix);
    end.MUnit = new QLabel(Mm);
    for (QLabel* label : {end.LHLabel, end.NfWLabel, end.MLabel})
      label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    end.LHLabel->setBuddy(end.LH);
    end.NfWLabel->setBuddy(end.NfW);
    end.MLabel->setBuddy(end.M);
    AddHint(end.LHLabel, LHCell[i]);
    AddHint(end.NfWLabel, NfWCell[i]);
    AddHint(end.MLabel, MCell[i]);

    const int row = i * 3;
    grid->addWidget(end.Label, row, ColLabel, Qt::AlignRight | Qt::AlignVCenter);
    // The combo spans columns ColField to ColNfW (1 to 5). The rule label starts at ColMLabel and
    // spans ColMUnit - ColMLabel + 2 = 4 columns (7 to 10), which includes the stretch column.
    grid->addWidget(end.Combo, row, ColField, 1, ColNfW - ColField + 1);
    grid->addWidget(end.Rule, row, ColMLabel, 1, ColMUnit - ColMLabel + 2);
    grid->addWidget(end.LHLabel, row + 1, ColLabel);
    grid->addWidget(end.LH, row + 1, ColField);
    grid->addWidget(end.LHUnit, row + 1, ColUnit);
    grid->addWidget(end.NfWLabel, row + 1, ColNfWLabel);
    grid->addWidget(end.NfW, row + 1, ColNfW);
    grid->addWidget(end.MLabel, row + 1, ColMLabel);
    grid->addWidget(end.M, row + 1, ColM);
    grid->addWidget(end.MUnit, row + 1, ColMUnit);

    const int side = i + 1;
    // activated fires only on a user choice, not on programmatic selection. For that reason
    // FillPreInput calls CmbOeseFormChange itself after selecting the shapes.
    connect(end.Combo, &QComboBox::activated, this, [this, side] { CmbOeseFormChange(side); });
    // The filter lets a focus entering any of the end's four widgets show that end's shape (see
    // eventFilter).
    for (QWidget* widget : std::initializer_list<QWidget*>{end.Combo, end.LH, end.NfW, end.M})
      widget->installEventFilter(this);
  }
  grid->setRowMinimumHeight(2, 6);
  return panel;
}

// side is 1 or 2, as every caller passes. Returns the eye at the combo's current index in its item
// list.
TOese* TFrmZug::SelectedEye(int side) const {
  TComboBox* combo = Ends_[side - 1].Combo;
  return TLstOese::ItemAt(combo->Items(), combo->ItemIndex());
}

// Makes the end's fields follow the chosen shape: EyePanelOf says whether the shape uses the coils
// and the height.
void TFrmZug::CmbOeseFormChange(int side) {
  const TEyeEnd& end = Ends_[side - 1];
  const TOese* eye = SelectedEye(side);
  const TEyePanel panel = EyePanelOf(eye);
  end.Rule->setText(QString::fromStdString(panel.Rule));
  // A field the shape uses shows the spring's value for that end; the others are emptied.
  const auto value = [this](int cell) { return Feder() != nullptr ? Feder()->Val(cell) : 0; };
  // On a shape change, any value typed into a field the shape uses is replaced by the spring's
  // stored value for that end (0 with no spring), and unused fields are set to 0. For example,
  // CoilsOpen true with HeightOpen false gives NfW the spring's value, while LH and m get 0 and
  // are greyed together with their labels and units.
  end.NfW->SetValFloat(panel.CoilsOpen ? value(NfWCell[side - 1]) : 0);
  end.LH->SetValFloat(panel.HeightOpen ? value(LHCell[side - 1]) : 0);
  end.M->SetValFloat(panel.HeightOpen ? value(MCell[side - 1]) : 0);
  for (QWidget* widget : {static_cast<QWidget*>(end.LH), static_cast<QWidget*>(end.LHLabel),
                          static_cast<QWidget*>(end.LHUnit), static_cast<QWidget*>(end.M),
                          static_cast<QWidget*>(end.MLabel), static_cast<QWidget*>(end.MUnit)})
    widget->setEnabled(panel.HeightOpen);
  end.NfW->setEnabled(panel.CoilsOpen);
  end.NfWLabel->setEnabled(panel.CoilsOpen);
  // The picture follows the newly chosen shape.
  ShowOese(eye, side);
}

void TFrmZug::ShowOese(const TOese* eye, int side) {
  // With no eye, type 0 is shown and the tooltip and caption are emptied; FillPreInput and
  // SetOwnTexts call this with nullptr to reset the picture.
  if (eye == nullptr) {
    ImgOese_->SetTyp(0);
    ImgOese_->setToolTip({});
    LblOese_->clear();
    return;
  }
  ImgOese_->SetTyp(eye->Typ);
  ImgOese_->setToolTip(QString::fromStdString(eye->Name));
  // The caption names the end. Any side other than 1 or 2 leaves it empty.
  if (side == 1) {
    LblOese_->setText(Tr(11452, "Ösenform 1"));
  } else if (side == 2) {
    LblOese_->setText(Tr(11453, "Ösenform 2"));
  } else {
    LblOese_->clear();
  }
}

bool TFrmZug::eventFilter(QObject* watched, QEvent* event) {
  // A FocusIn on any of an end's four widgets shows that end's shape. The event is always passed
  // on to the base, so it is never consumed here.
  if (event->type() == QEvent::FocusIn) {
    for (int side = 1; side <= 2; ++side) {
      const TEyeEnd& end = Ends_[side - 1];
      if (watched == end.Combo || watched == end.LH || watched == end.NfW || watched == end.M)
        ShowOese(SelectedEye(side), side);
    }
  }
  return TFrmFederBase::eventFilter(watched, event);
}

// Collects the whole page into one value set: the shared part through ReadPreInputCommon, then
// both eye shapes, the eye values, forces, travels, rate and lengths. Both the check and the
// acceptance read through it, so the rules judge exactly what is later taken in.
TTensionPreInput TFrmZug::ReadPreInput() const {
  TTensionPreInput v;
  ReadPreInputCommon(v);
  v.Oese1 = SelectedEye(1);
  v.Oese2 = SelectedEye(2);
  v.LH1 = Vor(F::LH1);
  v.NfW1 = Vor(F::NfW1);
  v.m1 = Vor(F::m1);
  v.LH2 = Vor(F::LH2);
  v.NfW2 = Vor(F::NfW2);
  v.m2 = Vor(F::m2);
  v.F0 = Vor(F::F0);
  v.F1 = Vor(F::F1);
  v.F2 = Vor(F::F2);
  v.s1 = Vor(F::s1);
  v.s2 = Vor(F::s2);
  v.R = Vor(F::R);
  v.L0 = Vor(F::L0);
  v.L1 = Vor(F::L1);
  v.L2 = Vor(F::L2);
  return v;
}

// Only judges the values; nothing is written to the spring here.
TPreInputResult TFrmZug::CheckPreInput() const { return CheckTensionPreInput(ReadPreInput()); }

// AcceptTensionPreInput takes the values into the shown spring and calculates it; its result is
// the calculation's result.
bool TFrmZug::AcceptPreInput() { return AcceptTensionPreInput(Zug(), ReadPreInput()); }

// Values derived from the spring fill the page. LH, NfW and m are not set through SetVor here;
// CmbOeseFormChange reads them straight from the spring's cells, once the shapes are selected.
void TFrmZug::FillPreInput() {
  const TTensionPreInput v = FillTensionPreInput(Zug());
  ShowPreInputCommon(v);
  TLstOese::SelectIn(Ends_[0].Combo, v.Oese1);
  TLstOese::SelectIn(Ends_[1].Combo, v.Oese2);
  SetVor(F::F0, v.F0);
  SetVor(F::F1, v.F1);
  SetVor(F::F2, v.F2);
  SetVor(F::s1, v.s1);
  SetVor(F::s2, v.s2);
  SetVor(F::R, v.R);
  SetVor(F::L0, v.L0);
  SetVor(F::L1, v.L1);
  SetVor(F::L2, v.L2);
  CmbOeseFormChange(1);
  CmbOeseFormChange(2);
  // After the two calls the picture would show eye 2, so it is reset until an eye field gets the
  // focus.
  ShowOese(nullptr, 0);
}

// --- page 1 -------------------------------------------------------------------------------------

void TFrmZug::BuildPropertiesPage() {
  // In each group, AddLinkedTolerance puts a ± field beside the row added just before it.
  QGroupBox* diameters = NewGroup("GrpDurchmesser", 11409, "Durchmesser [mm]");
  TFieldGrid dGrid(diameters);
  // AddWireDiameterRow adds d with the standard diameter list beside it.
  AddWireDiameterRow(dGrid);
  AddLinkedField(dGrid, "EdtDi", "Di", Cell::Di, 2);
  AddLinkedTolerance(dGrid, "EdtAbwDi", Cell::TolDi);
  AddLinkedField(dGrid, "EdtDm", "D", Cell::D, 2);
  AddLinkedTolerance(dGrid, "EdtAbwD", Cell::TolD);
  AddLinkedField(dGrid, "EdtDe", "De", Cell::De, 2);
  AddLinkedTolerance(dGrid, "EdtAbwDe", Cell::TolDe);
  AddLinkedField(dGrid, "EdtDhmin", "Dh min", Cell::DhMin, 2);

  QGroupBox* coils = NewGroup("GrpWindungen", 11405, "Windungen");
  TFieldGrid nGrid(coils);
  AddLinkedField(nGrid, "EdtN", "n", Cell::n, 2);
  AddLinkedField(nGrid, "EdtNtMinusN", "nt-n", Cell::ntMinusN, 2);
  AddLinkedField(nGrid, "EdtNt", "nt", Cell::nt, 2);

  QGroupBox* lengths = NewGroup("GrpLaengen", 11410, "Längen [mm]");
  TFieldGrid lGrid(lengths);
  AddLinkedField(lGrid, "EdtL0", "L0", Cell::L0, 2);
  AddLinkedTolerance(lGrid, "EdtAbwL0", Cell::TolL0);
  AddLinkedField(lGrid, "EdtL1", "L1", Cell::L1, 2);
  AddLinkedField(lGrid, "EdtL2", "L2", Cell::L2, 2);
  AddLinkedField(lGrid, "EdtLn", "Ln", Cell::Ln, 2);
  AddLinkedField(lGrid, "EdtLk", "Lk", Cell::Zug::Lk, 2);

  QGroupBox* travels = NewGroup("GrpFederwege", 11412, "Federwege [mm]");
  TFieldGrid sGrid(travels);
  AddLinkedField(sGrid, "EdtS1", "s1", Cell::s1, 2);
  AddLinkedField(sGrid, "EdtS2", "s2", Cell::s2, 2);
  AddLinkedField(sGrid, "EdtSn", "sn", Cell::sn, 2);

  QGroupBox* forces = NewGroup("GrpKraefte", 11413, "Kräfte [N]");
  TFieldGrid fGrid(forces);
  AddLinkedField(fGrid, "EdtF1", "F1", Cell::F1, 2);
  AddLinkedTolerance(fGrid, "EdtAbwF1", Cell::Zug::TolF1);
  AddLinkedField(fGrid, "EdtF2", "F2", Cell::F2, 2);
  AddLinkedTolerance(fGrid, "EdtAbwF2", Cell::Zug::TolF2);
  AddLinkedField(fGrid, "EdtFn", "Fn", Cell::Fn, 2);
  AddLinkedField(fGrid, "EdtF0", "F0", Cell::F0, 2);
  AddLinkedTolerance(fGrid, "EdtAbwF0", Cell::Zug::TolF0);

  QGroupBox* rate = NewGroup("GrpFederrate", 11415, "Federrate");
  TFieldGrid rGrid(rate);
  AddLinkedField(rGrid, "EdtR", "R", Cell::R, 3, NPerMm);

  // What a winding bench and a coiling machine can wind in as initial tension.
  QGroupBox* guides = NewGroup("GrpF0Richt", 11417, "F0 richt [N]");
  TFieldGrid gGrid(guides);
  for (const auto& [name, cell, id, german] :
       {std::tuple{"EdtF0Bank", Cell::Zug::RichtkraftBank, 11469, "Wickelbank"},
        std::tuple{"EdtF0Automat", Cell::Zug::RichtkraftAutomat, 11470, "Automat"}}) {
    TNumEdit* edit = NewEdit(name, 2);
    QLabel* label = gGrid.Add(QString(), edit);
    AddText(label, id, german);
    AddHint(label, cell);
    Link(cell, edit);
  }

  QGroupBox* pitch = NewGroup("GrpSteigung", 11406, "Steigung");
  TFieldGrid pGrid(pitch);
  // result = true makes the field read-only and silver.
  AddLinkedField(pGrid, "EdtSt", "St.", Cell::St, 2, Mm, true);
  AddLinkedField(pGrid, "EdtStWinkel", "St.W", Cell::StW, 2, Degree, true);

  QGroupBox* ratios = NewGroup("GrpVerhaeltnisse", 11407, "Verhältnisse");
  TFieldGrid vGrid(ratios);
  AddLinkedField(vGrid, "EdtW", "w=D/d", Cell::w, 3, {}, true);
  AddLinkedField(vGrid, "EdtLkZuDm", "Lk/D", Cell::Zug::Slenderness, 3, {}, true);

  QGroupBox* general = NewGroup("GrpAllgemein", 11402, "Allgemein");
  auto* gLayout = new QVBoxLayout(general);
  gLayout->setContentsMargins(4, 1, 4, 2);
  gLayout->setSpacing(2);
  auto* materialRow = new QHBoxLayout;
  materialRow->setSpacing(6);
  materialRow->addWidget(LblWerkstoff_);
  materialRow->addWidget(CmbWerkstoff_, 1);
  // The one option beside the material, so the values below get the height they need.
  ChbMitBeiwert_ = new TCheckBox;
  ChbMitBeiwert_->setObjectName(QStringLiteral("ChbMitBeiwert"));
  Link(Cell::MitBeiwertK, ChbMitBeiwert_);
  materialRow->addSpacing(8);
  materialRow->addWidget(ChbMitBeiwert_);
  gLayout->addLayout(materialRow);
  auto* values = new QHBoxLayout;
  values->setSpacing(0);
  gLayout->addLayout(values);
  // The material's values on the left, what follows from them and the eyes on the right: two
  // columns leave the grades beside the group room in every language.
  QWidget* columns[2];
  for (QWidget*& column : columns) {
    column = new QWidget;
    values->addWidget(column, 0, Qt::AlignTop);
  }
  values->addStretch(1);
  TFieldGrid g1(columns[0]);
  TFieldGrid g3(columns[1]);
  g1.Layout()->setContentsMargins(0, 0, 12, 0);
  g3.Layout()->setContentsMargins(0, 0, 0, 0);
  AddLinkedField(g1, "EdtRmmin", "Rm min", Cell::RmMin, 1, Stress, true);
  {
    // The marker sits in front of the label, inside its cell.
    QLabel* rm = qobject_cast<QLabel*>(g1.Layout()->itemAtPosition(0, 0)->widget());
    rm->setContentsMargins(LblRmminFest_->sizeHint().width() + 2, 0, 0, 0);
    g1.Layout()->addWidget(LblRmminFest_, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
  }
  AddLinkedField(g1, "EdtDmin", "d-min", Cell::dMin, 2, Mm, true);
  AddLinkedField(g1, "EdtDmax", "d-max", Cell::dMax, 2, Mm, true);
  AddLinkedField(g1, "EdtG", "G", Cell::G, 1, Stress, true);
  // e and tauZul are kept for the tab order below.
  TNumEdit* e = AddLinkedField(g1, "EdtE", "E", Cell::E, 1, Stress, true);
  TNumEdit* tauZul = AddLinkedField(g1, "EdtTauzul", "tau zul", Cell::tauZul, 1, Stress, true);
  // A tension spring has no admissible stresses of fatigue here; the fields stay, hidden.
  for (const auto& [name, symbol, cell] :
       {std::tuple{"EdtTaukozul", "tau ko zul", Cell::tauKoZul},
        std::tuple{"EdtTaukhzul", "tau kh zul", Cell::tauKhZul}}) {
    // These stay linked to their cells while label, field and unit are hidden; LastUnit gives the
    // unit label of the row just added.
    TNumEdit* hidden = NewEdit(name, 1, true);
    QLabel* label = g1.Add(QString::fromLatin1(symbol), hidden, Stress);
    AddHint(label, cell);
    Link(cell, hidden);
    for (QWidget* widget : {static_cast<QWidget*>(label), static_cast<QWidget*>(hidden),
                            static_cast<QWidget*>(g1.LastUnit())})
      widget->hide();
  }
  // The long labels share one column, the short ones keep theirs narrow, so that the group
  // leaves room for the grades beside it.
  TNumEdit* factor = AddLinkedField(g3, "EdtVerh1", "tau zul / Rm min", Cell::tauFaktor, 3, {}, true);
  // The k field's label is built by AddBeiwertLabel rather than from a fixed symbol.
  TNumEdit* k = NewEdit("EdtBeiwert", 3, true);
  {
    QLabel* label = g3.Add(QString(), k);
    AddBeiwertLabel(label);
    AddHint(label, Cell::k);
    Link(Cell::k, k);
  }
  TNumEdit* eyePosition = NewEdit("EdtOeseStlg", 1, true);
  // The eye position keeps a zero visible. Its tolerance field keeps the field's default.
  eyePosition->SetEmptyOnZero(false);
  TNumEdit* eyeTolerance = NewEdit("EdtAbwOeseStlg", 1, true);
  {
    QLabel* label = g3.Add(QString(), eyePosition, Degree);
    AddText(label, 11463, "Ösenstellung");
    AddHint(label, Cell::Zug::OesenStellung);
    Link(Cell::Zug::OesenStellung, eyePosition);
    // The tolerance under the position rather than beside it keeps the group narrow.
    AddHint(g3.Add(QStringLiteral("±"), eyeTolerance, Degree), Cell::Zug::TolOesenStellung);
    Link(Cell::Zug::TolOesenStellung, eyeTolerance);
  }
  // Wire length and weight are those of the coil body, without the eyes.
  {
    QLabel* body = NewLabel(11464, "Federkörper:");
    body->setObjectName(QStringLiteral("LblFederkoerper"));
    // AddSpanning places the caption across the grid's full width.
    g3.AddSpanning(body);
  }
  TNumEdit* length = NewEdit("EdtDrahtLaenge", 2, true);
  {
    QLabel* label = g3.Add(QString(), length, Mm);
    AddText(label, 11465, "Drahtlänge");
    AddHint(label, Cell::lDraht);
    Link(Cell::lDraht, length);
  }
  TNumEdit* weight = NewEdit("EdtDrahtgewicht", 3, true);
  {
    QLabel* label = g3.Add(QString(), weight, QStringLiteral("g"));
    AddText(label, 11466, "Drahtgewicht");
    AddHint(label, Cell::mDraht);
    Link(Cell::mDraht, weight);
  }
  // The keyboard runs from E down the left column and on through the right one. The hidden fatigue
  // fields are left out of the chain.
  for (auto [from, to] : {std::pair{e, tauZul},
                          {tauZul, factor},
                          {factor, k},
                          {k, eyePosition},
                          {eyePosition, eyeTolerance},
                          {eyeTolerance, length},
                          {length, weight}})
    setTabOrder(from, to);

  // Invisible: the main window reaches the adjustments through them.
  for (const auto& [name, handler] :
       {std::pair{"BtnOesenAnpassen", &TFrmZug::BtnOesenAnpassenClick},
        std::pair{"BtnWindungenAnpassen", &TFrmZug::BtnWindungenAnpassenClick}}) {
    auto* button = new QPushButton(PageContent(1));
    button->setObjectName(QString::fromLatin1(name));
    button->hide();
    // clicked's bool argument is dropped, since the handlers take none.
    connect(button, &QPushButton::clicked, this, handler);
  }

  // Geometry on the left, loads in the middle, derived values on the right; the material, the
  // grades and the winding direction under them, laid out apart as on the compression form.
  auto* page = new QVBoxLayout(PageContent(1));
  page->setContentsMargins(4, 2, 4, 2);
  page->setSpacing(4);
  auto* upper = new QHBoxLayout;
  upper->setSpacing(4);
  // Four top-aligned columns, and the stretch after them keeps them together at the left.
  upper->addLayout(NewColumn({diameters, coils}));
  upper->addLayout(NewColumn({lengths, travels}));
  upper->addLayout(NewColumn({forces, rate, guides}));
  upper->addLayout(NewColumn({pitch, ratios}));
  upper->addStretch(1);
  auto* lower = new QHBoxLayout;
  lower->setSpacing(3);
  // The general group takes the spare width; the grades and the winding direction, placed by the
  // base's shared controls, stack beside it.
  lower->addWidget(general, 1, Qt::AlignTop);
  lower->addLayout(NewColumn({GrpGrade_, GrpWindRicht_}));
  page->addLayout(upper);
  page->addLayout(lower);
  page->addStretch(1);
}

// --- page 2 -------------------------------------------------------------------------------------

void TFrmZug::BuildStressPage() {
  // Each stress row is a read-only field linked to a cell of the shown spring, with its label's
  // hint taken from that cell.
  const auto field = [this](TFieldGrid& grid, const char* name, const char* symbol, int cell,
                            int decimals, const QString& unit = {}) {
    TNumEdit* edit = NewEdit(name, decimals, true);
    AddHint(grid.Add(QString::fromUtf8(symbol), edit, unit), cell);
    Link(cell, edit);
  };
  QGroupBox* statics = NewGroup("GrpStatisch", 11419, "Statisch");
  TFieldGrid sGrid(statics);
  field(sGrid, "EdtTauk0", "tau k0", Cell::Zug::tauK0, 1, Stress);
  field(sGrid, "EdtTauk1", "tau k1", Cell::Zug::tauK1, 1, Stress);
  field(sGrid, "EdtTauk2", "tau k2", Cell::Zug::tauK2, 1, Stress);
  field(sGrid, "EdtTaukn", "tau kn", Cell::Zug::tauKn, 1, Stress);
  field(sGrid, "EdtTauVerh1", "tau k2 / tau zul", Cell::Zug::RatioK2, 3);
  field(sGrid, "EdtTauVerh2", "tau kn / tau zul", Cell::Zug::RatioKn, 3);
  // EdtZusatzK_ is a shared control of the base; here it gets a plain "k" label and the k cell's
  // hint.
  AddHint(sGrid.Add(QStringLiteral("k"), EdtZusatzK_), Cell::k);

  auto* page = new QGridLayout(PageContent(2));
  page->setContentsMargins(4, 2, 4, 2);
  page->setSpacing(4);
  page->addLayout(NewColumn({statics}), 0, 0);
  // The message group spans both columns, and row 1's stretch gives it the spare height. The
  // diagram button sits right-aligned below it.
  page->addWidget(GrpMeldungen_, 1, 0, 1, 2);
  page->addWidget(BtnDiagramm_, 2, 0, 1, 2, Qt::AlignRight);
  page->setRowStretch(1, 1);
  page->setColumnStretch(1, 1);
}

// --- page 3 -------------------------------------------------------------------------------------

void TFrmZug::BuildControlPage() {
  QGroupBox* input = NewGroup("GrpEingabe", 11424, "Eingabe");
  auto* inputLayout = new QVBoxLayout(input);
  inputLayout->setContentsMargins(6, 4, 6, 4);
  CmbKonWerkstoff_->setMinimumContentsLength(36);
  auto* materialRow = new QHBoxLayout;
  materialRow->addWidget(LblKonWerkstoff_);
  materialRow->addWidget(CmbKonWerkstoff_, 1);
  inputLayout->addLayout(materialRow);
  auto* fields = new QWidget;
  inputLayout->addWidget(fields);
  inputLayout->addStretch(1);
  TFieldGrid iGrid(fields);
  iGrid.Layout()->setContentsMargins(0, 0, 0, 0);
  // Places a field with its hint only. The base's four control fields are linked as control inputs
  // in FinishCreate.
  const auto input1 = [this, &iGrid](const char* symbol, TNumEdit* edit, int cell,
                                     const QString& unit) {
    AddHint(iGrid.Add(QString::fromLatin1(symbol), edit, unit), cell);
  };
  input1("d", EdtKonDDraht_, Cell::d, Mm);
  input1("Di", EdtKonDi_, Cell::Di, Mm);
  input1("n", EdtKonN_, Cell::n, {});
  input1("De", EdtKonDe_, Cell::De, Mm);
  // Makes a new numeric field, registers it as an input of the control spring and places it.
  const auto newInput = [this, &input1](const char* symbol, const char* name, int cell,
                                        const QString& unit) {
    TNumEdit* edit = NewEdit(name, 2);
    LinkKontroll(cell, edit);
    input1(symbol, edit, cell, unit);
  };
  newInput("nt-n", "EdtKonNtMinusN", Cell::ntMinusN, {});
  newInput("L0", "EdtKonL0", Cell::L0, Mm);
  newInput("L1", "EdtKonL1", Cell::L1, Mm);
  newInput("L2", "EdtKonL2", Cell::L2, Mm);
  newInput("F0", "EdtKonF0", Cell::F0, Newton);
  ChbKonMitBeiwert_ = new TCheckBox;
  ChbKonMitBeiwert_->setObjectName(QStringLiteral("ChbKonMitBeiwert"));
  // Placed under the fields; the constructor links it after FinishCreate.
  iGrid.AddUnderFields(ChbKonMitBeiwert_);

  // AddKontrollResult makes the field show the control spring's cell after the control
  // calculation. The label is returned so the k row can get its Beiwert caption.
  const auto result = [this](TFieldGrid& grid, const char* symbol, const char* name, int cell,
                             int decimals, const QString& unit = {}) {
    TNumEdit* edit = NewEdit(name, decimals, true);
    QLabel* label = grid.Add(QString::fromLatin1(symbol), edit, unit);
    AddHint(label, cell);
    AddKontrollResult(cell, edit);
    return label;
  };
  QGroupBox* outcome = NewGroup("GrpErgebnis", 11425, "Ergebnis");
  TFieldGrid oGrid(outcome);
  result(oGrid, "d", "EdtAusDDraht", Cell::d, 2, Mm);
  result(oGrid, "D", "EdtAusDm", Cell::D, 2, Mm);
  result(oGrid, "n", "EdtAusN", Cell::n, 2);
  result(oGrid, "L0", "EdtAusL0", Cell::L0, 2, Mm);
  result(oGrid, "L1", "EdtAusL1", Cell::L1, 2, Mm);
  result(oGrid, "L2", "EdtAusL2", Cell::L2, 2, Mm);
  result(oGrid, "Lk", "EdtAusLk", Cell::Zug::Lk, 2, Mm);
  result(oGrid, "R", "EdtAusR", Cell::R, 3, NPerMm);
  result(oGrid, "F1", "EdtAusF1", Cell::F1, 2, Newton);
  result(oGrid, "F2", "EdtAusF2", Cell::F2, 2, Newton);

  QGroupBox* statics = NewGroup("GrpKonStatisch", 11419, "Statisch");
  TFieldGrid sGrid(statics);
  // An empty symbol: AddBeiwertLabel supplies the caption.
  AddBeiwertLabel(result(sGrid, "", "EdtAusBeiwert", Cell::k, 3));
  result(sGrid, "tau k0", "EdtAusTauk0", Cell::Zug::tauK0, 1, Stress);
  result(sGrid, "tau k1", "EdtAusTauk1", Cell::Zug::tauK1, 1, Stress);
  result(sGrid, "tau k2", "EdtAusTauk2", Cell::Zug::tauK2, 1, Stress);
  result(sGrid, "tau kn", "EdtAusTaukn", Cell::Zug::tauKn, 1, Stress);
  result(sGrid, "tau k2 / tau zul", "EdtAusTauVerh1", Cell::Zug::RatioK2, 3);
  result(sGrid, "tau kn / tau zul", "EdtAusTauVerh2", Cell::Zug::RatioKn, 3);

  QGroupBox* guides = NewGroup("GrpKonF0Richt", 11418, "F0 richt");
  TFieldGrid gGrid(guides);
  for (const auto& [name, cell, id, german] :
       {std::tuple{"EdtAusF0Bank", Cell::Zug::RichtkraftBank, 11469, "Wickelbank"},
        std::tuple{"EdtAusF0Automat", Cell::Zug::RichtkraftAutomat, 11470, "Automat"}}) {
    TNumEdit* edit = NewEdit(name, 2, true);
    QLabel* label = gGrid.Add(QString(), edit, Newton);
    AddText(label, id, german);
    AddHint(label, cell);
    AddKontrollResult(cell, edit);
  }

  // Columns 0 to 2 hold input, result and stresses; column 3 and row 1 take the spare space.
  auto* page = new QGridLayout(PageContent(3));
  page->setContentsMargins(4, 2, 4, 2);
  page->setSpacing(4);
  page->addLayout(NewColumn({input}), 0, 0);
  page->addLayout(NewColumn({outcome}), 0, 1);
  page->addLayout(NewColumn({statics, guides}), 0, 2);
  page->setColumnStretch(3, 1);
  page->setRowStretch(1, 1);
}

// --- the flows' tension parts -------------------------------------------------------------------

void TFrmZug::ResetOwnKontrollFeder() {
  // The base resets material, d, Di, De and n; this resets the tension inputs to 0 and turns the k
  // factor back on.
  TFeder& k = KontrollFeder();
  for (int cell : {Cell::ntMinusN, Cell::L0, Cell::L1, Cell::L2, Cell::F0}) k.Float(cell).Value = 0;
  k.Bool(Cell::MitBeiwertK).Value = true;
}

void TFrmZug::SetOwnTexts() {
  // The translated text, a blank and the symbol of the control spring's k cell; both boxes share
  // this caption.
  const QString withK =
      Tr(11458, "Mit Beiwert") + ' ' + QString::fromStdString(KontrollFeder().Ctrl(Cell::k).Symbol);
  ChbMitBeiwert_->setText(withK);
  ChbKonMitBeiwert_->setText(withK);
  for (int side = 1; side <= 2; ++side) {
    const TEyeEnd& end = Ends_[side - 1];
    // The names follow the language; the choice stays.
    const TOese* selected = SelectedEye(side);
    end.Combo->Items().Clear();
    LstOese().FillStrings(end.Combo->Items());
    TLstOese::SelectIn(end.Combo, selected);
    end.Rule->setToolTip(Tr(10610, "Sollbereich Ösenhöhenfaktor"));
  }
  // The caption was in the old language, so the picture and caption are reset.
  ShowOese(nullptr, 0);
}

void TFrmZug::AfterPreInput() {
  // The wire dialog is skipped while "Berechnung nach Baumaß" is ticked. The coil step runs its
  // own checks, and the eye dialog follows in every case.
  if (!ChbNachBaumass_->isChecked()) ShowWireDialog();
  BtnWindungenAnpassenClick();
  BtnOesenAnpassenClick();
}

void TFrmZug::AfterRecalculation(bool dComputed) {
  // The wire dialog opens only when d was computed, followed by the coil and eye steps as after
  // the pre-input.
  if (dComputed) ShowWireDialog();
  BtnWindungenAnpassenClick();
  BtnOesenAnpassenClick();
}

void TFrmZug::AfterRecalculationByDimensions() {
  // If the box is ticked or the spring's NachBaumass flag is set, the coil step returns at once
  // and only the eye dialog can open.
  BtnWindungenAnpassenClick();
  BtnOesenAnpassenClick();
}

void TFrmZug::BtnWindungenAnpassenClick() {
  // There is no coil dialog without a spring, or while either the box or the spring's NachBaumass
  // flag is set.
  if (Feder() == nullptr || ChbNachBaumass_->isChecked() || Feder()->Flag(Cell::NachBaumass))
    return;
  ShowCoilDialog();
}

void TFrmZug::BtnOesenAnpassenClick() {
  if (Feder() == nullptr) return;
  TZugFeder& spring = Zug();
  // The eye dialog opens only when both ends have an eye.
  if (IsNoEye(spring.Eye(Cell::Oese1).Oese) || IsNoEye(spring.Eye(Cell::Oese2).Oese)) return;
  TFrmOesen dialog(this);
  // A cancelled dialog leaves the form untouched.
  if (dialog.Execute(&spring) != TFrmOesen::Confirmed) return;
  // The spring's controls are written first; RefreshFromSpring then brings the rest of the form up
  // to date.
  spring.WriteControls();
  RefreshFromSpring();
}

}  // namespace dodovir
