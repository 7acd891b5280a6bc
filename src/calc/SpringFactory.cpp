// The one place that maps a spring type number onto its class.
#include "calc/SpringFactory.h"

#include "calc/CompressionSpring.h"
#include "calc/TensionSpring.h"
#include "calc/TorsionSpring.h"

namespace dodovir {

std::unique_ptr<TFeder> CreateFeder(int art) {
  switch (art) {
    case ArtDruck: return std::make_unique<TDruckFeder>();
    case ArtZug: return std::make_unique<TZugFeder>();
    case ArtSchenkel: return std::make_unique<TSchenkelFeder>();
    default: return nullptr;
  }
}

}  // namespace dodovir
