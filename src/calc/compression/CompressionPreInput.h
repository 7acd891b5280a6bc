// The compression spring's pre-input page as values: the ordered rules that decide whether its
// inputs describe a spring, the step that turns accepted inputs into the spring's given cells,
// and the way back from a spring to the page.
#pragma once

#include "calc/common/PreInput.h"

namespace dodovir {

class TDruckFeder;
class TWerkstoff;

// What the pre-input page holds. Numbers are as read from the fields: an empty or malformed
// field is 0, and a number counts as given when it is not 0. "Berechnung nach Baumaß" hides
// F1, F2, s1, s2 and R and shows d and n instead; hidden fields are ignored by the rules and not
// taken over, whatever they hold.
struct TCompressionPreInput {
  TWerkstoff* Werkstoff = nullptr;
  bool Dauerfest = false;
  int GradAbm = 2;    // the ticked "Abmessungen" button, 1..3; 0 when none is ticked
  int GradKraft = 2;  // the ticked "Kräfte" button, 1..3; 0 when none is ticked
  bool NachBaumass = false;
  double Di = 0, De = 0;
  double F1 = 0, F2 = 0, s1 = 0, s2 = 0, R = 0;  // shown unless NachBaumass
  double L0 = 0, L1 = 0, L2 = 0;
  double d = 0, n = 0;  // shown only with NachBaumass
};

// The first rule the inputs break, with its message and the field to focus; accepted when none.
// A number that is not finite counts as invalid like a negative one.
TPreInputResult CheckCompressionPreInput(const TCompressionPreInput& values);

// Makes inputs that CheckCompressionPreInput accepted the spring's given cells (every other
// input cell loses its Given flag), takes material, grades and options, starts a new trace with
// "*** Druckfeder, Voreingabe" and calculates a new design; the result is the calculation's.
// The caller shows the spring afterwards (WriteControls).
bool AcceptCompressionPreInput(TDruckFeder& feder, const TCompressionPreInput& values);

// The page as it shows a spring: material, options and grades, and each number only where its
// cell is given (0, an empty field, otherwise).
TCompressionPreInput FillCompressionPreInput(const TDruckFeder& feder);

}  // namespace dodovir
