// The small numeric formulas every spring type shares: power, roots, the basic stresses, the
// factor of the quality grades.
#pragma once

#include "support/Roots.h"  // the roots belong with these formulas

namespace dodovir {

// x^y as e^(y * ln x). Callers pass x > 0 (a diameter, a stress); for x <= 0, and for a result
// that is not a finite number, it returns 0. Use TryPower where that case must be told apart.
double Power(double x, double y);

// As Power, but false (and `result` left alone) where Power would give its fallback 0.
bool TryPower(double x, double y, double& result);

// 8 * D * F / (pi * d^3); 0 when d is 0.
double ShearStress(double force, double d, double coilDiameter);

// 32 * M / (pi * d^3); 0 when d is 0.
double BendingStress(double moment, double d);

// 0.63, 1.0, 1.6 for the quality grades 1, 2, 3; 0 for any other grade.
double GradeFactor(int grade);

}  // namespace dodovir
