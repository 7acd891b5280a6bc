// Wire diameter and coil adjustments of a calculated spring of any type.
#include "calc/common/Adjustments.h"

#include <string>

#include "calc/common/EyePosition.h"
#include "calc/common/WireDiameters.h"
#include "model/Controls.h"
#include "model/Feder.h"
#include "model/Materials.h"
#include "model/Trace.h"
#include "support/NumberText.h"

namespace dodovir {

namespace {

// The trace line, the change, the calculation, a failure line when it fails, the trace written.
template <typename TChange>
bool Recalculate(TFeder& feder, const char* what, bool dComputed, bool design, TChange change) {
  const std::string title = TraceTitle(feder.FederArt, what);
  if (title.empty()) return false;
  TraceAdd(title);
  change();
  const bool ok = feder.Calculate(dComputed, design);
  if (!ok) TraceAdd("Berechnung unvollständig");
  TraceSave();
  return ok;
}

}  // namespace

void StandardWireChoices(const TFeder& feder, IStringList& list, char decimalChar) {
  list.Clear();
  const TWerkstoff* material = feder.WSCtrl.Werkstoff;
  if (material != nullptr) {
    NextWireDiameter(material->Klasse, &list, feder.Val(Cell::d), decimalChar);
  }
}

double StandardWireChoiceValue(std::string_view text) {
  const std::string_view number = text.substr(0, text.find('='));
  const char decimalChar = number.find('.') != std::string_view::npos ? '.' : ',';
  return StrToFloatDec(number, decimalChar);
}

double NextStandardWire(const TFeder& feder) {
  const TWerkstoff* material = feder.WSCtrl.Werkstoff;
  if (material == nullptr) return 0;
  return NextWireDiameter(material->Klasse, nullptr, feder.Val(Cell::d));
}

bool ApplyStandardWire(TFeder& feder, double d) {
  return Recalculate(feder, "Drahtanpassung", false, true, [&] {
    TFloatCtrl& wire = feder.Float(Cell::d);
    // Given before reading the controls, so the form's d field is editable and read like an input.
    wire.Given = true;
    wire.UpdateEditState();
    feder.ReadControls();
    wire.SetValue(d);
  });
}

bool AdjustCoils(TFeder& feder, double n, double ntMinusN, bool dComputed) {
  return Recalculate(feder, "Windungsanpassung", dComputed, false, [&] {
    feder.ReadControls();
    feder.Float(Cell::n).SetValue(n);
    // A torsion spring's end coils are no input of the dialog.
    if (feder.FederArt != ArtSchenkel) feder.Float(Cell::ntMinusN).SetValue(ntMinusN);
  });
}

double EyePositionOf(const TFeder& feder, double n) {
  switch (feder.FederArt) {
    case ArtZug:
      return EyePosition(feder.Eye(Cell::Oese1).Oese, feder.Eye(Cell::Oese2).Oese, n);
    case ArtSchenkel: return LegPositionOf(n);
    default: return 0;
  }
}

double CoilsForEyePosition(const TFeder& feder, double angle, double startN) {
  switch (feder.FederArt) {
    case ArtZug:
      return CoilsFromEyePosition(feder.Eye(Cell::Oese1).Oese, feder.Eye(Cell::Oese2).Oese, angle,
                                  startN);
    case ArtSchenkel: return CoilsForLegPosition(angle, startN);
    default: return startN;
  }
}

// --- torsion leg position -----------------------------------------------------------------------

// A leg turns with the coils as the eyes of a tension spring do when neither is raised; the eye
// cells of a torsion spring mean nothing.
double LegPositionOf(double n) { return EyePosition(nullptr, nullptr, n); }

double CoilsForLegPosition(double angle, double startN) {
  return CoilsFromEyePosition(nullptr, nullptr, angle, startN);
}

}  // namespace dodovir
