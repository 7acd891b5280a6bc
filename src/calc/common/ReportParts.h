// What the result reports, form sheets and outside-program texts of the spring types share, so
// that every type builds its common lines and number texts the same way.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dodovir {

class TBereichBlock;
class TFeder;

// --- report kinds -------------------------------------------------------------------------------

// The report kinds as bits, so a line can name every kind it belongs to: 0 complete report,
// 1 production sheet, 2 control sheet.
inline constexpr unsigned KindS = 1u << 0;
inline constexpr unsigned KindP = 1u << 1;
inline constexpr unsigned KindC = 1u << 2;
inline constexpr unsigned KindsAll = KindS | KindP | KindC;

// Whether report kind `kind` (0, 1, 2) is one of `kinds`; any other kind is none of them.
bool InKinds(unsigned kinds, int kind);

// --- common texts -------------------------------------------------------------------------------

// "Ja" or "Nein" in the current language.
std::string YesNoText(bool value);

// The manufacturing-compensation text of `Lastpunkte`, the same in every language: "", "L0",
// "L0, n, d", "L0, n, d", "alpha", "alpha, n, d" for 0..5; empty for anything else.
std::string FertigungsausgleichText(int lastpunkte);

// "*" before Rm min while the minimum tensile strength is a fixed value, else empty.
std::string RmMinPrefix(const TFeder& f);

// "links" or "rechts" in the current language.
std::string WindingDirectionText(bool left);

// --- building a report --------------------------------------------------------------------------

// Where a text line puts its text: at the symbol column or centred on the value column.
enum class TTextPlace { Symbol, Center };

// One section of a spring's report under construction for the report's kind. Every line names the
// kinds it belongs to and is left out for the others; number lines take caption, symbol and
// value from their cell.
class TReportSection {
 public:
  TReportSection(TBereichBlock& block, const TFeder& feder, int kind);

  TBereichBlock& Block;

  bool Has(unsigned kinds) const { return InKinds(kinds, Kind_); }

  void Num(unsigned kinds, int cell, int decimals, std::string unit, double tolerance = 0,
           std::string prefix = {});
  // Left out while the cell holds 0.
  void NumNonZero(unsigned kinds, int cell, int decimals, std::string unit, double tolerance = 0);
  // Shows 0 as "-".
  void NumZero(unsigned kinds, int cell, int decimals, std::string unit, double tolerance = 0);
  void Text(unsigned kinds, std::string caption, std::string_view text, TTextPlace place);
  // The caption of a yes/no cell with "Ja" or "Nein" centred.
  void YesNo(unsigned kinds, int boolCell);
  // A quality grade as a number without decimals, captioned like its cell.
  void Grade(unsigned kinds, int gradeCell);
  // The material's name under the caption of the material cell, its standard on a continuation
  // line; nothing without a material.
  void Material(unsigned kinds, TTextPlace place);
  // "Windungsrichtung" with "links" or "rechts".
  void WindingDirection(unsigned kinds, TTextPlace place);
  // "Fertigungsausgleich" (never translated) with the text of the spring's Lastpunkte.
  void Fertigungsausgleich(unsigned kinds, TTextPlace place);
  // The stress correction factor, or while the spring is calculated without it the caption-only
  // line "Berechnung mit Beiwert <symbol> = 1.0".
  void StressFactor(unsigned kinds, int factorCell, bool withFactor);

 private:
  const TFeder& Feder_;
  int Kind_;
};

// Empties the spring's report for a new build.
void ClearReport(TFeder& f);
// Appends a section titled `title` for the report's kind.
TReportSection AddReportSection(TFeder& f, std::string title);
// Appends the first section, "Allgemein" with the spring type's name beside it.
TReportSection AddGeneralSection(TFeder& f);
// The general section of tension and torsion springs: material, moduli, Rm min, the admissible
// stress `admissibleCell`, the stress factor `factorCell` (or the line saying it is left out),
// grades, wire, winding direction and load-point case.
TReportSection AddGeneralSectionOfWire(TFeder& f, int admissibleCell, int factorCell,
                                       bool withFactor);
// Appends "Meldungen" with one continuation line per message, all red; nothing without messages.
void AddMessageSection(TFeder& f);

// --- number texts for forms and outside programs ------------------------------------------------

// `decimals` decimals with a decimal comma, as reports, form sheets and the shop search write.
std::string CommaNumber(double value, int decimals);
// `decimals` decimals with a decimal point, as the catalogue, CAD and configurator texts write.
std::string PointNumber(double value, int decimals);

// --- DIN form sheet -----------------------------------------------------------------------------

// A form field that shows one cell as a number with a decimal comma.
struct TFormCell {
  int Code;
  int Cell;
  int Decimals;
  bool NonZero = false;  // the field stays empty while the cell holds 0
};

// The text of `code` from `fields`; false when no row has that code.
bool FormCellText(const TFeder& f, std::span<const TFormCell> fields, int code, std::string& text);

// Standard + " (" + name + ")" of the material; empty without a material.
std::string MaterialFormText(const TFeder& f);

// The field name without a leading "X_" (letter case ignored).
std::string_view WithoutFormFlagPrefix(std::string_view name);
// Whether `name` starts with `prefix`, letter case ignored.
bool StartsWithNoCase(std::string_view name, std::string_view prefix);

// A grade flag's rest after "GG_": the kind before the first "_" and the number after it, both
// without surrounding blanks; Number is -1 when that part is not an integer.
struct TGradeFlag {
  std::string Kind;
  int Number = -1;
};
TGradeFlag SplitGradeFlag(std::string_view rest);

// --- catalogue, CAD and online texts ------------------------------------------------------------

// Clears the list and starts the catalogue file: "[Allgemein]", "Federtyp=" + `federtyp`.
void BeginKatalogIni(std::vector<std::string>& lines, std::string_view federtyp);
// "<symbol without blanks>=<value with 3 decimals and a point>" of a cell.
std::string KatalogLine(const TFeder& f, int cell);

// A text the outside programs take in the language of the texts on screen.
struct TLangText {
  const char* English;
  const char* French;
  const char* German;
};
// English for language 1, French for 33, German for any other.
std::string InLanguage(const TLangText& text);

// <param name="name" value="value"/>
std::string CadParamLine(std::string_view name, std::string_view value);

// The parameter names and words the spring types share.
inline constexpr TLangText CadSpring{"Spring", "Ressort", "Feder"};
inline constexpr TLangText CadWireDiameter{"wire diameter (d)", "diamètre du fil (d)",
                                           "Drahtdurchmesser d"};
inline constexpr TLangText CadMeanDiameter{"mean coil diameter (D)",
                                           "diamètre d'enroulement moyen (D)",
                                           "mittlerer Windungsdurchmesser D"};
inline constexpr TLangText CadFreeLength{"unstressed spring length (L0)", "longueur libre (L0)",
                                         "ungespannte Länge L0"};
inline constexpr TLangText CadActiveCoils{"number of active coils (n)", "de spires utiles (n)",
                                          "Anzahl der federnden Windungen n"};
inline constexpr TLangText CadPlugInLength{"plug-in length (L)", "longueur de montage (L)",
                                           "Einbaulänge L"};
inline constexpr TLangText CadDirection{"coiling direction", "sens d'enroulement",
                                        "Windungsrichtung"};
inline constexpr TLangText CadLeft{"left", "gauche", "links"};
inline constexpr TLangText CadRight{"right", "droite", "rechts"};

// "left" or "right" in the language of the texts on screen.
std::string CadDirectionWord(bool left);

// The values with 3 decimals and a comma, joined by "|": the shop's search value.
std::string ShopSearchText(std::initializer_list<double> values);

// Appends `item` and the separator: every configurator value ends with one, the last too.
void AppendConfigItem(std::string& config, std::string_view item, std::string_view separator);

}  // namespace dodovir
