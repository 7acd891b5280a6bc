// What a compression spring shows of itself: its report in the three kinds, the fields of the DIN
// form sheet, and the texts handed to the catalogue, the CAD program and the online services.
#include <string>
#include <vector>

#include "calc/compression/CompressionSpring.h"
#include "calc/common/ReportParts.h"
#include "i18n/Language.h"
#include "model/BlockReport.h"
#include "model/Materials.h"
#include "support/NumberText.h"

namespace dodovir {

namespace {

// Short names for the report kind bits. Sections and lines take a mask of them, and `InKinds`
// tests a mask against the kind being built.
constexpr unsigned S = KindS, P = KindP, C = KindC, All = KindsAll;

// Each text is given in English, French and German. WriteCadParams and GetCadConfig choose one of
// the three through InLanguage.
constexpr TLangText CadType{"Compression Spring", "Ressort de Compression", "Druckfeder"};
constexpr TLangText CadTotalCoils{"total number of coils (nt)", "total de spires (nt)",
                                  "Anzahl der Gesamtwindungen nt"};
constexpr TLangText CadEnds{"spring ends (Fdn)", "extrémités du ressort (Fdn)", "Federenden Fdn"};
constexpr TLangText CadGround{"closed and ground", "rattachés et meulés",
                              "angelegt und geschliffen"};
constexpr TLangText CadClosed{"closed", "rattachés", "angelegt"};

// Form fields that show one cell as a number.
constexpr TFormCell FormCells[] = {
    {200, Cell::d, 2},           {202, Cell::D, 2},           {203, Cell::De, 2},
    {204, Cell::DhMin, 2, true}, {205, Cell::DdMax, 2, true}, {210, Cell::e1, 3, true},
    {211, Cell::e2, 3, true},    {212, Cell::TolD, 2, true},  {214, Cell::TolDe, 2, true},
    {216, Cell::TolL0, 2, true}, {217, Cell::TolF1, 2, true}, {218, Cell::TolF2, 2, true},
    {220, Cell::F1, 2, true},    {221, Cell::F2, 2, true},    {222, Cell::Fn, 2},
    {223, Cell::Fc, 2},          {230, Cell::L0, 2, true},    {231, Cell::L1, 2, true},
    {232, Cell::L2, 2, true},    {233, Cell::Ln, 2},          {234, Cell::Lc, 2},
    {240, Cell::s1, 2, true},    {241, Cell::s2, 2, true},    {242, Cell::sn, 2},
    {250, Cell::n, 2},           {251, Cell::nt, 2},          {260, Cell::k, 3},
    {261, Cell::R, 3},           {262, Cell::St, 2},          {280, Cell::tauZul, 1},
    {281, Cell::tauKoZul, 1},    {282, Cell::tauKhZul, 1},    {283, Cell::tau1, 2, true},
    {284, Cell::tau2, 2, true},  {285, Cell::tauN, 2},        {286, Cell::tauC, 2},
    {287, Cell::tauK2, 2},       {288, Cell::tauKh, 2},       {289, Cell::Ratio2, 2},
    {290, Cell::RatioN, 2},      {292, Cell::RatioK2, 2},     {293, Cell::RatioKh, 2},
    {300, Cell::fe, 1},          {310, Cell::sK2, 2},         {311, Cell::sK1, 2},
    {312, Cell::sK07, 2},        {313, Cell::sK05, 2},        {314, Cell::LK2, 2},
    {315, Cell::LK1, 2},         {316, Cell::LK07, 2},        {317, Cell::LK05, 2},
    {321, Cell::G, 1},           {322, Cell::E, 1},           {340, Cell::lDraht, 1},
    {341, Cell::mDraht, 3},
};

// The working temperature is kept as text; the report shows it as a number when there is one.
double TemperatureValue(const std::string& text) {
  double value = 0;
  // The comma is tried before the point, so both "20,5" and "20.5" read as 20.5. Text that neither
  // reading accepts is shown as 0 °C.
  if (TryStrToFloatDec(text, ',', value) || TryStrToFloatDec(text, '.', value)) return value;
  return 0;
}

}  // namespace

// Sections appear in the order of these calls. The tolerances passed below come from the cells
// CalcTolerances fills, so it has to run before this for them to match the current design.
void TDruckFeder::BuildReport() {
  ClearReport(*this);
  const int kind = Report->Kind;
  const bool dynamic = Flag(Cell::Dauerfest);

  TReportSection general = AddGeneralSection(*this);
  general.Material(All, TTextPlace::Center);
  // The temperature line is skipped only when the text is empty, and then it is left out in every
  // kind.
  if (!Text0().Text.empty() && InKinds(All, kind)) {
    general.Block.AddNum(Text0().Caption, Text0().Symbol, TemperatureValue(Text0().Text), 0, 2,
                         "°C");
  }
  general.Num(S, Cell::G, 1, "N/mm²");
  general.Num(S, Cell::E, 1, "N/mm²");
  general.Num(S, Cell::RmMin, 1, "N/mm²", 0, RmMinPrefix(*this));
  general.Num(S, Cell::tauZul, 1, "N/mm²");
  // The fatigue limits appear only for a spring marked Dauerfest. The dynamic section further down
  // is gated on the same flag.
  if (dynamic) {
    general.NumZero(S | P, Cell::tauKoZul, 1, "N/mm²");
    general.NumZero(S | P, Cell::tauKhZul, 1, "N/mm²");
  }
  general.Num(S | C, Cell::k, 3, {});
  general.YesNo(S | P, Cell::Dauerfest);
  general.YesNo(S | P, Cell::Geschliffen);
  general.YesNo(S | P, Cell::Kugelgestrahlt);
  general.Grade(S | P, Cell::GradAbm);
  general.Grade(S | P, Cell::GradKraft);
  general.Num(S | P, Cell::e1, 3, "mm");
  general.Num(S | P, Cell::e2, 3, "mm");
  general.Num(S | P, Cell::lDraht, 1, "mm");
  general.Num(S, Cell::mDraht, 3, "g");
  general.WindingDirection(S | P, TTextPlace::Symbol);
  general.Fertigungsausgleich(All, TTextPlace::Symbol);

  TReportSection diameters = AddReportSection(*this, Translate(13013, "Durchmesser"));
  diameters.Num(All, Cell::d, 2, "mm");
  // The fourth argument is the ± tolerance shown with the value. Di, D, De and Dec each take their
  // own tolerance cell, all of which CalcTolerances sets to the same value.
  diameters.Num(S | C, Cell::Di, 2, "mm", Val(Cell::TolDi));
  diameters.Num(S | C, Cell::D, 2, "mm", Val(Cell::TolD));
  diameters.Num(All, Cell::De, 2, "mm", Val(Cell::TolDe));
  diameters.Num(S, Cell::Dec, 2, "mm", Val(Cell::TolDec));
  diameters.Num(S, Cell::DdMax, 2, "mm");
  diameters.Num(S, Cell::DhMin, 2, "mm");

  // With a load point given, L0 is what production adjusts; a tolerance on it would mislead.
  const bool l0Tolerance = Lastpunkte != 1 && Lastpunkte != 2;
  TReportSection lengths = AddReportSection(*this, Translate(13014, "Längen"));
  // Lastpunkte 1 and 2 are the cases that GetFormFlag reports as FA_L0 and FA_2L0ND. In those two
  // cases L0 gets a tolerance of 0 here.
  lengths.NumNonZero(All, Cell::L0, 2, "mm", l0Tolerance ? Val(Cell::TolL0) : 0);
  lengths.NumNonZero(All, Cell::L1, 2, "mm");
  lengths.NumNonZero(All, Cell::L2, 2, "mm");
  lengths.Num(S | P, Cell::Ln, 2, "mm");
  lengths.Num(All, Cell::Lc, 2, "mm");

  // Travels, pitch, ratios, gaps, the dynamic section and the message list are built only for kind
  // S. The other kinds never see these headings.
  if (InKinds(S, kind)) {
    TReportSection travels = AddReportSection(*this, Translate(13016, "Federwege"));
    travels.NumNonZero(S, Cell::s1, 2, "mm");
    travels.NumNonZero(S, Cell::s2, 2, "mm");
    travels.Num(S, Cell::sn, 2, "mm");
    travels.Num(S, Cell::sc, 2, "mm");
  }

  TReportSection forces = AddReportSection(*this, Translate(13017, "Kräfte"));
  forces.NumNonZero(All, Cell::F1, 2, "N", Val(Cell::TolF1));
  forces.NumNonZero(All, Cell::F2, 2, "N", Val(Cell::TolF2));
  forces.Num(S | P, Cell::Fn, 2, "N");
  forces.Num(S, Cell::Fc, 2, "N");
  forces.Num(S, Cell::F03, 2, "N");
  forces.Num(S, Cell::F07, 2, "N");

  AddReportSection(*this, Translate(13019, "Federrate")).Num(All, Cell::R, 3, "N/mm");

  TReportSection coils = AddReportSection(*this, Translate(13021, "Windungen"));
  coils.Num(All, Cell::n, 2, {});
  coils.Num(S | P, Cell::nt, 2, {});
  coils.Num(S | P, Cell::ntMinusN, 2, {});

  if (InKinds(S, kind)) {
    TReportSection pitch = AddReportSection(*this, Translate(13022, "Steigung"));
    pitch.Num(S, Cell::St, 2, "mm");
    pitch.Num(S, Cell::StW, 2, "°");
    TReportSection ratios = AddReportSection(*this, Translate(13023, "Verhältnisse"));
    ratios.Num(S, Cell::w, 3, {});
    ratios.Num(S, Cell::Slenderness, 3, {});
    TReportSection gaps = AddReportSection(*this, Translate(13024, "Abstände"));
    gaps.Num(S, Cell::Sa, 2, "mm");
    gaps.Num(S, Cell::Sa2, 2, "mm");
  }

  TReportSection statics = AddReportSection(*this, Translate(13025, "Statische Beanspruchung"));
  statics.NumNonZero(S | C, Cell::tau1, 2, "N/mm²");
  statics.NumNonZero(S | C, Cell::tau2, 2, "N/mm²");
  statics.Num(S | C, Cell::tauN, 2, "N/mm²");
  statics.Num(S | C, Cell::tauC, 2, "N/mm²");
  statics.Num(All, Cell::Ratio2, 2, {});
  statics.Num(All, Cell::RatioN, 2, {});

  if (InKinds(S, kind) && dynamic) {
    TReportSection dynamics = AddReportSection(*this, Translate(13026, "Dynamische Beanspruchung"));
    dynamics.Num(S, Cell::tauK2, 2, "N/mm²");
    dynamics.Num(S, Cell::tauKh, 2, "N/mm²");
    dynamics.NumZero(S, Cell::RatioK2, 2, {});
    dynamics.NumZero(S, Cell::RatioKh, 2, {});
    // N is shown only when it is positive. CalcStresses sets it to 0 when both fatigue ratios
    // exceed their limit.
    if (Val(Cell::N) > 0) dynamics.NumZero(S, Cell::N, 0, {});
    dynamics.Num(S, Cell::fe, 1, "1/s");
  }

  if (InKinds(S | P, kind)) {
    TReportSection buckling = AddReportSection(*this, Translate(13027, "Knickung"));
    // The buckling lengths show in kinds S and P, but the buckling travels show only in S.
    for (int cell : {Cell::LK2, Cell::LK1, Cell::LK07, Cell::LK05})
      buckling.NumZero(S | P, cell, 2, "mm");
    for (int cell : {Cell::sK2, Cell::sK1, Cell::sK07, Cell::sK05})
      buckling.NumZero(S, cell, 2, "mm");
  }

  // The message section lists what CheckResults collected, so CheckResults must run first for the
  // list to be current.
  if (InKinds(S, kind)) AddMessageSection(*this);
}

// Fields listed in FormCells are answered from that table. Only fields missing from it reach the
// switch, and any other code gives an empty text.
std::string TDruckFeder::GetFormValue(int, int fieldCode) {
  std::string text;
  if (FormCellText(*this, FormCells, fieldCode, text)) return text;
  const bool dynamic = Flag(Cell::Dauerfest);
  switch (fieldCode) {
    case 244:
      // Files before 1.5 carry no stroke.
      if (DatVers != "1.5") CalcStroke();
      return CommaNumber(Val(Cell::sh), 2);
    case 301:
      // N, and the "s" in field 303, show only for dynamic springs. A static spring leaves both
      // fields empty.
      return dynamic && Val(Cell::N) > 0 ? CommaNumber(Val(Cell::N), 0) : std::string();
    case 302:
      return Text0().Text;
    case 303:
      return dynamic ? "s" : "";
    case 320:
      return MaterialFormText(*this);
    default:
      return {};
  }
}

bool TDruckFeder::GetFormFlag(int, const std::string& fieldName) {
  const std::string_view name = WithoutFormFlagPrefix(fieldName);
  // FORM1 and FORM2 are complements, as are WINDUNG_LINKS and WINDUNG_RECHTS, so exactly one box
  // of each pair is ticked.
  if (name == "FORM1") return Flag(Cell::Geschliffen);
  if (name == "FORM2") return !Flag(Cell::Geschliffen);
  if (name == "WINDUNG_LINKS") return Flag(Cell::WindLinks);
  if (name == "WINDUNG_RECHTS") return !Flag(Cell::WindLinks);
  if (name == "KUGELGESTRAHLT") return Flag(Cell::Kugelgestrahlt);
  if (name == "DYNAMISCH") return Flag(Cell::Dauerfest);
  if (name.starts_with("GG_")) {
    const TGradeFlag flag = SplitGradeFlag(name.substr(3));
    // The D, L and E grade flags all compare against the dimension grade, and F compares against
    // the force grade. Any other kind is never ticked.
    if (flag.Kind == "D" || flag.Kind == "L" || flag.Kind == "E")
      return Grade(Cell::GradAbm).Grade == flag.Number;
    if (flag.Kind == "F") return Grade(Cell::GradKraft).Grade == flag.Number;
    return false;
  }
  if (name == "FA_L0") return Lastpunkte == 1;
  if (name == "FA_2L0ND") return Lastpunkte == 2;
  // "DORN", "HUELSE", "FA_ND", "FA_NDEDI", "FA_L0NDEDI" and every unknown name.
  return false;
}

void TDruckFeder::WriteKatalogIni(std::vector<std::string>& lines) {
  // The catalogue receives d, De, L0, s2, F2 and R, in that order, after the header line.
  BeginKatalogIni(lines, "Druckfeder");
  for (int cell : {Cell::d, Cell::De, Cell::L0, Cell::s2, Cell::F2, Cell::R})
    lines.push_back(KatalogLine(*this, cell));
}

void TDruckFeder::WriteCadParams(std::vector<std::string>& lines) {
  // Each line pairs a parameter name in the current language with its value. Numbers use a point
  // and two decimals.
  const auto param = [&lines](const TLangText& name, const std::string& value) {
    lines.push_back(CadParamLine(InLanguage(name), value));
  };
  param(CadSpring, InLanguage(CadType));
  param(CadWireDiameter, PointNumber(Val(Cell::d), 2));
  param(CadMeanDiameter, PointNumber(Val(Cell::D), 2));
  param(CadFreeLength, PointNumber(Val(Cell::L0), 2));
  param(CadActiveCoils, PointNumber(Val(Cell::n), 2));
  param(CadTotalCoils, PointNumber(Val(Cell::nt), 2));
  // The plug-in length comes from the Einbaulaenge member, not from a result cell.
  param(CadPlugInLength, PointNumber(Einbaulaenge, 2));
  param(CadDirection, CadDirectionWord(Flag(Cell::WindLinks)));
  param(CadEnds, InLanguage(Flag(Cell::Geschliffen) ? CadGround : CadClosed));
}

void TDruckFeder::GetShopSearch(std::string& value) {
  value = ShopSearchText({Val(Cell::d), Val(Cell::De), Val(Cell::L0)});
}

void TDruckFeder::GetCadConfig(std::string& value) {
  // The text is cleared first, so calls can repeat without items piling up. Items are separated by
  // ParamSep and numbers carry three decimals here, not two as in WriteCadParams.
  value.clear();
  AppendConfigItem(value, InLanguage(CadType), ParamSep);
  for (int cell : {Cell::d, Cell::D, Cell::L0, Cell::n, Cell::nt, Cell::L0})
    AppendConfigItem(value, PointNumber(Val(cell), 3), ParamSep);
  AppendConfigItem(value, CadDirectionWord(Flag(Cell::WindLinks)), ParamSep);
  AppendConfigItem(value, InLanguage(Flag(Cell::Geschliffen) ? CadGround : CadClosed), ParamSep);
}

}  // namespace dodovir
