// Shared by the spring base class and the spring types, so both layers search wire the same way.
#include "support/Roots.h"

#include <cmath>

namespace dodovir {

namespace {
double FiniteOrZero(double v) { return std::isfinite(v) ? v : 0.0; }
}  // namespace

double CubeRoot(double x) { return x > 0 ? FiniteOrZero(std::cbrt(x)) : 0.0; }

double FourthRoot(double x) { return x > 0 ? FiniteOrZero(std::sqrt(std::sqrt(x))) : 0.0; }

}  // namespace dodovir
