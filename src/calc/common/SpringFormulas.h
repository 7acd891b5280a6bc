// The formulas of a helical spring of round wire that compression and tension springs share: the
// rate of the geometry, the force the admissible stress allows and the stress correction factor.
#pragma once

namespace dodovir {

// G d^4 / (8 D^3 n) (N/mm); 0 when D or n is 0.
double SpringRate(double G, double d, double coilDiameter, double n);

// The rate formula solved for the active coils: G d^4 / (8 D^3 R); 0 when D or R is 0.
inline double ActiveCoils(double G, double d, double coilDiameter, double rate) {
  return SpringRate(G, d, coilDiameter, rate);
}

// The force at which the uncorrected shear stress reaches tau: pi tau d^3 / (8 D); 0 when D is 0.
double StressLimitedForce(double tau, double d, double coilDiameter);

// k = (w + 0.5) / (w - 0.75); 1 at w = 0.75, where the formula has its pole.
double StressCorrectionFactor(double w);

}  // namespace dodovir
