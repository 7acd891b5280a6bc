// The built-in table of spring wire materials.
#pragma once

#include <string>
#include <string_view>

#include "model/LinkList.h"

namespace dodovir {

class IComboBox;
class IStringList;

class TWerkstoff : public TListNode {
public:
  std::string Code;   // two digits, key of the WS line of a spring file
  std::string Name;   // display name in the current language
  std::string Norm;
  double EModul = 0;  // N/mm²
  double GModul = 0;  // N/mm²
  double Dichte = 0;  // kg/dm³
  double dMin = 0;    // mm
  double dMax = 0;    // mm
  double RmA = 0;     // N/mm²
  double RmB = 0;     // N/mm²
  char Klasse = 'C';  // wire tolerance class, 'B' or 'C'
  bool TolDefiniert = true;
  int MomentToleranceConstant = 0;  // of torsion moments; no value is defined for any material

  // Minimum tensile strength (N/mm²) for wire diameter d (mm).
  double RmMin(double d) const;
};

class TLstWerkstoff : public TLinkList {
public:
  TLstWerkstoff();  // the ten materials in table order, named in the current language

  void Rename();
  // One line per material: Name, three blanks, Norm; the record as the line's object.
  void FillStrings(IStringList& list) const;
  static TWerkstoff* ItemAt(const IStringList& list, int index);
  // Selects the item whose object is `material`; -1 and no selection when null or absent;
  // -1 without action when `combo` is null.
  static int SelectIn(IComboBox* combo, const TWerkstoff* material);
  // Whole code, case-insensitive: "02" finds material 02, "2" finds nothing.
  TWerkstoff* FindByCode(std::string_view code) const;
};

// Whether the material carries a moment tolerance constant, so that a report can say "not defined"
// rather than print a tolerance of 0; false without a material.
bool MomentToleranceDefined(const TWerkstoff* material);

// The program's material list.
TLstWerkstoff& LstWerkstoff();

// G or E corrected to the working temperature text (°C). An empty text returns the modulus
// unchanged; a comma counts as a point; text that is no number reads as 0; below -25 or above
// 235 the result is 0; otherwise modulus * (1 + (0.643 - 0.02817 * T) / 100).
double ModulusAtTemperature(double modulus, std::string_view temperature);

}  // namespace dodovir
