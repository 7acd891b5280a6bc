// The escape that carries characters outside Windows-1252 through spring files: exact round
// trips whatever the text holds, and malformed escapes read literally.
#include "support/TextEscape.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/Cp1252.h"

namespace dodovir {
namespace {

constexpr std::string_view LineBreaks = "\r~\n|";

TEST(TextEscape, WritesWhatTheCodePageLacksAndProtectsLiteralEscapes) {
  struct {
    const char* Text;
    const char* AlsoEscape;
    std::string_view Shorts;
    const char* Written;
  } const cases[] = {
      {"Łódź 😀 %u{41}", "", "", "%u{141}ód%u{17A} %u{1F600} %u{25}u{41}"},
      {"Müller & Söhne €", "", "", "Müller & Söhne €"},  // all of it fits the code page
      {"100 % sicher, 5%u", "", "", "100 % sicher, 5%u"},
      {"a=b", "=", "", "a%u{3D}b"},
      {"Zeile 1\r\nZeile 2", "", LineBreaks, "Zeile 1%~%|Zeile 2"},
      // A literal "%~" or "%|" in a remark must not read back as a line break.
      {"50%~ und %|", "", LineBreaks, "50%u{25}~ und %u{25}|"},
      {"%\r", "", LineBreaks, "%%~"},
      {"bad \xC3 byte", "", "", "bad %u{FFFD} byte"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    const std::string written = EscapeForCp1252(c.Text, c.AlsoEscape, c.Shorts);
    EXPECT_EQ(written, c.Written);
    EXPECT_TRUE(FitsCp1252(written));
  }
}

TEST(TextEscape, MalformedEscapesStayLiteral) {
  for (const char* text : {"%u{}", "%u{110000}", "%u{D800}", "%u{0}", "%u{1234567}", "%u{12",
                           "%u{G1}", "%u{ 41}", "%u", "%", "%~ without shorts"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(UnescapeFromCp1252(text), text);
  }
  EXPECT_EQ(UnescapeFromCp1252("%u{10FFFF}%u{e4}%u{0000041}"), "\U0010FFFF" "ä%u{0000041}");
  EXPECT_EQ(UnescapeFromCp1252("a%~b%|c%x", LineBreaks), "a\rb\nc%x");
}

// Texts built from the characters that interact with the escapes must come back exactly.
TEST(TextEscape, RandomTextsRoundTripExactly) {
  const std::vector<std::string> pieces = {"%", "u", "{", "}", "~", "|", "\r", "\n",
                                           "1", "A", "F", "Ł", "😀", "ä", "=", "%u{"};
  const unsigned seed = 20240611;
  SCOPED_TRACE(testing::Message() << "seed " << seed);
  std::mt19937 random(seed);
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1), length(0, 12);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    for (std::size_t n = length(random); n > 0; --n) text += pieces[pick(random)];
    const std::string shorts = round % 2 == 0 ? std::string(LineBreaks) : std::string();
    const std::string written = EscapeForCp1252(text, "=", shorts);
    ASSERT_TRUE(FitsCp1252(written)) << text;
    ASSERT_EQ(UnescapeFromCp1252(written, shorts), text) << "written as " << written;
  }
}

}  // namespace
}  // namespace dodovir
