// The torsion spring form: which fields its pages hold, how they are arranged, and the torsion
// pre-input step driven through the rules the command line uses too.
#include "ui/TorsionForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "calc/torsion/TorsionPreInput.h"
#include "calc/torsion/TorsionSpring.h"
#include "i18n/Language.h"
#include "ui/Controls.h"
#include "ui/FieldGrid.h"
#include "ui/NumEdit.h"

namespace dodovir {

namespace {

using F = TPreInputField;
namespace S = Cell::Schenkel;

// Unit captions shared by all four pages; each is copied into a new QLabel wherever a field needs
// a unit.
const QString Mm = QStringLiteral("mm");
const QString Newton = QStringLiteral("N");
const QString Nmm = QStringLiteral("Nmm");
const QString Degree = QStringLiteral("°");
const QString Stress = QStringLiteral("N/mm²");

// Converts the std::string from Translate into a QString; the German text is handed over together
// with its text id.
QString Tr(int id, const char* german) { return QString::fromStdString(Translate(id, german)); }

// Group boxes laid out as a column, top-aligned, with the spare height below.
QVBoxLayout* NewColumn(std::initializer_list<QWidget*> widgets) {
  // The stretch added after the widgets takes all spare height, so the group boxes stay packed at
  // the top of the column instead of spreading out.
  auto* column = new QVBoxLayout;
  column->setSpacing(4);
  for (QWidget* widget : widgets) column->addWidget(widget);
  column->addStretch(1);
  return column;
}

}  // namespace

// The base class gets a new TSchenkelFeder as the form's spring. Pages 0 to 3 are built in order,
// and FinishCreate runs only after every page's controls exist.
TFrmSchenkel::TFrmSchenkel(QWidget* parent)
    : TFrmFederBase(std::make_unique<TSchenkelFeder>(), parent) {
  setObjectName(QStringLiteral("FrmSchenkel"));
  BuildPreInputPage();
  BuildPropertiesPage();
  BuildStressPage();
  BuildControlPage();
  FinishCreate();
}

// The cast is unchecked. It relies on Feder() still holding the TSchenkelFeder that the
// constructor gave the base.
TSchenkelFeder& TFrmSchenkel::Schenkel() const { return static_cast<TSchenkelFeder&>(*Feder()); }

// The norm used for the grades of torsion springs.
QString TFrmSchenkel::GradeNorm() const { return QStringLiteral("DIN 2194"); }

// --- page 0 -------------------------------------------------------------------------------------

void TFrmSchenkel::BuildPreInputPage() {
  // Page 0 has the material and options on top, then the loads and the legs.
  auto* page = new QVBoxLayout(PageContent(0));
  page->setContentsMargins(6, 4, 6, 4);
  // The whole material name, norm included, is worth reading before the design starts.
  CmbVorWerkstoff_->setMinimumContentsLength(36);

  // Material label and list go in row 0. The grade group spans columns 0 and 1 of row 1, with the
  // checkbox beside it in column 2. Column 3 takes the spare width, so everything stays on the
  // left.
  auto* options = new QGridLayout;
  options->setHorizontalSpacing(12);
  options->addWidget(LblVorWerkstoff_, 0, 0);
  options->addWidget(CmbVorWerkstoff_, 0, 1);
  options->addWidget(GrpVorGrade_, 1, 0, 1, 2);
  options->addWidget(ChbNachBaumass_, 1, 2, Qt::AlignBottom);
  options->setColumnStretch(3, 1);
  page->addLayout(options);

  // The six working-point inputs, each with two decimals; the diameters, d and n edits come from
  // the base.
  TNumEdit* f1 = NewVorEdit(F::F1, "EdtVorF1", 2);
  TNumEdit* f2 = NewVorEdit(F::F2, "EdtVorF2", 2);
  TNumEdit* m1 = NewVorEdit(F::M1, "EdtVorM1", 2);
  TNumEdit* m2 = NewVorEdit(F::M2, "EdtVorM2", 2);
  TNumEdit* alpha1 = NewVorEdit(F::Alpha1, "EdtVorAlpha1", 2);
  TNumEdit* alpha2 = NewVorEdit(F::Alpha2, "EdtVorAlpha2", 2);

  // Each working point on one line (force, torque, angle), so the designer sees which
  // quantities belong together.
  auto* box = new QGroupBox;
  auto* grid = new QGridLayout(box);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(4);
  // Each triple takes four grid columns: label, edit, unit and a gap column. For example, triple 1
  // uses columns 4, 5 and 6, and column 7 stays empty. The label and unit are returned so the
  // caller can pass them to ShowWhileByDimensions together with the edit.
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
  // Each call makes a new label, because a widget can sit in only one place in a layout.
  const auto unit = [](const QString& text) { return new QLabel(text); };
  // Row 0 holds the diameters and rows 1 and 2 the two working points. Row 3 is left empty as a
  // spacer, and row 4 holds d and n.
  place(0, 0, "Di", EdtVorDi_, unit(Mm), Cell::Di);
  place(0, 1, "De", EdtVorDe_, unit(Mm), Cell::De);
  ShowWhileByDimensions(f1, place(1, 0, "F1", f1, unit(Newton), Cell::F1), false);
  ShowWhileByDimensions(m1, place(1, 1, "M1", m1, unit(Nmm), Cell::M1), false);
  place(1, 2, "alpha 1", alpha1, unit(Degree), S::Alpha1);
  ShowWhileByDimensions(f2, place(2, 0, "F2", f2, unit(Newton), Cell::F2), false);
  ShowWhileByDimensions(m2, place(2, 1, "M2", m2, unit(Nmm), Cell::M2), false);
  place(2, 2, "alpha 2", alpha2, unit(Degree), S::Alpha2);
  // d and n are registered with true, while the forces and torques above use false.
  ShowWhileByDimensions(EdtVorD_, place(4, 0, "d", EdtVorD_, unit(Mm), Cell::d), true);
  ShowWhileByDimensions(EdtVorN_, place(4, 1, "n", EdtVorN_, LblVorNUnit_, Cell::n), true);
  // Gaps between the triples and before the dimensions row.
  grid->setColumnMinimumWidth(3, 24);
  grid->setColumnMinimumWidth(7, 24);
  grid->setRowMinimumHeight(3, 12);
  // The box is as wide as the legs' groups below; the fields keep together on its left.
  grid->setColumnStretch(11, 1);

  // The legs: where the load acts on the lever arm, and how long both legs are. Lengths and
  // distances have no sign.
  const auto legField = [this](QGridLayout* legGrid, int row, int textId, const char* german,
                               TNumEdit* edit, int cell) {
    // Each leg label is stored in LegLabels_, so SetOwnTexts can later give all of them the same
    // width and line up the edits of both groups.
    edit->SetPositiveOnly(true);
    QLabel* label = NewLabel(textId, german);
    label->setBuddy(edit);
    AddHint(label, cell);
    LegLabels_.push_back(label);
    legGrid->addWidget(label, row, 0);
    legGrid->addWidget(edit, row, 1);
    legGrid->addWidget(new QLabel(Mm), row, 2);
  };
  // Column 3 is stretched so the label, edit and unit columns keep their natural widths at the
  // left of the group.
  const auto legGroup = [](QGroupBox* group) {
    auto* legGrid = new QGridLayout(group);
    legGrid->setContentsMargins(6, 2, 6, 4);
    legGrid->setHorizontalSpacing(6);
    legGrid->setVerticalSpacing(4);
    legGrid->setColumnStretch(3, 1);
    return legGrid;
  };
  QGroupBox* lever = NewGroup("GrpHebelarm", 11400, "Hebelarm");
  QGridLayout* leverGrid = legGroup(lever);
  TNumEdit* rh = NewVorEdit(F::RH, "EdtRH", 2);
  TNumEdit* lsh = NewVorEdit(F::LSH, "EdtLSH", 2);
  // Both legs use text 11456 for their length. Only the lever arm has a load distance, RH.
  legField(leverGrid, 0, 11455, "RH   (Entfernung Mitte Federkörper bis Krafteinleitungspunkt)", rh,
           S::RH);
  legField(leverGrid, 1, 11456, "Schenkellänge", lsh, S::LSH);
  QGroupBox* resting = NewGroup("GrpRuhenderArm", 11401, "Ruhender Arm");
  QGridLayout* restingGrid = legGroup(resting);
  TNumEdit* lsr = NewVorEdit(F::LSR, "EdtLSR", 2);
  legField(restingGrid, 0, 11456, "Schenkellänge", lsr, S::LSR);
  // The resting arm always starts at the body's centre: its distance is no input.
  EdtRR_ = NewEdit("EdtRR", 2);
  restingGrid->addWidget(EdtRR_, 1, 1);
  EdtRR_->hide();
  // The loads and the legs as one column of equal width.
  auto* column = new QVBoxLayout;
  column->setSpacing(6);
  for (QGroupBox* group : {box, lever, resting}) column->addWidget(group);
  auto* row = new QHBoxLayout;
  row->addLayout(column);
  row->addStretch(1);
  page->addLayout(row);
  page->addStretch(1);

  // The keyboard goes through the fields in their usual order: diameters, forces, torques,
  // angles, d and n, then the legs.
  QWidget* const order[] = {CmbVorWerkstoff_, EdtVorDi_, EdtVorDe_, f1,       f2, m1,  m2,
                            alpha1,           alpha2,    EdtVorD_,  EdtVorN_, rh, lsh, lsr};
  // Links each entry to the next: 14 widgets give 13 setTabOrder calls, starting with the pair at
  // index 0 and 1.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

// The common part is read first, then the torsion values. Both CheckPreInput and AcceptPreInput
// call this, so they always see the same values.
TTorsionPreInput TFrmSchenkel::ReadPreInput() const {
  TTorsionPreInput v;
  ReadPreInputCommon(v);
  v.F1 = Vor(F::F1);
  v.F2 = Vor(F::F2);
  v.M1 = Vor(F::M1);
  v.M2 = Vor(F::M2);
  v.Alpha1 = Vor(F::Alpha1);
  v.Alpha2 = Vor(F::Alpha2);
  v.RH = Vor(F::RH);
  v.LSH = Vor(F::LSH);
  v.LSR = Vor(F::LSR);
  return v;
}

// Only checks the values; the spring stays unchanged.
TPreInputResult TFrmSchenkel::CheckPreInput() const { return CheckTorsionPreInput(ReadPreInput()); }

// Writes the pre-input into the spring through the same torsion rules, and returns whether it was
// accepted.
bool TFrmSchenkel::AcceptPreInput() { return AcceptTorsionPreInput(Schenkel(), ReadPreInput()); }

// The reverse of ReadPreInput: the torsion rules derive the values from the spring, and the common
// and torsion fields are filled from them.
void TFrmSchenkel::FillPreInput() {
  const TTorsionPreInput v = FillTorsionPreInput(Schenkel());
  ShowPreInputCommon(v);
  SetVor(F::F1, v.F1);
  SetVor(F::F2, v.F2);
  SetVor(F::M1, v.M1);
  SetVor(F::M2, v.M2);
  SetVor(F::Alpha1, v.Alpha1);
  SetVor(F::Alpha2, v.Alpha2);
  SetVor(F::RH, v.RH);
  SetVor(F::LSH, v.LSH);
  SetVor(F::LSR, v.LSR);
  // RR does not go through FillTorsionPreInput; it is read straight from the spring's cell.
  EdtRR_->SetValFloat(Schenkel().Val(S::RR));
}

// --- page 1 -------------------------------------------------------------------------------------

void TFrmSchenkel::BuildPropertiesPage() {
  // Page 1 is made of titled groups. Each TFieldGrid adds its rows one below the other, and every
  // field is linked to its spring cell.
  QGroupBox* diameters = NewGroup("GrpDurchmesser", 11409, "Durchmesser [mm]");
  TFieldGrid dGrid(diameters);
  AddWireDiameterRow(dGrid);
  AddLinkedField(dGrid, "EdtDi", "Di", Cell::Di, 2);
  AddLinkedTolerance(dGrid, "EdtAbwDi", Cell::TolDi);
  AddLinkedField(dGrid, "EdtDm", "D", Cell::D, 2);
  AddLinkedTolerance(dGrid, "EdtAbwD", Cell::TolD);
  AddLinkedField(dGrid, "EdtDe", "De", Cell::De, 2);
  AddLinkedTolerance(dGrid, "EdtAbwDe", Cell::TolDe);
  AddLinkedField(dGrid, "EdtDdAlpha1", "Dd α1", S::DdAlpha1, 2);
  AddLinkedField(dGrid, "EdtDdAlpha2", "Dd α2", S::DdAlpha2, 2);
  AddLinkedField(dGrid, "EdtDdAlphaN", "Dd αn", S::DdAlphaN, 2);
  AddLinkedField(dGrid, "EdtDi2", "Di2", S::Di2, 2);
  AddLinkedField(dGrid, "EdtDe2", "De2", S::De2, 2);

  QGroupBox* coils = NewGroup("GrpWindungen", 11405, "Windungen");
  TFieldGrid nGrid(coils);
  AddLinkedField(nGrid, "EdtN", "n", Cell::n, 2);

  QGroupBox* lengths = NewGroup("GrpLaengen", 11410, "Längen [mm]");
  TFieldGrid lGrid(lengths);
  AddLinkedField(lGrid, "EdtLk0", "Lk0", S::Lk0, 2);
  AddLinkedTolerance(lGrid, "EdtAbwLk0", S::TolLk0);
  AddLinkedField(lGrid, "EdtLk1", "Lk1", S::Lk1, 2);
  AddLinkedField(lGrid, "EdtLk2", "Lk2", S::Lk2, 2);
  AddLinkedField(lGrid, "EdtLkn", "Lkn", S::Lkn, 2);

  QGroupBox* rotation = NewGroup("GrpDrehung", 11411, "Drehung [Grad]");
  TFieldGrid aGrid(rotation);
  AddLinkedField(aGrid, "EdtAlpha1", "α1", S::Alpha1, 2);
  AddLinkedField(aGrid, "EdtAlpha2", "α2", S::Alpha2, 2);
  AddLinkedField(aGrid, "EdtAlphaN", "αn", S::AlphaN, 2);
  // The leg position is an angle like any other: 0° is a position, not a missing value.
  AddLinkedField(aGrid, "EdtDelta", "α", S::Alpha, 1)->SetEmptyOnZero(false);
  AddLinkedTolerance(aGrid, "EdtAbwDelta", S::TolAlpha, 1);

  QGroupBox* forces = NewGroup("GrpKraefte", 11413, "Kräfte [N]");
  TFieldGrid fGrid(forces);
  AddLinkedField(fGrid, "EdtF1", "F1", Cell::F1, 2);
  AddLinkedField(fGrid, "EdtF2", "F2", Cell::F2, 2);
  AddLinkedField(fGrid, "EdtFn", "Fn", Cell::Fn, 2);
  // The torques carry the tolerances of the working points; the forces' stay hidden.
  for (const char* name : {"EdtAbwF1", "EdtAbwF2"}) {
    TNumEdit* hidden = NewEdit(name, 2, true);
    hidden->setParent(forces);
    hidden->hide();
    hidden->setEnabled(false);
  }

  QGroupBox* torques = NewGroup("GrpMomente", 11414, "Momente [Nmm]");
  TFieldGrid mGrid(torques);
  AddLinkedField(mGrid, "EdtM1", "M1", Cell::M1, 2);
  AddLinkedTolerance(mGrid, "EdtAbwM1", S::TolM1);
  AddLinkedField(mGrid, "EdtM2", "M2", Cell::M2, 2);
  AddLinkedTolerance(mGrid, "EdtAbwM2", S::TolM2);
  AddLinkedField(mGrid, "EdtMn", "Mn", Cell::Mn, 2);

  // The spring rates group has no title; each field passes its own unit, since the units are mixed
  // (Nmm/° and N/°).
  auto* rates = new QGroupBox;
  rates->setObjectName(QStringLiteral("GrpFederraten"));
  TFieldGrid rGrid(rates);
  AddLinkedField(rGrid, "EdtcMa", "cMa", S::cMa, 3, QStringLiteral("Nmm/°"));
  AddLinkedField(rGrid, "EdtcFa", "cFa", S::cFa, 3, QStringLiteral("N/°"));

  QGroupBox* bending = NewGroup("GrpSchenkelabbiegung", 11426, "Schenkelabbiegung [Grad]");
  TFieldGrid bGrid(bending);
  AddLinkedField(bGrid, "EdtBeta1", "β1", S::Beta1, 2);
  AddLinkedField(bGrid, "EdtBeta2", "β2", S::Beta2, 2);
  AddLinkedField(bGrid, "EdtBetaN", "βn", S::BetaN, 2);

  QGroupBox* pitch = NewGroup("GrpSteigung", 11406, "Steigung");
  TFieldGrid pGrid(pitch);
  AddLinkedField(pGrid, "EdtSt", "St.", Cell::St, 2, Mm, true);
  AddLinkedField(pGrid, "EdtStWinkel", "St.W", Cell::StW, 2, Degree, true);

  QGroupBox* ratios = NewGroup("GrpVerhaeltnisse", 11407, "Verhältnisse");
  TFieldGrid vGrid(ratios);
  AddLinkedField(vGrid, "EdtW", "w=D/d", Cell::w, 3, {}, true);
  AddLinkedField(vGrid, "EdtLk0ZuDm", "Lk0/D", S::Slenderness, 3, {}, true);

  QGroupBox* general = NewGroup("GrpAllgemein", 11402, "Allgemein");
  auto* gLayout = new QVBoxLayout(general);
  gLayout->setContentsMargins(4, 1, 4, 2);
  gLayout->setSpacing(2);
  // The material with the stress factor switch on one line, then the material's values in two
  // columns: what the material gives, and what the calculation makes of it.
  auto* materialRow = new QHBoxLayout;
  materialRow->setSpacing(6);
  materialRow->addWidget(LblWerkstoff_);
  materialRow->addWidget(CmbWerkstoff_, 1);
  // The checkbox text is set in SetOwnTexts, because it includes the symbol of q.
  ChbMitBeiwert_ = new TCheckBox;
  ChbMitBeiwert_->setObjectName(QStringLiteral("ChbMitBeiwert"));
  Link(Cell::MitBeiwertQ, ChbMitBeiwert_);
  materialRow->addSpacing(6);
  materialRow->addWidget(ChbMitBeiwert_);
  // The double body is carried in the file but changes no calculation; it is not offered.
  auto* doubleBody = new TCheckBox;
  doubleBody->setObjectName(QStringLiteral("ChbDoppelterKoerper"));
  AddText(doubleBody, 11462, "doppelter Federkörper");
  Link(Cell::DoppelterKoerper, doubleBody);
  materialRow->addWidget(doubleBody);
  doubleBody->hide();
  gLayout->addLayout(materialRow);
  auto* values = new QHBoxLayout;
  values->setSpacing(0);
  gLayout->addLayout(values);
  // Two plain widgets, each holding its own field grid. The stretch after them keeps both at their
  // natural widths.
  QWidget* columns[2];
  for (QWidget*& column : columns) {
    column = new QWidget;
    values->addWidget(column);
  }
  values->addStretch(1);
  TFieldGrid g1(columns[0]);
  TFieldGrid g2(columns[1]);
  // The group's frame gives the margins; between the columns a gap is enough.
  g1.Layout()->setContentsMargins(0, 0, 6, 0);
  g2.Layout()->setContentsMargins(0, 0, 0, 0);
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
  AddLinkedField(g1, "EdtE", "E", Cell::E, 1, Stress, true);
  AddLinkedField(g2, "EdtSigmazul", "sigma zul", S::SigmaZul, 1, Stress, true);
  AddLinkedField(g2, "EdtVerh1", "sigma zul / Rm min", Cell::tauFaktor, 3, {}, true);
  TNumEdit* q = NewEdit("EdtBeiwert", 3, true);
  {
    // The label starts empty and AddBeiwertLabel supplies its text.
    QLabel* label = g2.Add(QString(), q);
    AddBeiwertLabel(label);
    AddHint(label, S::q);
    Link(S::q, q);
  }
  TNumEdit* length = NewEdit("EdtDrahtLaenge", 2, true);
  {
    QLabel* label = g2.Add(QString(), length, Mm);
    AddText(label, 11465, "Drahtlänge");
    AddHint(label, Cell::lDraht);
    Link(Cell::lDraht, length);
  }
  TNumEdit* weight = NewEdit("EdtDrahtgewicht", 3, true);
  {
    QLabel* label = g2.Add(QString(), weight, QStringLiteral("g"));
    AddText(label, 11466, "Drahtgewicht");
    AddHint(label, Cell::mDraht);
    Link(Cell::mDraht, weight);
  }

  // Geometry on the left, angles in the second column, loads in the third, the leg bending and
  // derived values on the right; the material, the grades and the winding direction under them.
  // The two bands are laid out apart, so that the long captions of the lower one do not widen
  // the columns of the upper one.
  auto* page = new QVBoxLayout(PageContent(1));
  page->setContentsMargins(4, 2, 4, 2);
  page->setSpacing(4);
  auto* upper = new QHBoxLayout;
  upper->setSpacing(4);
  upper->addLayout(NewColumn({diameters, coils}));
  upper->addLayout(NewColumn({lengths, rotation}));
  upper->addLayout(NewColumn({forces, torques, rates}));
  upper->addLayout(NewColumn({bending, pitch, ratios}));
  upper->addStretch(1);
  auto* lower = new QHBoxLayout;
  lower->setSpacing(3);
  // The material's name and norm are read whole in the room the upper band leaves.
  lower->addWidget(general, 1, Qt::AlignTop);
  lower->addLayout(NewColumn({GrpGrade_, GrpWindRicht_}));
  page->addLayout(upper);
  page->addLayout(lower);
  page->addStretch(1);
}

// --- page 2 -------------------------------------------------------------------------------------

void TFrmSchenkel::BuildStressPage() {
  // Adds a result field with a hint on its label and links the edit to the spring cell.
  const auto field = [this](TFieldGrid& grid, const char* name, const char* symbol, int cell,
                            int decimals, const QString& unit = {}) {
    TNumEdit* edit = NewEdit(name, decimals, true);
    AddHint(grid.Add(QString::fromUtf8(symbol), edit, unit), cell);
    Link(cell, edit);
  };

  QGroupBox* statics = NewGroup("GrpStatisch", 11419, "Statisch");
  TFieldGrid sGrid(statics);
  // This edit is not linked; ShowOwnResults copies the spring's SigmaZul into it after each
  // recalculation.
  EdtZusatzSigmazul_ = NewEdit("EdtZusatzSigmazul", 1, true);
  AddHint(sGrid.Add(QStringLiteral("sigma zul"), EdtZusatzSigmazul_, Stress), S::SigmaZul);
  field(sGrid, "EdtSigmaq1", "sigma q1", S::SigmaQ1, 1, Stress);
  field(sGrid, "EdtSigmaq2", "sigma q2", S::SigmaQ2, 1, Stress);
  field(sGrid, "EdtSigmaqN", "sigma qn", S::SigmaQn, 1, Stress);
  field(sGrid, "EdtSigmaVerh1", "sigma q2 / sigma zul", S::RatioQ2, 3);
  field(sGrid, "EdtSigmaVerh2", "sigma qn / sigma zul", S::RatioQn, 3);
  // The shared extra field of cell 102 is the torsion spring's q.
  EdtZusatzK_->setObjectName(QStringLiteral("EdtZusatzQ"));
  AddHint(sGrid.Add(QStringLiteral("q"), EdtZusatzK_), S::q);

  // Statics sit in row 0, column 0. The messages span both columns in row 1, and the diagram
  // button is right-aligned in row 2. Row 1 takes the spare height and column 1 the spare width.
  auto* page = new QGridLayout(PageContent(2));
  page->setContentsMargins(4, 2, 4, 2);
  page->setSpacing(4);
  page->addLayout(NewColumn({statics}), 0, 0);
  page->addWidget(GrpMeldungen_, 1, 0, 1, 2);
  page->addWidget(BtnDiagramm_, 2, 0, 1, 2, Qt::AlignRight);
  page->setRowStretch(1, 1);
  page->setColumnStretch(1, 1);
}

// --- page 3 -------------------------------------------------------------------------------------

void TFrmSchenkel::BuildControlPage() {
  QGroupBox* input = NewGroup("GrpEingabe", 11424, "Eingabe");
  auto* inputLayout = new QVBoxLayout(input);
  inputLayout->setContentsMargins(6, 4, 6, 4);
  // Same minimum as the pre-input material list, so the whole name and norm are shown.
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
  // Adds one input row with its symbol, unit and hint to the input grid.
  const auto input1 = [this, &iGrid](const char* symbol, TNumEdit* edit, int cell,
                                     const QString& unit) {
    AddHint(iGrid.Add(QString::fromLatin1(symbol), edit, unit), cell);
  };
  // These four edits come from the base class and are placed here in the control page's order.
  input1("d", EdtKonDDraht_, Cell::d, Mm);
  input1("Di", EdtKonDi_, Cell::Di, Mm);
  input1("n", EdtKonN_, Cell::n, {});
  input1("De", EdtKonDe_, Cell::De, Mm);
  // Makes a new edit and binds it to the control spring's cell through LinkKontroll before placing
  // it.
  const auto newInput = [this, &input1](const char* symbol, const char* name, int cell,
                                        int decimals, const QString& unit) {
    TNumEdit* edit = NewEdit(name, decimals);
    LinkKontroll(cell, edit);
    input1(symbol, edit, cell, unit);
  };
  newInput("RH", "EdtKonRH", S::RH, 3, Mm);
  newInput("alpha 1", "EdtKonAlpha1", S::Alpha1, 2, Degree);
  newInput("alpha 2", "EdtKonAlpha2", S::Alpha2, 2, Degree);
  ChbKonMitBeiwert_ = new TCheckBox;
  ChbKonMitBeiwert_->setObjectName(QStringLiteral("ChbKonMitBeiwert"));
  iGrid.AddUnderFields(ChbKonMitBeiwert_);
  // Bound to the control spring's flag, not the main spring's. ResetOwnKontrollFeder sets that
  // flag to true.
  KontrollFeder().Bool(Cell::MitBeiwertQ).LinkControl(ChbKonMitBeiwert_);

  // Returns the label and the edit, so a caller can relabel one (the q row) or change the other
  // (the alpha row).
  const auto result = [this](TFieldGrid& grid, const char* symbol, const char* name, int cell,
                             int decimals, const QString& unit = {}) {
    TNumEdit* edit = NewEdit(name, decimals, true);
    QLabel* label = grid.Add(QString::fromLatin1(symbol), edit, unit);
    AddHint(label, cell);
    AddKontrollResult(cell, edit);
    return std::pair{label, edit};
  };
  QGroupBox* outcome = NewGroup("GrpErgebnis", 11425, "Ergebnis");
  TFieldGrid oGrid(outcome);
  result(oGrid, "d", "EdtAusDDraht", Cell::d, 2, Mm);
  result(oGrid, "D", "EdtAusDm", Cell::D, 2, Mm);
  result(oGrid, "n", "EdtAusN", Cell::n, 2);
  result(oGrid, "RH", "EdtAusRH", S::RH, 3, Mm);
  result(oGrid, "alpha 1", "EdtAusAlpha1", S::Alpha1, 2, Degree);
  result(oGrid, "alpha 2", "EdtAusAlpha2", S::Alpha2, 2, Degree);
  result(oGrid, "M1", "EdtAusM1", Cell::M1, 2, Nmm);
  result(oGrid, "M2", "EdtAusM2", Cell::M2, 2, Nmm);
  result(oGrid, "cMa", "EdtAuscMa", S::cMa, 3, QStringLiteral("Nmm/°"));
  result(oGrid, "F1", "EdtAusF1", Cell::F1, 2, Newton);
  result(oGrid, "F2", "EdtAusF2", Cell::F2, 2, Newton);
  result(oGrid, "cFa", "EdtAuscFa", S::cFa, 3, QStringLiteral("N/°"));
  // As on page 1, an angle of 0° is shown as 0 instead of an empty field.
  result(oGrid, "alpha", "EdtAusDelta", S::Alpha, 2, Degree).second->SetEmptyOnZero(false);
  result(oGrid, "Lk0", "EdtAusLk0", S::Lk0, 2, Mm);

  QGroupBox* statics = NewGroup("GrpKonStatisch", 11419, "Statisch");
  TFieldGrid sGrid(statics);
  // Passes an empty symbol; AddBeiwertLabel gives the q row its text.
  AddBeiwertLabel(result(sGrid, "", "EdtAusBeiwert", S::q, 3).first);
  result(sGrid, "sigma q1", "EdtAusSigmaq1", S::SigmaQ1, 2, Stress);
  result(sGrid, "sigma q2", "EdtAusSigmaq2", S::SigmaQ2, 2, Stress);
  result(sGrid, "sigma qn", "EdtAusSigmaqN", S::SigmaQn, 2, Stress);
  result(sGrid, "sigma q2 / sigma zul", "EdtAusSigmaVerh1", S::RatioQ2, 3);
  result(sGrid, "sigma qn / sigma zul", "EdtAusSigmaVerh2", S::RatioQn, 3);

  // Inputs and stresses go in column 0 and results in column 1. Column 2 and row 1 take the spare
  // room, so both columns stay compact in the top left.
  auto* page = new QGridLayout(PageContent(3));
  page->setContentsMargins(4, 2, 4, 2);
  page->setSpacing(4);
  // The results are many; the stresses go under the inputs, so the page needs no scrolling.
  page->addLayout(NewColumn({input, statics}), 0, 0);
  page->addLayout(NewColumn({outcome}), 0, 1);
  page->setColumnStretch(2, 1);
  page->setRowStretch(1, 1);
}

// --- the flows' torsion parts -------------------------------------------------------------------

void TFrmSchenkel::ResetOwnKontrollFeder() {
  // Sets the torsion inputs of the control spring to zero, including the three leg bendings, which
  // have no field on page 3. The q flag is set back to true.
  TFeder& k = KontrollFeder();
  for (int cell : {S::RH, S::Alpha1, S::Alpha2, S::Beta1, S::Beta2, S::BetaN})
    k.Float(cell).Value = 0;
  k.Bool(Cell::MitBeiwertQ).Value = true;
}

// The extra sigma zul field on page 2 is not linked, so its value is copied here from the spring.
void TFrmSchenkel::ShowOwnResults() { EdtZusatzSigmazul_->SetValFloat(Feder()->Val(S::SigmaZul)); }

void TFrmSchenkel::SetOwnTexts() {
  // Both q checkboxes get the same text: the translated caption followed by the symbol of the
  // control spring's q cell.
  const QString q = QString::fromStdString(KontrollFeder().Ctrl(S::q).Symbol);
  for (TCheckBox* box : {ChbMitBeiwert_, ChbKonMitBeiwert_})
    box->setText(Tr(11458, "Mit Beiwert") + ' ' + q);
  // The widest size hint of the leg labels becomes the minimum width of all of them. For example,
  // hints of 300 and 110 give both labels 300, so the edits in the lever and resting groups line
  // up. The minimum is cleared before each hint is read.
  int width = 0;
  for (QLabel* label : LegLabels_) {
    label->setMinimumWidth(0);
    width = std::max(width, label->sizeHint().width());
  }
  for (QLabel* label : LegLabels_) label->setMinimumWidth(width);
}

}  // namespace dodovir
