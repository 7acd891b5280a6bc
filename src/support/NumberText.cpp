// Rounds on the shortest decimal text of a double so that reports show what a person would
// round by hand, and reads numbers without depending on the C locale.
#include "support/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace dodovir {

namespace {

// No double has a significant digit beyond about 10^-342; more decimals would only add zeros.
constexpr int kMaxDecimals = 350;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Fixed-point text of |value|; `digits` and `pointPos` describe the shortest decimal text as
// 0.<digits> * 10^pointPos. Returns the text and whether any printed digit is non-zero.
std::string FormatMagnitude(double value, int decimals, char decimalChar, bool& nonZero) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                 std::chars_format::scientific);
  const std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));

  // "d.ddde+XX": collect the mantissa digits, then the exponent.
  std::string digits;
  size_t i = 0;
  for (; i < sci.size() && sci[i] != 'e'; ++i)
    if (IsDigit(sci[i])) digits += sci[i];
  int exponent = 0;
  if (i + 1 < sci.size()) {
    const size_t expBegin = i + 1 + (sci[i + 1] == '+' ? 1 : 0);
    std::from_chars(sci.data() + expBegin, sci.data() + sci.size(), exponent);
  }
  int pointPos = exponent + 1;

  // Keep the digits up to the requested decimal and round the rest half away from zero.
  const long keep = static_cast<long>(pointPos) + decimals;
  if (keep < 0) {
    digits.clear();
  } else if (keep < static_cast<long>(digits.size())) {
    const bool up = digits[static_cast<size_t>(keep)] >= '5';
    digits.resize(static_cast<size_t>(keep));
    if (up) {
      size_t k = digits.size();
      while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
      if (k > 0) {
        ++digits[k - 1];
      } else {
        digits.insert(digits.begin(), '1');
        ++pointPos;
      }
    }
  }

  auto digitAt = [&](long index) {
    return index >= 0 && index < static_cast<long>(digits.size())
               ? digits[static_cast<size_t>(index)]
               : '0';
  };
  std::string text;
  for (long k = 0; k < pointPos; ++k) {
    const char c = digitAt(k);
    if (c != '0' || !text.empty()) text += c;
  }
  if (text.empty()) text = "0";
  if (decimals > 0) {
    text += decimalChar;
    for (long k = 0; k < decimals; ++k) text += digitAt(static_cast<long>(pointPos) + k);
  }
  nonZero = std::any_of(digits.begin(), digits.end(), [](char c) { return c != '0'; });
  return text;
}

// Parses an unsigned run of digits into `value`, saturating so long exponents cannot overflow.
int SaturatingInt(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = std::min(value * 10 + (c - '0'), 100000);
  return value;
}

}  // namespace

std::string FloatToStrDec(double value, int decimals, char decimalChar) {
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  if (!std::isfinite(value)) value = 0.0;
  bool nonZero = false;
  std::string text = FormatMagnitude(value, decimals, decimalChar, nonZero);
  // A value that rounds to zero prints without sign.
  if (std::signbit(value) && nonZero) text.insert(text.begin(), '-');
  return text;
}

std::string FloatToStrDecTrim(double value, int decimals, char decimalChar) {
  std::string text = FloatToStrDec(value, decimals, decimalChar);
  if (decimals <= 0) return text;
  // Only the fraction is trimmed, so a decimal character that is also a digit cannot mislead.
  const size_t sepPos = text.size() - static_cast<size_t>(std::min(decimals, kMaxDecimals)) - 1;
  size_t end = text.size();
  while (end > sepPos + 1 && text[end - 1] == '0') --end;
  if (end == sepPos + 1) end = sepPos;
  text.resize(end);
  return text;
}

bool TryStrToFloatDec(std::string_view text, char decimalChar, double& value) {
  size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  const std::string_view s = text.substr(b, e - b);

  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  const size_t intBegin = i;
  while (i < s.size() && IsDigit(s[i])) ++i;
  const std::string_view intDigits = s.substr(intBegin, i - intBegin);
  std::string_view fracDigits;
  if (i < s.size() && s[i] == decimalChar) {
    const size_t fracBegin = ++i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    fracDigits = s.substr(fracBegin, i - fracBegin);
  }
  if (intDigits.empty() && fracDigits.empty()) return false;
  bool expNegative = false;
  std::string_view expDigits;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) expNegative = s[i++] == '-';
    const size_t expBegin = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    expDigits = s.substr(expBegin, i - expBegin);
    if (expDigits.empty()) return false;
  }
  if (i != s.size()) return false;

  // Rebuilt in the one notation std::from_chars reads, whatever the decimal character was.
  std::string plain;
  if (negative) plain += '-';
  plain += intDigits.empty() ? std::string_view("0") : intDigits;
  if (!fracDigits.empty()) {
    plain += '.';
    plain += fracDigits;
  }
  if (!expDigits.empty()) {
    plain += expNegative ? "e-" : "e";
    plain += expDigits;
  }
  double parsed = 0.0;
  const auto res = std::from_chars(plain.data(), plain.data() + plain.size(), parsed);
  if (res.ec == std::errc::result_out_of_range) {
    // Too large is not a number; too small is zero. The decimal magnitude tells which.
    const std::string mantissa = std::string(intDigits) + std::string(fracDigits);
    const size_t lead = mantissa.find_first_not_of('0');
    if (lead == std::string::npos) {
      parsed = 0.0;
    } else {
      const long exp10 = expNegative ? -SaturatingInt(expDigits) : SaturatingInt(expDigits);
      const long magnitude = static_cast<long>(intDigits.size()) - static_cast<long>(lead) + exp10;
      if (magnitude > 0) return false;
      parsed = 0.0;
    }
    if (negative) parsed = -parsed;
  } else if (res.ec != std::errc() || res.ptr != plain.data() + plain.size()) {
    return false;
  }
  if (!std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

double StrToFloatDec(std::string_view text, char decimalChar) {
  return StrToFloatDecDef(text, decimalChar, 0.0);
}

double StrToFloatDecDef(std::string_view text, char decimalChar, double def) {
  double value = 0.0;
  return TryStrToFloatDec(text, decimalChar, value) ? value : def;
}

std::string ExtractField(std::string_view text, char separator, int n) {
  if (n <= 0) return {};
  size_t begin = 0;
  for (int field = 1; field < n; ++field) {
    const size_t sep = text.find(separator, begin);
    if (sep == std::string_view::npos) return {};
    begin = sep + 1;
  }
  const size_t end = text.find(separator, begin);
  return std::string(text.substr(begin, end == std::string_view::npos ? text.npos : end - begin));
}

}  // namespace dodovir
