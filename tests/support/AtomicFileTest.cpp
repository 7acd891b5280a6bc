// Saving never destroys what was there, and reading refuses what is not a small regular file.
#include "support/AtomicFile.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "i18n/TempFiles.h"

namespace dodovir {
namespace {

namespace fs = std::filesystem;
using test::TTempDir;

// Binary mode keeps the CR and NUL bytes of OldBytes, so comparisons see the file byte for byte.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Tests compare this list against a single name, proving that no temporary file is left beside the
// target.
std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  return names;
}

// Keeps the permission bits and the setuid, setgid and sticky bits, and drops the file type. If
// stat fails, the zero-initialised struct yields 0.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

// The explicit length keeps the embedded NUL: 23 visible characters plus the literal's final NUL
// make 24. The CR/LF pairs show that no line-end translation happens.
const std::string OldBytes("old\r\ncontent\0with NUL\r\n", 24);

TEST(WriteFileAtomically, CreatesAndReplacesLeavingNothingElse) {
  TTempDir dir;
  const std::string path = dir.PathOf("a.tvf");
  TFileError error;
  ASSERT_TRUE(WriteFileAtomically(path, OldBytes, error)) << DescribeFileError(error);
  EXPECT_EQ(ReadAll(path), OldBytes);

  ::chmod(path.c_str(), 0640);
  ASSERT_TRUE(WriteFileAtomically(path, "new", error)) << DescribeFileError(error);
  EXPECT_EQ(ReadAll(path), "new");
  EXPECT_EQ(ModeOf(path), 0640u) << "the replaced file keeps its permissions";
  EXPECT_EQ(Names(dir.PathOf("")), std::vector<std::string>{"a.tvf"});
  EXPECT_EQ(error.Kind, TFileErrorKind::None);
}

// Each step is paired with the error kind its failure must report.
TEST(WriteFileAtomically, FailureAtAnyStepKeepsTheOldFile) {
  const struct {
    TWriteStep Step;
    TFileErrorKind Kind;
  } cases[] = {
      {TWriteStep::Create, TFileErrorKind::Create},
      {TWriteStep::Write, TFileErrorKind::Write},
      {TWriteStep::Sync, TFileErrorKind::Sync},
      {TWriteStep::Rename, TFileErrorKind::Rename},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Step));
    TTempDir dir;
    const std::string path = dir.Write("a.tvf", OldBytes);
    std::vector<TWriteStep> seen;
    TFileError error;
    // The hook is consulted before each step and records it; returning false makes exactly that
    // step fail.
    EXPECT_FALSE(WriteFileAtomically(path, "new content", error, [&](TWriteStep step) {
      seen.push_back(step);
      return step != c.Step;
    }));
    EXPECT_EQ(error.Kind, c.Kind);
    // The failing step being the last one recorded shows that the write stopped there.
    EXPECT_EQ(seen.back(), c.Step) << "no step runs after the failed one";
    EXPECT_EQ(ReadAll(path), OldBytes);
    EXPECT_EQ(Names(dir.PathOf("")), std::vector<std::string>{"a.tvf"}) << "temporary removed";
  }
}

// A write that the system itself cuts off half-way (here by the file size limit, in a child
// process) fails like a refused step: the old file stays whole and the partial temporary goes.
TEST(WriteFileAtomically, AWriteTheSystemCutsOffKeepsTheOldFile) {
  TTempDir dir;
  const std::string path = dir.Write("a.tvf", OldBytes);
  // Runs inside EXPECT_EXIT's child process, so the lowered file size limit and the ignored signal
  // never reach the test process itself.
  const auto saveUnderALimit = [&path] {
    // Exceeding RLIMIT_FSIZE normally kills the process with SIGXFSZ; when the signal is ignored,
    // the write call fails instead.
    std::signal(SIGXFSZ, SIG_IGN);  // a failing write, not a killed process
    rlimit limit{};
    // 100 bytes lets the temporary be created but cuts the 4096-byte write short part-way.
    limit.rlim_cur = limit.rlim_max = 100;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    TFileError error;
    const bool saved = WriteFileAtomically(path, std::string(4096, 'n'), error);
    // _Exit skips atexit handlers and the child's test teardown; the exit code alone carries the
    // verdict back to EXPECT_EXIT.
    std::_Exit(!saved && error.Kind == TFileErrorKind::Write ? 0 : 1);
  };
  EXPECT_EXIT(saveUnderALimit(), testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadAll(path), OldBytes);
  EXPECT_EQ(Names(dir.PathOf("")), std::vector<std::string>{"a.tvf"});
}

TEST(WriteFileAtomically, RefusesReadOnlyTargetsByTheirModeBits) {
  TTempDir dir;
  const std::string path = dir.Write("locked.tvf", OldBytes);
  ::chmod(path.c_str(), 0444);
  TFileError error;
  EXPECT_FALSE(WriteFileAtomically(path, "new", error));
  EXPECT_EQ(error.Kind, TFileErrorKind::ReadOnly);
  EXPECT_EQ(ReadAll(path), OldBytes);

  // Any one write bit makes the file writable, even for a group the process is not in.
  ::chmod(path.c_str(), 0464);
  EXPECT_TRUE(WriteFileAtomically(path, "new", error)) << DescribeFileError(error);
}

TEST(WriteFileAtomically, ReportsMissingDirectoriesAndNonFiles) {
  TTempDir dir;
  TFileError error;
  EXPECT_FALSE(WriteFileAtomically(dir.PathOf("no/such/dir/a.tvf"), "x", error));
  EXPECT_EQ(error.Kind, TFileErrorKind::NotFound);
  EXPECT_FALSE(error.Reason.empty());
  // The directory itself, named as a file, is reported as not a file, and an empty path is
  // reported as having no name.
  EXPECT_FALSE(WriteFileAtomically(dir.PathOf(""), "x", error));
  EXPECT_EQ(error.Kind, TFileErrorKind::NotAFile);
  EXPECT_FALSE(WriteFileAtomically("", "x", error));
  EXPECT_EQ(error.Kind, TFileErrorKind::NoName);
}

TEST(WriteFileAtomically, WritesThroughASymbolicLinkAndKeepsTheLink) {
  TTempDir dir;
  const std::string real = dir.Write("real.tvf", OldBytes);
  const std::string link = dir.PathOf("link.tvf");
  fs::create_symlink(real, link);
  TFileError error;
  ASSERT_TRUE(WriteFileAtomically(link, "new", error)) << DescribeFileError(error);
  // The link's target is written and the link itself stays a link, rather than being replaced by a
  // regular file.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadAll(real), "new");
}

TEST(ReadFileLimited, ReadsWholeFilesUpToTheLimit) {
  TTempDir dir;
  const std::string path = dir.Write("a.tvf", OldBytes);
  std::string bytes;
  TFileError error;
  ASSERT_TRUE(ReadFileLimited(path, OldBytes.size(), bytes, error));
  EXPECT_EQ(bytes, OldBytes);
  // One byte under the size is refused. Size reports the real length, and bytes is left empty
  // rather than partly filled.
  EXPECT_FALSE(ReadFileLimited(path, OldBytes.size() - 1, bytes, error));
  EXPECT_EQ(error.Kind, TFileErrorKind::TooLarge);
  EXPECT_EQ(error.Size, OldBytes.size());
  EXPECT_TRUE(bytes.empty());
  ASSERT_TRUE(ReadFileLimited(dir.Write("empty", ""), 10, bytes, error));
  EXPECT_EQ(bytes, "");
}

TEST(ReadFileLimited, RefusesAHugeFileWithoutReadingIt) {
  TTempDir dir;
  const std::string path = dir.PathOf("huge.tvf");
  std::ofstream(path).close();
  // 50 << 20 is 52428800 bytes. Since the refusal comes from the size alone, the test runs fast
  // and uses no disk space.
  fs::resize_file(path, 50u << 20);  // sparse: takes no disk space
  std::string bytes;
  TFileError error;
  EXPECT_FALSE(ReadFileLimited(path, 1u << 20, bytes, error));
  EXPECT_EQ(error.Kind, TFileErrorKind::TooLarge);
  EXPECT_EQ(error.Size, 50u << 20);
  EXPECT_NE(DescribeFileError(error).find("52428800 bytes"), std::string::npos);
  EXPECT_TRUE(bytes.empty());
}

TEST(ReadFileLimited, NamesWhyAFileCannotBeRead) {
  TTempDir dir;
  std::string bytes;
  TFileError error;
  EXPECT_FALSE(ReadFileLimited(dir.PathOf("missing.tvf"), 100, bytes, error));
  EXPECT_EQ(error.Kind, TFileErrorKind::NotFound);
  EXPECT_FALSE(ReadFileLimited(dir.PathOf(""), 100, bytes, error));
  EXPECT_EQ(error.Kind, TFileErrorKind::NotAFile);
  const std::string pipe = dir.PathOf("pipe.tvf");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Opening a FIFO for reading blocks until a writer appears, so it must be rejected by its file
  // type before any open.
  EXPECT_FALSE(ReadFileLimited(pipe, 100, bytes, error));  // refused, not waited on
  EXPECT_EQ(error.Kind, TFileErrorKind::NotAFile);
  EXPECT_FALSE(ReadFileLimited("", 100, bytes, error));
  EXPECT_EQ(error.Kind, TFileErrorKind::NoName);
}

}  // namespace
}  // namespace dodovir
