// Shared helpers of the Qt-based page tests: scratch directories and running the PDF tools.
#pragma once

#include <filesystem>
#include <string>

namespace dodovir::test {

// A fresh directory for one test, removed afterwards.
class TScratchDir {
 public:
  TScratchDir();
  ~TScratchDir();
  TScratchDir(const TScratchDir&) = delete;
  TScratchDir& operator=(const TScratchDir&) = delete;
  std::string operator/(const std::string& name) const { return (Path_ / name).string(); }
  const std::filesystem::path& Path() const { return Path_; }

 private:
  std::filesystem::path Path_;
};

// Runs a shell command and returns its standard output; `status` gets its exit status.
std::string RunCommand(const std::string& command, int& status);

}  // namespace dodovir::test
