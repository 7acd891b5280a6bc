// The refinements of a calculated spring that the wire diameter and coil adjustment dialogs offer,
// as operations on the spring, so that the dialogs and the command line do the same thing.
#pragma once

#include <string_view>

namespace dodovir {

class IStringList;
class TFeder;

// --- wire diameter ------------------------------------------------------------------------------

// Clears `list` and, when the spring has a material, fills it with the standard diameters of the
// material's class around d (two decimals, `decimalChar`).
void StandardWireChoices(const TFeder& feder, IStringList& list, char decimalChar);

// The diameter a chosen item stands for: its text up to a "=" if there is one, read with "." as
// decimal point, or with "," when the text holds no point; 0 when that is no number.
double StandardWireChoiceValue(std::string_view text);

// The next larger standard diameter after d in the material's class, as NextWireDiameter finds
// it; 0 without a material.
double NextStandardWire(const TFeder& feder);

// Makes `d` the spring's given wire diameter and recalculates with d fixed. Reads the linked
// controls first, as the dialog does; adds "*** <type>, Drahtanpassung" to the current trace
// (and "Berechnung unvollständig" when the calculation fails) and writes the trace. Returns the
// calculation's result; a spring without type is left alone and gives false.
bool ApplyStandardWire(TFeder& feder, double d);

// --- coils --------------------------------------------------------------------------------------

// Sets the active coils n, and for compression and tension springs the end coils nt-n, then
// recalculates with n fixed (rate, forces and travels follow); `dComputed` tells whether d is a
// result of the calculation. The Given flags stay as they are. Trace and controls as in
// ApplyStandardWire, with "Windungsanpassung".
bool AdjustCoils(TFeder& feder, double n, double ntMinusN, bool dComputed);

// The coil dialog's angle field (eye position of a tension spring, leg position of a torsion
// spring) and its conversion back to n belong beside AdjustCoils; they come with those types'
// forms.

}  // namespace dodovir
