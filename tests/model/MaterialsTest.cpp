// The material table feeds every calculation, so each printed value and lookup rule is held here.
#include "model/Materials.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeControls.h"
#include "ScopedTranslation.h"
#include "model/StringList.h"

namespace dodovir {
namespace {

// Walks the list with First, then Next until it fails, and casts each node back to the material
// record it is.
std::vector<const TWerkstoff*> Records(const TLstWerkstoff& list) {
  std::vector<const TWerkstoff*> out;
  TListNode* c;
  list.First(c);
  while (list.Next(c)) out.push_back(static_cast<const TWerkstoff*>(c));
  return out;
}

TEST(Materials, TableHoldsEveryPrintedValueInOrder) {
  struct TRow {
    const char *Code, *Name, *Norm;
    double E, G, Dichte, dMin, dMax, RmA, RmB;
    char Klasse;
  };
  // A freshly built TLstWerkstoff must hold these ten records in this order. Each row gives E, G,
  // density, the wire range dMin to dMax, the Rm coefficients RmA and RmB, and the class.
  const TRow expected[] = {
      {"02", "Federstahldraht", "EN 10270-1 SM (B)", 206000, 81500, 7.85, 0.3, 20, 1980, 740, 'B'},
      {"03", "Federstahldraht", "EN 10270-1 SH (C)", 206000, 81500, 7.85, 2.0, 20, 2220, 790, 'C'},
      {"04", "Federstahldraht", "EN 10270-1 DH (D)", 206000, 81500, 7.85, 0.07, 20, 2220, 790, 'C'},
      {"05", "Ventilfederstahldraht", "EN 10270-2 VDC (VD)", 200000, 79500, 7.85, 0.5, 10, 1800,
       400, 'C'},
      {"07", "Ventilfederstahldraht legiert", "EN 10270-2 VD SiCr", 200000, 81500, 7.85, 0.5, 10,
       2110, 450, 'C'},
      {"12", "X10 CrNi 18-8", "EN 10270-3 / 1.4310", 185000, 70000, 7.9, 0.1, 10, 1855, 600, 'C'},
      {"16", "X7 CrNiAl 17 7 / K+A", "EN 10270-3 / 1.4568", 195000, 73000, 7.9, 0.1, 6, 2020, 600,
       'C'},
      {"17", "Kupfer-Zink-Legierung CuZn36 F70", "EN 12166", 110000, 39000, 8.4, 0.3, 3, 730, 170,
       'C'},
      {"18", "Kupfer-Zinn-Legierung CuSn6 F95", "EN 12166", 115000, 42000, 8.73, 0.1, 5.3, 920, 18,
       'C'},
      {"19", "NiCr15Fe7TiAl / Inconel X750", "DIN 17752", 210000, 75000, 8.28, 0.1, 12, 0, 0, 'C'},
  };
  TLstWerkstoff list;
  const auto records = Records(list);
  ASSERT_EQ(records.size(), std::size(expected));
  EXPECT_EQ(list.Count, 10);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const TRow& e = expected[i];
    const TWerkstoff& w = *records[i];
    SCOPED_TRACE(e.Code);
    EXPECT_EQ(w.Code, e.Code);
    EXPECT_EQ(w.Name, e.Name);
    EXPECT_EQ(w.Norm, e.Norm);
    EXPECT_EQ(w.EModul, e.E);
    EXPECT_EQ(w.GModul, e.G);
    EXPECT_EQ(w.Dichte, e.Dichte);
    EXPECT_EQ(w.dMin, e.dMin);
    EXPECT_EQ(w.dMax, e.dMax);
    EXPECT_EQ(w.RmA, e.RmA);
    EXPECT_EQ(w.RmB, e.RmB);
    EXPECT_EQ(w.Klasse, e.Klasse);
    EXPECT_TRUE(w.TolDefiniert);
  }
}

TEST(Materials, RmMinFollowsTheFormulaAndTheStepsOf19) {
  struct TCase {
    const char* Code;
    double d, Rm;
  };
  // For d above 0, RmMin is RmA - RmB * log10(d); at d = 1 the log is 0, so RmA is left. For "18"
  // at d = 10 the log is 1, giving 920 - 18. "19" ignores its zero coefficients and gives 1310
  // below 6.3 mm and 1105 from 6.3 mm up.
  const TCase cases[] = {
      {"02", 2, 1980 - 740 * std::log10(2.0)},  // about 1757.2
      {"02", 1, 1980},
      {"02", 0, 1980},  // log10 of a non-positive d counts as 0
      {"02", -3, 1980},
      {"18", 10, 920 - 18},
      {"19", 0, 1310},
      {"19", 6.29, 1310},
      {"19", 6.3, 1105},
      {"19", 12, 1105},
  };
  TLstWerkstoff list;
  for (const TCase& tc : cases) {
    SCOPED_TRACE(std::string(tc.Code) + " d=" + std::to_string(tc.d));
    const TWerkstoff* w = list.FindByCode(tc.Code);
    ASSERT_NE(w, nullptr);
    EXPECT_NEAR(w->RmMin(tc.d), tc.Rm, 1e-9);
  }
  // A fixed anchor for d = 2, so the check does not rest only on the formula written above.
  EXPECT_NEAR(list.FindByCode("02")->RmMin(2), 1757.2, 0.05);
}

TEST(Materials, FindByCodeComparesWholeCodes) {
  TLstWerkstoff list;
  const auto records = Records(list);
  EXPECT_EQ(list.FindByCode("02"), records[0]);
  EXPECT_EQ(list.FindByCode("19"), records[9]);
  // Only the whole code matches: a shorter or longer code, added spaces or a missing leading zero
  // all miss.
  for (const char* miss : {"2", "01", "", "02 ", " 02", "020"}) {
    SCOPED_TRACE(miss);
    EXPECT_EQ(list.FindByCode(miss), nullptr);
  }
}

TEST(Materials, FindByCodeIgnoresCase) {
  // The built-in codes are digits, so a lettered record shows the case rule.
  TLstWerkstoff list;
  // The comparison also folds non-ASCII letters, as ä and Ä show.
  auto* extra = new TWerkstoff;
  extra->Code = "Xä";
  list.Append(extra);
  EXPECT_EQ(list.FindByCode("xÄ"), extra);
  EXPECT_EQ(list.FindByCode("XÄ"), extra);
}

TEST(Materials, FillStringsReplacesTheLinesWithNameAndNorm) {
  TLstWerkstoff list;
  TStringList lines;
  // The stale line shows FillStrings replaces the lines rather than appending. Each line is the
  // name, three spaces and the norm, with the record as its object.
  lines.Add("stale", nullptr);
  list.FillStrings(lines);
  const auto records = Records(list);
  ASSERT_EQ(lines.Count(), 10);
  EXPECT_EQ(lines.TextAt(0), "Federstahldraht   EN 10270-1 SM (B)");
  EXPECT_EQ(lines.TextAt(9), "NiCr15Fe7TiAl / Inconel X750   DIN 17752");
  for (int i = 0; i < 10; ++i) EXPECT_EQ(lines.ObjectAt(i), records[static_cast<std::size_t>(i)]);
}

TEST(Materials, ItemAtGivesTheLineObjectOrNothing) {
  TLstWerkstoff list;
  TStringList lines;
  list.FillStrings(lines);
  TListNode other;
  // Index 10 is a line whose object is not a material record, and ItemAt must give nullptr there
  // just as it does for indexes outside the list.
  lines.Add("not a material", &other);
  EXPECT_EQ(TLstWerkstoff::ItemAt(lines, 0), list.FindByCode("02"));
  EXPECT_EQ(TLstWerkstoff::ItemAt(lines, 9), list.FindByCode("19"));
  for (int index : {-1, 10, 11, 1000}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(TLstWerkstoff::ItemAt(lines, index), nullptr);
  }
}

TEST(Materials, SelectInSelectsTheRecordOrNothing) {
  TLstWerkstoff list, otherList;
  test::TFakeComboBox combo;
  list.FillStrings(combo.List);

  // SelectIn both sets the combo's Index and returns it; "12" is the sixth record, so the index is
  // 5.
  EXPECT_EQ(TLstWerkstoff::SelectIn(&combo, list.FindByCode("12")), 5);
  EXPECT_EQ(combo.Index, 5);

  // A record of another list looks alike but is not an item: the selection goes.
  EXPECT_EQ(TLstWerkstoff::SelectIn(&combo, otherList.FindByCode("12")), -1);
  EXPECT_EQ(combo.Index, -1);

  TLstWerkstoff::SelectIn(&combo, list.FindByCode("02"));
  EXPECT_EQ(TLstWerkstoff::SelectIn(&combo, nullptr), -1);
  EXPECT_EQ(combo.Index, -1);

  // Without a combo there is nothing to select, and -1 comes back.
  EXPECT_EQ(TLstWerkstoff::SelectIn(nullptr, list.FindByCode("02")), -1);
}

TEST(Materials, RenameFollowsTheLanguageAndKeepsNorms) {
  // One text number serves "02", "03" and "04" alike, so one translation renames all three.
  test::TScopedTranslation lng({
      {10101, "Federstahldraht", "Spring steel wire", "Fil ressort"},
      {10105, "Ventilfederstahldraht", "Valve spring wire", "Fil soupape"},
      {10112, "X10 CrNi 18-8", "Stainless 1.4310", "Inox 1.4310"},
      {10116, "X7 CrNiAl 17 7 / K+A", "Stainless 1.4568", "Inox 1.4568"},
      {10117, "Kupfer-Zink-Legierung CuZn36 F70", "Brass CuZn36", "Laiton CuZn36"},
      {10118, "Kupfer-Zinn-Legierung CuSn6 F95", "Bronze CuSn6", "Bronze CuSn6 fr"},
  });
  TLstWerkstoff list;
  const auto name = [&](const char* code) { return list.FindByCode(code)->Name; };

  lng.Select(LangEnglish);
  list.Rename();
  EXPECT_EQ(name("02"), "Spring steel wire");
  EXPECT_EQ(name("03"), "Spring steel wire");
  EXPECT_EQ(name("04"), "Spring steel wire");
  EXPECT_EQ(name("05"), "Valve spring wire");
  EXPECT_EQ(name("12"), "Stainless 1.4310");
  EXPECT_EQ(name("16"), "Stainless 1.4568");
  EXPECT_EQ(name("17"), "Brass CuZn36");
  EXPECT_EQ(name("18"), "Bronze CuSn6");
  EXPECT_EQ(name("07"), "Ventilfederstahldraht legiert");  // no text number: kept
  EXPECT_EQ(name("19"), "NiCr15Fe7TiAl / Inconel X750");
  TStringList lines;
  list.FillStrings(lines);
  EXPECT_EQ(lines.TextAt(1), "Spring steel wire   EN 10270-1 SH (C)");

  // Renaming in German restores the built-in names; the norms never change.
  lng.Select(LangGerman);
  list.Rename();
  EXPECT_EQ(name("03"), "Federstahldraht");
  EXPECT_EQ(list.FindByCode("03")->Norm, "EN 10270-1 SH (C)");
  EXPECT_EQ(name("07"), "Ventilfederstahldraht legiert");
}

TEST(Materials, TheProgramListIsOneFilledList) {
  // Each call returns the same instance, and it is already filled.
  EXPECT_EQ(&LstWerkstoff(), &LstWerkstoff());
  EXPECT_EQ(LstWerkstoff().Count, 10);
  EXPECT_EQ(LstWerkstoff().FindByCode("02")->Name, "Federstahldraht");
}

TEST(Materials, ModulusAtTemperature) {
  struct TCase {
    const char* Text;
    double Factor;
  };
  // Inside -25 °C to 235 °C the factor is 1 + (0.643 - 0.02817 * T) / 100, and outside it the
  // modulus is 0. Worked: at 20 °C, 0.643 - 0.5634 = 0.0796, which gives 1.000796. Empty text
  // leaves the modulus unchanged, while unreadable text is read as 0 °C and gives 1.00643.
  const TCase cases[] = {
      {"", 1},  // no temperature: unchanged
      {"20", 1.000796},
      {"20,0", 1.000796},  // a comma counts as a point
      {" 20 ", 1.000796},
      {"abc", 1.00643},  // no number reads as 0 °C
      {"-25", 1 + (0.643 + 0.02817 * 25) / 100},
      {"235", 1 + (0.643 - 0.02817 * 235) / 100},
      {"-25,1", 0},
      {"235.5", 0},
      {"240", 0},
  };
  for (const TCase& tc : cases) {
    SCOPED_TRACE(tc.Text);
    // A tight absolute tolerance, since 81500 times each factor is exact up to rounding.
    EXPECT_NEAR(ModulusAtTemperature(81500, tc.Text), 81500 * tc.Factor, 1e-6);
  }
}

}  // namespace
}  // namespace dodovir
