// The pre-input rules shared by the compression and tension pages.
#include "calc/common/PreInputRules.h"

#include <cmath>
#include <string>
#include <utility>

#include "i18n/Language.h"
#include "model/Feder.h"
#include "model/Trace.h"

namespace dodovir {

namespace {

using F = TPreInputField;

// Wraps TPreInputResult::Reject so that each check below can reject with a message and a focus
// field in one short call.
TPreInputResult Reject(std::string message, F focus) {
  return TPreInputResult::Reject(std::move(message), focus);
}

}  // namespace

// NaN and both infinities fail std::isfinite. -0.0 is not < 0, so it passes and counts as an empty
// field.
bool IsInvalidNumber(double value) { return !std::isfinite(value) || value < 0; }

TPreInputResult CheckMaterialChosen(const TWerkstoff* material) {
  if (material == nullptr) {
    return Reject(Translate(12610, "Bitte wählen Sie einen Werkstoff aus."), F::Material);
  }
  return TPreInputResult::Accept();
}

TPreInputResult CheckValidNumbers(const TPreInputNumbers& v) {
  // The table fixes the page order, so the first bad field in that order gets the focus. For
  // example, d = -1 and n = NaN reject with focus d.
  const struct {
    double Value;
    F Field;
  } ordered[] = {{v.d, F::d},   {v.Di, F::Di}, {v.De, F::De}, {v.F1, F::F1},
                 {v.F2, F::F2}, {v.s1, F::s1}, {v.s2, F::s2}, {v.R, F::R},
                 {v.L0, F::L0}, {v.L1, F::L1}, {v.L2, F::L2}, {v.n, F::n}};
  for (const auto& field : ordered) {
    if (IsInvalidNumber(field.Value)) {
      return Reject(Translate(12620, "Bitte geben Sie gültige Werte ein."), field.Field);
    }
  }
  return TPreInputResult::Accept();
}

TPreInputResult CheckDiOrDe(const TPreInputNumbers& v) {
  // Rejects both the case where both are 0 and the case where both are set. With Di = 10 and De =
  // 12 the focus goes to De; with neither given it goes to Di.
  if ((v.Di != 0) == (v.De != 0)) {
    return Reject(Translate(12621, "Bitte geben Sie entweder Di oder De ein."),
                  v.De != 0 ? F::De : F::Di);
  }
  return TPreInputResult::Accept();
}

TPreInputResult CheckDimensionsGiven(const TPreInputNumbers& v) {
  if (v.d == 0 || v.L0 == 0 || v.n == 0) {
    // The focus goes to the first missing field in the order d, L0, n.
    const F focus = v.d == 0 ? F::d : (v.L0 == 0 ? F::L0 : F::n);
    return Reject(Translate(12634, "Bitte geben Sie d, L0 und n ein."), focus);
  }
  return TPreInputResult::Accept();
}

TPreInputResult CheckLoads(const TPreInputNumbers& v) {
  // Only whether a field is non-zero counts here; the sizes of the values play no part in these
  // rules.
  const bool R = v.R != 0, F1 = v.F1 != 0, F2 = v.F2 != 0, s1 = v.s1 != 0, s2 = v.s2 != 0;
  const bool L0 = v.L0 != 0, L1 = v.L1 != 0, L2 = v.L2 != 0;

  // Three quantities that determine each other leave nothing for the calculation to do.
  if (R && F2 && s2) {
    // The rules are tried in this order, so only the first conflict is reported. With R, F1, F2,
    // s1 and s2 all given, this rule fires and the focus goes to F2.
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

  // Without any length, a force is accepted together with either R or its own travel. When the
  // check fails, the focus goes to F2 if no force is given, to s2 if F2 is given, and otherwise to
  // s1. For example, F1 = 100 alone focuses s1.
  if (!L0 && !L1 && !L2) {
    if ((R && F2) || (R && F1) || (F2 && s2) || (F1 && s1)) return TPreInputResult::Accept();
    const F focus = (!F1 && !F2) ? F::F2 : (F2 ? F::s2 : F::s1);
    return Reject(Translate(12650, "Bitte geben Sie mindestens eine Kraft und s oder R ein."),
                  focus);
  }

  // Two working points with their lengths give the rate.
  if (F1 && F2 && L1 && L2) {
    // The focus prefers s1, then s2, then R.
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
    // This branch is only reached when the pair F1, F2 with L1, L2 did not match, so F2, L2 and L0
    // here fix s2.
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
    // The same check for the first working point: F1, L1 and L0 fix s1.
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
  // At least one length is given and none of the length patterns above matched. The focus goes to
  // the first missing value in the order F2, s2, F1, s1.
  if (!R && !(F2 && s2) && !(F1 && s1)) {
    const F focus = !F2 ? F::F2 : (!s2 ? F::s2 : (!F1 ? F::F1 : F::s1));
    return Reject(Translate(12651, "Bitte geben Sie mindestens eine Kraft und einen Federweg ein."),
                  focus);
  }
  // Exactly one length must remain. For example, L0 and L1 given with F2 and s2 but without F1
  // fall through to here, count 2, and focus L1.
  if ((L0 ? 1 : 0) + (L1 ? 1 : 0) + (L2 ? 1 : 0) != 1) {
    const F focus = v.L1 > 0 ? F::L1 : (v.L2 > 0 ? F::L2 : F::L0);
    return Reject(Translate(12640, "Bitte geben Sie nur eine der Längen L0, L1 und L2 ein."),
                  focus);
  }
  return TPreInputResult::Accept();
}

void TakeInput(TFeder& feder, int cell, double value) {
  // Given depends only on whether the value is non-zero, so a 0 entered on the page marks the cell
  // as not given.
  TFloatCtrl& c = feder.Float(cell);
  c.Value = value;
  c.Given = value != 0;
}

// The input marks are set before the calculation. The trace starts before Calculate so that the
// calculation's output goes into it, and it is saved whether or not the calculation succeeds.
bool CalculateAcceptedInput(TFeder& feder) {
  feder.UpdateInputMarks();
  TraceStart(TraceTitle(feder.FederArt, "Voreingabe"));
  const bool ok = feder.Calculate(true, true);
  TraceSave();
  return ok;
}

void TakeGrades(TFeder& feder, int gradAbm, int gradKraft) {
  // Only 1 to 3 are taken. The value 0 for a group with no ticked button, or any other value,
  // leaves the grade as it is.
  if (gradAbm >= 1 && gradAbm <= 3) feder.Grade(Cell::GradAbm).Grade = gradAbm;
  if (gradKraft >= 1 && gradKraft <= 3) feder.Grade(Cell::GradKraft).Grade = gradKraft;
}

double GivenValue(const TFeder& feder, int cell) {
  // The reverse of TakeInput: a cell that is not given reads as 0, which the page shows as an
  // empty field.
  return feder.Given(cell) ? feder.Val(cell) : 0.0;
}

TSharedPageValues SharedPageValues(const TFeder& feder) {
  // The designated initialisers must keep the declaration order of TSharedPageValues.
  return {.Werkstoff = feder.WSCtrl.Werkstoff,
          .GradAbm = feder.Grade(Cell::GradAbm).Grade,
          .GradKraft = feder.Grade(Cell::GradKraft).Grade,
          .NachBaumass = feder.Flag(Cell::NachBaumass),
          .d = GivenValue(feder, Cell::d),
          .Di = GivenValue(feder, Cell::Di),
          .De = GivenValue(feder, Cell::De),
          .n = GivenValue(feder, Cell::n)};
}

}  // namespace dodovir
