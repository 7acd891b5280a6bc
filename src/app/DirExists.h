// Whether a directory the program is about to use is there, with the path written as people do.
#pragma once

#include <string>

namespace dodovir {

// True when a file system entry of that name exists, trailing separators ignored ("/tmp/" is
// "/tmp", "/" stays the root). On Windows a bare drive "X:" is asked for its root "X:\".
bool DirExists(const std::string& path);

}  // namespace dodovir
