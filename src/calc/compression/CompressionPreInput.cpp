// The compression spring's pre-input rules, their acceptance and the page filled from a spring.
#include "calc/compression/CompressionPreInput.h"

#include <utility>

#include "calc/compression/CompressionSpring.h"
#include "calc/common/PreInputRules.h"

namespace dodovir {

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
  feder.ClearGiven();

  TakeGrades(feder, values.GradAbm, values.GradKraft);
  feder.WSCtrl.Werkstoff = values.Werkstoff;
  feder.Bool(Cell::Dauerfest).Value = values.Dauerfest;

  feder.Bool(Cell::NachBaumass).Value = values.NachBaumass;
  if (values.NachBaumass) {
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
  TakeInput(feder, Cell::De, values.De);
  TakeInput(feder, Cell::Di, values.Di);
  TakeInput(feder, Cell::L0, values.L0);
  TakeInput(feder, Cell::L1, values.L1);
  TakeInput(feder, Cell::L2, values.L2);

  return CalculateAcceptedInput(feder);
}

TCompressionPreInput FillCompressionPreInput(const TDruckFeder& feder) {
  TCompressionPreInput values;
  FillSharedPageValues(feder, values);
  FillLoadPageValues(feder, values);
  values.Dauerfest = feder.Flag(Cell::Dauerfest);
  return values;
}

}  // namespace dodovir
