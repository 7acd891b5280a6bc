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

// The spring of type `art` read from a file whose header named that type; kept even when its
// content did not read (Loaded false, ReadProblems says why), so the user can still look at it.
// Null for any other type.
std::unique_ptr<TFeder> OpenFeder(int art, const std::string& fileName);

// A new spring of type `art` from clipboard lines: it belongs to no file, so it counts as
// modified, and a save asks for a name rather than overwriting the file it was copied from.
// Null for any other type.
std::unique_ptr<TFeder> PasteFeder(int art, const std::vector<std::string>& lines);

}  // namespace dodovir
