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

// A file of this process, removed when it ends; in memory where the system offers that.
inline const std::string& ScratchPath() {
  static const std::string path = [] {
    std::error_code ec;
    const std::filesystem::path dir = std::filesystem::is_directory("/dev/shm", ec)
                                          ? std::filesystem::path("/dev/shm")
                                          : std::filesystem::temp_directory_path();
    std::string p = (dir / ("dodovir-fuzz-" + std::to_string(getpid()))).string();
    std::atexit([] { std::remove(ScratchPath().c_str()); });
    return p;
  }();
  return path;
}

inline void WriteScratch(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

[[noreturn]] inline void Broken(const char* what) {
  std::fprintf(stderr, "dodovir fuzz: %s\n", what);
  std::abort();
}

}  // namespace dodovir::fuzz
