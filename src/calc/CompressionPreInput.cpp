// The compression spring's pre-input rules, their acceptance and the page filled from a spring.
#include "calc/CompressionPreInput.h"

#include <utility>

#include "calc/CompressionSpring.h"
#include "calc/PreInputRules.h"

namespace dodovir {

// The common rules are tried in order, and the first rejection is returned. Only when material,
// numbers and Di/De all pass does the mode decide between the dimension and the load checks.
TPreInputResult CheckCompressionPreInput(const TCompressionPreInput& values) {
  // Hidden fields are 0 here, so no rule can see what the user cannot.
  const TPreInputNumbers v = ShownNumbers(values);
  for (const TPreInputResult& rule :
       {CheckMaterialChosen(values.Werkstoff), CheckValidNumbers(v), CheckDiOrDe(v)}) {
    if (!rule.Accepted) return rule;
  }
  // By dimensions the spring is fully described; forces follow from it.
  if (v.NachBaumass) return CheckDimensionsGiven(v);
  return CheckLoads(v);
}

bool AcceptCompressionPreInput(TDruckFeder& feder, const TCompressionPreInput& values) {
  // Given flags from an earlier input are cleared first, so only what this page holds counts as
  // input.
  feder.ClearGiven();

  TakeGrades(feder, values.GradAbm, values.GradKraft);
  feder.WSCtrl.Werkstoff = values.Werkstoff;
  feder.Bool(Cell::Dauerfest).Value = values.Dauerfest;

  feder.Bool(Cell::NachBaumass).Value = values.NachBaumass;
  if (values.NachBaumass) {
    // By dimensions, d and n are marked given whatever their value. The forces, travels and rate
    // are not taken, so the calculation derives them.
    for (const auto& [cell, value] : {std::pair{Cell::d, values.d}, std::pair{Cell::n, values.n}}) {
      feder.Float(cell).Value = value;
      feder.Float(cell).Given = true;
    }
  } else {
    TakeInput(feder, Cell::F1, values.F1);
    TakeInput(feder, Cell::F2, values.F2);
    TakeInput(feder, Cell::s1, values.s1);
    TakeInput(feder, Cell::s2, values.s2);
    TakeInput(feder, Cell::R, values.R);
  }
  // Diameters and lengths are taken in both modes.
  TakeInput(feder, Cell::De, values.De);
  TakeInput(feder, Cell::Di, values.Di);
  TakeInput(feder, Cell::L0, values.L0);
  TakeInput(feder, Cell::L1, values.L1);
  TakeInput(feder, Cell::L2, values.L2);

  return CalculateAcceptedInput(feder);
}

TCompressionPreInput FillCompressionPreInput(const TDruckFeder& feder) {
  // A calculated value shows as 0, so it does not come back as input. Accepting this page again
  // gives the spring the same given cells.
  const auto given = [&feder](int cell) { return feder.Given(cell) ? feder.Val(cell) : 0.0; };
  TCompressionPreInput values;
  values.Werkstoff = feder.WSCtrl.Werkstoff;
  values.Dauerfest = feder.Flag(Cell::Dauerfest);
  values.GradAbm = feder.Grade(Cell::GradAbm).Grade;
  values.GradKraft = feder.Grade(Cell::GradKraft).Grade;
  values.NachBaumass = feder.Flag(Cell::NachBaumass);
  values.d = given(Cell::d);
  values.Di = given(Cell::Di);
  values.De = given(Cell::De);
  values.F1 = given(Cell::F1);
  values.F2 = given(Cell::F2);
  values.s1 = given(Cell::s1);
  values.s2 = given(Cell::s2);
  values.R = given(Cell::R);
  values.L0 = given(Cell::L0);
  values.L1 = given(Cell::L1);
  values.L2 = given(Cell::L2);
  values.n = given(Cell::n);
  return values;
}

}  // namespace dodovir
