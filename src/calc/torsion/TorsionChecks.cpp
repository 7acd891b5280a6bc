// The torsion spring's manufacturing tolerances of the quality grades and the messages for every
// limit its results break.
#include <cmath>
#include <initializer_list>
#include <string>

#include "calc/common/Formulas.h"
#include "calc/common/Tolerances.h"
#include "calc/torsion/TorsionSpring.h"
#include "i18n/Language.h"
#include "model/Materials.h"

namespace dodovir {

namespace S = Cell::Schenkel;

// Fills the tolerance cells from the two quality grades: qd (from the dimension grade) scales the
// diameter, angle and body-length tolerances, and qf (from the force grade) scales the moment
// tolerance.
void TSchenkelFeder::CalcTolerances() {
  InitLoadPoints();

  const TWerkstoff* material = WSCtrl.Werkstoff;
  const int gradAbm = Grade(Cell::GradAbm).Grade;
  const double qd = GradeFactor(gradAbm);
  const double qf = GradeFactor(Grade(Cell::GradKraft).Grade);
  const double d = Val(Cell::d), n = Val(Cell::n), w = Val(Cell::w);

  double tolD = 0;
  // Without a material, or one whose tolerances are not defined, the diameter tolerances stay 0.
  if (material != nullptr && material->TolDefiniert) {
    tolD = TorsionCoilDiameterTolerance(gradAbm, d, Val(Cell::D));
  }
  // D, Di and De all get the same tolerance.
  for (int cell : {Cell::TolD, Cell::TolDi, Cell::TolDe}) Put(cell, tolD);

  // One moment is toleranced: the given one, M2 unless only M1 was given.
  Put(S::TolM1, 0);
  // Both moment tolerances are cleared first, so the moment not chosen below keeps 0.
  Put(S::TolM2, 0);
  // f is 0 when n or w is not positive, which skips the division below; e.g. n = 1, w = 4 gives f
  // = 1 · 2 = 2.
  const double f = n > 0 && w > 0 ? Power(n, 0.24) * std::sqrt(w) : 0;
  if (material != nullptr && f != 0 && d > 0) {
    const double tolM = d * d * d * (1.3 * material->MomentToleranceConstant) * qf / f;
    // Only M1 given puts the value into TolM1; any other combination puts it into TolM2.
    Put(Given(Cell::M2) || !Given(Cell::M1) ? S::TolM2 : S::TolM1, tolM);
  }

  Put(S::TolF1, 0);
  Put(S::TolF2, 0);

  Put(S::TolAlpha, 0);
  if (w > 0 && n > 0) Put(S::TolAlpha, Power(n, 0.76) * 2.4 * std::sqrt(w) * qd);

  // h is the coil factor of the body-length tolerance, e.g. n = 2 gives 0.8 + 0.803 − 0.083 ≈
  // 1.52; with n = 0 it is 0, so TolLk0 is 0 too.
  const double h = n > 0 ? 8 / (5 * n) + 0.803 - 1 / (3 * n * n) : 0;
  Put(S::TolLk0, 0);
  if (d > 0 && w > 0) {
    Put(S::TolLk0, Power(d, 0.83) * 0.06 * (0.01 * Power(w, 2.5) + 1) * n * h * qd);
  }
}

// Appends one message with its code to Meldungen for each limit broken; several checks can add
// messages in the same run.
void TSchenkelFeder::CheckResults() {
  StartChecks();
  auto add = [this](std::string text, int code) { Meldungen.push_back({std::move(text), code}); };
  const std::string larger = Translate(12003, "größer");
  auto exceeds = [&](int a, int b, int code) {
    if (Val(a) > Val(b)) add(Float(a).Caption + " " + larger + " " + Float(b).Caption, code);
  };
  auto anyNegative = [this](std::initializer_list<int> cells) {
    for (int cell : cells)
      if (Val(cell) < 0) return true;
    return false;
  };

  // All negative lengths, angles, forces and moments together produce one message.
  if (anyNegative({S::Lk0, S::Lk1, S::Lk2, S::Lkn, S::Alpha1, S::Alpha2, S::AlphaN, Cell::F1,
                   Cell::F2, Cell::Fn, Cell::M1, Cell::M2, Cell::Mn})) {
    add(Translate(12000, "Ungültige Ergebnisse (negative Werte)"), 0);
  }
  if (anyNegative({S::Beta1, S::Beta2, S::BetaN})) {
    add(Translate(12052, "Schenkelabbiegung unzulässig"), 24);
  }
  exceeds(Cell::d, Cell::dMax, 0);
  exceeds(Cell::M1, Cell::M2, 0);
  exceeds(Cell::M2, Cell::Mn, 23);
  // M2 > Mn and M1 > Mn each add their own message with code 23.
  exceeds(Cell::M1, Cell::Mn, 23);
  if (Val(S::RatioQ2) > RatioLimit2) {
    add(Translate(12050, "Zul. Biegespannung überschritten (sigma q2  >  0.90 * sigma zul)"), 21);
  }
  if (Val(S::RatioQn) > RatioLimitN) {
    add(Translate(12051, "Zul. Biegespannung überschritten (sigma qn  >  sigma zul)"), 22);
  }
}

}  // namespace dodovir
