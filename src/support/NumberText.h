// Number <-> text conversions with an explicit decimal character, as files, reports and forms need.
#pragma once

#include <string>
#include <string_view>

namespace dodovir {

// Fixed-point text with exactly `decimals` decimals, no thousands separator, "-" for negative
// values. Ties on the decimal a person reads round half away from zero: 2.675 at 2 decimals gives
// "2.68" although the nearest double lies below 2.675. A value that rounds to zero has no sign;
// non-finite values print as 0; negative `decimals` count as 0, more than 350 as 350.
std::string FloatToStrDec(double value, int decimals, char decimalChar);

// As FloatToStrDec, then trailing zeros and a trailing separator are removed ("12,50" -> "12,5").
std::string FloatToStrDecTrim(double value, int decimals, char decimalChar);

// Reads a number written with `decimalChar` (surrounding blanks allowed, optional sign and
// exponent); 0 when the text is not a number.
double StrToFloatDec(std::string_view text, char decimalChar);

// As StrToFloatDec, but `def` when the text is not a number.
double StrToFloatDecDef(std::string_view text, char decimalChar, double def);

// True and the value when the whole text is a number in this notation; on false `value` is left
// as it was. A value too large for a double is not a number, one too small reads as 0.
bool TryStrToFloatDec(std::string_view text, char decimalChar, double& value);

// The n-th field (1-based) of `text` split at `separator`; empty when there are fewer fields.
std::string ExtractField(std::string_view text, char separator, int n);

}  // namespace dodovir
