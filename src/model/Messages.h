// The spring's calculation messages: texts with an integer code that selects their explanation.
#pragma once

#include <string>
#include <vector>

namespace dodovir {

struct TMeldung {
  std::string Text;
  int Code = 0;  // 0 "Berechnung unvollständig", 1-8 compression, 11-18 tension, 21-24 torsion
};

using TMeldungen = std::vector<TMeldung>;

}  // namespace dodovir
