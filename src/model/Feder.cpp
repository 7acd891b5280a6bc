// The 115 quantity cells of a spring and the services on them that all spring types share.
#include "model/Feder.h"

#include <cassert>
#include <cmath>
#include <charconv>
#include <numbers>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/Language.h"
#include "model/CellCaptions.h"
#include "model/Materials.h"
#include "model/Trace.h"
#include "support/Roots.h"
#include "support/TextUtil.h"

namespace dodovir {

namespace {

constexpr double Pi = std::numbers::pi;
// IterateWire stops once two successive wire diameters differ by at most this much, or after
// WirePasses passes.
constexpr double WireAccuracy = 0.0001;  // mm
constexpr int WirePasses = 30;

// A whole integer, or false for anything else (empty, blanks inside, "1x", "2.0").
bool ParsePosition(std::string_view text, int& value) {
  // Example: " 3 " gives 3. "2.0" stops parsing at '.', so end differs from last and it fails.
  // "-1" parses, and the caller's range check rejects it.
  const std::string trimmed = Trim(text);
  if (trimmed.empty()) return false;
  const char* first = trimmed.data();
  const char* last = first + trimmed.size();
  auto [end, error] = std::from_chars(first, last, value);
  return error == std::errc() && end == last;
}

std::string EinbauText(int art) {
  // Any language other than English or French gets the German text.
  const int language = LanguageCodeForTexts();
  if (art == ArtDruck || art == ArtZug) {
    if (language == LangEnglish) return "plug-in length (L) [mm]";
    if (language == LangFrench) return "longueur de montage (L) [mm]";
    return "Einbaulänge L [mm]";
  }
  if (art == ArtSchenkel) {
    if (language == LangEnglish) return "plug-in angle (alpha) [°]";
    if (language == LangFrench) return "angle de montage (alpha) [°]";
    return "Einbauwinkel alpha [°]";
  }
  return {};  // a spring without type is never handed to the CAD program
}

}  // namespace

TFeder::TFeder(std::uint8_t art) : TBaseFeder(art) {
  // Captions come first, and they need FederArt from the base. The left-hand winding flag then
  // always starts unset.
  SetCaptions();
  Bool(Cell::WindLinks).Value = false;
}

TFeder::~TFeder() = default;

// --- cell access ------------------------------------------------------------------------------

TDataCtrl& TFeder::Ctrl(int index) {
  // Reuses the const lookup. Casting the constness away is sound because *this is not const here.
  return const_cast<TDataCtrl&>(static_cast<const TFeder&>(*this).Ctrl(index));
}

void TFeder::OutOfRange(int index, int first, int last) {
  // In debug builds the assert stops first; without NDEBUG checks the throw still reports the
  // index and range.
  assert(false && "cell index out of range");
  throw std::out_of_range("cell index " + std::to_string(index) + " outside " +
                          std::to_string(first) + ".." + std::to_string(last));
}

const TDataCtrl& TFeder::Ctrl(int index) const {
  // The chain relies on the group order 0, 1..8, 9..10, 11..112, 113..114. Example: index 50 maps
  // to Floats_[39], and index 113 to Eyes_[0].
  if (index < 0 || index >= Cell::Count) OutOfRange(index, 0, Cell::Count - 1);
  if (index == Cell::Arbeitstemperatur) return Temperature_;
  if (index <= Cell::LastBool) return Bools_[index - Cell::FirstBool];
  if (index <= Cell::LastGrade) return Grades_[index - Cell::FirstGrade];
  if (index <= Cell::LastFloat) return Floats_[index - Cell::FirstFloat];
  return Eyes_[index - Cell::FirstEye];
}


// --- slots that the spring types fill; a spring without type computes nothing ------------------

void TFeder::CalcSlenderness() {}
// These defaults report nothing: Calculate fails, Goodman data give 0, and relaxation data give
// -1.
void TFeder::CalcStressFactor() {}
void TFeder::GetCharacteristic(TCharacteristic&) {}
int TFeder::GetGoodmanData(TGoodmanData&) { return 0; }
int TFeder::GetRelaxationData(TRelaxationData&) { return -1; }
void TFeder::CalcStresses() {}
void TFeder::CalcNaturalFrequency() {}
void TFeder::CalcTolerances() {}
void TFeder::CalcStroke() {}
void TFeder::InitLoadPoints() {}
bool TFeder::Calculate(bool, bool) { return false; }
bool TFeder::CalcKontrolle() { return false; }
void TFeder::CheckResults() {}
void TFeder::BuildReport() {}
std::string TFeder::GetFormValue(int, int) { return {}; }
bool TFeder::GetFormFlag(int, const std::string&) { return false; }

// True only when both d and n are Given.
bool TFeder::IsNachBaumass() { return Given(Cell::d) && Given(Cell::n); }

void TFeder::UpdateInputMarks() {
  // Only cells 11..52 can be inputs; result cells keep whatever edit state they have.
  for (int i = Cell::FirstFloat; i <= Cell::LastFloat; ++i) {
    if (Cell::IsInputCell(i)) Float(i).UpdateEditState();
  }
}

void TFeder::SetCaptions() {
  for (int i = 0; i < Cell::Count; ++i) {
    // A TextId of 0 keeps the German text untranslated.
    const TCaptionEntry entry = CellCaption(i, FederArt);
    TDataCtrl& cell = Ctrl(i);
    cell.Symbol = entry.Symbol;
    cell.Caption = entry.TextId != 0 ? Translate(entry.TextId, entry.German) : entry.German;
  }
  WSCtrl.Symbol.clear();
  WSCtrl.Caption = Translate(13200, "Werkstoff");
  EinbauLabel = EinbauText(FederArt);
  // Messages are built from captions: they follow a change of language.
  if (Meldungen.empty()) return;
  // An unfinished calculation keeps only its single message. Otherwise CheckResults rebuilds the
  // messages in the new language.
  if (Incomplete_)
    Meldungen.assign(1, TMeldung{Translate(10004, "Berechnung unvollständig"), 0});
  else
    CheckResults();
}

void TFeder::StartCalculation() {
  // The "incomplete" message stays until StartChecks clears it. A calculation that stops on the
  // way leaves it shown.
  Modified = true;
  Meldungen.assign(1, TMeldung{Translate(10004, "Berechnung unvollständig"), 0});
  Incomplete_ = true;
}

void TFeder::StartChecks() {
  Incomplete_ = false;
  Meldungen.clear();
}

void TFeder::AfterLoad() {
  TBaseFeder::AfterLoad();
  if (!Flag(Cell::NachBaumass)) InitLoadPoints();
}

// --- controls -----------------------------------------------------------------------------------

void TFeder::ReadControls() {
  // The material and the temperature are read before the cells.
  WSCtrl.ReadControl();
  // The working temperature is read and dropped: G and E are never temperature-corrected.
  Temperature_.ReadControl();
  Temperature_.Text.clear();
  for (auto& cell : Bools_) cell.ReadControl();
  for (auto& cell : Grades_) cell.ReadControl();
  for (auto& cell : Floats_) cell.ReadControl();
  for (auto& cell : Eyes_) cell.ReadControl();
}

void TFeder::WriteControls() {
  WSCtrl.WriteControl();
  Temperature_.WriteControl();
  for (auto& cell : Bools_) cell.WriteControl();
  for (auto& cell : Grades_) cell.WriteControl();
  for (auto& cell : Floats_) cell.WriteControl();
  for (auto& cell : Eyes_) cell.WriteControl();
}

// --- Given flags --------------------------------------------------------------------------------

void TFeder::ClearGiven() {
  // Only the input groups are cleared; result cells have no Given flag to clear.
  for (const auto& group : Cell::InputGroups) {
    for (int i = 0; i < group.Count; ++i) Float(group.First + i).Given = false;
  }
}

// Every input group is written, even with nothing Given, and each listed position ends with ','.
// With only d and D Given, the result is "DM,1,3,;LN,;FW,;KR,;MO,;FR,;WI,".
std::string TFeder::GetGivenList() const {
  std::string result;
  bool firstGroup = true;
  for (const auto& group : Cell::InputGroups) {
    if (!firstGroup) result += ';';
    firstGroup = false;
    result += group.Key;
    result += ',';
    for (int i = 0; i < group.Count; ++i) {
      if (Given(group.First + i)) result += std::to_string(i + 1) + ',';
    }
  }
  return result;
}

void TFeder::SetGivenList(std::string_view value) {
  // Flags are cleared first, so the text alone decides what is Given. Unknown keys, non-integer
  // tokens and positions outside 1..Count are skipped; an empty token fails ParsePosition.
  ClearGiven();
  for (const std::string& groupText : SplitText(value, ';')) {
    const std::vector<std::string> tokens = SplitText(groupText, ',');
    if (tokens.empty()) continue;
    const std::string key = Trim(tokens.front());
    const Cell::TGroup* group = nullptr;
    for (const auto& candidate : Cell::InputGroups) {
      if (key == candidate.Key) group = &candidate;
    }
    if (group == nullptr) continue;
    for (std::size_t t = 1; t < tokens.size(); ++t) {
      int position = 0;
      if (ParsePosition(tokens[t], position) && position >= 1 && position <= group->Count) {
        Float(group->First + position - 1).Given = true;
      }
    }
  }
}

// --- shared formulas ----------------------------------------------------------------------------

bool TFeder::ApplyMaterial() {
  const TWerkstoff* material = WSCtrl.Werkstoff;
  // Without a material, G, E, dMin and dMax keep their old values.
  if (material == nullptr) return false;
  const std::string& temperature = Temperature_.Text;
  Float(Cell::G).Value = ModulusAtTemperature(material->GModul, temperature);
  Float(Cell::E).Value = ModulusAtTemperature(material->EModul, temperature);
  Float(Cell::dMin).Value = material->dMin;
  Float(Cell::dMax).Value = material->dMax;
  return true;
}

// NaN and infinite results are stored as 0. Later guards that test for 0, as in CalcSpringIndex or
// IterateWire, then catch them.
void TFeder::Put(int cell, double value) { Float(cell).Value = std::isfinite(value) ? value : 0.0; }

void TFeder::CalcDiameters() {
  const double d = Val(Cell::d);
  const double di = Val(Cell::Di), dm = Val(Cell::D), de = Val(Cell::De);
  // The priority is De, Di, then D; with none Given, De is used. Example: d = 2 and De = 20 give D
  // = 18 and Di = 16.
  if (Given(Cell::De)) {
    Put(Cell::D, de - d);
    Put(Cell::Di, de - 2 * d);
  } else if (Given(Cell::Di)) {
    Put(Cell::D, di + d);
    Put(Cell::De, di + 2 * d);
  } else if (Given(Cell::D)) {
    Put(Cell::Di, dm - d);
    Put(Cell::De, dm + d);
  } else {
    Put(Cell::D, de - d);
    Put(Cell::Di, de - 2 * d);
  }
}

void TFeder::CalcSpringIndex() {
  const double d = Val(Cell::d);
  Put(Cell::w, d != 0 ? Val(Cell::D) / d : 0);  // D / d overflows for a d near 0
}

// --- pieces of the spring types' calculations ---------------------------------------------------

void TFeder::SetAdmissibleStress(const TWerkstoff& material) {
  // RmMin depends on d, so this must run after d is known; tauZul follows from it.
  Put(Cell::RmMin, material.RmMin(Val(Cell::d)));
  Put(Cell::tauZul, Val(Cell::tauFaktor) * Val(Cell::RmMin));
}

void TFeder::IterateWire(const TWerkstoff& material, const TWireStep& next) {
  // Gives the mean coil diameter for a trial d, with the same priority as CalcDiameters.
  auto coilDiameter = [this](double d0) {
    if (Given(Cell::De)) return Val(Cell::De) - d0;
    if (Given(Cell::Di)) return Val(Cell::Di) + d0;
    if (Given(Cell::D)) return Val(Cell::D);
    return Val(Cell::De) - d0;
  };
  // Starts from the current d, or from the material's least diameter when d is not positive.
  double d0 = Val(Cell::d) > 0 ? Val(Cell::d) : material.dMin;
  double result = 0;
  for (int pass = 1;; ++pass) {
    // RmMin and tauZul are recomputed for each trial d. A tauZul of 0 ends the search with d = 0.
    Put(Cell::RmMin, material.RmMin(d0));
    Put(Cell::tauZul, Val(Cell::tauFaktor) * Val(Cell::RmMin));
    if (Val(Cell::tauZul) == 0) {
      result = 0;
      break;
    }
    const double d1 = next(d0, coilDiameter(d0));
    // The step returns a negative number to report that the root argument was negative.
    if (d1 < 0) {  // the root argument was negative
      result = 0;
      break;
    }
    result = d1;
    // After 30 passes the last estimate is kept, and a trace line records the stop.
    if (pass >= WirePasses) {
      TraceAdd("CalcDDraht abgebrochen");
      break;
    }
    // Written as a negated test, so a NaN difference also ends the loop.
    if (!(std::abs(d1 - d0) > WireAccuracy)) break;
    d0 = d1;
  }
  // A search that gave up leaves d = 0; the rest of the steps still run so that D, Rm min and
  // tau zul belong to that d, and the next division check ends the calculation.
  Put(Cell::d, result);
  SetAdmissibleStress(material);
  CalcDiameters();
}

bool TFeder::CalcDDrahtRate() {
  const TWerkstoff* material = WSCtrl.Werkstoff;
  const double G = Val(Cell::G);
  // Without a material or with G = 0, d is set to 0 and the call reports failure. Otherwise it
  // reports success even when the search ends with d = 0.
  if (material == nullptr || G == 0) {
    Put(Cell::d, 0);
    return false;
  }
  IterateWire(*material, [this, G](double, double coilDiameter) {
    const double x =
        8 * Val(Cell::n) * Val(Cell::R) * (coilDiameter * coilDiameter * coilDiameter) / G;
    // d is the fourth root of 8 n R D³ / G, with D taken from the coil diameter at the trial d.
    return x < 0 ? -1.0 : FourthRoot(x);
  });
  return true;
}

void TFeder::PutPitchAngle() {
  const double D = Val(Cell::D);
  // The angle is in degrees. Example: St = π·D gives atan(1), which is 45°.
  Put(Cell::StW, D != 0 ? std::atan(Val(Cell::St) / (Pi * D)) * 180 / Pi : 0);
}

void TFeder::PutWire(double length) {
  const double d = Val(Cell::d);
  Put(Cell::lDraht, length);
  const TWerkstoff* material = WSCtrl.Werkstoff;
  // Reads the length back from the cell, so a non-finite length counts as 0. Without a material
  // the weight is 0.
  Put(Cell::mDraht,
      material != nullptr ? Pi / 4 * d * d * Val(Cell::lDraht) * material->Dichte / 1000 : 0);
}

void TFeder::PutNaturalFrequency() {
  Put(Cell::fe, 0);
  const TWerkstoff* material = WSCtrl.Werkstoff;
  const double d = Val(Cell::d), D = Val(Cell::D), n = Val(Cell::n), G = Val(Cell::G);
  // Each guard leaves fe at 0. The test !(Dichte > 0) also catches NaN, and a G of 0 yields 0
  // through the formula.
  if (material == nullptr || n == 0 || D == 0 || G < 0 || !(material->Dichte > 0)) return;
  Put(Cell::fe, 3560 * d / (n * D * D) * std::sqrt(G / material->Dichte));
}

void TFeder::FillCharacteristic(TCharacteristic& c,
                                std::initializer_list<std::pair<int, int>> points, double a,
                                double b) const {
  // The result is reset first, and at most four pairs are taken; extra pairs are ignored. The
  // label holds one "travel:force;" entry per point, built from the cells' symbols.
  c = TCharacteristic{};
  int i = 0;
  for (const auto& [travel, force] : points) {
    if (i == 4) break;
    c.X[i] = Val(travel);
    c.Y[i] = Val(force);
    c.Label += Float(travel).Symbol + ":" + Float(force).Symbol + ";";
    ++i;
  }
  c.A = a;
  c.B = b;
}

}  // namespace dodovir
