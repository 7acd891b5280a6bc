// The shared numeric formulas; each guards the cases that would leave a NaN or an infinity in a
// spring's cells.
#include "calc/common/Formulas.h"

#include <cmath>
#include <numbers>

namespace dodovir {

namespace {

// A result that overflowed or came from a degenerate input counts as 0, like a zero divisor.
double FiniteOrZero(double v) { return std::isfinite(v) ? v : 0.0; }

}  // namespace

bool TryPower(double x, double y, double& result) {
  if (!(x > 0) || !std::isfinite(x) || !std::isfinite(y)) return false;
  const double r = std::exp(y * std::log(x));
  if (!std::isfinite(r)) return false;
  result = r;
  return true;
}

double Power(double x, double y) {
  double r = 0;
  return TryPower(x, y, r) ? r : 0.0;
}

double ShearStress(double force, double d, double coilDiameter) {
  if (d == 0) return 0;
  // A d so small that d^3 underflows would divide by zero: 0 as for d = 0.
  return FiniteOrZero(8 * coilDiameter * force / (std::numbers::pi * d * d * d));
}

double BendingStress(double moment, double d) {
  if (d == 0) return 0;
  return FiniteOrZero(32 * moment / (std::numbers::pi * d * d * d));
}

double GradeFactor(int grade) {
  switch (grade) {
    case 1: return 0.63;
    case 2: return 1.0;
    case 3: return 1.6;
    default: return 0;
  }
}

}  // namespace dodovir
