// Creates a new spring of a given type, for callers that know the type only as a number.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/Feder.h"

namespace dodovir {

// A new spring of type 1 (compression), 2 (tension) or 3 (torsion); null for any other type.
std::unique_ptr<TFeder> CreateFeder(int art);

// The spring of a file, built as its type; null when the file does not load, and `problems` then
// says why in the current language.
std::unique_ptr<TFeder> LoadFeder(const std::string& fileName, std::vector<std::string>& problems);

}  // namespace dodovir
