// Dates travel through files and settings as text, so the calendar, the positional parser and the
// formatter are checked against each other and against known day numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>

#include "support/DateTime.h"

namespace dodovir {
namespace {

// Failures inside the helper are reported but do not abort, so a bad case still produces a value
// to compare.
TDateTime At(int y, int m, int d, int h = 0, int n = 0, int s = 0) {
  TDateTime date = 0, time = 0;
  EXPECT_TRUE(TryEncodeDate(y, m, d, date)) << y << "-" << m << "-" << d;
  EXPECT_TRUE(TryEncodeTime(h, n, s, time)) << h << ":" << n << ":" << s;
  return date + time;
}

TDateTime TimeOnly(int h, int n, int s = 0) {
  TDateTime time = 0;
  EXPECT_TRUE(TryEncodeTime(h, n, s, time));
  return time;
}

// Day 0 is 1899-12-30. 1900-01-01 is 2, and 1900-03-01 is 61 (2 + 31 + 28), so no 29 February
// exists in 1900.
TEST(TryEncodeDate, KnownDayNumbers) {
  struct {
    int Y, M, D;
    double Expected;
  } const cases[] = {
      {1899, 12, 30, 0},     {1900, 1, 1, 2},     {1900, 3, 1, 61},   {2000, 1, 1, 36526},
      {2004, 3, 5, 38051},   {1, 1, 1, -693593},  {9999, 12, 31, 2958465},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Y << "-" << c.M << "-" << c.D);
    TDateTime v = -1;
    EXPECT_TRUE(TryEncodeDate(c.Y, c.M, c.D, v));
    EXPECT_EQ(v, c.Expected);
  }
}

// 1900 and 2100 are century years that are not leap years, while 2000 and 2004 are. Years outside
// 1 to 9999 are rejected.
TEST(TryEncodeDate, RejectsImpossibleDates) {
  const int cases[][3] = {
      {2004, 2, 30}, {2003, 2, 29}, {1900, 2, 29}, {2100, 2, 29}, {2004, 4, 31}, {2004, 13, 1},
      {2004, 0, 1},  {2004, 1, 0},  {2004, 1, 32}, {0, 1, 1},     {10000, 1, 1}, {-5, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c[0] << "-" << c[1] << "-" << c[2]);
    TDateTime v = -1;
    EXPECT_FALSE(TryEncodeDate(c[0], c[1], c[2], v));
    // A rejected date sets the output to 0 rather than leaving the caller's value.
    EXPECT_EQ(v, 0);
  }
  TDateTime v = 0;
  EXPECT_TRUE(TryEncodeDate(2000, 2, 29, v));
  EXPECT_TRUE(TryEncodeDate(2004, 2, 29, v));
}

TEST(TryEncodeTime, Limits) {
  TDateTime v = -1;
  EXPECT_TRUE(TryEncodeTime(12, 0, 0, v));
  // Time is a fraction of a day, so 12:00 is 0.5.
  EXPECT_EQ(v, 0.5);
  EXPECT_TRUE(TryEncodeTime(23, 59, 59, v));
  const int bad[][3] = {{24, 0, 0}, {-1, 0, 0}, {0, 60, 0}, {0, 0, 60}, {0, -1, 0}, {0, 0, -1}};
  for (const auto& b : bad) {
    SCOPED_TRACE(testing::Message() << b[0] << ":" << b[1] << ":" << b[2]);
    v = -1;
    EXPECT_FALSE(TryEncodeTime(b[0], b[1], b[2], v));
    EXPECT_EQ(v, 0);
  }
}

// Every day of the calendar encodes to the next day number and decodes back to itself.
TEST(DecodeDateTime, WholeCalendarIsContiguous) {
  // Starts at the day number of 0001-01-01 and expects exactly one more for each valid date, so
  // any gap or repeat shows up.
  TDateTime expected = -693593;
  for (int y = 1; y <= 9999; ++y) {
    for (int m = 1; m <= 12; ++m) {
      for (int d = 1; d <= 31; ++d) {
        TDateTime v = 0;
        if (!TryEncodeDate(y, m, d, v)) continue;
        // ASSERT stops at the first mismatch instead of reporting every later day of the loop.
        ASSERT_EQ(v, expected) << y << "-" << m << "-" << d;
        const TDateParts p = DecodeDateTime(v);
        ASSERT_TRUE(p.Year == y && p.Month == m && p.Day == d && p.Hour == 0)
            << y << "-" << m << "-" << d;
        expected += 1;
      }
    }
  }
  // One past 2958465, the number of 9999-12-31.
  EXPECT_EQ(expected, 2958466);
}

// Sums of day and fraction are inexact; no minute may decode as the second before it.
TEST(DecodeDateTime, MinutesSurviveFloatingError) {
  // Includes both ends of the range and a negative day, where the fraction is added to a negative
  // whole number.
  for (const TDateTime date : {0.0, 38051.0, 2958465.0, -693593.0, -1.0}) {
    for (int minute = 0; minute < 24 * 60; ++minute) {
      const int h = minute / 60, n = minute % 60;
      // Tries the encoder's value, a hand-computed sum and a value 1e-9 day (about 86
      // microseconds) too small; all three must decode to the exact minute.
      for (const TDateTime v : {date + TimeOnly(h, n), date + h / 24.0 + n / 1440.0,
                                date + TimeOnly(h, n) - 1e-9}) {
        const TDateParts p = DecodeDateTime(v);
        ASSERT_TRUE(p.Hour == h && p.Minute == n && p.Second == 0)
            << date << " " << h << ":" << n << " got " << p.Hour << ":" << p.Minute << ":"
            << p.Second;
      }
    }
  }
}

TEST(DecodeDateTime, OutOfRangeGivesZeroParts) {
  // Covers NaN, infinity, one day before 0001-01-01, one day after 9999-12-31 and a huge value;
  // all give all-zero parts.
  for (const double v : {std::nan(""), std::numeric_limits<double>::infinity(), -693594.0,
                         2958466.0, 1e300}) {
    SCOPED_TRACE(v);
    const TDateParts p = DecodeDateTime(v);
    EXPECT_TRUE(p.Year == 0 && p.Month == 0 && p.Day == 0 && p.Hour == 0);
  }
  // The fraction is close enough to a whole day that decoding rounds up into 10000-01-01, which is
  // out of range.
  const TDateParts last = DecodeDateTime(2958465.999999999);  // rounds past the last day
  EXPECT_EQ(last.Year, 0);
}

// Each field is read from the characters under its token in the format. Two-digit years fall in
// 1981 to 2080, so 81 gives 1981 and 80 gives 2080.
TEST(ParseDateTime, ReadsFieldsAtTheFormatPositions) {
  struct {
    const char* Text;
    const char* Format;
    TDateTime Expected;
  } const cases[] = {
      {"05.03.2004  14:07", "DD.MM.YYYY  HH:NN", At(2004, 3, 5, 14, 7)},
      {"05.03.04  14:07", "DD.MM.YY  HH:NN", At(2004, 3, 5, 14, 7)},
      {"05.03.81  14:07", "DD.MM.YY  HH:NN", At(1981, 3, 5, 14, 7)},
      {"05.03.80", "dd.mm.yy", At(2080, 3, 5)},
      {"20040305_140709", "YYYYMMDD_HHNNSS", At(2004, 3, 5, 14, 7, 9)},
      {"2004-03-05 14:07:09", "YYYY-MM-DD HH:NN:SS", At(2004, 3, 5, 14, 7, 9)},
      {"05.03.2004", "'DD'.MM.\"YYYY\"", At(2004, 3, 5)},  // quotes do not take a position
      {" 5.03.2004", "DD.MM.YYYY", At(2004, 3, 5)},
      // Invalid dates give 0, time included.
      {"31.02.2004  14:07", "DD.MM.YYYY  HH:NN", 0},
      {"xx.03.2004  14:07", "DD.MM.YYYY  HH:NN", 0},
      {"31.03.2004  14:07", "MM.DD.YYYY  HH:NN", 0},
      {"", "DD.MM.YYYY  HH:NN", 0},
      {"05.03.20", "DD.MM.YYYY", 0},  // too short: the year is missing, not 20
      // No year: only the time remains.
      {"05.03.xxxx  14:07", "DD.MM.YYYY  HH:NN", TimeOnly(14, 7)},
      {"05.03.  14:07", "DD.MM.  HH:NN", TimeOnly(14, 7)},
      {"14:07", "HH:NN", TimeOnly(14, 7)},
      {"05.03.  14:07", "DD.MM.", 0},
      // A missing or impossible time is left out or counts as 0.
      {"05.03.2004  25:07", "DD.MM.YYYY  HH:NN", At(2004, 3, 5)},
      {"05.03.2004  14", "DD.MM.YYYY  HH:NN", At(2004, 3, 5, 14, 0)},
      {"05.03.2004  14:0", "DD.MM.YYYY  HH:NN", At(2004, 3, 5, 14, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Text << " / " << c.Format);
    EXPECT_DOUBLE_EQ(ParseDateTime(c.Text, c.Format), c.Expected);
  }
}

// Only doubled letters are tokens: a single D, M or Y is copied as text. NaN formats as zero
// fields.
TEST(FormatDateTime, WritesTokensAndCopiesTheRest) {
  const TDateTime v = At(2004, 3, 5, 14, 7, 9);
  EXPECT_EQ(FormatDateTime("DD.MM.YYYY  HH:NN", v), "05.03.2004  14:07");
  EXPECT_EQ(FormatDateTime("dd.mm.yy  hh:nn", v), "05.03.04  14:07");
  EXPECT_EQ(FormatDateTime("YYYYMMDD_HHNNSS", v), "20040305_140709");
  EXPECT_EQ(FormatDateTime("YYYY-MM-DD HH:NN:SS", v), "2004-03-05 14:07:09");
  EXPECT_EQ(FormatDateTime("Stand: D.M.Y/DD", v), "Stand: D.M.Y/05");
  EXPECT_EQ(FormatDateTime("YYYY-MM-DD", At(1, 1, 1)), "0001-01-01");
  EXPECT_EQ(FormatDateTime("DD.MM.YYYY", std::nan("")), "00.00.0000");
}

// What FormatDateTime writes, ParseDateTime reads back to the precision the format holds.
TEST(FormatDateTime, RoundTripsThroughParse) {
  struct {
    const char* Format;
    bool Seconds;
    bool TwoDigitYear;
  } const formats[] = {
      {"DD.MM.YYYY  HH:NN", false, false},
      {"DD.MM.YY  HH:NN", false, true},
      {"YYYYMMDD_HHNNSS", true, false},
      {"YYYY-MM-DD HH:NN:SS", true, false},
  };
  const int values[][6] = {
      {2004, 3, 5, 14, 7, 9},   {1981, 1, 1, 0, 0, 0},    {2080, 12, 31, 23, 59, 59},
      {2000, 2, 29, 12, 30, 45}, {1899, 12, 30, 6, 0, 1}, {1, 1, 1, 0, 0, 59},
      {9999, 12, 31, 23, 59, 59}, {1850, 7, 14, 18, 1, 2},
  };
  for (const auto& f : formats) {
    for (const auto& x : values) {
      // Years outside the two-digit window 1981 to 2080 cannot come back from a YY format, so they
      // are skipped.
      if (f.TwoDigitYear && (x[0] < 1981 || x[0] > 2080)) continue;
      const TDateTime v = At(x[0], x[1], x[2], x[3], x[4], x[5]);
      const std::string text = FormatDateTime(f.Format, v);
      SCOPED_TRACE(testing::Message() << f.Format << " -> " << text);
      EXPECT_DOUBLE_EQ(ParseDateTime(text, f.Format),
                       At(x[0], x[1], x[2], x[3], x[4], f.Seconds ? x[5] : 0));
    }
  }
}

TEST(Now, IsTheCurrentTimeWithinATimeZone) {
  // Unix seconds divided by 86400 give days, and 25569 is the day number of 1970-01-01.
  const double utc = static_cast<double>(std::time(nullptr)) / 86400.0 + 25569.0;
  // Now() may be local time, so a difference of up to 15 hours covers every time zone offset.
  EXPECT_LT(std::fabs(Now() - utc), 15.0 / 24.0);
}

}  // namespace
}  // namespace dodovir
