// The angle between the two eyes of a tension spring and its inverse, the coil number for an angle.
#pragma once

namespace dodovir {

class TOese;

// Fractional part of n times 360, plus 90 for each eye raised sideways, brought below 360 by
// one subtraction. Eyes may be null (no eye).
double EyePosition(const TOese* eye1, const TOese* eye2, double n);

// Integer part of n plus the fractional part of angle / 360, minus 0.25 for each raised eye.
double CoilsFromEyePosition(const TOese* eye1, const TOese* eye2, double angle, double n);

}  // namespace dodovir
