// The torsion spring's defaults and its share of the common slots.
#include "calc/TorsionSpring.h"

namespace dodovir {

namespace {

// Switches on at creation that no calculation reads.
constexpr int SwitchOnA = 3;
constexpr int SwitchOnB = 4;

}  // namespace

TSchenkelFeder::TSchenkelFeder() : TFeder(ArtSchenkel) {
  Float(Cell::tauFaktor).Value = 0.7;
  Bool(Cell::MitBeiwertQ).Value = true;
  Bool(Cell::Dauerfest).Value = false;
  Bool(SwitchOnA).Value = true;
  Bool(SwitchOnB).Value = true;
  SetCaptions();
  Meldungen.clear();
}

TSchenkelFeder::TSchenkelFeder(TFromFile, const std::string& fileName) : TSchenkelFeder() {
  LoadAs(fileName);
}

TSchenkelFeder::TSchenkelFeder(TFromClipboard, const std::vector<std::string>& lines, bool asNew)
    : TSchenkelFeder() {
  PasteAs(lines, asNew);
}

bool TSchenkelFeder::IsNachBaumass() {
  // In the dimension mode the coils may also follow from the body length Lk0 and d.
  return Given(Cell::d) && (Given(Cell::n) || Given(Cell::L0));
}

void TSchenkelFeder::InitLoadPoints() {
  if (Flag(Cell::NachBaumass)) {
    Lastpunkte = 0;
    return;
  }
  // A working point counts when its moment or its force is given.
  const bool point1 = Given(Cell::M1) || Given(Cell::F1);
  const bool point2 = Given(Cell::M2) || Given(Cell::F2);
  Lastpunkte = point1 && point2 ? 5 : point1 || point2 ? 4 : 0;
}

void TSchenkelFeder::SetCaptions() {
  TFeder::SetCaptions();
  if (!Meldungen.empty()) CheckResults();
}

}  // namespace dodovir
