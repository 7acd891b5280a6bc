// Text tables: what a well-formed table gives, and every kind of bad line with its file and line.
#include "i18n/TextTable.h"

#include <gtest/gtest.h>

namespace dodovir {
namespace {

TEST(TextTable, ReadsRowsSkippingCommentsAndBlankLines) {
  const std::string content =
      "\xEF\xBB\xBF# comment\n"
      "\n"
      "   \n"
      "10\tÖffnen\tOpen\tOuvrir\r\n"
      "2147483647\tA\\nB\\tC\\\\D\\rE\tx\t # not a comment\n"
      "#\tcomment with tabs\n"
      "11\tlast\tline\twithout newline";
  TTextTableContent table;
  ParseTextTable(content, "a.tsv", table);
  EXPECT_TRUE(table.Problems.empty());
  ASSERT_EQ(table.Rows.size(), 3u);
  EXPECT_EQ(table.Rows[0].Id, 10);
  EXPECT_EQ(table.Rows[0].Line, 4);
  EXPECT_EQ(table.Rows[0].German, "Öffnen");
  EXPECT_EQ(table.Rows[0].French, "Ouvrir");  // CR of a CRLF line removed
  // 2147483647 is the largest int and is still accepted; the next value up fails in the bad-line
  // cases.
  EXPECT_EQ(table.Rows[1].Id, 2147483647);
  EXPECT_EQ(table.Rows[1].German, "A\nB\tC\\D\rE");
  EXPECT_EQ(table.Rows[1].French, " # not a comment");
  EXPECT_EQ(table.Rows[2].File, "a.tsv");
  EXPECT_EQ(table.Rows[2].Line, 7);
  EXPECT_EQ(table.Rows[2].French, "without newline");
}

// Ids must be plain digits from 1 to 2147483647, so zero, a sign, overflow, an exponent, a leading
// space and an empty id all fail; each bad line yields exactly one problem, even after
// CheckTextTable has also run.
TEST(TextTable, EveryBadLineIsReportedAtItsLine) {
  struct Case {
    std::string line;
    const char* message;  // part of the expected message
  } cases[] = {
      {"10\tde\ten", "found 3"},
      {"10\tde\ten\tfr\textra", "found 5"},
      {"10", "found 1"},
      {"0\tde\ten\tfr", "id '0' is not an integer"},
      {"-5\tde\ten\tfr", "id '-5'"},
      {"2147483648\tde\ten\tfr", "id '2147483648'"},
      {"99999999999\tde\ten\tfr", "id '99999999999'"},
      {"1e3\tde\ten\tfr", "id '1e3'"},
      {" 10\tde\ten\tfr", "id ' 10'"},
      {"\tde\ten\tfr", "id ''"},
      {"10\tde\\q\ten\tfr", "German: unknown escape \\q"},
      {"10\tde\ten\\\tfr", "English: backslash at the end"},
      {"10\t\ten\tfr", "German: text is empty"},
      {"10\tde\t\tfr", "English: text is empty"},
      {"10\tde\ten\t", "French: text is empty"},
      {"10\tde\ta→b\tfr", "English: text is not valid UTF-8 or has characters outside"},
      {"10\tde\ten\t\xFF", "French: text is not valid UTF-8"},
      {"10\tde\t" + std::string(256, 'x') + "\tfr", "English: text is 256 bytes long"},
      {"10\t" + std::string(128, 'x') + "\\n" + std::string(127, 'x') + "\ten\tfr",
       "German: text is 256 bytes long"},  // the escape counts as one byte
  };
  // The longest cases sit one byte over the limit: 256 'x', or 128 + 1 + 127 = 256 for the escaped
  // German text.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    TTextTableContent table;
    ParseTextTable("# head\n" + c.line + "\n", "x.tsv", table);
    CheckTextTable(table);
    ASSERT_EQ(table.Problems.size(), 1u);
    EXPECT_EQ(table.Problems[0].File, "x.tsv");
    EXPECT_EQ(table.Problems[0].Line, 2);
    EXPECT_NE(table.Problems[0].Message.find(c.message), std::string::npos)
        << table.Problems[0].Message;
  }
}

// Each 'ä' is two UTF-8 bytes but one Windows-1252 byte, so 255 of them stay below the 256 that
// fails.
TEST(TextTable, LengthLimitCountsWindows1252Bytes) {
  std::string umlauts;
  for (int i = 0; i < 255; ++i) umlauts += "ä";  // 510 bytes of UTF-8, 255 on disk
  TTextTableContent table;
  ParseTextTable("10\t" + umlauts + "\ten\tfr\n", "x.tsv", table);
  CheckTextTable(table);
  EXPECT_TRUE(table.Problems.empty());
}

// Ids are checked across all tables parsed into one content; each later copy is reported at its
// own file and line, naming the first, in the order the copies were read.
TEST(TextTable, DuplicateIdsAreReportedAcrossFiles) {
  TTextTableContent table;
  ParseTextTable("10\ta\tb\tc\n11\ta\tb\tc\n", "a.tsv", table);
  ParseTextTable("# x\n10\td\te\tf\n11\td\te\tf\n", "b.tsv", table);
  CheckTextTable(table);
  ASSERT_EQ(table.Problems.size(), 2u);
  EXPECT_EQ(FormatProblem(table.Problems[0]), "b.tsv:2: duplicate id 10 (first at a.tsv:1)");
  EXPECT_EQ(FormatProblem(table.Problems[1]), "b.tsv:3: duplicate id 11 (first at a.tsv:2)");
}

TEST(TextTable, UnreadableFileIsAProblem) {
  TTextTableContent table;
  ReadTextTableFile("/nonexistent/dodovir/texts.tsv", table);
  ASSERT_EQ(table.Problems.size(), 1u);
  EXPECT_EQ(FormatProblem(table.Problems[0]),
            "/nonexistent/dodovir/texts.tsv:0: cannot read the file");
}

}  // namespace
}  // namespace dodovir
