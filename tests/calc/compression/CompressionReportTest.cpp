// The compression spring's report, form-sheet fields and outside-program texts: a line in the wrong
// kind, a wrong cell, decimal or tolerance, or a changed separator reaches paper, the DIN form and
// other programs unnoticed.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/compression/CompressionSpring.h"
#include "calc/ReportOutline.h"
#include "calc/SpringFixture.h"
#include "i18n/Language.h"
#include "model/BlockReport.h"
#include "model/ScopedTranslation.h"

namespace dodovir {
namespace {

using test::Give;
using test::Outline;
using test::TSectionOutline;
using Strings = std::vector<std::string>;

// Checks what a compression spring hands out to be read: the report in its three kinds, the DIN
// form sheet's fields and flags, and the texts for catalogue, shop search and CAD. Report tests
// either calculate a real spring from two working points or fill every float cell with its own
// index plus 0.123456. They then call BuildReport and compare sections and lines through the test
// helpers' outline and lookup functions. Form-sheet tests query GetFormValue and GetFormFlag on a
// filled spring and on a new one. Export tests set fixed values and compare whole strings, so
// every decimal count and separator is pinned.
const char* const E1 = "Zul. Abw. der Mantellinie von der Senkrechten";
const char* const E2 = "Zul. Abw. von der Parallelität";
// Captions that recur in several expected lists are kept once, so the complete, production and
// control kinds cannot drift apart on spelling.
const char* const Ratio2 = "tau 2 / tau zul";
const char* const RatioN = "tau n / tau zul";
// Order matters, because outlines compare as sequences: bearing factors 2, 1, 0.7, 0.5. The
// complete kind lists the lengths and then the travels; the production kind lists only the
// lengths.
const Strings BucklingLengths = {
    "Knicklänge bei Lagerungsbeiwert 2", "Knicklänge bei Lagerungsbeiwert 1",
    "Knicklänge bei Lagerungsbeiwert 0.7", "Knicklänge bei Lagerungsbeiwert 0.5"};
const Strings BucklingTravels = {
    "Knickfederweg bei Lagerungsbeiwert 2", "Knickfederweg bei Lagerungsbeiwert 1",
    "Knickfederweg bei Lagerungsbeiwert 0.7", "Knickfederweg bei Lagerungsbeiwert 0.5"};

// a is taken by value, so the caller's list stays unchanged and the result is a's copy with b
// appended, e.g. the four lengths followed by the four travels.
Strings Join(Strings a, const Strings& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A dynamically loaded spring of material 03 from two working points (F1 = 25 at L1 = 37.5,
// F2 = 50 at L2 = 35), calculated as the form does it, with both forces as load points; it
// reaches the fatigue-life class.
void CalculateDynamicSpring(TDruckFeder& f) {
  // The material has to be set before Calculate, since the allowed stresses shown under Allgemein
  // come from it.
  f.WSCtrl.Werkstoff = test::Material("03");
  f.Bool(Cell::Dauerfest).Value = true;
  Give(f, Cell::d, 2);
  Give(f, Cell::D, 20);
  Give(f, Cell::F1, 25);
  Give(f, Cell::F2, 50);
  Give(f, Cell::L1, 37.5);
  Give(f, Cell::L2, 35);
  // An ASSERT in a void helper ends only this helper; the calling test goes on, and its own checks
  // then report the mismatch.
  ASSERT_TRUE(f.Calculate(false, true));
  // InitLoadPoints runs after Calculate; the count of 2 reflects that both F1 and F2 were given.
  f.InitLoadPoints();
  ASSERT_EQ(f.Lastpunkte, 2);
}

// Every float cell i holds i + 0.123456, so a line shows which cell, decimals and tolerance it
// took; grades 1 and 3, material 02, dynamic loading.
void FillPattern(TDruckFeder& f) {
  f.WSCtrl.Werkstoff = test::Material("02");
  // Example: d is cell 11 and holds 11.123456, so the report shows "11,12 mm". That reveals the
  // cell (11) and the two decimals; a tolerance of "±105,12" likewise points to cell 105.
  for (int i = Cell::FirstFloat; i <= Cell::LastFloat; ++i) f.Float(i).Value = i + 0.123456;
  // Grade values 1 and 3 differ from each other, so a swapped grade line shows up.
  f.Grade(Cell::GradAbm).Grade = 1;
  f.Grade(Cell::GradKraft).Grade = 3;
  f.Bool(Cell::Dauerfest).Value = true;
}

std::vector<TSectionOutline> ReportOf(TDruckFeder& f, int kind) {
  // The kind has to be stored before BuildReport, which reads it; the outline is taken from the
  // report the call has just built.
  f.Report->Kind = static_cast<std::uint8_t>(kind);
  f.BuildReport();
  return Outline(*f.Report);
}

// --- report content per kind --------------------------------------------------------------------

struct TKindCase {
  const char* Name;
  int Kind;
  // Sections with their line captions in report order; a section missing from a kind is simply
  // absent from the list.
  std::vector<TSectionOutline> Expected;
};

std::vector<TKindCase> KindCases() {
  return {
      {"Complete",
       0,
       {{"Allgemein",
         {"Werkstoff",
          "+",
          "G",
          "E",
          "Rm min",
          "tau zul",
          "tau ko zul",
          "tau kh zul",
          "k",
          "Dauerfest",
          "Enden geschliffen",
          "Kugelgestrahlt",
          "Gütegrad für Abmessungen",
          "Gütegrad für Kräfte",
          E1,
          E2,
          "Drahtlänge",
          "Drahtgewicht",
          "Windungsrichtung",
          "Fertigungsausgleich"}},
        {"Durchmesser", {"d", "Di", "D", "De", "Dec", "Dd max", "Dh min"}},
        {"Längen", {"L0", "L1", "L2", "Ln", "Lc"}},
        {"Federwege", {"s1", "s2", "sn", "sc"}},
        {"Kräfte", {"F1", "F2", "Fn", "Fc", "Prüfkraft für R: 0.3*Fn", "Prüfkraft für R: 0.7*Fn"}},
        {"Federrate", {"R"}},
        {"Windungen", {"n", "nt", "nt-n"}},
        {"Steigung", {"St.", "St.W"}},
        {"Verhältnisse", {"w", "L0/D"}},
        {"Abstände", {"Sa", "Sa2"}},
        {"Statische Beanspruchung", {"tau 1", "tau 2", "tau n", "tau c", Ratio2, RatioN}},
        {"Dynamische Beanspruchung",
         {"tau k2", "tau kh", "tau k2 / tau ko zul", "tau kh / tau kh zul", "N", "fe"}},
        {"Knickung", Join(BucklingLengths, BucklingTravels)},
        {"Meldungen", {"Erste Meldung", "Zweite Meldung"}}}},
      {"Production",
       1,
       {{"Allgemein",
         {"Werkstoff", "+", "tau ko zul", "tau kh zul", "Dauerfest", "Enden geschliffen",
          "Kugelgestrahlt", "Gütegrad für Abmessungen", "Gütegrad für Kräfte", E1, E2, "Drahtlänge",
          "Windungsrichtung", "Fertigungsausgleich"}},
        {"Durchmesser", {"d", "De"}},
        {"Längen", {"L0", "L1", "L2", "Ln", "Lc"}},
        {"Kräfte", {"F1", "F2", "Fn"}},
        {"Federrate", {"R"}},
        {"Windungen", {"n", "nt", "nt-n"}},
        {"Statische Beanspruchung", {Ratio2, RatioN}},
        {"Knickung", BucklingLengths}}},
      {"Control",
       2,
       {{"Allgemein", {"Werkstoff", "+", "k", "Fertigungsausgleich"}},
        {"Durchmesser", {"d", "Di", "D", "De"}},
        {"Längen", {"L0", "L1", "L2", "Lc"}},
        {"Kräfte", {"F1", "F2"}},
        {"Federrate", {"R"}},
        {"Windungen", {"n"}},
        {"Statische Beanspruchung", {"tau 1", "tau 2", "tau n", "tau c", Ratio2, RatioN}}}},
  };
}

// gtest calls this to print a parameter in failure output, so a failing case shows its name
// instead of raw bytes.
void PrintTo(const TKindCase& c, std::ostream* os) { *os << c.Name; }

class CompressionReportKinds : public testing::TestWithParam<TKindCase> {};

TEST_P(CompressionReportKinds, ListsTheSectionsAndLinesOfTheKind) {
  TDruckFeder f;
  CalculateDynamicSpring(f);
  // The N line is left out when N is zero (see LinesFollowTheirConditions), so the complete kind's
  // "N" entry relies on the calculation reaching a positive fatigue life.
  ASSERT_GT(f.Val(Cell::N), 0);
  // Two messages produce the Meldungen section and its two lines; without messages the section is
  // absent.
  f.Meldungen = {{"Erste Meldung", 1}, {"Zweite Meldung", 2}};
  EXPECT_EQ(ReportOf(f, GetParam().Kind), GetParam().Expected);
}

// The case name becomes the test name suffix, so names must stay unique and made of identifier
// characters.
INSTANTIATE_TEST_SUITE_P(Compression, CompressionReportKinds, testing::ValuesIn(KindCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(CompressionReport, FirstSectionNamesTheSpringTypeAndMessagesAreRed) {
  TDruckFeder f;
  CalculateDynamicSpring(f);
  f.Meldungen = {{"Erste Meldung", 1}};
  f.BuildReport();
  // Blocks are in report order: the front block is Allgemein, whose first entry is the title; the
  // back block holds the messages.
  const std::vector<const TReportBlock*> blocks = f.Report->Blocks();
  const TEntryFields title = test::SectionEntries(blocks.front()).front()->Fields();
  EXPECT_EQ(title.Kind, TEntryKind::TitleExt);
  EXPECT_EQ(title.Text, "Druckfeder");
  // Message entries are coloured 255 and general entries 0. Every entry of each block is checked,
  // not just one.
  for (const TBlockEntry* e : test::SectionEntries(blocks.back())) EXPECT_EQ(e->Color, 255);
  EXPECT_EQ(test::SectionEntries(blocks.back()).back()->Fields().Kind, TEntryKind::StrgExt);
  for (const TBlockEntry* e : test::SectionEntries(blocks.front())) EXPECT_EQ(e->Color, 0);
}

// Every number line of the complete report: cell, decimals, tolerance, unit and prefix.
TEST(CompressionReport, NumberLinesShowTheirCellWithDecimalsToleranceAndUnit) {
  TDruckFeder f;
  FillPattern(f);
  // With RmFestBerechnet set, the Rm min value gets a leading "*". The "Rm min not fixed"
  // condition case shows the same value without it.
  f.Bool(Cell::RmFestBerechnet).Value = true;
  f.BuildReport();
  struct TLine {
    const char* Section;
    const char* Key;
    const char* Shown;
  };
  // Decimals differ by quantity. For example, stresses and moduli show one decimal (96.123456
  // gives "96,1"), rates and ratios w and L0/D show three, most lengths show two, and N shows none
  // ("88").
  const TLine lines[] = {
      {"Allgemein", "G", "96,1 N/mm²"},
      {"Allgemein", "E", "97,1 N/mm²"},
      {"Allgemein", "Rm min", "*100,1 N/mm²"},
      {"Allgemein", "tau zul", "59,1 N/mm²"},
      {"Allgemein", "tau ko zul", "60,1 N/mm²"},
      {"Allgemein", "tau kh zul", "61,1 N/mm²"},
      {"Allgemein", "k", "102,123"},
      {"Allgemein", "Gütegrad für Abmessungen", "1"},
      {"Allgemein", "Gütegrad für Kräfte", "3"},
      {"Allgemein", E1, "110,123 mm"},
      {"Allgemein", E2, "111,123 mm"},
      {"Allgemein", "Drahtlänge", "81,1 mm"},
      {"Allgemein", "Drahtgewicht", "82,123 g"},
      {"Durchmesser", "d", "11,12 mm"},
      {"Durchmesser", "Di", "12,12 ±105,12 mm"},
      {"Durchmesser", "D", "13,12 ±104,12 mm"},
      {"Durchmesser", "De", "14,12 ±106,12 mm"},
      {"Durchmesser", "Dec", "17,12 ±112,12 mm"},
      {"Durchmesser", "Dd max", "16,12 mm"},
      {"Durchmesser", "Dh min", "15,12 mm"},
      {"Längen", "L0", "20,12 ±107,12 mm"},
      {"Längen", "L1", "21,12 mm"},
      {"Längen", "L2", "22,12 mm"},
      {"Längen", "Ln", "23,12 mm"},
      {"Längen", "Lc", "24,12 mm"},
      {"Federwege", "s1", "28,12 mm"},
      {"Federwege", "s2", "29,12 mm"},
      {"Federwege", "sn", "30,12 mm"},
      {"Federwege", "sc", "31,12 mm"},
      {"Kräfte", "F1", "37,12 ±108,12 N"},
      {"Kräfte", "F2", "38,12 ±109,12 N"},
      {"Kräfte", "Fn", "39,12 N"},
      {"Kräfte", "Fc", "40,12 N"},
      {"Kräfte", "Prüfkraft für R: 0.3*Fn", "41,12 N"},
      {"Kräfte", "Prüfkraft für R: 0.7*Fn", "42,12 N"},
      {"Federrate", "R", "47,123 N/mm"},
      {"Windungen", "n", "50,12"},
      {"Windungen", "nt", "51,12"},
      {"Windungen", "nt-n", "52,12"},
      {"Steigung", "St.", "53,12 mm"},
      {"Steigung", "St.W", "54,12 °"},
      {"Verhältnisse", "w", "55,123"},
      {"Verhältnisse", "L0/D", "56,123"},
      {"Abstände", "Sa", "57,12 mm"},
      {"Abstände", "Sa2", "58,12 mm"},
      {"Statische Beanspruchung", "tau 1", "62,12 N/mm²"},
      {"Statische Beanspruchung", "tau 2", "63,12 N/mm²"},
      {"Statische Beanspruchung", "tau n", "64,12 N/mm²"},
      {"Statische Beanspruchung", "tau c", "65,12 N/mm²"},
      {"Statische Beanspruchung", Ratio2, "68,12"},
      {"Statische Beanspruchung", RatioN, "69,12"},
      {"Dynamische Beanspruchung", "tau k2", "66,12 N/mm²"},
      {"Dynamische Beanspruchung", "tau kh", "67,12 N/mm²"},
      {"Dynamische Beanspruchung", "tau k2 / tau ko zul", "71,12"},
      {"Dynamische Beanspruchung", "tau kh / tau kh zul", "72,12"},
      {"Dynamische Beanspruchung", "N", "88"},
      {"Dynamische Beanspruchung", "fe", "103,1 1/s"},
      {"Knickung", "Knicklänge bei Lagerungsbeiwert 2", "77,12 mm"},
      {"Knickung", "Knicklänge bei Lagerungsbeiwert 0.5", "80,12 mm"},
      {"Knickung", "Knickfederweg bei Lagerungsbeiwert 2", "73,12 mm"},
      {"Knickung", "Knickfederweg bei Lagerungsbeiwert 0.5", "76,12 mm"},
  };
  // FindLine's result goes through Shown, which joins value, tolerance and unit. The streamed
  // section and key name the failing line.
  for (const TLine& line : lines) {
    EXPECT_EQ(test::Shown(test::FindLine(*f.Report, line.Section, line.Key)), line.Shown)
        << line.Section << " / " << line.Key;
  }
}

// Yes/no answers and the material stand centred; direction and compensation at the symbol column.
TEST(CompressionReport, TextLinesPlaceTheirWords) {
  TDruckFeder f;
  FillPattern(f);
  // Left-hand and unground are the non-default answers, so "links" and "Nein" prove the flags are
  // read rather than fixed texts.
  f.Bool(Cell::WindLinks).Value = true;
  f.Bool(Cell::Geschliffen).Value = false;
  // With one load point the compensation line reads "L0"; with two it reads "L0, n, d" (see the
  // translation test).
  f.Lastpunkte = 1;
  f.BuildReport();
  const TWerkstoff& material = *f.WSCtrl.Werkstoff;
  struct TLine {
    const char* Key;
    // The part before "|" is the text at the symbol column, the part after it the centred text.
    std::string Shown;  // text | centre text
  };
  const TLine lines[] = {
      {"Werkstoff", "|" + material.Name},
      {"+", "|" + material.Norm},
      {"Dauerfest", "|Ja"},
      {"Enden geschliffen", "|Nein"},
      {"Kugelgestrahlt", "|Nein"},
      {"Windungsrichtung", "links|"},
      {"Fertigungsausgleich", "L0|"},
  };
  for (const TLine& line : lines)
    EXPECT_EQ(test::Shown(test::FindLine(*f.Report, "Allgemein", line.Key)), line.Shown)
        << line.Key;
}

// --- lines that depend on the spring ------------------------------------------------------------

struct TConditionCase {
  const char* Name;
  std::function<void(TDruckFeder&)> Change;
  const char* Section;
  const char* Key;
  // nullptr means the test expects the line to be absent. Otherwise the line must be present and
  // show exactly this string.
  const char* Shown;  // nullptr: the line is left out
};

TEST(CompressionReport, LinesFollowTheirConditions) {
  // Builds a Change that writes one float cell, so each zero case differs from the pattern by that
  // single cell.
  const auto set = [](int cell, double value) {
    return [=](TDruckFeder& f) { f.Float(cell).Value = value; };
  };
  // Three zero outcomes are pinned: some lines vanish (L0, F1, N), Ln stays as "0,00 mm", and
  // allowed stresses, ratios and buckling values show "-" with their unit.
  const TConditionCase cases[] = {
      {"L0 tolerance only without load points", [](TDruckFeder& f) { f.Lastpunkte = 1; }, "Längen",
       "L0", "20,12 mm"},
      {"L0 tolerance with both load points", [](TDruckFeder& f) { f.Lastpunkte = 2; }, "Längen",
       "L0", "20,12 mm"},
      {"L0 zero", set(Cell::L0, 0), "Längen", "L0", nullptr},
      {"L1 zero", set(Cell::L1, 0), "Längen", "L1", nullptr},
      {"L2 zero", set(Cell::L2, 0), "Längen", "L2", nullptr},
      {"Ln zero stays", set(Cell::Ln, 0), "Längen", "Ln", "0,00 mm"},
      {"s1 zero", set(Cell::s1, 0), "Federwege", "s1", nullptr},
      {"s2 zero", set(Cell::s2, 0), "Federwege", "s2", nullptr},
      {"F1 zero", set(Cell::F1, 0), "Kräfte", "F1", nullptr},
      {"F2 zero", set(Cell::F2, 0), "Kräfte", "F2", nullptr},
      {"tau 1 zero", set(Cell::tau1, 0), "Statische Beanspruchung", "tau 1", nullptr},
      {"tau 2 zero", set(Cell::tau2, 0), "Statische Beanspruchung", "tau 2", nullptr},
      {"tau ko zul zero as dash", set(Cell::tauKoZul, 0), "Allgemein", "tau ko zul", "- N/mm²"},
      {"ratio zero as dash", set(Cell::RatioK2, 0), "Dynamische Beanspruchung",
       "tau k2 / tau ko zul", "-"},
      {"N zero", set(Cell::N, 0), "Dynamische Beanspruchung", "N", nullptr},
      {"buckling zero as dash", set(Cell::LK1, 0), "Knickung", "Knicklänge bei Lagerungsbeiwert 1",
       "- mm"},
      {"not dynamic", [](TDruckFeder& f) { f.Bool(Cell::Dauerfest).Value = false; }, "Allgemein",
       "tau kh zul", nullptr},
      {"no material", [](TDruckFeder& f) { f.WSCtrl.Werkstoff = nullptr; }, "Allgemein",
       "Werkstoff", nullptr},
      {"Rm min not fixed", [](TDruckFeder&) {}, "Allgemein", "Rm min", "100,1 N/mm²"},
  };
  for (const TConditionCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A fresh spring for each case keeps one case's change from leaking into the next.
    TDruckFeder f;
    FillPattern(f);
    c.Change(f);
    f.BuildReport();
    const std::optional<TEntryFields> line = test::LineOf(*f.Report, c.Section, c.Key);
    if (c.Shown == nullptr) {
      EXPECT_FALSE(line.has_value());
    } else if (line.has_value()) {
      EXPECT_EQ(test::Shown(*line), c.Shown);
    } else {
      // An explicit failure is used because comparing against an empty optional would give no
      // readable message.
      ADD_FAILURE() << "line missing";
    }
  }
}

TEST(CompressionReport, DynamicAndMessageSectionsOnlyWhenThereIsSomethingToSay) {
  TDruckFeder f;
  FillPattern(f);
  // Without dynamic loading the Dynamische Beanspruchung section disappears. With no messages set,
  // Meldungen is absent as well.
  f.Bool(Cell::Dauerfest).Value = false;
  f.BuildReport();
  EXPECT_EQ(test::SectionTitles(*f.Report),
            (Strings{"Allgemein", "Durchmesser", "Längen", "Federwege", "Kräfte", "Federrate",
                     "Windungen", "Steigung", "Verhältnisse", "Abstände", "Statische Beanspruchung",
                     "Knickung"}));
}

TEST(CompressionReport, TranslatesAllButTheCompensationCaption) {
  // Each entry holds an id and its German, English and French texts. Captions not in the table
  // keep their German wording, which is why "Fertigungsausgleich" is still looked up by its German
  // caption below.
  test::TScopedTranslation translation({{13005, "Ja", "Yes", "Oui"},
                                        {13010, "Allgemein", "General", "Généralités"},
                                        {10020, "Druckfeder", "Compression spring", "Ressort"},
                                        {11427, "Windungsrichtung", "Coiling direction", "Sens"},
                                        {13202, "Dauerfest", "Fatigue resistant", "Résistant"}});
  // The scoped object restores the previous translation state when it is destroyed, so later tests
  // see German again.
  translation.Select(LangEnglish);
  TDruckFeder f;
  FillPattern(f);
  // With two load points the compensation text reads "L0, n, d"; only the caption stays
  // untranslated, and the value is not translated either.
  f.Lastpunkte = 2;
  f.BuildReport();
  const TEntryFields title = test::SectionEntries(f.Report->Blocks().front()).front()->Fields();
  EXPECT_EQ(title.Caption, "General");
  EXPECT_EQ(title.Text, "Compression spring");
  EXPECT_EQ(test::FindLine(*f.Report, "General", "Fatigue resistant").CenterText, "Yes");
  // The line is looked up by its English caption, which shows the caption itself was translated.
  EXPECT_TRUE(test::LineOf(*f.Report, "General", "Coiling direction").has_value());
  EXPECT_EQ(test::FindLine(*f.Report, "General", "Fertigungsausgleich").Text, "L0, n, d");
}

// --- DIN form sheet -----------------------------------------------------------------------------

struct TFieldCase {
  int Code;
  // Expected with FillPattern: a value's text carries its cell number, e.g. 200 shows cell 11
  // ("11,12"), and 212 shows the D tolerance cell 104.
  const char* Pattern;  // of FillPattern
  // An empty string means the field stays blank for the new spring; "0,00" means the zero value is
  // still printed.
  const char* Zero;     // of a new spring: all cells 0, no material, not dynamic
};

TEST(CompressionFormSheet, FieldsShowTheirCellWithDecimalComma) {
  const TFieldCase cases[] = {
      {200, "11,12", "0,00"},
      {202, "13,12", "0,00"},
      {203, "14,12", "0,00"},
      {204, "15,12", ""},
      {205, "16,12", ""},
      {210, "110,123", ""},
      {211, "111,123", ""},
      {212, "104,12", ""},
      {214, "106,12", ""},
      {216, "107,12", ""},
      {217, "108,12", ""},
      {218, "109,12", ""},
      {220, "37,12", ""},
      {221, "38,12", ""},
      {222, "39,12", "0,00"},
      {223, "40,12", "0,00"},
      {230, "20,12", ""},
      {231, "21,12", ""},
      {232, "22,12", ""},
      {233, "23,12", "0,00"},
      {234, "24,12", "0,00"},
      {240, "28,12", ""},
      {241, "29,12", ""},
      {242, "30,12", "0,00"},
      {244, "32,12", "0,00"},
      {250, "50,12", "0,00"},
      {251, "51,12", "0,00"},
      {260, "102,123", "0,000"},
      {261, "47,123", "0,000"},
      {262, "53,12", "0,00"},
      {280, "59,1", "0,0"},
      {281, "60,1", "0,0"},
      {282, "61,1", "0,0"},
      {283, "62,12", ""},
      {284, "63,12", ""},
      {285, "64,12", "0,00"},
      {286, "65,12", "0,00"},
      {287, "66,12", "0,00"},
      {288, "67,12", "0,00"},
      {289, "68,12", "0,00"},
      {290, "69,12", "0,00"},
      {292, "71,12", "0,00"},
      {293, "72,12", "0,00"},
      {300, "103,1", "0,0"},
      {301, "88", ""},
      {302, "20", ""},
      {303, "s", ""},
      {310, "73,12", "0,00"},
      {311, "74,12", "0,00"},
      {312, "75,12", "0,00"},
      {313, "76,12", "0,00"},
      {314, "77,12", "0,00"},
      {315, "78,12", "0,00"},
      {316, "79,12", "0,00"},
      {317, "80,12", "0,00"},
      {321, "96,1", "0,0"},
      {322, "97,1", "0,0"},
      {340, "81,1", "0,0"},
      {341, "82,123", "0,000"},
      // Codes the compression sheet does not fill.
      {201, "", ""},
      {206, "", ""},
      {213, "", ""},
      {243, "", ""},
      {291, "", ""},
      {318, "", ""},
      {0, "", ""},
      {-1, "", ""},
  };
  TDruckFeder pattern;
  FillPattern(pattern);
  // Field 302 echoes this text, so the "20" expected there comes from Text0 and not from a float
  // cell.
  pattern.Text0().Text = "20";
  TDruckFeder zero;
  // Both springs are checked per code, so one failure names the code via the streamed message.
  for (const TFieldCase& c : cases) {
    EXPECT_EQ(pattern.GetFormValue(1, c.Code), c.Pattern) << c.Code;
    EXPECT_EQ(zero.GetFormValue(1, c.Code), c.Zero) << c.Code;
  }
  // The material field joins the norm and the name in brackets; a spring without material gives an
  // empty field.
  EXPECT_EQ(pattern.GetFormValue(1, 320),
            pattern.WSCtrl.Werkstoff->Norm + " (" + pattern.WSCtrl.Werkstoff->Name + ")");
  EXPECT_EQ(zero.GetFormValue(1, 320), "");
}

TEST(CompressionFormSheet, StrokeOfAnOlderFileIsRecomputed) {
  TDruckFeder f;
  FillPattern(f);
  // An older data version makes sheet 2 recompute the stroke from s2 and s1 instead of taking the
  // stored cell, whose pattern value would be "32,12". The DOUBLE_EQ shows the result is also
  // written back into cell sh.
  f.DatVers = "1.4";
  EXPECT_EQ(f.GetFormValue(2, 244), "1,00");  // |s2 - s1| = |29.12 - 28.12|
  EXPECT_DOUBLE_EQ(f.Val(Cell::sh), 1);
}

TEST(CompressionFormSheet, FatigueClassOnlyForDynamicLoading) {
  TDruckFeder f;
  FillPattern(f);
  f.Bool(Cell::Dauerfest).Value = false;
  // Both the fatigue-life number (88) and field 303 go blank once Dauerfest is cleared.
  EXPECT_EQ(f.GetFormValue(1, 301), "");
  EXPECT_EQ(f.GetFormValue(1, 303), "");
}

TEST(CompressionFormSheet, FlagsAnswerTheirNames) {
  // Spring A: ground, right-hand, peened, static, grades 2 / 3, both forces given.
  TDruckFeder a;
  a.Bool(Cell::Kugelgestrahlt).Value = true;
  a.Grade(Cell::GradKraft).Grade = 3;
  a.Lastpunkte = 2;
  // Spring B: the opposite, grades 1 / 1, one force given.
  TDruckFeder b;
  b.Bool(Cell::Geschliffen).Value = false;
  b.Bool(Cell::WindLinks).Value = true;
  b.Bool(Cell::Dauerfest).Value = true;
  b.Grade(Cell::GradAbm).Grade = 1;
  b.Grade(Cell::GradKraft).Grade = 1;
  b.Lastpunkte = 1;
  struct TFlagCase {
    const char* Name;
    bool A, B;
  };
  // Names are matched exactly: lowercase variants, a missing or unknown grade digit, a bare "X_"
  // and the empty string all give false. A leading "X_" or "x_" gives the same answer as the name
  // after it for the cases listed here.
  const TFlagCase cases[] = {
      {"FORM1", true, false},
      {"X_FORM2", false, true},
      {"x_WINDUNG_LINKS", false, true},
      {"WINDUNG_RECHTS", true, false},
      {"KUGELGESTRAHLT", true, false},
      {"DYNAMISCH", false, true},
      {"DORN", false, false},
      {"HUELSE", false, false},
      {"GG_D_2", true, false},
      {"x_GG_D_2", true, false},
      {"GG_L_1", false, true},
      {"GG_E_2", true, false},
      {"GG_F_3", true, false},
      {"GG_F_1", false, true},
      {"GG_X_2", false, false},
      {"GG_D_zwei", false, false},
      {"GG_D", false, false},
      {"gg_D_2", false, false},
      {"FA_L0", false, true},
      {"FA_2L0ND", true, false},
      {"FA_ND", false, false},
      {"FA_NDEDI", false, false},
      {"FA_L0NDEDI", false, false},
      {"form1", false, false},
      {"X_", false, false},
      {"", false, false},
  };
  for (const TFlagCase& c : cases) {
    EXPECT_EQ(a.GetFormFlag(1, c.Name), c.A) << c.Name;
    EXPECT_EQ(b.GetFormFlag(1, c.Name), c.B) << c.Name;
  }
}

// --- outside programs ---------------------------------------------------------------------------

// d = 1.5, De = 22, L0 = 30 and the other values the outside programs take.
void SetUpExportSpring(TDruckFeder& f) {
  f.Float(Cell::d).Value = 1.5;
  f.Float(Cell::D).Value = 20.5;
  f.Float(Cell::De).Value = 22;
  f.Float(Cell::L0).Value = 30;
  f.Float(Cell::s2).Value = 12.25;
  f.Float(Cell::F2).Value = 100.5;
  f.Float(Cell::R).Value = 8.2041;
  f.Float(Cell::n).Value = 6.5;
  f.Float(Cell::nt).Value = 8.5;
  // 25.125 is chosen so that two-decimal CAD output rounds it to "25.13".
  f.Einbaulaenge = 25.125;
}

TEST(CompressionExport, CatalogueFileLines) {
  TDruckFeder f;
  SetUpExportSpring(f);
  // The pre-filled line must be gone afterwards, so WriteKatalogIni replaces the list rather than
  // appending to it.
  Strings lines = {"old line"};
  f.WriteKatalogIni(lines);
  // Values use a decimal point and three decimals, e.g. R 8.2041 becomes "8.204"; D, n and nt are
  // not written to the catalogue.
  EXPECT_EQ(lines, (Strings{"[Allgemein]", "Federtyp=Druckfeder", "d=1.500", "De=22.000",
                            "L0=30.000", "s2=12.250", "F2=100.500", "R=8.204"}));
}

TEST(CompressionExport, ShopSearchWritesDecimalCommas) {
  TDruckFeder f;
  SetUpExportSpring(f);
  std::string value = "old";
  // The old value is overwritten. Only d, De and L0 are written, with commas and three decimals.
  f.GetShopSearch(value);
  EXPECT_EQ(value, "1,500|22,000|30,000");
}

struct TLanguageCase {
  int Language;
  Strings CadParams;
  std::string CadConfig;
};

TEST(CompressionExport, CadParametersAndConfiguratorFollowTheLanguage) {
  // The seventh configurator field carries 30.000, L0's value, while the CAD parameter list shows
  // the fitting length 25.13.
  const TLanguageCase cases[] = {
      {LangGerman,
       {R"p(<param name="Feder" value="Druckfeder"/>)p",
        R"p(<param name="Drahtdurchmesser d" value="1.50"/>)p",
        R"p(<param name="mittlerer Windungsdurchmesser D" value="20.50"/>)p",
        R"p(<param name="ungespannte Länge L0" value="30.00"/>)p",
        R"p(<param name="Anzahl der federnden Windungen n" value="6.50"/>)p",
        R"p(<param name="Anzahl der Gesamtwindungen nt" value="8.50"/>)p",
        R"p(<param name="Einbaulänge L" value="25.13"/>)p",
        R"p(<param name="Windungsrichtung" value="rechts"/>)p",
        R"p(<param name="Federenden Fdn" value="angelegt und geschliffen"/>)p"},
       "Druckfeder|1.500|20.500|30.000|6.500|8.500|30.000|rechts|angelegt und geschliffen|"},
      {LangEnglish,
       {R"p(<param name="Spring" value="Compression Spring"/>)p",
        R"p(<param name="wire diameter (d)" value="1.50"/>)p",
        R"p(<param name="mean coil diameter (D)" value="20.50"/>)p",
        R"p(<param name="unstressed spring length (L0)" value="30.00"/>)p",
        R"p(<param name="number of active coils (n)" value="6.50"/>)p",
        R"p(<param name="total number of coils (nt)" value="8.50"/>)p",
        R"p(<param name="plug-in length (L)" value="25.13"/>)p",
        R"p(<param name="coiling direction" value="right"/>)p",
        R"p(<param name="spring ends (Fdn)" value="closed and ground"/>)p"},
       "Compression Spring|1.500|20.500|30.000|6.500|8.500|30.000|right|closed and ground|"},
      {LangFrench,
       {R"p(<param name="Ressort" value="Ressort de Compression"/>)p",
        R"p(<param name="diamètre du fil (d)" value="1.50"/>)p",
        R"p(<param name="diamètre d'enroulement moyen (D)" value="20.50"/>)p",
        R"p(<param name="longueur libre (L0)" value="30.00"/>)p",
        R"p(<param name="de spires utiles (n)" value="6.50"/>)p",
        R"p(<param name="total de spires (nt)" value="8.50"/>)p",
        R"p(<param name="longueur de montage (L)" value="25.13"/>)p",
        R"p(<param name="sens d'enroulement" value="droite"/>)p",
        R"p(<param name="extrémités du ressort (Fdn)" value="rattachés et meulés"/>)p"},
       "Ressort de Compression|1.500|20.500|30.000|6.500|8.500|30.000|droite|"
       "rattachés et meulés|"},
  };
  // The table holds only one entry, yet the expected CAD texts differ per language, so they do not
  // depend on this table's contents.
  test::TScopedTranslation translation({{13005, "Ja", "Yes", "Oui"}});
  for (const TLanguageCase& c : cases) {
    SCOPED_TRACE(c.Language);
    translation.Select(c.Language);
    TDruckFeder f;
    SetUpExportSpring(f);
    // The existing "<paramlist>" line must survive: WriteCadParams appends to the list it is
    // given.
    Strings lines = {"<paramlist>"};
    f.WriteCadParams(lines);
    Strings expected = {"<paramlist>"};
    expected.insert(expected.end(), c.CadParams.begin(), c.CadParams.end());
    EXPECT_EQ(lines, expected);
    std::string config = "old";
    // The config string is replaced; every field, including the last, ends with "|".
    f.GetCadConfig(config);
    EXPECT_EQ(config, c.CadConfig);
  }
}

TEST(CompressionExport, LeftHandUngroundSpringInGerman) {
  TDruckFeder f;
  SetUpExportSpring(f);
  f.Bool(Cell::WindLinks).Value = true;
  f.Bool(Cell::Geschliffen).Value = false;
  // Starting empty, the list holds exactly the nine parameters; index 7 is the coiling direction
  // and 8 the end form.
  Strings lines;
  f.WriteCadParams(lines);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[7], R"p(<param name="Windungsrichtung" value="links"/>)p");
  EXPECT_EQ(lines[8], R"p(<param name="Federenden Fdn" value="angelegt"/>)p");
  std::string config;
  f.GetCadConfig(config);
  // Unground ends drop "und geschliffen" in both outputs, and left-hand coiling reads "links".
  EXPECT_EQ(config, "Druckfeder|1.500|20.500|30.000|6.500|8.500|30.000|links|angelegt|");
}

}  // namespace
}  // namespace dodovir
