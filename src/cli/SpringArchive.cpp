// The walk over an archive is sorted afterwards, so the rows come out in the same order however
// the file system lists a folder and however many threads check them.
#include "cli/SpringArchive.h"

#include <algorithm>
#include <filesystem>

#include "support/TextUtil.h"

namespace dodovir {

namespace {

namespace fs = std::filesystem;

void Walk(const fs::path& dir, std::vector<TArchiveEntry>& found) {
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  if (ec) {
    found.push_back({dir.string(), ec.message()});
    return;
  }
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    const fs::path& path = it->path();
    std::error_code typeError;
    const fs::file_status own = it->symlink_status(typeError);
    if (fs::is_directory(own)) {
      Walk(path, found);
    } else if (HasSpringFileExtension(path.filename().string())) {
      found.push_back({path.string(), {}});
    }
  }
  if (ec) found.push_back({dir.string(), ec.message()});
}

}  // namespace

bool HasSpringFileExtension(const std::string& path) {
  return path.size() >= 4 && SameText(std::string_view(path).substr(path.size() - 4), ".tvf");
}

std::vector<TArchiveEntry> FindSpringFiles(const std::vector<std::string>& paths) {
  std::vector<TArchiveEntry> found;
  for (const std::string& p : paths) {
    std::error_code ec;
    if (fs::is_directory(fs::path(p), ec))
      Walk(fs::path(p), found);
    else
      found.push_back({p, {}});
  }
  std::sort(found.begin(), found.end(),
            [](const TArchiveEntry& a, const TArchiveEntry& b) { return a.Path < b.Path; });
  found.erase(
      std::unique(found.begin(), found.end(),
                  [](const TArchiveEntry& a, const TArchiveEntry& b) { return a.Path == b.Path; }),
      found.end());
  return found;
}

}  // namespace dodovir
