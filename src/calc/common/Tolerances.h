// The tolerances of the quality grades 1, 2, 3: coil diameter, force, free length and eyes.
#pragma once

namespace dodovir {

class TOese;

// A_D (± mm) for grade 1..3, spring index w and mean coil diameter D; 0 unless 4 <= w <= 20 and
// 0.63 <= D <= 200, and 0 for any other grade.
double CoilDiameterTolerance(int grade, double w, double coilDiameter);

// As CoilDiameterTolerance, within the tension spring limit D <= 100 (grade 1) or D <= 160
// (grades 2 and 3).
double TensionCoilDiameterTolerance(int grade, double w, double coilDiameter);

// GradeFactor(grade) * 0.025 * D / d^0.17, never below 0.07 (also not for d <= 0).
double TorsionCoilDiameterTolerance(int grade, double d, double coilDiameter);

// (c0 + c1 / D²)², interpolated linearly in d between the table rows; 0 when D <= 0 or d lies
// outside 0.07..16.
double ForceToleranceBase(double d, double coilDiameter);

// Coil factor of the force tolerance of compression springs; n counts as at least 2.
double CoilFactorCompression(double n);

// Coil factor of the force tolerance of tension springs; 0 unless 3 <= n <= 200.
double CoilFactorTension(double n);

// Tolerance (± mm) of the free length L0 of a tension spring; 0 unless 4 <= w <= 20 and L0 >= 0.
double LengthTolerance(int grade, double w, double l0);

// Eye position tolerance (degrees) before the grade factor, interpolated in w; 0 unless
// 3 <= n <= 300 and 4 <= w <= 20.
double EyePositionTolerance(double w, double n);

// Allowance of the eye offset for one eye: a multiple of d by grade and w; 0 without an eye,
// for LH <= 0, Di <= 0, LH > 1.5 * Di, w > 12 and any other grade.
double EyeOffsetAllowance(const TOese* eye, int grade, double di, double lh, double d, double w);

}  // namespace dodovir
