// The report lines, form-sheet texts and outside-program texts that every spring type builds alike.
#include "calc/common/ReportParts.h"

#include <charconv>

#include "i18n/Language.h"
#include "model/BlockReport.h"
#include "model/Feder.h"
#include "model/Materials.h"
#include "support/NumberText.h"
#include "support/TextUtil.h"

namespace dodovir {

// The range test comes before the shift, so only bits 0 to 2 are ever tested. For example, kinds
// KindS | KindC (binary 101) gives false for kind 1 and true for kind 2. A negative kind or one
// above 2 matches nothing, so a section of such a kind drops every kind-tagged line.
bool InKinds(unsigned kinds, int kind) {
  if (kind < 0 || kind > 2) return false;
  return (kinds & (1u << kind)) != 0;
}

std::string YesNoText(bool value) {
  return value ? Translate(13005, "Ja") : Translate(13006, "Nein");
}

std::string FertigungsausgleichText(int lastpunkte) {
  // Values 2 and 3 share one text. Zero and any value outside 1..5 fall to the default and give an
  // empty string, so the Fertigungsausgleich line then shows no text.
  switch (lastpunkte) {
    case 1:
      return "L0";
    case 2:
    case 3:
      return "L0, n, d";
    case 4:
      return "alpha";
    case 5:
      return "alpha, n, d";
    default:
      return {};
  }
}

// AddGeneralSectionOfWire passes this marker as the prefix of the Rm min number line.
std::string RmMinPrefix(const TFeder& f) { return f.Flag(Cell::RmFestBerechnet) ? "*" : ""; }

std::string WindingDirectionText(bool left) {
  return left ? Translate(11471, "links") : Translate(11472, "rechts");
}

// --- TReportSection -----------------------------------------------------------------------------

TReportSection::TReportSection(TBereichBlock& block, const TFeder& feder, int kind)
    : Block(block), Feder_(feder), Kind_(kind) {}

void TReportSection::Num(unsigned kinds, int cell, int decimals, std::string unit, double tolerance,
                         std::string prefix) {
  // Each number line tests the section's kind first, so a line tagged only for other kinds is
  // dropped without a trace. The cell's float object is then handed to AddNum with the tolerance,
  // decimals, unit and prefix.
  if (!Has(kinds)) return;
  Block.AddNum(Feder_.Float(cell), tolerance, decimals, std::move(unit), std::move(prefix));
}

void TReportSection::NumNonZero(unsigned kinds, int cell, int decimals, std::string unit,
                                double tolerance) {
  // The zero test runs before the kind test, so a cell holding 0 is skipped for every kind.
  // Otherwise Num applies the kind filter with no prefix.
  if (Feder_.Val(cell) == 0) return;
  Num(kinds, cell, decimals, std::move(unit), tolerance);
}

void TReportSection::NumZero(unsigned kinds, int cell, int decimals, std::string unit,
                             double tolerance) {
  if (!Has(kinds)) return;
  // Unlike NumNonZero, this keeps the line and leaves how a 0 shows to AddNumZero.
  Block.AddNumZero(Feder_.Float(cell), tolerance, decimals, std::move(unit));
}

void TReportSection::Text(unsigned kinds, std::string caption, std::string_view text,
                          TTextPlace place) {
  if (!Has(kinds)) return;
  // Symbol puts the text in AddStrg's second argument. Center leaves that argument empty and
  // passes the text as a third argument, built as a std::string.
  if (place == TTextPlace::Symbol) {
    Block.AddStrg(std::move(caption), text);
  } else {
    Block.AddStrg(std::move(caption), {}, std::string(text));
  }
}

void TReportSection::YesNo(unsigned kinds, int boolCell) {
  // The caption comes from the bool cell and the word from its flag, always centred.
  Text(kinds, Feder_.Bool(boolCell).Caption, YesNoText(Feder_.Flag(boolCell)), TTextPlace::Center);
}

void TReportSection::Grade(unsigned kinds, int gradeCell) {
  if (!Has(kinds)) return;
  const TGGradCtrl& grade = Feder_.Grade(gradeCell);
  // The grade goes out with an empty second argument, 0 decimals, 0 tolerance and no unit.
  Block.AddNum(grade.Caption, {}, grade.Grade, 0, 0, {});
}

void TReportSection::Material(unsigned kinds, TTextPlace place) {
  const TWerkstoff* material = Feder_.WSCtrl.Werkstoff;
  // Both a missing material and a foreign kind return before any line is added. The name and the
  // standard are then placed in the same column, so the standard sits under the name.
  if (material == nullptr || !Has(kinds)) return;
  if (place == TTextPlace::Symbol) {
    Block.AddStrg(Feder_.WSCtrl.Caption, material->Name);
    Block.AddStrgExt({}, material->Norm);
  } else {
    Block.AddStrg(Feder_.WSCtrl.Caption, {}, material->Name);
    Block.AddStrgExt({}, {}, material->Norm);
  }
}

void TReportSection::WindingDirection(unsigned kinds, TTextPlace place) {
  Text(kinds, Translate(11427, "Windungsrichtung"),
       WindingDirectionText(Feder_.Flag(Cell::WindLinks)), place);
}

void TReportSection::Fertigungsausgleich(unsigned kinds, TTextPlace place) {
  Text(kinds, "Fertigungsausgleich", FertigungsausgleichText(Feder_.Lastpunkte), place);
}

void TReportSection::StressFactor(unsigned kinds, int factorCell, bool withFactor) {
  if (withFactor) {
    Num(kinds, factorCell, 3, {});
    return;
  }
  if (!Has(kinds)) return;
  // The kind test is repeated here because this branch calls AddStrg directly instead of going
  // through Num. For a cell whose symbol is k, the line reads "<translated Berechnung mit Beiwert>
  // k = 1.0".
  Block.AddStrg(
      Translate(13007, "Berechnung mit Beiwert") + " " + Feder_.Float(factorCell).Symbol + " = 1.0",
      {});
}

// --- sections -----------------------------------------------------------------------------------

void ClearReport(TFeder& f) { f.Report->Clear(); }

TReportSection AddReportSection(TFeder& f, std::string title) {
  // The section is fixed to the kind the report has now. It keeps references to the new block and
  // to the spring, so it must not outlive the spring.
  return TReportSection(f.Report->AddSection(std::move(title)), f, f.Report->Kind);
}

TReportSection AddGeneralSection(TFeder& f) {
  return TReportSection(
      f.Report->AddSection(Translate(13010, "Allgemein"), FederArtName(f.FederArt)), f,
      f.Report->Kind);
}

TReportSection AddGeneralSectionOfWire(TFeder& f, int admissibleCell, int factorCell,
                                       bool withFactor) {
  // Lines appear in this order. Traced by kind: the production sheet (1) gets material, both
  // grades, wire length, winding direction and Fertigungsausgleich. The control sheet (2) gets
  // material, stress factor and Fertigungsausgleich. The section is returned so the spring type
  // can append its own lines.
  constexpr unsigned S = KindS, P = KindP, C = KindC, All = KindsAll;
  TReportSection general = AddGeneralSection(f);
  general.Material(All, TTextPlace::Symbol);
  general.Num(S, Cell::G, 1, "N/mm²");
  general.Num(S, Cell::E, 1, "N/mm²");
  general.Num(S, Cell::RmMin, 1, "N/mm²", 0, RmMinPrefix(f));
  general.Num(S, admissibleCell, 1, "N/mm²");
  general.StressFactor(S | C, factorCell, withFactor);
  general.Grade(S | P, Cell::GradAbm);
  general.Grade(S | P, Cell::GradKraft);
  general.Num(S | P, Cell::lDraht, 1, "mm");
  general.Num(S, Cell::mDraht, 3, "g");
  general.WindingDirection(S | P, TTextPlace::Center);
  general.Fertigungsausgleich(All, TTextPlace::Center);
  return general;
}

void AddMessageSection(TFeder& f) {
  // Returning before AddSection means no empty "Meldungen" heading is ever added.
  if (f.Meldungen.empty()) return;
  TBereichBlock& block = f.Report->AddSection(Translate(13028, "Meldungen"));
  for (const TMeldung& m : f.Meldungen) block.AddStrgExt(m.Text, {});
  // The colour is set once, after all message lines are in the block.
  block.SetColor(255);
}

// --- numbers ------------------------------------------------------------------------------------

std::string CommaNumber(double value, int decimals) { return FloatToStrDec(value, decimals, ','); }

// This differs from CommaNumber only in the separator character handed to FloatToStrDec.
std::string PointNumber(double value, int decimals) { return FloatToStrDec(value, decimals, '.'); }

// --- form sheet ---------------------------------------------------------------------------------

bool FormCellText(const TFeder& f, std::span<const TFormCell> fields, int code, std::string& text) {
  // The first row with a matching code wins, and later rows with the same code are never read. A
  // NonZero field holding 0 still returns true with an empty text. An unknown code returns false
  // and leaves `text` untouched.
  for (const TFormCell& field : fields) {
    if (field.Code != code) continue;
    const double value = f.Val(field.Cell);
    text = field.NonZero && value == 0 ? std::string() : CommaNumber(value, field.Decimals);
    return true;
  }
  return false;
}

std::string MaterialFormText(const TFeder& f) {
  const TWerkstoff* material = f.WSCtrl.Werkstoff;
  if (material == nullptr) return {};
  return material->Norm + " (" + material->Name + ")";
}

bool StartsWithNoCase(std::string_view name, std::string_view prefix) {
  // The length test makes a name shorter than the prefix false without calling SameText.
  return name.size() >= prefix.size() && SameText(name.substr(0, prefix.size()), prefix);
}

std::string_view WithoutFormFlagPrefix(std::string_view name) {
  // The 2 is the length of "X_": "x_Foo" gives "Foo", and "Foo" stays as it is.
  return StartsWithNoCase(name, "X_") ? name.substr(2) : name;
}

// Traced: " D _ 2 " gives Kind "D" and Number 2, and "A_+3" gives 3. Without "_", substr(0, npos)
// takes all of the rest as Kind. "A_", "A_3b", "A_1_2" and an out-of-range number fail the
// from_chars checks, so Number stays -1.
TGradeFlag SplitGradeFlag(std::string_view rest) {
  TGradeFlag flag;
  const std::size_t separator = rest.find('_');
  flag.Kind = Trim(rest.substr(0, separator));
  if (separator == std::string_view::npos) return flag;
  std::string number = Trim(rest.substr(separator + 1));
  // A leading "+" is a sign like "-"; from_chars does not take it.
  if (!number.empty() && number[0] == '+') number.erase(0, 1);
  int value = 0;
  const char* first = number.data();
  const char* last = first + number.size();
  const auto [end, error] = std::from_chars(first, last, value);
  if (!number.empty() && error == std::errc() && end == last) flag.Number = value;
  return flag;
}

// --- outside programs ---------------------------------------------------------------------------

void BeginKatalogIni(std::vector<std::string>& lines, std::string_view federtyp) {
  // Clearing first lets a reused vector start a fresh file whose first lines are always these two.
  lines.clear();
  lines.emplace_back("[Allgemein]");
  lines.push_back("Federtyp=" + std::string(federtyp));
}

std::string KatalogLine(const TFeder& f, int cell) {
  std::string key;
  // Blanks are removed from the symbol, so for a symbol "L 0" holding 12.5 the line reads
  // "L0=12.500".
  for (char c : f.Float(cell).Symbol)
    if (c != ' ') key += c;
  return key + "=" + PointNumber(f.Val(cell), 3);
}

std::string InLanguage(const TLangText& text) {
  // Only the two named language codes switch; every other code, unknown ones included, gets
  // German.
  switch (LanguageCodeForTexts()) {
    case LangEnglish:
      return text.English;
    case LangFrench:
      return text.French;
    default:
      return text.German;
  }
}

std::string CadParamLine(std::string_view name, std::string_view value) {
  std::string line = "<param name=\"";
  line += name;
  line += "\" value=\"";
  line += value;
  line += "\"/>";
  return line;
}

std::string CadDirectionWord(bool left) { return InLanguage(left ? CadLeft : CadRight); }

std::string ShopSearchText(std::initializer_list<double> values) {
  std::string text;
  for (double value : values) {
    // The separator goes before every value but the first, so there is no leading or trailing "|".
    // For example, {1.5, 20} gives "1,500|20,000", and an empty list gives an empty string.
    if (!text.empty()) text += '|';
    text += CommaNumber(value, 3);
  }
  return text;
}

void AppendConfigItem(std::string& config, std::string_view item, std::string_view separator) {
  // Unlike ShopSearchText, the separator follows every item, the last one too.
  config += item;
  config += separator;
}

}  // namespace dodovir
