// KEY=VALUE arguments as a designer types them, checked against the keys a command takes.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace dodovir {

// What a key holds and therefore how its value is read.
enum class TKeyKind {
  Number,    // a decimal number, with a point or a comma
  Flag,      // 0 or 1
  Grade,     // 1, 2 or 3
  Material,  // a material code such as 04
  Text,      // taken as typed
};

struct TKeySpec {
  const char* Key;
  TKeyKind Kind;
};

struct TKeyValues {
  std::map<std::string, double> Numbers;     // numbers, flags and grades
  std::map<std::string, std::string> Texts;  // materials and texts
  std::vector<std::string> Rest;             // arguments that are no KEY=VALUE
  std::string Error;                         // the first refused argument, said for a person

  double Number(const std::string& key, double def = 0) const;
  bool Has(const std::string& key) const;
};

// Reads every argument of the form KEY=VALUE whose key is in `keySpecs`; other arguments that hold
// no "=" go to Rest. An unknown key, a repeated key or a value that is not what the key takes sets
// Error (and stops).
TKeyValues ParseKeyValues(const std::vector<std::string>& args, const std::vector<TKeySpec>& keySpecs);

}  // namespace dodovir
