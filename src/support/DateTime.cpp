// Calendar arithmetic and the positional date formats of spring files, pages and settings,
// kept in one place so writing and reading a date always agree.
#include "support/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace dodovir {

namespace {

// Days from 1970-01-01 to 1899-12-30, the day numbered 0.
constexpr long kUnixToEpochDays = 25569;
// Milliseconds in one day (24 × 3600 × 1000); DecodeDateTime rounds to this grid and Now adds the
// current millisecond on it.
constexpr long long kMsPerDay = 86400000;

// Proleptic Gregorian day count relative to 1970-01-01.
long DaysFromCivil(int y, int m, int d) {
  // Counting the year from March puts the leap day at its end; January and February belong to the
  // previous year. Example: 2000-03-01 gives era 5, yoe 0, doy 0, so 5 × 146097 − 719468 = 11017
  // days after 1970-01-01.
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  // Days since March 1: (153 × months since March + 2) / 5 sums the repeating 31,30,31,30,31 month
  // lengths.
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719468 is what the era sum gives for 1970-01-01 (y 1969, era 4, doe 135080), so subtracting it
  // makes that day 0.
  return era * 146097 + doe - 719468;
}

// Inverse of DaysFromCivil; it shifts to the March-based era count, then splits it into year of
// era, day of year and month.
void CivilFromDays(long z, int& y, int& m, int& d) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  // Removes the leap days at the 4-, 100- and 400-year boundaries, so dividing by 365 gives the
  // year of the era.
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // mp 0-9 are March to December and 10-11 are January and February, which the next line moves
  // into the following year.
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // `m` must already be 1-12; TryEncodeDate checks it before calling.
  return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// Upper-cased ASCII copy without quote characters: the positions of its tokens are read in the
// text.
std::string NormalizeFormat(std::string_view format) {
  // The quotes are removed before positions are taken, so "DD'.'MM" is read as "DD.MM".
  std::string out;
  for (char c : format) {
    if (c == '"' || c == '\'') continue;
    out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return out;
}

// The number in `field`, blanks around it allowed; false when it is missing or not a number.
bool FieldNumber(std::string_view field, int& value) {
  size_t b = 0, e = field.size();
  while (b < e && field[b] == ' ') ++b;
  while (e > b && field[e - 1] == ' ') --e;
  if (b == e) return false;
  bool negative = false;
  if (field[b] == '+' || field[b] == '-') negative = field[b++] == '-';
  if (b == e) return false;
  int n = 0;
  for (size_t i = b; i < e; ++i) {
    if (field[i] < '0' || field[i] > '9') return false;
    n = n * 10 + (field[i] - '0');  // fields are at most four characters
  }
  value = negative ? -n : n;
  return true;
}

// The number at the position of `token` in the format; a field that the text does not hold
// entirely counts as missing.
bool ReadToken(std::string_view text, const std::string& format, std::string_view token,
               int& value) {
  value = 0;
  const size_t pos = format.find(token);
  // Only the first occurrence of a token counts. With "DD.MM.YYYY" and text "01.02.24", YYYY needs
  // ten characters and the text has eight, so the year is missing.
  if (pos == std::string::npos || pos + token.size() > text.size()) return false;
  return FieldNumber(text.substr(pos, token.size()), value);
}

void AppendPadded(std::string& out, int value, int width) {
  const std::string digits = std::to_string(value);
  for (int i = static_cast<int>(digits.size()); i < width; ++i) out += '0';
  out += digits;
}

}  // namespace

// Day 0 is 1899-12-30 and the fraction is the time of day. Example: 2000-03-01 is 11017 + 25569 =
// 36586.
bool TryEncodeDate(int year, int month, int day, TDateTime& value) {
  value = 0;
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month))
    return false;
  value = static_cast<double>(DaysFromCivil(year, month, day) + kUnixToEpochDays);
  return true;
}

bool TryEncodeTime(int hour, int minute, int second, TDateTime& value) {
  value = 0;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return false;
  // A fraction of a day; for example, 12:00:00 is 0.5.
  value = (hour * 3600 + minute * 60 + second) / 86400.0;
  return true;
}

TDateParts DecodeDateTime(TDateTime value) {
  TDateParts parts;
  TDateTime first = 0, last = 0;
  TryEncodeDate(1, 1, 1, first);
  TryEncodeDate(9999, 12, 31, last);
  // Values outside the calendar range are rejected before llround can overflow, and the parts stay
  // default-constructed.
  if (!std::isfinite(value) || value < first - 1 || value > last + 2) return parts;
  // Rounding to the millisecond first keeps 14:07 from decoding as 14:06:59.999.
  const long long ms = std::llround(value * static_cast<double>(kMsPerDay));
  // Division truncates toward zero, so a negative time is moved to the previous day. Example:
  // −0.25 becomes day −1 at 18:00, which is 1899-12-29.
  long long day = ms / kMsPerDay;
  long long msOfDay = ms % kMsPerDay;
  if (msOfDay < 0) {
    msOfDay += kMsPerDay;
    --day;
  }
  // A value just past the upper bound can still round onto a day outside 9999-12-31 and is
  // rejected here.
  if (day < static_cast<long long>(first) || day > static_cast<long long>(last)) return parts;
  CivilFromDays(static_cast<long>(day - kUnixToEpochDays), parts.Year, parts.Month, parts.Day);
  const long long seconds = msOfDay / 1000;
  parts.Hour = static_cast<int>(seconds / 3600);
  parts.Minute = static_cast<int>(seconds / 60 % 60);
  parts.Second = static_cast<int>(seconds % 60);
  return parts;
}

TDateTime Now() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  TDateTime date = 0, time = 0;
  // Uses the local calendar date and clock time, not UTC.
  TryEncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, date);
  // A leap second (tm_sec 60) is counted as the last second of its minute.
  TryEncodeTime(local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec, time);
  return date + time + (ms < 0 ? 0 : ms) / static_cast<double>(kMsPerDay);
}

TDateTime ParseDateTime(std::string_view text, std::string_view format) {
  const std::string fmt = NormalizeFormat(format);
  int year = 0;
  // YYYY is tried first because "YYYY" also contains "YY", which would read only two digits.
  if (fmt.find("YYYY") != std::string::npos) {
    ReadToken(text, fmt, "YYYY", year);
  } else if (ReadToken(text, fmt, "YY", year)) {
    // Two-digit years 00-80 become 2000-2080 and 81-99 become 1981-1999; for example, "24" becomes
    // 2024.
    year += year < 81 ? 2000 : 1900;
  }
  int month = 0, day = 0, hour = 0, minute = 0, second = 0;
  ReadToken(text, fmt, "MM", month);
  ReadToken(text, fmt, "DD", day);
  ReadToken(text, fmt, "HH", hour);
  ReadToken(text, fmt, "NN", minute);
  ReadToken(text, fmt, "SS", second);

  TDateTime result = 0;
  // A format with a year but an impossible date yields 0, even if the time is valid. Without a
  // year the result is only the time of day.
  if (fmt.find('Y') != std::string::npos && year > 0 &&
      !TryEncodeDate(year, month, day, result))
    return 0;
  TDateTime time = 0;
  // An out-of-range time is dropped, and only the date remains.
  if (TryEncodeTime(hour, minute, second, time)) result += time;
  return result;
}

std::string FormatDateTime(std::string_view format, TDateTime value) {
  const TDateParts p = DecodeDateTime(value);
  std::string out;
  // Tokens match case-insensitively from left to right, the four-letter year before the two-letter
  // one; any other character is copied unchanged.
  for (size_t i = 0; i < format.size();) {
    auto at = [&](std::string_view token) {
      if (i + token.size() > format.size()) return false;
      for (size_t k = 0; k < token.size(); ++k) {
        char c = format[i + k];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != token[k]) return false;
      }
      return true;
    };
    int field = 0, width = 2;
    size_t length = 2;
    if (at("YYYY")) {
      field = p.Year;
      width = 4;
      length = 4;
    } else if (at("YY")) {
      field = p.Year % 100;
    } else if (at("MM")) {
      field = p.Month;
    } else if (at("DD")) {
      field = p.Day;
    } else if (at("HH")) {
      field = p.Hour;
    } else if (at("NN")) {
      field = p.Minute;
    } else if (at("SS")) {
      field = p.Second;
    } else {
      out += format[i++];
      continue;
    }
    // Zero-padded to the width; for example, "DD.MM.YYYY" of 36586 gives "01.03.2000".
    AppendPadded(out, field, width);
    i += length;
  }
  return out;
}

}  // namespace dodovir
