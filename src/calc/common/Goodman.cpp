// The fatigue tables of the wire materials as constant data, and the admissible stresses read
// from them.
#include "calc/common/Goodman.h"

#include <cmath>
#include <cstddef>
#include <span>
#include <string_view>

#include "model/Materials.h"

namespace dodovir {

namespace {

// c: admissible upper stress at lower stress 0; b: lower stress where the upper stress reaches
// its maximum a.
struct TGoodmanRow {
  double d;
  double c;
  double b;
  double a;
};

constexpr TGoodmanRow Steel03Peened[] = {
    {1, 590, 720, 1117.5}, {2, 550, 615, 997.5}, {3, 510, 570, 922.5},
    {5, 465, 510, 835},    {8, 425, 460, 750},   {10, 400, 430, 710},
};
constexpr TGoodmanRow Steel03[] = {
    {1, 500, 840, 1117.5}, {2, 455, 730, 992.5}, {3, 425, 670, 917.5},
    {5, 395, 595, 832.5},  {8, 345, 550, 750},   {10, 325, 515, 707.5},
};
constexpr TGoodmanRow Steel08Peened[] = {
    {1, 495, 520, 880}, {2, 440, 490, 807.5}, {3, 410, 450, 760},
    {5, 380, 415, 700}, {8, 360, 375, 645},   {10, 360, 375, 645},
};
constexpr TGoodmanRow Steel08[] = {
    {1, 365, 675, 882.5}, {2, 345, 620, 812.5}, {3, 325, 570, 760},
    {5, 295, 530, 700},   {8, 260, 500, 640},   {10, 260, 500, 640},
};
constexpr TGoodmanRow Valve05Peened[] = {
    {1, 625, 275, 835}, {2, 585, 220, 757.5}, {3, 560, 200, 715},
    {5, 540, 170, 670}, {7, 525, 160, 647.5},
};
constexpr TGoodmanRow Valve05[] = {
    {1, 525, 420, 835}, {2, 480, 380, 760}, {3, 445, 370, 717.5},
    {5, 410, 345, 670}, {7, 390, 340, 650},
};
constexpr TGoodmanRow Valve07Peened[] = {
    {1, 852, 521, 1149}, {2, 824, 503, 1108},   {3, 790, 491, 1072}, {4, 768, 476, 1039},
    {5, 733, 470, 1013}, {6, 702.5, 460, 984}, {7, 674, 467, 967},   {8, 651, 460, 943},
};
constexpr TGoodmanRow Valve07[] = {
    {1, 631, 289, 852}, {2, 604, 288, 824},    {3, 581, 274, 790}, {4, 562, 270, 768},
    {5, 543, 249, 733}, {6, 524, 234, 702.5}, {7, 505, 221, 674}, {8, 481, 222, 651},
};
// The stainless steels have one table for both surface states.
constexpr TGoodmanRow Stainless12[] = {
    {1, 485, 770, 1000}, {2, 435, 700, 900}, {3, 385, 625, 800},
    {4, 325, 640, 750},  {6, 325, 570, 700},
};
constexpr TGoodmanRow Stainless16[] = {
    {1, 515, 650, 1047.5}, {2, 455, 600, 947.5}, {3, 405, 550, 847.5},
    {4, 350, 500, 747.5},  {6, 350, 440, 700},
};

struct TGoodmanSet {
  std::string_view Codes[2];
  std::span<const TGoodmanRow> Peened;
  std::span<const TGoodmanRow> NotPeened;
};

constexpr TGoodmanSet GoodmanSets[] = {
    {{"03", "04"}, Steel03Peened, Steel03},       {{"08", "08"}, Steel08Peened, Steel08},
    {{"05", "05"}, Valve05Peened, Valve05},       {{"07", "07"}, Valve07Peened, Valve07},
    {{"11", "12"}, Stainless12, Stainless12},     {{"15", "16"}, Stainless16, Stainless16},
};

const TGoodmanSet* FindSet(std::string_view code) {
  for (const TGoodmanSet& set : GoodmanSets) {
    if (code == set.Codes[0] || code == set.Codes[1]) return &set;
  }
  return nullptr;
}

// c, b, a at d: a row's own values where d equals its d, else interpolated between the rows
// around d. d must lie within the rows.
TGoodmanRow RowAt(std::span<const TGoodmanRow> rows, double d) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const TGoodmanRow& r = rows[i];
    if (d == r.d) return r;
    if (i + 1 < rows.size() && d < rows[i + 1].d) {
      const TGoodmanRow& s = rows[i + 1];
      const double t = (d - r.d) / (s.d - r.d);  // diameters strictly ascend: no zero divisor
      return {d, r.c - (r.c - s.c) * t, r.b - (r.b - s.b) * t, r.a - (r.a - s.a) * t};
    }
  }
  return {d, 0, 0, 0};
}

}  // namespace

int GoodmanEvaluate(const TWerkstoff* material, bool shotPeened, bool clamp, double lowerStress,
                    double d, TGoodmanData& data) {
  data = TGoodmanData{};
  if (material == nullptr) return 0;
  const TGoodmanSet* set = FindSet(material->Code);
  if (set == nullptr) return 0;
  const std::span<const TGoodmanRow> rows = shotPeened ? set->Peened : set->NotPeened;

  if (clamp && d < 1) d = 1;
  if (!(d >= rows.front().d && d <= rows.back().d)) return 0;
  const TGoodmanRow row = RowAt(rows, d);
  if (!(lowerStress >= 0 && lowerStress <= row.a)) return 0;

  // Below b the admissible upper stress rises linearly from c; lowerStress < b implies b > 0.
  const double upper =
      lowerStress >= row.b ? row.a : row.c + lowerStress * (row.a - row.c) / row.b;
  data.UpperLimit = upper;
  data.StrokeLimit = upper - lowerStress;
  data.Record.LineX[0] = 0;
  data.Record.LineY[0] = row.c;
  data.Record.LineX[1] = row.b;
  data.Record.LineY[1] = row.a;
  data.Record.LineX[2] = row.a;
  data.Record.LineY[2] = row.a;
  return GoodmanCycles;
}

}  // namespace dodovir
