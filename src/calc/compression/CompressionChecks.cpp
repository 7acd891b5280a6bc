// The compression spring's manufacturing tolerances of the quality grades and the messages for
// every limit its results break.
#include <string>

#include "calc/compression/CompressionSpring.h"
#include "calc/common/Formulas.h"
#include "calc/common/Tolerances.h"
#include "i18n/Language.h"
#include "model/Materials.h"

namespace dodovir {

// Fills every tolerance cell from the current results, so d, D, w, n, R, F1, F2, L0 and De must
// already hold their values. The dimension grade drives the diameter, length and squareness
// tolerances, and the force grade drives only the force tolerances.
void TDruckFeder::CalcTolerances() {
  AfterLoad();  // the load-point case follows the Given forces

  const int gradAbm = Grade(Cell::GradAbm).Grade;
  const TWerkstoff* material = WSCtrl.Werkstoff;
  double tolD = 0;
  // Without a material, or with one whose tolerances are not defined, tolD stays 0, and that 0
  // goes into all four diameter tolerance cells.
  if (material != nullptr && material->TolDefiniert) {
    tolD = CoilDiameterTolerance(gradAbm, Val(Cell::w), Val(Cell::D));
  }
  for (int cell : {Cell::TolD, Cell::TolDi, Cell::TolDe, Cell::TolDec}) Put(cell, tolD);

  const double AF = ForceToleranceBase(Val(Cell::d), Val(Cell::D));
  const double kF = CoilFactorCompression(Val(Cell::n));
  const double QF = GradeFactor(Grade(Cell::GradKraft).Grade);
  // A force of 0 gets no tolerance at all, rather than the bare AF * kF * QF term. Example: with
  // AF * kF = 0.5, F = 100 and QF = 1, the result is (0.5 + 1.5) * 1 = 2 N.
  auto forceTolerance = [&](double F) { return F != 0 ? (AF * kF + 1.5 * F / 100) * QF : 0; };
  Put(Cell::TolF1, forceTolerance(Val(Cell::F1)));
  Put(Cell::TolF2, forceTolerance(Val(Cell::F2)));

  const double QL = GradeFactor(gradAbm);
  const double R = Val(Cell::R);
  // Dividing the force tolerance term by the rate turns it into a length. Example: AF * kF = 0.5,
  // QL = 1 and R = 2 give 0.25 mm. A rate of 0 yields 0 instead of dividing.
  Put(Cell::TolL0, R != 0 ? AF * kF * QL / R : 0);

  // Squareness and parallelism are toleranced only where the ends are ground flat.
  static constexpr double PerL0[] = {0.03, 0.05, 0.08};
  static constexpr double PerDe[] = {0.015, 0.03, 0.06};
  // Both cells are cleared first, so ends that are not ground, or a grade outside 1..3, leave no
  // value from an earlier run. The grade check also keeps the index inside the three-entry tables.
  Put(Cell::e1, 0);
  Put(Cell::e2, 0);
  if (Flag(Cell::Geschliffen) && gradAbm >= 1 && gradAbm <= 3) {
    // Example for grade 2: L0 = 50 gives e1 = 50 * 0.05 = 2.5 mm, and De = 20 gives e2 = 20 * 0.03
    // = 0.6 mm.
    Put(Cell::e1, Val(Cell::L0) * PerL0[gradAbm - 1]);
    Put(Cell::e2, Val(Cell::De) * PerDe[gradAbm - 1]);
  }
}

void TDruckFeder::CheckResults() {
  // Every rule below is tested on its own, so one design can collect several messages, each with
  // its own code.
  StartChecks();
  auto add = [this](std::string text, int code) { Meldungen.push_back({std::move(text), code}); };
  const std::string smaller = Translate(12002, "kleiner");
  const std::string larger = Translate(12003, "größer");
  auto caption = [this](int cell) -> const std::string& { return Float(cell).Caption; };
  auto symbol = [this](int cell) -> const std::string& { return Float(cell).Symbol; };

  bool negative = false;
  for (int cell : {Cell::L0, Cell::L1, Cell::L2, Cell::Ln, Cell::Lc, Cell::s1, Cell::s2, Cell::sn,
                   Cell::sc, Cell::F1, Cell::F2, Cell::Fn, Cell::Fc}) {
    if (Val(cell) < 0) negative = true;
  }
  if (negative) add(Translate(12000, "Ungültige Ergebnisse (negative Werte)"), 0);
  // The negated form `!(a >= b)` also fires when either value is NaN. The same holds for the
  // checks on nt, n, w and Ratio2.
  if (!(0.7 * Val(Cell::Di) >= Val(Cell::St)))
    add(Translate(12001, "Fertigung nicht möglich! (St. > 0.7*Di)"), 4);
  if (Val(Cell::d) > Val(Cell::dMax))
    add(caption(Cell::d) + " " + larger + " " + caption(Cell::dMax), 0);
  if (!(Val(Cell::nt) >= 3)) add(caption(Cell::nt) + " " + smaller + " 3", 6);
  if (!(Val(Cell::n) >= 2)) add(caption(Cell::n) + " " + smaller + " 2", 5);
  if (Val(Cell::F1) > Val(Cell::F2))
    add(symbol(Cell::F1) + " " + larger + " " + symbol(Cell::F2), 0);
  if (Val(Cell::F2) > Val(Cell::Fn))
    add(symbol(Cell::F2) + " " + larger + " " + symbol(Cell::Fn), 8);
  if (Val(Cell::F1) > Val(Cell::Fn))
    add(symbol(Cell::F1) + " " + larger + " " + symbol(Cell::Fn), 8);
  if (!(Val(Cell::w) >= 4)) add(caption(Cell::w) + " " + smaller + " 4", 7);
  if (!(Val(Cell::Ratio2) <= RatioTolerance))
    add(Translate(12014, "Zul. Schubspannung überschritten (tau 2  >  tau zul)"), 1);
  // The fatigue limits concern dynamic loading only.
  if (Flag(Cell::Dauerfest)) {
    if (!(Val(Cell::RatioK2) <= RatioTolerance))
      add(Translate(12015, "Zul. Oberspannung überschritten (tau k2  >  tau ko zul)"), 2);
    if (!(Val(Cell::RatioKh) <= RatioTolerance))
      add(Translate(12016, "Zul. Hubspannung überschritten (tau kh  >  tau kh zul)"), 3);
  }
}

}  // namespace dodovir
