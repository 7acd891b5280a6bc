// dodovir-cli for tension and torsion springs, the eye adjustment, the report and the exports.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "CliRun.h"
#include "TestFiles.h"

namespace dodovir {
namespace {

using test::Cli;
using test::TRun;

namespace fs = std::filesystem;

class CliReport : public test::TFolderTest {
 protected:
  CliReport() : TFolderTest("dodovir-cli-report-") {}
  // Designs a spring and saves it; the file's path.
  std::string Designed(std::vector<std::string> args) {
    // The path is fixed, so each call overwrites the file that the previous call saved in the same
    // test.
    const std::string file = (Dir / "spring.tvf").string();
    args.insert(args.begin(), "design");
    args.insert(args.end(), {"-o", file});
    const TRun r = Cli(args);
    // ASSERT_* cannot be used in a function that returns a value, so a failed design is only
    // recorded and the path is still returned.
    EXPECT_EQ(r.Code, 0) << r.Err;
    return file;
  }
};

TEST_F(CliReport, TensionAndTorsionDesignAndControl) {
  const TRun tension = Cli({"--lang", "en", "design", "tension", "material=02", "De=20", "F1=20",
                            "F2=45", "s2=20", "F0=5", "L0=60", "eye1=HD", "--json"});
  ASSERT_EQ(tension.Code, 0) << tension.Err;
  // The JSON is compact, with no spaces after the colons, and the search strings rely on that.
  EXPECT_NE(tension.Out.find("\"type\":\"tension\""), std::string::npos);
  // Only eye1 is given, yet two eyes are listed: HD, then GD for the second.
  EXPECT_NE(tension.Out.find("\"eyes\":[\"HD\",\"GD\"]"), std::string::npos);

  const TRun torsion = Cli({"design", "torsion", "material=02", "De=20", "M2=2000", "alpha2=90",
                            "RH=20", "--leg-position", "180"});
  ASSERT_EQ(torsion.Code, 0) << torsion.Err;
  EXPECT_NE(torsion.Out.find("Schenkelstellung unbelastet"), std::string::npos);

  // The first rule of each form, from the command line.
  const TRun noLever = Cli({"design", "torsion", "material=02", "De=20", "M2=2000", "alpha2=90"});
  // A missing lever arm RH is a design failure (exit 1), and stderr names the field.
  EXPECT_EQ(noLever.Code, 1);
  EXPECT_NE(noLever.Err.find("Feld: RH"), std::string::npos) << noLever.Err;
  // An unknown eye code is refused as an argument error, with exit 2.
  EXPECT_EQ(Cli({"design", "tension", "material=02", "De=20", "eye1=XX"}).Code, 2);
  // --eye-position does not go with compression springs, so it is an argument error.
  EXPECT_EQ(Cli({"design", "compression", "material=02", "De=20", "--eye-position", "90"}).Code, 2);

  // Control takes the finished dimensions (d, De, n, L0) instead of loads and travels.
  EXPECT_EQ(
      Cli({"control", "tension", "material=02", "d=2", "De=20", "n=10", "L0=60", "F0=5"}).Code, 0);
  EXPECT_EQ(
      Cli({"control", "torsion", "material=02", "d=2", "De=20", "n=6.25", "RH=20", "alpha2=90"})
          .Code,
      0);
}

TEST_F(CliReport, EyeAdjustmentPrintsRatiosSumAndTarget) {
  const std::string file =
      Designed({"tension", "material=02", "De=20", "F1=20", "F2=45", "s2=20", "F0=5", "L0=60"});
  // The adjusted spring is written back over the same file.
  const TRun r = Cli({"eyes-adjust", file, "even", "-o", file});
  ASSERT_EQ(r.Code, 0) << r.Err;
  EXPECT_NE(r.Out.find("LH1 / Di = "), std::string::npos);
  EXPECT_NE(r.Out.find("LH1 + LH2 = "), std::string::npos);
  EXPECT_NE(r.Out.find("L0 - Lk = "), std::string::npos);
  const std::string compression =
      Designed({"compression", "material=02", "De=22", "F2=100", "s2=10"});
  // The compression design has just overwritten the file, and eye adjustment on it fails with 1.
  EXPECT_EQ(Cli({"eyes-adjust", compression, "even"}).Code, 1);
  // An adjustment word other than "even" is an argument error.
  EXPECT_EQ(Cli({"eyes-adjust", file, "odd"}).Code, 2);
}

TEST_F(CliReport, ReportKindsAlignTheDecimalCommas) {
  const std::string file =
      Designed({"compression", "material=02", "De=22", "F2=100", "s2=10", "L0=40", "F1=50"});
  const TRun complete = Cli({"report", file});
  ASSERT_EQ(complete.Code, 0) << complete.Err;
  const TRun production = Cli({"report", file, "--kind", "production"});
  ASSERT_EQ(production.Code, 0);
  // The travels are on the complete data sheet only.
  EXPECT_NE(complete.Out.find("■ Federwege"), std::string::npos);
  EXPECT_EQ(production.Out.find("■ Federwege"), std::string::npos);
  // Every number with a comma has it in the same column.
  std::istringstream in(complete.Out);
  // Stays npos until the first row with a comma sets the reference column.
  std::size_t column = std::string::npos;
  for (std::string line; std::getline(in, line);) {
    // Only commas from byte 60 on count, and only in rows starting with "□", so text in the
    // captions at the left is not taken for a number.
    const auto comma = line.find(',', 60);
    if (line.rfind("□", 0) != 0 || comma == std::string::npos) continue;
    // Turns the comma's byte offset into a column: UTF-8 continuation bytes (10xxxxxx) are
    // subtracted. "□" is three bytes with two continuation bytes and "ä" two bytes with one, so
    // each counts as one column.
    const std::size_t at = line.substr(0, comma).size() -
                           std::count_if(line.begin(), line.begin() + static_cast<long>(comma),
                                         [](char c) { return (c & 0xC0) == 0x80; });
    if (column == std::string::npos) column = at;
    EXPECT_EQ(at, column) << line;
  }
  // At least one row must have been checked, or the loop would pass vacuously.
  EXPECT_NE(column, std::string::npos);
  EXPECT_NE(Cli({"report", file, "--json"}).Out.find("\"kind\":\"complete\""), std::string::npos);
  // An unknown report kind is an argument error.
  EXPECT_EQ(Cli({"report", file, "--kind", "draft"}).Code, 2);
}

TEST_F(CliReport, ExportsTheShopSearchAndTheFormSheet) {
  const std::string file =
      Designed({"compression", "material=02", "De=22", "by-dimensions=1", "d=1.5", "L0=30", "n=8"});
  // The shop search is d|De|L0 with decimal commas and three decimals: 1.5, 22 and 30 give
  // "1,500|22,000|30,000".
  EXPECT_EQ(Cli({"export", file, "--shop"}).Out, "1,500|22,000|30,000\n");
  const TRun form = Cli({"export", file, "--form"});
  ASSERT_EQ(form.Code, 0);
  EXPECT_NE(form.Out.find("X_FORM1"), std::string::npos);
  // rfind(..., 0) == 0 means the output starts with this line. On failure, the first 40 characters
  // are printed.
  EXPECT_EQ(form.Out.rfind("200  1,50\n", 0), 0u) << form.Out.substr(0, 40);
  // Export needs exactly one target: none is refused, and so are two.
  EXPECT_EQ(Cli({"export", file}).Code, 2);
  EXPECT_EQ(Cli({"export", file, "--shop", "--cad"}).Code, 2);
}

}  // namespace
}  // namespace dodovir
