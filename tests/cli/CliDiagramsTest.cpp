// dodovir-cli's diagram pages, run as the built program beside its layouts and without a display:
// the pages a spring gets and the chart titles on them in the language of the run.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "CliRun.h"
#include "TestFiles.h"

namespace dodovir {
namespace {

using test::Cli;
using test::TRun;

const std::string Springs = std::string(DODOVIR_TEST_DATA_DIR) + "/springs/";

// A shell command's exit code and what it printed on stdout and stderr together.
TRun Shell(const std::string& command) {
  TRun r{-1, {}, {}};
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return r;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    r.Out.append(buffer, n);
  const int status = ::pclose(pipe);
  r.Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// The built program with no display to talk to, as on a server.
TRun Program(const std::vector<std::string>& args) {
  std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                        Quoted(std::string(DODOVIR_BIN_DIR) + "/dodovir-cli");
  for (const std::string& a : args) command += " " + Quoted(a);
  return Shell(command);
}

std::string PageText(const std::string& pdf, int page) {
  const std::string n = std::to_string(page);
  return Shell("pdftotext -f " + n + " -l " + n + " " + Quoted(pdf) + " -").Out;
}

class CliDiagrams : public test::TFolderTest {
 protected:
  CliDiagrams() : TFolderTest("dodovir-cli-diagrams-") {}
};

TEST_F(CliDiagrams, PagesAndChartTitlesPerTypeAndMaterial) {
  const struct {
    const char* Lang;
    const char* Spring;
    int Pages;
    std::vector<std::string> First, Second;
    const char* NotOnFirst;
  } cases[] = {
      // Material 03 with "Dauerfest": the Goodman diagram, and relaxation data for page 2.
      {"de", "compression-1.5.tvf", 2,
       {"Feder-Kennlinie (Kraft-Weg-Diagramm)", "Goodman-Diagramm (Dauerfestigkeits-Diagramm)",
        "10 Mio. Lastspiele"},
       {"Relaxation (nach 48 h)", "delta Fn [N]", "tau n"},
       "Relaxation"},
      // Material 02 without "Dauerfest": the characteristic alone.
      {"en", "compression-1.4-by-dimensions.tvf", 1,
       {"Spring characteristic (force-deflection diagram)", "s [mm]"}, {}, "Goodman"},
      {"en", "tension-1.5.tvf", 1, {"Spring characteristic (force-deflection diagram)", "F0"}, {},
       "Goodman"},
      {"fr", "torsion-1.5.tvf", 1,
       {"Caractéristique du ressort (diagramme force-flèche)", "M [Nmm]", "alpha 2"}, {},
       "Goodman"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Spring);
    const std::string pdf = (Dir / (std::string(c.Spring) + ".pdf")).string();
    const TRun r = Program({"--lang", c.Lang, "diagrams", Springs + c.Spring, "-o", pdf});
    ASSERT_EQ(r.Code, 0) << r.Out;
    EXPECT_EQ(r.Out, pdf + "\n");
    const std::string info = Shell("pdfinfo " + Quoted(pdf)).Out;
    EXPECT_NE(info.find("Pages:           " + std::to_string(c.Pages) + "\n"), std::string::npos)
        << info;
    const std::string first = PageText(pdf, 1);
    for (const std::string& text : c.First) EXPECT_NE(first.find(text), std::string::npos) << text;
    EXPECT_EQ(first.find(c.NotOnFirst), std::string::npos) << c.NotOnFirst;
    if (c.Pages < 2) continue;
    const std::string second = PageText(pdf, 2);
    for (const std::string& text : c.Second)
      EXPECT_NE(second.find(text), std::string::npos) << text;
  }
}

// Refused before Qt starts, so the test program can run them itself.
TEST_F(CliDiagrams, RefusedArgumentsWriteNothing) {
  const std::string pdf = (Dir / "out.pdf").string();
  const struct {
    std::vector<std::string> Args;
    int Code;
  } cases[] = {{{"diagrams", Springs + "compression-1.5.tvf"}, 2},
               {{"diagrams", "-o", pdf}, 2},
               {{"diagrams", Springs + "compression-1.5.tvf", "--kind", "complete", "-o", pdf}, 2},
               {{"diagrams", Springs + "bad-no-hend.tvf", "-o", pdf}, 1},
               {{"diagrams", Springs + "missing.tvf", "-o", pdf}, 1}};
  for (const auto& c : cases) {
    const TRun r = Cli(c.Args);
    EXPECT_EQ(r.Code, c.Code) << c.Args[1];
    EXPECT_FALSE(r.Err.empty());
    EXPECT_TRUE(std::filesystem::is_empty(Dir)) << c.Args[1];
  }
}

}  // namespace
}  // namespace dodovir
