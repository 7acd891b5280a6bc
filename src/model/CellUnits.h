// The unit of each quantity cell, which depends on the spring type where a cell means different
// things (a travel in mm for compression, an angle in degrees for torsion).
#pragma once

namespace dodovir {

// The unit of cell `index` for spring type `art` ("mm", "N", "N/mm²", "°" ...); "" for cells
// without unit (coils, ratios, factors, yes/no, grades, texts, eyes).
const char* CellUnit(int index, int art);

}  // namespace dodovir
