// The title and remedy that the forms show for a selected calculation message, by its code.
#pragma once

#include <string>
#include <vector>

namespace dodovir {

// Two lists of equal length indexed by message code: 1-8 compression, 11-18 tension, 21-24
// torsion. Code 0 ("Berechnung unvollständig") and the gaps 9, 10, 19, 20 hold empty texts.
class TExtendedMsg {
public:
  TExtendedMsg();  // built in the current language

  // Refills both lists in the current language; run again after every change of language.
  void Build();
  // The texts of `code`; empty for a code outside the lists.
  std::string Title(int code) const;
  std::string Explanation(int code) const;

private:
  std::vector<std::string> Titles_;
  std::vector<std::string> Explanations_;
};

// The program's explanation table.
TExtendedMsg& MsgTexts();

}  // namespace dodovir
