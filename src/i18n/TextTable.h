// The readable text tables (id, German, English, French per line), shared by the translation
// compiler and the test that holds the German literals in the code against them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dodovir {

struct TTextRow {
  std::string File;
  int Line = 0;
  std::int32_t Id = 0;
  std::string German, English, French;  // UTF-8, escapes resolved
};

struct TTextProblem {
  std::string File;
  int Line = 0;  // 0 when it concerns the whole file
  std::string Message;
};

// The rows and problems of one or more tables read together.
struct TTextTableContent {
  std::vector<TTextRow> Rows;  // in the order read
  std::vector<TTextProblem> Problems;
};

// Adds the rows of one table's content to `table`; a line it cannot take becomes a problem.
void ParseTextTable(std::string_view content, const std::string& fileName,
                    TTextTableContent& table);

// Reads and parses a file; an unreadable file is a problem.
void ReadTextTableFile(const std::string& path, TTextTableContent& table);

// Problems of the rows as a whole: ids given twice, empty texts, texts that cannot be stored in
// the translation file.
void CheckTextTable(TTextTableContent& table);

// "file:line: message".
std::string FormatProblem(const TTextProblem& problem);

}  // namespace dodovir
