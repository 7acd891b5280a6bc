// The two-point line used by the relaxation selection.
#include "calc/common/LinearInterpolation.h"

#include <cmath>

namespace dodovir {

bool TLineareInterpolation::SetLine(double x1, double y1, double x2, double y2) {
  X1_ = x1;
  Y1_ = y1;
  X2_ = x2;
  Y2_ = y2;
  Slope_ = 0;
  if (x1 == x2) return false;
  const double slope = (y2 - y1) / (x2 - x1);
  if (!std::isfinite(slope)) return false;
  Slope_ = slope;
  return true;
}

double TLineareInterpolation::ValueAt(double x) const {
  if (Slope_ == 0) return Y1_;  // also for an infinite x, where 0 * x would be NaN
  return (x - X1_) * Slope_ + Y1_;
}

}  // namespace dodovir
