// Refuses what it cannot read exactly: a designer's typo must never become a silent 0.
#include "cli/KeyValues.h"

#include "support/NumberText.h"

namespace dodovir {

// Also returns the default for a key stored as text, since only Numbers is searched.
double TKeyValues::Number(const std::string& key, double def) const {
  const auto it = Numbers.find(key);
  return it == Numbers.end() ? def : it->second;
}

bool TKeyValues::Has(const std::string& key) const {
  // Looks in both maps, so a repeat is caught whatever kind the key has.
  return Numbers.count(key) != 0 || Texts.count(key) != 0;
}

TKeyValues ParseKeyValues(const std::vector<std::string>& args,
                          const std::vector<TKeySpec>& keySpecs) {
  TKeyValues r;
  for (const auto& arg : args) {
    // Splits at the first "=", so "a=b=c" gives key "a" and value "b=c". An argument with no "="
    // at all goes to Rest.
    const auto eq = arg.find('=');
    if (eq == std::string::npos) {
      r.Rest.push_back(arg);
      continue;
    }
    const std::string key = arg.substr(0, eq);
    const std::string value = arg.substr(eq + 1);
    const TKeySpec* keySpec = nullptr;
    for (const auto& s : keySpecs)
      if (key == s.Key) keySpec = &s;
    if (!keySpec) {
      std::string known;
      for (const auto& s : keySpecs) known += std::string(known.empty() ? "" : ", ") + s.Key;
      r.Error = "unknown key '" + key + "' (keys: " + known + ")";
      return r;
    }
    // Since parsing stops at the first error, Error always names the first refused argument.
    if (r.Has(key)) {
      r.Error = "'" + key + "' is given twice";
      return r;
    }
    switch (keySpec->Kind) {
      case TKeyKind::Number: {
        double v = 0;
        // A comma anywhere makes the comma the decimal separator: "2,5" and "2.5" are both read as
        // 2.5.
        const char dec = value.find(',') != std::string::npos ? ',' : '.';
        if (!TryStrToFloatDec(value, dec, v)) {
          r.Error = "'" + arg + "': '" + value + "' is not a number";
          return r;
        }
        r.Numbers[key] = v;
        break;
      }
      case TKeyKind::Flag:
        if (value != "0" && value != "1") {
          r.Error = "'" + arg + "': use 0 or 1";
          return r;
        }
        r.Numbers[key] = value == "1" ? 1 : 0;
        break;
      case TKeyKind::Grade:
        if (value != "1" && value != "2" && value != "3") {
          r.Error = "'" + arg + "': a grade is 1, 2 or 3";
          return r;
        }
        // The digit is turned into its number: '3' gives 3.
        r.Numbers[key] = value[0] - '0';
        break;
      case TKeyKind::Material:
      case TKeyKind::Text:
        // Materials are kept as text, so the leading zero of a code such as "04" survives.
        r.Texts[key] = value;
        break;
    }
  }
  return r;
}

}  // namespace dodovir
