// The torsion spring's report, form-sheet fields and flags and outside-program texts: a line in
// the wrong kind, a wrong cell, decimal or tolerance, or a changed separator reaches paper, the
// DIN form and other programs unnoticed.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/ReportOutline.h"
#include "calc/SpringFixture.h"
#include "calc/torsion/TorsionSpring.h"
#include "i18n/Language.h"
#include "model/BlockReport.h"
#include "model/Materials.h"

namespace dodovir {
namespace {

namespace Sch = Cell::Schenkel;
using test::FindLine;
using test::Give;
using test::Outline;
using test::Shown;
using test::TSectionOutline;
using Strings = std::vector<std::string>;

// Captions used by more than one expected outline below, spelled once so every kind compares
// against the same text.
const char* const GradeAbm = "Gütegrad für Abmessungen";
const char* const GradeKraft = "Gütegrad für Kräfte";
const char* const RatioQ2 = "sigma q2 / sigma zul";
const char* const RatioQn = "sigma qn / sigma zul";

// Switches the program to the shipped translation file in one language and back.
class TShippedLanguage {
public:
  // Both old values are read in the initialiser list, before the body switches, so the destructor
  // can restore them; the list follows declaration order, OldFile_ then OldLanguage_.
  explicit TShippedLanguage(int code)
      : OldFile_(Translations().FileName()), OldLanguage_(Translations().CurrentLanguage()) {
    // The file name is set before Select, so the code is looked up in the shipped file and not in
    // the one in use before.
    Translations().SetFileName(DODOVIR_LNG_FILE);
    Translations().Select(code);
  }
  ~TShippedLanguage() {
    Translations().SetFileName(OldFile_);
    // The old file always comes back, but a saved language of -1 is not selected again; only a
    // language that was in use is restored.
    if (OldLanguage_ != -1) Translations().Select(OldLanguage_);
  }
  // Copying is deleted: a copy would restore the same saved file and language a second time when
  // it is destroyed.
  TShippedLanguage(const TShippedLanguage&) = delete;
  TShippedLanguage& operator=(const TShippedLanguage&) = delete;

private:
  std::string OldFile_;
  int OldLanguage_;
};

// The worked spring of the calculation tests: material 02, d = 2, De = 22, n = 6.25, lever
// radius 30, legs 25 and 15, alpha 1 = 30 and alpha 2 = 90 given; no load point. The unloaded leg
// position is 90 as well.
void CalculateWorkedSpring(TSchenkelFeder& f, double alpha1 = 30, double alpha2 = 90) {
  // Material 02 is what the expected texts name, such as Federstahldraht and EN 10270-1 SM (B) in
  // the report and form tests.
  f.WSCtrl.Werkstoff = test::Material("02");
  Give(f, Cell::d, 2);
  Give(f, Cell::De, 22);
  Give(f, Cell::n, 6.25);
  Give(f, Sch::Alpha2, alpha2);
  // Passing 0 leaves alpha 1 not given at all, which is how the tests build a spring without point
  // 1.
  if (alpha1 != 0) Give(f, Sch::Alpha1, alpha1);
  // RH and the two leg lengths get a value only, without the Given flag that Give sets.
  f.Float(Sch::RH).Value = 30;
  f.Float(Sch::LSH).Value = 25;
  f.Float(Sch::LSR).Value = 15;
  // These ASSERTs return from this helper only, not from the calling test.
  ASSERT_TRUE(f.Calculate(false, false));
  // Having no load point is what gives the leg position its tolerance in the report;
  // CalculateFromMoments asserts five instead.
  ASSERT_EQ(f.Lastpunkte, 0);
}

// The same geometry from both moments, M1 = 200 and M2 = 600, at alpha 2 = 90: load points 5.
void CalculateFromMoments(TSchenkelFeder& f) {
  f.WSCtrl.Werkstoff = test::Material("02");
  Give(f, Cell::d, 2);
  Give(f, Cell::De, 22);
  Give(f, Cell::M1, 200);
  Give(f, Cell::M2, 600);
  Give(f, Sch::Alpha2, 90);
  f.Float(Sch::RH).Value = 30;
  f.Float(Sch::LSH).Value = 25;
  f.Float(Sch::LSR).Value = 15;
  // Unlike the worked spring, the second argument is true here; with both moments given the
  // calculation reports five load points.
  ASSERT_TRUE(f.Calculate(false, true));
  ASSERT_EQ(f.Lastpunkte, 5);
}

// Kind is stored before BuildReport so the build uses it; the outline comes back by value, so a
// later build on the same spring does not alter it.
std::vector<TSectionOutline> ReportOf(TSchenkelFeder& f, int kind) {
  f.Report->Kind = static_cast<std::uint8_t>(kind);
  f.BuildReport();
  return Outline(*f.Report);
}

// Compares whole line keys across all sections, so a key in any section counts; an empty outline
// gives false.
bool HasLine(const std::vector<TSectionOutline>& outline, const std::string& key) {
  for (const TSectionOutline& section : outline)
    for (const std::string& line : section.Lines)
      if (line == key) return true;
  return false;
}

// --- report content per kind --------------------------------------------------------------------

struct TKindCase {
  // Name is only for SCOPED_TRACE; Kind is cast into Report->Kind; Expected holds the sections in
  // order, each with its line keys in order.
  const char* Name;
  int Kind;
  std::vector<TSectionOutline> Expected;
};

// Only kind 0 has the Verhältnisse and Meldungen sections, and kind 2 keeps Schenkelabbiegung with
// no lines, so a section left without lines still appears in the outline.
std::vector<TKindCase> KindCases() {
  return {
      {"Complete",
       0,
       {{"Allgemein",
         {"Werkstoff", "+", "G", "E", "Rm min", "sigma zul", "q", GradeAbm, GradeKraft,
          "Drahtlänge", "Drahtgewicht", "Windungsrichtung", "Fertigungsausgleich"}},
        {"Schenkel", {"alpha", "RH", "LSH", "LSR"}},
        {"Durchmesser",
         {"d", "Di", "D", "De", "Dd alpha 1", "Dd alpha 2", "Dd alpha n", "Di2", "De2"}},
        {"Längen", {"Lk0", "Lk1", "Lk2", "Lkn"}},
        {"Drehung", {"alpha 1", "alpha 2", "alpha n"}},
        {"Schenkelabbiegung", {"beta 1", "beta 2", "beta n"}},
        {"Kräfte", {"F1", "F2", "Fn"}},
        {"Momente", {"M1", "M2", "Toleranz M2", "Mn"}},
        {"Federraten", {"cFa", "cMa"}},
        {"Windungen", {"n"}},
        {"Steigung", {"St.", "St.W"}},
        {"Verhältnisse", {"w", "Lk0/D"}},
        {"Statische Beanspruchung", {"sigma q1", "sigma q2", "sigma qn", RatioQ2, RatioQn}},
        {"Meldungen", {"Eine Meldung"}}}},
      {"Production",
       1,
       {{"Allgemein",
         {"Werkstoff", "+", GradeAbm, GradeKraft, "Drahtlänge", "Windungsrichtung",
          "Fertigungsausgleich"}},
        {"Schenkel", {"alpha", "LSH", "LSR"}},
        {"Durchmesser", {"d", "Di", "De", "Dd alpha 1", "Dd alpha 2", "Dd alpha n"}},
        {"Längen", {"Lk0", "Lk1", "Lk2", "Lkn"}},
        {"Drehung", {"alpha 1", "alpha 2", "alpha n"}},
        {"Schenkelabbiegung", {"beta 2"}},
        {"Momente", {"M1", "M2", "Toleranz M2", "Mn"}},
        {"Federraten", {"cMa"}},
        {"Windungen", {"n"}},
        {"Steigung", {"St."}},
        {"Statische Beanspruchung", {RatioQ2, RatioQn}}}},
      {"Control",
       2,
       {{"Allgemein", {"Werkstoff", "+", "q", "Fertigungsausgleich"}},
        {"Schenkel", {"alpha", "RH"}},
        {"Durchmesser", {"d", "Di", "D", "De"}},
        {"Längen", {"Lk0"}},
        {"Drehung", {"alpha 1", "alpha 2"}},
        {"Schenkelabbiegung", {}},
        {"Kräfte", {"F1", "F2"}},
        {"Momente", {"M1", "M2", "Toleranz M2"}},
        {"Federraten", {"cFa", "cMa"}},
        {"Windungen", {"n"}},
        {"Statische Beanspruchung", {"sigma q1", "sigma q2", "sigma qn", RatioQ2, RatioQn}}}},
  };
}

TEST(TorsionReport, EachKindListsItsSectionsAndLinesInOrder) {
  TSchenkelFeder f;
  CalculateWorkedSpring(f);
  // The worked spring must calculate without messages, so the Meldungen section holds just the one
  // pushed next.
  ASSERT_TRUE(f.Meldungen.empty());
  // Messages belong to the complete report only.
  f.Meldungen.push_back({"Eine Meldung", 21});
  // The same calculated spring serves every kind; ReportOf rebuilds it each time, so no kind
  // inherits another's content.
  for (const TKindCase& c : KindCases()) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ReportOf(f, c.Kind), c.Expected);
  }
}

TEST(TorsionReport, BuildingAgainReplacesTheContent) {
  TSchenkelFeder f;
  CalculateWorkedSpring(f);
  const auto first = ReportOf(f, 0);
  // An equal second outline shows the build replaces the old blocks; appending would repeat every
  // section.
  EXPECT_EQ(ReportOf(f, 0), first);
}

TEST(TorsionReport, TheMessageSectionIsRed) {
  TSchenkelFeder f;
  CalculateWorkedSpring(f);
  f.Meldungen.push_back({"Erste", 21});
  f.Meldungen.push_back({"Zweite", 22});
  f.Report->Kind = 0;
  f.BuildReport();
  // The message section is the last block: a caption entry plus one entry per message, so two
  // messages give three entries.
  const auto entries = test::SectionEntries(f.Report->Blocks().back());
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0]->Fields().Caption, "Meldungen");
  // The caption and both messages all carry colour 255.
  for (const TBlockEntry* e : entries) EXPECT_EQ(e->Color, 255u);
  EXPECT_EQ(entries[1]->Fields().Kind, TEntryKind::StrgExt);
  EXPECT_EQ(entries[2]->Fields().Caption, "Zweite");
  // The section before it stays black.
  const auto before = f.Report->Blocks();
  // before.size() - 2 is the block just before the messages; its first entry keeps colour 0.
  EXPECT_EQ(test::SectionEntries(before[before.size() - 2]).front()->Color, 0u);
}

// --- what the lines show ------------------------------------------------------------------------

struct TShownCase {
  // Section and key together address one line through FindLine.
  const char* Section;
  const char* Key;
  const char* Shown;  // value and unit, or "text|centre text"
};

TEST(TorsionReport, LinesShowDecimalsUnitsAndTolerances) {
  TSchenkelFeder f;
  CalculateWorkedSpring(f);
  f.Report->Kind = 0;
  f.BuildReport();
  // Values are compared as the printed text with comma decimals, so a changed count of decimals,
  // unit or separator fails; Lk0, for example, is 7.25 × 2.035 = 14.754, printed as 14,75 with its
  // tolerance.
  const TShownCase cases[] = {
      {"Allgemein", "Werkstoff", "Federstahldraht|"},
      {"Allgemein", "+", "EN 10270-1 SM (B)|"},
      {"Allgemein", "G", "81500,0 N/mm²"},
      {"Allgemein", "Rm min", "1757,2 N/mm²"},
      {"Allgemein", "sigma zul", "1230,1 N/mm²"},
      {"Allgemein", "q", "1,089"},
      {"Allgemein", GradeAbm, "2"},
      {"Allgemein", "Drahtlänge", "432,7 mm"},
      {"Allgemein", "Drahtgewicht", "10,671 g"},
      {"Allgemein", "Windungsrichtung", "|rechts"},
      {"Allgemein", "Fertigungsausgleich", "|"},
      {"Schenkel", "alpha", "90,0 ±30,6 °"},  // without a load point the leg position has one
      {"Schenkel", "RH", "30,00 mm"},
      {"Durchmesser", "d", "2,00 mm"},
      {"Durchmesser", "Di", "18,00 ±0,44 mm"},
      {"Durchmesser", "D", "20,00 ±0,44 mm"},
      {"Durchmesser", "De", "22,00 ±0,44 mm"},
      {"Durchmesser", "Dd alpha 1", "16,46 mm"},
      {"Längen", "Lk0", "14,75 ±2,91 mm"},
      {"Längen", "Lk2", "15,26 mm"},
      {"Drehung", "alpha n", "126,20 °"},
      {"Schenkelabbiegung", "beta 2", "1,99 °"},
      {"Kräfte", "F1", "7,03 N"},
      {"Kräfte", "F2", "21,10 N"},
      {"Momente", "M1", "210,96 Nmm"},
      {"Momente", "M2", "632,88 Nmm"},
      {"Momente", "Toleranz M2", "|nicht festgelegt"},
      {"Momente", "Mn", "887,42 Nmm"},
      {"Federraten", "cFa", "0,234 N/°"},
      {"Federraten", "cMa", "7,032 Nmm/°"},
      {"Windungen", "n", "6,25"},
      {"Steigung", "St.W", "1,82 °"},
      {"Verhältnisse", "Lk0/D", "0,738"},
      {"Statische Beanspruchung", "sigma q2", "877,25 N/mm²"},
      {"Statische Beanspruchung", RatioQn, "1,00"},
  };
  for (const TShownCase& c : cases) {
    // Section and key go into the failure message, as the loop gives no other sign of which case
    // failed.
    EXPECT_EQ(Shown(FindLine(*f.Report, c.Section, c.Key)), c.Shown) << c.Section << " / " << c.Key;
  }
  // The first entry of the first block is the report title, of kind TitleExt, carrying the spring
  // type's name.
  const TEntryFields general = test::SectionEntries(f.Report->Blocks().front()).front()->Fields();
  EXPECT_EQ(general.Kind, TEntryKind::TitleExt);
  EXPECT_EQ(general.Text, "Schenkelfeder");
}

TEST(TorsionReport, FixedTensileStrengthAndLeftCoilingAreMarked) {
  TSchenkelFeder f;
  CalculateWorkedSpring(f);
  // RmFestBerechnet puts a star before Rm min; the value itself stays 1757,2.
  f.Bool(Cell::RmFestBerechnet).Value = true;
  // The coiling text sits in the centre column and turns from rechts to links.
  f.Bool(Cell::WindLinks).Value = true;
  f.Report->Kind = 0;
  f.BuildReport();
  EXPECT_EQ(Shown(FindLine(*f.Report, "Allgemein", "Rm min")), "*1757,2 N/mm²");
  EXPECT_EQ(Shown(FindLine(*f.Report, "Allgemein", "Windungsrichtung")), "|links");
}

TEST(TorsionReport, WithALoadPointTheLegPositionHasNoTolerance) {
  TSchenkelFeder f;
  CalculateFromMoments(f);
  // Every kind drops the leg position tolerance once there is a load point, and the production
  // compensation then names alpha, n and d.
  for (int kind : {0, 1, 2}) {
    SCOPED_TRACE(kind);
    f.Report->Kind = static_cast<std::uint8_t>(kind);
    f.BuildReport();
    EXPECT_EQ(FindLine(*f.Report, "Schenkel", "alpha").Tolerance, 0);
    EXPECT_EQ(Shown(FindLine(*f.Report, "Allgemein", "Fertigungsausgleich")), "|alpha, n, d");
  }
  // With five load points FA_ALPHAND holds and FA_ALPHA does not; FlagsAnswerEveryName sees the
  // reverse with four.
  EXPECT_TRUE(f.GetFormFlag(1, "FA_ALPHAND"));
  EXPECT_FALSE(f.GetFormFlag(1, "FA_ALPHA"));
}

TEST(TorsionReport, WithoutAlpha1ItsLinesAndFieldsAreLeftOut) {
  TSchenkelFeder f;
  CalculateWorkedSpring(f, 0);
  for (int kind : {0, 1, 2}) {
    SCOPED_TRACE(kind);
    const auto outline = ReportOf(f, kind);
    // None of point 1's lines appears in any kind, so each of them follows alpha 1 rather than its
    // own cell.
    for (const char* key : {"alpha 1", "Dd alpha 1", "beta 1", "Lk1", "F1", "M1", "sigma q1"})
      EXPECT_FALSE(HasLine(outline, key)) << key;
  }
  // Dd alpha 1 holds a value of its own; the field follows alpha 1 all the same.
  f.Float(Sch::DdAlpha1).Value = 15;
  // Beta 1 gets a value too: fields 204, 240 and 244 stay empty because alpha 1 is zero, not
  // because their cells are.
  f.Float(Sch::Beta1).Value = 0.5;
  for (int code : {204, 240, 244}) EXPECT_EQ(f.GetFormValue(1, code), "") << code;
}

TEST(TorsionReport, WithoutTheFactorQTheCaptionSaysSo) {
  TSchenkelFeder f;
  // The flag is cleared before calculating, so the calculation already runs with q = 1.
  f.Bool(Cell::MitBeiwertQ).Value = false;
  CalculateWorkedSpring(f);
  const std::string line = "Berechnung mit Beiwert q = 1.0";
  // Index 6 of the general section is where q stands in the complete report, after Werkstoff, +,
  // G, E, Rm min and sigma zul; the caption takes its place, as it does in the control report.
  EXPECT_EQ(ReportOf(f, 0)[0].Lines[6], line);
  EXPECT_FALSE(HasLine(ReportOf(f, 1), line));
  const auto control = ReportOf(f, 2);
  EXPECT_EQ(control[0].Lines, (Strings{"Werkstoff", "+", line, "Fertigungsausgleich"}));
  // Field 260 keeps showing q, here 1,0 with one decimal, where the pattern test shows a cell
  // value with three.
  EXPECT_EQ(f.GetFormValue(1, 260), "1,0");
}

// --- the moment tolerance -----------------------------------------------------------------------

TEST(TorsionReport, TheUndefinedMomentToleranceIsNamedAtTheToleratedMoment) {
  TSchenkelFeder f;
  CalculateWorkedSpring(f);
  // Only M1 given: the grade would tolerance M1.
  f.Float(Cell::M1).Given = true;
  // Index 7 is the Momente section of the complete outline.
  EXPECT_EQ(ReportOf(f, 0)[7].Lines, (Strings{"M1", "Toleranz M1", "M2", "Mn"}));
  // Field 217 carries the text for a toleranced M1, and 218, the M2 counterpart, stays empty.
  EXPECT_EQ(f.GetFormValue(1, 217), "nicht festgelegt");
  EXPECT_EQ(f.GetFormValue(1, 218), "");
  // No moment, nothing to say about its tolerance.
  f.Float(Cell::M1).Value = 0;
  EXPECT_EQ(ReportOf(f, 0)[7].Lines, (Strings{"M2", "Mn"}));
  EXPECT_EQ(f.GetFormValue(1, 217), "");
}

TEST(TorsionReport, ADefinedMomentToleranceIsPrintedAsTolerance) {
  TSchenkelFeder f;
  CalculateWorkedSpring(f);
  TWerkstoff material;
  material.Name = f.WSCtrl.Werkstoff->Name;
  // A local material with a moment tolerance constant replaces the library one; its name is copied
  // so the material texts stay the same.
  material.MomentToleranceConstant = 3;
  f.WSCtrl.Werkstoff = &material;
  // TolM2 then prints as ±12,50 on the M2 line, and field 218 carries that number instead of the
  // text, leaving no Toleranz line.
  f.Float(Sch::TolM2).Value = 12.5;
  f.Report->Kind = 0;
  f.BuildReport();
  EXPECT_EQ(Outline(*f.Report)[7].Lines, (Strings{"M1", "M2", "Mn"}));
  EXPECT_EQ(Shown(FindLine(*f.Report, "Momente", "M2")), "632,88 ±12,50 Nmm");
  EXPECT_EQ(f.GetFormValue(1, 218), "12,50");
  EXPECT_EQ(f.GetFormValue(1, 217), "");
}

// --- DIN form sheet -----------------------------------------------------------------------------

// Every float cell i holds i + 0.4567, so a field shows which cell and how many decimals it took;
// material 02, no Given flags (M2 carries the moment tolerance).
void FillPattern(TSchenkelFeder& f) {
  f.WSCtrl.Werkstoff = test::Material("02");
  // i + 0.4567 lets each field reveal its cell and its rounding: 200 shows cell 11 as 11,46, 260
  // shows cell 102 as 102,457, and 243 shows cell 30 as 30,5.
  for (int i = Cell::FirstFloat; i <= Cell::LastFloat; ++i) f.Float(i).Value = i + 0.4567;
  // Text0 feeds field 302.
  f.Text0().Text = "20";
}

struct TFieldCase {
  int Code;
  const char* Text;
};

TEST(TorsionFormSheet, EveryFieldShowsItsCellWithItsDecimals) {
  TSchenkelFeder f;
  FillPattern(f);
  // Codes outside the sheet, such as 199, 0, -1 and 342, answer with an empty string like the
  // unused fields.
  const TFieldCase cases[] = {
      {200, "11,46"},  {201, "12,46"},  {203, "14,46"},  {204, "15,46"},  {205, "16,46"},
      {206, "17,46"},  {207, "18,46"},  {208, "19,46"},  {211, "105,46"}, {212, "106,46"},
      {213, "107,46"}, {217, "111,46"}, {218, "nicht festgelegt"},        {220, "37,46"},
      {221, "38,46"},  {222, "39,46"},  {223, "44,46"},  {224, "45,46"},  {225, "46,46"},
      {230, "20,46"},  {231, "21,46"},  {232, "22,46"},  {233, "23,46"},  {234, "24,46"},
      {235, "25,46"},  {236, "26,46"},  {240, "27,46"},  {241, "28,46"},  {242, "29,46"},
      {243, "30,5"},   {244, "31,46"},  {245, "32,46"},  {246, "33,46"},  {247, "34,46"},
      {250, "50,46"},  {260, "102,457"}, {261, "48,457"}, {262, "47,457"}, {263, "53,46"},
      {266, "56,457"}, {267, "88,46"},  {268, "89,46"},  {269, "90,46"},  {270, "91,46"},
      {280, "59,5"},   {281, "60,5"},   {282, "61,5"},   {283, "62,46"},  {284, "63,46"},
      {285, "64,46"},  {302, "20"},     {320, "EN 10270-1 SM (B) (Federstahldraht)"},
      {321, "96,5"},   {322, "97,5"},   {340, "81,5"},   {341, "82,457"},
      // The mean diameter and its tolerance have fields on the sheet but not for this type.
      {202, ""},       {210, ""},       {214, ""},       {199, ""},       {0, ""},
      {-1, ""},        {342, ""},
  };
  for (const TFieldCase& c : cases) EXPECT_EQ(f.GetFormValue(1, c.Code), c.Text) << c.Code;
}

TEST(TorsionFormSheet, ZeroLeavesTheConditionalFieldsEmpty) {
  TSchenkelFeder f;
  FillPattern(f);
  // All cells zero and no material: the conditional fields go empty, while the others print zero
  // with their usual decimals.
  for (int i = Cell::FirstFloat; i <= Cell::LastFloat; ++i) f.Float(i).Value = 0;
  f.WSCtrl.Werkstoff = nullptr;
  const int empty[] = {204, 207, 208, 211, 212, 213, 217, 218, 220, 221, 223, 224,
                       231, 232, 240, 241, 244, 245, 246, 267, 268, 269, 270, 281,
                       282, 320};
  for (int code : empty) EXPECT_EQ(f.GetFormValue(1, code), "") << code;
  // Decimal counts match the pattern test: one for 243 and 280, three for 260 and 341, two for the
  // rest.
  const TFieldCase shown[] = {{200, "0,00"}, {205, "0,00"}, {222, "0,00"}, {233, "0,00"},
                              {242, "0,00"}, {243, "0,0"},  {247, "0,00"}, {260, "0,000"},
                              {280, "0,0"},  {283, "0,00"}, {341, "0,000"}};
  for (const TFieldCase& c : shown) EXPECT_EQ(f.GetFormValue(1, c.Code), c.Text) << c.Code;
}

TEST(TorsionFormSheet, LegBendingFollowsItsAngle) {
  struct TCase {
    int Angle;
    std::vector<int> Empty;
  };
  // Zeroing one angle empties only its own fields; 242 belongs to none of them and never goes
  // empty.
  const TCase cases[] = {
      {Sch::Alpha1, {204, 240, 244}},
      {Sch::Alpha2, {241, 245}},
      {Sch::AlphaN, {246}},
  };
  for (const TCase& c : cases) {
    // A fresh spring per case, so one zeroed angle never carries into the next.
    TSchenkelFeder f;
    FillPattern(f);
    f.Float(c.Angle).Value = 0;
    for (int code : {204, 240, 241, 242, 244, 245, 246}) {
      const bool expectEmpty = std::find(c.Empty.begin(), c.Empty.end(), code) != c.Empty.end();
      EXPECT_EQ(f.GetFormValue(1, code).empty(), expectEmpty) << "angle " << c.Angle << " " << code;
    }
  }
}

TEST(TorsionFormSheet, OlderFilesGetTheWorkingAngleRecomputed) {
  TSchenkelFeder f;
  FillPattern(f);  // alpha 1 = 27.4567, alpha 2 = 28.4567, stored working angle 34.4567
  EXPECT_EQ(f.GetFormValue(1, 247), "34,46");
  // With version 1.4 the working angle is recomputed from the stored angles, 28.4567 − 27.4567 =
  // 1, and the stored 34.4567 is ignored.
  f.DatVers = "1.4";
  EXPECT_EQ(f.GetFormValue(1, 247), "1,00");
}

TEST(TorsionFormSheet, FlagsAnswerEveryName) {
  TSchenkelFeder f;
  f.Bool(Cell::WindLinks).Value = true;
  f.Grade(Cell::GradAbm).Grade = 1;
  f.Grade(Cell::GradKraft).Grade = 3;
  f.Lastpunkte = 4;
  // The names pin the matching: a leading X_ or x_ is skipped, the GG_ and FA_ heads may be lower
  // case while WINDUNG names may not, and blanks around the grade digit do not matter.
  const struct {
    const char* Name;
    bool Expected;
  } cases[] = {
      {"WINDUNG_LINKS", true},     {"x_WINDUNG_LINKS", true},  {"WINDUNG_RECHTS", false},
      {"windung_links", false},    {"RUHEARM_INNEN", false},   {"RUHEARM_AUSSEN", false},
      {"HEBELARM_INNEN", false},   {"HEBELARM_AUSSEN", false}, {"BELAST_MITWIND", false},
      {"BELAST_GEGENWIND", false}, {"GG_D_1", true},           {"GG_D_2", false},
      {"gg_LK_1", true},           {"X_GG_LS_1", true},        {"GG_ALPHA_ 1 ", true},
      {"GG_M_3", true},            {"GG_M_1", false},          {"GG_F_3", false},
      {"GG_L_1", false},           {"GG_D_x", false},          {"GG_D", false},
      {"FA_ALPHA", true},          {"fa_ALPHA", true},         {"X_FA_ALPHA", true},
      {"FA_ALPHAND", false},       {"FA_ND", false},           {"FA_NDI", false},
      {"FA_ALPHANDI", false},      {"", false},                {"X_", false},
  };
  // GG_D, GG_LK, GG_LS and GG_ALPHA compare with the dimension grade 1 and GG_M with the force
  // grade 3; GG_F_3, GG_L_1 and names without a numeric grade answer false.
  for (const auto& c : cases) EXPECT_EQ(f.GetFormFlag(1, c.Name), c.Expected) << c.Name;
  f.Bool(Cell::WindLinks).Value = false;
  // Turning WindLinks off flips both winding flags, so they follow the cell at the time of the
  // call.
  EXPECT_TRUE(f.GetFormFlag(1, "WINDUNG_RECHTS"));
  EXPECT_FALSE(f.GetFormFlag(1, "WINDUNG_LINKS"));
}

// --- catalogue, CAD and online texts ------------------------------------------------------------

TEST(TorsionExports, CatalogueFileKeysAreTheSymbolsWithoutBlanks) {
  // Keys and numbers are the same in German and English: symbols without blanks such as alpha2, a
  // point as decimal separator and three decimals.
  const Strings expected = {"[Allgemein]", "Federtyp=Schenkelfeder", "d=2.000",   "Di=18.000",
                            "Lk0=14.754",  "alpha2=90.000",          "M2=632.884", "LSR=15.000"};
  for (int language : {LangGerman, LangEnglish}) {
    SCOPED_TRACE(language);
    // The guard lives for one loop pass, so file and language are restored before the next
    // language is selected.
    const TShippedLanguage shipped(language);
    TSchenkelFeder f;
    CalculateWorkedSpring(f);
    Strings lines = {"old line"};
    // The old line is gone afterwards: WriteKatalogIni replaces the list rather than appending to
    // it.
    f.WriteKatalogIni(lines);
    EXPECT_EQ(lines, expected);
  }
}

TEST(TorsionExports, CadParametersAreNamedInTheLanguage) {
  struct TCase {
    int Language;
    Strings Lines;
  };
  // Names follow the language, but every value keeps a point and two decimals.
  const TCase cases[] = {
      {LangEnglish,
       {R"x(<param name="Spring" value="Torsion Spring"/>)x",
        R"x(<param name="wire diameter (d)" value="2.00"/>)x",
        R"x(<param name="inner coil diameter (Di)" value="18.00"/>)x",
        R"x(<param name="number of active coils (n)" value="6.25"/>)x",
        R"x(<param name="leg length of the lever leg (LsH)" value="25.00"/>)x",
        R"x(<param name="leg length of the recumbent leg (LsR)" value="15.00"/>)x",
        R"x(<param name="length of spring body (Lk0)" value="14.75"/>)x",
        R"x(<param name="plug-in angle (alpha)" value="90.00"/>)x",
        R"x(<param name="coiling direction" value="left"/>)x"}},
      {LangFrench,
       {R"x(<param name="Ressort" value="Ressort de Torsion"/>)x",
        R"x(<param name="diamètre du fil (d)" value="2.00"/>)x",
        R"x(<param name="diamètre intérieur d'enroulement (Di)" value="18.00"/>)x",
        R"x(<param name="de spires utiles (n)" value="6.25"/>)x",
        R"x(<param name="longueur du bras (LsH)" value="25.00"/>)x",
        R"x(<param name="longueur du bras sans force (LsR)" value="15.00"/>)x",
        R"x(<param name="longueur à bloc (Lk0)" value="14.75"/>)x",
        R"x(<param name="angle de montage (alpha)" value="90.00"/>)x",
        R"x(<param name="sens d'enroulement" value="gauche"/>)x"}},
      {LangGerman,
       {R"x(<param name="Feder" value="Schenkelfeder"/>)x",
        R"x(<param name="Drahtdurchmesser d" value="2.00"/>)x",
        R"x(<param name="Innerer Windungsdurchmesser Di" value="18.00"/>)x",
        R"x(<param name="Anzahl der federnden Windungen n" value="6.25"/>)x",
        R"x(<param name="Länge des Hebelarms LsH" value="25.00"/>)x",
        R"x(<param name="Länge des ruhenden Arms LsR" value="15.00"/>)x",
        R"x(<param name="Länge des Federkörpers Lk0" value="14.75"/>)x",
        R"x(<param name="Einbauwinkel alpha" value="90.00"/>)x",
        R"x(<param name="Windungsrichtung" value="links"/>)x"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Language);
    const TShippedLanguage shipped(c.Language);
    TSchenkelFeder f;
    CalculateWorkedSpring(f);
    // WindLinks is set after calculating and changes only the coiling text.
    f.Bool(Cell::WindLinks).Value = true;
    f.Einbaulaenge = 90;  // the hand-off stores the unloaded leg position here
    // The opening tag must stay first: WriteCadParams appends after the lines already there.
    Strings lines = {"<paramlist order=\"true\">"};
    f.WriteCadParams(lines);
    Strings expected = {"<paramlist order=\"true\">"};
    expected.insert(expected.end(), c.Lines.begin(), c.Lines.end());
    EXPECT_EQ(lines, expected);
  }
}

TEST(TorsionExports, ShopSearchAndConfiguratorValues) {
  TSchenkelFeder f;
  CalculateWorkedSpring(f, 30, 100);  // alpha 2 apart from the leg position the configurator takes
  std::string search = "old";
  // The search text keeps comma decimals and three places for d, Di and Lk0, and replaces the old
  // content.
  f.GetShopSearch(search);
  EXPECT_EQ(search, "2,000|18,000|14,754");

  struct TCase {
    int Language;
    bool Left;
    const char* Config;
  };
  // The configurator text uses points, three decimals for d, Di and n and two for the legs, Lk0
  // and leg position, and it ends with a separator; it shows 90.00 even though alpha 2 is 100.
  const TCase cases[] = {
      {LangGerman, false, "Schenkelfeder|2.000|18.000|6.250|25.00|15.00|14.75|90.00|rechts|"},
      {LangEnglish, true, "Torsion Spring|2.000|18.000|6.250|25.00|15.00|14.75|90.00|left|"},
      {LangFrench, false, "Ressort de Torsion|2.000|18.000|6.250|25.00|15.00|14.75|90.00|droite|"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Language);
    const TShippedLanguage shipped(c.Language);
    // The spring is calculated once; only the coiling flag and the language change between cases.
    f.Bool(Cell::WindLinks).Value = c.Left;
    std::string config = "old";
    f.GetCadConfig(config);
    EXPECT_EQ(config, c.Config);
  }
}

TEST(TorsionExports, TheMissingToleranceTextFollowsTheLanguage) {
  const TShippedLanguage english(LangEnglish);
  TSchenkelFeder f;
  CalculateWorkedSpring(f);
  // Field 218 reads nicht festgelegt in German and follows the selected language.
  EXPECT_EQ(f.GetFormValue(1, 218), "not defined");
}

}  // namespace
}  // namespace dodovir
