// Windows-1252 codec: the mapping of the high bytes, lossless round trips and what is replaced.
#include "support/Cp1252.h"

#include <gtest/gtest.h>

namespace dodovir {
namespace {

// Includes the five bytes that Windows-1252 leaves undefined, so every byte value must survive a
// round trip through UTF-8.
TEST(Cp1252, EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += char(b);
  const std::string utf8 = Cp1252ToUtf8(all);
  // Starts at false, so only the conversion setting it proves that it reported a lossless result.
  bool lossless = false;
  EXPECT_EQ(Utf8ToCp1252(utf8, '?', &lossless), all);
  EXPECT_TRUE(lossless);
  EXPECT_TRUE(FitsCp1252(utf8));
}

// The undefined bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D map to the C1 control characters of the same
// value, which keeps the round trip lossless.
TEST(Cp1252, BytesMapToTheirCharacters) {
  struct Case {
    unsigned char byte;
    const char* utf8;
  } cases[] = {
      {0x41, "A"},          {0x80, "€"},          {0x81, "\xC2\x81"}, {0x8A, "Š"},
      {0x8D, "\xC2\x8D"},   {0x8F, "\xC2\x8F"},   {0x90, "\xC2\x90"}, {0x92, "’"},
      {0x99, "™"},          {0x9C, "œ"},          {0x9D, "\xC2\x9D"}, {0x9F, "Ÿ"},
      {0xA0, "\xC2\xA0"},   {0xB2, "²"},          {0xE4, "ä"},        {0xFF, "ÿ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.byte));
    EXPECT_EQ(Cp1252ToUtf8(std::string(1, char(c.byte))), c.utf8);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), std::string(1, char(c.byte)));
  }
}

// Whole invalid sequences and single bad bytes are replaced differently. The cut sequence E2 82
// gives one '?', while the surrogate ED A0 80 and the overlong C0 AF give one '?' per byte.
TEST(Cp1252, UnmappableAndMalformedInputIsReplaced) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string bytes;
    bool lossless;
  } cases[] = {
      {"plain", "Größe 5 €", "Gr\xF6\xDF" "e 5 \x80", true},
      {"outside code page", "a→b", "a?b", false},
      {"C1 without a byte", "\xC2\x80", "?", false},  // U+0080: byte 0x80 is the euro sign
      {"four-byte character", "x\xF0\x9F\x98\x80y", "x?y", false},
      {"cut sequence", "\xE2\x82", "?", false},
      {"cut sequence before text", "\xE2\x82" "A", "?A", false},
      {"stray continuation", "A\x80", "A?", false},
      {"overlong", "\xC0\xAF", "??", false},
      {"surrogate", "\xED\xA0\x80", "???", false},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????", false},
      {"invalid lead", "\xFF", "?", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set to the opposite of the expected value, so the check proves the flag is actually written
    // in both directions.
    bool lossless = !c.lossless;
    EXPECT_EQ(Utf8ToCp1252(c.utf8, '?', &lossless), c.bytes);
    EXPECT_EQ(lossless, c.lossless);
    EXPECT_EQ(FitsCp1252(c.utf8), c.lossless);
  }
  // The second argument chooses the replacement character.
  EXPECT_EQ(Utf8ToCp1252("a→b", '_'), "a_b");
}

}  // namespace
}  // namespace dodovir
