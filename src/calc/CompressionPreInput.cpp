// The compression spring's pre-input rules, their acceptance and the page filled from a spring.
#include "calc/CompressionPreInput.h"

#include <cmath>
#include <string>
#include <utility>

#include "calc/CompressionSpring.h"
#include "i18n/Language.h"
#include "model/Trace.h"

namespace dodovir {

namespace {

using F = TPreInputField;

// The inputs with every hidden field as 0, so that no rule can see what the user cannot.
TCompressionPreInput Shown(const TCompressionPreInput& values) {
  TCompressionPreInput shown = values;
  if (values.NachBaumass) {
    shown.F1 = shown.F2 = shown.s1 = shown.s2 = shown.R = 0;
  } else {
    shown.d = shown.n = 0;
  }
  return shown;
}

bool Invalid(double value) { return !std::isfinite(value) || value < 0; }

TPreInputResult Reject(std::string message, F focus) {
  return TPreInputResult::Reject(std::move(message), focus);
}

// The rules that only concern forces, travels and lengths (all given values are positive here).
TPreInputResult CheckLoads(const TCompressionPreInput& v) {
  const bool R = v.R != 0, F1 = v.F1 != 0, F2 = v.F2 != 0, s1 = v.s1 != 0, s2 = v.s2 != 0;
  const bool L0 = v.L0 != 0, L1 = v.L1 != 0, L2 = v.L2 != 0;

  // Three quantities that determine each other leave nothing for the calculation to do.
  if (R && F2 && s2) {
    return Reject(Translate(12642, "Bitte geben Sie nur maximal zwei der Größen R, F2, s2 ein."),
                  F::F2);
  }
  if (R && F1 && s1) {
    return Reject(Translate(12643, "Bitte geben Sie nur maximal zwei der Größen R, F1, s1 ein."),
                  F::F1);
  }
  if (L0 && L2 && s2) {
    return Reject(Translate(12644, "Bitte geben Sie nur maximal zwei der Größen L0, L2, s2 ein."),
                  F::L0);
  }
  if (L0 && L1 && s1) {
    return Reject(Translate(12645, "Bitte geben Sie nur maximal zwei der Größen L0, L1, s1 ein."),
                  F::L0);
  }
  if (F2 && s2 && F1 && s1) {
    return Reject(
        Translate(12646, "Bitte geben Sie nur maximal drei der Größen F2, s2, F1, s1 ein."), F::s1);
  }

  if (!L0 && !L1 && !L2) {
    if ((R && F2) || (R && F1) || (F2 && s2) || (F1 && s1)) return TPreInputResult::Accept();
    const F focus = (!F1 && !F2) ? F::F2 : (F2 ? F::s2 : F::s1);
    return Reject(Translate(12650, "Bitte geben Sie mindestens eine Kraft und s oder R ein."),
                  focus);
  }

  // Two working points with their lengths give the rate.
  if (F1 && F2 && L1 && L2) {
    if (R || s1 || s2) {
      return Reject(JoinTexts(12690, "\n",
                              "Die Federwege sind überbestimmt.\n"
                              "Bitte geben Sie z.B. bei R, s1 und s2 keinen Wert ein.",
                              12663),
                    s1 ? F::s1 : (s2 ? F::s2 : F::R));
    }
    if (L0) {
      return Reject(JoinTexts(12690, "\n",
                              "Die Federwege sind überbestimmt.\n"
                              "Bitte geben Sie z.B. bei LO keinen Wert ein.",
                              12660),
                    F::L0);
    }
    return TPreInputResult::Accept();
  }

  // L0 - L2 gives s2.
  if (F2 && L2 && L0) {
    if (R) {
      return Reject(JoinTexts(12691, "\n",
                              "Der Federweg s2 ist überbestimmt.\n"
                              "Bitte geben Sie bei R, L0 oder L2 keinen Wert ein.",
                              12670),
                    F::R);
    }
    if (F1 && s1) {
      return Reject(JoinTexts(12694, "\n",
                              "Die Federrate ist überbestimmt.\n"
                              "Bitte geben Sie z.B. bei F1 und s1 keine Werte ein.",
                              12662),
                    F::F1);
    }
    return TPreInputResult::Accept();
  }

  // L0 - L1 gives s1.
  if (F1 && L1 && L0) {
    if (R) {
      return Reject(JoinTexts(12692, "\n",
                              "Der Federweg s1 ist überbestimmt.\n"
                              "Bitte geben Sie bei R, L0 oder L1 keinen Wert ein.",
                              12671),
                    F::R);
    }
    if (F2 && s2) {
      return Reject(JoinTexts(12694, "\n",
                              "Die Federrate ist überbestimmt.\n"
                              "Bitte geben Sie z.B. bei F2 und s2 keine Werte ein.",
                              12661),
                    F::F2);
    }
    return TPreInputResult::Accept();
  }

  // Once a length is given, the second working point must be known.
  if (!F2 && !s2) return Reject(Translate(12631, "Bitte geben Sie F2 oder s2 ein."), F::F2);
  if (!R && !(F2 && s2) && !(F1 && s1)) {
    const F focus = !F2 ? F::F2 : (!s2 ? F::s2 : (!F1 ? F::F1 : F::s1));
    return Reject(Translate(12651, "Bitte geben Sie mindestens eine Kraft und einen Federweg ein."),
                  focus);
  }
  if ((L0 ? 1 : 0) + (L1 ? 1 : 0) + (L2 ? 1 : 0) != 1) {
    const F focus = v.L1 > 0 ? F::L1 : (v.L2 > 0 ? F::L2 : F::L0);
    return Reject(Translate(12640, "Bitte geben Sie nur eine der Längen L0, L1 und L2 ein."),
                  focus);
  }
  return TPreInputResult::Accept();
}

// Value and Given := (value != 0), as every optional input is taken over.
void Take(TDruckFeder& feder, int cell, double value) {
  TFloatCtrl& c = feder.Float(cell);
  c.Value = value;
  c.Given = value != 0;
}

}  // namespace

TPreInputResult CheckCompressionPreInput(const TCompressionPreInput& values) {
  const TCompressionPreInput v = Shown(values);

  if (v.Werkstoff == nullptr) {
    return Reject(Translate(12610, "Bitte wählen Sie einen Werkstoff aus."), F::Material);
  }

  const struct {
    double Value;
    F Field;
  } ordered[] = {{v.d, F::d},   {v.Di, F::Di}, {v.De, F::De}, {v.F1, F::F1},
                 {v.F2, F::F2}, {v.s1, F::s1}, {v.s2, F::s2}, {v.R, F::R},
                 {v.L0, F::L0}, {v.L1, F::L1}, {v.L2, F::L2}, {v.n, F::n}};
  for (const auto& field : ordered) {
    if (Invalid(field.Value)) {
      return Reject(Translate(12620, "Bitte geben Sie gültige Werte ein."), field.Field);
    }
  }

  if ((v.Di != 0) == (v.De != 0)) {
    return Reject(Translate(12621, "Bitte geben Sie entweder Di oder De ein."),
                  v.De != 0 ? F::De : F::Di);
  }

  if (v.NachBaumass) {
    // The spring is fully described by its dimensions; forces follow from them.
    if (v.d == 0 || v.L0 == 0 || v.n == 0) {
      const F focus = v.d == 0 ? F::d : (v.L0 == 0 ? F::L0 : F::n);
      return Reject(Translate(12634, "Bitte geben Sie d, L0 und n ein."), focus);
    }
    return TPreInputResult::Accept();
  }

  return CheckLoads(v);
}

bool AcceptCompressionPreInput(TDruckFeder& feder, const TCompressionPreInput& values) {
  feder.ClearGiven();

  // No ticked button keeps the grade, as the radio group does.
  if (values.GradAbm >= 1 && values.GradAbm <= 3) feder.Grade(Cell::GradAbm).Grade = values.GradAbm;
  if (values.GradKraft >= 1 && values.GradKraft <= 3) {
    feder.Grade(Cell::GradKraft).Grade = values.GradKraft;
  }
  feder.WSCtrl.Werkstoff = values.Werkstoff;
  feder.Bool(Cell::Dauerfest).Value = values.Dauerfest;

  feder.Bool(Cell::NachBaumass).Value = values.NachBaumass;
  if (values.NachBaumass) {
    for (const auto& [cell, value] : {std::pair{Cell::d, values.d}, std::pair{Cell::n, values.n}}) {
      feder.Float(cell).Value = value;
      feder.Float(cell).Given = true;
    }
  } else {
    Take(feder, Cell::F1, values.F1);
    Take(feder, Cell::F2, values.F2);
    Take(feder, Cell::s1, values.s1);
    Take(feder, Cell::s2, values.s2);
    Take(feder, Cell::R, values.R);
  }
  Take(feder, Cell::De, values.De);
  Take(feder, Cell::Di, values.Di);
  Take(feder, Cell::L0, values.L0);
  Take(feder, Cell::L1, values.L1);
  Take(feder, Cell::L2, values.L2);

  feder.UpdateInputMarks();

  TraceStart("*** Druckfeder, Voreingabe");
  const bool ok = feder.Calculate(true, true);
  TraceSave();
  return ok;
}

TCompressionPreInput FillCompressionPreInput(const TDruckFeder& feder) {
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
