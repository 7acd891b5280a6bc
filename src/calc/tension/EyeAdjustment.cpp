// The eye adjustment of a calculated tension spring: the dialog's state, figures and "OK".
#include "calc/tension/EyeAdjustment.h"

#include <cmath>

#include "calc/tension/TensionPreInput.h"
#include "calc/tension/TensionSpring.h"
#include "i18n/Language.h"
#include "model/Controls.h"
#include "model/Eyes.h"
#include "support/NumberText.h"

namespace dodovir {

namespace {

// A field reads what is no number as 0.
double FieldValue(double value) { return std::isfinite(value) ? value : 0; }

// Index 0 holds eye 1, matching End(eye), which uses eye - 1.
constexpr int HeightCell[] = {Cell::Zug::LH1, Cell::Zug::LH2};
constexpr int CoilsCell[] = {Cell::Zug::NfW1, Cell::Zug::NfW2};
constexpr int OpeningCell[] = {Cell::Zug::m1, Cell::Zug::m2};
constexpr int EyeCell[] = {Cell::Oese1, Cell::Oese2};

}  // namespace

TEyeAdjustment::TEyeAdjustment(TZugFeder& feder) : Feder_(feder) {
  for (int i = 0; i < 2; ++i) {
    TEnd& end = Ends_[i];
    TOese* shape = feder.Eye(EyeCell[i]).Oese;
    // The kind is fixed from the spring's shape at opening, so OfferedShapes and SelectShape keep
    // offering that kind after a shape changes.
    end.EndPiece = shape != nullptr && shape->Einsatz;
    // The list never holds "Keine Öse", so such an eye shows no selection.
    end.Shape = shape != nullptr && !IsNoEye(shape) ? shape : nullptr;
    end.Height = feder.Val(HeightCell[i]);
    end.Coils = feder.Val(CoilsCell[i]);
    end.Opening = feder.Val(OpeningCell[i]);
  }
  LengthFollowsEyes_ = feder.LengthsFollowEyes;
  AutoAdjust_ = !LengthFollowsEyes_;
  // Marks are set once at opening, so the figures show them before anything is typed.
  for (const int eye : {1, 2}) UpdateMark(eye);
}

void TEyeAdjustment::OfferedShapes(int eye, IStringList& list) const {
  if (!ValidEye(eye)) return;
  LstOese().FillStringsOfKind(list, End(eye).EndPiece);
}

bool TEyeAdjustment::SelectShape(int eye, TOese* shape) {
  // Refuses a null shape, "Keine Öse" and a shape of the other kind, leaving the selection and
  // mark as they were.
  if (!ValidEye(eye) || shape == nullptr || IsNoEye(shape) || shape->Einsatz != End(eye).EndPiece) {
    return false;
  }
  End(eye).Shape = shape;
  UpdateMark(eye);
  return true;
}

void TEyeAdjustment::TypeHeight(int eye, double height) {
  if (!ValidEye(eye)) return;
  height = FieldValue(height);
  // 3 - eye picks the other eye. Example: L0 = 50, Lk = 30 give a target of 20, and typing 8 for
  // eye 1 sets eye 2 to 12.
  SetHeight(eye, height);
  // The other field is written, not typed into, so its change does not write back.
  if (AutoAdjust_) SetHeight(3 - eye, Target() - height);
}

void TEyeAdjustment::TypeOpening(int eye, double opening) {
  if (!ValidEye(eye)) return;
  opening = FieldValue(opening);
  End(eye).Opening = opening < 0 ? 0 : opening;
}

void TEyeAdjustment::SetAutoAdjust(bool on) { AutoAdjust_ = on && !LengthFollowsEyes_; }

void TEyeAdjustment::SplitEvenly() {
  // Example: a target of 20 gives 10 for each eye; SetHeight refreshes both marks.
  const double half = Target() / 2;
  SetHeight(1, half);
  SetHeight(2, half);
}

TOese* TEyeAdjustment::Shape(int eye) const { return ValidEye(eye) ? End(eye).Shape : nullptr; }
double TEyeAdjustment::Height(int eye) const { return ValidEye(eye) ? End(eye).Height : 0; }
double TEyeAdjustment::Coils(int eye) const { return ValidEye(eye) ? End(eye).Coils : 0; }
double TEyeAdjustment::Opening(int eye) const { return ValidEye(eye) ? End(eye).Opening : 0; }

TEyeFigures TEyeAdjustment::Figures() const {
  TEyeFigures f;
  f.LengthFollowsEyes = LengthFollowsEyes_;
  f.Mode = LengthFollowsEyes_ ? Translate(11718, "Freie Anpassung (Federlänge L0 wird angeglichen)")
                              : Translate(11719, "Anpassung mit vorgegebener Länge L0");
  const double di = Di();
  f.DiText = Feder_.Float(Cell::Di).Symbol + " = " + FloatToStrDec(di, 2, '.') + " mm";
  for (int i = 0; i < 2; ++i) {
    const TEnd& end = Ends_[i];
    f.Rule[i] = end.Shape != nullptr ? end.Shape->Regel : "";
    // Example: LH = 8 and Di = 10 give 0.8, shown as "0.800".
    f.Ratio[i] = di != 0 ? end.Height / di : 0;
    f.RatioText[i] = di != 0 ? FloatToStrDec(f.Ratio[i], 3, '.') : "---";
    f.Marked[i] = end.Marked;
  }
  f.Sum = Ends_[0].Height + Ends_[1].Height;
  f.SumText = FloatToStrDec(f.Sum, 2, '.');
  f.Target = Target();
  if (!LengthFollowsEyes_) f.TargetText = FloatToStrDec(f.Target, 2, '.');
  f.AutoAdjust = AutoAdjust_;
  return f;
}

void TEyeAdjustment::Confirm() {
  for (int i = 0; i < 2; ++i) {
    // The coils are not written back.
    Feder_.Eye(EyeCell[i]).Oese = Ends_[i].Shape;
    Feder_.Float(HeightCell[i]).Value = Ends_[i].Height;
    Feder_.Float(OpeningCell[i]).Value = Ends_[i].Opening;
  }
  // L0 moves only when the spring follows its eyes. CheckResults runs after the lengths, so its
  // messages see them.
  if (Feder_.LengthsFollowEyes) Feder_.AdjustLengthsToEyes();
  Feder_.CheckResults();
}

double TEyeAdjustment::Di() const { return Feder_.Val(Cell::Di); }

double TEyeAdjustment::Target() const { return Feder_.Val(Cell::L0) - Feder_.Val(Cell::Zug::Lk); }

void TEyeAdjustment::SetHeight(int eye, double height) {
  End(eye).Height = height;
  UpdateMark(eye);
}

void TEyeAdjustment::UpdateMark(int eye) {
  // Without Di or a shape there is nothing to hold the height against; the mark stays as it was.
  TEnd& end = End(eye);
  const double di = Di();
  // The mark is set when height / Di fails the shape's rule.
  if (di == 0 || end.Shape == nullptr) return;
  end.Marked = !TLstOese::CheckLHDi(end.Shape, end.Height / di);
}

TEyeAdjustResult AdjustEyes(TZugFeder& feder, const TEyeChanges& changes) {
  TEyeAdjustResult result;
  if (IsNoEye(feder.Eye(Cell::Oese1).Oese) || IsNoEye(feder.Eye(Cell::Oese2).Oese)) {
    result.Status = TEyeAdjustStatus::NoEyes;
    return result;
  }
  TEyeAdjustment dialog(feder);
  // Taken at opening, so a refused shape returns the figures as they first showed.
  result.Figures = dialog.Figures();
  if (changes.Oese1 != nullptr && !dialog.SelectShape(1, changes.Oese1)) {
    result.Status = TEyeAdjustStatus::ShapeNotOffered1;
    return result;
  }
  if (changes.Oese2 != nullptr && !dialog.SelectShape(2, changes.Oese2)) {
    result.Status = TEyeAdjustStatus::ShapeNotOffered2;
    return result;
  }

  // Applied in the dialog's order: tick, even split, heights, openings.
  if (changes.AutoAdjust) dialog.SetAutoAdjust(*changes.AutoAdjust);
  if (changes.Even) dialog.SplitEvenly();
  // Example with the split ticked: typing LH1 = 8 and then LH2 = 14 would otherwise reset LH1 to
  // the target minus 14.
  if (changes.LH1 && changes.LH2) {
    // Each would overwrite the other through the automatic split.
    const bool autoAdjust = dialog.Figures().AutoAdjust;
    dialog.SetAutoAdjust(false);
    dialog.TypeHeight(1, *changes.LH1);
    dialog.TypeHeight(2, *changes.LH2);
    dialog.SetAutoAdjust(autoAdjust);
  } else if (changes.LH1) {
    dialog.TypeHeight(1, *changes.LH1);
  } else if (changes.LH2) {
    dialog.TypeHeight(2, *changes.LH2);
  }
  if (changes.m1) dialog.TypeOpening(1, *changes.m1);
  if (changes.m2) dialog.TypeOpening(2, *changes.m2);

  // Read before Confirm, as the dialog showed them at "OK".
  result.Figures = dialog.Figures();
  dialog.Confirm();
  return result;
}

}  // namespace dodovir
