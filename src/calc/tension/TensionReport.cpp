// What a tension spring shows of itself: its report in the three kinds, the fields of the DIN form
// sheet, and the texts handed to the catalogue, the CAD program and the online services.
#include <string>
#include <vector>

#include "calc/common/ReportParts.h"
#include "calc/tension/TensionSpring.h"
#include "i18n/Language.h"
#include "model/BlockReport.h"
#include "model/Eyes.h"

namespace dodovir {

namespace {

// The report kinds as bit masks; each row names the kinds that show it with a mask built from them
// joined by |, and whole sections are guarded by testing the current kind with InKinds.
constexpr unsigned S = KindS, P = KindP, C = KindC, All = KindsAll;

// Each TLangText holds the English, French and German wording, in that order, and InLanguage picks
// the one for the text language.
constexpr TLangText CadType{"Extension Spring", "Ressort de Traction", "Zugfeder"};
constexpr TLangText CadEyeShape{"loop shape (Oefo)", "forme d´anneau (Oefo)", "Ösenform Oefo"};
constexpr TLangText CadEyePosition{"loop position (Oest)", "position de l'anneau (Oest)",
                                   "Ösenstellung Oest"};
constexpr TLangText CadEyeHeight{"distance of inner edge of loop from the spring body (Lh)",
                                 "écart entre bord intérieur de l'anneau et le ressort (Lh)",
                                 "Abstand der Öseninnenkante vom Federkörper Lh"};
constexpr TLangText CadEyeOpening{"loop opening width (m)", "diamètre moyen d'enroulement (m)",
                                  "Ösenöffnungsweite m"};

// The eye words of the CAD program; the configurator takes the German ones percent-encoded, as
// its address carries them.
struct TCadEye {
  // GermanEncoded repeats the German words with the umlaut percent-encoded; GetCadConfig uses it
  // in place of the words whenever the text language is neither English nor French.
  TLangText Words;
  const char* GermanEncoded;
};
constexpr TCadEye CadNoEye{{"no loop", "pas d'anneau", "keine Öse"}, "keine %C3%96se"};
constexpr TCadEye CadGermanEye{{"1/1 german loop", "anneau allemand fermé", "1/1 deutsche Öse"},
                               "1/1 deutsche %C3%96se"};
constexpr TCadEye CadHook{{"hook", "crochet", "Hakenöse"}, "Haken%C3%B6se"};

// The outside programs know three eye kinds; end 1 decides, and a raised eye at either end is
// one they cannot draw.
const TCadEye& CadEyeOf(const TOese* eye1, const TOese* eye2) {
  // No shape, type 0, or type 14 (the type IsNoEye treats as "Keine Öse") gives "no loop"; end 2
  // matters only through the raised check below.
  if (eye1 == nullptr || eye1->Typ == 0 || eye1->Typ == 14) return CadNoEye;
  if (TLstOese::IsRaised(eye1) || TLstOese::IsRaised(eye2)) return CadNoEye;
  // Of the remaining types only type 2 reports as the German eye; every other type reports as a
  // hook.
  return eye1->Typ == 2 ? CadGermanEye : CadHook;
}

// Form fields that show one cell as a number.
constexpr TFormCell FormCells[] = {
    {200, Cell::d, 2},
    {202, Cell::D, 2},
    {203, Cell::De, 2},
    {204, Cell::DhMin, 2, true},
    {210, Cell::TolD, 2, true},
    {212, Cell::TolDe, 2, true},
    {214, Cell::Zug::TolF0, 2, true},
    {215, Cell::Zug::TolF1, 2, true},
    {216, Cell::Zug::TolF2, 2, true},
    {220, Cell::F0, 2, true},
    {221, Cell::F1, 2, true},
    {222, Cell::F2, 2, true},
    {223, Cell::Fn, 2},
    {230, Cell::L0, 2, true},
    {231, Cell::L1, 2, true},
    {232, Cell::L2, 2, true},
    {233, Cell::Ln, 2},
    {234, Cell::Zug::Lk, 2},
    {240, Cell::s1, 2, true},
    {241, Cell::s2, 2, true},
    {242, Cell::sn, 2},
    {250, Cell::n, 2},
    {251, Cell::nt, 2},
    {261, Cell::R, 3},
    {262, Cell::St, 2},
    {280, Cell::tauZul, 1},
    {286, Cell::Zug::tauK0, 2, true},
    {287, Cell::Zug::tauK1, 2, true},
    {288, Cell::Zug::tauK2, 2, true},
    {289, Cell::Zug::tauKn, 2},
    {290, Cell::Zug::RatioK2, 2},
    {291, Cell::Zug::RatioKn, 2},
    {321, Cell::G, 1},
    {322, Cell::E, 1},
    {340, Cell::lDraht, 1},
    {341, Cell::mDraht, 3},
};

}  // namespace

// Clears the report and rebuilds it for the kind in Report->Kind; sections are appended in the
// order below, those guarded by InKinds appear only in their kinds, and within a section each row
// names the kinds that show it.
void TZugFeder::BuildReport() {
  ClearReport(*this);
  const int kind = Report->Kind;
  const TOese* eye1 = Eye(Cell::Oese1).Oese;
  const TOese* eye2 = Eye(Cell::Oese2).Oese;

  AddGeneralSectionOfWire(*this, Cell::tauZul, Cell::k, Flag(Cell::MitBeiwertK));

  if (InKinds(S | P, kind)) {
    TReportSection eyes = AddReportSection(*this, Translate(13011, "Ösen"));
    // The eye position relates both ends, so it is shown only when both shapes are chosen, with
    // TolOesenStellung as its tolerance.
    if (eye1 != nullptr && eye2 != nullptr) {
      eyes.Num(S | P, Cell::Zug::OesenStellung, 1, "°", Val(Cell::Zug::TolOesenStellung));
    }
    struct TEnd {
      int Shape, LH, Coils, m;
      const TOese* Eye;
    };
    for (const TEnd& end :
         {TEnd{Cell::Oese1, Cell::Zug::LH1, Cell::Zug::NfW1, Cell::Zug::m1, eye1},
          TEnd{Cell::Oese2, Cell::Zug::LH2, Cell::Zug::NfW2, Cell::Zug::m2, eye2}}) {
      // An end without a shape shows no rows at all, not even its caption.
      if (end.Eye == nullptr) continue;
      eyes.Text(S | P, Eye(end.Shape).Caption, end.Eye->Name, TTextPlace::Symbol);
      eyes.Num(S | P, end.LH, 3, "mm");
      // Non-springing coils are listed only for end pieces (Einsatz), the shapes for which the
      // pre-input page requires them.
      if (end.Eye->Einsatz) eyes.Num(S | P, end.Coils, 2, {});
      eyes.Num(S | P, end.m, 2, "mm");
    }
  }

  TReportSection diameters = AddReportSection(*this, Translate(13013, "Durchmesser"));
  diameters.Num(All, Cell::d, 2, "mm");
  diameters.Num(S | C, Cell::Di, 2, "mm", Val(Cell::TolDi));
  diameters.Num(S | C, Cell::D, 2, "mm", Val(Cell::TolD));
  diameters.Num(All, Cell::De, 2, "mm", Val(Cell::TolDe));
  diameters.NumZero(S, Cell::DhMin, 2, "mm");

  // With forces given, L0 is what production adjusts; a tolerance on it would mislead.
  const bool l0Tolerance = Lastpunkte != 2 && Lastpunkte != 3;
  TReportSection lengths = AddReportSection(*this, Translate(13014, "Längen"));
  // Lastpunkte is 2 with both forces given and 3 with one, as InitLoadPoints sets it; in those
  // cases L0 is listed with tolerance 0.
  lengths.NumNonZero(All, Cell::L0, 2, "mm", l0Tolerance ? Val(Cell::TolL0) : 0);
  lengths.NumNonZero(All, Cell::L1, 2, "mm");
  lengths.NumNonZero(All, Cell::L2, 2, "mm");
  lengths.Num(S | P, Cell::Ln, 2, "mm");
  lengths.Num(All, Cell::Zug::Lk, 2, "mm");

  // Travels, pitch, ratios and the message section appear only in kind S.
  if (InKinds(S, kind)) {
    TReportSection travels = AddReportSection(*this, Translate(13016, "Federwege"));
    travels.NumNonZero(S, Cell::s1, 2, "mm");
    travels.NumNonZero(S, Cell::s2, 2, "mm");
    travels.Num(S, Cell::sn, 2, "mm");
  }

  TReportSection forces = AddReportSection(*this, Translate(13017, "Kräfte"));
  forces.Num(All, Cell::F0, 2, "N", Val(Cell::Zug::TolF0));
  forces.NumNonZero(All, Cell::F1, 2, "N", Val(Cell::Zug::TolF1));
  forces.NumNonZero(All, Cell::F2, 2, "N", Val(Cell::Zug::TolF2));
  forces.Num(S | P, Cell::Fn, 2, "N");
  // Both guide forces are 0 when d or D is 0, and the bench guide is also 0 unless both eyes can
  // be bent on a bench; see CalcInitialTensionGuides.
  forces.Num(All, Cell::Zug::RichtkraftBank, 2, "N");
  forces.Num(All, Cell::Zug::RichtkraftAutomat, 2, "N");

  AddReportSection(*this, Translate(13019, "Federrate")).Num(All, Cell::R, 3, "N/mm");

  TReportSection coils = AddReportSection(*this, Translate(13021, "Windungen"));
  coils.Num(All, Cell::n, 2, {});
  coils.Num(S | P, Cell::nt, 2, {});
  // ntMinusN is NfW1 + NfW2, as Calculate puts it: the coils of both ends that do not spring.
  coils.Num(S | C, Cell::ntMinusN, 2, {});

  if (InKinds(S, kind)) {
    TReportSection pitch = AddReportSection(*this, Translate(13022, "Steigung"));
    pitch.Num(S, Cell::St, 2, "mm");
    pitch.Num(S, Cell::StW, 2, "°");
    TReportSection ratios = AddReportSection(*this, Translate(13023, "Verhältnisse"));
    ratios.Num(S, Cell::w, 3, {});
    ratios.Num(S, Cell::Zug::Slenderness, 3, {});
  }

  TReportSection statics = AddReportSection(*this, Translate(13025, "Statische Beanspruchung"));
  // The tauK rows are the stresses at F0, F1, F2 and Fn times k, where k is 1 without MitBeiwertK;
  // RatioK2 and RatioKn set them against tau zul and are 0 when tau zul is 0.
  statics.NumNonZero(S | C, Cell::Zug::tauK0, 2, "N/mm²");
  statics.NumNonZero(S | C, Cell::Zug::tauK1, 2, "N/mm²");
  statics.NumNonZero(S | C, Cell::Zug::tauK2, 2, "N/mm²");
  statics.Num(S | C, Cell::Zug::tauKn, 2, "N/mm²");
  statics.Num(All, Cell::Zug::RatioK2, 2, {});
  statics.Num(All, Cell::Zug::RatioKn, 2, {});

  if (InKinds(S, kind)) AddMessageSection(*this);
}

// Fills one field of the DIN form sheet; the first argument is ignored, and an unknown field code
// yields an empty text.
std::string TZugFeder::GetFormValue(int, int fieldCode) {
  std::string text;
  // FormCellText handles every code listed in FormCells and returns true for them, so only the
  // remaining codes reach the switch.
  if (FormCellText(*this, FormCells, fieldCode, text)) return text;
  const TOese* eye1 = Eye(Cell::Oese1).Oese;
  const TOese* eye2 = Eye(Cell::Oese2).Oese;
  const bool bothEyes = eye1 != nullptr && eye2 != nullptr;
  switch (fieldCode) {
    case 213:
      // As in the report, field 213 carries the L0 tolerance only when Lastpunkte is neither 2 nor
      // 3, and stays empty for a tolerance of 0.
      if (Lastpunkte == 2 || Lastpunkte == 3 || Val(Cell::TolL0) == 0) return {};
      return CommaNumber(Val(Cell::TolL0), 2);
    case 217:
      return bothEyes ? CommaNumber(Val(Cell::Zug::TolOesenStellung), 1) : std::string();
    case 244:
      // Files before 1.5 carry no stroke.
      if (DatVers != "1.5") CalcStroke();
      return CommaNumber(Val(Cell::sh), 2);
    case 260:
      // Without MitBeiwertK the factor is 1, written with a decimal comma like the other numbers.
      return Flag(Cell::MitBeiwertK) ? CommaNumber(Val(Cell::k), 3) : "1,0";
    case 266:
      return bothEyes ? CommaNumber(Val(Cell::Zug::OesenStellung), 1) : std::string();
    case 267:
      // Eye fields stay empty for an end with no shape, matching the report, which also skips such
      // an end.
      return eye1 != nullptr ? CommaNumber(Val(Cell::Zug::LH1), 2) : std::string();
    case 268:
      return eye2 != nullptr ? CommaNumber(Val(Cell::Zug::LH2), 2) : std::string();
    case 271:
      return eye1 != nullptr ? CommaNumber(Val(Cell::Zug::m1), 2) : std::string();
    case 272:
      return eye2 != nullptr ? CommaNumber(Val(Cell::Zug::m2), 2) : std::string();
    case 273:
      return eye1 != nullptr ? eye1->Name : std::string();
    case 274:
      return eye2 != nullptr ? eye2->Name : std::string();
    case 302:
      return Text0().Text;
    case 320:
      return MaterialFormText(*this);
    default:
      return {};
  }
}

// Answers the form's tick boxes by name after WithoutFormFlagPrefix strips the prefix; any name
// not matched below is false.
bool TZugFeder::GetFormFlag(int, const std::string& fieldName) {
  const std::string_view name = WithoutFormFlagPrefix(fieldName);
  if (name == "WINDUNG_LINKS") return Flag(Cell::WindLinks);
  if (name == "WINDUNG_RECHTS") return !Flag(Cell::WindLinks);
  // GG_ names a grade: kinds D, L and OESE compare with the dimension grade and F with the force
  // grade, and the box is ticked when the stored grade equals the number SplitGradeFlag found.
  if (StartsWithNoCase(name, "GG_")) {
    const TGradeFlag flag = SplitGradeFlag(name.substr(3));
    if (flag.Kind == "D" || flag.Kind == "L" || flag.Kind == "OESE")
      return Grade(Cell::GradAbm).Grade == flag.Number;
    if (flag.Kind == "F") return Grade(Cell::GradKraft).Grade == flag.Number;
    return false;
  }
  if (StartsWithNoCase(name, "FA_")) {
    const std::string_view rest = name.substr(3);
    // The FA_ boxes mirror Lastpunkte: 1L0ND is ticked when Lastpunkte is 3 (one given force) and
    // 2L0ND when it is 2 (two).
    if (rest == "1L0ND") return Lastpunkte == 3;
    if (rest == "2L0ND") return Lastpunkte == 2;
    return false;  // "F0D", "1L0D", "2L0D" and every unknown rest
  }
  return false;
}

// After the header for the kind, writes one KatalogLine per cell, in the order listed.
void TZugFeder::WriteKatalogIni(std::vector<std::string>& lines) {
  BeginKatalogIni(lines, "Zugfeder");
  for (int cell : {Cell::d, Cell::De, Cell::L0, Cell::s2, Cell::F0, Cell::F2, Cell::R})
    lines.push_back(KatalogLine(*this, cell));
}

// Each CAD parameter pairs a name in the text language with a value written with a decimal point;
// eye height and opening are taken from end 1, just as the eye shape is decided by end 1.
void TZugFeder::WriteCadParams(std::vector<std::string>& lines) {
  const auto param = [&lines](const TLangText& name, const std::string& value) {
    lines.push_back(CadParamLine(InLanguage(name), value));
  };
  param(CadSpring, InLanguage(CadType));
  param(CadWireDiameter, PointNumber(Val(Cell::d), 2));
  param(CadMeanDiameter, PointNumber(Val(Cell::D), 2));
  param(CadFreeLength, PointNumber(Val(Cell::L0), 2));
  param(CadPlugInLength, PointNumber(Einbaulaenge, 2));
  param(CadActiveCoils, PointNumber(Val(Cell::n), 2));
  param(CadEyeShape, InLanguage(CadEyeOf(Eye(Cell::Oese1).Oese, Eye(Cell::Oese2).Oese).Words));
  param(CadEyePosition, PointNumber(Val(Cell::Zug::OesenStellung), 2));
  param(CadEyeHeight, PointNumber(Val(Cell::Zug::LH1), 2));
  param(CadEyeOpening, PointNumber(Val(Cell::Zug::m1), 2));
  param(CadDirection, CadDirectionWord(Flag(Cell::WindLinks)));
}

void TZugFeder::GetShopSearch(std::string& value) {
  value = ShopSearchText({Val(Cell::d), Val(Cell::De), Val(Cell::L0)});
}

// Builds the configurator text: the spring type, five numbers to three decimals, then end 1's eye
// word, position, height and opening and the winding direction, each added through
// AppendConfigItem with ParamSep.
void TZugFeder::GetCadConfig(std::string& value) {
  const TCadEye& eye = CadEyeOf(Eye(Cell::Oese1).Oese, Eye(Cell::Oese2).Oese);
  // German wording, with its percent-encoded eye, applies to every text language other than
  // English and French.
  const bool german = LanguageCodeForTexts() != LangEnglish && LanguageCodeForTexts() != LangFrench;
  // Cleared first so that a repeated call starts from an empty text and does not add to a previous
  // result.
  value.clear();
  AppendConfigItem(value, InLanguage(CadType), ParamSep);
  for (int cell : {Cell::d, Cell::D, Cell::L0, Cell::L0, Cell::n})
    AppendConfigItem(value, PointNumber(Val(cell), 3), ParamSep);
  AppendConfigItem(value, german ? eye.GermanEncoded : InLanguage(eye.Words), ParamSep);
  AppendConfigItem(value, PointNumber(Val(Cell::Zug::OesenStellung), 1), ParamSep);
  AppendConfigItem(value, PointNumber(Val(Cell::Zug::LH1), 3), ParamSep);
  AppendConfigItem(value, PointNumber(Val(Cell::Zug::m1), 2), ParamSep);
  AppendConfigItem(value, CadDirectionWord(Flag(Cell::WindLinks)), ParamSep);
}

}  // namespace dodovir
