// Column-aligned plain-text tables for the terminal.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace dodovir {

class TTextTable {
 public:
  enum TAlign { Left, Right };

  explicit TTextTable(std::vector<TAlign> aligns) : Aligns_(std::move(aligns)) {}
  void AddRow(std::vector<std::string> cells);
  // Columns separated by two blanks, widths counted in characters (UTF-8), no trailing blanks.
  void Print(std::ostream& out) const;

 private:
  std::vector<TAlign> Aligns_;
  std::vector<std::vector<std::string>> Rows_;
};

// Characters (code points) of a UTF-8 text.
std::size_t DisplayWidth(const std::string& utf8);

}  // namespace dodovir
