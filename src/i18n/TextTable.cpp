// Parser and checks of the text tables; everything wrong is reported with file and line, and
// nothing is guessed, because a wrong text in the translation file is hard to notice later.
#include "i18n/TextTable.h"

#include <array>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "i18n/LanguageFileWriter.h"

namespace dodovir {

namespace {

// The largest int32. ParseId accumulates in 64 bits, so a ten-digit value like 9999999999 is
// rejected instead of wrapping.
constexpr std::int64_t MaxId = 2147483647;

bool Unescape(std::string_view cell, std::string& out, std::string& error) {
  out.clear();
  for (std::size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] != '\\') {
      out += cell[i];
      continue;
    }
    if (i + 1 == cell.size()) {
      error = "backslash at the end of a text";
      return false;
    }
    switch (cell[++i]) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case '\\': out += '\\'; break;
      default:
        error = std::string("unknown escape \\") + cell[i];
        return false;
    }
  }
  return true;
}

bool ParseId(std::string_view cell, std::int32_t& id) {
  // At most ten digits keeps value*10 well inside int64. Signs and blanks fail the digit test, and
  // 0 fails the range check.
  if (cell.empty() || cell.size() > 10) return false;
  std::int64_t value = 0;
  for (char c : cell) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value < 1 || value > MaxId) return false;
  id = static_cast<std::int32_t>(value);
  return true;
}

// Only spaces make a line blank. A line holding tabs goes on to ParseLine and is reported there.
bool IsBlankLine(std::string_view line) {
  return line.find_first_not_of(' ') == std::string_view::npos;
}

// The line's problem, or empty when it gave a row.
std::string ParseLine(std::string_view line, TTextRow& row) {
  // Counts every tab-separated field but keeps only the first four. A five-column line reports 5
  // instead of dropping its last field silently, and "12\tA\tB" reports 3.
  std::array<std::string_view, 4> cells;
  std::size_t count = 0, start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    // npos as the length takes the rest of the line for the last field.
    const std::size_t length = tab == std::string_view::npos ? tab : tab - start;
    if (count < cells.size()) cells[count] = line.substr(start, length);
    ++count;
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  if (count != cells.size()) {
    return "expected 4 tab-separated columns (id, German, English, French), found " +
           std::to_string(count);
  }
  if (!ParseId(cells[0], row.Id)) {
    return "id '" + std::string(cells[0]) + "' is not an integer from 1 to " +
           std::to_string(MaxId);
  }
  // Same order as targets and cells[1] to cells[3], so error messages name the right language
  // column.
  static const char* const names[] = {"German", "English", "French"};
  std::string* targets[] = {&row.German, &row.English, &row.French};
  for (int i = 0; i < 3; ++i) {
    std::string error;
    if (!Unescape(cells[i + 1], *targets[i], error)) return std::string(names[i]) + ": " + error;
  }
  return {};
}

}  // namespace

void ParseTextTable(std::string_view content, const std::string& fileName,
                    TTextTableContent& table) {
  // A leading UTF-8 byte-order mark is dropped so it does not end up in the first line's id.
  if (content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);
  int lineNo = 0;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string_view::npos) end = content.size();
    std::string_view line = content.substr(start, end - start);
    // Every line is counted, blank and comment lines included, so reported numbers match the file.
    // A last line without '\n' moves start past the end and ends the loop.
    start = end + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A comment needs '#' in the first column. line.front() is reached only for a non-empty line,
    // because IsBlankLine accepts the empty one first.
    if (IsBlankLine(line) || line.front() == '#') continue;
    TTextRow row;
    row.File = fileName;
    row.Line = lineNo;
    const std::string problem = ParseLine(line, row);
    if (problem.empty()) {
      table.Rows.push_back(std::move(row));
    } else {
      // A bad line is recorded and parsing goes on, so one run reports every broken line of the
      // file.
      table.Problems.push_back({fileName, lineNo, problem});
    }
  }
}

void ReadTextTableFile(const std::string& path, TTextTableContent& table) {
  std::ifstream in(path, std::ios::binary);
  std::string content;
  if (in) content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.is_open() || in.bad()) {
    table.Problems.push_back({path, 0, "cannot read the file"});
    return;
  }
  ParseTextTable(content, path, table);
}

void CheckTextTable(TTextTableContent& table) {
  // The pointers into table.Rows stay valid because this function only appends to Problems, never
  // to Rows.
  std::unordered_map<std::int32_t, const TTextRow*> first;
  for (const auto& row : table.Rows) {
    const auto [it, inserted] = first.emplace(row.Id, &row);
    if (!inserted) {
      table.Problems.push_back({row.File, row.Line,
                                "duplicate id " + std::to_string(row.Id) + " (first at " +
                                    it->second->File + ":" + std::to_string(it->second->Line) +
                                    ")"});
    }
    static const char* const names[] = {"German", "English", "French"};
    const std::string* texts[] = {&row.German, &row.English, &row.French};
    for (int i = 0; i < 3; ++i) {
      // All three texts of every row are checked, duplicates included. An empty text is its own
      // problem; otherwise CheckStorableText decides.
      std::string problem = texts[i]->empty() ? "text is empty" : CheckStorableText(*texts[i]);
      if (!problem.empty()) {
        table.Problems.push_back({row.File, row.Line, std::string(names[i]) + ": " + problem});
      }
    }
  }
}

std::string FormatProblem(const TTextProblem& problem) {
  return problem.File + ":" + std::to_string(problem.Line) + ": " + problem.Message;
}

}  // namespace dodovir
