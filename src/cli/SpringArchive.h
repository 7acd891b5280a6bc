// Finding the spring files of an archive: the folders and files named on the command line.
#pragma once

#include <string>
#include <vector>

namespace dodovir {

// One place to look at: a spring file to check, or a folder that could not be listed.
struct TArchiveEntry {
  std::string Path;
  std::string Problem;  // why a folder could not be listed; empty for a file to check
};

// Every file with the extension .tvf (any case) under the folders in `paths`, recursively, and
// every other path as it is, so that the loader says why a missing or odd one cannot be read.
// Links to folders are not followed, so a loop of links ends. Sorted by path, each path once.
std::vector<TArchiveEntry> FindSpringFiles(const std::vector<std::string>& paths);

// Whether the file name ends in ".tvf", in any case.
bool HasSpringFileExtension(const std::string& path);

}  // namespace dodovir
