// The compression spring form: which fields its pages hold, how they are arranged, and the
// compression pre-input step driven through the rules the command line uses too.
#include "ui/CompressionForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "calc/compression/CompressionPreInput.h"
#include "calc/compression/CompressionSpring.h"
#include "ui/Controls.h"
#include "ui/FieldGrid.h"
#include "ui/NumEdit.h"

namespace dodovir {

namespace {

using F = TPreInputField;

// Unit captions shared by every page of the form.
const QString Mm = QStringLiteral("mm");
const QString Newton = QStringLiteral("N");
const QString NPerMm = QStringLiteral("N/mm");
const QString Stress = QStringLiteral("N/mm²");

// Group boxes laid out as a column, top-aligned, with the spare height below.
QVBoxLayout* NewColumn(std::initializer_list<QWidget*> widgets) {
  auto* column = new QVBoxLayout;
  column->setSpacing(4);
  for (QWidget* widget : widgets) column->addWidget(widget);
  column->addStretch(1);
  return column;
}

}  // namespace

// The base takes ownership of a new TDruckFeder. The pages are built in order 0 to 3, and
// FinishCreate runs only after all of them. The build methods place members such as
// CmbVorWerkstoff_, EdtVorDi_ and GrpGrade_ without creating them, so these must exist before the
// first build call.
TFrmDruck::TFrmDruck(QWidget* parent) : TFrmFederBase(std::make_unique<TDruckFeder>(), parent) {
  setObjectName(QStringLiteral("FrmDruck"));
  BuildPreInputPage();
  BuildPropertiesPage();
  BuildStressPage();
  BuildControlPage();
  FinishCreate();
}

// The static_cast holds because the constructor handed the base a TDruckFeder; the pre-input and
// flow methods reach the compression spring through here.
TDruckFeder& TFrmDruck::Druck() const { return static_cast<TDruckFeder&>(*Feder()); }

QString TFrmDruck::GradeNorm() const { return QStringLiteral("EN 15800"); }

// --- page 0 -------------------------------------------------------------------------------------

void TFrmDruck::BuildPreInputPage() {
  auto* page = new QVBoxLayout(PageContent(0));
  page->setContentsMargins(6, 4, 6, 4);
  // The whole material name, norm included, is worth reading before the design starts.
  CmbVorWerkstoff_->setMinimumContentsLength(36);

  ChbVorDauerfest_ = new TCheckBox;
  ChbVorDauerfest_->setObjectName(QStringLiteral("ChbVorDauerfest"));
  AddText(ChbVorDauerfest_, 11451, "dauerfest");
  // Row 0 holds the material caption, the list and the fatigue check box. Row 1 holds the grade
  // group across the first two columns and ChbNachBaumass_ at the bottom of the third. Column 3
  // takes the spare width, so the options stay packed to the left.
  auto* options = new QGridLayout;
  options->setHorizontalSpacing(12);
  options->addWidget(LblVorWerkstoff_, 0, 0);
  options->addWidget(CmbVorWerkstoff_, 0, 1);
  options->addWidget(ChbVorDauerfest_, 0, 2);
  options->addWidget(GrpVorGrade_, 1, 0, 1, 2);
  options->addWidget(ChbNachBaumass_, 1, 2, Qt::AlignBottom);
  options->setColumnStretch(3, 1);
  page->addLayout(options);

  // Each edit is made for one pre-input field id, which Vor and SetVor later read and write; R
  // gets three decimals, the others two.
  TNumEdit* f1 = NewVorEdit(F::F1, "EdtVorF1", 2);
  TNumEdit* f2 = NewVorEdit(F::F2, "EdtVorF2", 2);
  TNumEdit* s1 = NewVorEdit(F::s1, "EdtVorS1", 2);
  TNumEdit* s2 = NewVorEdit(F::s2, "EdtVorS2", 2);
  TNumEdit* r = NewVorEdit(F::R, "EdtVorR", 3);
  TNumEdit* l0 = NewVorEdit(F::L0, "EdtVorL0", 2);
  TNumEdit* l1 = NewVorEdit(F::L1, "EdtVorL1", 2);
  TNumEdit* l2 = NewVorEdit(F::L2, "EdtVorL2", 2);

  // Each working point on one line (force, travel, length), so the designer sees which
  // quantities belong together.
  auto* box = new QGroupBox;
  auto* grid = new QGridLayout(box);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(4);
  // Each triple takes four grid columns (label, field, unit, gap), so triples 0, 1 and 2 start at
  // columns 0, 4 and 8. L0, in triple 2, lands in columns 8 to 10. The label becomes the field's
  // buddy and gets the cell's hint. The label and unit are returned so the caller can switch them
  // together with the field.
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
  // Every call makes a fresh unit label, since one label cannot sit in two grid cells.
  const auto unit = [](const QString& text) { return new QLabel(text); };
  place(0, 0, "Di", EdtVorDi_, unit(Mm), Cell::Di);
  place(0, 1, "De", EdtVorDe_, unit(Mm), Cell::De);
  place(1, 2, "L0", l0, unit(Mm), Cell::L0);
  // Forces, travels and the rate pass false, while d and n in row 6 pass true, so the two sets
  // take opposite settings of the same switch.
  ShowWhileByDimensions(f1, place(2, 0, "F1", f1, unit(Newton), Cell::F1), false);
  ShowWhileByDimensions(s1, place(2, 1, "s1", s1, unit(Mm), Cell::s1), false);
  place(2, 2, "L1", l1, unit(Mm), Cell::L1);
  ShowWhileByDimensions(f2, place(3, 0, "F2", f2, unit(Newton), Cell::F2), false);
  ShowWhileByDimensions(s2, place(3, 1, "s2", s2, unit(Mm), Cell::s2), false);
  place(3, 2, "L2", l2, unit(Mm), Cell::L2);
  ShowWhileByDimensions(r, place(4, 0, "R", r, unit(NPerMm), Cell::R), false);
  ShowWhileByDimensions(EdtVorD_, place(6, 0, "d", EdtVorD_, unit(Mm), Cell::d), true);
  // n's unit is the member LblVorNUnit_ rather than a new label.
  ShowWhileByDimensions(EdtVorN_, place(6, 1, "n", EdtVorN_, LblVorNUnit_, Cell::n), true);
  // Gaps between the triples and before the dimensions row.
  grid->setColumnMinimumWidth(3, 24);
  grid->setColumnMinimumWidth(7, 24);
  grid->setRowMinimumHeight(5, 12);
  auto* boxRow = new QHBoxLayout;
  boxRow->addWidget(box);
  boxRow->addStretch(1);
  page->addLayout(boxRow);
  page->addStretch(1);

  // The keyboard goes through the fields in their usual order: diameters, forces, travels, rate,
  // lengths, then d and n.
  QWidget* const order[] = {
      CmbVorWerkstoff_, ChbVorDauerfest_, EdtVorDi_, EdtVorDe_, f1, f2, s1, s2, r, l0, l1, l2,
      EdtVorD_,         EdtVorN_};
  // The loop links pairs starting from the second entry: 14 widgets give 13 links, each widget
  // leading to the next.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

// The shared fields come from ReadPreInputCommon, then the fatigue box and the eight working-point
// values. CheckPreInput and AcceptPreInput both read through here, so they see the same values.
TCompressionPreInput TFrmDruck::ReadPreInput() const {
  TCompressionPreInput v;
  ReadPreInputCommon(v);
  v.Dauerfest = ChbVorDauerfest_->isChecked();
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

// Only checks what was typed; the spring is not touched.
TPreInputResult TFrmDruck::CheckPreInput() const {
  return CheckCompressionPreInput(ReadPreInput());
}

// Writes the typed pre-input into the compression spring and returns the result of
// AcceptCompressionPreInput.
bool TFrmDruck::AcceptPreInput() { return AcceptCompressionPreInput(Druck(), ReadPreInput()); }

// The reverse direction of ReadPreInput: the values FillCompressionPreInput derives from the
// spring go into the same fields ReadPreInput reads.
void TFrmDruck::FillPreInput() {
  const TCompressionPreInput v = FillCompressionPreInput(Druck());
  ShowPreInputCommon(v);
  ChbVorDauerfest_->setChecked(v.Dauerfest);
  SetVor(F::F1, v.F1);
  SetVor(F::F2, v.F2);
  SetVor(F::s1, v.s1);
  SetVor(F::s2, v.s2);
  SetVor(F::R, v.R);
  SetVor(F::L0, v.L0);
  SetVor(F::L1, v.L1);
  SetVor(F::L2, v.L2);
}

// --- page 1 -------------------------------------------------------------------------------------

void TFrmDruck::BuildPropertiesPage() {
  // Each linked field is tied to one cell of the spring, and each tolerance field follows the
  // value it belongs to in the same grid.
  QGroupBox* diameters = NewGroup("GrpDurchmesser", 11409, "Durchmesser [mm]");
  TFieldGrid dGrid(diameters);
  AddWireDiameterRow(dGrid);
  AddLinkedField(dGrid, "EdtDi", "Di", Cell::Di, 2);
  AddLinkedTolerance(dGrid, "EdtAbwDi", Cell::TolDi);
  AddLinkedField(dGrid, "EdtDm", "D", Cell::D, 2);
  AddLinkedTolerance(dGrid, "EdtAbwD", Cell::TolD);
  AddLinkedField(dGrid, "EdtDe", "De", Cell::De, 2);
  AddLinkedTolerance(dGrid, "EdtAbwDe", Cell::TolDe);
  AddLinkedField(dGrid, "EdtDec", "Dec", Cell::Dec, 2);
  AddLinkedTolerance(dGrid, "EdtAbwDec", Cell::TolDec);
  AddLinkedField(dGrid, "EdtDdmax", "Dd max", Cell::DdMax, 2);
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
  AddLinkedField(lGrid, "EdtLc", "Lc", Cell::Lc, 2);

  QGroupBox* travels = NewGroup("GrpFederwege", 11412, "Federwege [mm]");
  TFieldGrid sGrid(travels);
  AddLinkedField(sGrid, "EdtS1", "s1", Cell::s1, 2);
  AddLinkedField(sGrid, "EdtS2", "s2", Cell::s2, 2);
  AddLinkedField(sGrid, "EdtSn", "sn", Cell::sn, 2);
  AddLinkedField(sGrid, "EdtSc", "sc", Cell::sc, 2);

  QGroupBox* forces = NewGroup("GrpKraefte", 11413, "Kräfte [N]");
  TFieldGrid fGrid(forces);
  AddLinkedField(fGrid, "EdtF1", "F1", Cell::F1, 2);
  AddLinkedTolerance(fGrid, "EdtAbwF1", Cell::TolF1);
  AddLinkedField(fGrid, "EdtF2", "F2", Cell::F2, 2);
  AddLinkedTolerance(fGrid, "EdtAbwF2", Cell::TolF2);
  AddLinkedField(fGrid, "EdtFn", "Fn", Cell::Fn, 2);
  AddLinkedField(fGrid, "EdtFctheo", "Fc t.", Cell::Fc, 2);

  QGroupBox* rate = NewGroup("GrpFederrate", 11415, "Federrate");
  TFieldGrid rGrid(rate);
  // The rate and the test forces carry their unit on each field, because their group captions,
  // unlike the others, name none.
  AddLinkedField(rGrid, "EdtR", "R", Cell::R, 3, NPerMm);

  QGroupBox* testForces = NewGroup("GrpPruefkraefte", 11416, "Prüfkräfte für R");
  TFieldGrid tGrid(testForces);
  AddLinkedField(tGrid, "Edt03Fn", "0.3 * Fn", Cell::F03, 2, Newton);
  AddLinkedField(tGrid, "Edt07Fn", "0.7 * Fn", Cell::F07, 2, Newton);

  QGroupBox* pitch = NewGroup("GrpSteigung", 11406, "Steigung");
  TFieldGrid pGrid(pitch);
  AddLinkedField(pGrid, "EdtSt", "St.", Cell::St, 2, Mm, true);
  AddLinkedField(pGrid, "EdtStWinkel", "St.W", Cell::StW, 2, QStringLiteral("°"), true);

  QGroupBox* ratios = NewGroup("GrpVerhaeltnisse", 11407, "Verhältnisse");
  TFieldGrid vGrid(ratios);
  AddLinkedField(vGrid, "EdtW", "w=D/d", Cell::w, 3, {}, true);
  AddLinkedField(vGrid, "EdtL0ZuDm", "L0/D", Cell::Slenderness, 3, {}, true);

  QGroupBox* gaps = NewGroup("GrpAbstaende", 11408, "Abstände [mm]");
  TFieldGrid aGrid(gaps);
  AddLinkedField(aGrid, "EdtSa", "Sa", Cell::Sa, 2, {}, true);
  AddLinkedField(aGrid, "EdtSa2", "Sa2", Cell::Sa2, 2, {}, true);

  QGroupBox* deviation = NewGroup("GrpAbweichung", 11404, "Abweichung");
  TFieldGrid eGrid(deviation);
  AddLinkedField(eGrid, "EdtE1", "e1", Cell::e1, 3, Mm, true);
  AddLinkedField(eGrid, "EdtE2", "e2", Cell::e2, 3, Mm, true);

  QGroupBox* general = NewGroup("GrpAllgemein", 11402, "Allgemein");
  auto* gLayout = new QVBoxLayout(general);
  gLayout->setContentsMargins(4, 1, 4, 2);
  gLayout->setSpacing(2);
  // The material on a line of its own, so its name and norm are read whole; the options under
  // it, then the material's values in three columns.
  auto* materialRow = new QHBoxLayout;
  materialRow->setSpacing(6);
  materialRow->addWidget(LblWerkstoff_);
  materialRow->addWidget(CmbWerkstoff_, 1);
  gLayout->addLayout(materialRow);
  auto* options = new QHBoxLayout;
  options->setSpacing(12);
  // Each option is a check box tied to a spring cell through Link and added to the row in call
  // order; the stretch after the three keeps them on the left.
  const auto check = [this, options](const char* name, int cell, int textId, const char* german) {
    auto* box = new TCheckBox;
    box->setObjectName(QString::fromLatin1(name));
    AddText(box, textId, german);
    Link(cell, box);
    options->addWidget(box);
  };
  check("ChbDauerfest", Cell::Dauerfest, 11451, "dauerfest");
  check("ChbGeschliffen", Cell::Geschliffen, 11460, "Enden geschliffen");
  check("ChbKugelgestr", Cell::Kugelgestrahlt, 11461, "kugelgestrahlt");
  options->addStretch(1);
  gLayout->addLayout(options);
  auto* values = new QHBoxLayout;
  values->setSpacing(0);
  gLayout->addLayout(values);
  // Three column widgets sit side by side, each with its own field grid, so each column sizes to
  // its own captions; the stretch after them keeps the columns packed to the left.
  QWidget* columns[3];
  for (QWidget*& column : columns) {
    column = new QWidget;
    values->addWidget(column);
  }
  values->addStretch(1);
  TFieldGrid g1(columns[0]);
  TFieldGrid g2(columns[1]);
  TFieldGrid g3(columns[2]);
  // The group's frame gives the margins; between the columns a gap is enough.
  for (TFieldGrid* grid : {&g1, &g2, &g3}) grid->Layout()->setContentsMargins(0, 0, 6, 0);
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
  // The admissible stresses stand together, the factors and the wire together; the keyboard
  // still goes through the fields in their usual order.
  TNumEdit* e = AddLinkedField(g2, "EdtE", "E", Cell::E, 1, Stress, true);
  TNumEdit* tauZul = AddLinkedField(g2, "EdtTauzul", "tau zul", Cell::tauZul, 1, Stress, true);
  TNumEdit* tauKoZul = AddLinkedField(g2, "EdtTaukozul", "tau ko zul", Cell::tauKoZul, 1, Stress, true);
  TNumEdit* tauKhZul = AddLinkedField(g2, "EdtTaukhzul", "tau kh zul", Cell::tauKhZul, 1, Stress, true);
  TNumEdit* factor = AddLinkedField(g3, "EdtVerh1", "tau zul / Rm min", Cell::tauFaktor, 3, {}, true);
  // k has no fixed caption: AddBeiwertLabel gives its label the text, and the hint and link follow
  // as for the other fields.
  TNumEdit* k = NewEdit("EdtBeiwert", 3, true);
  {
    QLabel* label = g3.Add(QString(), k);
    AddBeiwertLabel(label);
    AddHint(label, Cell::k);
    Link(Cell::k, k);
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
  // The chain runs E, tau zul, then its factor in the third column, then tau ko zul, tau kh zul,
  // k, wire length and wire weight. So the keyboard goes from tau zul to its factor before the
  // other stresses, although the layout puts them in different columns.
  for (auto [from, to] : {std::pair{e, tauZul},
                          {tauZul, factor},
                          {factor, tauKoZul},
                          {tauKoZul, tauKhZul},
                          {tauKhZul, k},
                          {k, length},
                          {length, weight}})
    setTabOrder(from, to);

  // Geometry on the left, loads in the middle, derived values on the right; the material, the
  // grades and the winding direction under them. The two bands are laid out apart, so that the
  // long captions of the lower one do not widen the columns of the upper one.
  auto* page = new QVBoxLayout(PageContent(1));
  page->setContentsMargins(4, 2, 4, 2);
  page->setSpacing(4);
  auto* upper = new QHBoxLayout;
  upper->setSpacing(4);
  upper->addLayout(NewColumn({diameters, coils}));
  upper->addLayout(NewColumn({lengths, travels}));
  upper->addLayout(NewColumn({forces, rate, testForces}));
  upper->addLayout(NewColumn({pitch, ratios, gaps, deviation}));
  // The trailing stretches in each band and on the page keep the groups packed to the left and top
  // when the form is larger.
  upper->addStretch(1);
  auto* lower = new QHBoxLayout;
  lower->setSpacing(3);
  lower->addWidget(general, 0, Qt::AlignTop);
  lower->addLayout(NewColumn({GrpGrade_, GrpWindRicht_}));
  lower->addStretch(1);
  page->addLayout(upper);
  page->addLayout(lower);
  page->addStretch(1);
}

// --- page 2 -------------------------------------------------------------------------------------

void TFrmDruck::BuildStressPage() {
  // Makes a field, places it with its label and unit, gives it the cell's hint and links it to the
  // cell. Label and field are returned for the one case that greys them.
  const auto field = [this](TFieldGrid& grid, const char* name, const char* symbol, int cell,
                            int decimals, const QString& unit = {}) {
    TNumEdit* edit = NewEdit(name, decimals, true);
    QLabel* label = grid.Add(QString::fromUtf8(symbol), edit, unit);
    AddHint(label, cell);
    Link(cell, edit);
    return std::pair{label, edit};
  };

  QGroupBox* statics = NewGroup("GrpStatisch", 11419, "Statisch");
  TFieldGrid sGrid(statics);
  // This second tau zul field is not linked to a cell; ShowOwnResults writes the spring's tau zul
  // into it.
  EdtZusatzTauzul_ = NewEdit("EdtZusatzTauzul", 1, true);
  AddHint(sGrid.Add(QStringLiteral("tau zul"), EdtZusatzTauzul_, Stress), Cell::tauZul);
  field(sGrid, "EdtTau1", "tau 1", Cell::tau1, 1, Stress);
  field(sGrid, "EdtTau2", "tau 2", Cell::tau2, 1, Stress);
  field(sGrid, "EdtTaun", "tau n", Cell::tauN, 1, Stress);
  field(sGrid, "EdtTauc", "tau c", Cell::tauC, 1, Stress);
  field(sGrid, "EdtTauVerh1", "tau 2 / tau zul", Cell::Ratio2, 3);
  field(sGrid, "EdtTauVerh2", "tau n / tau zul", Cell::RatioN, 3);
  const auto [ratioCLabel, ratioC] =
      field(sGrid, "EdtTauVerh3", "tau c / tau zul", Cell::RatioC, 3);
  // The tau c ratio and its label start disabled, and nothing in this form enables them again.
  ratioCLabel->setEnabled(false);
  ratioC->setEnabled(false);

  QGroupBox* bucklingLength = NewGroup("GrpKnickgrenze", 11421, "Knickgrenze theo.");
  TFieldGrid lkGrid(bucklingLength);
  field(lkGrid, "EdtLkNue2", "LK (v=2)", Cell::LK2, 2, Mm);
  field(lkGrid, "EdtLkNue1", "LK (v=1)", Cell::LK1, 2, Mm);
  field(lkGrid, "EdtLkNue07", "LK (v=0,7)", Cell::LK07, 2, Mm);
  field(lkGrid, "EdtLkNue05", "LK (v=0,5)", Cell::LK05, 2, Mm);

  QGroupBox* bucklingTravel = NewGroup("GrpKnickfederweg", 11422, "Knickfederweg theo.");
  TFieldGrid skGrid(bucklingTravel);
  field(skGrid, "EdtSkNue2", "sK (v=2)", Cell::sK2, 2, Mm);
  field(skGrid, "EdtSkNue1", "sK (v=1)", Cell::sK1, 2, Mm);
  field(skGrid, "EdtSkNue07", "sK (v=0,7)", Cell::sK07, 2, Mm);
  field(skGrid, "EdtSkNue05", "sK (v=0,5)", Cell::sK05, 2, Mm);

  // The dynamic values mean nothing for a spring not designed for fatigue: an empty panel
  // covers them then.
  QGroupBox* dynamics = NewGroup("GrpDynamisch", 11420, "Dynamisch");
  auto* dynLayout = new QVBoxLayout(dynamics);
  dynLayout->setContentsMargins(0, 0, 0, 0);
  // Page 0 of the stack holds the fields and page 1 the empty PnlDynaHide_; ShowOwnResults chooses
  // between them by the spring's Dauerfest flag.
  DynaStack_ = new QStackedWidget;
  dynLayout->addWidget(DynaStack_);
  DynamicFields_ = new QWidget;
  DynamicFields_->setObjectName(QStringLiteral("DynamischFelder"));
  PnlDynaHide_ = new QWidget;
  PnlDynaHide_->setObjectName(QStringLiteral("PnlDynaHide"));
  DynaStack_->addWidget(DynamicFields_);
  DynaStack_->addWidget(PnlDynaHide_);
  TFieldGrid dGrid(DynamicFields_);
  field(dGrid, "EdtTauk2", "tau k2", Cell::tauK2, 1, Stress);
  field(dGrid, "EdtTaukh", "tau kh", Cell::tauKh, 1, Stress);
  field(dGrid, "EdtTauVerh4", "tau k2 / tau ko zul", Cell::RatioK2, 3);
  field(dGrid, "EdtTauVerh5", "tau kh / tau kh zul", Cell::RatioKh, 3);
  field(dGrid, "EdtNmin", "N", Cell::N, 0);
  field(dGrid, "EdtEigFreq", "fe", Cell::fe, 1, QStringLiteral("1/s"));
  // The k field is the member EdtZusatzK_, placed here with the hint of Cell::k but not linked
  // here.
  AddHint(dGrid.Add(QStringLiteral("k"), EdtZusatzK_), Cell::k);
  // The seven fields fill rows 0 to 6, and the empty row 7 takes the spare height, so they stay at
  // the top when the stack is taller.
  dGrid.Layout()->setRowStretch(7, 1);

  // The three columns of groups sit in row 0. The messages span row 1 and take its spare height,
  // and the diagram button sits at the right of row 2. Column 3 takes the spare width.
  auto* page = new QGridLayout(PageContent(2));
  page->setContentsMargins(4, 2, 4, 2);
  page->setSpacing(4);
  page->addLayout(NewColumn({statics}), 0, 0);
  page->addLayout(NewColumn({dynamics}), 0, 1);
  page->addLayout(NewColumn({bucklingLength, bucklingTravel}), 0, 2);
  page->addWidget(GrpMeldungen_, 1, 0, 1, 4);
  page->addWidget(BtnDiagramm_, 2, 0, 1, 4, Qt::AlignRight);
  page->setRowStretch(1, 1);
  page->setColumnStretch(3, 1);
}

// --- page 3 -------------------------------------------------------------------------------------

void TFrmDruck::BuildControlPage() {
  QGroupBox* input = NewGroup("GrpEingabe", 11424, "Eingabe");
  auto* inputLayout = new QVBoxLayout(input);
  inputLayout->setContentsMargins(6, 4, 6, 4);
  // The same width as the material list on page 0, so long names are read whole here too.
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
  // Places one of the existing control input fields with its symbol, its unit and the cell's hint.
  const auto input1 = [this, &iGrid](const char* symbol, TNumEdit* edit, int cell,
                                     const QString& unit) {
    AddHint(iGrid.Add(QString::fromLatin1(symbol), edit, unit), cell);
  };
  input1("d", EdtKonDDraht_, Cell::d, Mm);
  input1("Di", EdtKonDi_, Cell::Di, Mm);
  input1("n", EdtKonN_, Cell::n, {});
  input1("De", EdtKonDe_, Cell::De, Mm);
  // For inputs without a member field: a new two-decimal field is tied to the cell through
  // LinkKontroll, then placed as input1 does.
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

  // Each result field is registered with AddKontrollResult for its cell. The label is returned so
  // the k row can get its caption from AddBeiwertLabel.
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
  result(oGrid, "Lc", "EdtAusLc", Cell::Lc, 2, Mm);
  result(oGrid, "R", "EdtAusR", Cell::R, 3, NPerMm);
  result(oGrid, "F1", "EdtAusF1", Cell::F1, 2, Newton);
  result(oGrid, "F2", "EdtAusF2", Cell::F2, 2, Newton);

  QGroupBox* statics = NewGroup("GrpKonStatisch", 11419, "Statisch");
  TFieldGrid sGrid(statics);
  // The k row is added with an empty symbol; AddBeiwertLabel supplies its caption.
  AddBeiwertLabel(result(sGrid, "", "EdtAusBeiwert", Cell::k, 3));
  result(sGrid, "tau 1", "EdtAusTau1", Cell::tau1, 1, Stress);
  result(sGrid, "tau 2", "EdtAusTau2", Cell::tau2, 1, Stress);
  result(sGrid, "tau n", "EdtAusTaun", Cell::tauN, 1, Stress);
  result(sGrid, "tau c", "EdtAusTauc", Cell::tauC, 1, Stress);
  result(sGrid, "tau 2 / tau zul", "EdtAusTauVerh1", Cell::Ratio2, 3);
  result(sGrid, "tau n / tau zul", "EdtAusTauVerh2", Cell::RatioN, 3);

  auto* page = new QGridLayout(PageContent(3));
  page->setContentsMargins(4, 2, 4, 2);
  page->setSpacing(4);
  page->addLayout(NewColumn({input}), 0, 0);
  page->addLayout(NewColumn({outcome}), 0, 1);
  page->addLayout(NewColumn({statics}), 0, 2);
  page->setColumnStretch(3, 1);
  page->setRowStretch(1, 1);
}

// --- the flows' compression parts ---------------------------------------------------------------

void TFrmDruck::ResetOwnKontrollFeder() {
  // The compression part of resetting the control spring: nt-n goes back to 2, and L0, L1 and L2
  // to 0.
  TFeder& k = KontrollFeder();
  k.Float(Cell::ntMinusN).Value = 2;
  for (int cell : {Cell::L0, Cell::L1, Cell::L2}) k.Float(cell).Value = 0;
}

// After a calculation, the extra tau zul field on page 2 gets the spring's value. The dynamic
// group shows its fields only for a spring with the Dauerfest flag set, and otherwise the empty
// panel.
void TFrmDruck::ShowOwnResults() {
  const TFeder& spring = *Feder();
  EdtZusatzTauzul_->SetValFloat(spring.Val(Cell::tauZul));
  DynaStack_->setCurrentWidget(spring.Flag(Cell::Dauerfest) ? DynamicFields_ : PnlDynaHide_);
}

}  // namespace dodovir
