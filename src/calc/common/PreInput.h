// The verdict that the pre-input rules of every spring type give, so that the forms and the command
// line show a rejection the same way: one message and the field to put the user back into.
#pragma once

#include <string>
#include <utility>

namespace dodovir {

// The fields of the pre-input pages that a rejection can point at. The compression page's fields
// come first; the tension and torsion pages append theirs at the end, so that existing values
// keep their meaning.
enum class TPreInputField {
  None,  // nothing to focus: the input was accepted
  Material,
  d,
  Di,
  De,
  F1,
  F2,
  s1,
  s2,
  R,
  L0,
  L1,
  L2,
  n,
  // Tension.
  F0,
  EyeShape1,
  EyeShape2,
  LH1,
  LH2,
  NfW1,  // non-springing coils of eye 1
  NfW2,
  m1,  // eye opening widths
  m2,
  // Torsion.
  M1,
  M2,
  Alpha1,
  Alpha2,
  RH,
  LSH,
  LSR,
};

// The field's symbol as the page labels it ("Material" for the material list), for the command
// line's messages and for test output.
constexpr const char* PreInputFieldName(TPreInputField field) {
  switch (field) {
    case TPreInputField::None: return "";
    case TPreInputField::Material: return "Material";
    case TPreInputField::d: return "d";
    case TPreInputField::Di: return "Di";
    case TPreInputField::De: return "De";
    case TPreInputField::F1: return "F1";
    case TPreInputField::F2: return "F2";
    case TPreInputField::s1: return "s1";
    case TPreInputField::s2: return "s2";
    case TPreInputField::R: return "R";
    case TPreInputField::L0: return "L0";
    case TPreInputField::L1: return "L1";
    case TPreInputField::L2: return "L2";
    case TPreInputField::n: return "n";
    case TPreInputField::F0: return "F0";
    case TPreInputField::EyeShape1: return "Ösenform 1";
    case TPreInputField::EyeShape2: return "Ösenform 2";
    case TPreInputField::LH1: return "LH 1";
    case TPreInputField::LH2: return "LH 2";
    case TPreInputField::NfW1: return "Nicht federnde Wind. 1";
    case TPreInputField::NfW2: return "Nicht federnde Wind. 2";
    case TPreInputField::m1: return "m 1";
    case TPreInputField::m2: return "m 2";
    case TPreInputField::M1: return "M1";
    case TPreInputField::M2: return "M2";
    case TPreInputField::Alpha1: return "alpha 1";
    case TPreInputField::Alpha2: return "alpha 2";
    case TPreInputField::RH: return "RH";
    case TPreInputField::LSH: return "LSH";
    case TPreInputField::LSR: return "LSR";
  }
  return "";
}

// The outcome of a pre-input check: accepted, or the first failed rule's message (already
// translated; a two-line message holds a line break) and the field it concerns.
struct TPreInputResult {
  bool Accepted = false;
  std::string Message;
  TPreInputField Focus = TPreInputField::None;

  static TPreInputResult Accept() { return {true, {}, TPreInputField::None}; }
  static TPreInputResult Reject(std::string message, TPreInputField focus) {
    return {false, std::move(message), focus};
  }
};

}  // namespace dodovir
