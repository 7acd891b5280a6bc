// The torsion spring's pre-input page as values: the ordered rules that decide whether its inputs
// describe a spring, the step that turns accepted inputs into the spring's given cells, and the
// way back from a spring to the page.
#pragma once

#include "calc/common/PreInput.h"

namespace dodovir {

class TSchenkelFeder;
class TWerkstoff;

// What the pre-input page holds. Numbers are as read from the fields: an empty or malformed
// field is 0, and a number counts as given when it is not 0. "Berechnung nach Baumaß" hides
// F1, F2, M1 and M2 and shows d and n instead; hidden fields are ignored by the rules and not
// taken over, whatever they hold. The lever arm and the leg lengths are no Given inputs: they
// are copied to the spring on every accepted step.
struct TTorsionPreInput {
  TWerkstoff* Werkstoff = nullptr;
  int GradAbm = 2;    // the ticked "Abmessungen" button, 1..3; 0 when none is ticked
  int GradKraft = 2;  // the ticked "Kräfte" button, 1..3; 0 when none is ticked
  bool NachBaumass = false;
  double Di = 0, De = 0;
  double F1 = 0, F2 = 0, M1 = 0, M2 = 0;  // shown unless NachBaumass
  double Alpha1 = 0, Alpha2 = 0;
  double d = 0, n = 0;  // shown only with NachBaumass
  double RH = 0;        // lever arm: body centre to the point where the load acts
  double LSH = 0;       // leg length of the lever arm
  double LSR = 0;       // leg length of the resting arm
};

// The first rule the inputs break, with its message and the field to focus; accepted when none.
// A number that is not finite counts as invalid like a negative one; so does a leg length that
// is negative or not finite, which the page's fields cannot hold.
TPreInputResult CheckTorsionPreInput(const TTorsionPreInput& values);

// Makes inputs that CheckTorsionPreInput accepted the spring's given cells (every other input
// cell loses its Given flag), copies the lever arm and leg lengths (the resting arm's distance
// always 0), takes material and grades, starts a new trace with "*** Schenkelfeder, Voreingabe"
// and calculates a new design; the result is the calculation's. The caller shows the spring
// afterwards (WriteControls).
bool AcceptTorsionPreInput(TSchenkelFeder& feder, const TTorsionPreInput& values);

// The page as it shows a spring: material, grades, the lever arm and leg lengths as they are,
// and every other number only where its cell is given (0, an empty field, otherwise).
TTorsionPreInput FillTorsionPreInput(const TSchenkelFeder& feder);

}  // namespace dodovir
