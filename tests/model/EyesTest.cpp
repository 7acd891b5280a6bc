// The eye table sets file codes, dialog choices and the LH/Di warning, so each rule is held here.
#include "model/Eyes.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeControls.h"
#include "ScopedTranslation.h"
#include "model/StringList.h"

namespace dodovir {
namespace {

// Collects each line's eye Typ, with -1 for a line that holds no eye, so a filled list can be
// compared as plain numbers. Along the way it checks that each eye's line text is its Name.
std::vector<int> TypesIn(const TStringList& lines) {
  std::vector<int> types;
  for (int i = 0; i < lines.Count(); ++i) {
    const TOese* eye = TLstOese::ItemAt(lines, i);
    types.push_back(eye ? eye->Typ : -1);
    if (eye) {
      EXPECT_EQ(lines.TextAt(i), eye->Name);
    }
  }
  return types;
}

// The fourteen shapes must come in Typ order 1..14. EyeCodes is indexed by Typ, so slot 0 holds
// the empty code, and CodeOf, FindByCode and IsRaised must all agree with each row.
TEST(Eyes, TableHoldsEveryShapeInOrder) {
  struct TRow {
    int Typ;
    const char *Code, *Name, *Regel;
    bool Einsatz;
    double LHDi;
  };
  const TRow expected[] = {
      {1, "HD", "Halbe deutsche Öse", "LH / Di = 0.55..0.8", false, 0.6},
      {2, "GD", "Ganze deutsche Öse", "LH / Di = 0.8..1.1", false, 0.8},
      {3, "DD", "Doppelte deutsche Öse", "LH / Di = 0.8..1.1", false, 0.8},
      {4, "GDSH", "Ganze deutsche Öse seitlich hochgestellt", "LH / Di <=> 1.0", false, 1.0},
      {5, "DDSH", "Doppelte deutsche Öse seitlich hochgestellt", "LH / Di <=> 1.0", false, 1.0},
      {6, "HK", "Hakenöse", "", false, 2.0},
      {7, "HKSH", "Hakenöse seitlich hochgestellt", "", false, 2.0},
      {8, "EN", "Englische Öse", "LH / Di <=> 1.1", false, 1.1},
      {9, "HKER", "Haken eingerollt", "", true, 2.0},
      {10, "GBER", "Gewindebolzen eingerollt", "", true, 1.0},
      {11, "GSES", "Gewindestopfen eingeschraubt", "", true, 0.5},
      {12, "SLES", "Schraublasche eingeschraubt", "", true, 2.0},
      {13, "GDSCHH", "Ganze deutsche Öse schräg hochgestellt", "LH / Di <= 1.0", false, 0.5},
      {14, "KEINE", "Keine Öse", "LH = 0.0", false, 0},
  };
  TLstOese list;
  ASSERT_EQ(list.Count, 14);
  EXPECT_STREQ(EyeCodes[0], "");
  TListNode* c;
  // After First, each Next must succeed and leave c at the next eye, including the first one. The
  // loop therefore reads the eyes in list order and stops early if there are fewer than fourteen.
  list.First(c);
  for (const TRow& e : expected) {
    SCOPED_TRACE(e.Code);
    ASSERT_TRUE(list.Next(c));
    const auto* eye = static_cast<const TOese*>(c);
    EXPECT_EQ(eye->Typ, e.Typ);
    EXPECT_STREQ(EyeCodes[e.Typ], e.Code);
    EXPECT_EQ(TLstOese::CodeOf(eye), e.Code);
    EXPECT_EQ(eye->Name, e.Name);
    EXPECT_EQ(eye->Regel, e.Regel);
    EXPECT_EQ(eye->Einsatz, e.Einsatz);
    EXPECT_EQ(eye->LHDi, e.LHDi);
    // Only types 4, 5, 7 and 13 count as raised.
    EXPECT_EQ(TLstOese::IsRaised(eye), e.Typ == 4 || e.Typ == 5 || e.Typ == 7 || e.Typ == 13);
    EXPECT_EQ(list.FindByCode(e.Code), eye);
  }
}

// Code lookup ignores case but needs the whole code, so partial codes, a trailing blank or an
// empty string find nothing. CodeOf gives "" for null or for a Typ beyond the table, and a null
// eye is never raised.
TEST(Eyes, FindByCodeAndCodeOfAtTheEdges) {
  TLstOese list;
  EXPECT_EQ(list.FindByCode("gdsh"), list.FindByCode("GDSH"));
  EXPECT_EQ(list.FindByCode("Keine")->Typ, 14);
  for (const char* miss : {"", "H", "HD ", "GDS", "XX"}) {
    SCOPED_TRACE(miss);
    EXPECT_EQ(list.FindByCode(miss), nullptr);
  }
  EXPECT_EQ(TLstOese::CodeOf(nullptr), "");
  TOese odd;
  odd.Typ = 15;
  EXPECT_EQ(TLstOese::CodeOf(&odd), "");
  EXPECT_FALSE(TLstOese::IsRaised(nullptr));
}

// FillStrings replaces what the list held, so the stale line is gone. By kind, false gives the
// bent shapes 1..8 plus 13 and true gives the Einsatz shapes 9..12; "no eye" (14) is in neither
// kind.
TEST(Eyes, FillStringsListsAllButKindsLeaveOutNoEye) {
  TLstOese list;
  TStringList lines;
  lines.Add("stale", nullptr);
  list.FillStrings(lines);
  EXPECT_EQ(TypesIn(lines), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
  list.FillStringsOfKind(lines, false);
  EXPECT_EQ(TypesIn(lines), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 13}));
  list.FillStringsOfKind(lines, true);
  EXPECT_EQ(TypesIn(lines), (std::vector<int>{9, 10, 11, 12}));
}

TEST(Eyes, ItemAtAndSelectIn) {
  TLstOese list;
  test::TFakeComboBox combo;
  list.FillStringsOfKind(combo.List, true);
  // With only the four Einsatz shapes listed, indices -1 and 4 are out of range and give null,
  // while index 3 is SLES.
  EXPECT_EQ(TLstOese::ItemAt(combo.List, -1), nullptr);
  EXPECT_EQ(TLstOese::ItemAt(combo.List, 4), nullptr);
  EXPECT_EQ(TLstOese::ItemAt(combo.List, 3), list.FindByCode("SLES"));

  // SelectIn sets the combo to the eye's position and returns it; GSES is the third Einsatz shape,
  // hence 2.
  EXPECT_EQ(TLstOese::SelectIn(&combo, list.FindByCode("GSES")), 2);
  EXPECT_EQ(combo.Index, 2);
  // A bent eye is not among the end pieces: nothing stays selected.
  EXPECT_EQ(TLstOese::SelectIn(&combo, list.FindByCode("HD")), -1);
  EXPECT_EQ(combo.Index, -1);
  TLstOese::SelectIn(&combo, list.FindByCode("GSES"));
  // A null eye clears the selection and returns -1, and a null combo returns -1.
  EXPECT_EQ(TLstOese::SelectIn(&combo, nullptr), -1);
  EXPECT_EQ(combo.Index, -1);
  EXPECT_EQ(TLstOese::SelectIn(nullptr, list.FindByCode("GSES")), -1);
}

// Each rule band is widened by 0.005 on both sides. HD's "0.55..0.8" accepts 0.545 and 0.805 but
// not 0.544 or 0.806, and "<=> 1.0" means 0.9..1.1 before the margin. "<= 1.0" has no lower end,
// KEINE's "LH = 0.0" admits only ±0.005, and shapes with an empty rule accept any ratio.
TEST(Eyes, CheckLHDiOfTheTableShapes) {
  struct TCase {
    const char* Code;
    double Ratio;
    bool Ok;
  };
  const TCase cases[] = {
      {"HD", 0.545, true},      {"HD", 0.544, false},     {"HD", 0.805, true},
      {"HD", 0.806, false},     {"GD", 0.795, true},      {"GD", 1.105, true},
      {"GD", 1.106, false},     {"GDSH", 0.895, true},    {"GDSH", 0.894, false},
      {"GDSH", 1.105, true},    {"GDSH", 1.106, false},   {"EN", 1.0, true},
      {"EN", 1.21, false},      {"GDSCHH", -3, true},     {"GDSCHH", 1.005, true},
      {"GDSCHH", 1.006, false}, {"KEINE", 0, true},       {"KEINE", -0.005, true},
      {"KEINE", 0.005, true},   {"KEINE", -0.006, false}, {"KEINE", 0.006, false},
      {"HK", 99, true},         {"GBER", -1, true},
  };
  TLstOese list;
  for (const TCase& tc : cases) {
    SCOPED_TRACE(std::string(tc.Code) + " " + std::to_string(tc.Ratio));
    EXPECT_EQ(TLstOese::CheckLHDi(list.FindByCode(tc.Code), tc.Ratio), tc.Ok);
  }
}

// The number after the operator may use a comma as its decimal mark and may follow blanks. "<=>"
// is an absolute ±0.1 band: for 2,0 that is 1.895..2.105, so 1.9 passes and 2.2 fails. Text that
// is no number counts as 0, so "abc..0.3" is the band 0..0.3, and a null eye always passes.
TEST(Eyes, CheckLHDiReadsRuleTexts) {
  struct TCase {
    const char* Regel;
    double Ratio;
    bool Ok;
  };
  const TCase cases[] = {
      {"LH / Di = 0,55..0,8", 0.7, true},  // comma when there is no point
      {"LH / Di = 0,55..0,8", 0.9, false},
      {"LH / Di <=>   2,0", 1.9, true},  // blanks before the number
      {"LH / Di <=>   2,0", 2.2, false},
      {"LH / Di <= 1.0..2.0", 1.5, false},  // "<=" reads up to ".."
      {"LH / Di <= 1.0..2.0", 1.0, true},
      {"LH = 0.5", 0.5, false},      // a missing upper end counts as 0
      {"LH = abc..0.3", 0.1, true},  // no number counts as 0
      {"LH = abc..0.3", -0.1, false},
      {"LH <=> x", 0.1, true},  // c = 0: the band is -0.105..0.105
      {"LH <=> x", 0.2, false},
      {"LH ~ 1.0", 1.0, false},  // no operator: never satisfied
      {"LH / Di =", 0, true},
  };
  for (const TCase& tc : cases) {
    SCOPED_TRACE(std::string(tc.Regel) + " " + std::to_string(tc.Ratio));
    TOese eye;
    eye.Regel = tc.Regel;
    EXPECT_EQ(TLstOese::CheckLHDi(&eye, tc.Ratio), tc.Ok);
  }
  EXPECT_TRUE(TLstOese::CheckLHDi(nullptr, 5));
}

// Rename takes each Name from the translation for the selected language and leaves the Regel texts
// alone. Selecting German again restores the table's own names.
TEST(Eyes, RenameFollowsTheLanguage) {
  test::TScopedTranslation lng({
      {10050, "Halbe deutsche Öse", "Half loop", "Demi-anneau"},
      {10063, "Keine Öse", "No eye", "Sans anneau"},
  });
  TLstOese list;
  lng.Select(LangFrench);
  list.Rename();
  EXPECT_EQ(list.FindByCode("HD")->Name, "Demi-anneau");
  EXPECT_EQ(list.FindByCode("KEINE")->Name, "Sans anneau");
  EXPECT_EQ(list.FindByCode("HD")->Regel, "LH / Di = 0.55..0.8");
  lng.Select(LangGerman);
  list.Rename();
  EXPECT_EQ(list.FindByCode("HD")->Name, "Halbe deutsche Öse");
}

TEST(Eyes, TheProgramListIsOneFilledList) {
  // LstOese hands out one object on every call, already filled with all fourteen shapes.
  EXPECT_EQ(&LstOese(), &LstOese());
  EXPECT_EQ(LstOese().Count, 14);
}

}  // namespace
}  // namespace dodovir
