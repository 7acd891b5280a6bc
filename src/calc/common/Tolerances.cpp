// The tolerance tables of the quality grades as constant data, and their lookup rules.
#include "calc/common/Tolerances.h"

#include <cmath>
#include <cstddef>
#include <iterator>

#include "calc/common/Formulas.h"

namespace dodovir {

namespace {

// Coil diameter tolerance: rows by D (each includes its upper bound `To`, the first also 0.63),
// per grade three columns by w (4..8, over 8..14, over 14..20).
struct TCoilDiameterRow {
  double To;
  double Grade[3][3];
};

constexpr double CoilDiameterFrom = 0.63;

constexpr TCoilDiameterRow CoilDiameterTable[] = {
    {1, {{0.05, 0.07, 0.1}, {0.07, 0.1, 0.15}, {0.1, 0.15, 0.2}}},
    {1.6, {{0.05, 0.07, 0.1}, {0.08, 0.1, 0.15}, {0.15, 0.2, 0.3}}},
    {2.5, {{0.07, 0.1, 0.15}, {0.1, 0.15, 0.2}, {0.2, 0.3, 0.4}}},
    {4, {{0.1, 0.1, 0.15}, {0.15, 0.2, 0.25}, {0.3, 0.4, 0.5}}},
    {6.3, {{0.1, 0.15, 0.2}, {0.2, 0.25, 0.3}, {0.4, 0.5, 0.6}}},
    {10, {{0.15, 0.15, 0.2}, {0.25, 0.3, 0.35}, {0.5, 0.6, 0.7}}},
    {16, {{0.15, 0.2, 0.25}, {0.3, 0.35, 0.4}, {0.6, 0.7, 0.8}}},
    {25, {{0.2, 0.25, 0.3}, {0.35, 0.45, 0.5}, {0.7, 0.9, 1}}},
    {31.5, {{0.25, 0.3, 0.35}, {0.4, 0.5, 0.6}, {0.8, 1, 1.2}}},
    {40, {{0.25, 0.3, 0.35}, {0.5, 0.6, 0.7}, {1, 1.2, 1.5}}},
    {50, {{0.3, 0.4, 0.5}, {0.6, 0.8, 0.9}, {1.2, 1.5, 1.8}}},
    {63, {{0.4, 0.5, 0.6}, {0.8, 1, 1.1}, {1.5, 2, 2.3}}},
    {80, {{0.5, 0.7, 0.8}, {1, 1.2, 1.4}, {1.8, 2.4, 2.8}}},
    {100, {{0.6, 0.8, 0.9}, {1.2, 1.5, 1.7}, {2.3, 3, 3.5}}},
    {125, {{0.7, 1, 1.1}, {1.4, 1.9, 2.2}, {2.8, 3.7, 4.4}}},
    {160, {{0.9, 1.2, 1.4}, {1.8, 2.3, 2.7}, {3.5, 4.6, 5.4}}},
    {200, {{1.2, 1.5, 1.7}, {2.1, 2.9, 3.3}, {4.2, 5.7, 6.6}}},
};

// Length tolerance of L0: rows by L0 (each includes its upper bound `To`, the first runs from
// 0), per grade two columns by w (w <= 8, w > 8).
struct TLengthRow {
  double To;
  double Grade[3][2];
};

constexpr TLengthRow LengthTable[] = {
    {10, {{0.3, 0.4}, {0.4, 0.5}, {0.6, 0.7}}},     {16, {{0.4, 0.5}, {0.5, 0.6}, {0.8, 1}}},
    {25, {{0.5, 0.6}, {0.6, 0.7}, {1, 1.3}}},       {40, {{0.6, 0.8}, {0.8, 0.9}, {1.3, 1.6}}},
    {63, {{0.8, 1.1}, {1.1, 1.3}, {1.8, 2.2}}},     {100, {{1.1, 1.5}, {1.5, 1.8}, {2.4, 3}}},
    {160, {{1.5, 2}, {2, 2.4}, {3, 4}}},            {250, {{2, 2.5}, {2.5, 3}, {4, 5}}},
    {400, {{2.5, 3}, {3, 4}, {5, 6.5}}},
};

constexpr double LengthPercentage[3] = {0.01, 0.015, 0.02};  // of L0, above the table

// Force tolerance base. The coil diameter range of each row is kept as printed although no rule
// reads it; it documents where the fitted coefficients hold.
struct TForceRow {
  double d;
  double DFrom;
  double DTo;
  double C0;
  double C1;
};

constexpr TForceRow ForceTable[] = {
    {0.07, 0.26, 1.4, 0.113762749, 0.012685254},
    {0.08, 0.32, 1.6, 0.120602528, 0.021915321},
    {0.09, 0.36, 1.8, 0.131718541, 0.031130995},
    {0.1, 0.4, 2, 0.150562037, 0.03941049},
    {0.11, 0.44, 2.2, 0.155136234, 0.054835999},
    {0.12, 0.48, 2.4, 0.17100173, 0.06950938},
    {0.14, 0.57, 2.8, 0.192580662, 0.11257188},
    {0.16, 0.65, 3.2, 0.213911397, 0.163433484},
    {0.18, 0.74, 3.6, 0.234238709, 0.235212826},
    {0.2, 0.83, 4.1, 0.256278613, 0.319929652},
    {0.22, 0.9, 4.45, 0.278025894, 0.412534466},
    {0.25, 1, 5.2, 0.318271666, 0.549015884},
    {0.28, 1.15, 5.7, 0.33853612, 0.826165391},
    {0.32, 1.3, 6.5, 0.380319935, 1.185589875},
    {0.36, 1.47, 7.3, 0.422194268, 1.642617106},
    {0.4, 1.63, 8.2, 0.462072738, 2.238184472},
    {0.45, 1.8, 9.1, 0.513547498, 3.031681542},
    {0.5, 2.05, 10.5, 0.571968035, 4.111118716},
    {0.56, 2.3, 11.3, 0.614491538, 5.911496312},
    {0.63, 2.6, 13, 0.682107867, 8.216284993},
    {0.7, 2.9, 14.3, 0.769484163, 10.82573605},
    {0.8, 3.2, 16.2, 0.866363034, 15.34382042},
    {0.9, 3.7, 18.3, 0.938029708, 22.65701625},
    {1, 4.1, 20, 1.025377939, 30.35255109},
    {1.1, 4.4, 22, 1.073141812, 44.35926025},
    {1.25, 5, 25, 1.245315549, 53.69563951},
    {1.4, 5.6, 28, 1.364865376, 74.59165827},
    {1.6, 6.4, 32, 1.515122325, 109.2880133},
    {1.8, 7.2, 36, 1.697994296, 150.5858842},
    {2, 8, 40, 1.851296004, 208.0337873},
    {2.25, 9, 46, 1.978615855, 295.7668265},
    {2.5, 9.8, 51, 2.284944164, 366.230221},
    {2.8, 11, 56, 2.454551718, 523.5893122},
    {3.2, 12.7, 65, 2.782024883, 773.2378289},
    {3.6, 14.5, 73, 3.012618574, 1127.929878},
    {4, 15.9, 81, 3.31858476, 1481.335954},
    {4.5, 18, 91, 3.720915913, 2084.665127},
    {5, 20, 100, 4.055075267, 2772.770777},
    {5.6, 22.5, 112, 4.370997697, 3988.770776},
    {6.3, 25, 125, 4.869573084, 5359.57592},
    {7, 28, 140, 5.450622886, 7390.408541},
    {8, 32, 160, 5.99214908, 10876.16883},
    {9, 36, 180, 6.768186831, 14859.88488},
    {10, 40, 200, 7.292934215, 20408.16911},
    {11, 44, 220, 7.805102389, 26413.7389},
    {12.5, 50, 250, 8.682073902, 39733.84165},
    {14, 56, 280, 9.626457361, 52853.16282},
    {16, 64, 300, 10.95151358, 78539.47518},
};
static_assert(std::size(ForceTable) == 48);

// Eye position tolerance: f(n) = A + B * sqrt(n) per row of w.
struct TEyePositionRow {
  double w;
  double A;
  double B;
};

constexpr TEyePositionRow EyePositionTable[] = {
    {4, 1.975803533, 5.058076649},  {8, 1.532827354, 5.639846917},
    {10, 1.667156136, 6.233893861}, {12.5, 2.186019615, 7.361253224},
    {16, 2.901071384, 9.053685345}, {20, 2.763175503, 11.26037771},
};

// Column of the coil diameter table: 4..8, over 8..14, over 14..20 (w already within 4..20).
int CoilDiameterColumn(double w) { return w <= 8 ? 0 : (w <= 14 ? 1 : 2); }

// Linear interpolation between the two rows around x in a table sorted by key; a row whose key
// equals x gives its own value. x must lie within the table.
template <typename Row, std::size_t N, typename Key, typename Value>
double InterpolateRows(const Row (&rows)[N], double x, Key key, Value value) {
  for (std::size_t i = 0; i < N; ++i) {
    if (x == key(rows[i])) return value(rows[i]);
    if (i + 1 < N && x < key(rows[i + 1])) {
      const double x0 = key(rows[i]);
      const double x1 = key(rows[i + 1]);
      const double y0 = value(rows[i]);
      const double y1 = value(rows[i + 1]);
      return y0 + (y1 - y0) * (x - x0) / (x1 - x0);  // rows are strictly ascending: x1 > x0
    }
  }
  return 0;
}

}  // namespace

double CoilDiameterTolerance(int grade, double w, double coilDiameter) {
  if (!(w >= 4 && w <= 20) || !(coilDiameter >= CoilDiameterFrom && coilDiameter <= 200)) {
    return 0;
  }
  if (grade < 1 || grade > 3) return 0;
  for (const TCoilDiameterRow& row : CoilDiameterTable) {
    if (coilDiameter <= row.To) return row.Grade[grade - 1][CoilDiameterColumn(w)];
  }
  return 0;
}

double TensionCoilDiameterTolerance(int grade, double w, double coilDiameter) {
  double limit = 0;
  switch (grade) {
    case 1: limit = 100; break;
    case 2:
    case 3: limit = 160; break;
    default: return 0;
  }
  if (!(coilDiameter <= limit)) return 0;
  return CoilDiameterTolerance(grade, w, coilDiameter);
}

double TorsionCoilDiameterTolerance(int grade, double d, double coilDiameter) {
  constexpr double Floor = 0.07;
  // d <= 0 has no d^0.17; like d = 0 it leaves only the floor.
  const double root = Power(d, 0.17);
  const double t = root != 0 ? GradeFactor(grade) * 0.025 * coilDiameter / root : 0.0;
  return std::isfinite(t) && t >= Floor ? t : Floor;
}

double ForceToleranceBase(double d, double coilDiameter) {
  if (!(coilDiameter > 0) || !(d >= 0.07 && d <= 16)) return 0;
  const double dd = coilDiameter * coilDiameter;
  const double result = InterpolateRows(
      ForceTable, d, [](const TForceRow& r) { return r.d; },
      [dd](const TForceRow& r) {
        const double base = r.C0 + r.C1 / dd;
        return base * base;
      });
  // A D so small that D² underflows would divide by zero: 0 as outside the table.
  return std::isfinite(result) ? result : 0.0;
}

double CoilFactorCompression(double n) {
  const double m = n > 2 ? n : 2.0;  // also for a NaN n
  return 1.477338691 / m + 0.811626011;
}

double CoilFactorTension(double n) {
  if (!(n >= 3 && n <= 200)) return 0;
  return 5.472084891 / n + 0.707439791;
}

double LengthTolerance(int grade, double w, double l0) {
  if (!(w >= 4 && w <= 20) || !(l0 >= 0)) return 0;
  if (grade < 1 || grade > 3) return 0;
  if (l0 > 400) return std::isfinite(l0) ? LengthPercentage[grade - 1] * l0 : 0.0;
  const int column = w <= 8 ? 0 : 1;
  for (const TLengthRow& row : LengthTable) {
    if (l0 <= row.To) return row.Grade[grade - 1][column];
  }
  return 0;
}

double EyePositionTolerance(double w, double n) {
  if (!(n >= 3 && n <= 300) || !(w >= 4 && w <= 20)) return 0;
  const double root = std::sqrt(n);
  return InterpolateRows(
      EyePositionTable, w, [](const TEyePositionRow& r) { return r.w; },
      [root](const TEyePositionRow& r) { return r.A + r.B * root; });
}

double EyeOffsetAllowance(const TOese* eye, int grade, double di, double lh, double d, double w) {
  if (eye == nullptr || !(lh > 0) || !(di > 0) || lh > 1.5 * di || !std::isfinite(d)) return 0;
  if (grade < 1 || grade > 3) return 0;
  constexpr double Narrow[3] = {0.5, 1.0, 2.0};   // w < 6
  constexpr double Medium[3] = {0.75, 1.5, 3.0};  // 6 <= w <= 12
  if (w < 6) return Narrow[grade - 1] * d;
  if (w <= 12) return Medium[grade - 1] * d;
  return 0;
}

}  // namespace dodovir
