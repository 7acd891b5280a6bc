// The small worked compression spring that its calculation and check tests share.
#pragma once

#include "SpringFixture.h"
#include "calc/compression/CompressionSpring.h"

namespace dodovir::test {

// Material 02, d = 2 and D = 20 given, F2 = 100 and s2 = 10 given, no lengths; nt-n 2 and ground
// ends are the defaults. Not yet calculated.
inline void SetUpWorkedExample(TDruckFeder& f) {
  f.WSCtrl.Werkstoff = Material("02");
  Give(f, Cell::d, 2);
  Give(f, Cell::D, 20);
  Give(f, Cell::F2, 100);
  Give(f, Cell::s2, 10);
}

}  // namespace dodovir::test
