// Whole-file reads with a size limit and writes that never leave a half-written file behind:
// a failed save must keep the previous file byte for byte.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace dodovir {

// What went wrong with a file; the caller turns it into a text in the user's language.
enum class TFileErrorKind {
  None,
  NoName,      // the path is empty
  NotFound,    // the file (or its directory) does not exist
  NotAFile,    // the path names a directory or a device
  Open,        // the OS refused to open the file
  Read,        // reading failed half-way
  TooLarge,    // larger than the caller's limit
  ReadOnly,    // the target exists and nobody may write it
  Create,      // the temporary file could not be created
  Write,       // writing the temporary file failed
  Sync,        // flushing it to the disk failed
  Rename,      // it could not replace the target
};

struct TFileError {
  TFileErrorKind Kind = TFileErrorKind::None;
  std::string Reason;      // the OS's own words, when there are any
  std::uintmax_t Size = 0; // TooLarge: the file's size in bytes
};

// The steps of WriteFileAtomically, in order, as the test seam names them.
enum class TWriteStep { Create, Write, Sync, Rename };

// Called before each step; returning false makes that step fail as if the OS had refused it.
using TWriteStepHook = std::function<bool(TWriteStep)>;

// Writes `bytes` to a new temporary file in the target's directory, flushes and syncs it and
// renames it over `path` (a symbolic link is followed, so the link stays). The new file keeps the
// permission bits of the file it replaces. A target that exists without any write permission bit
// is refused. On any failure the temporary file is removed, the old file is untouched, `error`
// says why and the result is false.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, TFileError& error,
                         const TWriteStepHook& hook = {});

// Reads the whole file into `bytes`. A file larger than `maxBytes` is refused without being read
// (its size is in `error.Size`); so is anything that is not a regular file.
bool ReadFileLimited(const std::string& path, std::uintmax_t maxBytes, std::string& bytes,
                     TFileError& error);

// A short technical description in English ("rename failed: No space left on device"), for logs
// and test messages; user-facing texts are made by the caller from the kind.
std::string DescribeFileError(const TFileError& error);

}  // namespace dodovir
