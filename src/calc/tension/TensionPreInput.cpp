// The tension spring's pre-input rules, their acceptance and the page filled from a spring.
#include "calc/tension/TensionPreInput.h"

#include <cmath>
#include <string>
#include <utility>

#include "calc/common/PreInputRules.h"
#include "calc/tension/TensionSpring.h"
#include "i18n/Language.h"
#include "model/Eyes.h"

namespace dodovir {

namespace {

using F = TPreInputField;

constexpr int NoEyeTyp = 14;

TPreInputResult Reject(std::string message, F focus) {
  return TPreInputResult::Reject(std::move(message), focus);
}

// An eye field reads as the page shows it: emptied while the shape does not use it, and without
// a sign, since the field refuses one (a negative or unreadable value leaves it empty).
double EyeField(double value, bool open) { return open && !IsInvalidNumber(value) ? value : 0; }

// The values with every eye field as its end's shape leaves it.
TTensionPreInput WithShownEyes(const TTensionPreInput& values) {
  TTensionPreInput v = values;
  const TEyePanel one = EyePanelOf(v.Oese1), two = EyePanelOf(v.Oese2);
  v.LH1 = EyeField(v.LH1, one.HeightOpen);
  v.m1 = EyeField(v.m1, one.HeightOpen);
  v.NfW1 = EyeField(v.NfW1, one.CoilsOpen);
  v.LH2 = EyeField(v.LH2, two.HeightOpen);
  v.m2 = EyeField(v.m2, two.HeightOpen);
  v.NfW2 = EyeField(v.NfW2, two.CoilsOpen);
  return v;
}

TPreInputResult CheckEyes(const TTensionPreInput& v) {
  if (v.Oese1 == nullptr || v.Oese2 == nullptr) {
    return Reject(Translate(12611, "Bitte wählen Sie beide Ösenformen aus."),
                  v.Oese1 != nullptr ? F::EyeShape2 : F::EyeShape1);
  }
  if (IsNoEye(v.Oese1) != IsNoEye(v.Oese2)) {
    return Reject(Translate(12614, "\"Keine Öse\" darf nur beidseitig gewählt werden."),
                  IsNoEye(v.Oese1) ? F::EyeShape2 : F::EyeShape1);
  }
  // An end piece is screwed or rolled into coils that do not spring; the calculation needs them.
  const struct {
    const TOese* Eye;
    double Coils;
    F Field;
  } ends[] = {{v.Oese1, v.NfW1, F::NfW1}, {v.Oese2, v.NfW2, F::NfW2}};
  for (const auto& end : ends) {
    if (end.Eye->Einsatz && end.Coils == 0) {
      return Reject(Translate(12612, "Bitte geben Sie die \"nicht federnden Windungen\" ein."),
                    end.Field);
    }
  }
  return TPreInputResult::Accept();
}

// By dimensions: a spring without eyes is a plain coil body, where two of d, L0, n give the third.
TPreInputResult CheckDimensions(const TTensionPreInput& values, const TPreInputNumbers& v) {
  if (!IsNoEye(values.Oese1)) return CheckDimensionsGiven(v);
  const int given = (v.d > 0 ? 1 : 0) + (v.L0 > 0 ? 1 : 0) + (v.n > 0 ? 1 : 0);
  if (given != 2) {
    // clang-format off
    return Reject(Translate(12635, "Bitte geben Sie bei der Baumaßberechnung \"ohne Ösen\" zwei der Größen d, L0, n ein."), F::L0);
    // clang-format on
  }
  return TPreInputResult::Accept();
}

}  // namespace

bool IsNoEye(const TOese* eye) { return eye != nullptr && eye->Typ == NoEyeTyp; }

TEyePanel EyePanelOf(const TOese* eye) {
  if (eye == nullptr) return {};
  return {eye->Regel, !IsNoEye(eye), eye->Einsatz};
}

TPreInputResult CheckTensionPreInput(const TTensionPreInput& values) {
  const TTensionPreInput shown = WithShownEyes(values);
  // Hidden fields are 0 here, so no rule can see what the user cannot.
  const TPreInputNumbers v = ShownNumbers(shown);

  if (auto rule = CheckMaterialChosen(shown.Werkstoff); !rule.Accepted) return rule;
  if (auto rule = CheckEyes(shown); !rule.Accepted) return rule;
  if (auto rule = CheckValidNumbers(v); !rule.Accepted) return rule;
  // F0 may be negative, but it must be a number.
  if (!std::isfinite(shown.F0)) {
    return Reject(Translate(12620, "Bitte geben Sie gültige Werte ein."), F::F0);
  }
  if (auto rule = CheckDiOrDe(v); !rule.Accepted) return rule;

  const bool noEyes = IsNoEye(shown.Oese1);  // the eye rules made both ends alike
  if (!v.NachBaumass && noEyes && (v.L0 != 0 || v.L1 != 0 || v.L2 != 0)) {
    // Without eyes only the body has a length, which the calculation by dimensions takes.
    return Reject(
        JoinTexts(12615, "\r\n\n",
                  "Wenn \"Keine Öse\" gewählt ist, sind keine Längeneingaben möglich (L0, L1, L2)."
                  "\r\n\nOder führen Sie eine Berechnung nach Baumaß durch.",
                  12616),
        v.L0 != 0 ? F::L0 : (v.L1 != 0 ? F::L1 : F::L2));
  }
  if (v.NachBaumass) return CheckDimensions(shown, v);
  return CheckLoads(v);
}

bool AcceptTensionPreInput(TZugFeder& feder, const TTensionPreInput& values) {
  const TTensionPreInput v = WithShownEyes(values);
  feder.ClearGiven();
  TakeGrades(feder, v.GradAbm, v.GradKraft);
  feder.WSCtrl.Werkstoff = v.Werkstoff;
  feder.Eye(Cell::Oese1).Oese = v.Oese1;
  feder.Eye(Cell::Oese2).Oese = v.Oese2;

  // Eye heights stay starting values of the calculation, which fills in a missing one.
  for (const auto& [cell, value] :
       {std::pair{Cell::Zug::LH1, v.LH1}, std::pair{Cell::Zug::LH2, v.LH2},
        std::pair{Cell::Zug::NfW1, v.NfW1}, std::pair{Cell::Zug::NfW2, v.NfW2},
        std::pair{Cell::Zug::m1, v.m1}, std::pair{Cell::Zug::m2, v.m2}}) {
    feder.Float(cell).Value = value;
  }

  feder.Bool(Cell::NachBaumass).Value = v.NachBaumass;
  if (v.NachBaumass) {
    // Without eyes only two of d and n may be given; the calculation finds the missing one.
    TakeInput(feder, Cell::d, v.d);
    TakeInput(feder, Cell::n, v.n);
  } else {
    TakeInput(feder, Cell::F1, v.F1);
    TakeInput(feder, Cell::F2, v.F2);
    TakeInput(feder, Cell::s1, v.s1);
    TakeInput(feder, Cell::s2, v.s2);
    TakeInput(feder, Cell::R, v.R);
  }
  TakeInput(feder, Cell::De, v.De);
  TakeInput(feder, Cell::Di, v.Di);
  // An empty F0 is an initial tension of 0, not a value for the calculation to find.
  feder.Float(Cell::F0).Value = v.F0;
  feder.Float(Cell::F0).Given = true;
  TakeInput(feder, Cell::L0, v.L0);
  TakeInput(feder, Cell::L1, v.L1);
  TakeInput(feder, Cell::L2, v.L2);

  return CalculateAcceptedInput(feder);
}

TTensionPreInput FillTensionPreInput(const TZugFeder& feder) {
  TTensionPreInput values;
  values.Oese1 = feder.Eye(Cell::Oese1).Oese;
  values.Oese2 = feder.Eye(Cell::Oese2).Oese;
  // The eye fields show the cells whatever their Given flags, as far as the shapes use them.
  values.LH1 = feder.Val(Cell::Zug::LH1);
  values.NfW1 = feder.Val(Cell::Zug::NfW1);
  values.m1 = feder.Val(Cell::Zug::m1);
  values.LH2 = feder.Val(Cell::Zug::LH2);
  values.NfW2 = feder.Val(Cell::Zug::NfW2);
  values.m2 = feder.Val(Cell::Zug::m2);
  values = WithShownEyes(values);
  FillSharedPageValues(feder, values);
  FillLoadPageValues(feder, values);
  values.F0 = GivenValue(feder, Cell::F0);
  return values;
}

}  // namespace dodovir
