// The file commands of dodovir-cli on the golden spring files: show, resave, wires.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CliRun.h"
#include "TestFiles.h"

namespace dodovir {
namespace {

using test::Bytes;
using test::Cli;
using test::TRun;
using test::WithoutDatei;

namespace fs = std::filesystem;

// Path of a golden spring file in the test data's springs folder.
std::string Golden(const std::string& name) {
  return std::string(DODOVIR_TEST_DATA_DIR) + "/springs/" + name;
}

class CliFiles : public test::TFolderTest {
 protected:
  CliFiles() : TFolderTest("dodovir-cli-files-") {}
};

TEST_F(CliFiles, ResaveIsAByteIdenticalRoundTrip) {
  for (const char* name : {"compression-1.5.tvf", "tension-1.5.tvf", "torsion-1.5.tvf"}) {
    SCOPED_TRACE(name);
    const fs::path once = Dir / name;
    // The first resave writes into the test folder and must match the golden file apart from what
    // WithoutDatei removes.
    ASSERT_EQ(Cli({"resave", Golden(name), "-o", once.string()}).Code, 0);
    EXPECT_EQ(WithoutDatei(Bytes(once)), WithoutDatei(Bytes(Golden(name))));
    const std::string first = Bytes(once);
    // Resaving a file onto itself keeps the same path, so even the full bytes, DATEI included,
    // must not change.
    const TRun again = Cli({"resave", once.string(), "-o", once.string()});
    ASSERT_EQ(again.Code, 0) << again.Err;
    EXPECT_EQ(Bytes(once), first);
  }
}

TEST_F(CliFiles, RefusedFilesSayWhyAndExitOne) {
  struct TCase {
    const char* File;
    const char* Reason;
  };
  // Each refusal must name its cause: the unsupported version, the quoted key with a blank before
  // '=', or the name of the missing file.
  const TCase cases[] = {
      {"bad-datvers-1.6.tvf", "1.6"},
      {"bad-blank-before-equals.tvf", "„DM “"},
      {"no-such-file.tvf", "no-such-file.tvf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    const TRun r = Cli({"show", Golden(c.File)});
    EXPECT_EQ(r.Code, 1);
    EXPECT_TRUE(r.Out.empty());
    EXPECT_NE(r.Err.find(c.Reason), std::string::npos) << r.Err;
  }
}

TEST_F(CliFiles, ShowJsonHasTheSharedShape) {
  const TRun r = Cli({"show", Golden("compression-1.4-by-dimensions.tvf"), "--json"});
  ASSERT_EQ(r.Code, 0) << r.Err;
  for (const char* key : {"\"type\":\"compression\"", "\"version\":\"1.4\"", "\"header\":{",
                          "\"created\":", "\"material\":", "\"eyes\":[",
                          "\"lastpunkte\":", "\"messages\":[", "\"cells\":["})
    EXPECT_NE(r.Out.find(key), std::string::npos) << key;
  // Older than 1.5: by dimensions follows from d and n being given, whatever BO says.
  EXPECT_NE(r.Out.find("{\"index\":8,\"group\":\"BO\",\"symbol\":\"\",\"value\":true"),
            std::string::npos);
  // The 1.4 file's cells reach index 114 and none reaches 115.
  EXPECT_EQ(r.Out.find("\"index\":115"), std::string::npos);
  EXPECT_NE(r.Out.find("\"index\":114"), std::string::npos);
}

TEST_F(CliFiles, OversizedSpringFilesAreRefusedUnread) {
  // Far more than any memory holds (sparse, so made at once), and a valid spring file that one
  // line of ten megabytes makes too large.
  const fs::path huge = Dir / "huge.tvf";
  std::ofstream(huge).close();
  // 64 << 30 is 68,719,476,736 bytes (64 GiB).
  fs::resize_file(huge, std::uintmax_t{64} << 30);
  const fs::path longLine = Dir / "long-line.tvf";
  std::string text = Bytes(Golden("compression-1.5.tvf"));
  // 10u << 20 is 10,485,760 'x' characters on one line, placed before *BEND* so the rest of the
  // file stays valid.
  text.insert(text.find("*BEND*"), "M=1;" + std::string(10u << 20, 'x') + "\r\n");
  std::ofstream(longLine, std::ios::binary) << text;

  for (const fs::path& file : {huge, longLine}) {
    for (const char* command : {"show", "calc"}) {
      SCOPED_TRACE(std::string(command) + " " + file.filename().string());
      const TRun r = Cli({command, file.string()});
      EXPECT_EQ(r.Code, 1);
      EXPECT_TRUE(r.Out.empty());
      // The message, in German as no --lang is given, reports the file's exact byte count, so it
      // must come from the size check for both commands.
      EXPECT_NE(r.Err.find("ist zu groß (" + std::to_string(fs::file_size(file)) + " Bytes"),
                std::string::npos)
          << r.Err;
    }
  }
}

TEST_F(CliFiles, ResaveIntoAVanishedDirectoryFailsAndKeepsNothingHalfWritten) {
  // The folder "gone" is never created, so the target's parent directory does not exist.
  const fs::path target = Dir / "gone" / "x.tvf";
  const TRun r = Cli({"resave", Golden("tension-1.5.tvf"), "-o", target.string()});
  EXPECT_EQ(r.Code, 1);
  EXPECT_FALSE(r.Err.empty());
  // Neither a complete nor a partial target file may be left behind.
  EXPECT_FALSE(fs::exists(target));
}

TEST_F(CliFiles, WiresListsTheNeighboursOfTheSeries) {
  // By default the numbers print with a decimal comma. With --lang en the input "1,02" is still
  // accepted and the output uses points.
  EXPECT_EQ(Cli({"wires", "C", "1.0"}).Out, "1,05\n0,95 1,00 1,05 1,10 1,20 1,25\n");
  EXPECT_EQ(Cli({"--lang", "en", "wires", "C", "1,02"}).Out, "1.05\n1.00 1.05 1.10 1.20 1.25\n");
  EXPECT_EQ(Cli({"wires", "B", "0.2"}).Out, "0,30\n0,30 0,32 0,34 0,36\n");
  // Each list must exit 2: a missing diameter, an unknown series, a diameter that is not a number,
  // show without a file, and resave without -o.
  for (const auto& bad : std::vector<std::vector<std::string>>{
           {"wires", "C"}, {"wires", "CC", "1"}, {"wires", "C", "x"}, {"show"}, {"resave", "a"}})
    EXPECT_EQ(Cli(bad).Code, 2);
}

}  // namespace
}  // namespace dodovir
