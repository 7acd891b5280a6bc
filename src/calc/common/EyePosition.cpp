// Eye position and coil number of tension springs; a raised eye turns its end a quarter coil.
#include "calc/common/EyePosition.h"

#include <cmath>

#include "model/Eyes.h"

namespace dodovir {

namespace {

// Fractional part with the sign of x; 0 for a value that has none (infinite or NaN).
double Frac(double x) { return std::isfinite(x) ? x - std::trunc(x) : 0.0; }

int RaisedEyes(const TOese* eye1, const TOese* eye2) {
  return (TLstOese::IsRaised(eye1) ? 1 : 0) + (TLstOese::IsRaised(eye2) ? 1 : 0);
}

}  // namespace

double EyePosition(const TOese* eye1, const TOese* eye2, double n) {
  double angle = Frac(n) * 360 + 90 * RaisedEyes(eye1, eye2);
  if (angle >= 360) angle -= 360;
  return angle;
}

double CoilsFromEyePosition(const TOese* eye1, const TOese* eye2, double angle, double n) {
  const double whole = std::isfinite(n) ? std::trunc(n) : 0.0;
  return whole + Frac(angle / 360) - 0.25 * RaisedEyes(eye1, eye2);
}

}  // namespace dodovir
