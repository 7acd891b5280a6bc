// The translation compiler end to end: the shipped file and the compiler's behaviour on bad tables.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include "TempFiles.h"
#include "i18n/Language.h"
#include "i18n/TextTable.h"

namespace dodovir {
namespace {

using test::TTempDir;

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every text of the tables, in every language, as the reader gives it back from the shipped file.
TEST(TranslationFile, ShippedFileHoldsEveryTableTextInEveryLanguage) {
  TLanguage lang(DODOVIR_LNG_FILE);
  // Each language is listed as its numeric code and its name, in this order.
  ASSERT_EQ(lang.LanguageList(),
            (std::vector<std::string>{"49:Deutsch", "1:English", "33:Français"}));

  TTextTableContent table;
  // Every .tsv table of the source tree goes into one content, so duplicate ids between tables
  // also fail the check; the directory order does not matter.
  for (const auto& entry :
       std::filesystem::directory_iterator(DODOVIR_SOURCE_DIR "/data/texts")) {
    if (entry.path().extension() == ".tsv") ReadTextTableFile(entry.path().string(), table);
  }
  CheckTextTable(table);
  ASSERT_TRUE(table.Problems.empty());

  struct Language {
    int code;
    std::string TTextRow::*column;
  } languages[] = {{LangGerman, &TTextRow::German},
                   {LangEnglish, &TTextRow::English},
                   {LangFrench, &TTextRow::French}};
  // The member pointer picks each language's column, so one loop compares every row against the
  // lookup in that language.
  for (const auto& l : languages) {
    SCOPED_TRACE(l.code);
    lang.Select(l.code);
    ASSERT_EQ(lang.CurrentLanguage(), l.code);
    // Id 10002 must give a text in every language; its German text is pinned after the loop.
    EXPECT_NE(lang.Lookup(10002), "");
    for (const auto& row : table.Rows) {
      EXPECT_EQ(lang.Lookup(row.Id), row.*l.column) << row.File << ":" << row.Line;
    }
  }
  lang.Select(LangGerman);
  EXPECT_EQ(lang.Lookup(10002), "Federdatei öffnen");
}

// Runs the lngc tool beside the binaries through the shell, with its standard error redirected
// into a file of the test's own scratch directory, then reads that file back.
class Lngc : public ::testing::Test {
protected:
  // Runs the compiler; its error output lands in Errors.
  int Run(const std::string& arguments) {
    const std::string errors = Dir.PathOf("errors.txt");
    const std::string command =
        std::string(DODOVIR_BIN_DIR "/../tools/lngc ") + arguments + " 2>" + errors;
    const int status = std::system(command.c_str());
    Errors = ReadFile(errors);
    // std::system returns a wait status; a compiler ended by a signal gives -1 instead of an exit
    // code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  TTempDir Dir;
  std::string Errors;
};

// Rows from two tables merge into one file whatever the order of their ids, and multi-byte
// characters such as € and œ come back unchanged in both languages.
TEST_F(Lngc, CompilesTablesIntoAReadableFile) {
  const std::string a = Dir.Write("a.tsv", "# a\n20\tzwei\ttwo\tdeux\n");
  const std::string b = Dir.Write("b.tsv", "10\tÄrger € ½\tTrouble\tCœur à\n");
  const std::string out = Dir.PathOf("out.lng");
  ASSERT_EQ(Run("-o " + out + " " + a + " " + b), 0) << Errors;
  TLanguage lang(out);
  lang.Select(LangFrench);
  EXPECT_EQ(lang.Lookup(10), "Cœur à");
  EXPECT_EQ(lang.Lookup(20), "deux");
  lang.Select(LangGerman);
  EXPECT_EQ(lang.Lookup(10), "Ärger € ½");
  // No .tmp file may be left beside the output once compiling succeeded.
  EXPECT_FALSE(std::filesystem::exists(out + ".tmp"));
}

// Exit code 1 means bad tables: every problem of every table is listed, not only the first, and an
// existing output file keeps its content.
TEST_F(Lngc, BadTablesAreListedAndTheOldFileIsKept) {
  const std::string a = Dir.Write("a.tsv", "10\teins\tone\tun\n");
  const std::string b = Dir.Write("b.tsv", "# b\n10\teins\tone\tun\n11\tzwei\ttwo\n12\tx\t\ty\n");
  const std::string out = Dir.Write("out.lng", "previous");
  EXPECT_EQ(Run("-o " + out + " " + a + " " + b), 1);
  EXPECT_NE(Errors.find(b + ":2: duplicate id 10 (first at " + a + ":1)\n"), std::string::npos)
      << Errors;
  EXPECT_NE(Errors.find(b + ":3: expected 4"), std::string::npos) << Errors;
  EXPECT_NE(Errors.find(b + ":4: English: text is empty"), std::string::npos) << Errors;
  EXPECT_EQ(ReadFile(out), "previous");

  EXPECT_EQ(Run("-o " + out + " " + Dir.PathOf("missing.tsv")), 1);
  EXPECT_NE(Errors.find("missing.tsv:0: cannot read the file"), std::string::npos) << Errors;
  // Usage errors have their own exit code, 2, apart from the 1 of bad tables.
  EXPECT_EQ(Run(a), 2);  // no output named
}

}  // namespace
}  // namespace dodovir
