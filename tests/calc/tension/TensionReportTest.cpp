// The tension spring's report, form-sheet fields and outside-program texts: a line in the wrong
// kind, a wrong cell, decimal or tolerance, a wrong eye word or a changed separator reaches paper,
// the DIN form and other programs unnoticed.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/ReportOutline.h"
#include "calc/SpringFixture.h"
#include "calc/tension/TensionPreInput.h"
#include "calc/tension/TensionSpring.h"
#include "i18n/Language.h"
#include "model/BlockReport.h"
#include "model/Eyes.h"
#include "model/ScopedTranslation.h"
#include "support/NumberText.h"

namespace dodovir {
namespace {

using test::Outline;
using test::TSectionOutline;
using Strings = std::vector<std::string>;

// Looks up an eye shape by its code in LstOese(). Every test here uses the codes GD, HKER, HD, HK,
// KEINE, GDSH and HKSH, so a code missing from that list returns whatever FindByCode gives for an
// unknown code and breaks the test.
TOese* Eye(const char* code) { return LstOese().FindByCode(code); }

const char* const Bank = "Richtkraft für F0 (Wickelbank)";
const char* const Automat = "Richtkraft für F0 (Federwindeautomat)";
const char* const RatioK2 = "tau k2 / tau zul";
const char* const RatioKn = "tau kn / tau zul";
const char* const Eye1 = "Ösenform der Öse 1";
const char* const Eye2 = "Ösenform der Öse 2";
const char* const EyePosition = "Ösenstellung";
const char* const Coils1 = "Nicht federnde Windungen bei Öse 1";

// A spring of material 02 with German eyes at both ends and initial tension, designed from its
// pre-input page with both working forces, so both are load points.
void DesignSpring(TZugFeder& f) {
  // Fields not named in the designated initializer keep their default values. The accepted input
  // must set Lastpunkte to 2 because F1 and F2 are both given. The ASSERTs only end this helper,
  // so the calling test still runs.
  const TTensionPreInput values{.Werkstoff = test::Material("02"),
                                .Oese1 = Eye("GD"),
                                .Oese2 = Eye("GD"),
                                .F0 = 5,
                                .Di = 15,
                                .F1 = 50,
                                .F2 = 100,
                                .s2 = 10};
  ASSERT_TRUE(CheckTensionPreInput(values).Accepted);
  ASSERT_TRUE(AcceptTensionPreInput(f, values));
  ASSERT_EQ(f.Lastpunkte, 2);
}

// Every float cell i holds i + 0.123456, so a line shows which cell, decimals and tolerance it
// took; grades 1 and 3, material 02, an end piece at end 1 and a German eye at end 2.
void FillPattern(TZugFeder& f) {
  f.WSCtrl.Werkstoff = test::Material("02");
  // Each cell's number is also its value. For example, d reads "11,12 mm" in the report, so d is
  // cell 11 shown with two decimals. The tolerance of Di reads "±105,12", so that tolerance comes
  // from cell 105.
  for (int i = Cell::FirstFloat; i <= Cell::LastFloat; ++i) f.Float(i).Value = i + 0.123456;
  f.Grade(Cell::GradAbm).Grade = 1;
  f.Grade(Cell::GradKraft).Grade = 3;
  f.Eye(Cell::Oese1).Oese = Eye("HKER");
  f.Eye(Cell::Oese2).Oese = Eye("GD");
}

std::vector<TSectionOutline> ReportOf(TZugFeder& f, int kind) {
  // Kind must be set before BuildReport, because the outline is taken from the report that
  // BuildReport has just built.
  f.Report->Kind = static_cast<std::uint8_t>(kind);
  f.BuildReport();
  return Outline(*f.Report);
}

// --- report content per kind --------------------------------------------------------------------

struct TKindCase {
  const char* Name;
  int Kind;
  std::vector<TSectionOutline> Expected;
};

// gtest calls this to print a failing parameter, so a failure names the case rather than dumping
// its byte contents.
void PrintTo(const TKindCase& c, std::ostream* os) { *os << c.Name; }

std::vector<TKindCase> KindCases() {
  // The eye section is shared by the complete and production kinds. The control kind leaves it
  // out, and only the complete kind carries the messages section.
  const TSectionOutline eyes{"Ösen", {EyePosition, Eye1, "LH1", "m1", Eye2, "LH2", "m2"}};
  return {
      {"Complete",
       0,
       {{"Allgemein",
         {"Werkstoff", "+", "G", "E", "Rm min", "tau zul", "k", "Gütegrad für Abmessungen",
          "Gütegrad für Kräfte", "Drahtlänge Federkörper", "Drahtgewicht Federkörper",
          "Windungsrichtung", "Fertigungsausgleich"}},
        eyes,
        {"Durchmesser", {"d", "Di", "D", "De", "Dh min"}},
        {"Längen", {"L0", "L1", "L2", "Ln", "Lk"}},
        {"Federwege", {"s1", "s2", "sn"}},
        {"Kräfte", {"F0", "F1", "F2", "Fn", Bank, Automat}},
        {"Federrate", {"R"}},
        {"Windungen", {"n", "nt", "nt-n"}},
        {"Steigung", {"St.", "St.W"}},
        {"Verhältnisse", {"w", "Lk/D"}},
        {"Statische Beanspruchung", {"tau k0", "tau k1", "tau k2", "tau kn", RatioK2, RatioKn}},
        {"Meldungen", {"Erste Meldung", "Zweite Meldung"}}}},
      {"Production",
       1,
       {{"Allgemein",
         {"Werkstoff", "+", "Gütegrad für Abmessungen", "Gütegrad für Kräfte",
          "Drahtlänge Federkörper", "Windungsrichtung", "Fertigungsausgleich"}},
        eyes,
        {"Durchmesser", {"d", "De"}},
        {"Längen", {"L0", "L1", "L2", "Ln", "Lk"}},
        {"Kräfte", {"F0", "F1", "F2", "Fn", Bank, Automat}},
        {"Federrate", {"R"}},
        {"Windungen", {"n", "nt"}},
        {"Statische Beanspruchung", {RatioK2, RatioKn}}}},
      {"Control",
       2,
       {{"Allgemein", {"Werkstoff", "+", "k", "Fertigungsausgleich"}},
        {"Durchmesser", {"d", "Di", "D", "De"}},
        {"Längen", {"L0", "L1", "L2", "Lk"}},
        {"Kräfte", {"F0", "F1", "F2", Bank, Automat}},
        {"Federrate", {"R"}},
        {"Windungen", {"n", "nt-n"}},
        {"Statische Beanspruchung", {"tau k0", "tau k1", "tau k2", "tau kn", RatioK2, RatioKn}}}},
  };
}

// Each TKindCase is run once through the test below, which compares the whole outline (section
// titles and line keys in order) with Expected.
class TensionReportKinds : public testing::TestWithParam<TKindCase> {};

TEST_P(TensionReportKinds, ListsTheSectionsAndLinesOfTheKind) {
  TZugFeder f;
  DesignSpring(f);
  // Two messages are set so that the messages section is not empty. It then shows up in the
  // complete kind's outline, and the other kinds can show they leave it out.
  f.Meldungen = {{"Erste Meldung", 11}, {"Zweite Meldung", 12}};
  EXPECT_EQ(ReportOf(f, GetParam().Kind), GetParam().Expected);
}

// The suffix of each test name comes from Name, so Name must stay a valid gtest name made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tension, TensionReportKinds, testing::ValuesIn(KindCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(TensionReport, FirstSectionNamesTheSpringTypeAndMessagesAreRed) {
  TZugFeder f;
  DesignSpring(f);
  f.Meldungen = {{"Erste Meldung", 11}};
  f.BuildReport();
  const std::vector<const TReportBlock*> blocks = f.Report->Blocks();
  // The first entry of the first block is the title that names the spring type.
  const TEntryFields title = test::SectionEntries(blocks.front()).front()->Fields();
  EXPECT_EQ(title.Kind, TEntryKind::TitleExt);
  EXPECT_EQ(title.Text, "Zugfeder");
  // Every entry of the last block (the messages) has colour 255, and that block ends with a string
  // entry. The first block keeps colour 0 throughout.
  for (const TBlockEntry* e : test::SectionEntries(blocks.back())) EXPECT_EQ(e->Color, 255);
  EXPECT_EQ(test::SectionEntries(blocks.back()).back()->Fields().Kind, TEntryKind::StrgExt);
  for (const TBlockEntry* e : test::SectionEntries(blocks.front())) EXPECT_EQ(e->Color, 0);
}

// Every number line of the complete report: cell, decimals, tolerance, unit and prefix.
TEST(TensionReport, NumberLinesShowTheirCellWithDecimalsToleranceAndUnit) {
  TZugFeder f;
  FillPattern(f);
  // Setting this flag puts the "*" in front of "Rm min". The condition case "Rm min not fixed"
  // shows the same value without it.
  f.Bool(Cell::RmFestBerechnet).Value = true;
  f.BuildReport();
  struct TLine {
    const char* Section;
    const char* Key;
    const char* Shown;
  };
  // Decimals differ by line: "k" shows three ("102,123"), "G" shows one ("96,1"), and the grades
  // show the whole number of their Grade field. The L0 tolerance shows here with the Lastpunkte
  // that FillPattern leaves in place.
  const TLine lines[] = {
      {"Allgemein", "G", "96,1 N/mm²"},
      {"Allgemein", "E", "97,1 N/mm²"},
      {"Allgemein", "Rm min", "*100,1 N/mm²"},
      {"Allgemein", "tau zul", "59,1 N/mm²"},
      {"Allgemein", "k", "102,123"},
      {"Allgemein", "Gütegrad für Abmessungen", "1"},
      {"Allgemein", "Gütegrad für Kräfte", "3"},
      {"Allgemein", "Drahtlänge Federkörper", "81,1 mm"},
      {"Allgemein", "Drahtgewicht Federkörper", "82,123 g"},
      {"Ösen", EyePosition, "89,1 ±111,1 °"},
      {"Ösen", "LH1", "90,123 mm"},
      {"Ösen", Coils1, "91,12"},
      {"Ösen", "m1", "94,12 mm"},
      {"Ösen", "LH2", "92,123 mm"},
      {"Ösen", "m2", "95,12 mm"},
      {"Durchmesser", "d", "11,12 mm"},
      {"Durchmesser", "Di", "12,12 ±105,12 mm"},
      {"Durchmesser", "D", "13,12 ±104,12 mm"},
      {"Durchmesser", "De", "14,12 ±106,12 mm"},
      {"Durchmesser", "Dh min", "15,12 mm"},
      {"Längen", "L0", "20,12 ±107,12 mm"},
      {"Längen", "L1", "21,12 mm"},
      {"Längen", "L2", "22,12 mm"},
      {"Längen", "Ln", "23,12 mm"},
      {"Längen", "Lk", "24,12 mm"},
      {"Federwege", "s1", "28,12 mm"},
      {"Federwege", "s2", "29,12 mm"},
      {"Federwege", "sn", "30,12 mm"},
      {"Kräfte", "F0", "36,12 ±108,12 N"},
      {"Kräfte", "F1", "37,12 ±109,12 N"},
      {"Kräfte", "F2", "38,12 ±110,12 N"},
      {"Kräfte", "Fn", "39,12 N"},
      {"Kräfte", Bank, "40,12 N"},
      {"Kräfte", Automat, "41,12 N"},
      {"Federrate", "R", "47,123 N/mm"},
      {"Windungen", "n", "50,12"},
      {"Windungen", "nt", "51,12"},
      {"Windungen", "nt-n", "52,12"},
      {"Steigung", "St.", "53,12 mm"},
      {"Steigung", "St.W", "54,12 °"},
      {"Verhältnisse", "w", "55,123"},
      {"Verhältnisse", "Lk/D", "56,123"},
      {"Statische Beanspruchung", "tau k0", "65,12 N/mm²"},
      {"Statische Beanspruchung", "tau k1", "66,12 N/mm²"},
      {"Statische Beanspruchung", "tau k2", "67,12 N/mm²"},
      {"Statische Beanspruchung", "tau kn", "68,12 N/mm²"},
      {"Statische Beanspruchung", RatioK2, "69,12"},
      {"Statische Beanspruchung", RatioKn, "70,12"},
  };
  for (const TLine& line : lines) {
    // FindLine finds the line by section title and key. Shown renders it with decimal comma,
    // tolerance and unit, so the message names the section and key that differ.
    EXPECT_EQ(test::Shown(test::FindLine(*f.Report, line.Section, line.Key)), line.Shown)
        << line.Section << " / " << line.Key;
  }
}

// The material and the eye shapes stand at the symbol column, direction and compensation centred.
TEST(TensionReport, TextLinesPlaceTheirWords) {
  TZugFeder f;
  FillPattern(f);
  // The spring is set left-hand so that "Windungsrichtung" must read "links". Setting Lastpunkte
  // to 3 gives the compensation text "L0, n, d".
  f.Bool(Cell::WindLinks).Value = true;
  f.Lastpunkte = 3;
  f.BuildReport();
  // The expected texts are read from the material and the eye entries themselves, so the test
  // checks where the words are placed and not how they are spelt.
  const TWerkstoff& material = *f.WSCtrl.Werkstoff;
  struct TLine {
    const char* Section;
    const char* Key;
    std::string Shown;  // text | centre text
  };
  const TLine lines[] = {
      {"Allgemein", "Werkstoff", material.Name + "|"},
      {"Allgemein", "+", material.Norm + "|"},
      {"Allgemein", "Windungsrichtung", "|links"},
      {"Allgemein", "Fertigungsausgleich", "|L0, n, d"},
      {"Ösen", Eye1, Eye("HKER")->Name + "|"},
      {"Ösen", Eye2, Eye("GD")->Name + "|"},
  };
  for (const TLine& line : lines) {
    EXPECT_EQ(test::Shown(test::FindLine(*f.Report, line.Section, line.Key)), line.Shown)
        << line.Key;
  }
}

// --- lines that depend on the spring ------------------------------------------------------------

struct TConditionCase {
  const char* Name;
  std::function<void(TZugFeder&)> Change;
  int Kind;
  const char* Section;
  const char* Key;
  const char* Shown;  // nullptr: the line is left out
};

TEST(TensionReport, LinesFollowTheirConditions) {
  // set returns a change that writes one float cell. It captures by value, so the lambda stays
  // valid after the case table is built.
  const auto set = [](int cell, double value) {
    return [=](TZugFeder& f) { f.Float(cell).Value = value; };
  };
  // A null code clears that end, which stands for a spring without an eye there.
  const auto eyes = [](const char* eye1, const char* eye2) {
    return [=](TZugFeder& f) {
      f.Eye(Cell::Oese1).Oese = eye1 != nullptr ? Eye(eye1) : nullptr;
      f.Eye(Cell::Oese2).Oese = eye2 != nullptr ? Eye(eye2) : nullptr;
    };
  };
  const auto noFactor = [](TZugFeder& f) { f.Bool(Cell::MitBeiwertK).Value = false; };
  const char* const withoutFactor = "Berechnung mit Beiwert k = 1.0";
  // Most lines disappear when their cell is 0. F0 and tau kn stay and show "0,00", and Dh min
  // stays as "- mm". When k is switched off, its number line is replaced by a text line in the
  // complete and control kinds, but not in the production kind.
  const TConditionCase cases[] = {
      {"L0 tolerance not with both forces", [](TZugFeder& f) { f.Lastpunkte = 2; }, 0, "Längen",
       "L0", "20,12 mm"},
      {"L0 tolerance not with one force", [](TZugFeder& f) { f.Lastpunkte = 3; }, 0, "Längen", "L0",
       "20,12 mm"},
      {"L0 zero", set(Cell::L0, 0), 0, "Längen", "L0", nullptr},
      {"L1 zero", set(Cell::L1, 0), 0, "Längen", "L1", nullptr},
      {"L2 zero", set(Cell::L2, 0), 0, "Längen", "L2", nullptr},
      {"s1 zero", set(Cell::s1, 0), 0, "Federwege", "s1", nullptr},
      {"s2 zero", set(Cell::s2, 0), 0, "Federwege", "s2", nullptr},
      {"F0 zero stays", set(Cell::F0, 0), 0, "Kräfte", "F0", "0,00 ±108,12 N"},
      {"F1 zero", set(Cell::F1, 0), 0, "Kräfte", "F1", nullptr},
      {"F2 zero", set(Cell::F2, 0), 0, "Kräfte", "F2", nullptr},
      {"Dh min zero as dash", set(Cell::DhMin, 0), 0, "Durchmesser", "Dh min", "- mm"},
      {"tau k0 zero", set(Cell::Zug::tauK0, 0), 0, "Statische Beanspruchung", "tau k0", nullptr},
      {"tau k1 zero", set(Cell::Zug::tauK1, 0), 0, "Statische Beanspruchung", "tau k1", nullptr},
      {"tau k2 zero", set(Cell::Zug::tauK2, 0), 0, "Statische Beanspruchung", "tau k2", nullptr},
      {"tau kn zero stays", set(Cell::Zug::tauKn, 0), 0, "Statische Beanspruchung", "tau kn",
       "0,00 N/mm²"},
      {"without k", noFactor, 0, "Allgemein", "k", nullptr},
      {"without k, complete", noFactor, 0, "Allgemein", withoutFactor, "|"},
      {"without k, control", noFactor, 2, "Allgemein", withoutFactor, "|"},
      {"without k, production", noFactor, 1, "Allgemein", withoutFactor, nullptr},
      {"eye 1 only: no position", eyes("GD", nullptr), 0, "Ösen", EyePosition, nullptr},
      {"eye 1 only: no eye 2", eyes("GD", nullptr), 0, "Ösen", "LH2", nullptr},
      {"eye 2 only", eyes(nullptr, "GD"), 0, "Ösen", Eye1, nullptr},
      {"eye 2 only: its lines", eyes(nullptr, "GD"), 0, "Ösen", "m2", "95,12 mm"},
      {"bent eye has no end coils", eyes("GD", "GD"), 0, "Ösen", Coils1, nullptr},
      {"end piece at end 2", eyes("GD", "HKER"), 0, "Ösen", "Nicht federnde Windungen bei Öse 2",
       "93,12"},
      {"no material", [](TZugFeder& f) { f.WSCtrl.Werkstoff = nullptr; }, 0, "Allgemein",
       "Werkstoff", nullptr},
      {"Rm min not fixed", [](TZugFeder&) {}, 0, "Allgemein", "Rm min", "100,1 N/mm²"},
  };
  for (const TConditionCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case starts from a fresh pattern spring, so one change cannot leak into the next case.
    TZugFeder f;
    FillPattern(f);
    c.Change(f);
    f.Report->Kind = static_cast<std::uint8_t>(c.Kind);
    f.BuildReport();
    const std::optional<TEntryFields> line = test::LineOf(*f.Report, c.Section, c.Key);
    // A null Shown expects the line to be absent. A line that is expected but missing is reported
    // without reading the empty optional.
    if (c.Shown == nullptr) {
      EXPECT_FALSE(line.has_value());
    } else if (line.has_value()) {
      EXPECT_EQ(test::Shown(*line), c.Shown);
    } else {
      ADD_FAILURE() << "line missing";
    }
  }
}

TEST(TensionReport, WithoutEyesTheEyeSectionHoldsOnlyItsTitle) {
  TZugFeder f;
  FillPattern(f);
  f.Eye(Cell::Oese1).Oese = nullptr;
  f.Eye(Cell::Oese2).Oese = nullptr;
  f.BuildReport();
  // Index 1 is the section after "Allgemein". With no eye at either end the section is still
  // listed but holds no lines.
  EXPECT_EQ(Outline(*f.Report).at(1), (TSectionOutline{"Ösen", {}}));
}

// --- DIN form sheet -----------------------------------------------------------------------------

struct TFieldCase {
  int Code;
  const char* Pattern;  // of FillPattern
  const char* Zero;     // of a new spring without eyes: all cells 0, no material
};

TEST(TensionFormSheet, FieldsShowTheirCellWithDecimalComma) {
  // The pattern column follows FillPattern: code 200 gives "11,12", the d cell. The zero column
  // tells fields that print 0 with their decimals apart from those left blank at 0, such as the
  // tolerances 210–217. The codes at the end return "" for both springs.
  const TFieldCase cases[] = {
      {200, "11,12", "0,00"},
      {202, "13,12", "0,00"},
      {203, "14,12", "0,00"},
      {204, "15,12", ""},
      {210, "104,12", ""},
      {212, "106,12", ""},
      {213, "107,12", ""},
      {214, "108,12", ""},
      {215, "109,12", ""},
      {216, "110,12", ""},
      {217, "111,1", ""},
      {220, "36,12", ""},
      {221, "37,12", ""},
      {222, "38,12", ""},
      {223, "39,12", "0,00"},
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
      {266, "89,1", ""},
      {267, "90,12", ""},
      {268, "92,12", ""},
      {271, "94,12", ""},
      {272, "95,12", ""},
      {280, "59,1", "0,0"},
      {286, "65,12", ""},
      {287, "66,12", ""},
      {288, "67,12", ""},
      {289, "68,12", "0,00"},
      {290, "69,12", "0,00"},
      {291, "70,12", "0,00"},
      {302, "20", ""},
      {321, "96,1", "0,0"},
      {322, "97,1", "0,0"},
      {340, "81,1", "0,0"},
      {341, "82,123", "0,000"},
      // Codes the tension sheet does not fill.
      {201, "", ""},
      {205, "", ""},
      {211, "", ""},
      {281, "", ""},
      {301, "", ""},
      {303, "", ""},
      {310, "", ""},
      {0, "", ""},
  };
  TZugFeder pattern;
  FillPattern(pattern);
  // Text0 feeds code 302, which is the only text cell in the table.
  pattern.Text0().Text = "20";
  TZugFeder zero;
  zero.Eye(Cell::Oese1).Oese = nullptr;
  zero.Eye(Cell::Oese2).Oese = nullptr;
  for (const TFieldCase& c : cases) {
    EXPECT_EQ(pattern.GetFormValue(1, c.Code), c.Pattern) << c.Code;
    EXPECT_EQ(zero.GetFormValue(1, c.Code), c.Zero) << c.Code;
  }
  EXPECT_EQ(pattern.GetFormValue(1, 273), Eye("HKER")->Name);
  EXPECT_EQ(pattern.GetFormValue(1, 274), Eye("GD")->Name);
  // Code 320 joins the material's norm and its name in brackets. Codes 273 and 274 give the eye
  // names of ends 1 and 2.
  EXPECT_EQ(pattern.GetFormValue(1, 320),
            pattern.WSCtrl.Werkstoff->Norm + " (" + pattern.WSCtrl.Werkstoff->Name + ")");
  for (int code : {273, 274, 320}) EXPECT_EQ(zero.GetFormValue(1, code), "") << code;
}

TEST(TensionFormSheet, FieldsThatDependOnTheSpring) {
  TZugFeder f;
  FillPattern(f);
  // With Lastpunkte 2 or 3, the L0 tolerance field 213 is blank, just as the report leaves out
  // that tolerance.
  for (const int lastpunkte : {2, 3}) {
    f.Lastpunkte = static_cast<std::uint8_t>(lastpunkte);
    EXPECT_EQ(f.GetFormValue(1, 213), "") << lastpunkte;
  }
  f.Bool(Cell::MitBeiwertK).Value = false;
  // Without the k factor, field 260 reads the fixed "1,0" instead of the cell's "102,123".
  EXPECT_EQ(f.GetFormValue(1, 260), "1,0");

  // With only eye 1: its fields, but no eye position and nothing of eye 2.
  f.Eye(Cell::Oese2).Oese = nullptr;
  // Once eye 2 is removed, the eye position (217, 266) and the eye-2 fields (268, 272, 274) are
  // blank, while the eye-1 fields 267 and 271 keep their values.
  for (int code : {217, 266, 268, 272, 274}) EXPECT_EQ(f.GetFormValue(1, code), "") << code;
  EXPECT_EQ(f.GetFormValue(1, 267), "90,12");
  EXPECT_EQ(f.GetFormValue(1, 271), "94,12");

  // A file older than 1.5 gets its stroke recomputed: |s2 - s1| = |29.12 - 28.12|.
  f.DatVers = "1.3";
  // The file version is compared below 1.5, so the stroke is recomputed as 29.12 − 28.12 = 1.00.
  // The next line shows that GetFormValue also writes this 1 back into cell sh.
  EXPECT_EQ(f.GetFormValue(1, 244), "1,00");
  EXPECT_DOUBLE_EQ(f.Val(Cell::sh), 1);
}

TEST(TensionFormSheet, FlagsAnswerTheirNames) {
  // Spring A: right-hand, grades 2 / 3, both forces given.
  TZugFeder a;
  a.Grade(Cell::GradKraft).Grade = 3;
  a.Lastpunkte = 2;
  // Spring B: left-hand, grades 1 / 1, one force given.
  TZugFeder b;
  b.Bool(Cell::WindLinks).Value = true;
  b.Grade(Cell::GradAbm).Grade = 1;
  b.Grade(Cell::GradKraft).Grade = 1;
  b.Lastpunkte = 3;
  struct TFlagCase {
    const char* Name;
    bool A, B;
  };
  // These cases show how flag names are read. An "x_" or "X_" prefix and spaces are ignored. "GG_"
  // and "FA_" also match in lower case, but "windung_links" matches neither spring. GG_D, GG_L and
  // GG_OESE follow the dimension grade, while GG_F follows the force grade. The grade must be
  // written as a whole number, so "GG_D_2.0" fails. FA_2L0ND answers Lastpunkte 2 and FA_1L0ND
  // answers Lastpunkte 3. Unknown and empty names give false.
  const TFlagCase cases[] = {
      {"WINDUNG_LINKS", false, true},
      {"x_WINDUNG_RECHTS", true, false},
      {"windung_links", false, false},
      {"GG_D_2", true, false},
      {"X_GG_D_2", true, false},
      {"gg_D_2", true, false},
      {"GG_L_1", false, true},
      {"GG_OESE_1", false, true},
      {"GG_ OESE _ 2 ", true, false},
      {"GG_F_3", true, false},
      {"GG_F_1", false, true},
      {"GG_D_2.0", false, false},
      {"GG_D_", false, false},
      {"GG_D", false, false},
      {"GG_X_2", false, false},
      {"FA_2L0ND", true, false},
      {"fa_1L0ND", false, true},
      {"FA_F0D", false, false},
      {"FA_1L0D", false, false},
      {"FA_2L0D", false, false},
      {"FORM1", false, false},
      {"DYNAMISCH", false, false},
      {"", false, false},
  };
  for (const TFlagCase& c : cases) {
    EXPECT_EQ(a.GetFormFlag(1, c.Name), c.A) << c.Name;
    EXPECT_EQ(b.GetFormFlag(1, c.Name), c.B) << c.Name;
  }
}

// --- outside programs ---------------------------------------------------------------------------

// The configurator example: "GD" eyes, d = 1.6, D = 12, L0 = 50, n = 10.5, eye position 90,
// LH1 = 9.6, m1 = 0, right-hand; and the values the catalogue takes.
void SetUpExportSpring(TZugFeder& f) {
  f.Float(Cell::d).Value = 1.6;
  f.Float(Cell::D).Value = 12;
  f.Float(Cell::De).Value = 13.6;
  f.Float(Cell::L0).Value = 50;
  f.Float(Cell::n).Value = 10.5;
  f.Float(Cell::Zug::OesenStellung).Value = 90;
  f.Float(Cell::Zug::LH1).Value = 9.6;
  f.Float(Cell::s2).Value = 12.5;
  f.Float(Cell::F0).Value = 2.25;
  f.Float(Cell::F2).Value = 30;
  f.Float(Cell::R).Value = 2.2045;
  // The CAD list shows this installed length as "55.50", while the configurator string below
  // carries 50.000 in both its fourth and fifth fields.
  f.Einbaulaenge = 55.5;
}

TEST(TensionExport, CatalogueFileLines) {
  TZugFeder f;
  SetUpExportSpring(f);
  Strings lines = {"old line"};
  // The catalogue writer replaces whatever was in the list and writes values with a decimal point
  // and three decimals. R is 2.2045, which is written as "2.205".
  f.WriteKatalogIni(lines);
  EXPECT_EQ(lines, (Strings{"[Allgemein]", "Federtyp=Zugfeder", "d=1.600", "De=13.600", "L0=50.000",
                            "s2=12.500", "F0=2.250", "F2=30.000", "R=2.205"}));
}

TEST(TensionExport, ShopSearchWritesDecimalCommas) {
  TZugFeder f;
  SetUpExportSpring(f);
  std::string value;
  // The shop search gives d, De and L0 with decimal commas and three decimals, separated by "|".
  f.GetShopSearch(value);
  EXPECT_EQ(value, "1,600|13,600|50,000");
}

struct TLanguageCase {
  int Language;
  Strings CadParams;
  std::string CadConfig;
};

TEST(TensionExport, CadParametersAndConfiguratorFollowTheLanguage) {
  const TLanguageCase cases[] = {
      {LangGerman,
       {R"p(<param name="Feder" value="Zugfeder"/>)p",
        R"p(<param name="Drahtdurchmesser d" value="1.60"/>)p",
        R"p(<param name="mittlerer Windungsdurchmesser D" value="12.00"/>)p",
        R"p(<param name="ungespannte Länge L0" value="50.00"/>)p",
        R"p(<param name="Einbaulänge L" value="55.50"/>)p",
        R"p(<param name="Anzahl der federnden Windungen n" value="10.50"/>)p",
        R"p(<param name="Ösenform Oefo" value="1/1 deutsche Öse"/>)p",
        R"p(<param name="Ösenstellung Oest" value="90.00"/>)p",
        R"p(<param name="Abstand der Öseninnenkante vom Federkörper Lh" value="9.60"/>)p",
        R"p(<param name="Ösenöffnungsweite m" value="0.00"/>)p",
        R"p(<param name="Windungsrichtung" value="rechts"/>)p"},
       "Zugfeder|1.600|12.000|50.000|50.000|10.500|1/1 deutsche %C3%96se|90.0|9.600|0.00|"
       "rechts|"},
      {LangEnglish,
       {R"p(<param name="Spring" value="Extension Spring"/>)p",
        R"p(<param name="wire diameter (d)" value="1.60"/>)p",
        R"p(<param name="mean coil diameter (D)" value="12.00"/>)p",
        R"p(<param name="unstressed spring length (L0)" value="50.00"/>)p",
        R"p(<param name="plug-in length (L)" value="55.50"/>)p",
        R"p(<param name="number of active coils (n)" value="10.50"/>)p",
        R"p(<param name="loop shape (Oefo)" value="1/1 german loop"/>)p",
        R"p(<param name="loop position (Oest)" value="90.00"/>)p",
        R"p(<param name="distance of inner edge of loop from the spring body (Lh)" value="9.60"/>)p",
        R"p(<param name="loop opening width (m)" value="0.00"/>)p",
        R"p(<param name="coiling direction" value="right"/>)p"},
       "Extension Spring|1.600|12.000|50.000|50.000|10.500|1/1 german loop|90.0|9.600|0.00|"
       "right|"},
      {LangFrench,
       {R"p(<param name="Ressort" value="Ressort de Traction"/>)p",
        R"p(<param name="diamètre du fil (d)" value="1.60"/>)p",
        R"p(<param name="diamètre d'enroulement moyen (D)" value="12.00"/>)p",
        R"p(<param name="longueur libre (L0)" value="50.00"/>)p",
        R"p(<param name="longueur de montage (L)" value="55.50"/>)p",
        R"p(<param name="de spires utiles (n)" value="10.50"/>)p",
        R"p(<param name="forme d´anneau (Oefo)" value="anneau allemand fermé"/>)p",
        R"p(<param name="position de l'anneau (Oest)" value="90.00"/>)p",
        R"p(<param name="écart entre bord intérieur de l'anneau et le ressort (Lh)" value="9.60"/>)p",
        R"p(<param name="diamètre moyen d'enroulement (m)" value="0.00"/>)p",
        R"p(<param name="sens d'enroulement" value="droite"/>)p"},
       "Ressort de Traction|1.600|12.000|50.000|50.000|10.500|anneau allemand fermé|90.0|9.600|"
       "0.00|droite|"},
  };
  // The translation entry is kept for the whole loop. Select switches the language before each
  // spring is built and exported.
  test::TScopedTranslation translation({{13005, "Ja", "Yes", "Oui"}});
  for (const TLanguageCase& c : cases) {
    SCOPED_TRACE(c.Language);
    translation.Select(c.Language);
    TZugFeder f;  // German eyes at both ends
    SetUpExportSpring(f);
    Strings lines = {"<paramlist>"};
    // The CAD parameters are appended after the existing "<paramlist>" line, whereas GetCadConfig
    // below replaces the "old" text completely.
    f.WriteCadParams(lines);
    Strings expected = {"<paramlist>"};
    expected.insert(expected.end(), c.CadParams.begin(), c.CadParams.end());
    EXPECT_EQ(lines, expected);
    std::string config = "old";
    f.GetCadConfig(config);
    // The German configurator string encodes "Ö" as %C3%96, but the French "fermé" stays as it is.
    // The eye position has one decimal ("90.0") and m has two ("0.00").
    EXPECT_EQ(config, c.CadConfig);
  }
}

// End 1 decides the eye word; a raised eye at either end is one the outside programs cannot draw.
TEST(TensionExport, EyeWordsOfTheEyeShapes) {
  struct TEyeCase {
    const char* Eye1;
    const char* Eye2;
    const char* CadWord;  // German, as the CAD start file takes it
    const char* Config;   // German, as the configurator address takes it
  };
  const TEyeCase cases[] = {
      {nullptr, "GD", "keine Öse", "keine %C3%96se"},
      {"KEINE", "KEINE", "keine Öse", "keine %C3%96se"},
      {"GD", "GD", "1/1 deutsche Öse", "1/1 deutsche %C3%96se"},
      {"GD", nullptr, "1/1 deutsche Öse", "1/1 deutsche %C3%96se"},
      {"HD", "GD", "Hakenöse", "Haken%C3%B6se"},
      {"HK", "HK", "Hakenöse", "Haken%C3%B6se"},
      {"HKER", "GD", "Hakenöse", "Haken%C3%B6se"},
      {"GDSH", "GD", "keine Öse", "keine %C3%96se"},
      {"GD", "HKSH", "keine Öse", "keine %C3%96se"},
  };
  for (const TEyeCase& c : cases) {
    SCOPED_TRACE(std::string(c.Eye1 ? c.Eye1 : "-") + " / " + (c.Eye2 ? c.Eye2 : "-"));
    TZugFeder f;
    SetUpExportSpring(f);
    f.Eye(Cell::Oese1).Oese = c.Eye1 != nullptr ? Eye(c.Eye1) : nullptr;
    f.Eye(Cell::Oese2).Oese = c.Eye2 != nullptr ? Eye(c.Eye2) : nullptr;
    Strings lines;
    f.WriteCadParams(lines);
    // The CAD list has 11 lines, and index 6 is the eye-shape parameter.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[6],
              std::string(R"p(<param name="Ösenform Oefo" value=")p") + c.CadWord + "\"/>");
    std::string config;
    f.GetCadConfig(config);
    // The fields are counted from 1: "Zugfeder" is field 1 and the eye word is field 7. A null eye
    // at end 1 gives "keine Öse" even when end 2 has GD. A GDSH or HKSH at either end also gives
    // "keine Öse".
    EXPECT_EQ(ExtractField(config, '|', 7), c.Config);
  }
}

}  // namespace
}  // namespace dodovir
