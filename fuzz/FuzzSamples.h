// The golden spring files that the targets draw and translate, one per spring type.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "FuzzScratch.h"
#include "calc/common/SpringFactory.h"

namespace dodovir::fuzz {

// The sample spring of type 1..3 as its golden file holds it.
inline std::unique_ptr<TFeder> SampleSpring(int art) {
  static const char* const Files[] = {"", "compression-1.5.tvf", "tension-1.5.tvf",
                                      "torsion-1.5.tvf"};
  std::vector<std::string> problems;
  auto f = LoadFeder(std::string(DODOVIR_TEST_SPRINGS_DIR "/") + Files[art], problems);
  if (!f) Broken("a sample spring does not load");
  return f;
}

}  // namespace dodovir::fuzz
