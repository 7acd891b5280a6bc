// Files for the command-line tests: a folder of its own for each test, and the file contents the
// tests compare.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

namespace dodovir::test {

// The bytes of a file; empty when it cannot be read.
inline std::string Bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A spring file's lines without the DATEI line, which names where the file was written.
inline std::string WithoutDatei(const std::string& bytes) {
  std::string out;
  std::istringstream in(bytes);
  for (std::string l; std::getline(in, l);)
    if (l.rfind("DATEI=", 0) != 0) out += l + '\n';
  return out;
}

// An empty folder `Dir` under the temporary directory, named after the prefix and the test, and
// removed after the test.
class TFolderTest : public testing::Test {
 protected:
  explicit TFolderTest(std::string prefix) : Prefix_(std::move(prefix)) {}
  void SetUp() override {
    Dir = std::filesystem::temp_directory_path() /
          (Prefix_ + testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(Dir);
    std::filesystem::create_directories(Dir);
  }
  void TearDown() override { std::filesystem::remove_all(Dir); }

  std::filesystem::path Dir;

 private:
  std::string Prefix_;
};

}  // namespace dodovir::test
