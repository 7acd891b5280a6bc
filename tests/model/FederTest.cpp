// The shared spring services: cell layout, names per type, Given flags, diameters and header data.
#include "model/Feder.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeControls.h"
#include "ScopedTranslation.h"
#include "i18n/Language.h"
#include "model/Eyes.h"
#include "model/Materials.h"

namespace dodovir {
namespace {

using test::TFakeCheckBox;
using test::TFakeComboBox;
using test::TFakeNumEdit;
using test::TFakeRadioButton;
using test::TFakeTextEdit;

// Collects the indexes of the float cells whose Given flag is set, in ascending order, so a test
// can compare the whole Given set as one sorted vector.
std::vector<int> GivenCells(const TFeder& f) {
  std::vector<int> out;
  for (int i = Cell::FirstFloat; i <= Cell::LastFloat; ++i) {
    if (f.Given(i)) out.push_back(i);
  }
  return out;
}

// --- layout and construction ------------------------------------------------------------------

TEST(Feder, NewSpringHasNeutralCells) {
  // ArtNone builds a spring of no particular type, and every cell family must start neutral: flags
  // false, grades 2, floats 0 and not Given, and no linked edit, material, eye or combo.
  TFeder f(ArtNone);
  EXPECT_EQ(f.FederArt, ArtNone);
  EXPECT_EQ(f.DatVers, "1.5");
  EXPECT_EQ(f.Lastpunkte, 0);
  EXPECT_EQ(f.ParamSep, "|");
  EXPECT_FALSE(f.Modified);
  EXPECT_TRUE(f.Meldungen.empty());
  EXPECT_EQ(f.WSCtrl.Werkstoff, nullptr);
  EXPECT_EQ(f.DIN2076Combo, nullptr);
  EXPECT_EQ(f.Text0().Text, "");
  for (int i = Cell::FirstBool; i <= Cell::LastBool; ++i) EXPECT_FALSE(f.Flag(i)) << i;
  for (int i = Cell::FirstGrade; i <= Cell::LastGrade; ++i) EXPECT_EQ(f.Grade(i).Grade, 2) << i;
  for (int i = Cell::FirstFloat; i <= Cell::LastFloat; ++i) {
    EXPECT_EQ(f.Val(i), 0) << i;
    EXPECT_FALSE(f.Given(i)) << i;
    EXPECT_EQ(f.Float(i).Edit, nullptr) << i;
  }
  for (int i = Cell::FirstEye; i <= Cell::LastEye; ++i) EXPECT_EQ(f.Eye(i).Oese, nullptr) << i;
}

TEST(Feder, CtrlMapsEveryIndexOntoItsTypedCell) {
  // The index space is cut into contiguous typed ranges: 0 is the text cell, 1–8 flags, 9–10
  // grades, 11–112 floats and 113–114 eyes. Ctrl(i) must hand back the very object that the typed
  // accessor for that range returns.
  TFeder f(ArtDruck);
  EXPECT_EQ(&f.Ctrl(0), &f.Text0());
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(&f.Ctrl(i), &f.Bool(i)) << i;
  for (int i = 9; i <= 10; ++i) EXPECT_EQ(&f.Ctrl(i), &f.Grade(i)) << i;
  for (int i = 11; i <= 112; ++i) EXPECT_EQ(&f.Ctrl(i), &f.Float(i)) << i;
  for (int i = 113; i <= 114; ++i) EXPECT_EQ(&f.Ctrl(i), &f.Eye(i)) << i;
  // Neighbours are distinct objects: no two indexes share a cell.
  EXPECT_NE(&f.Float(11), &f.Float(12));
  // Checks the seam between the last float and the first eye.
  EXPECT_NE(&f.Ctrl(112), &f.Ctrl(113));
}

TEST(Feder, IndexOutsideACellRangeNeverReachesMemory) {
  TFeder f(ArtDruck);
  // Each lambda steps one past the edge of either the whole index space or one typed range.
  // Bool(0), for example, is the text cell and Float(113) is an eye, so neither may be reached
  // through the wrong accessor.
  const std::vector<std::function<void()>> wrong = {
      [&] { f.Ctrl(-1); },   [&] { f.Ctrl(115); },  [&] { f.Bool(0); },
      [&] { f.Bool(9); },    [&] { f.Grade(8); },   [&] { f.Grade(11); },
      [&] { f.Float(10); },  [&] { f.Float(113); }, [&] { f.Eye(112); },
      [&] { f.Eye(115); },
  };
  // Release builds are expected to throw std::out_of_range and debug builds to terminate; the
  // empty pattern lets EXPECT_DEATH accept any output.
  for (std::size_t i = 0; i < wrong.size(); ++i) {
    SCOPED_TRACE(i);
#ifdef NDEBUG
    EXPECT_THROW(wrong[i](), std::out_of_range);
#else
    EXPECT_DEATH(wrong[i](), "");
#endif
  }
}

// --- names ------------------------------------------------------------------------------------

struct TSpot {
  // Cell index looked up through Ctrl, with the symbol and caption it must carry for the case's
  // type.
  int Cell;
  const char* Symbol;
  const char* Caption;
};

// One case per spring type. EinbauLabel is the expected label of the installation dimension: a
// length for compression and tension springs, an angle for torsion springs.
struct TCaptionCase {
  int Art;
  std::vector<TSpot> Spots;
  const char* EinbauLabel;
};

class FederCaptions : public testing::TestWithParam<TCaptionCase> {};

TEST_P(FederCaptions, SpotCellsCarryTheirTypesNames) {
  const TCaptionCase& c = GetParam();
  // Art is stored as int in the case, so it is narrowed to the std::uint8_t the constructor takes.
  TFeder f(static_cast<std::uint8_t>(c.Art));
  for (const TSpot& s : c.Spots) {
    SCOPED_TRACE(s.Cell);
    EXPECT_EQ(f.Ctrl(s.Cell).Symbol, s.Symbol);
    EXPECT_EQ(f.Ctrl(s.Cell).Caption, s.Caption);
  }
  // The material control has the caption "Werkstoff" and no symbol, whatever the type.
  EXPECT_EQ(f.WSCtrl.Symbol, "");
  EXPECT_EQ(f.WSCtrl.Caption, "Werkstoff");
  EXPECT_EQ(f.EinbauLabel, c.EinbauLabel);
}

TEST_P(FederCaptions, UnnamedCellsStayEmpty) {
  TFeder f(static_cast<std::uint8_t>(GetParam().Art));
  // These cells get no name under any type.
  std::vector<int> unnamed = {4, 5, 6, 7, 8, 25, 26, 34, 35, 43, 49, 101};
  // The torsion case names cell 32 "beta 2", so it is left out of the unnamed cells for that type
  // only.
  if (GetParam().Art != ArtSchenkel) unnamed.push_back(32);  // the stroke; torsion uses it
  for (int i : unnamed) {
    EXPECT_EQ(f.Ctrl(i).Symbol, "") << i;
    EXPECT_EQ(f.Ctrl(i).Caption, "") << i;
  }
}

// An empty symbol and caption in a spot mean the cell must stay unnamed for that type. Cell 2, for
// example, is captioned for compression and torsion springs but not for tension springs.
INSTANTIATE_TEST_SUITE_P(
    Types, FederCaptions,
    testing::Values(
        TCaptionCase{ArtNone,
                     {{0, "", "Arbeitstemperatur"},
                      {2, "", ""},
                      {11, "d", "Drahtdurchmesser"},
                      {20, "", ""},
                      {50, "n", "Federnde Windungen"},
                      {56, "", ""},
                      {96, "G", "Schubmodul"},
                      {102, "", ""},
                      {104, "", "Toleranz D"}},
                     ""},
        TCaptionCase{ArtDruck,
                     {{2, "", "Enden geschliffen"},
                      {15, "Dh min", "Minimaler Hülsendurchmesser"},
                      {20, "L0", "Länge der unbelasteten Feder"},
                      {22, "L2", "Federlänge bei F2"},
                      {41, "", "Prüfkraft für R: 0.3*Fn"},
                      {56, "L0/D", "Schlankheitsgrad"},
                      {67, "tau kh", "Korrigierte Hubspannung"},
                      {80, "", "Knicklänge bei Lagerungsbeiwert 0.5"},
                      {102, "k", "Spannungsbeiwert"},
                      {112, "", "Toleranz Dec"},
                      {113, "", ""}},
                     "Einbaulänge L [mm]"},
        TCaptionCase{ArtZug,
                     {{2, "", ""},
                      {15, "Dh min", "Minimaler Hülsendurchmesser"},
                      {20, "L0", "Ungespannte Federlänge"},
                      {22, "L2", "Federlänge bei F2"},
                      {24, "Lk", "Länge unbelasteter Federkörper"},
                      {40, "", "Richtkraft für F0 (Wickelbank)"},
                      {56, "Lk/D", "Schlankheitsgrad"},
                      {67, "tau k2", "Korrigierte Schubspannung bei F2"},
                      {81, "", "Drahtlänge Federkörper"},
                      {108, "", "Toleranz F0"},
                      {114, "", "Ösenform der Öse 2"}},
                     "Einbaulänge L [mm]"},
        TCaptionCase{ArtSchenkel,
                     {{2, "", "Doppelter Federkörper"},
                      {20, "Lk0", "Länge des Federkörpers unbelastet"},
                      {27, "alpha 1", "Drehwinkel bei M1"},
                      {32, "beta 2", "Schenkelabbiegung bei M2"},
                      {47, "cMa", "Momentfederrate"},
                      {52, "", ""},
                      {84, "l-Enden", ""},
                      {88, "RH", "R Hebelarm"},
                      {102, "q", "Spannungsbeiwert"},
                      {110, "", "Toleranz F2"},
                      {113, "", ""}},
                     "Einbauwinkel alpha [°]"}),
    [](const testing::TestParamInfo<TCaptionCase>& info) {
      // gtest needs non-empty parameter names, so the type with an empty code is called "None" and
      // the others use their two-letter code.
      return std::string(FederArtCode(info.param.Art).empty() ? "None"
                                                               : FederArtCode(info.param.Art));
    });

TEST(Feder, SetCaptionsFollowsALanguageSwitch) {
  // Supplies German, English and French texts under two text numbers, so captions can be checked
  // in each language.
  test::TScopedTranslation language({
      {13300, "Länge der unbelasteten Feder", "Free length", "Longueur libre"},
      {13200, "Werkstoff", "Material", "Matériau"},
  });
  TFeder druck(ArtDruck);
  TFeder schenkel(ArtSchenkel);
  druck.Float(Cell::L0).Value = 42;

  struct TCase {
    int Language;
    const char* Caption20;
    const char* Material;
    const char* LengthLabel;
    const char* AngleLabel;
  };
  // German comes last, so the final round shows the captions switch back and do not merely switch
  // away. The installation labels follow the language too, although they have no entry in the
  // table above.
  const TCase cases[] = {
      {LangEnglish, "Free length", "Material", "plug-in length (L) [mm]",
       "plug-in angle (alpha) [°]"},
      {LangFrench, "Longueur libre", "Matériau", "longueur de montage (L) [mm]",
       "angle de montage (alpha) [°]"},
      {LangGerman, "Länge der unbelasteten Feder", "Werkstoff", "Einbaulänge L [mm]",
       "Einbauwinkel alpha [°]"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Language);
    // Selecting a language changes nothing by itself; each spring takes the new names only when
    // its SetCaptions runs.
    language.Select(c.Language);
    druck.SetCaptions();
    schenkel.SetCaptions();
    EXPECT_EQ(druck.Float(Cell::L0).Caption, c.Caption20);
    EXPECT_EQ(druck.Float(Cell::L0).Symbol, "L0");
    EXPECT_EQ(druck.WSCtrl.Caption, c.Material);
    EXPECT_EQ(druck.EinbauLabel, c.LengthLabel);
    EXPECT_EQ(schenkel.EinbauLabel, c.AngleLabel);
    EXPECT_EQ(druck.Val(Cell::L0), 42);
  }
}

// --- controls ---------------------------------------------------------------------------------

TEST(Feder, ReadControlsTakesEveryLinkedCellAndDropsTheTemperature) {
  TFeder f(ArtDruck);
  TWerkstoff steel;
  TOese eye;
  TFakeComboBox materials, eyes;
  materials.List.Add("Stahl", &steel);
  eyes.List.Add("Öse", &eye);
  TFakeTextEdit temperature;
  TFakeCheckBox left;
  TFakeRadioButton r1, r2, r3;
  // d is an ordinary input edit, and result shows D through a read-only edit.
  TFakeNumEdit d, result;
  f.WSCtrl.LinkControl(&materials);
  f.Text0().LinkControl(&temperature);
  f.Bool(Cell::WindLinks).LinkControl(&left);
  f.Grade(Cell::GradKraft).LinkControl(&r1, &r2, &r3);
  f.Float(Cell::d).LinkControl(&d);
  f.Float(Cell::D).LinkControl(&result);
  f.Eye(Cell::Oese2).LinkControl(&eyes);
  // D holds 18 and the read-only edit shows 99. The expected 18 after reading proves that
  // read-only edits are not read back.
  f.Float(Cell::D).Value = 18;

  materials.Index = 0;
  eyes.Index = 0;
  temperature.Value = "80";
  left.Value = true;
  // r3 is the set button, so the grade read is its 1-based position, 3; r1 is left untouched.
  r2.Value = false;
  r3.Value = true;
  d.Value = 2;
  result.Value = 99;
  result.IsReadOnly = true;
  // The temperature edit shows "80", yet Text0 must stay empty afterwards: this text cell is not
  // taken from its control.
  f.ReadControls();

  EXPECT_EQ(f.WSCtrl.Werkstoff, &steel);
  EXPECT_EQ(f.Text0().Text, "");  // G and E must never be temperature-corrected
  EXPECT_TRUE(f.Flag(Cell::WindLinks));
  EXPECT_EQ(f.Grade(Cell::GradKraft).Grade, 3);
  EXPECT_EQ(f.Val(Cell::d), 2);
  EXPECT_EQ(f.Val(Cell::D), 18);
  EXPECT_EQ(f.Eye(Cell::Oese2).Oese, &eye);
}

TEST(Feder, WriteControlsShowsEveryLinkedCell) {
  TFeder f(ArtDruck);
  TWerkstoff steel;
  TFakeComboBox materials;
  materials.List.Add("Stahl", &steel);
  TFakeCheckBox left;
  TFakeRadioButton r1, r2, r3;
  TFakeNumEdit d;
  f.WSCtrl.LinkControl(&materials);
  f.Bool(Cell::WindLinks).LinkControl(&left);
  f.Grade(Cell::GradAbm).LinkControl(&r1, &r2, &r3);
  f.Float(Cell::d).LinkControl(&d);
  // Linking may already click the checkbox, so the count is taken afterwards; WriteControls must
  // add exactly one click.
  const int clicksAfterLink = left.Clicks;

  f.WSCtrl.Werkstoff = &steel;
  f.Bool(Cell::WindLinks).Value = true;
  // Grade 1 must set the first radio button and clear the second.
  f.Grade(Cell::GradAbm).Grade = 1;
  f.Float(Cell::d).Value = 1.6;
  f.WriteControls();

  // Index 0 is the line whose object is steel.
  EXPECT_EQ(materials.Index, 0);
  EXPECT_TRUE(left.Value);
  EXPECT_EQ(left.Clicks, clicksAfterLink + 1);
  EXPECT_TRUE(r1.Value);
  EXPECT_FALSE(r2.Value);
  EXPECT_EQ(d.Value, 1.6);
}

// An input-group cell that is Given becomes writable in window colour, and one that is not Given
// becomes read-only silver. A result-group cell keeps whatever state it had.
TEST(Feder, UpdateInputMarksColoursOnlyTheInputGroups) {
  TFeder f(ArtZug);
  TFakeNumEdit d, endCoils, pitch;
  // pitch starts writable, so seeing the same state after the call shows it was left alone.
  pitch.IsReadOnly = false;
  f.Float(Cell::d).LinkControl(&d);
  f.Float(Cell::ntMinusN).LinkControl(&endCoils);
  f.Float(53).LinkControl(&pitch);  // pitch: a result group, never marked
  f.Float(Cell::d).Given = true;
  f.UpdateInputMarks();
  EXPECT_FALSE(d.IsReadOnly);
  EXPECT_EQ(d.Color, TControlColor::Window);
  EXPECT_TRUE(endCoils.IsReadOnly);
  EXPECT_EQ(endCoils.Color, TControlColor::Silver);
  EXPECT_FALSE(pitch.IsReadOnly);
  EXPECT_EQ(pitch.Color, TControlColor::Window);
}

// --- Given flags ------------------------------------------------------------------------------

TEST(Feder, GivenListNamesTheGivenPositionsPerGroup) {
  TFeder f(ArtDruck);
  // Seven groups are separated by semicolons. Each is a two-letter key and a comma, followed by
  // the 1-based positions of its Given cells, each ending in a comma. Here d and De become
  // positions 1 and 4 of DM, and F2 becomes position 3 of KR.
  EXPECT_EQ(f.GetGivenList(), "DM,;LN,;FW,;KR,;MO,;FR,;WI,");
  f.Float(Cell::d).Given = true;
  f.Float(Cell::De).Given = true;
  f.Float(Cell::F2).Given = true;
  EXPECT_EQ(f.GetGivenList(), "DM,1,4,;LN,;FW,;KR,3,;MO,;FR,;WI,");
}

TEST(Feder, GivenListRoundTripsEveryInputCell) {
  TFeder all(ArtDruck);
  // Cells 11 to 52 are set, and reading the text back must give exactly that range.
  for (int i = 11; i <= 52; ++i) all.Float(i).Given = true;
  const std::string text = all.GetGivenList();
  TFeder back(ArtDruck);
  back.SetGivenList(text);
  std::vector<int> expected;
  for (int i = 11; i <= 52; ++i) expected.push_back(i);
  EXPECT_EQ(GivenCells(back), expected);

  // A sparse set must survive the round trip as well, read into a spring that still holds the full
  // set.
  TFeder some(ArtDruck);
  some.Float(Cell::Di).Given = true;
  some.Float(Cell::L2).Given = true;
  some.Float(Cell::ntMinusN).Given = true;
  back.SetGivenList(some.GetGivenList());
  EXPECT_EQ(GivenCells(back), GivenCells(some));
}

TEST(Feder, SetGivenListIgnoresWhatItCannotPlace) {
  struct TCase {
    const char* Text;
    std::vector<int> Given;
  };
  // Cell n is Given before each parse and is expected gone in every case, so SetGivenList clears
  // all flags first. Unknown or lower-case keys, result groups, position 0 and unreadable or
  // too-large positions set nothing. In "DM,,9,;WI, 3 ,3" the empty position is skipped, DM 9
  // becomes cell 19 and WI 3 becomes cell 52. A repeated key applies both entries.
  const TCase cases[] = {
      {"", {}},
      {"DM,0,10,x,;ZZ,1,;", {}},
      {"no commas at all", {}},
      {";;;,,,", {}},
      {"DM", {}},
      {"DM,-1,99999999999999999999,1.0,1x,", {}},
      {"ST,1,;RE,1,", {}},  // result groups are never Given
      {"dm,1,", {}},        // keys are written in upper case
      {"DM,,9,;WI, 3 ,3", {19, 52}},
      {"KR,1,;KR,2,", {36, 37}},
      {"MO,4,;FR,3,;FW,9,", {46, 49, 35}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    TFeder f(ArtDruck);
    f.Float(Cell::n).Given = true;
    EXPECT_NO_THROW(f.SetGivenList(c.Text));
    std::vector<int> expected = c.Given;
    // GivenCells returns indexes in ascending order, so the expected list is sorted to match.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(GivenCells(f), expected);
  }
}

// Every cell from 11 to 52 is set, and ClearGiven must clear every one of them.
TEST(Feder, ClearGivenClearsEveryInputCell) {
  TFeder f(ArtDruck);
  for (int i = 11; i <= 52; ++i) f.Float(i).Given = true;
  f.ClearGiven();
  EXPECT_TRUE(GivenCells(f).empty());
}

TEST(Feder, IsNachBaumassNeedsDAndN) {
  // True only while both d and n are Given; taking away either makes it false again.
  TFeder f(ArtDruck);
  EXPECT_FALSE(f.IsNachBaumass());
  f.Float(Cell::d).Given = true;
  EXPECT_FALSE(f.IsNachBaumass());
  f.Float(Cell::n).Given = true;
  EXPECT_TRUE(f.IsNachBaumass());
  f.Float(Cell::d).Given = false;
  EXPECT_FALSE(f.IsNachBaumass());
}

// --- shared formulas --------------------------------------------------------------------------

TEST(Feder, CalcDiametersTakesTheFirstGivenOfDeDiD) {
  // Of the Given diameters, De comes first, then Di, then D. From the chosen one and d the other
  // two are derived as De = D + d and Di = D - d. Worked: Di 10 with d 2 gives D 12 and De 14.
  // With none Given, the stored De decides: 20 gives Di 16 and D 18, and the stored Di and D are
  // overwritten.
  struct TCase {
    const char* Name;
    bool DeGiven, DiGiven, DGiven;
    double De, Di, D;
    double ExpDe, ExpDi, ExpD;
  };
  // d = 2 throughout.
  const TCase cases[] = {
      {"De", true, false, false, 20, 0, 0, 20, 16, 18},
      {"De and Di: De wins", true, true, false, 20, 99, 0, 20, 16, 18},
      {"all three: De wins", true, true, true, 20, 99, 77, 20, 16, 18},
      {"Di", false, true, false, 0, 10, 0, 14, 10, 12},
      {"Di and D: Di wins", false, true, true, 0, 10, 77, 14, 10, 12},
      {"D", false, false, true, 0, 0, 15, 17, 13, 15},
      {"none: from stored De", false, false, false, 20, 5, 5, 20, 16, 18},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFeder f(ArtDruck);
    f.Float(Cell::d).Value = 2;
    f.Float(Cell::De).Value = c.De;
    f.Float(Cell::De).Given = c.DeGiven;
    f.Float(Cell::Di).Value = c.Di;
    f.Float(Cell::Di).Given = c.DiGiven;
    f.Float(Cell::D).Value = c.D;
    f.Float(Cell::D).Given = c.DGiven;
    f.CalcDiameters();
    EXPECT_DOUBLE_EQ(f.Val(Cell::De), c.ExpDe);
    EXPECT_DOUBLE_EQ(f.Val(Cell::Di), c.ExpDi);
    EXPECT_DOUBLE_EQ(f.Val(Cell::D), c.ExpD);
    // The wire diameter is read, never written.
    EXPECT_EQ(f.Val(Cell::d), 2);
  }
}

TEST(Feder, CalcSpringIndexIsZeroWithoutWire) {
  TFeder f(ArtDruck);
  f.Float(Cell::D).Value = 18;
  f.Float(Cell::d).Value = 2;
  f.CalcSpringIndex();
  // Cell 55 gets D / d, so 18 / 2 gives 9; with d = 0 it is set to 0 instead of being divided.
  EXPECT_DOUBLE_EQ(f.Val(55), 9);
  f.Float(Cell::d).Value = 0;
  f.CalcSpringIndex();
  EXPECT_EQ(f.Val(55), 0);
}

TEST(Feder, ApplyMaterialCopiesTheRecordOrFailsWithoutOne) {
  TFeder f(ArtDruck);
  f.Float(Cell::G).Value = 1;
  // With no material selected it returns false and leaves G unchanged.
  EXPECT_FALSE(f.ApplyMaterial());
  EXPECT_EQ(f.Val(Cell::G), 1);

  TWerkstoff steel;
  steel.GModul = 81500;
  steel.EModul = 206000;
  steel.dMin = 0.3;
  steel.dMax = 20;
  f.WSCtrl.Werkstoff = &steel;
  // The record's G, E, dMin and dMax are copied into their cells.
  EXPECT_TRUE(f.ApplyMaterial());
  EXPECT_EQ(f.Val(Cell::G), 81500);
  EXPECT_EQ(f.Val(Cell::E), 206000);
  EXPECT_EQ(f.Val(Cell::dMin), 0.3);
  EXPECT_EQ(f.Val(Cell::dMax), 20);

  // The temperature text reaches the correction: outside its range the moduli become 0.
  f.Text0().Text = "300";
  // The call still succeeds when the corrected moduli come out as 0.
  EXPECT_TRUE(f.ApplyMaterial());
  EXPECT_EQ(f.Val(Cell::G), 0);
  EXPECT_EQ(f.Val(Cell::E), 0);
}

TEST(Feder, DocumentedNothingSlotsAnswerNeutrally) {
  // The type-independent spring answers the type-specific operations with false or an empty
  // string.
  TFeder f(ArtNone);
  EXPECT_FALSE(f.Calculate(true, true));
  EXPECT_FALSE(f.CalcKontrolle());
  EXPECT_EQ(f.GetFormValue(1, 200), "");
  EXPECT_FALSE(f.GetFormFlag(1, "X"));
  EXPECT_FALSE(f.ReadHeader(0));
  EXPECT_FALSE(f.ReadBody(0));
}

// --- base: header, version, type names ---------------------------------------------------------

TEST(BaseFeder, SetHeaderStoresAndMarksModified) {
  TFeder f(ArtDruck);
  // Setting any header field marks the spring modified. Multi-line text is kept verbatim, CR LF
  // included, and each field is stored apart from the others.
  f.SetHeader(THeaderField::Bemerkung, "Zeile 1\r\nZeile 2");
  EXPECT_TRUE(f.Modified);
  EXPECT_EQ(f.Header(THeaderField::Bemerkung), "Zeile 1\r\nZeile 2");
  EXPECT_EQ(f.Header(THeaderField::Firma), "");
  f.SetHeader(THeaderField::Firma, "Muster GmbH");
  EXPECT_EQ(f.Header(THeaderField::Firma), "Muster GmbH");
  EXPECT_EQ(f.Header(THeaderField::Bemerkung), "Zeile 1\r\nZeile 2");
}

TEST(BaseFeder, VersionAtLeastComparesMajorThenMinorAsIntegers) {
  struct TCase {
    const char* DatVers;
    const char* V;
    bool Expected;
  };
  // The parts before and after the first point are compared as integers, major first, so "1.10"
  // beats "1.5". In these cases a missing or non-numeric part behaves as 0: "" and "x.y" match
  // "0.0", and "1" and "1.x" match "1.0". "1.5.9" still counts as at least "1.5".
  const TCase cases[] = {
      {"1.5", "1.5", true},   {"1.4", "1.5", false}, {"1.10", "1.5", true},
      {"1.5", "1.10", false}, {"2.0", "1.5", true},  {"0.9", "1.0", false},
      {"1", "1.0", true},     {"1", "1.1", false},   {"", "0.0", true},
      {"", "0.1", false},     {"x.y", "0.0", true},  {"1.x", "1.0", true},
      {"1.x", "1.1", false},  {"1.5", "", true},     {"1.5.9", "1.5", true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.DatVers << "\" >= \"" << c.V << '"');
    TFeder f(ArtDruck);
    f.DatVers = c.DatVers;
    EXPECT_EQ(f.VersionAtLeast(c.V), c.Expected);
  }
}

TEST(BaseFeder, TypeCodesAndNames) {
  // Codes and names exist only for 1 to 3; 0, 4 and -1 give empty strings.
  EXPECT_EQ(FederArtCode(0), "");
  EXPECT_EQ(FederArtCode(1), "DF");
  EXPECT_EQ(FederArtCode(2), "ZF");
  EXPECT_EQ(FederArtCode(3), "SF");
  EXPECT_EQ(FederArtCode(4), "");
  EXPECT_EQ(FederArtName(0), "");
  EXPECT_EQ(FederArtName(1), "Druckfeder");
  EXPECT_EQ(FederArtName(2), "Zugfeder");
  EXPECT_EQ(FederArtName(3), "Schenkelfeder");
  EXPECT_EQ(FederArtName(-1), "");
}

}  // namespace
}  // namespace dodovir
