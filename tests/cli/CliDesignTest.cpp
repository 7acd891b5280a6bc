// dodovir-cli design and calc: every pre-input rule is reachable with its message and field, an
// accepted design calculates, and the adjustments recalculate.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "CliRun.h"
#include "i18n/GermanTexts.h"

namespace dodovir {
namespace {

using test::Cli;
using test::TRun;

// Puts "design compression" in front, so each case lists only its key=value inputs.
std::vector<std::string> Design(std::vector<std::string> keys) {
  keys.insert(keys.begin(), {"design", "compression"});
  return keys;
}

TEST(CliDesign, EveryPreInputRuleGivesItsMessageAndField) {
  struct TCase {
    std::vector<std::string> Keys;
    std::vector<int> Texts;
    const char* Field;
  };
  const std::string m = "material=02";
  // Each case gives the inputs, the ids of texts that must all appear in stderr (in German, as no
  // --lang is passed), and the field named after "Feld: ".
  const TCase cases[] = {
      {{"De=20", "F2=100", "s2=10"}, {12610}, "Material"},
      {{m, "De=20", "F2=-1", "s2=10"}, {12620}, "F2"},
      {{m, "De=20", "Di=16", "F2=100", "s2=10"}, {12621}, "De"},
      {{m, "De=20", "by-dimensions=1", "d=2", "L0=30"}, {12634}, "n"},
      {{m, "De=20", "R=10", "F2=100", "s2=10"}, {12642}, "F2"},
      {{m, "De=20", "R=10", "F1=50", "s1=5"}, {12643}, "F1"},
      {{m, "De=20", "F2=100", "L0=40", "L2=30", "s2=10"}, {12644}, "L0"},
      {{m, "De=20", "F1=50", "L0=40", "L1=35", "s1=5"}, {12645}, "L0"},
      {{m, "De=20", "F2=100", "s2=10", "F1=50", "s1=5"}, {12646}, "s1"},
      {{m, "De=20", "F2=100"}, {12650}, "s2"},
      {{m, "De=20", "F1=50", "F2=100", "L1=35", "L2=30", "R=10"}, {12690, 12663}, "R"},
      {{m, "De=20", "F1=50", "F2=100", "L1=35", "L2=30", "L0=40"}, {12690, 12660}, "L0"},
      {{m, "De=20", "F2=100", "L2=30", "L0=40", "R=10"}, {12691, 12670}, "R"},
      {{m, "De=20", "F2=100", "L2=30", "L0=40", "F1=50", "s1=5"}, {12694, 12662}, "F1"},
      {{m, "De=20", "F1=50", "L1=35", "L0=40", "R=10"}, {12692, 12671}, "R"},
      {{m, "De=20", "F1=50", "L1=35", "L0=40", "F2=100", "s2=10"}, {12694, 12661}, "F2"},
      {{m, "De=20", "F1=50", "s1=5", "L0=40"}, {12631}, "F2"},
      {{m, "De=20", "F2=100", "L0=40"}, {12651}, "s2"},
      {{m, "Di=16", "R=10", "F2=100", "L0=40", "L1=35"}, {12640}, "L1"},
  };
  // One output path serves every case. Because no rejected design may write it, the existence
  // check also catches a file left by an earlier case.
  const auto dir = std::filesystem::temp_directory_path() / "dodovir-cli-design-rejected.tvf";
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.Keys));
    auto args = Design(c.Keys);
    args.insert(args.end(), {"-o", dir.string()});
    const TRun r = Cli(args);
    EXPECT_EQ(r.Code, 1);
    EXPECT_TRUE(r.Out.empty());
    for (const int id : c.Texts) {
      // The id must have a text, since std::string::find with a null pointer is undefined.
      ASSERT_NE(GermanText(id), nullptr) << id;
      EXPECT_NE(r.Err.find(GermanText(id)), std::string::npos) << r.Err;
    }
    // The newline after the field name makes the match exact, so a field "F1" is not found inside
    // "F12".
    EXPECT_NE(r.Err.find(std::string("Feld: ") + c.Field + "\n"), std::string::npos) << r.Err;
    EXPECT_FALSE(std::filesystem::exists(dir)) << "a rejected design writes nothing";
  }
}

TEST(CliDesign, BadArgumentsAreUsageErrors) {
  // Each list exits 2 with empty stdout: a malformed number, an unknown material, an unknown key,
  // a key given twice, the values "yes" and "4" for their keys, and an entry without '='.
  for (const auto& keys : std::vector<std::vector<std::string>>{
           {"material=02", "De=2x"}, {"material=99", "De=20"}, {"colour=red"},
           {"De=20", "De=21"}, {"dynamic=yes"}, {"grade-dims=4"}, {"De20"}}) {
    SCOPED_TRACE(::testing::PrintToString(keys));
    const TRun r = Cli(Design(keys));
    EXPECT_EQ(r.Code, 2);
    EXPECT_TRUE(r.Out.empty());
  }
  EXPECT_EQ(Cli({"design", "leaf", "De=20"}).Code, 2);
  EXPECT_EQ(Cli({"design", "compression", "De=20", "--coils", "many"}).Code, 2);
}

TEST(CliDesign, AcceptedDesignCalculatesAndAcceptsACommaForAPoint) {
  const TRun r = Cli(Design({"material=02", "De=22", "F2=100", "s2=10", "L0=40"}));
  ASSERT_EQ(r.Code, 0) << r.Err;
  EXPECT_NE(r.Out.find("Federrate"), std::string::npos);
  // A decimal comma in an input value must give exactly the output of the point form.
  const TRun comma = Cli(Design({"material=02", "De=22,0", "F2=100", "s2=10", "L0=40"}));
  EXPECT_EQ(comma.Out, r.Out);
}

// The value of cell `index` in a spring printed with --json.
double JsonCell(const std::string& json, int index) {
  const std::size_t cell = json.find("{\"index\":" + std::to_string(index) + ",");
  const std::size_t value = json.find("\"value\":", cell);
  // find from npos returns npos, so this one check covers a missing cell as well as a missing
  // value.
  if (cell == std::string::npos || value == std::string::npos) {
    ADD_FAILURE() << "no cell " << index;
    return 0;
  }
  // The 8 skips "\"value\":". std::stod stops at the first character that is not part of the
  // number, such as the comma after the value.
  return std::stod(json.substr(value + 8));
}

// Twisted by alpha 2 the n coils share n + alpha 2 / 360 turns: the loaded mean diameter is
// n D / (n + 0.25), and the inside and outside diameters lie a wire diameter below and above it.
TEST(CliDesign, TorsionLoadedDiametersLieAWireDiameterApart) {
  const TRun r = Cli({"--lang", "en", "design", "torsion", "material=02", "De=20", "M2=2000",
                      "alpha2=90", "RH=20", "--json"});
  ASSERT_EQ(r.Code, 0) << r.Err;
  const double d = JsonCell(r.Out, 11), D = JsonCell(r.Out, 13), n = JsonCell(r.Out, 50);
  const double Di2 = JsonCell(r.Out, 18), De2 = JsonCell(r.Out, 19);
  EXPECT_NEAR(De2 - Di2, 2 * d, 1e-12);
  // alpha2 = 90 gives 90 / 360 = 0.25 of a turn. The 1e-12 tolerance expects both relations to
  // hold to rounding error, not merely roughly.
  EXPECT_NEAR((De2 + Di2) / 2, n * D / (n + 90.0 / 360), 1e-12);
  EXPECT_LT(Di2, JsonCell(r.Out, 12));
}

}  // namespace
}  // namespace dodovir
