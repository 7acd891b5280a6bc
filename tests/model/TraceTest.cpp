// The trace is a diagnostic log: off it must leave no trace at all, on it must write every line
// with its time stamp, and a failed write must never reach the calculation.
#include "model/Trace.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "i18n/TempFiles.h"
#include "support/DateTime.h"

namespace dodovir {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Restores the switch the test found, so the order of tests does not matter.
class Trace : public ::testing::Test {
protected:
  void SetUp() override { WasOn_ = TraceOn(); }
  void TearDown() override { SetTraceOn(WasOn_); }
  test::TTempDir Dir_;

private:
  bool WasOn_ = false;
};

TEST_F(Trace, OffCollectsAndWritesNothing) {
  SetTraceOn(true);
  TraceStart("earlier");
  SetTraceOn(false);
  TraceStart("*** Druckfeder, Berechnung");
  TraceAdd("R vorgegeben");
  EXPECT_EQ(TraceLines().size(), 1u);
  TraceSave(Dir_.PathOf(""));
  EXPECT_FALSE(std::filesystem::exists(Dir_.PathOf("DODOVIR.LOG")));
}

TEST_F(Trace, OnWritesStampedLinesAndReplacesTheLog) {
  const std::string log = Dir_.Write("DODOVIR.LOG", "an old log\nof two lines\n");
  SetTraceOn(true);
  TraceStart("thrown away");
  TraceStart("*** Druckfeder, Berechnung");  // starts afresh
  TraceAdd("Längen wurden berechnet");
  const TDateTime now = Now();
  TraceSave(Dir_.PathOf(""));

  const std::string content = ReadFile(log);
  const std::regex line(R"((\d\d\.\d\d\.\d{4}\t\d\d:\d\d:\d\d)\t([^\n]*)\n)");
  std::vector<std::string> texts;
  for (std::sregex_iterator it(content.begin(), content.end(), line), end; it != end; ++it) {
    EXPECT_LT(std::fabs(ParseDateTime((*it)[1].str(), "DD.MM.YYYY\tHH:NN:SS") - now), 2.0 / 1440)
        << (*it)[1];
    texts.push_back((*it)[2]);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"*** Druckfeder, Berechnung",
                                             "Längen wurden berechnet"}));
  // Nothing but those two lines, and no temporary file left beside the log.
  EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), 2);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir_.PathOf("")),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(Trace, UnwritableTargetsAreSkippedSilently) {
  SetTraceOn(true);
  TraceStart("x");
  const std::string file = Dir_.Write("plain-file", "keep");
  EXPECT_NO_THROW(TraceSave(Dir_.PathOf("missing/dir")));
  EXPECT_NO_THROW(TraceSave(file));  // a file where the directory should be
  EXPECT_FALSE(std::filesystem::exists(Dir_.PathOf("missing")));
  EXPECT_EQ(ReadFile(file), "keep");
}

TEST_F(Trace, EnvironmentSwitchesTheTraceOnOnlyForOne) {
  const char* old = std::getenv("DODOVIR_TRACE");
  const std::string saved = old ? old : "";
  for (const char* value : {"0", "yes", ""}) {
    SetTraceOn(false);
    ::setenv("DODOVIR_TRACE", value, 1);
    InitTraceFromEnvironment();
    EXPECT_FALSE(TraceOn()) << '"' << value << '"';
  }
  ::unsetenv("DODOVIR_TRACE");
  InitTraceFromEnvironment();
  EXPECT_FALSE(TraceOn());
  ::setenv("DODOVIR_TRACE", "1", 1);
  InitTraceFromEnvironment();
  EXPECT_TRUE(TraceOn());

  if (old)
    ::setenv("DODOVIR_TRACE", saved.c_str(), 1);
  else
    ::unsetenv("DODOVIR_TRACE");
}

}  // namespace
}  // namespace dodovir
