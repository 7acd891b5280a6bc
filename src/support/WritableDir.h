// Where the program writes its own files when the directory it was installed in is read-only.
#pragma once

#include <string>

namespace dodovir {

// ProgramDir() when the program may write there, else the per-user state directory (created on
// demand). Always ends in a separator.
std::string WritableDir();

// The choice behind WritableDir(), with the environment passed in: `programDir` when it is a
// writable directory, else UserStateDir(xdgStateHome, home), created on demand. A directory that
// cannot be created is still returned; writing into it then fails like any other write.
std::string WritableDirFor(const std::string& programDir, const char* xdgStateHome,
                           const char* home);

// $XDG_STATE_HOME/dodovir/ when that is an absolute path, else $HOME/.local/state/dodovir/, else
// dodovir/ in the temporary directory. Null or empty values count as unset.
std::string UserStateDir(const char* xdgStateHome, const char* home);

// True when `dir` is an existing directory in which a new file can be created.
bool IsWritableDir(const std::string& dir);

}  // namespace dodovir
