// The program writes beside itself only where it may; otherwise its files go to a per-user
// directory, so a read-only installation still gets its settings and logs.
#include "support/WritableDir.h"

#include <filesystem>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "i18n/TempFiles.h"

namespace dodovir {
namespace {

TEST(WritableDir, UserStateDirFollowsTheEnvironment) {
  const std::string temp =
      (std::filesystem::temp_directory_path() / "dodovir").string() + "/";
  struct TCase {
    const char *Xdg, *Home;
    std::string Expected;
  };
  const TCase cases[] = {
      {"/state", "/home/u", "/state/dodovir/"},
      {"/state/", "/home/u", "/state/dodovir/"},
      {"relative", "/home/u", "/home/u/.local/state/dodovir/"},  // not absolute: ignored
      {"", "/home/u", "/home/u/.local/state/dodovir/"},
      {nullptr, "/home/u", "/home/u/.local/state/dodovir/"},
      {nullptr, nullptr, temp},
      {"", "relative", temp},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(UserStateDir(c.Xdg, c.Home), c.Expected)
        << (c.Xdg ? c.Xdg : "(null)") << " " << (c.Home ? c.Home : "(null)");
  }
}

TEST(WritableDir, ProbeLeavesNoFileBehind) {
  test::TTempDir dir;
  const std::string file = dir.Write("file", "x");
  EXPECT_TRUE(IsWritableDir(dir.PathOf("")));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.PathOf("")),
                          std::filesystem::directory_iterator()),
            1);
  EXPECT_FALSE(IsWritableDir(file));
  EXPECT_FALSE(IsWritableDir(dir.PathOf("missing")));
  EXPECT_FALSE(IsWritableDir(""));
}

TEST(WritableDir, ProgramDirWhenWritableElseCreatedUserDir) {
  test::TTempDir dir;
  const std::string state = dir.PathOf("state");
  EXPECT_EQ(WritableDirFor(dir.PathOf("prog"), state.c_str(), "/nowhere"),
            state + "/dodovir/");  // "prog" does not exist: treated as read-only
  EXPECT_TRUE(std::filesystem::is_directory(state + "/dodovir"));

  std::filesystem::create_directory(dir.PathOf("prog"));
  EXPECT_EQ(WritableDirFor(dir.PathOf("prog"), state.c_str(), "/nowhere"),
            dir.PathOf("prog") + "/");
}

}  // namespace
}  // namespace dodovir
