// The 115 quantity cells of a spring and the services on them that all spring types share.
#include "model/Feder.h"

#include <cassert>
#include <cmath>
#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/Language.h"
#include "model/CellCaptions.h"
#include "model/Materials.h"
#include "support/TextUtil.h"

namespace dodovir {

namespace {



// A whole integer, or false for anything else (empty, blanks inside, "1x", "2.0").
bool ParsePosition(std::string_view text, int& value) {
  const std::string trimmed = Trim(text);
  if (trimmed.empty()) return false;
  const char* first = trimmed.data();
  const char* last = first + trimmed.size();
  auto [end, error] = std::from_chars(first, last, value);
  return error == std::errc() && end == last;
}

std::string EinbauText(int art) {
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
  SetCaptions();
  Bool(Cell::WindLinks).Value = false;
}

TFeder::~TFeder() = default;

// --- cell access ------------------------------------------------------------------------------

TDataCtrl& TFeder::Ctrl(int index) {
  return const_cast<TDataCtrl&>(static_cast<const TFeder&>(*this).Ctrl(index));
}

void TFeder::OutOfRange(int index, int first, int last) {
  assert(false && "cell index out of range");
  throw std::out_of_range("cell index " + std::to_string(index) + " outside " +
                          std::to_string(first) + ".." + std::to_string(last));
}

const TDataCtrl& TFeder::Ctrl(int index) const {
  if (index < 0 || index >= Cell::Count) OutOfRange(index, 0, Cell::Count - 1);
  if (index == Cell::Arbeitstemperatur) return Temperature_;
  if (index <= Cell::LastBool) return Bools_[index - Cell::FirstBool];
  if (index <= Cell::LastGrade) return Grades_[index - Cell::FirstGrade];
  if (index <= Cell::LastFloat) return Floats_[index - Cell::FirstFloat];
  return Eyes_[index - Cell::FirstEye];
}


// --- slots that the spring types fill; a spring without type computes nothing ------------------

void TFeder::CalcSlenderness() {}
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

bool TFeder::IsNachBaumass() { return Given(Cell::d) && Given(Cell::n); }

void TFeder::UpdateInputMarks() {
  for (int i = Cell::FirstFloat; i <= Cell::LastFloat; ++i) {
    if (Cell::IsInputCell(i)) Float(i).UpdateEditState();
  }
}

void TFeder::SetCaptions() {
  for (int i = 0; i < Cell::Count; ++i) {
    const TCaptionEntry entry = CellCaption(i, FederArt);
    TDataCtrl& cell = Ctrl(i);
    cell.Symbol = entry.Symbol;
    cell.Caption = entry.TextId != 0 ? Translate(entry.TextId, entry.German) : entry.German;
  }
  WSCtrl.Symbol.clear();
  WSCtrl.Caption = Translate(13200, "Werkstoff");
  EinbauLabel = EinbauText(FederArt);
}

void TFeder::AfterLoad() {
  TBaseFeder::AfterLoad();
  if (!Flag(Cell::NachBaumass)) InitLoadPoints();
}

// --- controls -----------------------------------------------------------------------------------

void TFeder::ReadControls() {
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
  for (const auto& group : Cell::InputGroups) {
    for (int i = 0; i < group.Count; ++i) Float(group.First + i).Given = false;
  }
}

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
  if (material == nullptr) return false;
  const std::string& temperature = Temperature_.Text;
  Float(Cell::G).Value = ModulusAtTemperature(material->GModul, temperature);
  Float(Cell::E).Value = ModulusAtTemperature(material->EModul, temperature);
  Float(Cell::dMin).Value = material->dMin;
  Float(Cell::dMax).Value = material->dMax;
  return true;
}

void TFeder::Put(int cell, double value) { Float(cell).Value = std::isfinite(value) ? value : 0.0; }

void TFeder::CalcDiameters() {
  const double d = Val(Cell::d);
  const double di = Val(Cell::Di), dm = Val(Cell::D), de = Val(Cell::De);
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

}  // namespace dodovir
