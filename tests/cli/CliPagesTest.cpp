// dodovir-cli's PDF pages: wrong arguments are refused before anything is drawn, and a layout
// missing beside the program ends with a message instead of an empty file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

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

// The whole program with a damaged form sheet layout beside it: a cut file gives the page as far as
// it could be read and a warning, a wrong version no file and the reason; never a crash.
TEST(CliPages, DamagedLayoutBesideTheProgram) {
  const fs::path dir = fs::temp_directory_path() / "dodovir-cli-pages-damaged";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path bin = DODOVIR_BIN_DIR;
  for (const char* name : {"dodovir-cli", "DODOVIR.LNG", "TVF_DRU_D.JPG"})
    if (fs::exists(bin / name)) fs::copy_file(bin / name, dir / name);
  std::ifstream in(bin / "TVFDIN_DRU.QSF", std::ios::binary);
  const std::string layout{std::istreambuf_iterator<char>(in), {}};
  ASSERT_GT(layout.size(), 400u);

  std::string wrongVersion = layout;
  wrongVersion[0] = 9;
  const struct {
    const char* what;
    std::string bytes;
    int code;
    const char* err;
  } cases[] = {{"cut in the header", layout.substr(0, 5), 1, "shorter than"},
               {"cut in the elements", layout.substr(0, layout.size() / 2), 0, "damaged"},
               {"wrong version", wrongVersion, 1, "unsupported layout version 9"}};
  for (const auto& c : cases) {
    std::ofstream(dir / "TVFDIN_DRU.QSF", std::ios::binary | std::ios::trunc) << c.bytes;
    const fs::path pdf = dir / "out.pdf";
    fs::remove(pdf);
    const std::string command = (dir / "dodovir-cli").string() + " formsheet " + Spring + " -o " +
                                pdf.string() + " >/dev/null 2>" + (dir / "err.txt").string();
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << c.what;
    EXPECT_EQ(WEXITSTATUS(status), c.code) << c.what;
    std::ifstream errFile(dir / "err.txt");
    const std::string err{std::istreambuf_iterator<char>(errFile), {}};
    EXPECT_NE(err.find(c.err), std::string::npos) << c.what << ": " << err;
    EXPECT_EQ(fs::exists(pdf), c.code == 0) << c.what;
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace dodovir
