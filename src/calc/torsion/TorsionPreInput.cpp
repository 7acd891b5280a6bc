// The torsion spring's pre-input rules, their acceptance and the page filled from a spring.
#include "calc/torsion/TorsionPreInput.h"

#include <cmath>
#include <string>
#include <utility>

#include "calc/common/PreInputRules.h"
#include "calc/torsion/TorsionSpring.h"
#include "i18n/Language.h"

namespace dodovir {

namespace {

using F = TPreInputField;
namespace S = Cell::Schenkel;

// The inputs with every hidden field as 0, so that no rule can see what the user cannot.
TTorsionPreInput Shown(const TTorsionPreInput& values) {
  TTorsionPreInput shown = values;
  if (values.NachBaumass) {
    shown.F1 = shown.F2 = shown.M1 = shown.M2 = 0;
  } else {
    shown.d = shown.n = 0;
  }
  return shown;
}

TPreInputResult Reject(std::string message, F focus) {
  return TPreInputResult::Reject(std::move(message), focus);
}

// Without a lever arm no force can be turned into a moment, so it is asked for before anything
// else. The leg lengths cannot be negative on the page; elsewhere they get the same answer.
TPreInputResult CheckLegs(const TTorsionPreInput& v) {
  const auto legRejected = [](F focus) {
    return Reject(
        Translate(12613, "Bitte geben Sie gültige Werte für die Schenkeleigenschaften ein."),
        focus);
  };
  if (!(std::isfinite(v.RH) && v.RH > 0)) return legRejected(F::RH);
  if (IsInvalidNumber(v.LSH)) return legRejected(F::LSH);
  if (IsInvalidNumber(v.LSR)) return legRejected(F::LSR);
  return TPreInputResult::Accept();
}

TPreInputResult CheckValidTorsionNumbers(const TTorsionPreInput& v) {
  const struct {
    double Value;
    F Field;
  } ordered[] = {{v.d, F::d},           {v.Di, F::Di}, {v.De, F::De}, {v.F1, F::F1},
                 {v.F2, F::F2},         {v.M1, F::M1}, {v.M2, F::M2}, {v.Alpha1, F::Alpha1},
                 {v.Alpha2, F::Alpha2}, {v.n, F::n}};
  for (const auto& field : ordered) {
    if (IsInvalidNumber(field.Value)) {
      return Reject(Translate(12620, "Bitte geben Sie gültige Werte ein."), field.Field);
    }
  }
  return TPreInputResult::Accept();
}

// A working point is given by its force or its moment at a leg angle; the second angle is the
// one the spring is designed for, the first point by at most one of F1, M1 and alpha 1.
TPreInputResult CheckLoads(const TTorsionPreInput& v) {
  const bool F1 = v.F1 != 0, F2 = v.F2 != 0, M1 = v.M1 != 0, M2 = v.M2 != 0;
  const bool alpha1 = v.Alpha1 != 0, alpha2 = v.Alpha2 != 0;

  if (F1 && M1) return Reject(Translate(12625, "Bitte geben Sie entweder F1 oder M1 ein."), F::F1);
  if (F2 && M2) return Reject(Translate(12624, "Bitte geben Sie entweder F2 oder M2 ein."), F::F2);
  if (!F2 && !M2) return Reject(Translate(12632, "Bitte geben Sie F2 oder M2 ein."), F::F2);
  if (!alpha2) return Reject(Translate(12630, "Bitte geben Sie alpha2 ein."), F::Alpha2);
  if ((F1 ? 1 : 0) + (M1 ? 1 : 0) + (alpha1 ? 1 : 0) >= 2) {
    const F focus = v.F1 > 0 ? F::F1 : (v.M1 > 0 ? F::M1 : F::Alpha1);
    return Reject(Translate(12641, "Bitte geben Sie nur eine der Größen F1, M1 und alpha1 ein."),
                  focus);
  }
  return TPreInputResult::Accept();
}

}  // namespace

TPreInputResult CheckTorsionPreInput(const TTorsionPreInput& values) {
  const TTorsionPreInput v = Shown(values);

  if (TPreInputResult r = CheckMaterialChosen(v.Werkstoff); !r.Accepted) return r;
  if (TPreInputResult r = CheckLegs(v); !r.Accepted) return r;
  if (TPreInputResult r = CheckValidTorsionNumbers(v); !r.Accepted) return r;
  if (TPreInputResult r = CheckDiOrDe({.Di = v.Di, .De = v.De}); !r.Accepted) return r;

  if (v.NachBaumass) {
    // The spring is described by its dimensions; the loads follow from the angles.
    if (v.d == 0 || v.n == 0) {
      return Reject(Translate(12633, "Bitte geben Sie d und n ein."), v.d == 0 ? F::d : F::n);
    }
    return TPreInputResult::Accept();
  }

  return CheckLoads(v);
}

bool AcceptTorsionPreInput(TSchenkelFeder& feder, const TTorsionPreInput& values) {
  feder.ClearGiven();
  TakeGrades(feder, values.GradAbm, values.GradKraft);
  feder.WSCtrl.Werkstoff = values.Werkstoff;

  // The resting arm always starts at the body's centre; the page offers no other distance.
  for (const auto& [cell, value] : {std::pair{S::RH, values.RH}, std::pair{S::LSH, values.LSH},
                                    std::pair{S::RR, 0.0}, std::pair{S::LSR, values.LSR}}) {
    feder.Float(cell).Value = value;
  }

  feder.Bool(Cell::NachBaumass).Value = values.NachBaumass;
  if (values.NachBaumass) {
    for (const auto& [cell, value] : {std::pair{Cell::d, values.d}, std::pair{Cell::n, values.n}}) {
      feder.Float(cell).Value = value;
      feder.Float(cell).Given = true;
    }
  } else {
    TakeInput(feder, Cell::F1, values.F1);
    TakeInput(feder, Cell::F2, values.F2);
    TakeInput(feder, Cell::M1, values.M1);
    TakeInput(feder, Cell::M2, values.M2);
  }
  TakeInput(feder, Cell::De, values.De);
  TakeInput(feder, Cell::Di, values.Di);
  TakeInput(feder, S::Alpha1, values.Alpha1);
  TakeInput(feder, S::Alpha2, values.Alpha2);

  return CalculateAcceptedInput(feder);
}

TTorsionPreInput FillTorsionPreInput(const TSchenkelFeder& feder) {
  TTorsionPreInput values;
  FillSharedPageValues(feder, values);
  values.F1 = GivenValue(feder, Cell::F1);
  values.F2 = GivenValue(feder, Cell::F2);
  values.M1 = GivenValue(feder, Cell::M1);
  values.M2 = GivenValue(feder, Cell::M2);
  values.Alpha1 = GivenValue(feder, S::Alpha1);
  values.Alpha2 = GivenValue(feder, S::Alpha2);
  values.RH = feder.Val(S::RH);
  values.LSH = feder.Val(S::LSH);
  values.LSR = feder.Val(S::LSR);
  return values;
}

}  // namespace dodovir
