// The settings file must keep what people and older versions wrote into it, whatever the program
// reads or writes.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/Profile.h"

namespace dodovir {
namespace {

class ProfileTest : public ::testing::Test {
 protected:
  // Each test gets its own temporary directory, and the file in it does not exist until something
  // writes it.
  std::string Path() const { return Dir_.path().toStdString() + "/DODOVIR.INI"; }
  void Put(const std::string& bytes) const { std::ofstream(Path(), std::ios::binary) << bytes; }
  std::string Content() const {
    std::ifstream in(Path(), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  bool Exists() const { return std::filesystem::exists(Path()); }

  QTemporaryDir Dir_;
  // Declared after Dir_, because members are built in declaration order and Path() needs the
  // directory.
  TProfile Profile_{Path()};
};

TDateTime At(int y, int mo, int d, int h, int mi, int s) {
  // Both start at 0, so a part the Try call refuses adds nothing: At(0, 0, 0, 13, 5, 9) is the
  // time alone.
  TDateTime date = 0, time = 0;
  TryEncodeDate(y, mo, d, date);
  TryEncodeTime(h, mi, s, time);
  return date + time;
}

// An address is "section\tkey\tdefault"; reading a missing key writes the key with its default,
// and a new section follows a blank line.
TEST_F(ProfileTest, ReadingCollectsEveryKeyWithItsDefault) {
  EXPECT_EQ(Profile_.ReadStr("EINSTELLUNGEN\tExport-Verzeichnis\t"), "");
  EXPECT_EQ(Content(), "[EINSTELLUNGEN]\nExport-Verzeichnis=\n");

  EXPECT_EQ(Profile_.ReadStr("ADRESSE\tTel\t0815 4711"), "0815 4711");
  EXPECT_EQ(Profile_.ReadStr("EINSTELLUNGEN\tDaten-Verzeichnis\t"), "");
  EXPECT_EQ(Content(),
            "[EINSTELLUNGEN]\nExport-Verzeichnis=\nDaten-Verzeichnis=\n\n"
            "[ADRESSE]\nTel=0815 4711\n");
}

// Section and key match without regard to case or surrounding spaces, and a found value comes back
// trimmed while the file stays unchanged.
TEST_F(ProfileTest, StoredValueWinsAndIsLeftAsItWas) {
  const std::string file = "[adresse]\n  TEL = 12 34 \n";
  Put(file);
  EXPECT_EQ(Profile_.ReadStr("ADRESSE\tTel\t0815"), "12 34");
  EXPECT_EQ(Profile_.ReadStr(" ADRESSE \t Tel \t0815"), "12 34");
  EXPECT_EQ(Content(), file);

  // The key keeps the spelling it has in the file.
  EXPECT_TRUE(Profile_.WriteStr("ADRESSE\tTel\t", "99"));
  // Writing rewrites the whole line as key=value without the spaces, but the section header stays
  // as it was.
  EXPECT_EQ(Content(), "[adresse]\nTEL=99\n");
}

TEST_F(ProfileTest, WithoutWriteDefaultsReadingWritesNothing) {
  // With WriteDefaults off, reads give the default and the file is never created.
  Profile_.WriteDefaults = false;
  EXPECT_EQ(Profile_.ReadStr("A\tk\tdef"), "def");
  EXPECT_EQ(Profile_.ReadInt("A\tn\t5"), 5);
  EXPECT_FALSE(Exists());
}

// Each typed read on a stored value (or none), its result and the line the file holds after it.
TEST_F(ProfileTest, TypedReadsParseTheirFormatAndWriteBackDefaults) {
  using TRead = std::function<double(TProfile&)>;
  const TRead readInt = [](TProfile& p) { return p.ReadInt("S\tk\t7"); };
  const TRead readHex = [](TProfile& p) { return p.ReadHex("S\tk\t00ff"); };
  const TRead readBool = [](TProfile& p) { return p.ReadBool("S\tk\t1"); };
  const TRead readFloat = [](TProfile& p) { return p.ReadFloat("S\tk\t1.250"); };
  const struct {
    const char* Stored;  // null: no key
    TRead Read;
    double Expected;
    const char* LineAfter;
  } cases[] = {
      {"42", readInt, 42, "k=42"},
      {" -3 ", readInt, -3, "k= -3 "},
      {nullptr, readInt, 7, "k=7"},
      {"4x", readInt, 7, "k=7"},  // not an integer: the default, written back
      {"99999999999", readInt, 7, "k=7"},
      {"1f", readHex, 31, "k=1f"},
      {"FFFFFFFF", readHex, -1, "k=FFFFFFFF"},
      {nullptr, readHex, 255, "k=00FF"},
      {"0x10", readHex, 255, "k=00FF"},
      {"2", readBool, 1, "k=1"},  // true like the default: the default is written back
      {"0", readBool, 0, "k=0"},
      {"ja", readBool, 1, "k=1"},
      {"2.5", readFloat, 2.5, "k=2.5"},
      {"2,5", readFloat, 0, "k=2,5"},  // a comma is not a decimal point here
      {nullptr, readFloat, 1.25, "k=1.25"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Stored ? c.Stored : "(missing)");
    // Each case starts from a file holding only its line, or an empty one when nothing is stored.
    Put(c.Stored ? std::string("[S]\nk=") + c.Stored + "\n" : "");
    EXPECT_EQ(c.Read(Profile_), c.Expected);
    // E.g. stored "0x10" is not a bare hex number, so 255 comes back and the default is written as
    // "00FF", in upper case.
    EXPECT_EQ(Content(), std::string("[S]\n") + c.LineAfter + "\n");
  }
}

// WriteFloat gives at most the stated decimals without trailing zeros (2.50 gives 2.5, -0.125 at 2
// gives -0.13), WriteHex pads to a minimum width, WriteStr turns CR and LF each into a space, and
// a default in the address is ignored.
TEST_F(ProfileTest, WritesUseTheFileFormats) {
  const struct {
    std::function<bool(TProfile&)> Write;
    const char* Line;
  } cases[] = {
      {[](TProfile& p) { return p.WriteFloat("S\tk\t", 3, 2.50); }, "k=2.5"},
      {[](TProfile& p) { return p.WriteFloat("S\tk\t", 3, 3.000); }, "k=3"},
      {[](TProfile& p) { return p.WriteFloat("S\tk\t", 2, -0.125); }, "k=-0.13"},
      {[](TProfile& p) { return p.WriteFloat("S\tk\t", 2, 0.004); }, "k=0"},
      {[](TProfile& p) { return p.WriteInt("S\tk\t", -5); }, "k=-5"},
      {[](TProfile& p) { return p.WriteHex("S\tk\t", 255, 4); }, "k=00FF"},
      {[](TProfile& p) { return p.WriteHex("S\tk\t", -1, 2); }, "k=FFFFFFFF"},
      {[](TProfile& p) { return p.WriteBool("S\tk\t", true); }, "k=1"},
      {[](TProfile& p) { return p.WriteBool("S\tk\t", false); }, "k=0"},
      {[](TProfile& p) { return p.WriteDateTime("S\tk\t", At(2024, 2, 29, 13, 5, 9)); },
       "k=2024-02-29 13:05:09"},
      {[](TProfile& p) { return p.WriteStr("S\tk\tignored", "zwei\r\nZeilen"); }, "k=zwei  Zeilen"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    Put("");
    EXPECT_TRUE(c.Write(Profile_));
    EXPECT_EQ(Content(), std::string("[S]\n") + c.Line + "\n");
  }
}

TEST_F(ProfileTest, ReadDateTimeReadsByPosition) {
  const struct {
    const char* Text;
    TDateTime Expected;
  } cases[] = {
      {"2024-02-29 13:05:09", At(2024, 2, 29, 13, 5, 9)},
      {"2024/02/29T13.05.09", At(2024, 2, 29, 13, 5, 9)},  // only the positions count
      {"2023-02-29 13:05:09", At(0, 0, 0, 13, 5, 9)},      // impossible date: the time stays
      {"2024-xx-29 13:05:09", At(0, 0, 0, 13, 5, 9)},      // month not a number: 0
      {"2024-02-29 25:05:09", At(2024, 2, 29, 0, 0, 0)},   // impossible time: left out
      {"2024-02-29", At(2024, 2, 29, 0, 0, 0)},
      {"1800-01-01 12:00:00", At(1800, 1, 1, 12, 0, 0)},
      {"", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    Put(std::string("[S]\nk=") + c.Text + "\n");
    // The six parts are read from fixed positions; a bad date or time drops only its own part, and
    // an empty value gives 0.
    EXPECT_DOUBLE_EQ(Profile_.ReadDateTime("S\tk\t"), c.Expected);
  }
  Put("");
  // A missing key parses the default and writes it back as it stands.
  EXPECT_DOUBLE_EQ(Profile_.ReadDateTime("S\tk\t2001-02-03 04:05:06"), At(2001, 2, 3, 4, 5, 6));
  EXPECT_EQ(Content(), "[S]\nk=2001-02-03 04:05:06\n");
}

TEST_F(ProfileTest, KeysWithSlashesStayOneKey) {
  ASSERT_TRUE(Profile_.WriteStr("ADRESSE\tFirma/Name\t", "Müller & Söhne, Berlin"));
  ASSERT_TRUE(Profile_.WriteStr("ADRESSE\tPLZ/Ort\t", "12345 Ort"));
  EXPECT_EQ(Content(), "[ADRESSE]\nFirma/Name=Müller & Söhne, Berlin\nPLZ/Ort=12345 Ort\n");
  EXPECT_EQ(TProfile(Path()).ReadStr("ADRESSE\tFirma/Name\t"), "Müller & Söhne, Berlin");
  // The slash belongs to the key: "Name" alone is not found and reads as the empty default.
  EXPECT_EQ(Profile_.ReadStr("ADRESSE\tName\t"), "");
}

TEST_F(ProfileTest, ChangesKeepEveryOtherLineAndTheLineEnds) {
  Put("[A]\r\nx=1\r\n; note\r\n\r\n[B]\r\ny=2\r\n");
  ASSERT_TRUE(Profile_.WriteStr("A\tz\t", "3"));
  ASSERT_TRUE(Profile_.WriteInt("B\ty\t", 5));
  // The new key goes after the section's last non-blank line, before its blank line, and every
  // line keeps its CRLF ending.
  EXPECT_EQ(Content(), "[A]\r\nx=1\r\n; note\r\nz=3\r\n\r\n[B]\r\ny=5\r\n");
}

TEST_F(ProfileTest, DamagedFileGivesWhatParsesAndKeepsItsLines) {
  const std::string garbage = std::string("\x00\x01\xff\xfe", 4) + "no key here\n[broken\n";
  const std::string section = "[ADRESSE]\nStrasse=Hauptstra\xdf\x65 1\n=orphan\n\x89PNG\n";
  Put(garbage + section);
  // Lines that do not parse are skipped, and a line that is not UTF-8 is read as Windows-1252.
  EXPECT_EQ(Profile_.ReadStr("ADRESSE\tStrasse\t"), "Hauptstraße 1");  // Windows-1252 line
  // "x" is not an integer, so 0 is returned and written, after the section's last line.
  EXPECT_EQ(Profile_.ReadInt("ADRESSE\tTel\tx"), 0);
  EXPECT_EQ(Content(), garbage + section + "Tel=0\n");
}

TEST_F(ProfileTest, UnreadableFileGivesDefaultsAndIsNeverWritten) {
  // A directory in the file's place: reads give their defaults and writes fail, leaving the
  // directory as it is.
  std::filesystem::create_directory(Path());  // a directory where the file should be
  EXPECT_EQ(Profile_.ReadStr("A\tk\tdef"), "def");
  EXPECT_FALSE(Profile_.WriteStr("A\tk\t", "x"));
  EXPECT_TRUE(std::filesystem::is_directory(Path()));

  // A missing parent directory is not created, so writes fail and reads give defaults.
  TProfile nowhere(Dir_.path().toStdString() + "/missing/DODOVIR.INI");
  EXPECT_EQ(nowhere.ReadStr("A\tk\tdef"), "def");
  EXPECT_FALSE(nowhere.WriteStr("A\tk\t", "x"));
}

TEST_F(ProfileTest, AddressesAnIniFileCannotHoldAreRefused) {
  // Refused: no tab, an empty section or key, a ']' in the section, or '=', '[' or ';' in the key;
  // "NOTAB" has no default part and reads as "".
  for (const char* address :
       {"NOTAB", "\tk\tdef", "A\t\tdef", "A]\tk\tdef", "A\tk=v\tdef", "A\t[k\tdef", "A\t;k\tdef"}) {
    SCOPED_TRACE(address);
    EXPECT_FALSE(Profile_.WriteStr(address, "x"));
    EXPECT_EQ(Profile_.ReadStr(address), address == std::string("NOTAB") ? "" : "def");
  }
  // No refused address creates the file, not even by writing a default.
  EXPECT_FALSE(Exists());
}

}  // namespace
}  // namespace dodovir
