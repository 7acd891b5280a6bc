// The built-in table of tension spring eye shapes.
#pragma once

#include <string>
#include <string_view>

#include "model/LinkList.h"

namespace dodovir {

class IComboBox;
class IStringList;

class TOese : public TListNode {
public:
  int Typ = 0;           // 1..14, index into the eye-code table
  std::string Name;      // display name in the current language
  std::string Regel;     // admissible LH/Di as text, empty when there is no rule
  bool Einsatz = false;  // a separate end piece rather than an eye bent from the wire
  double LHDi = 0;       // nominal LH/Di
};

class TLstOese : public TLinkList {
public:
  TLstOese();  // the fourteen eye shapes in table order, named in the current language

  void Rename();
  void FillStrings(IStringList& list) const;
  // The eyes whose Einsatz equals `einsatz`, never "Keine Öse".
  void FillStringsOfKind(IStringList& list, bool einsatz) const;
  static TOese* ItemAt(const IStringList& list, int index);
  static int SelectIn(IComboBox* combo, const TOese* eye);
  TOese* FindByCode(std::string_view code) const;
  static std::string CodeOf(const TOese* eye);  // empty for null
  static bool IsRaised(const TOese* eye);       // types 4, 5, 7, 13
  // Whether the actual ratio LH/Di satisfies the eye's rule; true without a rule or an eye.
  static bool CheckLHDi(const TOese* eye, double ratio);
};

// The eye-code table, index = Typ; index 0 is the empty code.
extern const char* const EyeCodes[15];

// The program's eye list.
TLstOese& LstOese();

}  // namespace dodovir
