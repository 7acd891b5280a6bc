// The spring file text: its exact layout, the tolerant reading rules, the problems a failed read
// names, saving that never destroys the old file, the clipboard and the type probes.
#include "model/FederFile.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "i18n/TempFiles.h"
#include "model/Eyes.h"
#include "model/Feder.h"
#include "model/Materials.h"
#include "support/Cp1252.h"
#include "support/DateTime.h"

namespace dodovir {
namespace {

using test::TFakeClipboard;
using test::TFakeFileDialog;
using test::TTempDir;

std::string ReadBytes(const std::string& path) {
  // Reading in binary keeps CR LF and bytes outside UTF-8 exactly as they were stored.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Parse(TFeder& f, std::string_view text, bool headerOnly = false) {
  // ParseText works on FileLines, so the text must be split into lines first.
  f.FileLines = SplitFileText(text);
  return f.ParseText(headerOnly);
}

std::string AllProblems(const TBaseFeder& f) {
  std::string all;
  // One problem per line, for readable failure output.
  for (const std::string& p : f.ReadProblems) all += p + "\n";
  return all;
}

TDateTime At(int y, int mo, int d, int h, int mi) {
  // A date or time part that fails to encode stays 0.
  TDateTime date = 0, time = 0;
  TryEncodeDate(y, mo, d, date);
  TryEncodeTime(h, mi, 0, time);
  return date + time;
}

std::string Zeros(int n) {
  std::string s;
  // For example, Zeros(2) is "0.000;0.000;", the form an unset number takes in a group line.
  for (int i = 0; i < n; ++i) s += "0.000;";
  return s;
}

// A valid file around a body.
std::string FileWithBody(std::string_view body, std::string_view version = "1.5") {
  // The header carries only version and type DF, each line ends in CR LF, and body must bring its
  // own line ends.
  return "*HEADER*\r\nDATVERS=" + std::string(version) + "\r\nFEDERART=DF\r\n*HEND*\r\n*BODY*\r\n" +
         std::string(body) + "*BEND*\r\n";
}

// --- writing ------------------------------------------------------------------------------------

TEST(FederFile, BuildTextWritesEveryLineInTheFileForm) {
  TFeder f(ArtZug);
  f.FileName = "/tmp/Federn/x.tvf";
  f.Erstellt = At(2004, 3, 5, 14, 7);
  f.SetHeader(THeaderField::Firma, "Müller");
  f.SetHeader(THeaderField::ZeichNr, "Z-1");
  f.SetHeader(THeaderField::Bemerkung, "a\r\nb");
  // Materials and eyes are stored by their codes, which give WS=02 and OE=GD;; below.
  f.WSCtrl.Werkstoff = LstWerkstoff().FindByCode("02");
  f.Bool(Cell::Dauerfest).Value = true;
  f.Bool(Cell::WindLinks).Value = true;
  f.Grade(Cell::GradAbm).Grade = 1;
  f.Grade(Cell::GradKraft).Grade = 3;
  f.Float(Cell::d).Value = 1.6;
  f.Float(Cell::d).Given = true;
  f.Float(Cell::L0).Value = -1.25;
  f.Float(Cell::F1).Value = 12.3456;  // three decimals, rounded
  f.Float(Cell::F1).Given = true;
  f.Float(Cell::k).Value = 123456.0005;
  f.Eye(Cell::Oese1).Oese = LstOese().FindByCode("GD");
  // Each message carries a code and a text, and the "=" in the second one must be escaped when
  // written.
  f.Meldungen = {{"Berechnung unvollständig", 0}, {"a=b", 11}};
  ASSERT_TRUE(f.BuildText());

  // Header keys come in a fixed order, and empty values are kept. Dates are written as dd.mm.yyyy,
  // two blanks, then hh:mm, so an unset Geaendert (TDateTime 0) shows 30.12.1899. The CR LF inside
  // Bemerkung becomes %~%|, numbers take three decimals and flags 1 or 0. MASTER lists, per group,
  // the 1-based positions of Given cells: d is first in DM and F1 second in KR.
  const std::vector<std::string> expected = {
      "*HEADER*",
      "DATVERS=1.5",
      "DATEI=/tmp/Federn/x.tvf",
      "ERSTELLT=05.03.2004  14:07",
      "UPDATE=30.12.1899  00:00",
      "FEDERART=ZF",
      "FIRMA=Müller",
      "ANSPRECH=",
      "STRASSE=",
      "PLZORT=",
      "TEL=",
      "FAX=",
      "EMAIL=",
      "KUNDENNR=",
      "REFNR=",
      "ZEICHNR=Z-1",
      "BEMERKUNG=a%~%|b",
      "*HEND*",
      "*BODY*",
      "WS=02",
      "AT=",
      "BO=1;0;0;0;0;1;0;0;",
      "GG=1;3;",
      "DM=1.600;" + Zeros(8),
      "LN=-1.250;" + Zeros(6),
      "FW=" + Zeros(9),
      "KR=0.000;12.346;" + Zeros(5),
      "MO=" + Zeros(4),
      "FR=" + Zeros(3),
      "WI=" + Zeros(3),
      "ST=" + Zeros(2),
      "VE=" + Zeros(2),
      "AB=" + Zeros(2),
      "SP=" + Zeros(14),
      "KN=" + Zeros(8),
      "DE=" + Zeros(7),
      "EE=" + Zeros(8),
      "RE=" + Zeros(6) + "123456.001;" + Zeros(10),
      "OE=GD;;",
      "MASTER=DM,1,;LN,;FW,;KR,2,;MO,;FR,;WI,",
      "M=0;Berechnung unvollständig",
      "M=11;a%u{3D}b",  // a "=" would end the value when read
      "*BEND*",
  };
  EXPECT_EQ(f.FileLines, expected);
  // FileText joins the lines with CR LF, including after the last line.
  EXPECT_EQ(f.FileText().rfind("*HEADER*\r\nDATVERS=1.5\r\n", 0), 0u);
  EXPECT_EQ(f.FileText().substr(f.FileText().size() - 8), "*BEND*\r\n");
}

TEST(FederFile, SpringWithoutTypeWritesAnEmptyTypeCode) {
  // ArtNone has no code, so FEDERART is written empty; it is the sixth line, after DATEI, ERSTELLT
  // and UPDATE.
  TFeder f(ArtNone);
  ASSERT_TRUE(f.BuildText());
  EXPECT_EQ(f.FileLines[5], "FEDERART=");
}

// --- reading rules ------------------------------------------------------------------------------

TEST(FederFile, HeaderIsFoundAndReadWithoutRegardToCaseOrBlanks) {
  // Text before *HEADER* is skipped, and keys, markers and type codes ignore case and surrounding
  // blanks. A header value runs from the first "=" to the end of the line, later "=" included, and
  // is trimmed. A line with no "=" gives an empty value, and %~ reads as CR.
  TFeder f(ArtNone);
  const std::string text =
      "Grüße aus der Mail\n\n  *header*  \n datvers = 1.5 \nFederArt= df\r\n"
      "firma =  Weiß & Co = Partner \nDATEI\nbemerkung=x%~y\n*hend*\n*BODY*\nws=03\ndm=2;\n*bend*";
  ASSERT_TRUE(Parse(f, text)) << AllProblems(f);
  EXPECT_EQ(f.FederArt, ArtDruck);
  EXPECT_EQ(f.DatVers, "1.5");
  EXPECT_EQ(f.Header(THeaderField::Firma), "Weiß & Co = Partner");
  EXPECT_EQ(f.Header(THeaderField::Bemerkung), "x\ry");
  EXPECT_EQ(f.DateiName, "");
  ASSERT_NE(f.WSCtrl.Werkstoff, nullptr);
  EXPECT_EQ(f.WSCtrl.Werkstoff->Code, "03");
  EXPECT_EQ(f.Val(Cell::d), 2);
  EXPECT_TRUE(f.ReadProblems.empty());
}

// With headerOnly the body is not parsed at all, so its invalid line raises no problem and d stays
// 0.
TEST(FederFile, HeaderOnlyReadLeavesTheBodyAlone) {
  TFeder f(ArtNone);
  EXPECT_TRUE(Parse(f, FileWithBody("DM=5;\r\nNONSENSE\r\n"), true)) << AllProblems(f);
  EXPECT_EQ(f.FederArt, ArtDruck);
  EXPECT_EQ(f.Val(Cell::d), 0);
}

// A group line fills its cells from the first one. Each element is trimmed and read as a number:
// "1e3" gives 1000 and "1,5" takes the comma as the decimal mark. Text that is not wholly a
// number, such as abc or 1,500.5, reads 0, and so does an empty element.
TEST(FederFile, BodyElementsFollowTheirRules) {
  TFeder f(ArtNone);
  f.Text0().Text = "vorher";
  const std::string body =
      "KR=-1.5;1e3;abc;;1,5;1,500.5; 2.5 ;\r\n"
      "DM=1;2;3;4;5;6;7;8;9;10;11;\r\n"     // beyond the group: ignored
      "LN=;;3\r\n"                           // missing elements read 0
      "GG=0;7;\r\n"                          // grades are not range-checked
      "BO=1;2;1;x;\r\n"                      // only "1" is yes
      "AT=20\r\n"                            // read and cleared
      "OE=XX;gd;\r\n"                        // unknown code: no eye; codes ignore case
      "MASTER=DM,1,99999999999999,-1,;WI,3,;XX,1,\r\n"
      "M=Text ohne Code\r\nM=x;y;z\r\nM=12;a=b\r\nM= 7 ;sieben\r\n"
      "WS=\r\n";
  ASSERT_TRUE(Parse(f, FileWithBody(body))) << AllProblems(f);
  const double kr[] = {-1.5, 1000, 0, 0, 1.5, 0, 2.5};
  // Cells 36..42 are the seven KR cells, checked against the values traced above.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(f.Val(36 + i), kr[i]) << 36 + i;
  // DM has nine cells, so its tenth and eleventh elements are dropped.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(f.Val(Cell::d + i), i + 1) << Cell::d + i;
  // In "LN=;;3" the first element, cell 20, is empty and reads 0, and the third fills cell 22.
  EXPECT_EQ(f.Val(20), 0);
  EXPECT_EQ(f.Val(22), 3);
  EXPECT_EQ(f.Grade(Cell::GradAbm).Grade, 0);
  EXPECT_EQ(f.Grade(Cell::GradKraft).Grade, 7);
  const bool bo[] = {true, false, true, false, false, false, false, false};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(f.Flag(1 + i), bo[i]) << 1 + i;
  EXPECT_EQ(f.Text0().Text, "");
  EXPECT_EQ(f.Eye(Cell::Oese1).Oese, nullptr);
  EXPECT_EQ(f.Eye(Cell::Oese2).Oese, LstOese().FindByCode("GD"));
  // MASTER keeps only positions inside the group, so 99999999999999 and -1 are dropped. XX names
  // no group and is ignored, and WI keeps 3 because WI has three cells.
  EXPECT_EQ(f.GetGivenList(), "DM,1,;LN,;FW,;KR,;MO,;FR,;WI,3,");
  // A line with no ";" keeps code 0 and its whole text, and a code that is no number is dropped
  // together with its separator. In "12;a=b" the text stops at the second "=", and blanks around a
  // code are ignored.
  ASSERT_EQ(f.Meldungen.size(), 4u);
  EXPECT_EQ(f.Meldungen[0].Code, 0);
  EXPECT_EQ(f.Meldungen[0].Text, "Text ohne Code");
  EXPECT_EQ(f.Meldungen[1].Text, "y;z");
  EXPECT_EQ(f.Meldungen[2].Code, 12);
  EXPECT_EQ(f.Meldungen[2].Text, "a");  // the value ends at the second "="
  EXPECT_EQ(f.Meldungen[3].Code, 7);
  // An empty WS clears the material that was there.
  EXPECT_EQ(f.WSCtrl.Werkstoff, nullptr);
}

// Before 1.5, NachBaumass is derived: it is set only when d and n are both given (DM,1 and WI,1),
// and the stored eighth BO flag is overridden. From 1.5 on, the stored flag is taken as it is and
// MASTER plays no part.
TEST(FederFile, OlderVersionsTakeNachBaumassFromDAndN) {
  const struct {
    const char* Version;
    const char* Bo;
    const char* Master;
    bool NachBaumass;
  } cases[] = {
      {"1.4", "0;0;0;0;0;0;0;0;", "DM,1,;WI,1,", true},
      {"1.0", "0;0;0;0;0;0;0;1;", "DM,1,;WI,", false},
      {"1.5", "0;0;0;0;0;0;0;0;", "DM,1,;WI,1,", false},  // from 1.5 on the flag is stored
      {"1.5", "0;0;0;0;0;0;0;1;", "DM,;WI,", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Version << " " << c.Bo << " " << c.Master);
    TFeder f(ArtNone);
    const std::string body = std::string("BO=") + c.Bo + "\r\nMASTER=" + c.Master + "\r\n";
    ASSERT_TRUE(Parse(f, FileWithBody(body, c.Version))) << AllProblems(f);
    EXPECT_EQ(f.Flag(Cell::NachBaumass), c.NachBaumass);
  }
}

// --- problems -----------------------------------------------------------------------------------

TEST(FederFile, FailedReadsSayWhy) {
  const struct {
    const char* Name;
    std::string Text;
    std::vector<std::string> Problems;  // exactly these, in this order
  } cases[] = {
      {"empty", "", {"Die Federdaten sind leer."}},
      {"no header", "DATVERS=1.5\nFEDERART=DF\n",
       {"Die Zeile „*HEADER*“ fehlt; der Text ist keine Federdatei."}},
      {"header key", "*HEADER*\nDATVERS=1.5\nFEDERART=DF\n\nfarbe = rot\n*HEND*\n",
       {"Zeile 5: unbekannter Schlüssel „farbe“"}},
      {"body key with blank", FileWithBody("WS=02\r\nDM =1;\r\n"),
       {"Zeile 7: unbekannter Schlüssel „DM “"}},
      {"version", "*HEADER*\nDATVERS=1.6\nFEDERART=DF\n*HEND*",
       {"Unbekannte Dateiversion „1.6“; gelesen werden die Versionen 1.0, 1.1, 1.2, 1.3, 1.4, "
        "1.5."}},
      {"no version, no type", "*HEADER*\n*HEND*",
       {"Die Dateiversion (DATVERS) fehlt.", "Die Federart (FEDERART) fehlt."}},
      {"type", "*HEADER*\nDATVERS=1.5\nFEDERART=XF\n*HEND*",
       {"Unbekannte Federart „XF“; erwartet wird DF, ZF oder SF."}},
      // A header that runs into the body names its missing end, not every body line.
      {"no HEND", "*HEADER*\nDATVERS=1.5\nFEDERART=DF\n*BODY*\nDM=1;\n*BEND*",
       {"Der Kopf endet nicht mit der Zeile „*HEND*“."}},
      {"no BEND", FileWithBody("DM=1;\r\n").substr(0, FileWithBody("DM=1;\r\n").size() - 8),
       {"Die Federdaten enden nicht mit der Zeile „*BEND*“."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TFeder f(ArtNone);
    f.FileName = "/x/y.tvf";
    EXPECT_FALSE(Parse(f, c.Text));
    EXPECT_EQ(f.ReadProblems, c.Problems);
    // Every failed parse clears FileName.
    EXPECT_EQ(f.FileName, "");
  }
}

// The bad body line is reported and skipped: LN before it and WI after it are still read, while d
// stays 0 and the call returns false.
TEST(FederFile, WhatWasReadBeforeAFailureStays) {
  TFeder f(ArtNone);
  EXPECT_FALSE(Parse(f, FileWithBody("LN=30;\r\nDM =1;\r\nWI=6;\r\n")));
  EXPECT_EQ(f.Val(Cell::L0), 30);
  EXPECT_EQ(f.Val(Cell::n), 6);
  EXPECT_EQ(f.Val(Cell::d), 0);
  // The next read starts with a clean list.
  EXPECT_TRUE(Parse(f, FileWithBody("")));
  EXPECT_TRUE(f.ReadProblems.empty());
}

TEST(FederFile, DamagedTextsNeverCrashAndKeepTheProblemListShort) {
  std::string junk = "*HEADER*\r\n";
  for (int i = 0; i < 5000; ++i) junk += "JUNK" + std::to_string(i) + "\r\n";
  junk += std::string(200000, 'K') + "\r\n";
  junk += std::string("NUL\0KEY=\0\0", 10) + "\r\n*HEND*\r\n";
  TFeder f(ArtNone);
  EXPECT_FALSE(Parse(f, junk));
  // The 5000 JUNK keys, the K line, the NUL line and the missing version and type make 5004
  // problems. Thirty are listed, and a last line counts the other 4974.
  ASSERT_EQ(f.ReadProblems.size(), 31u);
  EXPECT_EQ(f.ReadProblems[0], "Zeile 2: unbekannter Schlüssel „JUNK0“");
  EXPECT_EQ(f.ReadProblems.back(), "… und 4974 weitere Probleme.");

  // Thousands of messages, huge positions, lines of any length: all read, nothing breaks.
  std::string body = "MASTER=DM,1," + std::string(5000, '9') + ",;KR," + std::string(100000, ',') +
                     "\r\nDM=" + std::string(100000, '7') + ";\r\nAT=" + std::string(3, '\0') +
                     "\r\n";
  for (int i = 0; i < 5000; ++i) body += "M=" + std::to_string(i) + ";Meldung\r\n";
  TFeder g(ArtNone);
  EXPECT_TRUE(Parse(g, FileWithBody(body))) << AllProblems(g);
  EXPECT_EQ(g.Meldungen.size(), 5000u);
  EXPECT_EQ(g.Val(Cell::d), 0);  // too large for a number
  EXPECT_EQ(g.GetGivenList(), "DM,1,;LN,;FW,;KR,;MO,;FR,;WI,");
}

// A valid file gets 1 to 20 random bytes changed in each round and is decoded from CP1252, as a
// loaded file would be. ParseText must survive, and BuildText must still write a full text ending
// in *BEND*. The fixed seed repeats the same 500 damaged texts on every run.
TEST(FederFile, RandomBytesNeverBreakTheReader) {
  const std::string good = FileWithBody("WS=02\r\nBO=1;1;\r\nDM=1.5;2;\r\nOE=GD;;\r\n"
                                        "MASTER=DM,1,;WI,1,\r\nM=1;x\r\n");
  const unsigned seed = 4711;
  SCOPED_TRACE(testing::Message() << "seed " << seed);
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 500; ++round) {
    std::string bytes = good;
    std::uniform_int_distribution<std::size_t> at(0, bytes.size() - 1);
    // round % 20 ranges over 0..19, so each round changes 1 to 20 bytes, and a byte may be hit
    // twice.
    for (int n = 0; n < 1 + round % 20; ++n) bytes[at(random)] = static_cast<char>(byte(random));
    TFeder f(ArtNone);
    f.FileLines = SplitFileText(Cp1252ToUtf8(bytes));
    f.ParseText(false);
    f.BuildText();  // whatever was read can be written again
    EXPECT_EQ(f.FileLines.back(), "*BEND*");
  }
}

// CR LF, LF and a lone CR each end a line, and a final line end adds no empty line. So "\n" is one
// empty line and "" is none.
TEST(FederFile, SplitFileTextTakesEveryLineEnd) {
  using V = std::vector<std::string>;
  EXPECT_EQ(SplitFileText("a\r\nb\nc\rd"), (V{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitFileText("a\r\n\r\nb\r\n"), (V{"a", "", "b"}));
  EXPECT_EQ(SplitFileText("\n"), (V{""}));
  EXPECT_EQ(SplitFileText(""), V{});
}

// --- load and save ------------------------------------------------------------------------------

TEST(FederFile, LoadFailuresNameTheFileAndTheReason) {
  // Files over 1048576 bytes are refused by their size. The 2 MiB and 50 MiB files are made with
  // resize_file, and the long-line file is valid text that is simply too large. A directory and an
  // empty name get their own messages.
  TTempDir dir;
  const std::string big = dir.PathOf("big.tvf");
  std::ofstream(big).close();
  // 2u << 20 is 2097152 bytes, twice the limit.
  std::filesystem::resize_file(big, 2u << 20);
  // Fifty megabytes (sparse, so made at once) and a valid file with one line of ten megabytes:
  // both refused by their size before a byte is read.
  const std::string huge = dir.PathOf("huge.tvf");
  std::ofstream(huge).close();
  std::filesystem::resize_file(huge, 50u << 20);
  const std::string longLine =
      dir.Write("long-line.tvf", FileWithBody("M=1;" + std::string(10u << 20, 'x') + "\r\n"));
  // The exact size is taken from the written file, because it includes the header and the line
  // ends.
  const std::string longSize = std::to_string(std::filesystem::file_size(longLine));
  const struct {
    std::string Path;
    std::string Problem;
  } cases[] = {
      {dir.PathOf("missing.tvf"),
       "Die Datei „" + dir.PathOf("missing.tvf") + "“ wurde nicht gefunden."},
      {big, "Die Datei „" + big + "“ ist zu groß (2097152 Bytes, Federdateien höchstens 1048576)."},
      {huge,
       "Die Datei „" + huge + "“ ist zu groß (52428800 Bytes, Federdateien höchstens 1048576)."},
      {longLine, "Die Datei „" + longLine + "“ ist zu groß (" + longSize +
                     " Bytes, Federdateien höchstens 1048576)."},
      {dir.PathOf(""), "„" + dir.PathOf("") + "“ ist keine Datei."},
      {"", "Kein Dateiname angegeben."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path);
    TFeder f(ArtNone);
    // Every load failure leaves one problem, an empty FileName and Modified set.
    EXPECT_FALSE(f.LoadFile(c.Path, false));
    EXPECT_EQ(f.ReadProblems, std::vector<std::string>{c.Problem});
    EXPECT_EQ(f.FileName, "");
    EXPECT_TRUE(f.Modified);
  }
}

// Characters outside the code page are written as %u{hex} escapes, and a literal "%u" is itself
// escaped as %u{25}u so it is not taken as an escape. A newline in a single-line field becomes
// %u{A}. Letters the code page holds are written as single bytes.
TEST(FederFile, TextsOutsideTheCodePageSurviveTheFile) {
  TTempDir dir;
  std::filesystem::create_directories(dir.PathOf("Łódź"));
  const std::string path = dir.PathOf("Łódź/Feder.tvf");
  const std::string odd = "Łódź 😀 %u{41}";
  TFeder f(ArtSchenkel);
  f.FileName = path;
  f.SetHeader(THeaderField::Firma, odd);
  f.SetHeader(THeaderField::Bemerkung, "Zeile 1\r\n" + odd + " %~ 50%|\r\n");
  f.SetHeader(THeaderField::Tel, "eins\nzwei");  // a single-line field must not break the file
  f.Meldungen = {{odd + " = zu groß", 21}};
  ASSERT_TRUE(f.SaveFile()) << f.LastSaveError;

  const std::string bytes = ReadBytes(path);
  EXPECT_NE(bytes.find("FIRMA=%u{141}\xF3" "d%u{17A} %u{1F600} %u{25}u{41}\r\n"),
            std::string::npos);
  EXPECT_NE(bytes.find("TEL=eins%u{A}zwei\r\n"), std::string::npos);

  TFeder g(ArtNone);
  // Loading sets DateiName to the path, restores every header field and the message, and leaves
  // the spring unmodified.
  ASSERT_TRUE(g.LoadFile(path, false)) << AllProblems(g);
  EXPECT_EQ(g.DateiName, path);
  for (int h = 0; h < HeaderFieldCount; ++h) {
    EXPECT_EQ(g.Header(THeaderField(h)), f.Header(THeaderField(h))) << h;
  }
  ASSERT_EQ(g.Meldungen.size(), 1u);
  EXPECT_EQ(g.Meldungen[0].Text, f.Meldungen[0].Text);
  EXPECT_FALSE(g.Modified);
}

// Whether create, write, sync or rename fails, the save must keep the old bytes, FileName and
// Modified, and report an error that starts with the path. The next unhindered save then writes
// exactly FileText and clears both Modified and the error.
TEST(FederFile, SaveFailureAtAnyStepKeepsTheOldFileAndModified) {
  TTempDir dir;
  const std::string old = "*HEADER*\r\nalt\r\n";
  for (const TWriteStep failing :
       {TWriteStep::Create, TWriteStep::Write, TWriteStep::Sync, TWriteStep::Rename}) {
    SCOPED_TRACE(static_cast<int>(failing));
    const std::string path = dir.Write("f.tvf", old);
    TFeder f(ArtDruck);
    f.FileName = path;
    f.Modified = false;
    // The callback is asked at each step, and a false answer makes that step fail.
    EXPECT_FALSE(f.SaveFile([&](TWriteStep step) { return step != failing; }));
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_TRUE(f.Modified);
    EXPECT_EQ(f.LastSaveError.rfind("Die Datei „" + path + "“ kann nicht gespeichert werden: ", 0),
              0u)
        << f.LastSaveError;
    EXPECT_EQ(f.FileName, path);

    EXPECT_TRUE(f.SaveFile()) << f.LastSaveError;
    EXPECT_FALSE(f.Modified);
    EXPECT_EQ(f.LastSaveError, "");
    EXPECT_EQ(ReadBytes(path), f.FileText());
  }
}

TEST(FederFile, SaveRefusesReadOnlyTargetsAndUnnamedSprings) {
  TTempDir dir;
  const std::string path = dir.Write("locked.tvf", "alt");
  ::chmod(path.c_str(), 0444);
  TFeder f(ArtDruck);
  f.FileName = path;
  EXPECT_FALSE(f.SaveFile());
  EXPECT_EQ(f.LastSaveError, "Die Datei „" + path + "“ ist schreibgeschützt.");
  EXPECT_EQ(ReadBytes(path), "alt");
  EXPECT_TRUE(f.Modified);

  TFeder unnamed(ArtDruck);
  // A spring with no FileName cannot be saved without a dialog.
  EXPECT_FALSE(unnamed.SaveFile());
  EXPECT_EQ(unnamed.LastSaveError, "Die Feder hat noch keinen Dateinamen.");
}

// Save opens the dialog only when FileName is empty, and a cancelled dialog changes neither the
// name nor the dates. The first save under a new name sets Erstellt and Geaendert to the same
// current time.
TEST(FederFile, SaveAsAsksForANameAndSaveOnlyWhenThereIsNone) {
  TTempDir dir;
  TFakeFileDialog dialog;
  TFeder f(ArtDruck);
  f.Erstellt = f.Geaendert = At(2000, 1, 1, 0, 0);

  EXPECT_FALSE(f.Save(dialog));  // cancelled
  EXPECT_EQ(dialog.Runs, 1);
  EXPECT_EQ(dialog.Shown.Title, "Feder speichern unter ...");
  EXPECT_EQ(dialog.Shown.Filter, "Federdateien|*.tvf|Alle Dateien|*.*");
  EXPECT_EQ(dialog.Shown.DefaultExt, "tvf");
  EXPECT_EQ(dialog.Shown.Folder, "");
  EXPECT_EQ(f.FileName, "");
  EXPECT_EQ(f.Erstellt, At(2000, 1, 1, 0, 0));

  const std::string path = dir.PathOf("neu.tvf");
  dialog.Answer = path;
  const TDateTime before = Now();
  ASSERT_TRUE(f.Save(dialog)) << f.LastSaveError;
  EXPECT_EQ(f.FileName, path);
  EXPECT_GE(f.Erstellt, before);
  EXPECT_EQ(f.Geaendert, f.Erstellt);
  EXPECT_TRUE(std::filesystem::exists(path));

  // A named spring saves in place and only its change date moves.
  f.Erstellt = f.Geaendert = At(2000, 1, 1, 0, 0);
  ASSERT_TRUE(f.Save(dialog));
  // Still two runs, because the named spring saved without the dialog.
  EXPECT_EQ(dialog.Runs, 2);
  EXPECT_EQ(f.Erstellt, At(2000, 1, 1, 0, 0));
  EXPECT_GE(f.Geaendert, before);

  // Save as presets the dialog from the current name.
  dialog.Answer.reset();
  EXPECT_FALSE(f.SaveAs(dialog));
  // SaveAs always asks, presetting Folder to the path without "/neu.tvf" and FileName to its last
  // part; cancelling keeps the old name.
  EXPECT_EQ(dialog.Shown.Folder, path.substr(0, path.size() - std::string("/neu.tvf").size()));
  EXPECT_EQ(dialog.Shown.FileName, "neu.tvf");
  EXPECT_EQ(f.FileName, path);
}

// --- clipboard and probes -----------------------------------------------------------------------

TEST(FederFile, ClipboardCarriesTheFileTextAndItsType) {
  // Copying puts FileText on the clipboard, and TClipboardFeder reads it back, returning the type
  // and keeping the lines.
  TFeder f(ArtZug);
  f.SetHeader(THeaderField::Firma, "Ölmühle");
  TFakeClipboard clipboard;
  ASSERT_TRUE(f.CopyToClipboard(clipboard));
  EXPECT_EQ(clipboard.Text(), f.FileText());

  TClipboardFeder probe;
  EXPECT_EQ(probe.ReadClipboard(clipboard), ArtZug);
  EXPECT_EQ(probe.FederArt, ArtZug);
  EXPECT_EQ(probe.Lines, f.FileLines);

  // Without text or without a header the probe yields 0. A broken header still gives its type, so
  // "sf" with version 9 yields 3. A header followed by 1 MiB of blanks is over the size limit and
  // yields 0.
  const struct {
    const char* Name;
    std::optional<std::string> Text;
    int Type;
  } cases[] = {
      {"no text", std::nullopt, 0},
      {"plain text", "Hallo Welt", 0},
      {"type only in a broken header", "*HEADER*\nFEDERART=sf\nDATVERS=9\n*HEND*", 3},
      {"too large", "*HEADER*\nDATVERS=1.5\nFEDERART=DF\n*HEND*\n" + std::string(1 << 20, ' '), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    clipboard.Content = c.Text;
    EXPECT_EQ(probe.ReadClipboard(clipboard), c.Type);
    EXPECT_EQ(probe.FederArt, c.Type);
  }
}

// SpringTypeOfFile reads only the header, so body garbage does not matter, and a missing file
// gives ArtNone and one problem that names it. The FromFile and FromClipboard constructors both
// load and mark the spring Loaded.
TEST(FederFile, SpringTypeOfFileReadsOnlyTheHeader) {
  TTempDir dir;
  const std::string good = dir.Write("s.tvf", "*HEADER*\r\nDATVERS=1.2\r\nFEDERART=SF\r\n*HEND*\r\n"
                                              "*BODY*\r\nGARBAGE\r\n");
  EXPECT_EQ(SpringTypeOfFile(good), ArtSchenkel);
  const TFeder probe(FromFile, good);
  EXPECT_TRUE(probe.Loaded);
  EXPECT_EQ(probe.FileName, good);

  std::vector<std::string> problems;
  EXPECT_EQ(SpringTypeOfFile(dir.PathOf("none.tvf"), &problems), ArtNone);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("none.tvf"), std::string::npos);

  const TFeder pasted(FromClipboard, SplitFileText("*HEADER*\nDATVERS=1.5\nFEDERART=DF\n*HEND*"));
  EXPECT_TRUE(pasted.Loaded);
  EXPECT_EQ(pasted.FederArt, ArtDruck);
}

}  // namespace
}  // namespace dodovir
