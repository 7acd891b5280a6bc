// Small layouts built in code, so the file and drawing tests state their elements where they
// check them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "pages/LayoutFile.h"

namespace dodovir::test {

// Builds an element from its type, two corners and style alone; every other field keeps the
// defaults of TLayoutElement, and the other builders below start from it.
inline TLayoutElement Shape(std::uint16_t type, std::uint16_t x1, std::uint16_t y1,
                            std::uint16_t x2, std::uint16_t y2, std::uint16_t style = 0) {
  TLayoutElement e;
  e.Type = type;
  e.X1 = x1;
  e.Y1 = y1;
  e.X2 = x2;
  e.Y2 = y2;
  e.Style = style;
  return e;
}

// Builds a text element through Shape, so its style is always 0; passing LayoutText2 or
// LayoutField as `type` reuses the same fields for those kinds.
inline TLayoutElement TextAt(std::string text, std::uint16_t x1, std::uint16_t y1, std::uint16_t x2,
                             std::uint16_t y2, std::uint16_t font = 0,
                             std::uint16_t align = LayoutAlignLeft, std::uint16_t color = 0,
                             std::uint16_t type = LayoutText) {
  TLayoutElement e = Shape(type, x1, y1, x2, y2);
  e.Text = std::move(text);
  e.FontIndex = font;
  e.Alignment = align;
  e.Color = color;
  return e;
}

// A field keeps its name in Text and is always left-aligned with font index 0 and colour 0.
inline TLayoutElement Field(std::string name, std::uint16_t x1, std::uint16_t y1, std::uint16_t x2,
                            std::uint16_t y2) {
  return TextAt(std::move(name), x1, y1, x2, y2, 0, LayoutAlignLeft, 0, LayoutField);
}

// A group of the `count` records that follow it; named groups are not drawn.
inline TLayoutElement Group(std::int16_t count, std::string name = {}) {
  // Any non-empty name gives the group style LayoutNamedGroup, and an empty one leaves style 0; a
  // group's own corners are always zero.
  TLayoutElement e = Shape(LayoutGroup, 0, 0, 0, 0, name.empty() ? 0 : LayoutNamedGroup);
  // The count covers records that follow in the element list, so the caller must place exactly
  // that many after it.
  e.ChildCount = count;
  e.Text = std::move(name);
  return e;
}

// Version, paper size and the reserved values keep the defaults of TLayout; callers that need them
// set them afterwards.
inline TLayout LayoutOf(std::vector<TLayoutElement> elements, std::vector<TLayoutFont> fonts = {}) {
  TLayout layout;
  layout.Fonts = std::move(fonts);
  layout.Elements = std::move(elements);
  return layout;
}

// Every element type, a rotated font, odd and even text lengths, a non-ASCII text and both kinds
// of group.
inline TLayout SampleLayout() {
  // The corners come from Shape; the points it is drawn through are set separately.
  TLayoutElement polygon = Shape(LayoutPolygon, 0, 0, 100, 80, 0x0108);
  polygon.Points = {{0, 0}, {100, 0}, {50, 80}};
  // Order matters: Group(2) covers the line and "Kind", Group(2, "ALT") covers the small rectangle
  // and "versteckt". "BLOCK" has its first corner beyond its second, and "Ende" uses font index 7,
  // outside the two-entry font table.
  TLayout layout = LayoutOf(
      {
          Shape(LayoutRectangle, 100, 200, 300, 400, 0x0203),
          Shape(LayoutLine, 10, 20, 30, 40, 0x0100),
          Shape(LayoutEllipse, 50, 60, 150, 160, 0x0305),
          polygon,
          TextAt("Maß", 100, 500, 300, 550, 0, LayoutAlignCenter),
          TextAt("#111", 400, 500, 600, 550, 1, LayoutAlignRight, 1, LayoutText2),
          Group(2),
          Shape(LayoutLine, 1, 1, 2, 2, 0x0100),
          TextAt("Kind", 0, 0, 90, 40),
          Group(2, "ALT"),
          Shape(LayoutRectangle, 5, 5, 6, 6, 0x0101),
          TextAt("versteckt", 0, 0, 90, 40),
          Field("BLOCK", 1900, 2600, 100, 700),
          Field("X_Form1", 10, 10, 40, 40),
          TextAt("Ende", 0, 2800, 2000, 2900, 7, LayoutAlignRight, 0x0100),
      },
      {{12, 1, 0, "Arial"}, {10, 6, 900, "Courier New"}});
  // LayoutOf leaves these at their defaults, so they are set here to make them differ from the
  // defaults.
  layout.Version = 3;
  layout.Reserved = {1, 2, 3, 4};
  layout.PaperWidth = 2970;
  layout.PaperHeight = 2100;
  return layout;
}

}  // namespace dodovir::test
