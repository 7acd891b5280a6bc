// Resolves the program's own directory once, so data files are found wherever the program runs from.
#include "support/ProgramDir.h"

#include <filesystem>
#include <system_error>

namespace dodovir {

std::string ProgramDir() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || !exe.has_parent_path()) return "./";
  std::string dir = exe.parent_path().string();
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

}  // namespace dodovir
