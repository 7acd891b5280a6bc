// dodovir-cli's hand-offs: the interface files byte for byte as the outside programs read them,
// the web addresses, and arguments that are refused before anything is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CliRun.h"
#include "TestFiles.h"

namespace dodovir {
namespace {

using test::Bytes;
using test::Cli;
using test::TRun;

namespace fs = std::filesystem;

const std::string Springs = std::string(DODOVIR_TEST_DATA_DIR) + "/springs/";
const fs::path Expected = fs::path(DODOVIR_TEST_DATA_DIR) / "handoff";

// Each test gets the empty folder Dir under the temporary directory, named from this prefix and
// the test name, and removed again in TearDown.
class CliHandOff : public test::TFolderTest {
 protected:
  CliHandOff() : TFolderTest("dodovir-cli-handoff-") {}
};

// The expected files were written by hand from the line tables: Windows-1252, CR LF, the head in
// the language of the run, the folder given or ".", the installed length given or L0.
TEST_F(CliHandOff, InterfaceFilesMatchTheHandWrittenOnes) {
  // Per case: the run's language, the spring file, the export options in which each "OUT" stands
  // for the output path, and the reference file name, which also names the output file in Dir.
  const struct {
    const char* Lang;
    const char* Spring;
    std::vector<std::string> Options;
    const char* Expected;
  } cases[] = {
      {"de", "compression-1.5.tvf",
       {"--cad-start-file", "OUT", "--cad-dir", "/opt/tarvelin/Geräte & Modelle"},
       "compression-de.xml"},
      {"en", "tension-1.5.tvf",
       {"--installed", "75,5", "--cad-start-file", "OUT", "--cad-dir", "/opt/cad/"},
       "tension-en.xml"},
      {"fr", "torsion-1.5.tvf", {"--cad-start-file", "OUT"}, "torsion-fr.xml"},
      // The catalogue file does not depend on the language.
      {"de", "compression-1.5.tvf", {"--catalogue-file", "OUT"}, "compression.ini"},
      {"en", "tension-1.5.tvf", {"--catalogue-file", "OUT"}, "tension.ini"},
      {"fr", "torsion-1.5.tvf", {"--catalogue-file", "OUT"}, "torsion.ini"},
  };
  for (const auto& c : cases) {
    // Failures inside the loop carry the reference file name, so the case can be told apart.
    SCOPED_TRACE(c.Expected);
    const std::string out = (Dir / c.Expected).string();
    // The options come after the spring file, so they are always given to the export command and
    // never read as global options.
    std::vector<std::string> args = {"--lang", c.Lang, "export", Springs + c.Spring};
    // "OUT" becomes the path in the test's own folder, so a refusal or stray write shows up there.
    // Every other option is passed on unchanged, including the folder name with spaces, an umlaut
    // and "&".
    for (const std::string& option : c.Options) args.push_back(option == "OUT" ? out : option);
    const TRun r = Cli(args);
    // ASSERT ends the loop at the first failed run, with stderr shown, because the comparisons
    // below would only repeat that failure.
    ASSERT_EQ(r.Code, 0) << r.Err;
    // On success the program prints the path it wrote, followed by one newline, and nothing else.
    EXPECT_EQ(r.Out, out + "\n");
    const std::string expected = Bytes(Expected / c.Expected);
    // Bytes returns empty for an unreadable file, so without this check a missing reference file
    // could match an empty output.
    ASSERT_FALSE(expected.empty());
    // The comparison is byte for byte, so the encoding, the CR LF endings and the decimal
    // separators must all match exactly.
    EXPECT_EQ(Bytes(out), expected);
  }
}

TEST_F(CliHandOff, WebAddressesFollowTheLanguage) {
  const std::string shop = "https://shop.tarvelin.example/";
  const std::string cad = "https://cad.tarvelin.example/configurator/";
  // Address is a std::string, unlike the other fields, because it is built by concatenating onto
  // shop or cad.
  const struct {
    const char* Lang;
    const char* Spring;
    const char* What;
    std::string Address;
  } cases[] = {
      {"de", "compression-1.5.tvf", "--shop-url",
       shop + "Druckfedern/DruckfedernSuche.aspx?lang=49&search=2,000|20,000|50,000"},
      {"en", "tension-1.5.tvf", "--shop-url",
       shop + "Zugfedern/ZugfedernSuche.aspx?lang=1&search=1,600|14,000|60,000"},
      {"fr", "torsion-1.5.tvf", "--shop-url",
       shop + "Schenkelfedern/SchenkelfedernSuche.aspx?lang=33&search=2,500|20,000|18,750"},
      {"de", "compression-1.5.tvf", "--cad-url",
       cad + "?la=106&plistorder=true&partmodel=Druckfedern/Druckfeder_configfrei.cc3"
             "&paramvalues=Druckfeder|2.000|18.000|50.000|8.000|10.000|50.000|links|"
             "angelegt und geschliffen|"},
      // German eye words go percent-encoded, the others as they are.
      {"de", "tension-1.5.tvf", "--cad-url",
       cad + "?la=106&plistorder=true&partmodel=Zugfedern/Zugfeder_configfrei.cc3"
             "&paramvalues=Zugfeder|1.600|12.400|60.000|60.000|12.500|1/1 deutsche %C3%96se|"
             "90.0|9.800|1.50|rechts|"},
      {"en", "tension-1.5.tvf", "--cad-url",
       cad + "?la=100&plistorder=true&partmodel=Zugfedern/Zugfeder_configfrei.cc3"
             "&paramvalues=Extension Spring|1.600|12.400|60.000|60.000|12.500|1/1 german loop|"
             "90.0|9.800|1.50|right|"},
      {"fr", "torsion-1.5.tvf", "--cad-url",
       cad + "?la=109&plistorder=true&partmodel=Schenkelfeder/Schenkel_configfrei.cc3"
             "&paramvalues=Ressort de Torsion|2.500|20.000|6.250|30.00|30.00|18.75|180.00|"
             "gauche|"},
  };
  for (const auto& c : cases) {
    // No output file is involved: each address goes only to stdout.
    const TRun r = Cli({"--lang", c.Lang, "export", Springs + c.Spring, c.What});
    // EXPECT rather than ASSERT, so every case in the table is reported even after one fails.
    EXPECT_EQ(r.Code, 0) << r.Err;
    // The language and flag are printed on failure because several cases use the same spring.
    EXPECT_EQ(r.Out, c.Address + "\n") << c.Lang << ' ' << c.What;
  }
}

// The CAD parameter lines carry the installed length the start file would: the one given, else
// L0, as the desktop program proposes it.
TEST_F(CliHandOff, CadLinesTakeTheInstalledLength) {
  const std::string spring = Springs + "compression-1.5.tvf";
  // Returns the text from "Einbaulänge L" up to the end of that line. When the label is missing it
  // returns the whole output, so the failure message shows what was printed.
  const auto lengthLine = [](const TRun& r) {
    const auto at = r.Out.find("Einbaulänge L");
    // When the label is on the last line, find('\n') gives npos and substr takes the rest of the
    // output.
    return at == std::string::npos ? r.Out : r.Out.substr(at, r.Out.find('\n', at) - at);
  };
  // Without --installed the line carries the spring's L0, here 50.00, written with two decimals
  // and a point.
  EXPECT_EQ(lengthLine(Cli({"export", spring, "--cad"})), "Einbaulänge L\" value=\"50.00\"/>");
  // A given length is taken as is: 42.25 comes out as "42.25".
  EXPECT_EQ(lengthLine(Cli({"export", spring, "--cad", "--installed", "42.25"})),
            "Einbaulänge L\" value=\"42.25\"/>");
}

TEST_F(CliHandOff, RefusedArgumentsWriteNothing) {
  const std::string compression = Springs + "compression-1.5.tvf";
  const std::string out = (Dir / "out").string();
  // Per case: the arguments after "export", the expected exit code, and a piece of text that
  // stderr must contain. Argument errors exit with 2, a failed read or write with 1.
  const struct {
    std::vector<std::string> Args;
    int Code;
    const char* Err;
  } cases[] = {
      {{compression, "--catalogue-file", out, "--shop-url"}, 2, "one of"},
      {{compression, "--catalogue-file", out, "--cad-start-file", out}, 2, "one of"},
      {{compression, "--catalogue-file", out, "--catalogue-file", out}, 2, "twice"},
      {{compression, "--catalogue-file", out, "--cad-dir", "/opt"}, 2, "--cad-dir goes with"},
      {{compression, "--shop-url", "--installed", "40"}, 2, "--installed goes with"},
      {{compression, "--cad-start-file", out, "--installed", "-1"}, 2, "'-1'"},
      {{compression, "--cad-start-file", out, "--installed", "40 mm"}, 2, "'40 mm'"},
      {{compression, "--cad-start-file", ""}, 2, "needs a value"},
      {{compression, "--cad-start-file"}, 2, "needs a value"},
      {{Springs + "torsion-1.5.tvf", "--cad-start-file", out, "--installed", "90"}, 2,
       "torsion"},
      {{Springs + "bad-no-hend.tvf", "--catalogue-file", out}, 1, "bad-no-hend.tvf"},
      // The folder is missing: the program's own message, and the path.
      {{compression, "--catalogue-file", (Dir / "no" / "x.ini").string()}, 1,
       "Federnkatalog-Programm konnte nicht erzeugt werden"},
      {{compression, "--cad-start-file", (Dir / "no" / "x.xml").string()}, 1,
       "CAD-Programm konnte nicht erzeugt werden"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"export"};
    // "export" is put in front here, so the table holds only what follows it.
    args.insert(args.end(), c.Args.begin(), c.Args.end());
    const TRun r = Cli(args);
    EXPECT_EQ(r.Code, c.Code) << c.Err;
    EXPECT_NE(r.Err.find(c.Err), std::string::npos) << r.Err;
    // A refused run prints nothing on stdout, not even a partial path.
    EXPECT_EQ(r.Out, "");
    // The folder must stay empty, so neither the output file nor the missing "no" subfolder may be
    // created, even partly.
    EXPECT_TRUE(fs::is_empty(Dir)) << c.Err;
  }
}

}  // namespace
}  // namespace dodovir
