// Lookups in the wire diameter series and the allowance tables, and the texts of the choice lists.
#include "calc/common/WireDiameters.h"

#include <cctype>
#include <cmath>
#include <string>

#include "model/Controls.h"
#include "support/NumberText.h"

namespace dodovir {

namespace {

// An allowance that holds from `From` (included) up to the next row's `From`.
struct TAllowanceRow {
  double From;
  double Allowance;
};

constexpr TAllowanceRow AllowanceB[] = {
    {0.3, 0.015}, {0.5, 0.02}, {0.85, 0.025}, {1.5, 0.035}, {3.4, 0.045},
    {6, 0.06},    {9, 0.07},   {10.5, 0.09},  {16, 0.12},   {18, 0.15},
};

constexpr TAllowanceRow AllowanceC[] = {
    {0.07, 0.004}, {0.2, 0.008}, {0.36, 0.01}, {0.85, 0.015}, {1.5, 0.02}, {3.4, 0.025},
    {6, 0.035},    {9, 0.05},    {10.5, 0.07}, {16, 0.08},    {18, 0.1},
};

constexpr double AllowanceUpTo = 20;  // the last row includes its upper bound

template <std::size_t N>
double LookUpAllowance(const TAllowanceRow (&rows)[N], double d) {
  if (!(d >= rows[0].From && d <= AllowanceUpTo)) return 0;
  double result = 0;
  for (const TAllowanceRow& row : rows) {
    if (d >= row.From) result = row.Allowance;
  }
  return result;
}

constexpr int SeriesStartB = 14;  // 1-based positions, as the tables are printed
constexpr int SeriesStartC = 1;

double SeriesAt(int position) { return StandardWireDiameters[position - 1]; }

std::string ChoiceText(double value, char decimalChar) {
  return FloatToStrDec(value, 2, decimalChar);
}

}  // namespace

double WireAllowance(char klasse, double d) {
  switch (std::toupper(static_cast<unsigned char>(klasse))) {
    case 'B': return LookUpAllowance(AllowanceB, d);
    case 'C': return LookUpAllowance(AllowanceC, d);
    default: return 0;
  }
}

double NextWireDiameter(char klasse, IStringList* list, double d, char decimalChar) {
  if (list != nullptr) list->Clear();
  if (d > 19.0) {
    if (list != nullptr) list->Add(ChoiceText(20.0, decimalChar), nullptr);
    return 20.0;
  }
  int start = 0;
  switch (std::toupper(static_cast<unsigned char>(klasse))) {
    case 'B': start = SeriesStartB; break;
    case 'C': start = SeriesStartC; break;
    default: return 0;
  }
  const int last = static_cast<int>(StandardWireDiameters.size());
  for (int p = start; p <= last; ++p) {
    if (!(SeriesAt(p) > d)) continue;
    if (list != nullptr) {
      // A d that is itself a standard value keeps two smaller neighbours in view, else one.
      if (p - 2 >= start && d == SeriesAt(p - 1)) {
        list->Add(ChoiceText(SeriesAt(p - 2), decimalChar), nullptr);
      }
      for (int q = p - 1; q <= p + 3 && q <= last; ++q) {
        if (q >= start) list->Add(ChoiceText(SeriesAt(q), decimalChar), nullptr);
      }
    }
    return SeriesAt(p);
  }
  return 0;
}

void CoilNumberChoices(IStringList& list, double n, char decimalChar) {
  list.Clear();
  if (!std::isfinite(100 * n)) return;
  const double hundredths = std::trunc(100 * n);
  const double q = (hundredths - std::fmod(hundredths, 25)) / 100;
  for (const double v : {q - 0.5, q - 0.25, q}) {
    if (v > 0) list.Add(ChoiceText(v, decimalChar), nullptr);
  }
  if (n > 0 && std::trunc(20 * n) / 20 != q && std::fmod(hundredths, 25) != 0) {
    list.Add(ChoiceText(n, decimalChar), nullptr);
  }
  for (const double v : {q + 0.25, q + 0.5, q + 0.75}) {
    list.Add(ChoiceText(v, decimalChar), nullptr);
  }
}

}  // namespace dodovir
