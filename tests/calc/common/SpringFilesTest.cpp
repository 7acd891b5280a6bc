// Hand-written spring files read by the three spring types: what each file loads to, why a damaged
// one fails, and that saving reproduces a file exactly.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/compression/CompressionSpring.h"
#include "calc/tension/TensionSpring.h"
#include "calc/torsion/TorsionSpring.h"
#include "i18n/TempFiles.h"
#include "model/Eyes.h"
#include "model/FakePlatform.h"
#include "model/FederFile.h"
#include "model/Materials.h"
#include "support/Cp1252.h"
#include "support/DateTime.h"
#include "support/NumberText.h"

namespace dodovir {
namespace {

using test::TTempDir;

// Builds the path of a hand-written spring file in the springs folder below the test data
// directory, which the build supplies through DODOVIR_TEST_DATA_DIR.
std::string Golden(const std::string& name) {
  return std::string(DODOVIR_TEST_DATA_DIR) + "/springs/" + name;
}

// Reads in binary mode so that CR LF line ends and single-byte characters come through untouched,
// which the byte-for-byte save comparison depends on.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// As the main window opens a file: learn the type, then build the spring of that type.
std::unique_ptr<TFeder> Open(const std::string& path, int type) {
  // Each known type reads the path in its constructor through the FromFile tag. Any other type
  // gives nullptr, so callers check the result before using it.
  switch (type) {
    case ArtDruck: return std::make_unique<TDruckFeder>(FromFile, path);
    case ArtZug: return std::make_unique<TZugFeder>(FromFile, path);
    case ArtSchenkel: return std::make_unique<TSchenkelFeder>(FromFile, path);
    default: return nullptr;
  }
}

// Joins every read problem, one per line, for use as a failure message; it is empty when the
// spring read cleanly.
std::string Problems(const TFeder& f) {
  std::string all;
  for (const auto& p : f.ReadProblems) all += p + "\n";
  return all;
}

// The date and the time of day are encoded separately and added, with seconds fixed at 0, to give
// the value a file's minute-precision timestamp should load to.
TDateTime At(int y, int mo, int d, int h, int mi) {
  TDateTime date = 0, time = 0;
  TryEncodeDate(y, mo, d, date);
  TryEncodeTime(h, mi, 0, time);
  return date + time;
}

// Lists the given float cells in ascending cell order, so a test can compare the exact set of
// inputs as one vector.
std::vector<int> GivenCells(const TFeder& f) {
  std::vector<int> out;
  for (int i = Cell::FirstFloat; i <= Cell::LastFloat; ++i) {
    if (f.Given(i)) out.push_back(i);
  }
  return out;
}

// A spring without a material reports "none", so two such springs compare equal instead of
// following a null pointer.
std::string MaterialCode(const TFeder& f) {
  return f.WSCtrl.Werkstoff != nullptr ? f.WSCtrl.Werkstoff->Code : "none";
}

// Everything a spring file carries, compared cell by cell.
void ExpectSameSpring(const TFeder& a, const TFeder& b) {
  EXPECT_EQ(a.FederArt, b.FederArt);
  EXPECT_EQ(MaterialCode(a), MaterialCode(b));
  for (int i = Cell::FirstBool; i <= Cell::LastBool; ++i) EXPECT_EQ(a.Flag(i), b.Flag(i)) << i;
  for (int i = Cell::FirstGrade; i <= Cell::LastGrade; ++i) {
    EXPECT_EQ(a.Grade(i).Grade, b.Grade(i).Grade) << i;
  }
  for (int i = Cell::FirstFloat; i <= Cell::LastFloat; ++i) {
    // Floats are compared as text rounded to three decimals with a '.' separator, so binary noise
    // from a save and reload passes while a change in the third decimal still fails.
    EXPECT_EQ(FloatToStrDec(a.Val(i), 3, '.'), FloatToStrDec(b.Val(i), 3, '.')) << i;
  }
  EXPECT_EQ(GivenCells(a), GivenCells(b));
  for (int i = Cell::FirstEye; i <= Cell::LastEye; ++i) {
    EXPECT_EQ(a.Eye(i).Oese, b.Eye(i).Oese) << i;
  }
  // Stops the test on a count mismatch, before the loop below indexes past the shorter list.
  ASSERT_EQ(a.Meldungen.size(), b.Meldungen.size());
  for (std::size_t m = 0; m < a.Meldungen.size(); ++m) {
    EXPECT_EQ(a.Meldungen[m].Code, b.Meldungen[m].Code) << m;
    EXPECT_EQ(a.Meldungen[m].Text, b.Meldungen[m].Text) << m;
  }
  for (int h = 0; h < HeaderFieldCount; ++h) {
    EXPECT_EQ(a.Header(THeaderField(h)), b.Header(THeaderField(h))) << h;
  }
  // Timestamps are compared only to the minute, the precision these tests expect a spring file to
  // keep.
  EXPECT_EQ(FormatDateTime("DD.MM.YYYY HH:NN", a.Erstellt),
            FormatDateTime("DD.MM.YYYY HH:NN", b.Erstellt));
  EXPECT_EQ(FormatDateTime("DD.MM.YYYY HH:NN", a.Geaendert),
            FormatDateTime("DD.MM.YYYY HH:NN", b.Geaendert));
}

// Where two files part, so a failed compare names one line instead of printing both files.
std::string FirstDifference(const std::vector<std::string>& got,
                            const std::vector<std::string>& want) {
  // Runs to the longer list's length and pads the shorter one with "(no line)", so a missing or
  // extra trailing line also counts as a difference; reported line numbers start at 1.
  for (std::size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
    const std::string g = i < got.size() ? got[i] : "(no line)";
    const std::string w = i < want.size() ? want[i] : "(no line)";
    if (g != w) {
      // Converts both lines from CP1252 to UTF-8 so the failure message shows umlauts and other
      // non-ASCII characters readably.
      return "line " + std::to_string(i + 1) + ":\n  written:  " + Cp1252ToUtf8(g) +
             "\n  expected: " + Cp1252ToUtf8(w);
    }
  }
  // Reached when every split line agrees, so the bytes can differ only in what splitting removed,
  // such as line ends.
  return "same lines, different line ends";
}

// One row per golden file: the type detection must find, whether the spring of that type loads,
// and optional checks run on the result.
struct TGoldenCase {
  const char* File;
  int Type;     // what SpringTypeOfFile finds
  bool Loaded;  // whether the spring of that type loads
  // Matched as a substring of the first read problem only, so an empty fragment would accept any
  // problem.
  std::string Problem;  // a fragment of the first problem when it does not
  std::function<void(const TFeder&)> Check;
};

// Makes gtest name a failing case by its file instead of dumping the struct's bytes.
void PrintTo(const TGoldenCase& c, std::ostream* os) { *os << c.File; }

class GoldenFiles : public testing::TestWithParam<TGoldenCase> {};

TEST_P(GoldenFiles, LoadAsDocumented) {
  const TGoldenCase& c = GetParam();
  const std::string path = Golden(c.File);
  ASSERT_TRUE(std::filesystem::exists(path)) << path;
  // Detects the type first and then opens with it, the same two steps the main window takes.
  ASSERT_EQ(SpringTypeOfFile(path), c.Type);
  const auto f = Open(path, c.Type);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Loaded, c.Loaded) << Problems(*f);
  EXPECT_EQ(f->FederArt, c.Type);
  // A spring that loaded keeps its path and is unmodified; one that did not load must have no file
  // name and count as modified.
  if (c.Loaded) {
    EXPECT_TRUE(f->ReadProblems.empty()) << Problems(*f);
    EXPECT_EQ(f->FileName, path);
    EXPECT_FALSE(f->Modified);
  } else {
    ASSERT_FALSE(f->ReadProblems.empty());
    EXPECT_NE(f->ReadProblems.front().find(c.Problem), std::string::npos) << Problems(*f);
    EXPECT_EQ(f->FileName, "");
    EXPECT_TRUE(f->Modified);
  }
  // Runs for failed loads too, which lets a case check that values read before the error are kept.
  if (c.Check) c.Check(*f);
}

// Cells missing from a file keep the type's defaults, so each check names only what that file
// sets.
const TGoldenCase GoldenCases[] = {
    {"compression-1.5.tvf", ArtDruck, true, "",
     [](const TFeder& f) {
       EXPECT_EQ(f.DatVers, "1.5");
       EXPECT_EQ(f.DateiName, "/home/anna/Federn/Druckfeder DF-2041.tvf");
       EXPECT_EQ(f.Erstellt, At(2004, 3, 5, 14, 7));
       EXPECT_EQ(f.Geaendert, At(2023, 11, 12, 9, 30));
       EXPECT_EQ(f.Header(THeaderField::Firma), "Müller & Söhne Federntechnik GmbH");
       EXPECT_EQ(f.Header(THeaderField::Bemerkung),
                 "Erste Zeile\r\nZweite Zeile: Öl, 5 % Toleranz, ±0,1 mm\r\nEnde");
       EXPECT_EQ(MaterialCode(f), "03");
       EXPECT_EQ(f.Val(Cell::d), 2);
       EXPECT_EQ(f.Val(Cell::RmMin), 1982.19);
       // GivenCells returns ascending cell numbers, so the expected list must be written in that
       // order.
       EXPECT_EQ(GivenCells(f),
                 (std::vector<int>{Cell::d, Cell::De, Cell::L0, Cell::F1, Cell::F2}));
       EXPECT_TRUE(f.Flag(Cell::Dauerfest) && f.Flag(Cell::Geschliffen) && f.Flag(Cell::WindLinks));
       EXPECT_FALSE(f.Flag(Cell::NachBaumass));
       EXPECT_EQ(f.Grade(Cell::GradKraft).Grade, 1);
       ASSERT_EQ(f.Meldungen.size(), 2u);
       EXPECT_EQ(f.Meldungen[1].Code, 3);
       EXPECT_EQ(f.Meldungen[1].Text, "Zul. Hubspannung überschritten (tau kh  >  tau kh zul)");
       EXPECT_EQ(f.Lastpunkte, 2);
     }},
    {"tension-1.5.tvf", ArtZug, true, "",
     [](const TFeder& f) {
       EXPECT_EQ(f.Header(THeaderField::Ansprech), "Dr. Renée Öztürk");
       EXPECT_EQ(f.Eye(Cell::Oese1).Oese, LstOese().FindByCode("GD"));
       EXPECT_EQ(f.Eye(Cell::Oese2).Oese, LstOese().FindByCode("HD"));
       EXPECT_TRUE(f.Flag(Cell::RmFestBerechnet));
       EXPECT_EQ(f.Val(Cell::F0), 8.5);
       EXPECT_EQ(f.Val(Cell::tauFaktor), 0.45);
       EXPECT_EQ(f.Grade(Cell::GradAbm).Grade, 1);
       ASSERT_EQ(f.Meldungen.size(), 1u);
       EXPECT_EQ(f.Meldungen[0].Code, 16);
       EXPECT_EQ(f.Lastpunkte, 2);
     }},
    {"torsion-1.5.tvf", ArtSchenkel, true, "",
     [](const TFeder& f) {
       EXPECT_EQ(f.Header(THeaderField::Firma), "Łódź Sprężyny Sp. z o.o.");
       EXPECT_EQ(f.Header(THeaderField::Bemerkung),
                 "Schenkel tangential\r\nRabatt 5 %u{41} nicht vergessen");
       EXPECT_EQ(f.DateiName, "/home/anna/Federn/Łódź/Schenkelfeder.tvf");
       EXPECT_EQ(f.Erstellt, At(2024, 2, 29, 23, 59));
       EXPECT_EQ(MaterialCode(f), "12");
       EXPECT_EQ(f.Val(Cell::M2), 1500);
       EXPECT_EQ(f.Eye(Cell::Oese1).Oese, nullptr);
       EXPECT_EQ(GivenCells(f), (std::vector<int>{Cell::d, Cell::Di, Cell::Alpha1, 28, Cell::M1,
                                                  Cell::M2, Cell::n}));
       EXPECT_EQ(f.Lastpunkte, 5);
     }},
    {"compression-1.4-by-dimensions.tvf", ArtDruck, true, "",
     [](const TFeder& f) {
       EXPECT_EQ(f.DatVers, "1.4");
       EXPECT_TRUE(f.Flag(Cell::NachBaumass));
       EXPECT_EQ(f.Lastpunkte, 0);
       EXPECT_EQ(f.DateiName, "C:\\Federn\\Alt 14.tvf");
     }},
    {"tension-1.0.tvf", ArtZug, true, "",
     [](const TFeder& f) {
       EXPECT_EQ(MaterialCode(f), "05");
       EXPECT_EQ(f.Val(Cell::L1), 44);
       EXPECT_EQ(f.Val(15), 0);  // beyond the four elements given
       EXPECT_EQ(f.Val(Cell::G), 79500);
       EXPECT_EQ(f.Val(Cell::tauFaktor), 0);  // a short RE line sets the rest of its group to 0
       // Lines the file lacks keep the type's defaults.
       EXPECT_EQ(f.Eye(Cell::Oese1).Oese, LstOese().FindByCode("GD"));
       EXPECT_TRUE(GivenCells(f).empty());
       EXPECT_FALSE(f.Flag(Cell::NachBaumass));
       EXPECT_EQ(f.Header(THeaderField::ZeichNr), "4711");
     }},
    {"header-without-body.tvf", ArtDruck, true, "",
     [](const TFeder& f) {
       EXPECT_EQ(f.Header(THeaderField::Firma), "Test");
       EXPECT_EQ(f.Val(Cell::ntMinusN), 2);
       EXPECT_TRUE(f.Flag(Cell::Geschliffen));
       EXPECT_EQ(f.Val(Cell::d), 0);
     }},
    {"eye-one-only.tvf", ArtZug, true, "",
     [](const TFeder& f) {
       EXPECT_EQ(f.Eye(Cell::Oese1).Oese, LstOese().FindByCode("GD"));
       EXPECT_EQ(f.Eye(Cell::Oese2).Oese, nullptr);
     }},
    {"comma-decimal.tvf", ArtDruck, true, "",
     [](const TFeder& f) {
       EXPECT_EQ(f.Val(Cell::d), 1.5);
       EXPECT_EQ(f.Val(Cell::Di), 2);
     }},
    {"thousands-separator.tvf", ArtDruck, true, "",
     [](const TFeder& f) { EXPECT_EQ(f.Val(Cell::d), 0); }},
    {"message-code.tvf", ArtDruck, true, "",
     [](const TFeder& f) {
       ASSERT_EQ(f.Meldungen.size(), 1u);
       EXPECT_EQ(f.Meldungen[0].Code, 5);
       EXPECT_EQ(f.Meldungen[0].Text, "Federnde Windungen kleiner 2");
     }},
    {"unknown-material.tvf", ArtDruck, true, "",
     [](const TFeder& f) {
       // An unknown material code still loads; the spring simply has no material while its other
       // values read normally.
       EXPECT_EQ(f.WSCtrl.Werkstoff, nullptr);
       EXPECT_EQ(f.Val(Cell::d), 1.5);
     }},
    {"lf-line-ends.tvf", ArtDruck, true, "",
     [](const TFeder& f) { EXPECT_EQ(GivenCells(f), (std::vector<int>{11, 14, 20, 50})); }},
    {"bad-datvers-1.6.tvf", ArtDruck, false, "Unbekannte Dateiversion „1.6“", nullptr},
    {"bad-no-datvers.tvf", ArtDruck, false, "Die Dateiversion (DATVERS) fehlt.", nullptr},
    {"bad-blank-before-equals.tvf", ArtDruck, false, "Zeile 12: unbekannter Schlüssel „DM “",
     [](const TFeder& f) {
       EXPECT_EQ(f.Val(Cell::L0), 30);  // what was read stays
       EXPECT_EQ(f.Val(Cell::n), 6);
     }},
    {"bad-no-hend.tvf", ArtDruck, false, "„*HEND*“", nullptr},
    {"bad-no-bend.tvf", ArtDruck, false, "„*BEND*“",
     [](const TFeder& f) { EXPECT_EQ(f.Val(Cell::d), 1.5); }},
    {"bad-unknown-header-key.tvf", ArtDruck, false, "Zeile 8: unbekannter Schlüssel „FARBE“",
     nullptr},
};

// Test names keep the file name up to ".tvf" and turn every non-alphanumeric character into '_',
// since gtest names allow only letters, digits and underscores: "compression-1.5.tvf" becomes
// "compression_1_5".
INSTANTIATE_TEST_SUITE_P(Springs, GoldenFiles, testing::ValuesIn(GoldenCases),
                         [](const testing::TestParamInfo<TGoldenCase>& info) {
                           std::string name = info.param.File;
                           name = name.substr(0, name.find(".tvf"));
                           for (char& c : name) {
                             // The cast to unsigned char keeps isalnum defined for bytes of
                             // non-ASCII file names, which are negative as plain char.
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

// Saving a loaded file and reading it again keeps everything; the files already in the written
// form come back byte for byte.
TEST(SpringFiles, SavedGoldenFilesReadBackTheSame) {
  // ExactForm marks files already in the form SaveFile writes; only those are compared byte for
  // byte.
  const struct {
    const char* File;
    int Type;
    bool ExactForm;
  } cases[] = {
      {"compression-1.5.tvf", ArtDruck, true},
      {"tension-1.5.tvf", ArtZug, true},
      {"torsion-1.5.tvf", ArtSchenkel, true},
      {"compression-1.4-by-dimensions.tvf", ArtDruck, false},
      {"tension-1.0.tvf", ArtZug, false},
      {"header-without-body.tvf", ArtDruck, false},
      {"eye-one-only.tvf", ArtZug, false},
      {"comma-decimal.tvf", ArtDruck, false},
      {"message-code.tvf", ArtDruck, false},
      {"unknown-material.tvf", ArtDruck, false},
      {"lf-line-ends.tvf", ArtDruck, false},
  };
  TTempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    const auto original = Open(Golden(c.File), c.Type);
    ASSERT_TRUE(original->Loaded) << Problems(*original);
    const std::string copy = dir.PathOf(std::string("copy-") + c.File);
    // Points the spring at the temporary copy, so SaveFile writes there and the golden file is
    // never overwritten.
    original->FileName = copy;
    ASSERT_TRUE(original->SaveFile()) << original->LastSaveError;

    const auto reread = Open(copy, c.Type);
    ASSERT_TRUE(reread->Loaded) << Problems(*reread);
    // After saving, the recorded DATEI path is the place the file was written, not the path stored
    // in the golden file.
    EXPECT_EQ(reread->DateiName, copy);
    ExpectSameSpring(*original, *reread);

    if (c.ExactForm) {
      // Only the DATEI line differs: it names where the file was written.
      std::vector<std::string> expected = SplitFileText(ReadBytes(Golden(c.File)));
      // The third line is the DATEI line. It is re-encoded to CP1252 because the file holds that
      // encoding, and at() throws if a golden file has fewer than three lines.
      expected.at(2) = "DATEI=" + Utf8ToCp1252(copy);
      std::string expectedBytes;
      // Every line, the last included, must end in CR LF.
      for (const auto& line : expected) expectedBytes += line + "\r\n";
      const std::string saved = ReadBytes(copy);
      // The size check gives a short message first; the full compare then names the first
      // differing line.
      EXPECT_EQ(saved.size(), expectedBytes.size());
      EXPECT_TRUE(saved == expectedBytes) << FirstDifference(SplitFileText(saved), expected);
    }
  }
}

TEST(SpringFiles, PasteAsNewForgetsWhereTheSpringCameFrom) {
  // Turns the file's CP1252 bytes into UTF-8 lines, the line form the clipboard constructor reads.
  const std::vector<std::string> lines =
      SplitFileText(Cp1252ToUtf8(ReadBytes(Golden("compression-1.5.tvf"))));
  const TDruckFeder kept(FromClipboard, lines);
  EXPECT_TRUE(kept.Loaded) << Problems(kept);
  EXPECT_EQ(kept.DateiName, "/home/anna/Federn/Druckfeder DF-2041.tvf");
  EXPECT_EQ(kept.Erstellt, At(2004, 3, 5, 14, 7));

  // The extra true argument pastes the spring as new: the file name, the recorded path and both
  // timestamps are cleared.
  TDruckFeder asNew(FromClipboard, lines, true);
  EXPECT_TRUE(asNew.Loaded);
  EXPECT_EQ(asNew.FileName, "");
  EXPECT_EQ(asNew.DateiName, "");
  EXPECT_EQ(asNew.Erstellt, 0);
  EXPECT_EQ(asNew.Geaendert, 0);
  // The same paste without that argument, with its timestamps zeroed, shows that pasting as new
  // changes nothing else.
  TDruckFeder expected(FromClipboard, lines);
  expected.Erstellt = expected.Geaendert = 0;
  ExpectSameSpring(asNew, expected);
}

TEST(SpringFiles, ClipboardCopyPastesIntoASpringOfTheSameType) {
  TZugFeder source(FromFile, Golden("tension-1.5.tvf"));
  test::TFakeClipboard clipboard;
  ASSERT_TRUE(source.CopyToClipboard(clipboard));
  TClipboardFeder probe;
  // ReadClipboard returns the type it finds in the copied text, which must be the source's type
  // before the text is pasted into that type.
  ASSERT_EQ(probe.ReadClipboard(clipboard), ArtZug);
  const TZugFeder pasted(FromClipboard, probe.Lines);
  EXPECT_TRUE(pasted.Loaded) << Problems(pasted);
  ExpectSameSpring(source, pasted);
}

// A constructor given data of another type reads nothing and reports exactly one problem naming
// the found type and the expected one.
TEST(SpringFiles, ASpringOfAnotherTypeDoesNotLoad) {
  const TDruckFeder f(FromFile, Golden("tension-1.5.tvf"));
  EXPECT_FALSE(f.Loaded);
  EXPECT_EQ(f.FederArt, ArtDruck);
  EXPECT_EQ(f.FileName, "");
  EXPECT_TRUE(f.Modified);
  EXPECT_EQ(f.ReadProblems,
            std::vector<std::string>{"Die Daten beschreiben eine Zugfeder, erwartet wurde eine "
                                     "Druckfeder."});
}

}  // namespace
}  // namespace dodovir
