// The wire diameter series drives every diameter search and the forms' choice lists; the exact
// list contents around a diameter are what the user picks from.
#include "calc/common/WireDiameters.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/StringList.h"

namespace dodovir {
namespace {

// Collects the item texts in list order so a whole choice list can be compared with one EXPECT_EQ
// against a vector of strings; the items' object pointers are ignored.
std::vector<std::string> Texts(const TStringList& list) {
  std::vector<std::string> texts;
  for (const TStringList::TItem& item : list.Items) texts.push_back(item.Text);
  return texts;
}

// The series must hold 87 strictly ascending values from 0.07 to 20, and the streamed position is
// one-based so it matches the comment on index 13.
TEST(StandardWireDiameters, AscendingSeriesWithClassStarts) {
  ASSERT_EQ(StandardWireDiameters.size(), 87u);
  for (std::size_t i = 1; i < StandardWireDiameters.size(); ++i) {
    EXPECT_LT(StandardWireDiameters[i - 1], StandardWireDiameters[i]) << "position " << i + 1;
  }
  EXPECT_EQ(StandardWireDiameters.front(), 0.07);
  EXPECT_EQ(StandardWireDiameters[13], 0.3);  // position 14, where class B starts
  EXPECT_EQ(StandardWireDiameters.back(), 20.0);
}

// Each row gives the lower bound of an interval and its allowance, and the next row's bound closes
// it; the last interval ends at 20 inclusive.
TEST(WireAllowance, EveryIntervalIncludesItsLowerBound) {
  struct TRow {
    double From, Allowance;
  };
  const std::vector<TRow> classB = {{0.3, 0.015}, {0.5, 0.02}, {0.85, 0.025}, {1.5, 0.035},
                                    {3.4, 0.045}, {6, 0.06},   {9, 0.07},     {10.5, 0.09},
                                    {16, 0.12},   {18, 0.15}};
  const std::vector<TRow> classC = {{0.07, 0.004}, {0.2, 0.008}, {0.36, 0.01}, {0.85, 0.015},
                                    {1.5, 0.02},   {3.4, 0.025}, {6, 0.035},   {9, 0.05},
                                    {10.5, 0.07},  {16, 0.08},   {18, 0.1}};
  const double eps = 1e-9;
  for (const auto& [letter, rows] : {std::pair{'B', classB}, std::pair{'C', classC}}) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "class " << letter << " from " << rows[i].From);
      // Upper probe of the interval: for class B's 0.3 row it is 0.5 - 1e-9, which must still give
      // 0.015, while 0.5 itself already gives 0.02.
      const double to = i + 1 < rows.size() ? rows[i + 1].From - eps : 20.0;
      EXPECT_EQ(WireAllowance(letter, rows[i].From), rows[i].Allowance);
      EXPECT_EQ(WireAllowance(letter, to), rows[i].Allowance);
    }
    SCOPED_TRACE(letter);
    // Just below the class's first bound and just above 20 there is no allowance, so 0 comes back
    // rather than the nearest row's value.
    EXPECT_EQ(WireAllowance(letter, rows.front().From - eps), 0);
    EXPECT_EQ(WireAllowance(letter, 20 + eps), 0);
  }
  // Lowercase letters read the same tables: 1.0 falls in the 0.85 rows, giving 0.025 for B and
  // 0.015 for C, while an unknown letter gives 0.
  EXPECT_EQ(WireAllowance('b', 1.0), 0.025);
  EXPECT_EQ(WireAllowance('c', 1.0), 0.015);
  EXPECT_EQ(WireAllowance('D', 1.0), 0);
}

// Class letter, input diameter, the diameter NextWireDiameter must return, and the texts the
// choice list must hold, formatted with a comma and two decimals.
struct TNextCase {
  char Klasse;
  double d;
  double Result;
  std::vector<std::string> List;
};

// Lets gtest name a failing parameter by its class and d instead of printing the struct's raw
// bytes.
void PrintTo(const TNextCase& c, std::ostream* os) { *os << c.Klasse << " d=" << c.d; }

class NextWireDiameterCases : public testing::TestWithParam<TNextCase> {};

// The "stale" entry proves the list is cleared before it is filled; the second call with a null
// list must return the same diameter, so the list is optional output.
TEST_P(NextWireDiameterCases, ResultAndChoiceList) {
  const TNextCase& c = GetParam();
  TStringList list;
  list.Add("stale", nullptr);
  EXPECT_EQ(NextWireDiameter(c.Klasse, &list, c.d), c.Result);
  EXPECT_EQ(Texts(list), c.List);
  EXPECT_EQ(NextWireDiameter(c.Klasse, nullptr, c.d), c.Result);
}

// For class C and d = 1.02 the result is 1.05 and the list holds one smaller series value, the
// result and three larger ones (1.10, 1.20, 1.25, with no 1.15 in the series); unknown letters
// yield 0 and an empty list unless d exceeds 19.
INSTANTIATE_TEST_SUITE_P(
    WireDiameters, NextWireDiameterCases,
    testing::Values(
        // A series value keeps two smaller neighbours, any other d one.
        TNextCase{'C', 1.0, 1.05, {"0,95", "1,00", "1,05", "1,10", "1,20", "1,25"}},
        TNextCase{'C', 1.02, 1.05, {"1,00", "1,05", "1,10", "1,20", "1,25"}},
        TNextCase{'c', 1.0, 1.05, {"0,95", "1,00", "1,05", "1,10", "1,20", "1,25"}},
        // Nothing before the class's start position.
        TNextCase{'B', 0.2, 0.3, {"0,30", "0,32", "0,34", "0,36"}},
        TNextCase{'B', 0.3, 0.32, {"0,30", "0,32", "0,34", "0,36", "0,38"}},
        TNextCase{'B', 0.32, 0.34, {"0,30", "0,32", "0,34", "0,36", "0,38", "0,40"}},
        TNextCase{'C', 0.07, 0.08, {"0,07", "0,08", "0,09", "0,10", "0,11"}},
        TNextCase{'C', 0.0, 0.07, {"0,07", "0,08", "0,09", "0,10"}},
        // Nothing after the series' end.
        TNextCase{'C', 17.0, 18.0, {"16,00", "17,00", "18,00", "19,00", "20,00"}},
        TNextCase{'C', 18.5, 19.0, {"18,00", "19,00", "20,00"}},
        TNextCase{'C', 19.0, 20.0, {"18,00", "19,00", "20,00"}},
        // Above 19 always 20, whatever the class letter.
        TNextCase{'C', 19.01, 20.0, {"20,00"}}, TNextCase{'X', 25.0, 20.0, {"20,00"}},
        TNextCase{'X', 1.0, 0.0, {}}, TNextCase{'\0', 0.5, 0.0, {}}));

// The fourth argument sets the decimal character; 2.2 is no series value, so only 2.10 precedes
// the result 2.25.
TEST(NextWireDiameter, UsesTheGivenDecimalCharacter) {
  TStringList list;
  EXPECT_EQ(NextWireDiameter('C', &list, 2.2, '.'), 2.25);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"2.10", "2.25", "2.40", "2.50", "2.60"}));
}

// The list is anchored at the quarter q at or below n: q - 0.5 up to q + 0.75 in steps of 0.25,
// keeping only positive entries, with n inserted in order unless it lies within 0.05 above q; for
// n = 10.3, q = 10.25 gives 9.75 to 11.00 plus 10.30, and n = 0.0 keeps only 0.25, 0.50 and 0.75.
TEST(CoilNumberChoices, QuarterGridAroundNAndNItself) {
  struct TCase {
    double n;
    std::vector<std::string> List;
  };
  const TCase cases[] = {
      {10.3, {"9,75", "10,00", "10,25", "10,30", "10,50", "10,75", "11,00"}},
      // Within 0.05 above the quarter below: n is not offered on its own.
      {10.26, {"9,75", "10,00", "10,25", "10,50", "10,75", "11,00"}},
      {10.0, {"9,50", "9,75", "10,00", "10,25", "10,50", "10,75"}},
      // Entries below the quarter grid appear only when positive.
      {0.3, {"0,25", "0,30", "0,50", "0,75", "1,00"}},
      {0.0, {"0,25", "0,50", "0,75"}},
      {std::numeric_limits<double>::quiet_NaN(), {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.n);
    TStringList list;
    // CoilNumberChoices must replace this entry, and NaN must leave the list empty rather than
    // keep it.
    list.Add("stale", nullptr);
    CoilNumberChoices(list, c.n);
    EXPECT_EQ(Texts(list), c.List);
  }
}

}  // namespace
}  // namespace dodovir
