// Date-time values as days since 30.12.1899 (the fraction is the time of day), and the
// format-driven parsing and formatting that spring files, pages and settings use.
#pragma once

#include <string>
#include <string_view>

namespace dodovir {

using TDateTime = double;

struct TDateParts {
  int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};

// False (and `value` 0) for an invalid date; years 1..9999.
bool TryEncodeDate(int year, int month, int day, TDateTime& value);
// False for hours outside 0..23, minutes or seconds outside 0..59.
bool TryEncodeTime(int hour, int minute, int second, TDateTime& value);
// Rounded to the nearest millisecond first, so 14:07 never decodes as 14:06:59. Days before
// 30.12.1899 are negative and their time still counts forward (-0.75 is 29.12.1899 06:00). All
// parts are 0 outside years 1..9999.
TDateParts DecodeDateTime(TDateTime value);

// The local time now.
TDateTime Now();

// Reads `text` at the positions that the tokens of `format` take: YYYY (or YY: below 81 means
// 20xx), MM, DD, HH, NN (minutes), SS; the format is taken in upper case, quote characters removed.
// A missing token, a field the text does not hold entirely or a non-numeric field (blanks around
// the digits allowed) counts as 0. The date is formed only when the format holds "Y" and the year
// is positive; an invalid date gives 0; the time is added only when it is a valid time.
// "05.03.2004  14:07" with "DD.MM.YYYY  HH:NN" is 5 March 2004 14:07.
TDateTime ParseDateTime(std::string_view text, std::string_view format);

// Writes `value` with the tokens YYYY, YY, MM, DD, HH, NN, SS (case-insensitive); every other
// character is copied. FormatDateTime("DD.MM.YYYY  HH:NN", v) gives "05.03.2004  14:07".
std::string FormatDateTime(std::string_view format, TDateTime value);

}  // namespace dodovir
