// The German text of every text id of the program, compiled in from the text tables, so that the
// program can name any text without a translation file.
#pragma once

namespace dodovir {

// The German text (UTF-8) of `id`; null when the tables have no such id.
const char* GermanText(int id);

}  // namespace dodovir
