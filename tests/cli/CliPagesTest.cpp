// dodovir-cli's PDF pages: wrong arguments are refused before anything is drawn, and a layout
// missing beside the program ends with a message instead of an empty file.
#include <gtest/gtest.h>

#include <filesystem>

#include "CliRun.h"
#include "support/ProgramDir.h"

namespace dodovir {
namespace {

using test::Cli;
using test::TRun;

namespace fs = std::filesystem;

const std::string Spring = std::string(DODOVIR_TEST_DATA_DIR) + "/springs/compression-1.5.tvf";

TEST(CliPages, WrongArgumentsAreUsageErrors) {
  const std::vector<std::vector<std::string>> cases = {
      {"datasheet", Spring},           {"datasheet", Spring, "--kind", "entwurf", "-o", "x.pdf"},
      {"datasheet", "-o", "x.pdf"},    {"formsheet"},
      {"formsheet", Spring, "--json"},
  };
  for (const auto& args : cases) {
    const TRun r = Cli(args);
    EXPECT_EQ(r.Code, ExitUsage) << args.back();
    EXPECT_FALSE(r.Err.empty());
  }
}

TEST(CliPages, MissingLayoutIsReportedAndWritesNothing) {
  // The test program's directory is the program directory here; the layouts lie elsewhere.
  if (fs::exists(ProgramDir() + "TVFDIN_DRU.QSF") || fs::exists(ProgramDir() + "DODOVIR.QSF"))
    GTEST_SKIP() << "layouts lie beside the test program";
  const fs::path out = fs::temp_directory_path() / "dodovir-cli-pages-missing.pdf";
  fs::remove(out);
  for (const char* command : {"formsheet", "datasheet"}) {
    const TRun r = Cli({command, Spring, "-o", out.string()});
    EXPECT_EQ(r.Code, ExitRejected) << command;
    EXPECT_NE(r.Err.find(".QSF"), std::string::npos) << r.Err;
    EXPECT_FALSE(fs::exists(out)) << command;
  }
}

}  // namespace
}  // namespace dodovir
