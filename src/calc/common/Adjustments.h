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

// The coil dialog's angle field follows n: the eye position of a tension spring for n active
// coils with the spring's two eye shapes, the leg position of a torsion spring (LegPositionOf).
// 0 for a spring type whose dialog has no angle field.
double EyePositionOf(const TFeder& feder, double n);

// The way back, for an angle typed into that field: the coil number near `startN` (n when the
// dialog opened or last calculated) whose eye position is `angle`. `startN` itself for a spring
// type whose dialog has no angle field.
double CoilsForEyePosition(const TFeder& feder, double angle, double startN);

// --- torsion leg position -----------------------------------------------------------------------

// The leg position that the coil dialog shows for n active coils: the fractional part of n
// times 360, in degrees (n = 6.25 gives 90).
double LegPositionOf(double n);

// The coils for a leg position typed into the dialog: the whole coils of `startN` plus the
// fractional part of angle / 360, so a typed angle never changes the whole coils (270 with
// 6.25 gives 6.75).
double CoilsForLegPosition(double angle, double startN);

}  // namespace dodovir
