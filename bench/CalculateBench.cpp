// Time of one complete calculation of a typical design, per spring type.
#include <benchmark/benchmark.h>

#include "calc/CompressionSpring.h"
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

}  // namespace
}  // namespace dodovir
