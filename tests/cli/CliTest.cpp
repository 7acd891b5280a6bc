// Drives dodovir-cli in-process as a user would, with the built translation file, without one and
// with a damaged one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "CliRun.h"

namespace dodovir {
namespace {

using test::Cli;
using test::TRun;

// Splits on '\n'. getline gives no empty line after a final newline, so "a\nb\n" yields two lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// The listing row whose first column is `key`.
std::string Row(const std::string& text, const std::string& key) {
  for (const auto& l : Lines(text)) {
    // Leading spaces are skipped, so right-aligned keys are found too.
    const auto start = l.find_first_not_of(' ');
    // The key must be followed by two spaces, so key "2" does not match a row starting with "20".
    // Returns empty when no row matches.
    if (start != std::string::npos && l.compare(start, key.size() + 2, key + "  ") == 0) return l;
  }
  return {};
}

// A copy of the shipped translation file cut to `fraction` of its bytes, then stretched (sparse)
// to `size` bytes when that is more. Each variant has its own file, as the cases live side by side.
std::string DamagedCopy(double fraction, std::uintmax_t size = 0) {
  const auto src = std::filesystem::path(DODOVIR_LNG_FILE);
  // The name holds the percentage and the size, so 0.5 with size 0 gives
  // "dodovir-cli-test-50-0.LNG" and no two variants share a file.
  const auto dst = std::filesystem::temp_directory_path() /
                   ("dodovir-cli-test-" + std::to_string(static_cast<int>(fraction * 100)) + "-" +
                    std::to_string(size) + ".LNG");
  std::ifstream in(src, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::ofstream(dst, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size() * fraction));
  // Stretching pads with zero bytes. With the default size 0, or any size not above the cut
  // length, the file stays cut.
  if (size > std::filesystem::file_size(dst)) std::filesystem::resize_file(dst, size);
  return dst.string();
}

TEST(Cli, CellsOfANewTensionSpringInEachLanguage) {
  const TRun de = Cli({"--lang", "de", "cells", "tension"});
  ASSERT_EQ(de.Code, 0) << de.Err;
  // 116 lines are the heading plus 115 cells.
  EXPECT_EQ(Lines(de.Out).size(), 116u);  // heading and 115 cells
  // Row "20" holds L0 and, in German, its caption.
  const std::string rowDe = Row(de.Out, "20");
  EXPECT_NE(rowDe.find("L0"), std::string::npos);
  EXPECT_NE(rowDe.find("Ungespannte Federlänge"), std::string::npos) << rowDe;

  for (const char* lang : {"en", "fr"}) {
    SCOPED_TRACE(lang);
    const TRun r = Cli({"--lang", lang, "cells", "tension"});
    ASSERT_EQ(r.Code, 0) << r.Err;
    EXPECT_EQ(Lines(r.Out).size(), 116u);
    const std::string row = Row(r.Out, "20");
    // In the other languages the symbol L0 stands alone between spaces, and the German caption
    // must be gone.
    EXPECT_NE(row.find(" L0 "), std::string::npos) << row;
    EXPECT_EQ(row.find("Ungespannte"), std::string::npos) << row;
    // The row must reach more than ten characters past where L0 stands in the German row, so a
    // translated caption follows it.
    EXPECT_GT(row.size(), rowDe.find("L0") + 10) << "caption missing: " << row;
  }
}

TEST(Cli, MaterialsListTenInTableOrderWithRmMin) {
  const TRun r = Cli({"materials"});
  ASSERT_EQ(r.Code, 0) << r.Err;
  ASSERT_EQ(Lines(r.Out).size(), 11u);
  EXPECT_NE(Row(r.Out, "02").find("1757,2"), std::string::npos) << Row(r.Out, "02");
  EXPECT_NE(Row(r.Out, "19").find("1310,0"), std::string::npos) << Row(r.Out, "19");
  EXPECT_NE(Lines(r.Out)[1].find("02"), std::string::npos);
  EXPECT_NE(Lines(r.Out)[10].find("19"), std::string::npos);
  // With English the Rm value uses a decimal point instead of a comma.
  EXPECT_NE(Row(Cli({"--lang", "en", "materials"}).Out, "02").find("1757.2"), std::string::npos);
}

TEST(Cli, EyesListFourteenShapes) {
  const TRun r = Cli({"eyes"});
  ASSERT_EQ(r.Code, 0) << r.Err;
  // 15 lines are the heading plus fourteen eye shapes.
  EXPECT_EQ(Lines(r.Out).size(), 15u);
  EXPECT_NE(Row(r.Out, "14").find("KEINE"), std::string::npos);
}

TEST(Cli, TextInFrenchAndGermanFallbacksWhenTheTranslationFileIsMissingOrDamaged) {
  const TRun fr = Cli({"--lang", "fr", "text", "10002"});
  ASSERT_EQ(fr.Code, 0) << fr.Err;
  // In French the text differs from its German default and is not empty.
  EXPECT_NE(fr.Out, "Federdatei öffnen\n");
  EXPECT_GT(fr.Out.size(), 2u);

  const std::string missing = "/nonexistent/DODOVIR.LNG";
  // The whole file stretched to a gigabyte is damaged: not read, German.
  const std::string huge = DamagedCopy(1, std::uintmax_t{1} << 30);
  for (const std::string& lng : {missing, DamagedCopy(0.5), DamagedCopy(0.1), huge}) {
    SCOPED_TRACE(lng);
    const TRun text = Cli({"--lang", "fr", "text", "10002"}, lng);
    EXPECT_EQ(text.Out, "Federdatei öffnen\n");
    // Each fallback is announced on stderr, while the run itself still succeeds.
    EXPECT_NE(text.Err.find("using German"), std::string::npos) << text.Err;
    const TRun cells = Cli({"--lang", "en", "cells", "tension"}, lng);
    EXPECT_EQ(cells.Code, 0);
    EXPECT_NE(Row(cells.Out, "20").find("Ungespannte Federlänge"), std::string::npos);
    // The listing headings fall back to German along with the cell captions.
    EXPECT_NE(cells.Out.find("Bezeichnung"), std::string::npos) << "headings follow the fallback";
    EXPECT_EQ(Cli({"materials"}, lng).Code, 0);
    EXPECT_EQ(Cli({"eyes"}, lng).Code, 0);
  }
  // Only the gigabyte copy is removed here.
  std::filesystem::remove(huge);
}

TEST(Cli, WrongInputGivesOneLineOnStderrAndExitTwo) {
  // Each argument list is a usage error: empty, unknown command or option, unknown language,
  // missing or extra operand, or a text id that is not a number or not accepted.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"frobnicate"},
      {"--colour", "materials"},
      {"--lang", "it", "materials"},
      {"--lang"},
      {"cells"},
      {"cells", "leaf"},
      {"text", "abc"},
      {"text", "99999"},
      {"text", "-5"},
      {"materials", "extra"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const TRun r = Cli(args);
    EXPECT_EQ(r.Code, 2);
    EXPECT_TRUE(r.Out.empty());
    // Exactly one line on stderr, and nothing on stdout.
    EXPECT_EQ(Lines(r.Err).size(), 1u) << r.Err;
  }
}

TEST(Cli, VersionAndHelp) {
  // rfind(..., 0) == 0 checks that the version line starts with the program name and a space.
  EXPECT_EQ(Cli({"--version"}).Out.rfind("dodovir-cli ", 0), 0u);
  const TRun help = Cli({"--help"});
  EXPECT_EQ(help.Code, 0);
  EXPECT_NE(help.Out.find("cells compression|tension|torsion"), std::string::npos);
}

}  // namespace
}  // namespace dodovir
