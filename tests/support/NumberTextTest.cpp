// Number text is what files and reports hold, so rounding ties, rejected input and field
// splitting are checked against the texts a person would write.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "support/NumberText.h"

namespace dodovir {
namespace {

// One table row shared by FloatToStrDec and FloatToStrDecTrim: value, decimals, separator and
// expected text.
struct TFormatCase {
  double Value;
  int Decimals;
  char Sep;
  const char* Expected;
};

// Ties round half away from zero on the decimal a person reads, not on the stored binary value:
// 2.675 gives 2,68 and -2.675 gives -2,68.
TEST(FloatToStrDec, RoundsTheDecimalAPersonReads) {
  const double inf = std::numeric_limits<double>::infinity();
  const TFormatCase cases[] = {
      // Ties that the binary value misses (2.675 is stored as 2.67499999...).
      {2.675, 2, ',', "2,68"},
      {-2.675, 2, ',', "-2,68"},
      {1.005, 2, ',', "1,01"},
      {0.125, 2, ',', "0,13"},
      {0.15, 1, ',', "0,2"},
      {0.5, 0, ',', "1"},
      {2.5, 0, ',', "3"},
      {-0.5, 0, ',', "-1"},
      {-0.005, 2, ',', "-0,01"},
      // Ordinary rounding and carries into new integer digits.
      {3.14159, 4, ',', "3,1416"},
      {2.674, 2, ',', "2,67"},
      {9.995, 2, ',', "10,00"},
      {999.9996, 3, ',', "1000,000"},
      {0.95, 1, ',', "1,0"},
      {1234567.891, 2, ',', "1234567,89"},
      {12.5, 3, '.', "12.500"},
      // Zero never carries a sign.
      {0.0, 2, ',', "0,00"},
      {-0.0, 2, ',', "0,00"},
      {-0.004, 2, ',', "0,00"},
      {-0.4, 0, ',', "0"},
      {5e-324, 2, ',', "0,00"},
      // Magnitudes far from one and many decimals.
      {1e20, 2, ',', "100000000000000000000,00"},
      {-1e20, 0, ',', "-100000000000000000000"},
      {1e-7, 3, ',', "0,000"},
      {1e-7, 10, ',', "0,0000001000"},
      {0.1, 15, ',', "0,100000000000000"},
      {2.0 / 3.0, 15, ',', "0,666666666666667"},
      // Negative decimals count as none; non-finite values print as zero.
      {123.456, -1, ',', "123"},
      {std::nan(""), 2, ',', "0,00"},
      {inf, 1, ',', "0,0"},
      {-inf, 0, ',', "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Value << " @" << c.Decimals);
    EXPECT_EQ(FloatToStrDec(c.Value, c.Decimals, c.Sep), c.Expected);
  }
}

TEST(FloatToStrDec, HugeDecimalCountsStayBounded) {
  // A decimal count of INT_MAX must be capped to a bounded output, between 20 and 1000 characters
  // and made of zeros after "1.".
  const std::string text = FloatToStrDec(1.0, std::numeric_limits<int>::max(), '.');
  ASSERT_GT(text.size(), 20u);
  EXPECT_LT(text.size(), 1000u);
  EXPECT_EQ(text.find_first_not_of('0', 2), std::string::npos);
  EXPECT_EQ(text.substr(0, 2), "1.");
  // DBL_MAX is about 1.8e308, so it has 309 integer digits and no sign.
  EXPECT_EQ(FloatToStrDec(std::numeric_limits<double>::max(), 0, '.').size(), 309u);
}

// Files hold three decimals: every such text must survive reading and writing unchanged.
TEST(FloatToStrDec, ThreeDecimalTextsSurviveARoundTrip) {
  // A fixed seed makes any failing text repeat on every run.
  std::mt19937_64 rng(20240305);
  // Up to 1e8 with three decimals stays well inside double precision, so every text in this range
  // must round-trip exactly.
  std::uniform_int_distribution<long long> dist(-100000000000LL, 100000000000LL);
  for (int i = 0; i < 20000; ++i) {
    const long long thousandths = dist(rng);
    const long long a = thousandths < 0 ? -thousandths : thousandths;
    std::string frac = std::to_string(a % 1000);
    // Pads the fraction to three digits: 7 thousandths becomes "007".
    frac.insert(0, 3 - frac.size(), '0');
    const std::string text =
        (thousandths < 0 ? "-" : "") + std::to_string(a / 1000) + "." + frac;
    SCOPED_TRACE(text);
    ASSERT_EQ(FloatToStrDec(StrToFloatDec(text, '.'), 3, '.'), text);
  }
}

// Only zeros after the separator are removed, together with the separator when nothing remains.
// 100 and 1050 keep their integer zeros, and -0.04 at one decimal rounds to an unsigned 0.
TEST(FloatToStrDecTrim, RemovesOnlyTrailingFractionZeros) {
  const TFormatCase cases[] = {
      {12.5, 2, ',', "12,5"},   {3.0, 3, ',', "3"},        {-0.04, 1, ',', "0"},
      {100.0, 2, ',', "100"},   {1050.0, 1, '.', "1050"},  {100.0, 0, ',', "100"},
      {1.25, 1, ',', "1,3"},    {-2.675, 3, '.', "-2.675"}, {0.1, 15, '.', "0.1"},
      {1e20, 3, '.', "100000000000000000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Value << " @" << c.Decimals);
    EXPECT_EQ(FloatToStrDecTrim(c.Value, c.Decimals, c.Sep), c.Expected);
  }
}

struct TParseCase {
  const char* Text;
  char Sep;
  double Expected;
};

// Surrounding whitespace, a leading sign, a missing integer or fraction part and exponents are
// accepted. An underflow such as 1e-400 reads as 0, and so does zero with a huge exponent.
TEST(StrToFloatDec, AcceptsNumbersInTheGivenNotation) {
  const TParseCase cases[] = {
      {"12,5", ',', 12.5},    {"  -3,25 \t", ',', -3.25}, {"+7", ',', 7.0},
      {",5", ',', 0.5},       {"5,", ',', 5.0},           {"1e3", ',', 1000.0},
      {"2,5E-2", ',', 0.025}, {"-1,5e+2", ',', -150.0},   {"000123", ',', 123.0},
      {"1.5", '.', 1.5},      {"-0", '.', 0.0},           {"1e-400", '.', 0.0},
      {"1.7976931348623157e308", '.', std::numeric_limits<double>::max()},
      {"0e999999999999999999999", '.', 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    double value = -99.0;
    EXPECT_TRUE(TryStrToFloatDec(c.Text, c.Sep, value));
    EXPECT_EQ(value, c.Expected);
    EXPECT_EQ(StrToFloatDec(c.Text, c.Sep), c.Expected);
    EXPECT_EQ(StrToFloatDecDef(c.Text, c.Sep, -99.0), c.Expected);
  }
}

// Thousands separators, the other decimal mark, inner spaces, double signs, inf, nan, hex and
// values overflowing a double are all rejected.
TEST(StrToFloatDec, RejectsEverythingElse) {
  const struct {
    const char* Text;
    char Sep;
  } cases[] = {
      {"", ','},     {"   ", ','},     {"-", ','},       {"+", ','},     {",", ','},
      {"1,500.5", ','}, {"1.2.3", '.'}, {"1,5", '.'},   {"abc", ','},   {"12a", ','},
      {"1e", ','},   {"1e+", ','},     {"e5", ','},      {"1e5,5", ','}, {"inf", '.'},
      {"nan", '.'},  {"0x10", '.'},    {"1e400", '.'},   {"-1e400", '.'}, {"1 5", ','},
      {"- 5", ','},  {"--1", ','},     {"+-1", ','},     {"1e309", '.'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    double value = -99.0;
    EXPECT_FALSE(TryStrToFloatDec(c.Text, c.Sep, value));
    // A rejected text must leave the output untouched; StrToFloatDec then gives 0, and
    // StrToFloatDecDef gives the caller's default.
    EXPECT_EQ(value, -99.0);  // left as it was
    EXPECT_EQ(StrToFloatDec(c.Text, c.Sep), 0.0);
    EXPECT_EQ(StrToFloatDecDef(c.Text, c.Sep, -7.0), -7.0);
  }
  // A long run of digits whose value overflows is not a number either.
  double value = 0.0;
  // 400 nines exceed the largest double (about 1.8e308), so the text is rejected even though every
  // character is a digit.
  EXPECT_FALSE(TryStrToFloatDec(std::string(400, '9'), '.', value));
}

// Fields are counted from 1, and empty fields still count. A number below 1 or past the last field
// gives an empty string.
TEST(ExtractField, CountsFromOne) {
  struct {
    const char* Text;
    int N;
    const char* Expected;
  } const cases[] = {
      {"a;b;c", 1, "a"}, {"a;b;c", 2, "b"}, {"a;b;c", 3, "c"}, {"a;b;c", 4, ""},
      {"a;b;c", 0, ""},  {"a;b;c", -1, ""}, {"a;;c", 2, ""},   {"a;;c", 3, "c"},
      {"", 1, ""},       {";x", 2, "x"},    {"a;b;", 3, ""},   {"abc", 1, "abc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Text << " #" << c.N);
    EXPECT_EQ(ExtractField(c.Text, ';', c.N), c.Expected);
  }
}

}  // namespace
}  // namespace dodovir
