// Helpers the fuzz targets share: a scratch file for readers that only take a path, and a stop
// that libFuzzer reports as a crash when a target finds the product breaking its own promise.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace dodovir::fuzz {

// The bytes of one input as a file of this process, in memory where the system offers that, and
// removed again when done: libFuzzer ends without running exit handlers.
class TScratchFile {
 public:
  explicit TScratchFile(std::string_view bytes) : Path_(Dir() + std::to_string(getpid())) {
    std::ofstream out(Path_, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  ~TScratchFile() { std::remove(Path_.c_str()); }
  TScratchFile(const TScratchFile&) = delete;
  TScratchFile& operator=(const TScratchFile&) = delete;

  const std::string& Path() const { return Path_; }

 private:
  static std::string Dir() {
    std::error_code ec;
    const std::filesystem::path dir = std::filesystem::is_directory("/dev/shm", ec)
                                          ? std::filesystem::path("/dev/shm")
                                          : std::filesystem::temp_directory_path();
    return (dir / "dodovir-fuzz-").string();
  }

  std::string Path_;
};

[[noreturn]] inline void Broken(const char* what) {
  std::fprintf(stderr, "dodovir fuzz: %s\n", what);
  std::abort();
}

}  // namespace dodovir::fuzz
