// The installation data is found beside the program in a build tree and under share/ when the
// program is installed into a bin/ folder.
#include "support/ProgramDir.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

namespace dodovir {
namespace {

TEST(ProgramDir, DataBesideTheProgramOrInstalledUnderShare) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("dodovir_programdir_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "build/bin");
  fs::create_directories(root / "usr/bin");
  fs::create_directories(root / "usr/share/dodovir");
  fs::create_directories(root / "empty/bin");
  std::ofstream(root / "build/bin/DODOVIR.LNG") << "x";
  std::ofstream(root / "usr/share/dodovir/DODOVIR.LNG") << "x";

  const std::string build = (root / "build/bin").string() + "/";
  const std::string installedBin = (root / "usr/bin").string() + "/";
  const std::string bare = (root / "empty/bin").string() + "/";
  EXPECT_EQ(InstallationDataDir(build), build);
  EXPECT_EQ(InstallationDataDir(installedBin), (root / "usr/share/dodovir").string() + "/");
  // Nothing anywhere: the program's own folder, where a missing file is reported as such.
  EXPECT_EQ(InstallationDataDir(bare), bare);
  fs::remove_all(root);
}

}  // namespace
}  // namespace dodovir
