// The columns are named once here, so that CSV, JSON and the table always agree.
#include "cli/BatchOutput.h"

#include "cli/Csv.h"
#include "cli/Json.h"
#include "cli/SpringPrinter.h"
#include "cli/TextTable.h"
#include "support/NumberText.h"

namespace dodovir {

namespace {

constexpr const char* LeadingColumns[] = {"path", "type", "status", "reason", "messages"};

// Joins the message codes with single blanks, so codes {12, 7} give "12 7" and a row without
// messages gives an empty text, which becomes an empty CSV field or table cell.
std::string MessageCodes(const TBatchRow& row) {
  std::string text;
  for (const int code : row.Messages) text += (text.empty() ? "" : " ") + std::to_string(code);
  return text;
}

// Six decimals: the files hold three, and the ratios need more than that to compare.
std::string CsvNumber(const std::optional<double>& value) {
  // A missing value becomes an empty field, so a CSV reader sees a blank column rather than a
  // zero.
  return value ? FloatToStrDecTrim(*value, 6, '.') : std::string();
}

}  // namespace

void WriteBatchCsv(std::ostream& out, const std::vector<TBatchRow>& rows) {
  std::string line;
  // The first column gets no leading comma. The result names follow the leading ones, and the row
  // loop below writes its fields in this same order, so each header name sits above its values.
  for (const char* c : LeadingColumns) line += std::string(line.empty() ? "" : ",") + c;
  for (const char* c : BatchResultNames) (line += ',') += c;
  out << line << "\r\n";
  for (const TBatchRow& row : rows) {
    // Only the path and the reason go through CsvField; the other fields are written as they are.
    line = CsvField(row.Path);
    (line += ',') += SpringTypeName(row.Type);
    (line += ',') += BatchStatusName(row.Status);
    (line += ',') += CsvField(row.Reason);
    (line += ',') += MessageCodes(row);
    // Results holds one slot per entry of BatchResultNames, in the same order, so the numbers line
    // up with the header.
    for (const auto& value : row.Results) (line += ',') += CsvNumber(value);
    out << line << "\r\n";
  }
}

void WriteBatchJson(std::ostream& out, const std::vector<TBatchRow>& rows) {
  TJsonWriter j(out);
  j.BeginArray();
  for (const TBatchRow& row : rows) {
    j.BeginObject();
    j.Key("path");
    j.String(row.Path);
    j.Key("type");
    // A type of 0 marks a file that did not read, so JSON gets null instead of a type name.
    if (row.Type != 0)
      j.String(SpringTypeName(row.Type));
    else
      j.Null();
    j.Key("status");
    j.String(BatchStatusName(row.Status));
    j.Key("reason");
    // An empty reason is written as null, not as an empty string.
    if (row.Reason.empty())
      j.Null();
    else
      j.String(row.Reason);
    j.Key("messages");
    j.BeginArray();
    for (const int code : row.Messages) j.Int(code);
    j.EndArray();
    // The loop walks by index so that each result is paired with its key from BatchResultNames.
    for (int i = 0; i < BatchResultCount; ++i) {
      j.Key(BatchResultNames[i]);
      if (row.Results[i])
        j.Number(*row.Results[i]);
      else
        j.Null();
    }
    j.EndObject();
  }
  j.EndArray();
  out << '\n';
}

void PrintBatchTable(TCliContext& ctx, const std::vector<TBatchRow>& rows) {
  // Thirteen alignments in heading order: four left-aligned columns (path, type, status,
  // messages), one right-aligned column per result, then the left-aligned reason.
  std::vector<TTextTable::TAlign> aligns(4, TTextTable::Left);
  aligns.resize(4 + BatchResultCount, TTextTable::Right);
  aligns.push_back(TTextTable::Left);
  TTextTable table(aligns);
  // The reason is the one long column; it goes last so that the others stay readable.
  std::vector<std::string> heading = {"path", "type", "status", "messages"};
  for (const char* c : BatchResultNames) heading.emplace_back(c);
  heading.emplace_back("reason");
  table.AddRow(std::move(heading));
  for (const TBatchRow& row : rows) {
    std::vector<std::string> cells = {row.Path, SpringTypeName(row.Type),
                                      BatchStatusName(row.Status), MessageCodes(row)};
    // Numbers use the run's decimal character and up to three decimals; a missing result leaves
    // the cell empty.
    for (const auto& value : row.Results) cells.push_back(value ? CliNumber(ctx, *value) : "");
    cells.push_back(row.Reason);
    table.AddRow(std::move(cells));
  }
  table.Print(ctx.Out);
}

}  // namespace dodovir
