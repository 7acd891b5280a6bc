// The helical spring formulas shared by compression and tension springs.
#include "calc/common/SpringFormulas.h"

#include <cmath>
#include <numbers>

namespace dodovir {

namespace {

// Extreme inputs overflow; the cells read a non-finite result as "no value".
double FiniteOrZero(double x) { return std::isfinite(x) ? x : 0; }

}  // namespace

double SpringRate(double G, double d, double coilDiameter, double n) {
  if (coilDiameter == 0 || n == 0) return 0;
  const double D = coilDiameter;
  return FiniteOrZero(G * d * d * d * d / (8 * (D * D * D) * n));
}

double StressLimitedForce(double tau, double d, double coilDiameter) {
  if (coilDiameter == 0) return 0;
  return FiniteOrZero(std::numbers::pi * tau * (d * d * d) / (8 * coilDiameter));
}

double StressCorrectionFactor(double w) { return w == 0.75 ? 1.0 : (w + 0.5) / (w - 0.75); }

}  // namespace dodovir
