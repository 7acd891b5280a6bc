// Time of one complete calculation of a typical design, per spring type.
#include <benchmark/benchmark.h>

#include "calc/compression/CompressionSpring.h"
#include "calc/tension/TensionSpring.h"
#include "calc/torsion/TorsionSpring.h"
#include "model/Materials.h"

namespace dodovir {
namespace {

void Give(TFeder& f, int cell, double value) {
  f.Float(cell).Value = value;
  f.Float(cell).Given = true;
}

// Material 02, De 20, F2 100 N at s2 10 mm, L0 40: the wire diameter is searched, then the rest.
void CompressionDesign(benchmark::State& state) {
  TDruckFeder f;
  f.WSCtrl.Werkstoff = LstWerkstoff().FindByCode("02");
  Give(f, Cell::De, 20);
  Give(f, Cell::F2, 100);
  Give(f, Cell::s2, 10);
  Give(f, Cell::L0, 40);
  bool ok = true;
  for (auto _ : state) {
    ok = f.Calculate(true, true) && ok;
    benchmark::DoNotOptimize(f.Val(Cell::d));
  }
  if (!ok) state.SkipWithError("the calculation did not complete");
}
BENCHMARK(CompressionDesign);

// Material 02, De 20, F0 5 N, F1 20 N, F2 45 N at s2 20 mm, L0 60, German eyes at both ends.
void TensionDesign(benchmark::State& state) {
  TZugFeder f;
  f.WSCtrl.Werkstoff = LstWerkstoff().FindByCode("02");
  Give(f, Cell::De, 20);
  Give(f, Cell::F0, 5);
  Give(f, Cell::F1, 20);
  Give(f, Cell::F2, 45);
  Give(f, Cell::s2, 20);
  Give(f, Cell::L0, 60);
  bool ok = true;
  for (auto _ : state) {
    ok = f.Calculate(true, true) && ok;
    benchmark::DoNotOptimize(f.Val(Cell::d));
  }
  if (!ok) state.SkipWithError("the calculation did not complete");
}
BENCHMARK(TensionDesign);

// Material 02, De 20, M2 2000 Nmm at alpha 2 = 90°, lever arm 20 mm.
void TorsionDesign(benchmark::State& state) {
  TSchenkelFeder f;
  f.WSCtrl.Werkstoff = LstWerkstoff().FindByCode("02");
  Give(f, Cell::De, 20);
  Give(f, Cell::M2, 2000);
  Give(f, Cell::Schenkel::Alpha2, 90);
  f.Float(Cell::Schenkel::RH).Value = 20;
  bool ok = true;
  for (auto _ : state) {
    ok = f.Calculate(true, true) && ok;
    benchmark::DoNotOptimize(f.Val(Cell::d));
  }
  if (!ok) state.SkipWithError("the calculation did not complete");
}
BENCHMARK(TorsionDesign);

}  // namespace
}  // namespace dodovir
