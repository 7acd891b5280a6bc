// The factory's ways to a spring of a known type: from a file that may not read, and pasted.
#include <gtest/gtest.h>

#include "calc/SpringFixture.h"
#include "calc/common/SpringFactory.h"
#include "model/FakePlatform.h"
#include "model/FederFile.h"

namespace dodovir {
namespace {

std::string Golden(const std::string& name) {
  return std::string(DODOVIR_TEST_DATA_DIR) + "/springs/" + name;
}

TEST(SpringFactory, OpenKeepsASpringWhoseContentDidNotRead) {
  const auto good = OpenFeder(ArtSchenkel, Golden("torsion-1.5.tvf"));
  ASSERT_NE(good, nullptr);
  EXPECT_TRUE(good->Loaded);
  EXPECT_FALSE(good->Modified);
  EXPECT_EQ(good->FederArt, ArtSchenkel);

  // The body never ends: the spring is still there to look at, and says why it did not read.
  const auto bad = OpenFeder(ArtDruck, Golden("bad-no-bend.tvf"));
  ASSERT_NE(bad, nullptr);
  EXPECT_FALSE(bad->Loaded);
  EXPECT_FALSE(bad->ReadProblems.empty());

  EXPECT_EQ(OpenFeder(0, Golden("torsion-1.5.tvf")), nullptr);
  EXPECT_EQ(OpenFeder(4, Golden("torsion-1.5.tvf")), nullptr);
}

TEST(SpringFactory, PastedSpringBelongsToNoFileAndIsUnsaved) {
  const auto source = OpenFeder(ArtZug, Golden("tension-1.5.tvf"));
  ASSERT_TRUE(source && source->Loaded);
  test::TFakeClipboard clipboard;
  ASSERT_TRUE(source->CopyToClipboard(clipboard));
  TClipboardFeder probe;
  ASSERT_EQ(probe.ReadClipboard(clipboard), ArtZug);

  const auto pasted = PasteFeder(probe.FederArt, probe.Lines);
  ASSERT_NE(pasted, nullptr);
  EXPECT_TRUE(pasted->Loaded);
  EXPECT_EQ(pasted->FederArt, ArtZug);
  EXPECT_EQ(pasted->FileName, "");
  EXPECT_TRUE(pasted->Modified);  // closing it asks before it is lost
  EXPECT_EQ(pasted->Val(Cell::d), source->Val(Cell::d));
  EXPECT_EQ(PasteFeder(0, probe.Lines), nullptr);
}

}  // namespace
}  // namespace dodovir
