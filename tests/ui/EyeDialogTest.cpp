// The eye adjustment dialog on tension springs designed by the core: what it shows as it opens,
// the automatic split, "einmitteln", the rule markers, both length modes, and that only "OK"
// reaches the spring, the same way as the core's eye adjustment does.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "TensionFormHarness.h"
#include "calc/tension/EyeAdjustment.h"
#include "model/StringList.h"
#include "support/NumberText.h"
#include "ui/EyeDialog.h"

namespace dodovir::test {

namespace {

// Runs `answer` on the dialog when it would be shown modally; the dialog's result is returned.
class TAnswered {
 public:
  // The hook counts each showing and casts to TFrmOesen, since it is installed only around this
  // dialog. It runs the answer and returns dialog.result(). A click on OK or cancel inside the
  // answer thus becomes the result of Execute, and an answer that clicks nothing leaves QDialog's
  // initial result of 0, Rejected.
  explicit TAnswered(std::function<void(TFrmOesen&)> answer) {
    SetDialogHook([this, answer](QDialog& dialog) {
      ++Shown;
      answer(static_cast<TFrmOesen&>(dialog));
      return dialog.result();
    });
  }
  // Copying is deleted because the hook's lambda captures this. The destructor clears the hook.
  ~TAnswered() { SetDialogHook({}); }
  TAnswered(const TAnswered&) = delete;
  TAnswered& operator=(const TAnswered&) = delete;
  int Shown = 0;
};

// Runs the core's pre-input and then clears Modified, so later checks of Modified see only what
// the dialog did. The result of AcceptTensionPreInput is not checked.
TZugFeder& Designed(TZugFeder& spring, TTensionPreInput in) {
  AcceptTensionPreInput(spring, in);
  spring.Modified = false;
  return spring;
}

// With L0 0 the length is left to follow the eyes, which the core reports as LengthFollowsEyes.
TTensionPreInput WithoutLength() {
  TTensionPreInput in = StandardTensionInput();
  in.L0 = 0;
  return in;
}

QString Label(QWidget& dialog, const char* name) { return ChildOf<QLabel>(dialog, name).text(); }
void Click(QWidget& dialog, const char* name) {
  QTest::mouseClick(&ChildOf<QPushButton>(dialog, name), Qt::LeftButton);
}

// Every widget is compared with TEyeAdjustment built on the same spring: fixed length with
// GD/HKER, free length with HD/EN. The answer clicks nothing, so Execute returns Rejected.
TEST(EyeDialog, OpensWithTheSpringsFiguresAndOnlyShapesOfTheSameKind) {
  struct TCase {
    const char* Eye1;
    const char* Eye2;
    bool FixedLength;
  };
  for (const TCase& c : {TCase{"GD", "HKER", true}, TCase{"HD", "EN", false}}) {
    SCOPED_TRACE(std::string(c.Eye1) + " " + c.Eye2);
    TTensionPreInput in = c.FixedLength ? StandardTensionInput() : WithoutLength();
    in.Oese1 = LstOese().FindByCode(c.Eye1);
    in.Oese2 = LstOese().FindByCode(c.Eye2);
    in.NfW2 = 1.5;
    TZugFeder spring;
    Designed(spring, in);
    const TEyeAdjustment core(spring);
    const TEyeFigures figures = core.Figures();
    // Guards the case table, since the fixed-length flag is only derived from L0 through the core.
    ASSERT_EQ(figures.LengthFollowsEyes, !c.FixedLength);

    TAnswered answered([&](TFrmOesen& dialog) {
      EXPECT_EQ(dialog.windowTitle(), "Ösenanpassung");
      EXPECT_EQ(dialog.property("helpContext").toInt(), 2005);
      EXPECT_EQ(Label(dialog, "LblAnpassung").toStdString(), figures.Mode);
      EXPECT_EQ(Label(dialog, "LblDi").toStdString(), figures.DiText);
      for (int eye = 1; eye <= 2; ++eye) {
        const std::string n = std::to_string(eye);
        // The combo lists exactly the core's offered shapes for that eye, in the same order, with
        // the core's current shape selected.
        auto& combo = ChildOf<TComboBox>(dialog, ("CmbOeseForm" + n).c_str());
        TStringList offered;
        core.OfferedShapes(eye, offered);
        ASSERT_EQ(combo.count(), offered.Count());
        for (int i = 0; i < combo.count(); ++i)
          EXPECT_EQ(combo.itemText(i).toStdString(), offered.TextAt(i));
        EXPECT_EQ(combo.currentText().toStdString(), core.Shape(eye)->Name);
        ExpectShowsValue(ChildOf<TNumEdit>(dialog, ("EdtLH" + n).c_str()), core.Height(eye));
        ExpectShowsValue(ChildOf<TNumEdit>(dialog, ("EdtNfW" + n).c_str()), core.Coils(eye));
        EXPECT_FALSE(ChildOf<TNumEdit>(dialog, ("EdtNfW" + n).c_str()).isEnabled());
        EXPECT_EQ(Label(dialog, ("LblLhDef" + n).c_str()).toStdString(), figures.Rule[eye - 1]);
        EXPECT_EQ(Label(dialog, ("LblLH" + n + "zuDi").c_str()).toStdString(),
                  figures.RatioText[eye - 1]);
        EXPECT_EQ(!ChildOf<QLabel>(dialog, ("LblCheck" + n).c_str()).isHidden(),
                  figures.Marked[eye - 1]);
      }
      EXPECT_EQ(Label(dialog, "LblSummeLH").toStdString(), figures.SumText);
      // The target and the automatic split only where L0 is fixed.
      EXPECT_EQ(!ChildOf<QLabel>(dialog, "LblSollSumLH").isHidden(), c.FixedLength);
      EXPECT_EQ(!ChildOf<QLabel>(dialog, "LblL0MinusLk").isHidden(), c.FixedLength);
      EXPECT_EQ(Label(dialog, "LblSollSumLH").toStdString(), figures.TargetText);
      auto& automatic = ChildOf<QCheckBox>(dialog, "ChbAutoPass");
      EXPECT_EQ(!automatic.isHidden(), c.FixedLength);
      EXPECT_EQ(automatic.isChecked(), c.FixedLength);
    });
    TFrmOesen dialog;
    EXPECT_EQ(dialog.Execute(&spring), int{QDialog::Rejected});
    EXPECT_EQ(answered.Shown, 1);
  }
  // Without a spring nothing is shown.
  TAnswered answered([](TFrmOesen&) {});
  TFrmOesen dialog;
  // Execute(nullptr) returns NoSpring without a modal run, so the hook never fires.
  EXPECT_EQ(dialog.Execute(nullptr), TFrmOesen::NoSpring);
  EXPECT_EQ(answered.Shown, 0);
}

// The dialog's steps are replayed on a second spring through TEyeAdjustment's own calls, in the
// same order. On OK both springs must match. On cancel the replay is skipped, so the dialog must
// leave the spring exactly as designed.
TEST(EyeDialog, TypedHeightKeepsTheTargetAndEinmittelnSplitsIt) {
  for (const bool confirm : {true, false}) {
    SCOPED_TRACE(confirm ? "OK" : "Abbrechen");
    TZugFeder spring;
    Designed(spring, StandardTensionInput());
    // While the automatic split is on, both heights add up to L0 − Lk. The sum label shows it to
    // two decimals.
    const double target = spring.Val(Cell::L0) - spring.Val(Cell::Zug::Lk);
    const QString targetText = QString::fromStdString(FloatToStrDec(target, 2, '.'));

    TAnswered answered([&](TFrmOesen& dialog) {
      auto& lh1 = ChildOf<TNumEdit>(dialog, "EdtLH1");
      auto& lh2 = ChildOf<TNumEdit>(dialog, "EdtLH2");
      // The other height follows what is typed; the sum stays the target.
      TypeInto(lh1, "20");
      ExpectShowsValue(lh2, target - 20);
      EXPECT_EQ(Label(dialog, "LblSummeLH"), targetText);
      TypeInto(lh2, "15,5");
      ExpectShowsValue(lh1, target - 15.5);
      EXPECT_EQ(Label(dialog, "LblSummeLH"), targetText);
      // After einmitteln each height is half the target.
      Click(dialog, "BtnMitteln");
      ExpectShowsValue(lh1, target / 2);
      ExpectShowsValue(lh2, target / 2);
      // Unticked, a height is typed alone.
      ChildOf<QCheckBox>(dialog, "ChbAutoPass").click();
      // The other height keeps target/2, so the sum label becomes 10 + target/2 instead of the
      // target.
      TypeInto(lh1, "10");
      ExpectShowsValue(lh2, target / 2);
      EXPECT_EQ(Label(dialog, "LblSummeLH").toStdString(), FloatToStrDec(10 + target / 2, 2, '.'));
      ChooseEyeIn(ChildOf<TComboBox>(dialog, "CmbOeseForm2"), "DD");
      TypeInto(ChildOf<TNumEdit>(dialog, "EdtM1"), "3");
      Click(dialog, confirm ? "BtnOK" : "BtnAbbruch");
    });
    TFrmOesen dialog;
    EXPECT_EQ(dialog.Execute(&spring), confirm ? TFrmOesen::Confirmed : int{QDialog::Rejected});

    TZugFeder core;
    Designed(core, StandardTensionInput());
    if (confirm) {
      TEyeAdjustment adjustment(core);
      adjustment.TypeHeight(1, 20);
      adjustment.TypeHeight(2, 15.5);
      adjustment.SplitEvenly();
      adjustment.SetAutoAdjust(false);
      adjustment.TypeHeight(1, 10);
      adjustment.SelectShape(2, LstOese().FindByCode("DD"));
      adjustment.TypeOpening(1, 3);
      adjustment.Confirm();
    }
    ExpectSameTensionSpring(spring, core);
    // Modified was cleared by Designed, so it turns true only through OK.
    EXPECT_EQ(spring.Modified, confirm);
    if (confirm) {
      EXPECT_DOUBLE_EQ(spring.Val(Cell::Zug::LH1), 10);
      EXPECT_DOUBLE_EQ(spring.Val(Cell::Zug::m1), 3);
    }
  }
}

// Typing LH1 12 leaves LH2 as designed. OK then sets L0 to Lk + 12 + LH2, and L1 and L2 move with
// L0 so the travels s1 and s2 stay.
TEST(EyeDialog, WithLengthFollowingTheEyesOkMovesL0) {
  TZugFeder spring;
  Designed(spring, WithoutLength());
  const double lh2 = spring.Val(Cell::Zug::LH2);
  const double s1 = spring.Val(Cell::s1), s2 = spring.Val(Cell::s2);
  TAnswered answered([&](TFrmOesen& dialog) {
    TypeInto(ChildOf<TNumEdit>(dialog, "EdtLH1"), "12");
    ExpectShowsValue(ChildOf<TNumEdit>(dialog, "EdtLH2"), lh2);
    Click(dialog, "BtnOK");
  });
  TFrmOesen dialog;
  ASSERT_EQ(dialog.Execute(&spring), TFrmOesen::Confirmed);
  EXPECT_DOUBLE_EQ(spring.Val(Cell::Zug::LH1), 12);
  EXPECT_DOUBLE_EQ(spring.Val(Cell::Zug::LH2), lh2);
  EXPECT_NEAR(spring.Val(Cell::L0), spring.Val(Cell::Zug::Lk) + 12 + lh2, 1e-9);
  // The working points keep their travels.
  EXPECT_NEAR(spring.Val(Cell::L1) - spring.Val(Cell::L0), s1, 1e-9);
  EXPECT_NEAR(spring.Val(Cell::L2) - spring.Val(Cell::L0), s2, 1e-9);
}

// The marker shows when LH/Di breaks the shape's rule. HD is marked at 0.9 but not at 0.7, and GD
// is marked at 1.2 but not at 0.9.
TEST(EyeDialog, MarkerShowsAHeightOutsideTheShapesRule) {
  struct TCase {
    const char* Code;
    double Ratio;
    bool Marked;
  };
  const TCase cases[] = {
      {"HD", 0.9, true}, {"HD", 0.7, false}, {"GD", 0.9, false}, {"GD", 1.2, true}};
  TZugFeder spring;
  Designed(spring, StandardTensionInput());
  const double di = spring.Val(Cell::Di);
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Code) + " " + std::to_string(c.Ratio));
    // The height is typed rounded to three decimals with a comma, so the expected ratio is
    // computed from the typed text, not from c.Ratio.
    const std::string typed = FloatToStrDec(c.Ratio * di, 3, ',');
    TAnswered answered([&](TFrmOesen& dialog) {
      ChooseEyeIn(ChildOf<TComboBox>(dialog, "CmbOeseForm1"), c.Code);
      TypeInto(ChildOf<TNumEdit>(dialog, "EdtLH1"), typed.c_str());
      EXPECT_EQ(!ChildOf<QLabel>(dialog, "LblCheck1").isHidden(), c.Marked);
      EXPECT_EQ(Label(dialog, "LblLH1zuDi").toStdString(),
                FloatToStrDec(StrToFloatDec(typed, ',') / di, 3, '.'));
      // The shape is held against the rule at once, with the height as it stands.
      ChooseEyeIn(ChildOf<TComboBox>(dialog, "CmbOeseForm1"), "DD");
      // After switching to DD the marker follows CheckLHDi for DD with the ratio of the height
      // already in the field.
      EXPECT_EQ(!ChildOf<QLabel>(dialog, "LblCheck1").isHidden(),
                !TLstOese::CheckLHDi(LstOese().FindByCode("DD"), StrToFloatDec(typed, ',') / di));
    });
    TFrmOesen dialog;
    dialog.Execute(&spring);
  }

  // Without Di there is no ratio; the marker keeps its state.
  TZugFeder flat;
  TAnswered answered([](TFrmOesen& dialog) {
    EXPECT_EQ(Label(dialog, "LblLH1zuDi"), "---");
    EXPECT_EQ(Label(dialog, "LblLH2zuDi"), "---");
    TypeInto(ChildOf<TNumEdit>(dialog, "EdtLH1"), "100");
    EXPECT_EQ(Label(dialog, "LblLH1zuDi"), "---");
    EXPECT_TRUE(ChildOf<QLabel>(dialog, "LblCheck1").isHidden());
  });
  TFrmOesen dialog;
  dialog.Execute(&flat);
  // The dialog does open for a spring that went through no pre-input, unlike for a null spring.
  EXPECT_EQ(answered.Shown, 1);
}

}  // namespace

}  // namespace dodovir::test
