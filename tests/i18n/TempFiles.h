// A per-test scratch directory, so tests that write files never meet each other's leftovers.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <unistd.h>

namespace dodovir::test {

class TTempDir {
public:
  TTempDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("dodovir_i18n_") + info->test_suite_name() + "_" + info->name() +
                       "_" + std::to_string(::getpid());
    for (char& ch : name) {
      if (ch == '/') ch = '_';
    }
    Path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(Path_);
    std::filesystem::create_directories(Path_);
  }
  ~TTempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(Path_, ignored);
  }
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;

  // Writes `bytes` to `name` inside the directory and returns its path.
  std::string Write(const std::string& name, std::string_view bytes) const {
    const auto path = Path_ / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }
  std::string PathOf(const std::string& name) const { return (Path_ / name).string(); }

private:
  std::filesystem::path Path_;
};

}  // namespace dodovir::test
