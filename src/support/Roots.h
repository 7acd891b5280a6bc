// Cube and fourth roots as the wire searches need them: 0 for x <= 0 and where the root is not a
// finite number, so a search reads 0 as "no wire".
#pragma once

namespace dodovir {

double CubeRoot(double x);
double FourthRoot(double x);

}  // namespace dodovir
