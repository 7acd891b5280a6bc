// Keys in files are matched after trimming and case folding, so both must treat the accented
// letters of the data files exactly and leave every other character alone.
#include <gtest/gtest.h>

#include "support/TextUtil.h"

namespace dodovir {
namespace {

struct TPair {
  const char* In;
  const char* Out;
};

TEST(Trim, StripsBlanksTabsAndLineEnds) {
  const TPair cases[] = {
      {" \t a b \r\n", "a b"}, {"", ""}, {" \t\r\n", ""}, {"x", "x"}, {"\vx\f", "\vx\f"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.In);
    EXPECT_EQ(Trim(c.In), c.Out);
  }
}

TEST(UpperCase, MapsAsciiAndTheAccentedLettersOnly) {
  const TPair cases[] = {
      {"abc xyz 09", "ABC XYZ 09"},
      {"äöü ß", "ÄÖÜ ß"},  // sharp s has no single capital
      {"àáâãåæçèéêëìíîïðñòóôõøùúûýþ", "ÀÁÂÃÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕØÙÚÛÝÞ"},
      {"÷ÿ", "÷Ÿ"},
      {"šœž", "ŠŒŽ"},
      {"µ€§", "µ€§"},
      {"ā ű ł", "ā ű ł"},  // neighbours of the mapped letters outside the code page
      {"ÄÖÜ", "ÄÖÜ"},
      {"\xC3", "\xC3"},       // truncated sequence at the end
      {"\xC3" "a", "\xC3" "A"},  // lead byte without continuation
      {"\xA4z", "\xA4Z"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.In);
    EXPECT_EQ(UpperCase(c.In), c.Out);
  }
}

TEST(SameText, IgnoresCaseOfMappedLetters) {
  struct {
    const char* A;
    const char* B;
    bool Same;
  } const cases[] = {
      {"df", "DF", true},          {"Müller", "MÜLLER", true}, {"ÿ", "Ÿ", true},
      {"DF", "DFX", false},        {"straße", "STRASSE", false}, {"a", "b", false},
      {"", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.A << " / " << c.B);
    EXPECT_EQ(SameText(c.A, c.B), c.Same);
  }
}

TEST(SplitText, KeepsEmptyFields) {
  using V = std::vector<std::string>;
  EXPECT_EQ(SplitText("a;b;", ';'), (V{"a", "b", ""}));
  EXPECT_EQ(SplitText(";;", ';'), (V{"", "", ""}));
  EXPECT_EQ(SplitText("", ';'), (V{""}));
  EXPECT_EQ(SplitText("abc", ';'), (V{"abc"}));
}

}  // namespace
}  // namespace dodovir
