// The compression spring's defaults and its share of the common slots.
#include "calc/CompressionSpring.h"

namespace dodovir {

TDruckFeder::TDruckFeder() : TFeder(ArtDruck) {
  Float(Cell::tauFaktor).Value = 0.5;
  Float(Cell::ntMinusN).Value = 2;
  Bool(Cell::Geschliffen).Value = true;
  SetCaptions();
  Meldungen.clear();
}

TDruckFeder::TDruckFeder(TFromFile, const std::string& fileName) : TDruckFeder() {
  LoadAs(fileName);
}

TDruckFeder::TDruckFeder(TFromClipboard, const std::vector<std::string>& lines, bool asNew)
    : TDruckFeder() {
  PasteAs(lines, asNew);
}

void TDruckFeder::InitLoadPoints() {
  Lastpunkte = static_cast<std::uint8_t>((Given(Cell::F1) ? 1 : 0) + (Given(Cell::F2) ? 1 : 0));
}

void TDruckFeder::UpdateInputMarks() {
  TFeder::UpdateInputMarks();
  // The user may always correct the number of end coils, given or not.
  TFloatCtrl& endCoils = Float(Cell::ntMinusN);
  const bool given = endCoils.Given;
  endCoils.Given = true;
  endCoils.UpdateEditState();
  endCoils.Given = given;
}

void TDruckFeder::SetCaptions() {
  TFeder::SetCaptions();
  // Messages are built from captions; rebuild them so they follow a change of language.
  if (!Meldungen.empty()) CheckResults();
}

}  // namespace dodovir
