// Picks the directory for the program's own output: beside the program, or per user.
#include "support/WritableDir.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>

#include "support/ProgramDir.h"

namespace dodovir {

namespace {
std::string WithSeparator(const std::filesystem::path& dir) {
  std::string text = dir.string();
  if (text.empty() || text.back() != std::filesystem::path::preferred_separator)
    text += std::filesystem::path::preferred_separator;
  return text;
}

// Null, empty and relative values are all ignored, so a relative HOME falls through to the next
// choice.
bool IsAbsolute(const char* value) {
  return value && *value && std::filesystem::path(value).is_absolute();
}
}  // namespace

bool IsWritableDir(const std::string& dir) {
  std::error_code ec;
  if (dir.empty() || !std::filesystem::is_directory(dir, ec)) return false;
  // Permission bits tell little (root, read-only mounts, ACLs); creating a file tells all.
  std::random_device random;
  // The random suffix keeps concurrent probes from colliding on the same name.
  const std::filesystem::path probe =
      std::filesystem::path(dir) / (".dodovir-probe-" + std::to_string(random()));
  std::FILE* file = std::fopen(probe.string().c_str(), "wx");  // never replaces a file
  if (!file) return false;
  std::fclose(file);
  // A failed removal is ignored; the directory still counts as writable.
  std::filesystem::remove(probe, ec);
  return true;
}

// Tries the choices in order: XDG_STATE_HOME, then HOME/.local/state, then the temporary
// directory, then /tmp. With only HOME=/home/u set, the result is "/home/u/.local/state/dodovir/".
std::string UserStateDir(const char* xdgStateHome, const char* home) {
  if (IsAbsolute(xdgStateHome))
    return WithSeparator(std::filesystem::path(xdgStateHome) / "dodovir");
  if (IsAbsolute(home))
    return WithSeparator(std::filesystem::path(home) / ".local" / "state" / "dodovir");
  std::error_code ec;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
  return WithSeparator((ec ? std::filesystem::path("/tmp") : temp) / "dodovir");
}

std::string WritableDirFor(const std::string& programDir, const char* xdgStateHome,
                           const char* home) {
  // The program's own directory wins whenever a file can be created in it.
  if (IsWritableDir(programDir)) return WithSeparator(programDir);
  const std::string dir = UserStateDir(xdgStateHome, home);
  std::error_code ec;
  // A creation error is ignored and the path is returned anyway, so callers cannot assume the
  // directory exists.
  std::filesystem::create_directories(dir, ec);
  return dir;
}

std::string WritableDir() {
  // The environment and the program directory are read again on every call.
  return WritableDirFor(ProgramDir(), std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

}  // namespace dodovir
