// Save by "write a temporary file, sync, rename": the rename is the one step that replaces the
// target, so every earlier failure leaves the old file as it was. POSIX calls, since the standard
// library has no fsync.
#include "support/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

namespace dodovir {

namespace {

namespace fs = std::filesystem;

std::string OsReason(int err) { return std::strerror(err); }

bool Fail(TFileError& error, TFileErrorKind kind, std::string reason = {}) {
  error.Kind = kind;
  error.Reason = std::move(reason);
  return false;
}

bool StepAllowed(const TWriteStepHook& hook, TWriteStep step) { return !hook || hook(step); }

// The file the bytes finally land in: a symbolic link is followed, so saving through a link
// updates the file it points to and keeps the link.
fs::path ResolveTarget(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
  const fs::path resolved = fs::weakly_canonical(path, ec);
  return ec ? path : resolved;
}

// Creates a new, empty temporary file beside the target; the name never collides with another
// save running at the same time.
int CreateTemporary(const fs::path& target, fs::path& temporary, mode_t mode) {
  static std::atomic<unsigned> counter{0};
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = dir / ("." + target.filename().string() + "." + std::to_string(::getpid()) + "." +
                       std::to_string(counter++) + ".tmp");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The rename is on disk only once the directory is synced; a failure here changes nothing any
// more, so it is not reported.
void SyncDirectory(const fs::path& target) {
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, TFileError& error,
                         const TWriteStepHook& hook) {
  error = {};
  if (path.empty()) return Fail(error, TFileErrorKind::NoName);
  const fs::path target = ResolveTarget(path);

  // New files get the usual mode less the umask (open applies it); a replaced file keeps its own.
  mode_t mode = 0666;
  bool keepMode = false;
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return Fail(error, TFileErrorKind::NotAFile);
    // The mode bits decide, not access(): a process running as root may write anything.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
      return Fail(error, TFileErrorKind::ReadOnly);
    }
    mode = st.st_mode & 07777;
    keepMode = true;
  }

  fs::path temporary;
  if (!StepAllowed(hook, TWriteStep::Create)) return Fail(error, TFileErrorKind::Create);
  const int fd = CreateTemporary(target, temporary, mode & 0666);
  if (fd < 0) {
    return Fail(error, errno == ENOENT ? TFileErrorKind::NotFound : TFileErrorKind::Create,
                OsReason(errno));
  }
  auto abandon = [&](TFileErrorKind kind, std::string reason) {
    ::close(fd);
    ::unlink(temporary.c_str());
    return Fail(error, kind, std::move(reason));
  };

  if (!StepAllowed(hook, TWriteStep::Write)) return abandon(TFileErrorKind::Write, {});
  if (!WriteAll(fd, bytes)) return abandon(TFileErrorKind::Write, OsReason(errno));
  if (keepMode) ::fchmod(fd, mode);  // open() left out the umask-cleared and special bits

  if (!StepAllowed(hook, TWriteStep::Sync)) return abandon(TFileErrorKind::Sync, {});
  if (::fsync(fd) != 0) return abandon(TFileErrorKind::Sync, OsReason(errno));
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(temporary.c_str());
    return Fail(error, TFileErrorKind::Sync, OsReason(err));
  }

  errno = 0;
  const bool renamed =
      StepAllowed(hook, TWriteStep::Rename) && ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!renamed) {
    const int err = errno;
    ::unlink(temporary.c_str());
    return Fail(error, TFileErrorKind::Rename, err != 0 ? OsReason(err) : std::string());
  }
  SyncDirectory(target);
  return true;
}

bool ReadFileLimited(const std::string& path, std::uintmax_t maxBytes, std::string& bytes,
                     TFileError& error) {
  error = {};
  bytes.clear();
  if (path.empty()) return Fail(error, TFileErrorKind::NoName);
  // Non-blocking, so that a named pipe is refused instead of waiting for a writer; regular
  // files read the same either way.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int err = errno;
    return Fail(error, err == ENOENT ? TFileErrorKind::NotFound : TFileErrorKind::Open,
                OsReason(err));
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Fail(error, TFileErrorKind::NotAFile);
  }
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
    ::close(fd);
    error.Size = static_cast<std::uintmax_t>(st.st_size);
    return Fail(error, TFileErrorKind::TooLarge);
  }
  // Read at most one byte past the limit: a file that grows meanwhile, or one whose size the
  // system does not know beforehand, is still caught.
  const std::uintmax_t cap = maxBytes < UINTMAX_MAX ? maxBytes + 1 : maxBytes;
  std::string buffer(static_cast<std::size_t>(st.st_size) + 1, '\0');
  std::size_t have = 0;
  for (;;) {
    if (have == buffer.size()) {
      if (buffer.size() >= cap) break;
      buffer.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(buffer.size() * 2, cap)));
    }
    const ssize_t n = ::read(fd, buffer.data() + have, buffer.size() - have);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      return Fail(error, TFileErrorKind::Read, OsReason(err));
    }
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (have > maxBytes) {
    error.Size = have;
    return Fail(error, TFileErrorKind::TooLarge);
  }
  buffer.resize(have);
  bytes = std::move(buffer);
  return true;
}

std::string DescribeFileError(const TFileError& error) {
  const char* what = "";
  switch (error.Kind) {
    case TFileErrorKind::None: return "no error";
    case TFileErrorKind::NoName: what = "no file name"; break;
    case TFileErrorKind::NotFound: what = "not found"; break;
    case TFileErrorKind::NotAFile: what = "not a regular file"; break;
    case TFileErrorKind::Open: what = "open failed"; break;
    case TFileErrorKind::Read: what = "read failed"; break;
    case TFileErrorKind::TooLarge: what = "file too large"; break;
    case TFileErrorKind::ReadOnly: what = "target is read-only"; break;
    case TFileErrorKind::Create: what = "temporary file could not be created"; break;
    case TFileErrorKind::Write: what = "write failed"; break;
    case TFileErrorKind::Sync: what = "sync failed"; break;
    case TFileErrorKind::Rename: what = "rename failed"; break;
  }
  std::string text = what;
  if (error.Kind == TFileErrorKind::TooLarge) text += " (" + std::to_string(error.Size) + " bytes)";
  if (!error.Reason.empty()) text += ": " + error.Reason;
  return text;
}

}  // namespace dodovir
