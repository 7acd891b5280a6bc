// The tension spring's defaults and its share of the common slots.
#include "calc/TensionSpring.h"

#include "model/Eyes.h"

namespace dodovir {

TZugFeder::TZugFeder() : TFeder(ArtZug) {
  Float(Cell::tauFaktor).Value = 0.45;
  Bool(Cell::MitBeiwertK).Value = true;
  Bool(Cell::Dauerfest).Value = false;
  TOese* germanEye = LstOese().FindByCode("GD");
  Eye(Cell::Oese1).Oese = germanEye;
  Eye(Cell::Oese2).Oese = germanEye;
  SetCaptions();
  Meldungen.clear();
}

TZugFeder::TZugFeder(TFromFile, const std::string& fileName) : TZugFeder() {
  LoadAs(fileName);
}

TZugFeder::TZugFeder(TFromClipboard, const std::vector<std::string>& lines, bool asNew)
    : TZugFeder() {
  PasteAs(lines, asNew);
}

void TZugFeder::InitLoadPoints() {
  // Manufacturing compensation: L0, n and d absorb the tolerance once a force is fixed.
  if (Flag(Cell::NachBaumass)) {
    Lastpunkte = 0;
    return;
  }
  const int forces = (Given(Cell::F1) ? 1 : 0) + (Given(Cell::F2) ? 1 : 0);
  Lastpunkte = forces == 2 ? 2 : forces == 1 ? 3 : 0;
}

void TZugFeder::SetCaptions() {
  TFeder::SetCaptions();
  if (!Meldungen.empty()) CheckResults();
}

}  // namespace dodovir
