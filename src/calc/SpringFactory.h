// Creates a new spring of a given type, for callers that know the type only as a number.
#pragma once

#include <memory>

#include "model/Feder.h"

namespace dodovir {

// A new spring of type 1 (compression), 2 (tension) or 3 (torsion); null for any other type.
std::unique_ptr<TFeder> CreateFeder(int art);

}  // namespace dodovir
