// Units by cell group, with the exceptions where a type gives a cell another meaning.
#include "model/CellUnits.h"

#include "model/BaseFeder.h"

namespace dodovir {

namespace {

constexpr const char* Mm = "mm";
constexpr const char* Newton = "N";
constexpr const char* Stress = "N/mm²";
constexpr const char* Degree = "°";
constexpr const char* None = "";

const char* TorsionUnit(int i) {
  if (i >= 27 && i <= 35) return Degree;  // angles, leg bending
  if (i == 47) return "Nmm/°";
  if (i == 48) return "N/°";
  if (i >= 59 && i <= 62) return Stress;  // sigma zul, sigma q1, q2, qn
  if (i >= 63 && i <= 72) return None;    // ratios
  if (i >= 83 && i <= 87) return Mm;      // wire lengths of body, ends and legs
  if (i >= 88 && i <= 91) return Mm;      // lever radii and leg lengths
  if (i == 108) return Degree;            // leg position tolerance
  if (i == 109 || i == 110) return Newton;
  if (i == 111 || i == 112) return "Nmm";
  return nullptr;
}

const char* TensionUnit(int i) {
  if (i >= 59 && i <= 68) return Stress;
  if (i >= 69 && i <= 72) return None;
  if (i == 89) return Degree;               // eye position
  if (i == 90 || i == 92) return Mm;        // eye heights
  if (i == 91 || i == 93) return None;      // non-springing coils
  if (i == 94 || i == 95) return Mm;        // eye openings
  if (i >= 108 && i <= 110) return Newton;  // F0, F1, F2 tolerances
  if (i == 111) return Degree;              // eye position tolerance
  return nullptr;
}

const char* CompressionUnit(int i) {
  if (i >= 59 && i <= 67) return Stress;
  if (i >= 68 && i <= 72) return None;
  if (i == 108 || i == 109) return Newton;  // F1, F2 tolerances
  if (i == 110 || i == 111 || i == 112) return Mm;
  return nullptr;
}

}  // namespace

const char* CellUnit(int i, int art) {
  const char* special = art == ArtSchenkel ? TorsionUnit(i)
                        : art == ArtZug    ? TensionUnit(i)
                                           : CompressionUnit(i);
  if (special) return special;
  if (i >= 11 && i <= 35) return Mm;      // diameters, lengths, travels
  if (i >= 36 && i <= 42) return Newton;  // forces
  if (i >= 43 && i <= 46) return "Nmm";   // moments
  if (i >= 47 && i <= 49) return "N/mm";  // rates
  if (i == 53) return Mm;                 // pitch
  if (i == 54) return Degree;             // pitch angle
  if (i == 57 || i == 58) return Mm;      // coil gaps
  if (i >= 73 && i <= 80) return Mm;      // buckling travels and lengths
  if (i == 81) return Mm;                 // wire length
  if (i == 82) return "g";                // wire weight
  if (i == 96 || i == 97 || i == 100) return Stress;
  if (i == 98 || i == 99) return Mm;
  if (i == 103) return "1/s";
  if (i >= 104 && i <= 107) return Mm;  // diameter and length tolerances
  return None;
}

}  // namespace dodovir
