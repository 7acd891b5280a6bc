// Holds every German default written in the code, Translate(id, "...") and table rows
// {id, "..."}, against the German column of the text tables, so the two never drift apart.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "i18n/TextTable.h"

namespace dodovir {
namespace {

// One id/German pair found in the source, with its file:line for the failure message.
struct TSourceText {
  std::string Where;  // file:line
  int Id;
  std::string German;
};

// Removes the argument lists of JoinTexts calls: their id and separator sit side by side like a
// pair but are not one.
std::string WithoutJoinTexts(std::string text) {
  static const std::string call = "JoinTexts(";
  // Each search resumes after the region just blanked, so nested or following calls are handled in
  // order.
  for (std::size_t pos = text.find(call); pos != std::string::npos; pos = text.find(call, pos)) {
    std::size_t i = pos + call.size();
    // depth counts open parentheses. Parentheses inside string literals do not count, so the "("
    // in JoinTexts(12504, "(", "d", 12505) does not change it.
    int depth = 1;
    bool inString = false;
    for (; i < text.size() && depth > 0; ++i) {
      const char c = text[i];
      if (inString) {
        if (c == '\\') {
          // A backslash skips the next character, so \" does not end the string.
          ++i;
        } else if (c == '"') {
          inString = false;
        }
      } else if (c == '"') {
        inString = true;
      } else if (c == '(') {
        ++depth;
      } else if (c == ')') {
        --depth;
      }
    }
    // Blank rather than erase, so line numbers stay right.
    for (std::size_t j = pos; j < i && j < text.size(); ++j) {
      if (text[j] != '\n') text[j] = ' ';
    }
    // An unclosed call leaves i at the end of the text, and the outer find then stops.
    pos = i;
  }
  return text;
}

std::string UnescapeCpp(const std::string& literal) {
  std::string out;
  for (std::size_t i = 0; i < literal.size(); ++i) {
    // Ordinary characters, and a lone backslash at the very end, are copied unchanged.
    if (literal[i] != '\\' || i + 1 == literal.size()) {
      out += literal[i];
      continue;
    }
    switch (const char c = literal[++i]) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      default: out += c;  // \" and \\ .
    }
  }
  return out;
}

std::vector<TSourceText> FindSourceTexts(const std::string& content, const std::string& file) {
  // An id from 10000 to 14999 that starts a word, a comma, then a string literal with escapes.
  // "9999" and "15000" fail the digit pattern. In "110000", \b allows a start only at the first 1,
  // and "11000" is then followed by "0" instead of a comma.
  static const std::regex pair(R"re(\b(1[0-4][0-9]{3})\s*,\s*"((?:[^"\\]|\\.)*)")re");
  std::vector<TSourceText> found;
  // The search runs line by line, so a pair split across lines is not found. Blanking keeps the
  // newlines, so the line numbers still match the file.
  std::istringstream lines(WithoutJoinTexts(content));
  std::string line;
  for (int lineNo = 1; std::getline(lines, line); ++lineNo) {
    for (std::sregex_iterator it(line.begin(), line.end(), pair), end; it != end; ++it) {
      found.push_back({file + ":" + std::to_string(lineNo), std::stoi((*it)[1].str()),
                       UnescapeCpp((*it)[2].str())});
    }
  }
  return found;
}

TEST(GermanDefaults, FinderTakesPairsAndSkipsJoinTexts) {
  const std::string source =
      "t = Translate(10002, \"Federdatei öffnen\");\n"
      "{13001, \"Ja\"}, {13002,\"Nein\"},\n"
      "x = Translate(12500, \"Sag \\\"Hallo\\\"\\n\\\\\");\n"
      "y = JoinTexts(12504, \"\\n\\n\", Translate(12599, \"inner\"), 12505);\n"
      "z = JoinTexts(12504,\n"
      "              \"(\", \"d\", 12505); w = Translate(11000, \"OK\");\n"
      "Translate(9999, \"too low\"); Translate(15000, \"too high\"); f(110000, \"x\");\n"
      "v = Translate(14049, \"neu\");\n";
  const auto found = FindSourceTexts(source, "f.cpp");
  // Six pairs: 10002, 13001, 13002, 12500, 11000 and 14049. The JoinTexts arguments, the
  // out-of-range ids and 110000 are left out.
  ASSERT_EQ(found.size(), 6u);
  EXPECT_EQ(found[0].German, "Federdatei öffnen");
  EXPECT_EQ(found[1].Id, 13001);
  EXPECT_EQ(found[2].German, "Nein");
  EXPECT_EQ(found[3].German, "Sag \"Hallo\"\n\\");
  EXPECT_EQ(found[4].Id, 11000);
  EXPECT_EQ(found[4].Where, "f.cpp:6");
  EXPECT_EQ(found[5].Id, 14049);
}

TEST(GermanDefaults, EveryLiteralInTheCodeMatchesTheTables) {
  TTextTableContent table;
  for (const auto& entry :
       std::filesystem::directory_iterator(DODOVIR_SOURCE_DIR "/data/texts")) {
    // Every .tsv file in data/texts goes into one table. Problems found while reading are
    // collected in table.Problems.
    if (entry.path().extension() == ".tsv") ReadTextTableFile(entry.path().string(), table);
  }
  for (const auto& problem : table.Problems) ADD_FAILURE() << FormatProblem(problem);
  std::map<int, const TTextRow*> german;
  // emplace keeps the first row for a duplicated id.
  for (const auto& row : table.Rows) german.emplace(row.Id, &row);

  std::string missing, different;
  std::size_t checked = 0;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(DODOVIR_SOURCE_DIR "/src")) {
    const auto ext = entry.path().extension();
    // Only regular .h and .cpp files under src are scanned.
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Locations are relative to the source directory, to keep failure messages short.
    const std::string file = std::filesystem::relative(entry.path(), DODOVIR_SOURCE_DIR).string();
    for (const auto& text : FindSourceTexts(content, file)) {
      ++checked;
      const auto row = german.find(text.Id);
      if (row == german.end()) {
        missing +=
            "\n  " + text.Where + ": " + std::to_string(text.Id) + " \"" + text.German + "\"";
      } else if (row->second->German != text.German) {
        different += "\n  " + text.Where + ": " + std::to_string(text.Id) + "\n    code:  \"" +
                     text.German + "\"\n    table: \"" + row->second->German + "\" (" +
                     row->second->File + ":" + std::to_string(row->second->Line) + ")";
      }
    }
  }
  // A zero count would mean the source directory was not found or the pattern matched nothing.
  EXPECT_GT(checked, 0u);  // the scan found the code at all
  EXPECT_TRUE(missing.empty()) << "ids missing from data/texts:" << missing;
  EXPECT_TRUE(different.empty()) << "German texts that differ from data/texts:" << different;
}

}  // namespace
}  // namespace dodovir
