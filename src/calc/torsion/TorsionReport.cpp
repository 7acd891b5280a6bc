// What a torsion spring shows of itself: its report in the three kinds, the fields of the DIN form
// sheet, and the texts handed to the catalogue, the CAD program and the online services.
#include <string>
#include <vector>

#include "calc/common/ReportParts.h"
#include "calc/torsion/TorsionSpring.h"
#include "i18n/Language.h"
#include "model/BlockReport.h"
#include "model/Materials.h"

namespace dodovir {

namespace {

namespace Sch = Cell::Schenkel;

constexpr unsigned S = KindS, P = KindP, C = KindC, All = KindsAll;

constexpr TLangText CadType{"Torsion Spring", "Ressort de Torsion", "Schenkelfeder"};
constexpr TLangText CadInnerDiameter{"inner coil diameter (Di)",
                                     "diamètre intérieur d'enroulement (Di)",
                                     "Innerer Windungsdurchmesser Di"};
constexpr TLangText CadLeverLeg{"leg length of the lever leg (LsH)", "longueur du bras (LsH)",
                                "Länge des Hebelarms LsH"};
constexpr TLangText CadRestingLeg{"leg length of the recumbent leg (LsR)",
                                  "longueur du bras sans force (LsR)",
                                  "Länge des ruhenden Arms LsR"};
constexpr TLangText CadBodyLength{"length of spring body (Lk0)", "longueur à bloc (Lk0)",
                                  "Länge des Federkörpers Lk0"};
constexpr TLangText CadPlugInAngle{"plug-in angle (alpha)", "angle de montage (alpha)",
                                   "Einbauwinkel alpha"};

// Form fields that show one cell as a number.
constexpr TFormCell FormCells[] = {
    {200, Cell::d, 2},
    {201, Cell::Di, 2},
    {203, Cell::De, 2},
    {204, Sch::DdAlpha1, 2},  // only with alpha 1, see FormConditions
    {205, Sch::DdAlpha2, 2},
    {206, Sch::DdAlphaN, 2},
    {207, Sch::Di2, 2, true},
    {208, Sch::De2, 2, true},
    {211, Cell::TolDi, 2, true},
    {212, Cell::TolDe, 2, true},
    {213, Sch::TolLk0, 2, true},
    {220, Cell::F1, 2, true},
    {221, Cell::F2, 2, true},
    {222, Cell::Fn, 2},
    {223, Cell::M1, 2, true},
    {224, Cell::M2, 2, true},
    {225, Cell::Mn, 2},
    {230, Sch::Lk0, 2},
    {231, Sch::Lk1, 2, true},
    {232, Sch::Lk2, 2, true},
    {233, Sch::Lkn, 2},
    // The three length cells after Lkn carry nothing a torsion spring sets; they show as stored.
    {234, 24, 2},
    {235, 25, 2},
    {236, 26, 2},
    {240, Sch::Alpha1, 2, true},
    {241, Sch::Alpha2, 2, true},
    {242, Sch::AlphaN, 2},
    {243, Sch::Alpha, 1},
    {244, Sch::Beta1, 2},  // the leg bending only where its angle is set, see FormConditions
    {245, Sch::Beta2, 2},
    {246, Sch::BetaN, 2},
    {250, Cell::n, 2},
    {261, Sch::cFa, 3},
    {262, Sch::cMa, 3},
    {263, Cell::St, 2},
    {266, Sch::Slenderness, 3},
    {267, Sch::RH, 2, true},
    {268, Sch::LSH, 2, true},
    {269, Sch::RR, 2, true},
    {270, Sch::LSR, 2, true},
    {280, Sch::SigmaZul, 1},
    {281, Sch::SigmaQ1, 1, true},
    {282, Sch::SigmaQ2, 1, true},
    {283, Sch::SigmaQn, 2},
    {284, Sch::RatioQ2, 2},
    {285, Sch::RatioQn, 2},
    {321, Cell::G, 1},
    {322, Cell::E, 1},
    {340, Cell::lDraht, 1},
    {341, Cell::mDraht, 3},
};

// Form fields that stay empty while another cell, their angle, holds 0.
struct TFormCondition {
  int Code;
  int Cell;
};
constexpr TFormCondition FormConditions[] = {
    {204, Sch::Alpha1}, {244, Sch::Alpha1}, {245, Sch::Alpha2}, {246, Sch::AlphaN}};

// The moment whose tolerance the quality grade fixes: M2, unless only M1 was given. Kept in step
// with the tolerance calculation, which fills only that moment's tolerance cell.
int ToleratedMoment(const TFeder& f) {
  return f.Given(Cell::M2) || !f.Given(Cell::M1) ? Cell::M2 : Cell::M1;
}

// Where no material defines the moment tolerance constant, a tolerance of 0 is no tolerance at
// all: the sheet says so instead of printing nothing or "±0".
bool MomentToleranceMissing(const TFeder& f, int moment) {
  return !MomentToleranceDefined(f.WSCtrl.Werkstoff) && moment == ToleratedMoment(f) &&
         f.Val(moment) != 0;
}

std::string MomentToleranceMissingText() { return Translate(14070, "nicht festgelegt"); }

// A moment line with its tolerance, or with the line that says the tolerance is not defined.
void AddMomentLine(TReportSection& section, const TFeder& f, unsigned kinds, int moment,
                   int tolerance) {
  if (f.Val(moment) == 0 || !section.Has(kinds)) return;
  section.Num(kinds, moment, 2, "Nmm", f.Val(tolerance));
  if (MomentToleranceMissing(f, moment)) {
    section.Block.AddStrgExt(f.Float(tolerance).Caption, {}, MomentToleranceMissingText());
  }
}

}  // namespace

void TSchenkelFeder::BuildReport() {
  ClearReport(*this);
  const int kind = Report->Kind;

  AddGeneralSectionOfWire(*this, Sch::SigmaZul, Sch::q, Flag(Cell::MitBeiwertQ));

  // With a load point given, the leg position is what production adjusts: no tolerance on it.
  const bool alphaTolerance = Lastpunkte != 4 && Lastpunkte != 5;
  TReportSection legs = AddReportSection(*this, Translate(13012, "Schenkel"));
  legs.Num(All, Sch::Alpha, 1, "°", alphaTolerance ? Val(Sch::TolAlpha) : 0);
  legs.Num(S | C, Sch::RH, 2, "mm");
  legs.Num(S | P, Sch::LSH, 2, "mm");
  legs.Num(S | P, Sch::LSR, 2, "mm");

  TReportSection diameters = AddReportSection(*this, Translate(13013, "Durchmesser"));
  diameters.Num(All, Cell::d, 2, "mm");
  diameters.Num(All, Cell::Di, 2, "mm", Val(Cell::TolDi));
  diameters.Num(S | C, Cell::D, 2, "mm", Val(Cell::TolD));
  diameters.Num(All, Cell::De, 2, "mm", Val(Cell::TolDe));
  if (Val(Sch::Alpha1) != 0) diameters.Num(S | P, Sch::DdAlpha1, 2, "mm");
  diameters.Num(S | P, Sch::DdAlpha2, 2, "mm");
  diameters.Num(S | P, Sch::DdAlphaN, 2, "mm");
  diameters.Num(S, Sch::Di2, 2, "mm");
  diameters.Num(S, Sch::De2, 2, "mm");

  TReportSection lengths = AddReportSection(*this, Translate(13014, "Längen"));
  lengths.Num(All, Sch::Lk0, 2, "mm", Val(Sch::TolLk0));
  lengths.NumNonZero(S | P, Sch::Lk1, 2, "mm");
  lengths.NumNonZero(S | P, Sch::Lk2, 2, "mm");
  lengths.Num(S | P, Sch::Lkn, 2, "mm");

  TReportSection angles = AddReportSection(*this, Translate(13015, "Drehung"));
  angles.NumNonZero(All, Sch::Alpha1, 2, "°");
  angles.NumNonZero(All, Sch::Alpha2, 2, "°");
  angles.Num(S | P, Sch::AlphaN, 2, "°");

  // Each leg bending belongs to its angle: without the angle there is no bending to show.
  TReportSection bending = AddReportSection(*this, Translate(13029, "Schenkelabbiegung"));
  if (Val(Sch::Alpha1) != 0) bending.Num(S, Sch::Beta1, 2, "°");
  if (Val(Sch::Alpha2) != 0) bending.Num(S | P, Sch::Beta2, 2, "°");
  if (Val(Sch::AlphaN) != 0) bending.Num(S, Sch::BetaN, 2, "°");

  if (InKinds(S | C, kind)) {
    TReportSection forces = AddReportSection(*this, Translate(13017, "Kräfte"));
    forces.NumNonZero(S | C, Cell::F1, 2, "N", Val(Sch::TolF1));
    forces.NumNonZero(S | C, Cell::F2, 2, "N", Val(Sch::TolF2));
    forces.Num(S, Cell::Fn, 2, "N");
  }

  TReportSection moments = AddReportSection(*this, Translate(13018, "Momente"));
  AddMomentLine(moments, *this, All, Cell::M1, Sch::TolM1);
  AddMomentLine(moments, *this, All, Cell::M2, Sch::TolM2);
  moments.Num(S | P, Cell::Mn, 2, "Nmm");

  TReportSection rates = AddReportSection(*this, Translate(13020, "Federraten"));
  rates.Num(S | C, Sch::cFa, 3, "N/°");
  rates.Num(All, Sch::cMa, 3, "Nmm/°");

  AddReportSection(*this, Translate(13021, "Windungen")).Num(All, Cell::n, 2, {});

  if (InKinds(S | P, kind)) {
    TReportSection pitch = AddReportSection(*this, Translate(13022, "Steigung"));
    pitch.Num(S | P, Cell::St, 2, "mm");
    pitch.Num(S, Cell::StW, 2, "°");
  }

  if (InKinds(S, kind)) {
    TReportSection ratios = AddReportSection(*this, Translate(13023, "Verhältnisse"));
    ratios.Num(S, Cell::w, 3, {});
    ratios.Num(S, Sch::Slenderness, 3, {});
  }

  TReportSection statics = AddReportSection(*this, Translate(13025, "Statische Beanspruchung"));
  statics.NumNonZero(S | C, Sch::SigmaQ1, 2, "N/mm²");
  statics.NumNonZero(S | C, Sch::SigmaQ2, 2, "N/mm²");
  statics.Num(S | C, Sch::SigmaQn, 2, "N/mm²");
  statics.Num(All, Sch::RatioQ2, 2, {});
  statics.Num(All, Sch::RatioQn, 2, {});

  if (InKinds(S, kind)) AddMessageSection(*this);
}

std::string TSchenkelFeder::GetFormValue(int, int fieldCode) {
  for (const TFormCondition& condition : FormConditions) {
    if (condition.Code == fieldCode && Val(condition.Cell) == 0) return {};
  }
  std::string text;
  if (FormCellText(*this, FormCells, fieldCode, text)) return text;
  switch (fieldCode) {
    case 217:
    case 218: {
      const int moment = fieldCode == 217 ? Cell::M1 : Cell::M2;
      if (MomentToleranceMissing(*this, moment)) return MomentToleranceMissingText();
      const double tolerance = Val(fieldCode == 217 ? Sch::TolM1 : Sch::TolM2);
      return tolerance != 0 ? CommaNumber(tolerance, 2) : std::string();
    }
    case 247:
      // Files before 1.5 carry no working angle.
      if (DatVers != "1.5") CalcStroke();
      return CommaNumber(Val(Sch::WorkingAngle), 2);
    case 260: return Flag(Cell::MitBeiwertQ) ? CommaNumber(Val(Sch::q), 3) : "1,0";
    case 302: return Text0().Text;
    case 320: return MaterialFormText(*this);
    default: return {};  // 202 and 210 among them: the sheet's mean diameter stays empty
  }
}

bool TSchenkelFeder::GetFormFlag(int, const std::string& fieldName) {
  const std::string_view name = WithoutFormFlagPrefix(fieldName);
  if (name == "WINDUNG_LINKS") return Flag(Cell::WindLinks);
  if (name == "WINDUNG_RECHTS") return !Flag(Cell::WindLinks);
  if (StartsWithNoCase(name, "GG_")) {
    const TGradeFlag flag = SplitGradeFlag(name.substr(3));
    if (flag.Kind == "D" || flag.Kind == "LK" || flag.Kind == "LS" || flag.Kind == "ALPHA")
      return Grade(Cell::GradAbm).Grade == flag.Number;
    if (flag.Kind == "M") return Grade(Cell::GradKraft).Grade == flag.Number;
    return false;
  }
  if (StartsWithNoCase(name, "FA_")) {
    const std::string_view rest = name.substr(3);
    if (rest == "ALPHA") return Lastpunkte == 4;
    if (rest == "ALPHAND") return Lastpunkte == 5;
  }
  // The leg and loading boxes ("RUHEARM_INNEN", "BELAST_MITWIND" ...), "FA_ND", "FA_NDI",
  // "FA_ALPHANDI" and every unknown name.
  return false;
}

void TSchenkelFeder::WriteKatalogIni(std::vector<std::string>& lines) {
  BeginKatalogIni(lines, "Schenkelfeder");
  for (int cell : {Cell::d, Cell::Di, Sch::Lk0, Sch::Alpha2, Cell::M2, Sch::LSR})
    lines.push_back(KatalogLine(*this, cell));
}

void TSchenkelFeder::WriteCadParams(std::vector<std::string>& lines) {
  const auto param = [&lines](const TLangText& name, const std::string& value) {
    lines.push_back(CadParamLine(InLanguage(name), value));
  };
  param(CadSpring, InLanguage(CadType));
  param(CadWireDiameter, PointNumber(Val(Cell::d), 2));
  param(CadInnerDiameter, PointNumber(Val(Cell::Di), 2));
  param(CadActiveCoils, PointNumber(Val(Cell::n), 2));
  param(CadLeverLeg, PointNumber(Val(Sch::LSH), 2));
  param(CadRestingLeg, PointNumber(Val(Sch::LSR), 2));
  param(CadBodyLength, PointNumber(Val(Sch::Lk0), 2));
  // For a torsion spring the hand-off stores the installed angle here.
  param(CadPlugInAngle, PointNumber(Einbaulaenge, 2));
  param(CadDirection, CadDirectionWord(Flag(Cell::WindLinks)));
}

void TSchenkelFeder::GetShopSearch(std::string& value) {
  value = ShopSearchText({Val(Cell::d), Val(Cell::Di), Val(Sch::Lk0)});
}

void TSchenkelFeder::GetCadConfig(std::string& value) {
  value.clear();
  AppendConfigItem(value, InLanguage(CadType), ParamSep);
  for (int cell : {Cell::d, Cell::Di, Cell::n})
    AppendConfigItem(value, PointNumber(Val(cell), 3), ParamSep);
  // The configurator takes the unloaded leg position as its installed angle.
  for (int cell : {Sch::LSH, Sch::LSR, Sch::Lk0, Sch::Alpha})
    AppendConfigItem(value, PointNumber(Val(cell), 2), ParamSep);
  AppendConfigItem(value, CadDirectionWord(Flag(Cell::WindLinks)), ParamSep);
}

}  // namespace dodovir
