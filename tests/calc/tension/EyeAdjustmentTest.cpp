// The eye adjustment changes a calculated tension spring without recalculating
// it: a wrong split of L0 - Lk, a mark against the wrong rule, a shape of the
// other kind or lengths left behind by the new heights all give a spring whose
// eyes do not fit its length.
#include "calc/tension/EyeAdjustment.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/tension/TensionPreInput.h"
#include "calc/tension/TensionSpring.h"
#include "model/Eyes.h"
#include "model/Materials.h"
#include "model/StringList.h"

namespace dodovir {
namespace {

TOese *Eye(const char *code) { return LstOese().FindByCode(code); }

bool HasMessage(const TZugFeder &f, const std::string &text) {
  for (const auto &m : f.Meldungen) {
    if (m.Text == text)
      return true;
  }
  return false;
}

// A spring designed from the pre-input page with "GD" eyes and Di = 15. Without
// a length the lengths follow the eyes; with L0 given they are fixed, and L0 is
// then set to Lk + `target`.
void Design(TZugFeder &f, bool fixedL0, double target = 10) {
  TTensionPreInput values{.Werkstoff = LstWerkstoff().FindByCode("02"),
                          .Oese1 = Eye("GD"),
                          .Oese2 = Eye("GD"),
                          .Di = 15,
                          .F2 = 100};
  if (fixedL0) {
    values.L0 = 100;
    values.L2 = 120;
  } else {
    values.s2 = 10;
  }
  ASSERT_TRUE(CheckTensionPreInput(values).Accepted);
  ASSERT_TRUE(AcceptTensionPreInput(f, values));
  ASSERT_GT(f.Val(Cell::Zug::Lk), 0);
  if (fixedL0)
    f.Float(Cell::L0).Value = f.Val(Cell::Zug::Lk) + target;
}

// A spring set up by hand, for what does not depend on how its lengths came
// about.
void HandMade(TZugFeder &f, const char *eye1, const char *eye2, double di) {
  f.Eye(Cell::Oese1).Oese = Eye(eye1);
  f.Eye(Cell::Oese2).Oese = Eye(eye2);
  f.Float(Cell::Di).Value = di;
  f.Float(Cell::Zug::LH1).Value = 0.9 * di;
  f.Float(Cell::Zug::LH2).Value = 0.7 * di;
}

TEST(EyeAdjustment, OpensWithTheSpringsEyesAndFigures) {
  TZugFeder f;
  Design(f, true, 10);
  f.Float(Cell::Zug::LH1).Value = 4.5;
  f.Float(Cell::Zug::LH2).Value = 12;
  f.Float(Cell::Zug::NfW1).Value = 0.5;
  f.Float(Cell::Zug::m1).Value = 2;
  f.Float(Cell::Zug::m2).Value = 3;

  const TEyeAdjustment dialog(f);
  EXPECT_EQ(dialog.Shape(1), Eye("GD"));
  EXPECT_EQ(dialog.Shape(2), Eye("GD"));
  EXPECT_EQ(dialog.Height(1), 4.5);
  EXPECT_EQ(dialog.Coils(1), 0.5);
  EXPECT_EQ(dialog.Opening(2), 3);
  const TEyeFigures figures = dialog.Figures();
  EXPECT_FALSE(figures.LengthFollowsEyes);
  EXPECT_EQ(figures.Mode, "Anpassung mit vorgegebener Länge L0");
  EXPECT_EQ(figures.DiText, "Di = 15.00 mm");
  EXPECT_EQ(figures.Rule[0], "LH / Di = 0.8..1.1");
  EXPECT_EQ(figures.RatioText[0], "0.300");
  EXPECT_EQ(figures.RatioText[1], "0.800");
  EXPECT_TRUE(figures.Marked[0]);
  EXPECT_FALSE(figures.Marked[1]);
  EXPECT_EQ(figures.SumText, "16.50");
  EXPECT_EQ(figures.TargetText, "10.00");
  EXPECT_TRUE(figures.AutoAdjust);
}

TEST(EyeAdjustment, WithFixedL0TheOtherHeightKeepsTheSum) {
  TZugFeder f;
  Design(f, true, 10);
  TEyeAdjustment dialog(f);
  dialog.TypeHeight(1, 4);
  EXPECT_DOUBLE_EQ(dialog.Height(2), 6);
  EXPECT_EQ(dialog.Figures().SumText, "10.00");
  dialog.TypeHeight(2, 7.5);
  EXPECT_DOUBLE_EQ(dialog.Height(1), 2.5);

  // Unticked, a typed height stands alone.
  dialog.SetAutoAdjust(false);
  dialog.TypeHeight(1, 4);
  EXPECT_DOUBLE_EQ(dialog.Height(2), 7.5);
  EXPECT_EQ(dialog.Figures().SumText, "11.50");
}

TEST(EyeAdjustment, SplitEvenlyHalvesTheTarget) {
  TZugFeder f;
  Design(f, true, 9);
  TEyeAdjustment dialog(f);
  dialog.SplitEvenly();
  EXPECT_DOUBLE_EQ(dialog.Height(1), 4.5);
  EXPECT_DOUBLE_EQ(dialog.Height(2), 4.5);
  // 4.5 / 15 = 0.3 breaks the "GD" rule on both sides.
  const TEyeFigures figures = dialog.Figures();
  EXPECT_TRUE(figures.Marked[0]);
  EXPECT_TRUE(figures.Marked[1]);
  EXPECT_EQ(figures.SumText, "9.00");
}

TEST(EyeAdjustment, WhenL0FollowsTheEyesOkMovesTheLengths) {
  TZugFeder f;
  Design(f, false);
  const double lk = f.Val(Cell::Zug::Lk);
  const double s2 = f.Val(Cell::s2);
  ASSERT_NE(s2, 0);
  ASSERT_EQ(f.Val(Cell::s1), 0);

  TEyeAdjustment dialog(f);
  const TEyeFigures opened = dialog.Figures();
  EXPECT_TRUE(opened.LengthFollowsEyes);
  EXPECT_EQ(opened.Mode, "Freie Anpassung (Federlänge L0 wird angeglichen)");
  EXPECT_EQ(opened.TargetText, "");
  EXPECT_FALSE(opened.AutoAdjust);
  dialog.SetAutoAdjust(true); // the box is hidden: nothing to tick
  EXPECT_FALSE(dialog.Figures().AutoAdjust);

  dialog.TypeHeight(1, 9);
  dialog.TypeHeight(2, 13);
  EXPECT_DOUBLE_EQ(dialog.Height(1), 9);
  dialog.Confirm();
  EXPECT_DOUBLE_EQ(f.Val(Cell::L0), lk + 22);
  EXPECT_DOUBLE_EQ(f.Val(Cell::L2), lk + 22 + s2);
  EXPECT_EQ(f.Val(Cell::L1), 0);
  EXPECT_EQ(f.Val(Cell::Zug::Lk), lk); // not recalculated
  EXPECT_FALSE(HasMessage(f, "Ösenanpassung durchführen"));
}

TEST(EyeAdjustment, OkTakesShapesHeightsAndOpeningsAndRechecks) {
  TZugFeder f;
  Design(f, true, 10);
  const double l0 = f.Val(Cell::L0);
  TEyeAdjustment dialog(f);
  ASSERT_TRUE(dialog.SelectShape(1, Eye("HD")));
  dialog.TypeHeight(1, 6); // 0.4 for "HD" (0.55..0.8): marked
  dialog.TypeOpening(1, 2.5);
  dialog.TypeOpening(2, -1); // the field takes no sign
  // Nothing reaches the spring before "OK", so a cancelled dialog changes
  // nothing.
  EXPECT_EQ(f.Eye(Cell::Oese1).Oese, Eye("GD"));
  EXPECT_NE(f.Val(Cell::Zug::LH1), 6);

  dialog.Confirm();
  EXPECT_EQ(f.Eye(Cell::Oese1).Oese, Eye("HD"));
  EXPECT_EQ(f.Eye(Cell::Oese2).Oese, Eye("GD"));
  EXPECT_EQ(f.Val(Cell::Zug::LH1), 6);
  EXPECT_DOUBLE_EQ(f.Val(Cell::Zug::LH2), 4);
  EXPECT_EQ(f.Val(Cell::Zug::m1), 2.5);
  EXPECT_EQ(f.Val(Cell::Zug::m2), 0);
  EXPECT_EQ(f.Val(Cell::L0), l0); // fixed
  // The sum fits L0 - Lk now, but both heights break their rules.
  EXPECT_FALSE(HasMessage(f, "Ösenanpassung durchführen"));
  EXPECT_TRUE(HasMessage(f, "Ösenhöhenfaktor außerhalb der Toleranz"));
}

TEST(EyeAdjustment, MarksRatiosOutsideTheShapesRule) {
  const struct {
    const char *Code;
    double Ratio;
    bool Marked;
  } cases[] = {
      {"HD", 0.9, true},  {"HD", 0.7, false},     {"GD", 0.795, false},
      {"GD", 0.79, true}, {"GDSH", 1.105, false}, {"HK", 5, false}, // no rule
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Code << " " << c.Ratio);
    TZugFeder f;
    HandMade(f, c.Code, "GD", 20);
    TEyeAdjustment dialog(f);
    dialog.SetAutoAdjust(false);
    dialog.TypeHeight(1, c.Ratio * 20);
    EXPECT_EQ(dialog.Figures().Marked[0], c.Marked);
  }
}

TEST(EyeAdjustment, WithoutDiRatiosShowDashesAndMarksKeepTheirState) {
  TZugFeder f;
  HandMade(f, "HD", "HD", 20); // 0.9 marked, 0.7 not
  TEyeAdjustment dialog(f);
  dialog.SetAutoAdjust(false);
  f.Float(Cell::Di).Value = 0;
  dialog.TypeHeight(1, 14); // would be 0.7 with the old Di
  dialog.TypeHeight(2, 18);
  const TEyeFigures figures = dialog.Figures();
  EXPECT_EQ(figures.RatioText[0], "---");
  EXPECT_EQ(figures.Ratio[0], 0);
  EXPECT_TRUE(figures.Marked[0]);
  EXPECT_FALSE(figures.Marked[1]);
  EXPECT_EQ(figures.DiText, "Di = 0.00 mm");
}

TEST(EyeAdjustment, OffersOnlyShapesOfTheSameKind) {
  const struct {
    const char *Spring; // the spring's eye 1
    std::vector<int> Types;
  } cases[] = {
      {"GD", {1, 2, 3, 4, 5, 6, 7, 8, 13}},
      {"HKER", {9, 10, 11, 12}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Spring);
    TZugFeder f;
    HandMade(f, c.Spring, "GD", 20);
    TEyeAdjustment dialog(f);
    TStringList list;
    dialog.OfferedShapes(1, list);
    std::vector<int> types;
    for (int i = 0; i < list.Count(); ++i)
      types.push_back(TLstOese::ItemAt(list, i)->Typ);
    EXPECT_EQ(types, c.Types);
    // A shape of the other kind or "Keine Öse" cannot be selected.
    EXPECT_FALSE(dialog.SelectShape(1, Eye(c.Types[0] < 9 ? "GBER" : "GD")));
    EXPECT_FALSE(dialog.SelectShape(1, Eye("KEINE")));
    EXPECT_EQ(dialog.Shape(1), Eye(c.Spring));
  }
}

// --- the command line's entry point
// ------------------------------------------------------------

TEST(AdjustEyes, AppliesTheChangesAsTheDialogWould) {
  struct TCase {
    const char *Name;
    TEyeChanges Changes;
    double LH1, LH2;
  };
  // L0 - Lk = 10; the heights after the design are 12 each (0.8 * Di).
  const TCase cases[] = {
      {"LH1 alone, LH2 follows", {.LH1 = 4}, 4, 6},
      {"LH2 alone, LH1 follows", {.LH2 = 3}, 7, 3},
      {"both typed are both kept", {.LH1 = 4, .LH2 = 5}, 4, 5},
      {"unticked, LH1 alone", {.AutoAdjust = false, .LH1 = 4}, 4, 12},
      {"even", {.Even = true}, 5, 5},
      {"even, then LH1", {.Even = true, .LH1 = 4.5}, 4.5, 5.5},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TZugFeder f;
    Design(f, true, 10);
    ASSERT_DOUBLE_EQ(f.Val(Cell::Zug::LH1), 12);
    const TEyeAdjustResult result = AdjustEyes(f, c.Changes);
    EXPECT_EQ(result.Status, TEyeAdjustStatus::Adjusted);
    EXPECT_DOUBLE_EQ(f.Val(Cell::Zug::LH1), c.LH1);
    EXPECT_DOUBLE_EQ(f.Val(Cell::Zug::LH2), c.LH2);
    EXPECT_EQ(result.Figures.TargetText, "10.00");
  }
}

TEST(AdjustEyes, RefusedChangesLeaveTheSpringAlone) {
  struct TCase {
    const char *Name;
    const char *Eye1; // the spring's eyes
    const char *Eye2;
    TEyeChanges Changes;
    TEyeAdjustStatus Status;
  };
  const TCase cases[] = {
      {"no eyes", "KEINE", "KEINE", {.LH1 = 4}, TEyeAdjustStatus::NoEyes},
      {"end piece for a bent eye",
       "GD",
       "GD",
       {.Oese1 = Eye("HKER"), .LH1 = 4},
       TEyeAdjustStatus::ShapeNotOffered1},
      {"no eye at one end",
       "GD",
       "HKER",
       {.Oese1 = Eye("HD"), .Oese2 = Eye("KEINE"), .LH1 = 4},
       TEyeAdjustStatus::ShapeNotOffered2},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TZugFeder f;
    HandMade(f, c.Eye1, c.Eye2, 20);
    f.Float(Cell::Zug::m1).Value = 1;
    EXPECT_EQ(AdjustEyes(f, c.Changes).Status, c.Status);
    EXPECT_EQ(f.Eye(Cell::Oese1).Oese, Eye(c.Eye1));
    EXPECT_EQ(f.Eye(Cell::Oese2).Oese, Eye(c.Eye2));
    EXPECT_EQ(f.Val(Cell::Zug::LH1), 18);
    EXPECT_TRUE(f.Meldungen.empty()); // not rechecked
  }
}

} // namespace
} // namespace dodovir
