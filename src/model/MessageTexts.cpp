// The explanation texts of the calculation messages, in the current language.
#include "model/MessageTexts.h"

#include "i18n/Language.h"

namespace dodovir {

namespace {
// Both lists are sized by this count, so any code from 0 to 24 can be indexed and anything else
// reads as empty.
constexpr int CodeCount = 25;  // codes 0..24

std::string At(const std::vector<std::string>& list, int code) {
  // A code of -1 or 25 returns an empty text rather than reading outside the vector.
  if (code < 0 || code >= static_cast<int>(list.size())) return {};
  return list[code];
}
}  // namespace

// Building in the constructor means the first MsgTexts call already has texts in the current
// language.
TExtendedMsg::TExtendedMsg() { Build(); }

void TExtendedMsg::Build() {
  // Resetting every entry to empty first means the codes never assigned below (0, 9, 10, 19, 20)
  // stay empty. It also means no text of an earlier language survives a rebuild.
  Titles_.assign(CodeCount, {});
  Explanations_.assign(CodeCount, {});
  std::vector<std::string>& t = Titles_;
  std::vector<std::string>& e = Explanations_;
  // Several codes share a German text but keep their own number, so a translation may tell them
  // apart.
  // clang-format off
  t[1] = Translate(12100, "Der Wert \"tau 2\" übersteigt die zulässige Schubspannung.");
  // Compression titles use text numbers 12100 + (code - 1); their remedies start at 12150.
  t[2] = Translate(12101, "Der Wert \"tau k2\" übersteigt die zulässige korrigierte Oberspannung.");
  t[3] = Translate(12102, "Der Wert \"tau kh\" übersteigt die zulässige dynamische Hubspannung.");
  t[4] = Translate(12103, "Die Steigung (St) übersteigt 70 % des Innendurchmessers (Di).");
  t[5] = Translate(12104, "Die Anzahl der federnden Windungen (n) ist kleiner als 2.00.");
  t[6] = Translate(12105, "Die Anzahl der Gesamtwindungen (nt) ist kleiner als 3.00.");
  t[7] = Translate(12106, "Das Wickelverhältnis (w) ist kleiner als 4.00.");
  t[8] = Translate(12107, "Die geforderten Einsatzwerte übersteigen die Höchstgrenzen der Feder.");
  e[1] = Translate(12150, "Bitte vergrößern Sie den Drahtdurchmesser \"d\" oder verkleinern Sie den Außendurchmesser \"De\", um die zulässige Schubspannung zu erreichen.");
  e[2] = Translate(12151, "Bitte vergrößern Sie den Drahtdurchmesser \"d\" oder verkleinern Sie den Außendurchmesser \"De\", um die zulässige korrigierte Oberspannung zu erreichen.");
  e[3] = Translate(12152, "Bitte vergrößern Sie den Drahtdurchmesser \"d\" oder verkleinern Sie den Außendurchmesser \"De\", um die zulässige dynamische Hubspannung zu erreichen.");
  e[4] = Translate(12153, "Bitte vergrößern Sie den Drahtdurchmesser \"d\" oder verkleinern Sie den Außendurchmesser \"De\", um die technischen Eigenschaften zu erfüllen.");
  // These copy the string already translated above, so each copy must come after its source. Codes
  // 5 and 6 have no text number of their own, so a translation cannot give them a different remedy
  // from code 4.
  e[5] = e[4];
  e[6] = e[4];
  e[7] = Translate(12154, "Bitte verkleinern Sie den Drahtdurchmesser \"d\" oder vergrößern Sie den Außendurchmesser \"De\", um die technischen Eigenschaften zu erfüllen.");
  e[8] = Translate(12155, "Bitte verkleinern Sie den Drahtdurchmesser \"d\" oder vergrößern Sie den Außendurchmesser \"De\", um die Höchstgrenzen der Feder zu erhöhen.");

  // Tension titles use text numbers 12200 + (code - 11); their remedies start at 12250 and are
  // numbered in order, not by code.
  t[11] = Translate(12200, "Der Wert \"tau k2\" übersteigt die zulässige Schubspannung.");
  t[12] = Translate(12201, "Der Wert \"tau kn\" übersteigt die zulässige Schubspannung.");
  t[13] = Translate(12202, "Die Anzahl der federnden Windungen (n) ist kleiner als 3.00.");
  t[14] = Translate(12203, "Das Wickelverhältnis (w) ist kleiner als 4.00.");
  t[15] = Translate(12204, "Die geforderten Einsatzwerte übersteigen die Höchstgrenzen der Feder.");
  t[16] = Translate(12205, "Die Ösenhöhen und die Federlänge sind nicht aufeinander abgestimmt.");
  t[17] = Translate(12206, "Die Federlängen \"Lk\" und \"L0\" sind nicht aufeinander abgestimmt.");
  t[18] = Translate(12207, "Die Istwerte für \"LH / Di\" liegen außerhalb der Toleranz für diese Ösenform.");
  e[11] = Translate(12250, "Bitte vergrößern Sie den Drahtdurchmesser \"d\" oder verkleinern Sie den Außendurchmesser \"De\", um die zulässige Schubspannung zu erreichen.");
  // The same remedy for both shear-stress messages.
  e[12] = e[11];
  e[13] = Translate(12251, "Bitte vergrößern Sie den Drahtdurchmesser \"d\" oder verkleinern Sie den Außendurchmesser \"De\", um die technischen Eigenschaften zu erfüllen.");
  e[14] = Translate(12252, "Bitte verkleinern Sie den Drahtdurchmesser \"d\" oder vergrößern Sie den Außendurchmesser \"De\", um die technischen Eigenschaften zu erfüllen.");
  e[15] = Translate(12253, "Bitte vergrößern Sie den Drahtdurchmesser \"d\" oder verkleinern Sie den Außendurchmesser \"De\", um die Höchstgrenzen der Feder zu erhöhen.");
  e[16] = Translate(12254, "Bitte führen Sie die Ösenanpassung durch.");
  // The length mismatch gets the same remedy text (12252) as a winding ratio that is too small.
  e[17] = e[14];
  e[18] = Translate(12255, "Wechseln Sie bitte die Ösenform, oder vergrößern/verkleinern Sie den Drahtdurchmesser (d).");

  // Torsion titles use text numbers 12300 + (code - 21). Codes 22 and 23 below reuse the remedy of
  // code 21.
  t[21] = Translate(12300, "Der Wert \"sigma q2\" übersteigt die zulässige Biegespannung.");
  t[22] = Translate(12301, "Der Wert \"sigma qn\" übersteigt die zulässige Biegespannung.");
  t[23] = Translate(12302, "Die geforderten Einsatzwerte übersteigen die Höchstgrenzen der Feder.");
  t[24] = Translate(12303, "Der Wert der Schenkelabbiegung ist unzulässig.");
  e[21] = Translate(12350, "Bitte vergrößern Sie den Drahtdurchmesser \"d\" oder verkleinern Sie \"Di\" oder \"De\", um die zulässige Biegespannung zu erreichen.");
  e[22] = e[21];
  e[23] = e[21];
  e[24] = Translate(12351, "Bitte vergrößern Sie die Schenkellänge \"LS\" oder verkleinern Sie \"Di\" oder \"De\", um die Schenkeleigenschaften anzupassen.");
  // clang-format on
}

// Each call returns a copy, empty for a gap or an out-of-range code.
std::string TExtendedMsg::Title(int code) const { return At(Titles_, code); }
std::string TExtendedMsg::Explanation(int code) const { return At(Explanations_, code); }

TExtendedMsg& MsgTexts() {
  // This is built on the first call. RefreshProgramTexts calls Build on this same object after
  // each change of language.
  static TExtendedMsg texts;
  return texts;
}

}  // namespace dodovir
