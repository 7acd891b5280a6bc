// A straight line through two points, for interpolating relaxation coefficients between wire
// diameters.
#pragma once

namespace dodovir {

class TLineareInterpolation {
public:
  // Stores the points. False, with slope 0, when x1 = x2 (or the slope would not be finite), so
  // that ValueAt then gives y1.
  bool SetLine(double x1, double y1, double x2, double y2);
  // (x - x1) * slope + y1.
  double ValueAt(double x) const;

  double Slope() const { return Slope_; }

private:
  double X1_ = 0, Y1_ = 0, X2_ = 0, Y2_ = 0;
  double Slope_ = 0;
};

}  // namespace dodovir
