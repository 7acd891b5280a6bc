// The adjustments after a calculation: the standard wire offered and applied must come from the
// material's series and make d an input, and a coil adjustment must keep the chosen n as input
// for the spring types whose dialog takes it, with the log telling what was done.
#include "calc/common/Adjustments.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/compression/CompressionPreInput.h"
#include "calc/compression/CompressionSpring.h"
#include "calc/SpyFeder.h"
#include "calc/tension/TensionSpring.h"
#include "calc/torsion/TorsionSpring.h"
#include "model/Eyes.h"
#include "model/FakeControls.h"
#include "model/Materials.h"
#include "model/StringList.h"

namespace dodovir {
namespace {

TWerkstoff* Material(const char* code) { return LstWerkstoff().FindByCode(code); }

std::vector<std::string> Texts(const TStringList& list) {
  std::vector<std::string> texts;
  for (const TStringList::TItem& item : list.Items) texts.push_back(item.Text);
  return texts;
}

TEST(StandardWire, ChoicesAndNextFollowTheMaterialsSeries) {
  struct TCase {
    const char* Material;  // nullptr: none
    char DecimalChar;
    std::vector<std::string> Choices;
    double Next;
  };
  // 0.25 is below class B's series, which starts at 0.3, and a standard value of class C.
  const TCase cases[] = {
      {nullptr, ',', {}, 0},
      {"02", ',', {"0,30", "0,32", "0,34", "0,36"}, 0.3},
      {"04", '.', {"0.22", "0.25", "0.28", "0.30", "0.32", "0.34"}, 0.28},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Material ? c.Material : "no material");
    TDruckFeder f;
    f.WSCtrl.Werkstoff = c.Material ? Material(c.Material) : nullptr;
    f.Float(Cell::d).Value = 0.25;
    TStringList list;
    list.Add("left over", nullptr);
    StandardWireChoices(f, list, c.DecimalChar);
    EXPECT_EQ(Texts(list), c.Choices);
    EXPECT_EQ(NextStandardWire(f), c.Next);
  }
}

TEST(StandardWire, ChoiceTextReadsAsDiameter) {
  const struct {
    const char* Text;
    double Value;
  } cases[] = {
      {"1,50", 1.5},     {"1.50", 1.5}, {" 2,25 ", 2.25}, {"2,25=DIN", 2.25}, {"0.8 = x", 0.8},
      {"1.234,5", 0},    {"", 0},       {"abc", 0},       {"=3", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(StandardWireChoiceValue(c.Text), c.Value) << c.Text;
}

TEST(StandardWire, ApplyMakesDAnEditableInputAndRecalculatesWithIt) {
  const test::TTraceOn trace;
  for (const bool calculated : {true, false}) {
    SCOPED_TRACE(calculated);
    TraceStart("*** Druckfeder, Berechnung");
    test::TSpyFeder<TDruckFeder> f;
    f.Result = calculated;
    f.Float(Cell::d).Value = 1.87;  // computed
    f.Float(Cell::De).Given = true;
    test::TFakeNumEdit dEdit, endCoilsEdit;
    f.Float(Cell::d).LinkControl(&dEdit);
    f.Float(Cell::d).UpdateEditState();
    f.Float(Cell::ntMinusN).LinkControl(&endCoilsEdit);
    endCoilsEdit.Value = 1.5;  // typed into the form before the dialog opened
    ASSERT_TRUE(dEdit.IsReadOnly);

    EXPECT_EQ(ApplyStandardWire(f, 1.9), calculated);
    EXPECT_EQ(f.Events, std::vector<std::string>{"Calculate(false, true)"});
    EXPECT_EQ(f.GivenAtCalculate, "DM,1,4,;LN,;FW,;KR,;MO,;FR,;WI,");
    EXPECT_EQ(f.Val(Cell::d), 1.9);
    EXPECT_EQ(f.Val(Cell::ntMinusN), 1.5);
    EXPECT_FALSE(dEdit.IsReadOnly);
    EXPECT_EQ(dEdit.Color, TControlColor::Window);
    EXPECT_EQ(dEdit.Value, 1.9);
    // The dialog continues the calculation's log rather than starting its own.
    std::vector<std::string> log = {"*** Druckfeder, Berechnung", "*** Druckfeder, Drahtanpassung"};
    if (!calculated) log.push_back("Berechnung unvollständig");
    EXPECT_EQ(test::TraceTexts(), log);
  }
}

TEST(StandardWire, AppliedDiameterStaysThroughTheCalculation) {
  TDruckFeder f;
  ASSERT_TRUE(
      AcceptCompressionPreInput(f, {.Werkstoff = Material("02"), .De = 20, .F2 = 100, .s2 = 10}));
  const double computed = f.Val(Cell::d);
  const double standard = NextStandardWire(f);
  ASSERT_GT(standard, computed);
  EXPECT_TRUE(ApplyStandardWire(f, standard));
  EXPECT_EQ(f.Val(Cell::d), standard);
  EXPECT_TRUE(f.Given(Cell::d));
}

TEST(StandardWire, SpringWithoutTypeIsLeftAlone) {
  TFeder f(ArtNone);
  EXPECT_FALSE(ApplyStandardWire(f, 2));
  EXPECT_FALSE(f.Given(Cell::d));
  EXPECT_EQ(f.Val(Cell::d), 0);
}

// Runs AdjustCoils on a spy of type T for both kinds of d and checks what the dialog must do.
template <typename T>
void CheckAdjustCoils(const char* traceName, bool takesEndCoils) {
  const test::TTraceOn trace;
  for (const bool dComputed : {true, false}) {
    for (const bool calculated : {true, false}) {
      SCOPED_TRACE(std::string(traceName) + (dComputed ? ", d computed" : ", d given") +
                   (calculated ? "" : ", incomplete"));
      TraceStart("*** earlier");
      test::TSpyFeder<T> f;
      f.Result = calculated;
      f.Float(Cell::n).Value = 5;
      f.Float(Cell::ntMinusN).Value = 3;
      f.Float(Cell::De).Given = true;
      f.Float(Cell::F2).Given = true;
      f.Float(Cell::d).Given = !dComputed;
      const std::string givenBefore = f.GetGivenList();

      EXPECT_EQ(AdjustCoils(f, 7.25, 1.5, dComputed), calculated);
      EXPECT_EQ(f.Events, std::vector<std::string>{std::string("Calculate(") +
                                                   (dComputed ? "true" : "false") + ", false)"});
      EXPECT_EQ(f.GivenAtCalculate, givenBefore);
      EXPECT_EQ(f.Val(Cell::n), 7.25);
      EXPECT_EQ(f.Val(Cell::ntMinusN), takesEndCoils ? 1.5 : 3);
      std::vector<std::string> log = {"*** earlier",
                                      std::string("*** ") + traceName + ", Windungsanpassung"};
      if (!calculated) log.push_back("Berechnung unvollständig");
      EXPECT_EQ(test::TraceTexts(), log);
    }
  }
}

TEST(AdjustCoils, SetsNAndEndCoilsAsTheTypesDialogDoes) {
  CheckAdjustCoils<TDruckFeder>("Druckfeder", true);
  CheckAdjustCoils<TZugFeder>("Zugfeder", true);
  CheckAdjustCoils<TSchenkelFeder>("Schenkelfeder", false);
}

TEST(AdjustCoils, KeepsTheChosenNThroughTheCalculation) {
  TDruckFeder f;
  ASSERT_TRUE(
      AcceptCompressionPreInput(f, {.Werkstoff = Material("02"), .De = 20, .F2 = 100, .s2 = 10}));
  const std::string given = f.GetGivenList();
  for (const double n : {6.25, 6.5}) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(AdjustCoils(f, n, 1.5, true));
    EXPECT_EQ(f.Val(Cell::n), n);
    EXPECT_EQ(f.Val(Cell::ntMinusN), 1.5);
    EXPECT_EQ(f.Val(Cell::nt), n + 1.5);
    EXPECT_EQ(f.GetGivenList(), given);
  }
}

// --- tension eye position -----------------------------------------------------------------------

TEST(EyePosition, AngleFieldAndCoilsFollowTheSpringsEyes) {
  // The coil dialog reads the eye shapes from the spring: a raised eye turns its end a quarter.
  const struct {
    const char* Eye1;
    const char* Eye2;
    double n, Shown;             // n typed, eye position shown
    double Typed, StartN, Back;  // angle typed, n when the dialog opened, n it gives
  } cases[] = {
      {"GD", "GD", 10.25, 90, 180, 10.25, 10.5},
      {"GDSH", "GD", 10, 90, 0, 10, 9.75},
      {"GD", "GDSCHH", 10.5, 270, 90, 10.5, 10},
      {"DDSH", "HKSH", 10.75, 90, 90, 10.75, 9.75},  // 270 + 180 wraps once
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Eye1) + "/" + c.Eye2);
    TZugFeder f;
    f.Eye(Cell::Oese1).Oese = LstOese().FindByCode(c.Eye1);
    f.Eye(Cell::Oese2).Oese = LstOese().FindByCode(c.Eye2);
    EXPECT_DOUBLE_EQ(EyePositionOf(f, c.n), c.Shown);
    EXPECT_DOUBLE_EQ(CoilsForEyePosition(f, c.Typed, c.StartN), c.Back);
  }
}

TEST(EyePosition, CompressionSpringHasNoAngleField) {
  TDruckFeder f;
  EXPECT_EQ(EyePositionOf(f, 10.25), 0);
  EXPECT_EQ(CoilsForEyePosition(f, 180, 10.25), 10.25);
}

// --- torsion leg position ----------------------------------------------------------------------

TEST(LegPosition, AngleFieldAndCoilsFollowEachOtherForATorsionSpring) {
  // Eye cells left over in a torsion spring must not turn its legs as raised eyes turn a hook.
  TOese raised;
  raised.Typ = 4;
  TSchenkelFeder f;
  f.Eye(Cell::Oese1).Oese = &raised;
  f.Eye(Cell::Oese2).Oese = &raised;

  const struct {
    double n, Angle;
  } shown[] = {{6.25, 90}, {6.75, 270}, {6, 0}, {0.5, 180}, {12.125, 45}};
  for (const auto& c : shown) {
    SCOPED_TRACE(c.n);
    EXPECT_DOUBLE_EQ(LegPositionOf(c.n), c.Angle);
    EXPECT_DOUBLE_EQ(EyePositionOf(f, c.n), c.Angle);
    // Typing the shown angle back gives the same n.
    EXPECT_DOUBLE_EQ(CoilsForEyePosition(f, c.Angle, c.n), c.n);
  }

  // A typed angle keeps the whole coils of StartN; a full turn and more wraps.
  const struct {
    double Angle, StartN, n;
  } typed[] = {{270, 6.25, 6.75}, {0, 6.25, 6},      {90, 6.75, 6.25},
               {360, 6.25, 6},    {450, 6.25, 6.25}, {180, 6.9, 6.5}};
  for (const auto& c : typed) {
    SCOPED_TRACE(testing::Message() << c.Angle << " with StartN " << c.StartN);
    EXPECT_DOUBLE_EQ(CoilsForLegPosition(c.Angle, c.StartN), c.n);
    EXPECT_DOUBLE_EQ(CoilsForEyePosition(f, c.Angle, c.StartN), c.n);
  }
}

}  // namespace
}  // namespace dodovir
