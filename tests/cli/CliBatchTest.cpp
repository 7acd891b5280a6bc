// dodovir-cli batch over a small archive: which files it finds, what each row says, that the
// thread count changes nothing, and that --write saves what calc -o would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "CliRun.h"
#include "TestFiles.h"
#include "cli/Csv.h"
#include "support/NumberText.h"

namespace dodovir {
namespace {

using test::Bytes;
using test::Cli;
using test::TRun;
using test::WithoutDatei;

namespace fs = std::filesystem;

// Splits program output into lines and drops a trailing '\r' from each, so CRLF and LF output
// compare alike. std::getline adds no empty entry after a final newline, so a header and four rows
// give five lines, and empty text gives none.
std::vector<std::string> CsvLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  return lines;
}

// The fields of a line without quoted commas.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> f;
  std::istringstream in(line);
  for (std::string x; std::getline(in, x, ',');) f.push_back(x);
  // std::getline yields no field after a final comma, so one empty field is added here. For
  // example, "a,,b," gives "a", "", "b" and then "". A row whose last cell (ratioc) is empty
  // therefore still counts 13 fields, while an empty line gives none.
  if (!line.empty() && line.back() == ',') f.emplace_back();
  return f;
}

// archive/
//   compression.tvf, tension.tvf     designed springs
//   damaged.tvf                      a body without its end line
//   notes.txt                        no spring file: not listed
//   sub/deeper/torsion.TVF           nested, extension in capitals
class CliBatch : public test::TFolderTest {
 protected:
  CliBatch() : TFolderTest("dodovir-cli-batch-") {}
  void SetUp() override {
    // The base class is set up first because every path below is built under Dir.
    TFolderTest::SetUp();
    Archive = Dir / "archive";
    // One call makes archive, sub and deeper, so the folder for torsion.TVF exists before design
    // writes into it.
    fs::create_directories(Archive / "sub" / "deeper");
    Design({"compression", "material=02", "De=22", "F2=100", "s2=10", "L0=40"},
           Archive / "compression.tvf");
    Design({"tension", "material=02", "De=20", "F0=5", "F1=20", "F2=45", "s2=20", "L0=60"},
           Archive / "tension.tvf");
    Design({"torsion", "material=02", "De=20", "M2=2000", "alpha2=90", "RH=20"},
           Archive / "sub" / "deeper" / "torsion.TVF");
    // Written in binary so the CRLF endings stay as given: a header and a body that is opened but
    // never closed by *BEND*. The damaged row's reason is checked for that marker below.
    std::ofstream(Archive / "damaged.tvf", std::ios::binary)
        << "*HEADER*\r\nDATVERS=1.5\r\nFEDERART=DF\r\n*HEND*\r\n*BODY*\r\nWS=02\r\n";
    // Without the .tvf extension this file gets no row, which the count of five CSV lines relies
    // on.
    std::ofstream(Archive / "notes.txt") << "not a spring\n";
  }
  // args is taken by value so "design" can be put in front and "-o <out>" at the end without
  // touching the caller's list. A failing ASSERT_EQ returns from Design only, so SetUp still goes
  // on to the next file.
  static void Design(std::vector<std::string> args, const fs::path& out) {
    args.insert(args.begin(), "design");
    args.insert(args.end(), {"-o", out.string()});
    const TRun r = Cli(args);
    ASSERT_EQ(r.Code, 0) << r.Err;
  }

  fs::path Archive;
};

TEST_F(CliBatch, ListsEverySpringFileWithItsStatusAndResults) {
  // --lang en makes the summary on stderr English, which the "4 files, 3 ok" search depends on.
  // "--csv -" sends the CSV to stdout.
  const TRun r = Cli({"--lang", "en", "batch", Archive.string(), "--csv", "-"});
  EXPECT_EQ(r.Code, 1) << "an unreadable file makes the batch exit 1";
  const auto lines = CsvLines(r.Out);
  ASSERT_EQ(lines.size(), 5u) << r.Out;
  EXPECT_EQ(lines[0], "path,type,status,reason,messages,d,D,L0,n,rate,ratio2,ration,ratioc");
  struct TExpect {
    fs::path Path;
    const char* Type;
    const char* Status;
  };
  // The rows are ordered by path, since 'c' < 'd' < 's' < 't'. The unreadable row has an empty
  // type.
  const TExpect expected[] = {{Archive / "compression.tvf", "compression", "ok"},
                              {Archive / "damaged.tvf", "", "unreadable"},
                              {Archive / "sub" / "deeper" / "torsion.TVF", "torsion", "ok"},
                              {Archive / "tension.tvf", "tension", "ok"}};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(lines[i + 1]);
    const auto f = Fields(lines[i + 1]);
    // Thirteen fields match the thirteen header columns.
    ASSERT_EQ(f.size(), 13u);
    EXPECT_EQ(f[0], expected[i].Path.string());
    EXPECT_EQ(f[1], expected[i].Type);
    EXPECT_EQ(f[2], expected[i].Status);
    // Column 5 holds d, which must be filled exactly when the file could be read.
    const bool read = std::string(expected[i].Status) != "unreadable";
    EXPECT_EQ(f[5].empty(), !read) << "d";
    // Only compression springs have a utilisation at the block length.
    EXPECT_EQ(f[12].empty(), std::string(expected[i].Type) != "compression");
  }
  // lines[2] is the damaged.tvf row, the second entry in the sorted order.
  EXPECT_NE(lines[2].find("*BEND*"), std::string::npos) << "the loader's reason";
  EXPECT_NE(r.Err.find("4 files, 3 ok"), std::string::npos) << r.Err;
  EXPECT_NE(r.Err.find("1 unreadable"), std::string::npos) << r.Err;

  // Messages alone do not fail the batch.
  fs::remove(Archive / "damaged.tvf");
  // With the damaged file gone every file reads, and the exit code drops to 0. No --lang is given
  // because only the code is checked.
  EXPECT_EQ(Cli({"batch", Archive.string(), "--csv", "-"}).Code, 0);
}

// For each designed spring, the batch row is compared cell by cell with what calc prints as JSON
// for the same file.
TEST_F(CliBatch, RowsHoldWhatCalcComputes) {
  for (const fs::path& p : {Archive / "compression.tvf", Archive / "tension.tvf",
                            Archive / "sub" / "deeper" / "torsion.TVF"}) {
    SCOPED_TRACE(p.string());
    const TRun calc = Cli({"calc", p.string(), "--json"});
    const TRun batch = Cli({"batch", p.string(), "--csv", "-"});
    ASSERT_EQ(batch.Code, 0) << batch.Err;
    // at(1) is the one data row after the header. at() throws if that row is missing, so the test
    // fails rather than reading out of range.
    const auto row = Fields(CsvLines(batch.Out).at(1));
    // d, D, L0 (Lk0), n and the rate (cMa) sit in the same cells for every type.
    const int cells[] = {11, 13, 20, 50, 47};
    for (int k = 0; k < 5; ++k) {
      // The trailing comma keeps "{\"index\":11," from matching a longer index such as 113 or 114.
      const std::string key = "{\"index\":" + std::to_string(cells[k]) + ",";
      const auto at = calc.Out.find(key);
      ASSERT_NE(at, std::string::npos);
      // Adding 8 skips the text "\"value\":" itself. The number runs up to the next comma.
      const auto value = calc.Out.find("\"value\":", at) + 8;
      const double v = std::stod(calc.Out.substr(value, calc.Out.find(',', value) - value));
      // Row columns 5 to 9 follow the order of cells. The parsed calc value is reformatted with
      // FloatToStrDecTrim(v, 6, '.'), so both sides are compared as the same text.
      EXPECT_EQ(row.at(5 + k), FloatToStrDecTrim(v, 6, '.')) << "cell " << cells[k];
    }
  }
}

TEST_F(CliBatch, ThreadCountDoesNotChangeTheOutput) {
  // Twelve copies bring the archive to sixteen .tvf files, more than four jobs can take at once,
  // so the runs with one and four jobs really differ in scheduling. Row order and content must
  // still match byte for byte.
  for (int i = 0; i < 12; ++i)
    fs::copy_file(Archive / "tension.tvf", Archive / ("copy-" + std::to_string(i) + ".tvf"));
  for (const char* format : {"--csv", "--json"}) {
    SCOPED_TRACE(format);
    const TRun one = Cli({"batch", Archive.string(), format, "-", "--jobs", "1"});
    const TRun four = Cli({"batch", Archive.string(), format, "-", "--jobs", "4"});
    EXPECT_EQ(one.Code, four.Code);
    // A non-empty output keeps two empty outputs from passing as equal.
    EXPECT_FALSE(one.Out.empty());
    EXPECT_EQ(one.Out, four.Out);
  }
}

TEST_F(CliBatch, CsvQuotesAPathWithCommaAndQuote) {
  const fs::path odd = Archive / "a,b \"c\".tvf";
  // The copy's name holds a comma, a blank and two double quotes, all of which CSV must escape.
  fs::copy_file(Archive / "compression.tvf", odd);
  const TRun r = Cli({"batch", odd.string(), "--csv", "-"});
  ASSERT_EQ(r.Code, 0) << r.Err;
  // The whole path field is enclosed in quotes and each inner quote is doubled. For example, a,b
  // "c".tvf becomes "…a,b ""c"".tvf". rfind(quoted, 0) == 0 tests that the row starts with this
  // text.
  const std::string quoted = "\"" + (Archive / "a,b \"\"c\"\".tvf").string() + "\",compression,ok,";
  EXPECT_EQ(CsvLines(r.Out).at(1).rfind(quoted, 0), 0u) << r.Out;

  // A plain word and the empty string stay as they are. A comma, a quote, a line break or a
  // leading blank each make the field quoted.
  const std::pair<const char*, const char*> cases[] = {{"plain", "plain"},
                                                       {"", ""},
                                                       {"a,b", "\"a,b\""},
                                                       {"say \"x\"", "\"say \"\"x\"\"\""},
                                                       {"two\nlines", "\"two\nlines\""},
                                                       {" pad", "\" pad\""}};
  for (const auto& [in, out] : cases) EXPECT_EQ(CsvField(in), out) << in;
}

TEST_F(CliBatch, JsonIsOneArrayOfRows) {
  const fs::path out = Dir / "rows.json";
  // With a file named after --json, the rows go to that file and stdout stays empty. The exit code
  // is 1 because damaged.tvf is in the archive.
  const TRun r = Cli({"batch", Archive.string(), "--json", out.string()});
  EXPECT_EQ(r.Code, 1);
  EXPECT_TRUE(r.Out.empty());
  const std::string json = Bytes(out);
  ASSERT_FALSE(json.empty());
  EXPECT_EQ(json.front(), '[');
  // The file ends with the closing bracket and one newline.
  EXPECT_EQ(json.substr(json.size() - 2), "]\n");
  EXPECT_NE(json.find("\"type\":null,\"status\":\"unreadable\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"type\":\"torsion\",\"status\":\"ok\",\"reason\":null,\"messages\":["),
            std::string::npos)
      << json;
  // A null ratioc must appear somewhere, since tension and torsion rows have no value at block
  // length.
  EXPECT_NE(json.find("\"ratioc\":null"), std::string::npos);
}

TEST_F(CliBatch, WriteSavesWhatCalcWouldAndReportsAFailedSave) {
  const fs::path copy = Dir / "copy.tvf", viaCalc = Dir / "via-calc.tvf";
  // A spring whose file values are stale: recalculating changes them.
  std::string text = Bytes(Archive / "compression.tvf");
  // The offset 5 skips "\r\nSP=" and replaces the first character of its value with '9'. The file
  // then no longer holds what a recalculation gives.
  const auto sp = text.find("\r\nSP=");
  text.replace(sp + 5, 1, "9");
  std::ofstream(copy, std::ios::binary) << text;
  ASSERT_EQ(Cli({"calc", copy.string(), "-o", viaCalc.string()}).Code, 0);
  // The recalculated file must differ from the edited one, or the equality checked after --write
  // would prove nothing.
  ASSERT_NE(WithoutDatei(Bytes(viaCalc)), WithoutDatei(text));

  TRun r = Cli({"batch", copy.string(), "--write", "--csv", "-"});
  ASSERT_EQ(r.Code, 0) << r.Err;
  // The files are compared apart from what WithoutDatei removes, because the DATEI line records
  // the path written, and that differs between copy and via-calc, as the next line shows.
  EXPECT_EQ(WithoutDatei(Bytes(copy)), WithoutDatei(Bytes(viaCalc)));
  EXPECT_NE(Bytes(copy).find("DATEI=" + copy.string() + "\r\n"), std::string::npos);

  // A read-only file stays as it was; the row says why.
  std::ofstream(copy, std::ios::binary | std::ios::trunc) << text;
  // Read permission only, with no write bit for anyone, so the --write save must fail.
  fs::permissions(copy, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  r = Cli({"--lang", "en", "batch", copy.string(), "--write", "--csv", "-"});
  EXPECT_EQ(r.Code, 1);
  const auto row = CsvLines(r.Out).at(1);
  EXPECT_NE(row.find(",save-failed,"), std::string::npos) << row;
  EXPECT_NE(row.find("read-only"), std::string::npos) << row;
  // The failed save leaves the file byte for byte as it was.
  EXPECT_EQ(Bytes(copy), text);
  EXPECT_NE(r.Err.find("1 not saved"), std::string::npos) << r.Err;
}

TEST_F(CliBatch, AMissingPathIsAnUnreadableRowAndBadArgumentsAreUsageErrors) {
  const fs::path missing = Dir / "gone";
  // A path that does not exist gives an unreadable row, not a usage error, and the readable file
  // is still processed.
  const TRun r = Cli({"--lang", "en", "batch", missing.string(), (Archive / "tension.tvf").string(),
                      "--csv", "-"});
  EXPECT_EQ(r.Code, 1);
  const auto lines = CsvLines(r.Out);
  ASSERT_EQ(lines.size(), 3u);
  // Sorted by path: archive/tension.tvf comes before gone.
  EXPECT_NE(lines[1].find(",tension,ok,"), std::string::npos);
  // The row starts with the path, an empty type and the unreadable status.
  EXPECT_EQ(lines[2].rfind(missing.string() + ",,unreadable,", 0), 0u) << lines[2];
  EXPECT_NE(lines[2].find("not found"), std::string::npos) << lines[2];

  const std::string a = Archive.string();
  // Each list must exit 2 with nothing on stdout: no path, a job count of zero, a job count that
  // is not a number, CSV and JSON together, and an unknown option.
  for (const auto& bad :
       std::vector<std::vector<std::string>>{{"batch"},
                                             {"batch", a, "--jobs", "0"},
                                             {"batch", a, "--jobs", "two"},
                                             {"batch", a, "--csv", "-", "--json", "-"},
                                             {"batch", a, "--fast"}}) {
    const TRun u = Cli(bad);
    EXPECT_EQ(u.Code, 2) << bad.back();
    EXPECT_TRUE(u.Out.empty());
  }
}

TEST_F(CliBatch, TableForPeopleUsesTheLanguagesDecimalMark) {
  // Without --lang the table uses the decimal comma, and English uses the point.
  const TRun de = Cli({"batch", (Archive / "compression.tvf").string()});
  const TRun en = Cli({"--lang", "en", "batch", (Archive / "compression.tvf").string()});
  ASSERT_EQ(de.Code, 0) << de.Err;
  EXPECT_NE(de.Out.find("2,25"), std::string::npos) << de.Out;
  EXPECT_NE(en.Out.find("2.25"), std::string::npos) << en.Out;
  // For one file the English table is two lines long.
  EXPECT_EQ(CsvLines(en.Out).size(), 2u);
}

}  // namespace
}  // namespace dodovir
