// The compiled-in eye shapes of tension springs, their file codes and their LH/Di rules.
#include "model/Eyes.h"

#include <cmath>
#include <string>

#include "i18n/Language.h"
#include "model/Controls.h"
#include "model/StringList.h"
#include "support/NumberText.h"
#include "support/TextUtil.h"

namespace dodovir {

// Indexed by eye Typ, so the table needs 15 entries for index 0 plus types 1..14. FindByCode and
// CodeOf both rely on this layout.
const char* const EyeCodes[15] = {"",   "HD",   "GD",   "DD",   "GDSH", "DDSH",   "HK",   "HKSH",
                                  "EN", "HKER", "GBER", "GSES", "SLES", "GDSCHH", "KEINE"};

namespace {

// A text id with the German default that Translate receives.
struct TText {
  int Id;
  const char* German;
};

// One compiled-in eye shape; the constructor copies each field into a TOese.
struct TEyeRow {
  int Typ;
  TText Name;
  const char* Regel;
  bool Einsatz;
  double LHDi;
};

// In combo-box order; Typ runs 1..14, so row Typ-1 belongs to Typ.
constexpr TEyeRow EyeTable[] = {
    {1, {10050, "Halbe deutsche Öse"}, "LH / Di = 0.55..0.8", false, 0.6},
    {2, {10051, "Ganze deutsche Öse"}, "LH / Di = 0.8..1.1", false, 0.8},
    {3, {10052, "Doppelte deutsche Öse"}, "LH / Di = 0.8..1.1", false, 0.8},
    {4, {10053, "Ganze deutsche Öse seitlich hochgestellt"}, "LH / Di <=> 1.0", false, 1.0},
    {5, {10054, "Doppelte deutsche Öse seitlich hochgestellt"}, "LH / Di <=> 1.0", false, 1.0},
    {6, {10055, "Hakenöse"}, "", false, 2.0},
    {7, {10056, "Hakenöse seitlich hochgestellt"}, "", false, 2.0},
    {8, {10057, "Englische Öse"}, "LH / Di <=> 1.1", false, 1.1},
    {9, {10058, "Haken eingerollt"}, "", true, 2.0},
    {10, {10059, "Gewindebolzen eingerollt"}, "", true, 1.0},
    {11, {10060, "Gewindestopfen eingeschraubt"}, "", true, 0.5},
    {12, {10061, "Schraublasche eingeschraubt"}, "", true, 2.0},
    {13, {10062, "Ganze deutsche Öse schräg hochgestellt"}, "LH / Di <= 1.0", false, 0.5},
    {14, {10063, "Keine Öse"}, "LH = 0.0", false, 0},
};

// Serves as the upper bound of valid types in Rename, FindByCode and CodeOf.
constexpr int NoEyeTyp = 14;  // "Keine Öse": a choice in files, never offered in the eye dialog

// A number of a rule text: blanks around it do not count, "," serves when there is no ".",
// anything else that is no number reads as 0.
double RuleNumber(std::string_view text) {
  // Example: " 1,1" is trimmed to "1,1"; it has no '.', so ',' is the decimal sign and the result
  // is 1.1. A NaN result becomes 0.
  const std::string t = Trim(text);
  const char decimal = t.find('.') == std::string::npos ? ',' : '.';
  const double value = StrToFloatDec(t, decimal);
  return std::isnan(value) ? 0 : value;
}

}  // namespace

// Nodes start with their German names. Rename then replaces them in the current language.
TLstOese::TLstOese() {
  for (const TEyeRow& row : EyeTable) {
    auto* eye = new TOese;
    eye->Typ = row.Typ;
    eye->Name = row.Name.German;
    eye->Regel = row.Regel;
    eye->Einsatz = row.Einsatz;
    eye->LHDi = row.LHDi;
    Append(eye);
  }
  Rename();
}

void TLstOese::Rename() {
  TListNode* c;
  First(c);
  // The list's walk idiom: First positions c, and each Next advances it until the end. Nodes that
  // are not TOese, or whose Typ lies outside 1..14, keep their name.
  while (Next(c)) {
    auto* eye = dynamic_cast<TOese*>(c);
    if (eye == nullptr || eye->Typ < 1 || eye->Typ > NoEyeTyp) continue;
    const TText& name = EyeTable[eye->Typ - 1].Name;
    // Row Typ-1 holds the name of type Typ, by the table's order.
    eye->Name = Translate(name.Id, name.German);
  }
}

void TLstOese::FillStrings(IStringList& list) const {
  list.Clear();
  TListNode* c;
  First(c);
  while (Next(c)) {
    // Every eye is added, with itself as the item's object, "Keine Öse" included.
    if (auto* eye = dynamic_cast<TOese*>(c)) list.Add(eye->Name, eye);
  }
}

void TLstOese::FillStringsOfKind(IStringList& list, bool einsatz) const {
  list.Clear();
  TListNode* c;
  First(c);
  while (Next(c)) {
    auto* eye = dynamic_cast<TOese*>(c);
    if (eye != nullptr && eye->Einsatz == einsatz && eye->Typ != NoEyeTyp) list.Add(eye->Name, eye);
  }
}

TOese* TLstOese::ItemAt(const IStringList& list, int index) {
  // Yields nullptr when the item's object is no TOese.
  return dynamic_cast<TOese*>(ObjectAtIndex(list, index));
}

int TLstOese::SelectIn(IComboBox* combo, const TOese* eye) {
  return SelectObjectIn(combo, eye);
}

TOese* TLstOese::FindByCode(std::string_view code) const {
  int typ = 0;
  // The search starts at 1, so index 0 of the code table is never compared. The first matching
  // type wins.
  for (int i = 1; i <= NoEyeTyp; ++i) {
    if (SameText(EyeCodes[i], code)) {
      typ = i;
      break;
    }
  }
  if (typ == 0) return nullptr;  // no eye has type 0, so the empty code finds nothing
  TListNode* c;
  First(c);
  while (Next(c)) {
    auto* eye = dynamic_cast<TOese*>(c);
    if (eye != nullptr && eye->Typ == typ) return eye;
  }
  return nullptr;
}

std::string TLstOese::CodeOf(const TOese* eye) {
  // A Typ of 0 is allowed and maps to index 0 of the code table.
  if (eye == nullptr || eye->Typ < 0 || eye->Typ > NoEyeTyp) return {};
  return EyeCodes[eye->Typ];
}

bool TLstOese::IsRaised(const TOese* eye) {
  if (eye == nullptr) return false;
  return eye->Typ == 4 || eye->Typ == 5 || eye->Typ == 7 || eye->Typ == 13;
}

bool TLstOese::CheckLHDi(const TOese* eye, double ratio) {
  if (eye == nullptr || eye->Regel.empty()) return true;
  const std::string_view rule = eye->Regel;
  constexpr double Margin = 0.005;  // absorbs the rounding of the shown ratio

  // The tests must run in this order: "<=>" contains "<=", and both contain '='. Example: "LH / Di
  // <=> 1.0" accepts ratios from 0.895 to 1.105.
  if (auto at = rule.find("<=>"); at != std::string_view::npos) {
    // "about c": a band of ±0.1 around the nominal ratio.
    const double c = RuleNumber(rule.substr(at + 3));
    return c - 0.1 - Margin <= ratio && ratio <= c + 0.1 + Margin;
  }
  if (auto at = rule.find("<="); at != std::string_view::npos) {
    std::string_view rest = rule.substr(at + 2);
    // Cuts the text at "..", so only the upper bound is read. "LH / Di <= 1.0" accepts ratios up
    // to 1.005.
    rest = rest.substr(0, rest.find(".."));
    return ratio <= RuleNumber(rest) + Margin;
  }
  if (auto at = rule.find('='); at != std::string_view::npos) {
    const std::string_view range = rule.substr(at + 1);
    const auto dots = range.find("..");
    const double lo = RuleNumber(range.substr(0, dots));
    // Example: "LH / Di = 0.8..1.1" accepts 0.795..1.105. Without "..", hi is 0: "LH = 0.0"
    // accepts only -0.005..0.005.
    const double hi = dots == std::string_view::npos ? 0.0 : RuleNumber(range.substr(dots + 2));
    return lo - Margin <= ratio && ratio <= hi + Margin;
  }
  // A non-empty rule with no '=' rejects every ratio.
  return false;
}

TLstOese& LstOese() {
  // Built on the first call, with names in the language active then. A later change of language
  // needs Rename.
  static TLstOese list;
  return list;
}

}  // namespace dodovir
