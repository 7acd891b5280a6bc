// Pads by characters, not bytes, so that "Öse" and "Ose" take the same room.
#include "cli/TextTable.h"

#include <algorithm>

namespace dodovir {

std::size_t DisplayWidth(const std::string& utf8) {
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). "Öse" is four bytes but
  // has width 3, like "Ose".
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

void TTextTable::AddRow(std::vector<std::string> cells) { Rows_.push_back(std::move(cells)); }

void TTextTable::Print(std::ostream& out) const {
  std::vector<std::size_t> widths;
  for (const auto& row : Rows_) {
    if (widths.size() < row.size()) widths.resize(row.size(), 0);
    for (std::size_t i = 0; i < row.size(); ++i)
      widths[i] = std::max(widths[i], DisplayWidth(row[i]));
  }
  for (const auto& row : Rows_) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
      // widths holds each column's maximum over all rows, this one included, so pad never goes
      // negative; a shorter row simply ends early.
      const std::size_t pad = widths[i] - DisplayWidth(row[i]);
      const bool right = i < Aligns_.size() && Aligns_[i] == Right;
      if (i > 0) line += "  ";
      if (right) line.append(pad, ' ');
      line += row[i];
      if (!right) line.append(pad, ' ');
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out << line << '\n';
  }
}

}  // namespace dodovir
