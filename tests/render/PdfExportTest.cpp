// Names and folders of exported form sheets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "calc/common/SpringFactory.h"
#include "render/PdfExport.h"
#include "render/QtEnvironment.h"

namespace dodovir {
namespace {

// EXPECT_TRUE reports an invalid date or time in a case table; the two parts are added to give one
// point in time.
TDateTime At(int year, int month, int day, int hour, int minute, int second) {
  TDateTime date = 0, time = 0;
  EXPECT_TRUE(TryEncodeDate(year, month, day, date));
  EXPECT_TRUE(TryEncodeTime(hour, minute, second, time));
  return date + time;
}

TEST(PdfExport, FileNameCarriesTypeCodeAndSecondOfExport) {
  struct Case {
    std::string dir;
    int art;
    TDateTime when;
    std::string expected;
  };
  const Case cases[] = {
      {"", ArtDruck, At(2024, 3, 5, 14, 7, 0), "DF_20240305_140700.PDF"},
      {"/opt/dodovir/Export/", ArtDruck, At(2024, 3, 5, 14, 3, 9),
       "/opt/dodovir/Export/DF_20240305_140309.PDF"},
      {"/x/", ArtZug, At(1999, 12, 31, 23, 59, 59), "/x/ZF_19991231_235959.PDF"},
      {"/x/", ArtSchenkel, At(2030, 1, 2, 3, 4, 5), "/x/SF_20300102_030405.PDF"},
  };
  // The directory is prefixed exactly as given, so an empty one yields a bare name. ArtDruck,
  // ArtZug and ArtSchenkel give DF, ZF and SF, and each time part is zero-padded, so minute 3 and
  // second 9 become 03 and 09.
  for (const Case& c : cases) EXPECT_EQ(ExportFileName(c.dir, c.art, c.when), c.expected);
}

TEST(PdfExport, DirectoryFromSetting) {
  struct Case {
    std::string setting;
    std::string base;
    std::string expected;
  };
  const Case cases[] = {
      {"", "/opt/dodovir/", "/opt/dodovir/Export/"},
      {"C:", "/opt/dodovir/", "/opt/dodovir/Export/"},  // two characters are no folder
      {"/ab", "/opt/dodovir", "/ab/"},
      {"", "/opt/dodovir", "/opt/dodovir/Export/"},
      {"/srv/pdf", "/opt/dodovir/", "/srv/pdf/"},
      {"/srv/pdf/", "/opt/dodovir/", "/srv/pdf/"},
  };
  for (const Case& c : cases) {
    // Settings shorter than three characters fall back to the base plus "Export/", and the base
    // gets a slash if it lacks one. Longer settings are kept, with a trailing slash added only
    // when missing.
    EXPECT_EQ(ExportDirFor(c.setting, c.base), c.expected) << '"' << c.setting << '"';
  }
  EXPECT_EQ(ExportDir("/srv/pdf"), "/srv/pdf/");
  // Only the ending is checked, since the fallback base of the one-argument form is not fixed by
  // the test.
  EXPECT_EQ(ExportDir("").substr(ExportDir("").size() - 7), "Export/");
}

TEST(PdfExport, DirectoryIsCreatedWithItsParents) {
  test::TScratchDir dir;
  const std::string target = ExportDirFor("", dir / "neu/tief");
  std::string reason;
  // Both "neu" and "tief" are absent, so parents must be created too.
  ASSERT_TRUE(CreateExportDir(target, reason)) << reason;
  EXPECT_TRUE(std::filesystem::is_directory(target));
  EXPECT_TRUE(CreateExportDir(target, reason));  // already there

  const std::string blocker = dir / "Datei";
  std::ofstream(blocker) << "x";
  // A path beneath a regular file cannot be created and must give a reason.
  EXPECT_FALSE(CreateExportDir(blocker + "/Export/", reason));
  EXPECT_FALSE(reason.empty());
  // An existing regular file is not accepted as the directory.
  EXPECT_FALSE(CreateExportDir(blocker, reason));
}

TEST(PdfExport, SubjectNamesSpringTypeAndFileVersion) {
  auto feder = CreateFeder(ArtZug);
  ASSERT_NE(feder, nullptr);
  feder->DatVers = "1.7";
  const TPdfInfo info = FormSheetPdfInfo(*feder);
  // The subject joins the spring type's name with the file version set above.
  EXPECT_EQ(info.Subject, "Zugfeder (Vers. 1.7)");
  EXPECT_EQ(info.Title, "Tarvelin Vudazivaduvozoro DOVUDE");
  EXPECT_EQ(info.Producer, "viDodAVE 8.1");
}

}  // namespace
}  // namespace dodovir
