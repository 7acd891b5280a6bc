// Keeps the check for trailing separators and drive letters out of the callers.
#include "app/DirExists.h"

#include <filesystem>
#include <system_error>

namespace dodovir {

namespace {
bool IsSeparator(char c) {
#ifdef _WIN32
  return c == '/' || c == '\\';
#else
  return c == '/';
#endif
}
}  // namespace

bool DirExists(const std::string& path) {
  if (path.empty()) return false;
  std::size_t length = path.size();
  while (length > 0 && IsSeparator(path[length - 1])) --length;
  // Separators alone name the root.
  std::string name = length == 0 ? path.substr(0, 1) : path.substr(0, length);
#ifdef _WIN32
  if (name.size() == 2 && name[1] == ':') name += '\\';
#endif
  std::error_code ec;
  return std::filesystem::exists(name, ec);
}

}  // namespace dodovir
