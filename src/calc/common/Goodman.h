// Fatigue limits for 10 000 000 load cycles (the Goodman data) of the wire materials that have
// them, and the record the fatigue diagram draws.
#pragma once

namespace dodovir {

class TWerkstoff;

// What the fatigue diagram draws: the admissible upper-stress line (0, c), (b, a), (a, a) and
// the spring's own corrected lower and upper stress.
struct TGoodmanRecord {
  double LineX[3] = {0, 0, 0};
  double LineY[3] = {0, 0, 0};
  double Lower = 0;  // set by the spring, not by GoodmanEvaluate
  double Upper = 0;  // likewise
};

// Everything a spring's fatigue evaluation yields besides the number of load cycles.
struct TGoodmanData {
  double UpperLimit = 0;   // admissible upper stress (N/mm²)
  double StrokeLimit = 0;  // admissible stroke stress (N/mm²)
  TGoodmanRecord Record;
};

inline constexpr int GoodmanCycles = 10000000;

// The load cycles the material endures at lower stress `lowerStress` and wire diameter d:
// GoodmanCycles when both lie inside its fatigue data, else 0. `data` is cleared first and filled
// only on success. `clamp` evaluates diameters below 1 mm as 1 mm. No material, or one without
// fatigue data, gives 0.
int GoodmanEvaluate(const TWerkstoff* material, bool shotPeened, bool clamp, double lowerStress,
                    double d, TGoodmanData& data);

}  // namespace dodovir
