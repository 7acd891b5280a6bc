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

TEST(FormatText, ReplacesPlaceholdersOnceAndKeepsUnmatchedOnes) {
  struct {
    const char* Text;
    std::initializer_list<std::string> Args;
    const char* Out;
  } const cases[] = {
      {"Zeile %1: „%2“", {"7", "DM "}, "Zeile 7: „DM “"},
      {"%2 vor %1", {"a", "b"}, "b vor a"},
      {"%1%1", {"x"}, "xx"},
      // An argument is never scanned again.
      {"%1 und %2", {"%2", "z"}, "%2 und z"},
      // No argument for %3, %0 is no placeholder, a trailing % stays.
      {"%3 %0 100%", {"a"}, "%3 %0 100%"},
      {"%9", {"1", "2", "3", "4", "5", "6", "7", "8", "neun"}, "neun"},
      {"", {"a"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(FormatText(c.Text, c.Args), c.Out);
  }
}

}  // namespace
}  // namespace dodovir
