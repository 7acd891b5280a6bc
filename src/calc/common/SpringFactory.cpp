// The one place that maps a spring type number onto its class.
#include "calc/common/SpringFactory.h"

#include "calc/compression/CompressionSpring.h"
#include "calc/tension/TensionSpring.h"
#include "calc/torsion/TorsionSpring.h"
#include "model/FederFile.h"

namespace dodovir {

std::unique_ptr<TFeder> CreateFeder(int art) {
  // Each supported type number builds its own class with the default constructor; the caller
  // checks for null.
  switch (art) {
    case ArtDruck: return std::make_unique<TDruckFeder>();
    case ArtZug: return std::make_unique<TZugFeder>();
    case ArtSchenkel: return std::make_unique<TSchenkelFeder>();
    default: return nullptr;
  }
}

std::unique_ptr<TFeder> OpenFeder(int art, const std::string& fileName) {
  switch (art) {
    // The spring is returned even when reading failed, unlike LoadFeder.
    case ArtDruck: return std::make_unique<TDruckFeder>(FromFile, fileName);
    case ArtZug: return std::make_unique<TZugFeder>(FromFile, fileName);
    case ArtSchenkel: return std::make_unique<TSchenkelFeder>(FromFile, fileName);
    default: return nullptr;
  }
}

std::unique_ptr<TFeder> PasteFeder(int art, const std::vector<std::string>& lines) {
  std::unique_ptr<TFeder> f;
  switch (art) {
    case ArtDruck: f = std::make_unique<TDruckFeder>(FromClipboard, lines, true); break;
    case ArtZug: f = std::make_unique<TZugFeder>(FromClipboard, lines, true); break;
    case ArtSchenkel: f = std::make_unique<TSchenkelFeder>(FromClipboard, lines, true); break;
    default: return nullptr;
  }
  // The default case returns before `f` is dereferenced, so Modified is only set on a built
  // spring.
  f->Modified = true;
  return f;
}

std::unique_ptr<TFeder> LoadFeder(const std::string& fileName, std::vector<std::string>& problems) {
  // Clearing first keeps text from an earlier call out of this one. SpringTypeOfFile may add to
  // `problems` through the pointer, and that text stays when the type is unknown.
  problems.clear();
  std::unique_ptr<TFeder> f;
  switch (SpringTypeOfFile(fileName, &problems)) {
    case ArtDruck: f = std::make_unique<TDruckFeder>(FromFile, fileName); break;
    case ArtZug: f = std::make_unique<TZugFeder>(FromFile, fileName); break;
    case ArtSchenkel: f = std::make_unique<TSchenkelFeder>(FromFile, fileName); break;
    default: return nullptr;
  }
  // A spring that was built but did not load is dropped. Its ReadProblems replace whatever
  // SpringTypeOfFile wrote.
  if (f->Loaded) return f;
  problems = f->ReadProblems;
  return nullptr;
}

}  // namespace dodovir
