// What each spring type adds to the shared spring: its defaults, load-point cases and input marks.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/compression/CompressionSpring.h"
#include "calc/common/SpringFactory.h"
#include "calc/tension/TensionSpring.h"
#include "calc/torsion/TorsionSpring.h"
#include "model/Eyes.h"
#include "model/FakeControls.h"

namespace dodovir {
namespace {

// What a freshly created spring of one type must hold; every cell not listed here is expected to
// be 0, not given, and without an eye unless EyeCode says otherwise.
struct TDefaults {
  int Art;
  double TauFaktor;
  double NtMinusN;
  bool Bools[8];  // cells 1..8
  const char* EyeCode;  // both eyes; nullptr for none
  // The symbol the L0 cell shows for this type; the torsion spring's differs from the other two.
  const char* Symbol20;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const TDefaults& d, std::ostream* os) { *os << "spring type " << d.Art; }

class SpringDefaults : public testing::TestWithParam<TDefaults> {};

TEST_P(SpringDefaults, NewSpringHasExactlyItsDefaults) {
  const TDefaults& e = GetParam();
  const std::unique_ptr<TFeder> f = CreateFeder(e.Art);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->FederArt, e.Art);
  EXPECT_TRUE(f->Meldungen.empty());
  EXPECT_EQ(f->Lastpunkte, 0);
  EXPECT_EQ(f->WSCtrl.Werkstoff, nullptr);
  EXPECT_EQ(f->Text0().Text, "");
  // Bool cells are numbered from 1, so cell i is compared with Bools[i - 1].
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(f->Flag(i), e.Bools[i - 1]) << "bool cell " << i;
  EXPECT_EQ(f->Grade(Cell::GradAbm).Grade, 2);
  EXPECT_EQ(f->Grade(Cell::GradKraft).Grade, 2);
  // Every float cell starts at 0 and not given, except tauFaktor and ntMinusN, which take the
  // type's values.
  for (int i = Cell::FirstFloat; i <= Cell::LastFloat; ++i) {
    double expected = 0;
    if (i == Cell::tauFaktor) expected = e.TauFaktor;
    if (i == Cell::ntMinusN) expected = e.NtMinusN;
    EXPECT_EQ(f->Val(i), expected) << "cell " << i;
    EXPECT_FALSE(f->Given(i)) << "cell " << i;
  }
  for (int i = Cell::FirstEye; i <= Cell::LastEye; ++i) {
    const TOese* eye = f->Eye(i).Oese;
    // A null EyeCode means both eye cells must be empty; otherwise both must hold the eye with
    // that code.
    if (e.EyeCode == nullptr) {
      EXPECT_EQ(eye, nullptr) << "eye cell " << i;
    } else {
      ASSERT_NE(eye, nullptr) << "eye cell " << i;
      EXPECT_EQ(TLstOese::CodeOf(eye), e.EyeCode);
    }
  }
  EXPECT_EQ(f->Float(Cell::L0).Symbol, e.Symbol20);  // the type's own names are in place
}

INSTANTIATE_TEST_SUITE_P(
    Types, SpringDefaults,
    testing::Values(
        // 1 Dauerfest, 2 ground / k / double body, 3, 4, 5 q, 6 left, 7 Rm fixed, 8 by dimensions
        TDefaults{ArtDruck, 0.5, 2, {false, true, false, false, false, false, false, false},
                  nullptr, "L0"},
        TDefaults{ArtZug, 0.45, 0, {false, true, false, false, false, false, false, false}, "GD",
                  "L0"},
        TDefaults{ArtSchenkel, 0.7, 0, {false, false, true, true, true, false, false, false},
                  nullptr, "Lk0"}),
    [](const testing::TestParamInfo<TDefaults>& info) {
      // Names each instantiated test after the type's code instead of its position in the list.
      return std::string(FederArtCode(info.param.Art));
    });

TEST(SpringTypes, FactoryKnowsOnlyTheThreeTypes) {
  EXPECT_EQ(CreateFeder(0), nullptr);
  EXPECT_EQ(CreateFeder(4), nullptr);
  // The temporary unique_ptr lives until the end of the full expression, so the pointer from get()
  // stays valid for the cast.
  EXPECT_NE(dynamic_cast<TDruckFeder*>(CreateFeder(1).get()), nullptr);
  EXPECT_NE(dynamic_cast<TZugFeder*>(CreateFeder(2).get()), nullptr);
  EXPECT_NE(dynamic_cast<TSchenkelFeder*>(CreateFeder(3).get()), nullptr);
}

// --- load-point cases ---------------------------------------------------------------------------

struct TLoadCase {
  int Art;
  std::vector<int> Given;
  bool NachBaumass;
  int Expected;
};

TEST(SpringTypes, InitLoadPointsPerType) {
  const TLoadCase cases[] = {
      {ArtDruck, {}, false, 0},
      {ArtDruck, {Cell::F1}, false, 1},
      {ArtDruck, {Cell::F2}, false, 1},
      {ArtDruck, {Cell::F1, Cell::F2}, false, 2},
      {ArtZug, {}, false, 0},
      {ArtZug, {Cell::F1}, false, 3},
      {ArtZug, {Cell::F2}, false, 3},
      {ArtZug, {Cell::F1, Cell::F2}, false, 2},
      {ArtZug, {Cell::F1, Cell::F2}, true, 0},
      {ArtSchenkel, {}, false, 0},
      {ArtSchenkel, {Cell::M1}, false, 4},
      {ArtSchenkel, {Cell::F2}, false, 4},
      {ArtSchenkel, {Cell::M1, Cell::F1}, false, 4},  // both name point 1
      {ArtSchenkel, {Cell::M1, Cell::F2}, false, 5},
      {ArtSchenkel, {Cell::F1, Cell::M2}, false, 5},
      {ArtSchenkel, {Cell::M1, Cell::M2}, true, 0},
  };
  for (const TLoadCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.Art << ", " << c.Given.size()
                                    << " given, by dimensions " << c.NachBaumass);
    const std::unique_ptr<TFeder> f = CreateFeder(c.Art);
    for (int cell : c.Given) f->Float(cell).Given = true;
    f->Bool(Cell::NachBaumass).Value = c.NachBaumass;
    // Starts from 9, a value no case expects, so a call that left Lastpunkte untouched would fail.
    f->Lastpunkte = 9;
    // The table shows the result depends on which forces or moments are given and, for tension and
    // torsion, the dimension flag: a tension spring with F1 and F2 gives 2, and with the flag set
    // gives 0.
    f->InitLoadPoints();
    EXPECT_EQ(f->Lastpunkte, c.Expected);
  }
}

TEST(SpringTypes, AfterLoadRestoresLoadPointsUnlessByDimensions) {
  for (int art : {ArtDruck, ArtZug, ArtSchenkel}) {
    SCOPED_TRACE(art);
    const std::unique_ptr<TFeder> f = CreateFeder(art);
    f->Float(Cell::F1).Given = true;
    f->Float(Cell::F2).Given = true;
    f->Lastpunkte = 9;
    f->AfterLoad();
    // With F1 and F2 given, AfterLoad sets 2 load points for compression and tension and 5 for
    // torsion.
    EXPECT_EQ(f->Lastpunkte, art == ArtSchenkel ? 5 : 2);

    // The compression spring's cases ignore the flag; AfterLoad alone keeps them at 0.
    f->Bool(Cell::NachBaumass).Value = true;
    f->Lastpunkte = 9;
    f->AfterLoad();
    EXPECT_EQ(f->Lastpunkte, 0);
  }
}

TEST(SpringTypes, TorsionByDimensionsAlsoFromBodyLength) {
  struct TCase {
    std::vector<int> Given;
    bool Torsion;
    bool Base;
  };
  // With d and L0 given, only the torsion spring counts as designed by dimensions; d alone, or n
  // with L0, makes neither count.
  const TCase cases[] = {
      {{Cell::d, Cell::n}, true, true},
      {{Cell::d, Cell::L0}, true, false},  // Lk0 and d give n in the torsion dimension mode
      {{Cell::d}, false, false},
      {{Cell::n, Cell::L0}, false, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Given.size());
    TSchenkelFeder torsion;
    TDruckFeder compression;
    for (int cell : c.Given) {
      torsion.Float(cell).Given = true;
      compression.Float(cell).Given = true;
    }
    EXPECT_EQ(torsion.IsNachBaumass(), c.Torsion);
    EXPECT_EQ(compression.IsNachBaumass(), c.Base);
  }
}

// --- input marks and captions -------------------------------------------------------------------

TEST(SpringTypes, CompressionKeepsEndCoilsEditableWithoutGivingThem) {
  TDruckFeder f;
  test::TFakeNumEdit endCoils, d;
  f.Float(Cell::ntMinusN).LinkControl(&endCoils);
  f.Float(Cell::d).LinkControl(&d);
  // Given cells are meant to be editable; the end-coil field stays editable without being given,
  // while d, which is not given, becomes read-only and silver.
  f.UpdateInputMarks();
  EXPECT_FALSE(endCoils.IsReadOnly);
  EXPECT_EQ(endCoils.Color, TControlColor::Window);
  EXPECT_FALSE(f.Given(Cell::ntMinusN));
  EXPECT_TRUE(d.IsReadOnly);
  EXPECT_EQ(d.Color, TControlColor::Silver);

  TZugFeder tension;  // only the compression spring frees that field
  tension.Float(Cell::ntMinusN).LinkControl(&endCoils);
  tension.UpdateInputMarks();
  EXPECT_TRUE(endCoils.IsReadOnly);
}

// Counts the message rebuilds that SetCaptions triggers.
template <class TSpring>
class TCheckCounter : public TSpring {
public:
  int Checks = 0;
  void CheckResults() override { ++Checks; }
};

template <class TSpring>
void ExpectMessagesFollowCaptions() {
  TCheckCounter<TSpring> f;
  // With no messages present, SetCaptions must not call CheckResults.
  f.SetCaptions();
  EXPECT_EQ(f.Checks, 0);  // nothing to rebuild
  // With one message present, the next SetCaptions must call CheckResults exactly once.
  f.Meldungen.push_back({"Berechnung unvollständig", 0});
  f.SetCaptions();
  EXPECT_EQ(f.Checks, 1);
}

TEST(SpringTypes, SetCaptionsRebuildsExistingMessages) {
  ExpectMessagesFollowCaptions<TDruckFeder>();
  ExpectMessagesFollowCaptions<TZugFeder>();
  ExpectMessagesFollowCaptions<TSchenkelFeder>();
}

}  // namespace
}  // namespace dodovir
