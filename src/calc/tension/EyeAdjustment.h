// The eye adjustment of a calculated tension spring as operations on the spring: the figures the
// dialog shows, the changes it allows and what "OK" does, so that the dialog and the command line
// adjust eyes the same way.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace dodovir {

class IStringList;
class TOese;
class TZugFeder;

// What the dialog shows besides its fields. Texts write numbers with a point, whatever the locale.
struct TEyeFigures {
  // L0 follows the eyes ("Freie Anpassung"); otherwise L0 is fixed and the sum has a target.
  bool LengthFollowsEyes = false;
  std::string Mode;    // the adjustment mode as the dialog names it
  std::string DiText;  // "Di = 12.50 mm"
  // Per eye (index 0 for eye 1): the LH/Di rule of the selected shape, the actual ratio LH / Di
  // (0 and "---" when Di is 0) and whether the rule mark "* " stands beside it.
  std::array<std::string, 2> Rule;
  std::array<double, 2> Ratio{};
  std::array<std::string, 2> RatioText;
  std::array<bool, 2> Marked{};
  double Sum = 0;  // LH1 + LH2
  std::string SumText;
  double Target = 0;        // L0 - Lk
  std::string TargetText;   // empty while L0 follows the eyes, when the dialog hides the target
  bool AutoAdjust = false;  // "LH1, LH2 automatisch anpassen" ticked
};

// The dialog's state for one spring, from opening to "OK". Nothing reaches the spring before
// Confirm. Eyes are numbered 1 and 2; any other number is ignored.
class TEyeAdjustment {
 public:
  // Fills the fields from the spring as the dialog opens: the eye shapes, LH, the non-springing
  // coils (shown only) and the openings m; the automatic split is ticked exactly when L0 is fixed.
  explicit TEyeAdjustment(TZugFeder& feder);

  // The shapes offered for an eye: those of the kind of the spring's eye there (bent from the
  // wire, or an end piece), never "Keine Öse".
  void OfferedShapes(int eye, IStringList& list) const;
  // Selects an offered shape; false, and nothing changes, for a shape not offered.
  bool SelectShape(int eye, TOese* shape);

  // An eye height typed by the user. With the automatic split ticked the other height follows, so
  // that LH1 + LH2 stays L0 - Lk. No height is refused; one outside the rule is only marked. A
  // value that is no number reads as 0, as the field reads it.
  void TypeHeight(int eye, double height);
  // An eye opening typed by the user; the field takes no sign, so a negative one reads as 0.
  void TypeOpening(int eye, double opening);
  // Ticks or unticks the automatic split. It stays unticked while L0 follows the eyes, where the
  // dialog hides the box.
  void SetAutoAdjust(bool on);
  // "LH1, LH2 einmitteln": both heights become (L0 - Lk) / 2.
  void SplitEvenly();

  TOese* Shape(int eye) const;
  double Height(int eye) const;
  double Coils(int eye) const;
  double Opening(int eye) const;
  TEyeFigures Figures() const;

  // "OK": the spring takes the shapes, heights and openings (not the coils, which the dialog only
  // shows); when L0 follows the eyes, L0, L1 and L2 move to the new heights; then the spring's
  // checks rebuild its messages. The spring is not recalculated.
  void Confirm();

 private:
  struct TEnd {
    TOese* Shape = nullptr;
    bool EndPiece = false;  // the kind offered, fixed when the dialog opens
    double Height = 0, Coils = 0, Opening = 0;
    bool Marked = false;
  };
  static bool ValidEye(int eye) { return eye == 1 || eye == 2; }
  TEnd& End(int eye) { return Ends_[eye - 1]; }
  const TEnd& End(int eye) const { return Ends_[eye - 1]; }
  double Di() const;
  double Target() const;
  void SetHeight(int eye, double height);  // the field's change event without typing
  void UpdateMark(int eye);

  TZugFeder& Feder_;
  std::array<TEnd, 2> Ends_;
  bool LengthFollowsEyes_ = false;
  bool AutoAdjust_ = false;
};

// A set of changes for the command line, applied in the dialog's terms.
struct TEyeChanges {
  TOese* Oese1 = nullptr;  // a new shape for eye 1; nullptr keeps the spring's
  TOese* Oese2 = nullptr;
  std::optional<bool> AutoAdjust{};  // tick or untick the automatic split first
  bool Even = false;               // split L0 - Lk evenly before any height is typed
  // Heights and openings typed. A height typed alone lets the other follow when the automatic
  // split is ticked; two heights are both kept as typed.
  std::optional<double> LH1{}, LH2{}, m1{}, m2{};
};

enum class TEyeAdjustStatus {
  Adjusted,
  NoEyes,            // the spring has "Keine Öse": the dialog is never offered
  ShapeNotOffered1,  // the new shape of eye 1 is of the other kind, or "Keine Öse"
  ShapeNotOffered2,
};

struct TEyeAdjustResult {
  TEyeAdjustStatus Status = TEyeAdjustStatus::Adjusted;
  TEyeFigures Figures;  // as the dialog showed them at "OK" (or as it opened, when refused)
};

// Opens the adjustment on the spring, applies the changes and confirms them. A refused change
// leaves the spring untouched.
TEyeAdjustResult AdjustEyes(TZugFeder& feder, const TEyeChanges& changes);

}  // namespace dodovir
