// The pre-input rules that the spring types' pages share, kept in one place so that the pages
// reject the same inputs with the same words and the same focus, and show a spring the same way.
#pragma once

#include "calc/common/PreInput.h"
#include "model/CellIndex.h"

namespace dodovir {

class TFeder;
class TWerkstoff;

// The numbers that both pages hold, as the rules see them: a field that "Berechnung nach Baumaß"
// hides is 0 here (F1, F2, s1, s2, R when ticked; d and n otherwise).
struct TPreInputNumbers {
  bool NachBaumass = false;
  double d = 0, Di = 0, De = 0;
  double F1 = 0, F2 = 0, s1 = 0, s2 = 0, R = 0;
  double L0 = 0, L1 = 0, L2 = 0;
  double n = 0;
};

// The shared numbers of a page's values with the hidden fields as 0.
template <typename TValues>
TPreInputNumbers ShownNumbers(const TValues& v) {
  TPreInputNumbers s{.NachBaumass = v.NachBaumass,
                     .d = v.d, .Di = v.Di, .De = v.De,
                     .F1 = v.F1, .F2 = v.F2, .s1 = v.s1, .s2 = v.s2, .R = v.R,
                     .L0 = v.L0, .L1 = v.L1, .L2 = v.L2,
                     .n = v.n};
  if (s.NachBaumass) {
    s.F1 = s.F2 = s.s1 = s.s2 = s.R = 0;
  } else {
    s.d = s.n = 0;
  }
  return s;
}

// Each check returns Accept when its rule holds, so the caller can go on to the next rule.

// "Bitte wählen Sie einen Werkstoff aus." without a material.
TPreInputResult CheckMaterialChosen(const TWerkstoff* material);

// The first negative (or not finite) number in page order d, Di, De, F1, F2, s1, s2, R, L0, L1,
// L2, n: "Bitte geben Sie gültige Werte ein." with that field.
TPreInputResult CheckValidNumbers(const TPreInputNumbers& v);

// Exactly one of Di and De.
TPreInputResult CheckDiOrDe(const TPreInputNumbers& v);

// The calculation by dimensions needs d, L0 and n; the focus goes to the first one missing.
TPreInputResult CheckDimensionsGiven(const TPreInputNumbers& v);

// The final verdict on forces, travels and lengths for a calculation from loads: no three
// quantities that determine each other, and enough of them to find the working points.
TPreInputResult CheckLoads(const TPreInputNumbers& v);

// Negative or not finite: what no field of the page can hold as a valid number.
bool IsInvalidNumber(double value);

// Value := `value` and Given := (value != 0), as every optional input is taken over.
void TakeInput(TFeder& feder, int cell, double value);

// The end of every accepted pre-input step: the input marks, a new trace, the design calculation,
// the trace written; the calculation's result.
bool CalculateAcceptedInput(TFeder& feder);

// The grade cells take the ticked buttons; a group with no button ticked (0) keeps its grade.
void TakeGrades(TFeder& feder, int gradAbm, int gradKraft);

// --- the way back from a spring to its page ---

// A number field as it shows a spring's cell: the value where the cell is given, else 0 (empty).
double GivenValue(const TFeder& feder, int cell);

// What every page shows of a spring besides its own fields.
struct TSharedPageValues {
  TWerkstoff* Werkstoff = nullptr;
  int GradAbm = 0, GradKraft = 0;
  bool NachBaumass = false;
  double d = 0, Di = 0, De = 0, n = 0;
};
TSharedPageValues SharedPageValues(const TFeder& feder);

template <typename TValues>
void FillSharedPageValues(const TFeder& feder, TValues& values) {
  const TSharedPageValues s = SharedPageValues(feder);
  values.Werkstoff = s.Werkstoff;
  values.GradAbm = s.GradAbm;
  values.GradKraft = s.GradKraft;
  values.NachBaumass = s.NachBaumass;
  values.d = s.d;
  values.Di = s.Di;
  values.De = s.De;
  values.n = s.n;
}

// The forces, travels, rate and lengths of the compression and tension pages.
template <typename TValues>
void FillLoadPageValues(const TFeder& feder, TValues& values) {
  values.F1 = GivenValue(feder, Cell::F1);
  values.F2 = GivenValue(feder, Cell::F2);
  values.s1 = GivenValue(feder, Cell::s1);
  values.s2 = GivenValue(feder, Cell::s2);
  values.R = GivenValue(feder, Cell::R);
  values.L0 = GivenValue(feder, Cell::L0);
  values.L1 = GivenValue(feder, Cell::L1);
  values.L2 = GivenValue(feder, Cell::L2);
}

}  // namespace dodovir
