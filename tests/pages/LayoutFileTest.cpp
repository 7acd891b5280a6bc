// Layout files must come back as written, match the byte format the layout compiler relies on,
// and give way gracefully on every kind of damage.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "i18n/TempFiles.h"
#include "pages/LayoutFile.h"
#include "pages/LayoutSample.h"
#include "support/Canvas.h"

namespace dodovir {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends little-endian words.
void Words(Bytes& out, std::initializer_list<std::uint16_t> words) {
  // Low byte first, then high byte; 2100 becomes 0x34, 0x08.
  for (std::uint16_t w : words) {
    out.push_back(static_cast<std::uint8_t>(w & 0xFF));
    out.push_back(static_cast<std::uint8_t>(w >> 8));
  }
}

// Version 4, A4, no fonts, then `count` as the element count.
Bytes HeaderWithElements(std::uint16_t count) {
  Bytes b;
  // Seven words, so the first element record starts at byte 14.
  Words(b, {4, 0, 0, 2100, 2970, 0, count});
  return b;
}

TEST(LayoutFileTest, EveryElementTypeRoundTrips) {
  const TLayout sample = test::SampleLayout();
  const TLayoutRead read = ReadLayout(WriteLayout(sample));
  EXPECT_TRUE(read.Loaded);
  EXPECT_EQ(read.Error, "");
  // The whole layout read back compares equal to what was written, not just its element count.
  EXPECT_EQ(read.Layout, sample);
}

TEST(LayoutFileTest, WriterProducesTheDocumentedBytes) {
  // Odd names are padded by one byte, even ones not; the element count leaves out the child.
  TLayoutElement line = test::Shape(LayoutLine, 1, 2, 3, 4, 0x0100);
  TLayout layout = test::LayoutOf(
      {test::Group(1, "ABCD"), line, test::TextAt("Maß", 0, 0, 0, 0, 0, LayoutAlignCenter, 1)},
      {{12, FontBold, 900, "Arial"}, {8, 0, 0, "Sans"}});
  // Header values that differ from the sample's defaults give each header field distinct bytes.
  layout.Version = 3;
  layout.Reserved = {1, 2, 3, 4};
  layout.PaperWidth = 2970;
  layout.PaperHeight = 2100;

  // clang-format off
  const Bytes expected = {
      0x03, 0x00, 1, 2, 3, 4, 0x9A, 0x0B, 0x34, 0x08, 0x02, 0x00,                // header
      0x0C, 0x00, 0x01, 0x00, 0x84, 0x03, 0x05, 0x00, 'A', 'r', 'i', 'a', 'l', 0,  // font 1
      0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 'S', 'a', 'n', 's',          // font 2
      0x02, 0x00,                                                                  // E
      0x09, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x01, 0x01, 0x00,                  // named group
      0x04, 0x00, 'A', 'B', 'C', 'D',
      0x02, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00, 0x00, 0x01,      // line
      0x06, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00,                              // text
      0x03, 0x00, 'M', 'a', 0xDF, 0, 0x00, 0x00, 0x01, 0x00, 0x06, 0x00,
  };
  // clang-format on
  EXPECT_EQ(WriteLayout(layout), expected);
  // Reading the expected bytes back yields the same layout, so reader and writer agree on this
  // format.
  EXPECT_EQ(ReadLayout(expected).Layout, layout);
}

TEST(LayoutFileTest, OnlyVersionsThreeAndFourAreRead) {
  TLayout sample = test::SampleLayout();
  // The accepted versions are tested together with their neighbours and both ends of the word's
  // range.
  for (std::uint16_t version : {0, 2, 3, 4, 5, 0xFFFF}) {
    SCOPED_TRACE(version);
    sample.Version = version;
    const TLayoutRead read = ReadLayout(WriteLayout(sample));
    const bool accepted = version == 3 || version == 4;
    EXPECT_EQ(read.Loaded, accepted);
    EXPECT_EQ(read.Error.empty(), accepted);
    // A rejected version yields the default layout, with nothing read partway.
    EXPECT_EQ(read.Layout, accepted ? sample : TLayout{});
  }
}

TEST(LayoutFileTest, CutFileKeepsWhatPrecedesTheCut) {
  const TLayout sample = test::SampleLayout();
  const Bytes full = WriteLayout(sample);
  std::size_t lastElements = 0;
  for (std::size_t n = 0; n < full.size(); ++n) {
    SCOPED_TRACE(n);
    // Every prefix of the file shorter than the whole, from empty upward.
    const TLayoutRead read = ReadLayout(std::span(full).first(n));
    EXPECT_FALSE(read.Error.empty());
    // From 10 bytes on, the first five header words, the layout counts as loaded; shorter prefixes
    // give the default layout.
    EXPECT_EQ(read.Loaded, n >= 10);
    const TLayout& got = read.Layout;
    if (n < 10) {
      EXPECT_EQ(got, TLayout{});
      continue;
    }
    EXPECT_EQ(got.PaperWidth, sample.PaperWidth);
    ASSERT_LE(got.Fonts.size(), sample.Fonts.size());
    ASSERT_LE(got.Elements.size(), sample.Elements.size());
    // Whatever was read is a prefix of the sample's fonts and of its elements.
    EXPECT_TRUE(std::equal(got.Fonts.begin(), got.Fonts.end(), sample.Fonts.begin()));
    EXPECT_TRUE(std::equal(got.Elements.begin(), got.Elements.end(), sample.Elements.begin()));
    // Cutting the file later never loses an element that an earlier cut had kept.
    EXPECT_GE(got.Elements.size(), lastElements);
    lastElements = got.Elements.size();
  }
  EXPECT_EQ(lastElements, sample.Elements.size() - 1);  // only the last one was ever cut
}

TEST(LayoutFileTest, CountsBeyondTheFileAreNotTrusted) {
  struct TCase {
    const char* What;
    Bytes File;
    std::size_t Elements;
  };
  // Takes the bytes by value, so each case gets its own copy with the words appended.
  auto with = [](Bytes b, std::initializer_list<std::uint16_t> words) {
    Words(b, words);
    return b;
  };
  Bytes manyFonts;
  // A font count of 0xFFFF with only a part of one font record behind it.
  Words(manyFonts, {4, 0, 0, 2100, 2970, 0xFFFF, 12, 0, 0});
  Bytes longFace;  // one font whose name runs past the end
  Words(longFace, {4, 0, 0, 2100, 2970, 1, 12, 0, 0, 0xFFFF, 'A'});
  // Elements are the records that are whole before the lie is noticed: one line in the
  // element-count case, the group itself when its child count runs past the end.
  const TCase cases[] = {
      {"font count", manyFonts, 0},
      {"face length", longFace, 0},
      {"element count", with(HeaderWithElements(0xFFFF), {2, 1, 2, 3, 4, 0x100}), 1},
      {"polygon points", with(HeaderWithElements(1), {4, 0, 0, 0, 0, 0, 0xFFFF, 1, 2}), 0},
      {"text length", with(HeaderWithElements(1), {6, 0, 0, 0, 0, 0, 0xFFFF, 'a'}), 0},
      {"group children", with(HeaderWithElements(1), {9, 0, 0, 0, 0, 0, 0x7FFF}), 1},
      {"group name", with(HeaderWithElements(1), {9, 0, 0, 0, 0, 0x100, 1, 0xFFFF}), 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    const TLayoutRead read = ReadLayout(c.File);
    EXPECT_TRUE(read.Loaded);
    EXPECT_FALSE(read.Error.empty());
    EXPECT_TRUE(read.Layout.Fonts.empty());
    EXPECT_EQ(read.Layout.Elements.size(), c.Elements);
    // Nothing was set aside for the promised records.
    EXPECT_LT(read.Layout.Fonts.capacity(), 16u);
    EXPECT_LT(read.Layout.Elements.capacity(), 16u);
  }
}

TEST(LayoutFileTest, UnknownElementTypeEndsTheListThere) {
  Bytes file = HeaderWithElements(3);
  Words(file, {2, 1, 2, 3, 4, 0x100});  // a line
  // Type 5 is not a type the reader knows, so reading stops at this element.
  Words(file, {5, 1, 2, 3, 4, 0});      // no such type
  Words(file, {2, 1, 2, 3, 4, 0x100});
  const TLayoutRead read = ReadLayout(file);
  EXPECT_TRUE(read.Loaded);
  EXPECT_NE(read.Error.find("type 5"), std::string::npos) << read.Error;
  // The valid line after the unknown element is not read either.
  EXPECT_EQ(read.Layout.Elements.size(), 1u);
}

TEST(LayoutFileTest, ReadsFilesAndRefusesWhatIsNoLayoutFile) {
  test::TTempDir dir;
  const TLayout sample = test::SampleLayout();
  const Bytes bytes = WriteLayout(sample);
  const std::string path = dir.Write(
      "form.qsf", std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  const TLayoutRead read = ReadLayoutFile(path);
  EXPECT_TRUE(read.Loaded);
  EXPECT_EQ(read.Layout, sample);

  // The same layout padded to a gigabyte (sparse) is refused by its size, unread; a pipe is
  // refused without waiting for a writer.
  const std::string huge = dir.Write(
      "huge.qsf", std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  // Resizing makes the file sparse, so the test takes a gigabyte of size but not of disk.
  std::filesystem::resize_file(huge, std::uintmax_t{1} << 30);
  const std::string pipe = dir.PathOf("pipe.qsf");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Each refusal names its own reason in Error.
  for (const auto& [file, reason] : {std::pair{dir.PathOf("none.qsf"), "not found"},
                                     std::pair{huge, "too large (1073741824 bytes)"},
                                     std::pair{pipe, "not a regular file"}}) {
    const TLayoutRead refused = ReadLayoutFile(file);
    EXPECT_FALSE(refused.Loaded) << file;
    EXPECT_NE(refused.Error.find(reason), std::string::npos) << refused.Error;
    // A refused file leaves the default layout.
    EXPECT_EQ(refused.Layout, TLayout{});
  }
}

}  // namespace
}  // namespace dodovir
