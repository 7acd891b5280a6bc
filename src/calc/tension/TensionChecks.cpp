// The tension spring's manufacturing tolerances of the quality grades and the messages for every
// limit its results break, the eyes among them.
#include <cmath>
#include <string>

#include "calc/common/Formulas.h"
#include "calc/tension/TensionSpring.h"
#include "calc/common/Tolerances.h"
#include "i18n/Language.h"
#include "model/Eyes.h"
#include "model/Materials.h"

namespace dodovir {

namespace {

// L0 may differ from Lk + LH1 + LH2 by this much (mm) before the eyes count as not adjusted.
constexpr double EyeLengthTolerance = 0.1;
// Rounding of the sum must not turn a difference of exactly 0.1 into a message.
constexpr double EyeLengthRounding = 1e-9;

}  // namespace

void TZugFeder::CalcTolerances() {
  InitLoadPoints();

  const int gradAbm = Grade(Cell::GradAbm).Grade;
  const double w = Val(Cell::w);
  const TWerkstoff* material = WSCtrl.Werkstoff;
  double tolD = 0;
  if (material != nullptr && material->TolDefiniert) {
    tolD = TensionCoilDiameterTolerance(gradAbm, w, Val(Cell::D));
  }
  for (int cell : {Cell::TolD, Cell::TolDi, Cell::TolDe}) Put(cell, tolD);

  const double B = ForceToleranceBase(Val(Cell::d), Val(Cell::D));
  const double N = CoilFactorTension(Val(Cell::n));
  const double Q = GradeFactor(Grade(Cell::GradKraft).Grade);
  for (const auto& [force, tolerance] :
       {std::pair{Cell::F0, Cell::Zug::TolF0}, std::pair{Cell::F1, Cell::Zug::TolF1},
        std::pair{Cell::F2, Cell::Zug::TolF2}}) {
    const double F = Val(force);
    Put(tolerance, F != 0 ? (B * N + 1.5 * F / 100) * Q : 0);
  }

  Put(Cell::TolL0, LengthTolerance(gradAbm, w, Val(Cell::L0)));
  Put(Cell::Zug::TolOesenStellung, EyePositionTolerance(w, Val(Cell::n)) * GradeFactor(gradAbm));
}

bool TZugFeder::EyesAdjusted() const {
  const TOese* eye1 = Eye(Cell::Oese1).Oese;
  const TOese* eye2 = Eye(Cell::Oese2).Oese;
  const double LH1 = Val(Cell::Zug::LH1), LH2 = Val(Cell::Zug::LH2);
  if (LH1 < 0 || LH2 < 0 || eye1 == nullptr || eye2 == nullptr) return false;
  if (std::abs(Val(Cell::L0) - (Val(Cell::Zug::Lk) + LH1 + LH2)) >
      EyeLengthTolerance + EyeLengthRounding) {
    return false;
  }
  // An eye without its height has not been through the adjustment yet.
  return !(LH1 == 0 && !IsKeine(eye1)) && !(LH2 == 0 && !IsKeine(eye2));
}

bool TZugFeder::EyeHeightsInTolerance() const {
  const double Di = Val(Cell::Di);
  for (const auto& [eye, lh] :
       {std::pair{Cell::Oese1, Cell::Zug::LH1}, std::pair{Cell::Oese2, Cell::Zug::LH2}}) {
    const TOese* shape = Eye(eye).Oese;
    if (IsKeine(shape)) continue;
    if (!TLstOese::CheckLHDi(shape, Di != 0 ? Val(lh) / Di : 0)) return false;
  }
  return true;
}

void TZugFeder::CheckResults() {
  StartChecks();
  auto add = [this](std::string text, int code) { Meldungen.push_back({std::move(text), code}); };
  const std::string smaller = Translate(12002, "kleiner");
  const std::string larger = Translate(12003, "größer");
  auto caption = [this](int cell) -> const std::string& { return Float(cell).Caption; };
  auto exceeds = [&](int a, int b, int code) {
    if (Val(a) > Val(b)) add(caption(a) + " " + larger + " " + caption(b), code);
  };

  // A force given below F0 at a positive travel makes the rate negative while every force and
  // travel stays positive; it is as invalid as they would be.
  bool negative = false;
  for (int cell : {Cell::L0, Cell::L1, Cell::L2, Cell::Ln, Cell::s1, Cell::s2, Cell::sn, Cell::F0,
                   Cell::F1, Cell::F2, Cell::Fn, Cell::R}) {
    if (Val(cell) < 0) negative = true;
  }
  if (negative) add(Translate(12000, "Ungültige Ergebnisse (negative Werte)"), 0);
  exceeds(Cell::d, Cell::dMax, 0);
  if (Val(Cell::nt) < 3) add(caption(Cell::nt) + " " + smaller + " 3", 0);
  if (Val(Cell::n) < 3) add(caption(Cell::n) + " " + smaller + " 3", 13);
  exceeds(Cell::Zug::Lk, Cell::L0, 17);
  exceeds(Cell::F1, Cell::F2, 0);
  exceeds(Cell::F2, Cell::Fn, 15);
  exceeds(Cell::F1, Cell::Fn, 15);
  if (Val(Cell::w) < 4) add(caption(Cell::w) + " " + smaller + " 4", 14);
  if (Val(Cell::Zug::RatioK2) > RatioTolerance)
    add(Translate(12030, "Zul. Schubspannung überschritten (tau k2  >  tau zul)"), 11);
  if (Val(Cell::Zug::RatioKn) > RatioTolerance)
    add(Translate(12031, "Zul. Schubspannung überschritten (tau kn  >  tau zul)"), 12);
  if (!EyesAdjusted()) add(Translate(12032, "Ösenanpassung durchführen"), 16);
  if (!EyeHeightsInTolerance()) {
    add(Translate(12033, "Ösenhöhenfaktor außerhalb der Toleranz"), 18);
  }
}

}  // namespace dodovir
