// Page layout files in memory and on disk: every printed page is drawn from one, so the reader
// must survive any damaged file and the writer must give the layout compiler the same bytes back.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace dodovir {

// Element type codes as stored; 6 and 7 are drawn alike.
enum TLayoutElementType : std::uint16_t {
  LayoutRectangle = 1,
  LayoutLine = 2,
  LayoutEllipse = 3,
  LayoutPolygon = 4,
  LayoutText = 6,
  LayoutText2 = 7,
  LayoutGroup = 9,
  LayoutField = 10
};

// Style bit of a group: the group and its children are not drawn.
inline constexpr std::uint16_t LayoutNamedGroup = 0x100;

// Text alignments as stored; any other value draws nothing.
inline constexpr std::uint16_t LayoutAlignLeft = 0;
inline constexpr std::uint16_t LayoutAlignRight = 2;
inline constexpr std::uint16_t LayoutAlignCenter = 6;

inline constexpr std::uint16_t LayoutDefaultPaperWidth = 2100;  // A4 portrait, 0.1 mm
inline constexpr std::uint16_t LayoutDefaultPaperHeight = 2970;

struct TLayoutFont {
  std::uint16_t Size = 10;       // points
  std::uint16_t Style = 0;       // TFontStyle bits
  std::uint16_t Escapement = 0;  // tenths of a degree
  std::string Face;              // UTF-8 in memory
  bool operator==(const TLayoutFont&) const = default;
};

struct TLayoutPoint {
  std::uint16_t X = 0;
  std::uint16_t Y = 0;
  bool operator==(const TLayoutPoint&) const = default;
};

// One record of the flat element list; which fields count depends on Type.
struct TLayoutElement {
  std::uint16_t Type = LayoutRectangle;
  std::uint16_t X1 = 0;
  std::uint16_t Y1 = 0;
  std::uint16_t X2 = 0;
  std::uint16_t Y2 = 0;
  // Low byte brush index, high byte pen index; groups: LayoutNamedGroup.
  std::uint16_t Style = 0;
  std::vector<TLayoutPoint> Points;  // polygon
  // Texts: the text ("#" + number for a printout field); fields and named groups: the name.
  std::string Text;
  std::uint16_t FontIndex = 0;  // 0-based
  std::uint16_t Color = 0;      // low byte != 0: white, else black
  std::uint16_t Alignment = LayoutAlignLeft;
  // Groups: the number of records that follow and belong to the group.
  std::int16_t ChildCount = 0;
  bool operator==(const TLayoutElement&) const = default;
};

// Elements in file order: a group is followed directly by its children, so a child that is a
// group is followed by its own children in turn.
struct TLayout {
  std::uint16_t Version = 4;
  std::array<std::uint8_t, 4> Reserved{};  // kept as found, meaning nothing to the reader
  std::uint16_t PaperWidth = LayoutDefaultPaperWidth;
  std::uint16_t PaperHeight = LayoutDefaultPaperHeight;
  std::vector<TLayoutFont> Fonts;
  std::vector<TLayoutElement> Elements;
  bool operator==(const TLayout&) const = default;
};

struct TLayoutRead {
  TLayout Layout;
  // The header was readable and of version 3 or 4: the layout's paper and whatever followed
  // up to any damage are valid. False leaves Layout empty.
  bool Loaded = false;
  std::string Error;  // empty when the whole file was read
};

// Never throws; a cut or damaged file keeps the fonts and elements read before the damage.
TLayoutRead ReadLayout(std::span<const std::uint8_t> bytes);
// As ReadLayout; a missing, unreadable or oversized file is not loaded.
TLayoutRead ReadLayoutFile(const std::string& path);

// The file's bytes. The top-level count is derived from the groups' child counts; texts are
// converted to Windows-1252 and, like lists, cut to what a 16-bit count can hold.
std::vector<std::uint8_t> WriteLayout(const TLayout& layout);

// Font height in logical units of 0.1 mm for a size in points: negative, a character height.
int LayoutFontHeight(std::uint16_t size);

}  // namespace dodovir
