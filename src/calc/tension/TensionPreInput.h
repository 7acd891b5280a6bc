// The tension spring's pre-input page as values: the ordered rules that decide whether its inputs
// describe a spring with its two eyes, the step that turns accepted inputs into the spring's
// cells, and the way back from a spring to the page.
#pragma once

#include <string>

#include "calc/common/PreInput.h"

namespace dodovir {

class TOese;
class TWerkstoff;
class TZugFeder;

// What the eye panel shows for one end with `eye` chosen (nullptr: nothing chosen).
struct TEyePanel {
  std::string Rule;         // the shape's LH/Di rule, empty without a shape
  bool HeightOpen = false;  // LH and m enabled: a shape other than "Keine Öse"
  bool CoilsOpen = false;   // non-springing coils enabled: the shape is an end piece
};
TEyePanel EyePanelOf(const TOese* eye);

// Whether `eye` is "Keine Öse", the choice of a spring without eyes.
bool IsNoEye(const TOese* eye);

// What the pre-input page holds. Numbers are as read from the fields: an empty or malformed field
// is 0, and a number counts as given when it is not 0. "Berechnung nach Baumaß" hides F1, F2, s1,
// s2 and R and shows d and n instead. The eye fields of an end are emptied while its shape does
// not use them (no shape; "Keine Öse" for LH and m; an eye bent from the wire for the coils) and
// take no sign; the rules and the acceptance read them that way, whatever the struct holds.
struct TTensionPreInput {
  TWerkstoff* Werkstoff = nullptr;
  int GradAbm = 2;    // the ticked "Abmessungen" button, 1..3; 0 when none is ticked
  int GradKraft = 2;  // the ticked "Kräfte" button, 1..3; 0 when none is ticked
  bool NachBaumass = false;
  TOese* Oese1 = nullptr;  // "Ösenform 1", nullptr when nothing is selected
  TOese* Oese2 = nullptr;
  double LH1 = 0, NfW1 = 0, m1 = 0;  // eye height, non-springing coils, opening of eye 1
  double LH2 = 0, NfW2 = 0, m2 = 0;
  double F0 = 0;
  double Di = 0, De = 0;
  double F1 = 0, F2 = 0, s1 = 0, s2 = 0, R = 0;  // shown unless NachBaumass
  double L0 = 0, L1 = 0, L2 = 0;
  double d = 0, n = 0;  // shown only with NachBaumass
};

// The first rule the inputs break, with its message and the field to focus; accepted when none.
// A number that is not finite counts as invalid like a negative one; F0 may be negative.
TPreInputResult CheckTensionPreInput(const TTensionPreInput& values);

// Makes inputs that CheckTensionPreInput accepted the spring's given cells (every other input
// cell loses its Given flag; F0 is always given, also as 0), takes material, grades and eye shapes,
// writes the eye fields without Given flags, starts a new trace with "*** Zugfeder, Voreingabe"
// and calculates a new design; the result is the calculation's. The caller shows the spring
// afterwards and offers the wire, coil and eye adjustments.
bool AcceptTensionPreInput(TZugFeder& feder, const TTensionPreInput& values);

// The page as it shows a spring: material, grades, eye shapes and the eye fields that the shapes
// use, and each other number only where its cell is given (0, an empty field, otherwise).
TTensionPreInput FillTensionPreInput(const TZugFeder& feder);

}  // namespace dodovir
