// The one surface every page is drawn on, so reports and layouts know nothing of the screen,
// the printer or PDF, and tests can record what a page draws instead of comparing pixels.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace dodovir {

// Colours as the pages store them: 0x00BBGGRR (255 is red, 0xFF0000 blue).
using TColor = std::uint32_t;

// Style bits of a font, numbered as the page layout files number them.
enum TFontStyle : std::uint8_t { FontBold = 1, FontUnderline = 2, FontItalic = 4 };

struct TCanvasFont {
  std::string Face;  // empty: the canvas's default face
  // Logical units: > 0 the cell height (ascent + descent), < 0 the character height without
  // the internal leading, 0 the canvas's default size.
  int Height = 0;
  std::uint8_t Style = 0;  // TFontStyle bits
  // Tenths of a degree, counter-clockwise; text turns about its reference point.
  int Escapement = 0;
  TColor Color = 0;  // the colour text is drawn in
  bool operator==(const TCanvasFont&) const = default;
};

enum class TPenStyle : std::uint8_t { Solid, Dash, Dot, None };

struct TCanvasPen {
  TPenStyle Style = TPenStyle::Solid;
  int Width = 1;  // logical units
  TColor Color = 0;
  bool operator==(const TCanvasPen&) const = default;
};

enum class TBrushStyle : std::uint8_t { Solid = 0, Clear = 1 };

struct TCanvasBrush {
  TBrushStyle Style = TBrushStyle::Solid;
  TColor Color = 0xFFFFFF;
  bool operator==(const TCanvasBrush&) const = default;
};

// Which point of the text's cell lies on the reference point given to Text.
enum class THAlign : std::uint8_t { Left, Right, Center };
enum class TVAlign : std::uint8_t { Top, Bottom };

struct TCanvasPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TCanvasPoint&) const = default;
};

struct TCanvasRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  bool operator==(const TCanvasRect&) const = default;
};

struct TCanvasSize {
  int Width = 0;
  int Height = 0;
  bool operator==(const TCanvasSize&) const = default;
};

// Logical units of 0.1 mm, origin at the top-left corner of the paper, y growing downwards.
// Shapes are outlined with the pen and filled with the brush; text has no background.
class ICanvas {
public:
  virtual ~ICanvas() = default;

  virtual void SetFont(const TCanvasFont& font) = 0;     // used by Text and TextExtent
  virtual void SetPen(const TCanvasPen& pen) = 0;        // outlines and lines
  virtual void SetBrush(const TCanvasBrush& brush) = 0;  // fills
  // Text with its cell placed on (x, y) as the alignment says; the font's colour and escapement.
  virtual void Text(int x, int y, std::string_view text, THAlign h = THAlign::Left,
                    TVAlign v = TVAlign::Top) = 0;
  // Width and height of the text's cell in the current font, before any escapement.
  virtual TCanvasSize TextExtent(std::string_view text) = 0;
  virtual void Line(int x1, int y1, int x2, int y2) = 0;            // pen only
  virtual void Polyline(std::span<const TCanvasPoint> points) = 0;  // pen only, left open
  virtual void Rectangle(const TCanvasRect& box) = 0;               // pen and brush
  virtual void Polygon(std::span<const TCanvasPoint> points) = 0;   // pen and brush, closed
  virtual void Ellipse(const TCanvasRect& box) = 0;                 // pen and brush, in box
  // A picture known to the canvas by name (a diagram, a form picture), stretched into the box;
  // an unknown name draws nothing.
  virtual void Picture(std::string_view name, const TCanvasRect& box) = 0;
  // Narrows the clip region to its intersection with the box; only Restore widens it again.
  virtual void ClipRect(const TCanvasRect& box) = 0;
  virtual void Save() = 0;     // pushes clip region, font, pen and brush
  virtual void Restore() = 0;  // pops them; without a matching Save nothing happens
};

}  // namespace dodovir
