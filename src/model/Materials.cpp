// The compiled-in wire materials, their display names and the strength and modulus formulas.
#include "model/Materials.h"

#include <cmath>
#include <string>

#include "i18n/Language.h"
#include "model/Controls.h"
#include "model/StringList.h"
#include "support/NumberText.h"
#include "support/TextUtil.h"

namespace dodovir {

namespace {

// One row per compiled-in material, in the column order of the initializers below. The constructor
// copies each column into the TWerkstoff field of the same meaning.
struct TMaterialRow {
  const char* Code;
  const char* Name;
  const char* Norm;
  double E, G, Dichte, dMin, dMax, RmA, RmB;
  char Klasse;
};

// In combo-box order.
constexpr TMaterialRow MaterialTable[] = {
    {"02", "Federstahldraht", "EN 10270-1 SM (B)", 206000, 81500, 7.85, 0.3, 20, 1980, 740, 'B'},
    {"03", "Federstahldraht", "EN 10270-1 SH (C)", 206000, 81500, 7.85, 2.0, 20, 2220, 790, 'C'},
    {"04", "Federstahldraht", "EN 10270-1 DH (D)", 206000, 81500, 7.85, 0.07, 20, 2220, 790, 'C'},
    {"05", "Ventilfederstahldraht", "EN 10270-2 VDC (VD)", 200000, 79500, 7.85, 0.5, 10, 1800, 400,
     'C'},
    {"07", "Ventilfederstahldraht legiert", "EN 10270-2 VD SiCr", 200000, 81500, 7.85, 0.5, 10,
     2110, 450, 'C'},
    {"12", "X10 CrNi 18-8", "EN 10270-3 / 1.4310", 185000, 70000, 7.9, 0.1, 10, 1855, 600, 'C'},
    {"16", "X7 CrNiAl 17 7 / K+A", "EN 10270-3 / 1.4568", 195000, 73000, 7.9, 0.1, 6, 2020, 600,
     'C'},
    {"17", "Kupfer-Zink-Legierung CuZn36 F70", "EN 12166", 110000, 39000, 8.4, 0.3, 3, 730, 170,
     'C'},
    {"18", "Kupfer-Zinn-Legierung CuSn6 F95", "EN 12166", 115000, 42000, 8.73, 0.1, 5.3, 920, 18,
     'C'},
    {"19", "NiCr15Fe7TiAl / Inconel X750", "DIN 17752", 210000, 75000, 8.28, 0.1, 12, 0, 0, 'C'},
};

// The translated name of a code; codes 07 and 19 are not translated and keep the table name.
std::string TranslatedName(const std::string& code, const std::string& current) {
  // Codes 02, 03 and 04 share one text number, so all three always get the same translated name.
  // For every code not listed, the name passed in comes back unchanged, so calling Rename again
  // does no harm.
  if (code == "02" || code == "03" || code == "04") return Translate(10101, "Federstahldraht");
  if (code == "05") return Translate(10105, "Ventilfederstahldraht");
  if (code == "12") return Translate(10112, "X10 CrNi 18-8");
  if (code == "16") return Translate(10116, "X7 CrNiAl 17 7 / K+A");
  if (code == "17") return Translate(10117, "Kupfer-Zink-Legierung CuZn36 F70");
  if (code == "18") return Translate(10118, "Kupfer-Zinn-Legierung CuSn6 F95");
  return current;
}

}  // namespace

double TWerkstoff::RmMin(double d) const {
  // Example for material 02: d = 1 gives log10 = 0, so 1980; d = 10 gives 1980 - 740 = 1240. A
  // diameter of 0 or below skips the logarithm and returns RmA.
  double r = RmA - RmB * (d > 0 ? std::log10(d) : 0.0);
  // This alloy's strength is given as two steps, not by the formula.
  if (Code == "19") r = d < 6.3 ? 1310 : 1105;
  return r;
}

// Each record is allocated here and belongs to the list, which frees it in Delete, Clear or its
// destructor.
TLstWerkstoff::TLstWerkstoff() {
  for (const TMaterialRow& row : MaterialTable) {
    auto* w = new TWerkstoff;
    w->Code = row.Code;
    w->Name = row.Name;
    w->Norm = row.Norm;
    w->EModul = row.E;
    w->GModul = row.G;
    w->Dichte = row.Dichte;
    w->dMin = row.dMin;
    w->dMax = row.dMax;
    w->RmA = row.RmA;
    w->RmB = row.RmB;
    w->Klasse = row.Klasse;
    w->TolDefiniert = true;
    // Every row gets 0 here, so MomentToleranceDefined is false for every built-in material.
    w->MomentToleranceConstant = 0;
    Append(w);
  }
  // Renaming at the end gives the names of the language that is current when the list is first
  // built.
  Rename();
}

void TLstWerkstoff::Rename() {
  TListNode* c;
  First(c);
  while (Next(c)) {
    // Nodes that are no material are skipped, not renamed.
    auto* w = dynamic_cast<TWerkstoff*>(c);
    if (w == nullptr) continue;
    w->Name = TranslatedName(w->Code, w->Name);
  }
}

void TLstWerkstoff::FillStrings(IStringList& list) const {
  list.Clear();
  TListNode* c;
  First(c);
  while (Next(c)) {
    auto* w = dynamic_cast<TWerkstoff*>(c);
    if (w == nullptr) continue;
    // The line holds a pointer to the record itself. ItemAt and SelectIn find records again by
    // that pointer.
    list.Add(w->Name + "   " + w->Norm, w);
  }
}

TWerkstoff* TLstWerkstoff::ItemAt(const IStringList& list, int index) {
  // A line may carry another kind of record; that is no material.
  return dynamic_cast<TWerkstoff*>(ObjectAtIndex(list, index));
}

int TLstWerkstoff::SelectIn(IComboBox* combo, const TWerkstoff* material) {
  return SelectObjectIn(combo, material);
}

TWerkstoff* TLstWerkstoff::FindByCode(std::string_view code) const {
  TListNode* c;
  First(c);
  while (Next(c)) {
    auto* w = dynamic_cast<TWerkstoff*>(c);
    if (w == nullptr) continue;
    // The walk stops at the first match in list order.
    if (SameText(w->Code, code)) return w;
  }
  return nullptr;
}

bool MomentToleranceDefined(const TWerkstoff* material) {
  return material != nullptr && material->MomentToleranceConstant != 0;
}

TLstWerkstoff& LstWerkstoff() {
  // This is built on the first call and shared by the whole program. RefreshProgramTexts renames
  // it after a change of language.
  static TLstWerkstoff list;
  return list;
}

double ModulusAtTemperature(double modulus, std::string_view temperature) {
  if (temperature.empty()) return modulus;
  std::string text(temperature);
  for (char& ch : text)
    if (ch == ',') ch = '.';
  double t = StrToFloatDec(text, '.');
  // A NaN becomes 0, which then passes the range test. For example, 81500 becomes 81500 * 1.00643
  // ≈ 82024.
  if (std::isnan(t)) t = 0;  // "nan" is no temperature either
  // Both ends are inclusive: -25 and 235 still get the formula.
  if (t < -25 || t > 235) return 0;
  // Example: G = 81500 at "20" gives (0.643 - 0.5634) / 100 = 0.000796, so the result is ≈
  // 81564.9.
  return modulus * (1 + (0.643 - 0.02817 * t) / 100);
}

}  // namespace dodovir
