// The forms show a message's title and remedy by its code, so every code must reach its own
// text numbers, in the language current at the last Build.
#include "model/MessageTexts.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScopedTranslation.h"
#include "i18n/Language.h"

namespace dodovir {
namespace {

struct TCodeTexts {
  int Code, TitleId, ExplanationId;
};

// Codes that share a German text keep their own numbers.
const TCodeTexts CodeTable[] = {
    {1, 12100, 12150},  {2, 12101, 12151},  {3, 12102, 12152},  {4, 12103, 12153},
    {5, 12104, 12153},  {6, 12105, 12153},  {7, 12106, 12154},  {8, 12107, 12155},
    {11, 12200, 12250}, {12, 12201, 12250}, {13, 12202, 12251}, {14, 12203, 12252},
    {15, 12204, 12253}, {16, 12205, 12254}, {17, 12206, 12252}, {18, 12207, 12255},
    {21, 12300, 12350}, {22, 12301, 12350}, {23, 12302, 12350}, {24, 12303, 12351},
};

// Each number gets texts that name it, so a code that reaches the wrong number shows.
std::vector<test::TTestText> NumberedTexts() {
  std::vector<test::TTestText> texts;
  for (int id : {12100, 12101, 12102, 12103, 12104, 12105, 12106, 12107, 12150, 12151, 12152,
                 12153, 12154, 12155, 12200, 12201, 12202, 12203, 12204, 12205, 12206, 12207,
                 12250, 12251, 12252, 12253, 12254, 12255, 12300, 12301, 12302, 12303, 12350,
                 12351}) {
    const std::string n = std::to_string(id);
    texts.push_back({id, "de" + n, "en" + n, "fr" + n});
  }
  return texts;
}

class MessageTexts : public ::testing::Test {
protected:
  void TearDown() override { MsgTexts().Build(); }  // back to the language the next test finds
};

TEST_F(MessageTexts, EveryCodeReachesItsOwnNumbersInTheCurrentLanguage) {
  test::TScopedTranslation translation(NumberedTexts());
  for (const auto& [code, prefix] :
       std::vector<std::pair<int, std::string>>{{LangEnglish, "en"}, {LangFrench, "fr"}}) {
    translation.Select(code);
    MsgTexts().Build();
    for (const TCodeTexts& c : CodeTable) {
      EXPECT_EQ(MsgTexts().Title(c.Code), prefix + std::to_string(c.TitleId)) << c.Code;
      EXPECT_EQ(MsgTexts().Explanation(c.Code), prefix + std::to_string(c.ExplanationId))
          << c.Code;
    }
  }
}

TEST_F(MessageTexts, CodesWithoutExplanationGiveEmptyTexts) {
  MsgTexts().Build();
  // 0 is "Berechnung unvollständig"; 9, 10, 19, 20 separate the spring types.
  for (int code : {0, 9, 10, 19, 20, 25, 100, -1, -1000000}) {
    EXPECT_EQ(MsgTexts().Title(code), "") << code;
    EXPECT_EQ(MsgTexts().Explanation(code), "") << code;
  }
}

TEST_F(MessageTexts, GermanDefaultsAndSwitchingToEnglish) {
  MsgTexts().Build();
  EXPECT_EQ(MsgTexts().Title(1), "Der Wert \"tau 2\" übersteigt die zulässige Schubspannung.");
  EXPECT_EQ(MsgTexts().Explanation(18), "Wechseln Sie bitte die Ösenform, oder "
                                        "vergrößern/verkleinern Sie den Drahtdurchmesser (d).");
  EXPECT_EQ(MsgTexts().Title(14), MsgTexts().Title(7));

  test::TScopedTranslation translation(
      {{12100, "Der Wert \"tau 2\" übersteigt die zulässige Schubspannung.",
        "The value \"tau 2\" exceeds the permissible shear stress.", "La valeur"}});
  translation.Select(LangEnglish);
  // The lists keep their language until they are built again.
  EXPECT_EQ(MsgTexts().Title(1), "Der Wert \"tau 2\" übersteigt die zulässige Schubspannung.");
  MsgTexts().Build();
  EXPECT_EQ(MsgTexts().Title(1), "The value \"tau 2\" exceeds the permissible shear stress.");
}

}  // namespace
}  // namespace dodovir
