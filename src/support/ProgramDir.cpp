// Resolves the program's own directory once, so data files are found wherever the program runs from.
#include "support/ProgramDir.h"

#include <filesystem>
#include <system_error>

namespace dodovir {

std::string InstallationDataDir(const std::string& exeDir) {
  std::error_code ec;
  const std::filesystem::path dir(exeDir);
  if (std::filesystem::exists(dir / "DODOVIR.LNG", ec)) return exeDir;
  const std::filesystem::path installed = dir.parent_path().parent_path() / "share" / "dodovir";
  if (!exeDir.empty() && std::filesystem::exists(installed / "DODOVIR.LNG", ec)) {
    return installed.string() + '/';
  }
  return exeDir;
}

std::string ProgramDir() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || !exe.has_parent_path()) return "./";
  std::string dir = exe.parent_path().string();
  if (dir.empty() || dir.back() != '/') dir += '/';
  return InstallationDataDir(dir);
}

}  // namespace dodovir
