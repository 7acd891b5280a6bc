// The symbol and caption of every quantity cell for each spring type, kept as one table of data.
#pragma once

namespace dodovir {

// One cell as one spring type names it. TextId 0 means the cell has no caption.
struct TCaptionEntry {
  const char* Symbol = "";
  int TextId = 0;
  const char* German = "";  // the caption's German default text
};

// The names of one cell for compression, tension and torsion springs.
struct TCellCaptionRow {
  int Cell = 0;
  TCaptionEntry Druck;
  TCaptionEntry Zug;
  TCaptionEntry Schenkel;
};

// Row i names cell i; cells 0..114.
extern const TCellCaptionRow CellCaptions[115];

// The entry of `cell` for spring type `art` 1..3. Type 0 (and any other) gets the entry only when
// all three types name the cell alike; an index outside 0..114 gets an empty entry.
TCaptionEntry CellCaption(int cell, int art);

}  // namespace dodovir
