// Draws layouts element by element and keeps the loaded layout, so many pages of one layout read
// the file once.
#include "pages/Printout.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <utility>

#include "support/TextUtil.h"

namespace dodovir {

namespace {

constexpr TColor White = 0xFFFFFF;
constexpr TColor Black = 0;

bool IsTextType(std::uint16_t type) {
  return type == LayoutText || type == LayoutText2 || type == LayoutField;
}

bool IsNamedGroup(const TLayoutElement& e) {
  return e.Type == LayoutGroup && (e.Style & LayoutNamedGroup) != 0;
}

TCanvasRect NormalisedBox(const TLayoutElement& e) {
  return {std::min<int>(e.X1, e.X2), std::min<int>(e.Y1, e.Y2), std::max<int>(e.X1, e.X2),
          std::max<int>(e.Y1, e.Y2)};
}

// The number after "#"; a text that is not wholly a number is field 0.
int FieldId(std::string_view text) {
  int id = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, id);
  return ec == std::errc() && ptr == end ? id : 0;
}

bool StartsWithCheckPrefix(std::string_view name) {
  return name.size() >= 2 && SameText(name.substr(0, 2), "X_");
}

}  // namespace

// Index 0 and any index past the four-entry table give no pen; 1, 2 and 3 give solid black pens of
// widths 1, 3 and 5.
TCanvasPen LayoutPen(unsigned index) {
  static constexpr std::array<int, 4> Widths{0, 1, 3, 5};
  if (index == 0 || index >= Widths.size()) return {TPenStyle::None, 1, Black};
  return {TPenStyle::Solid, Widths[index], Black};
}

// Index 0 and any index of 9 or more give a clear brush, so the shape is outlined only; every
// other index fills solid with that table entry.
TCanvasBrush LayoutBrush(unsigned index) {
  static constexpr std::array<TColor, 9> Colors{0,        White,    0xC0C0C0, 0x808080, Black,
                                                0x0000FF, 0xFF0000, 0x00FFFF, 0x00FF00};
  if (index == 0 || index >= Colors.size()) return {TBrushStyle::Clear, Black};
  return {TBrushStyle::Solid, Colors[index]};
}

// Only the bold, underline and italic bits of the layout style reach the canvas font; any other
// style bits are dropped.
TCanvasFont LayoutCanvasFont(const TLayoutFont& font) {
  return {font.Face, LayoutFontHeight(font.Size),
          static_cast<std::uint8_t>(font.Style & (FontBold | FontUnderline | FontItalic)),
          font.Escapement, Black};
}

// Taking the smaller side as width makes the match independent of orientation, so 2970 x 2100 is
// A4 as well; Letter accepts any long side from 2790 to 2800.
TPaperKind PaperKindOf(int width, int height) {
  const int w = std::min(width, height);
  const int h = std::max(width, height);
  if (w == 2100 && h == 2970) return TPaperKind::A4;
  if (w == 2970 && h == 4200) return TPaperKind::A3;
  if (w == 1100 && h == 2200) return TPaperKind::EnvelopeDL;
  if (w == 2160 && h >= 2790 && h <= 2800) return TPaperKind::Letter;
  return TPaperKind::Custom;
}

// Example: 3 copies, collated, a driver that copies, 2 pages gives {3, 1, 1}, three runs of the
// range; with 1 page it gives {1, 1, 3}. Zero or negative copies give no runs at all.
TCopyPlan PlanCopies(int copies, bool collate, bool driverCopies, int pageCount) {
  if (copies <= 0) return {0, 1, 1};
  if (collate) {
    // Collated copies from the driver are only safe when there is a single page to repeat.
    if (driverCopies && pageCount == 1) return {1, 1, copies};
    return {copies, 1, 1};
  }
  if (driverCopies) return {1, 1, copies};
  return {1, copies, 1};
}

// Leaves the state saved, so each call must be matched by a Restore on the same canvas.
void ClipToRect(ICanvas& dc, int left, int top, int right, int bottom) {
  dc.Save();
  dc.ClipRect({left, top, right, bottom});
}

void DashedLine(ICanvas& dc, int x1, int y1, int x2, int y2, int dash) {
  if (dash <= 0) {  // a negative dash would never reach the end
    dc.Line(x1, y1, x2, y2);
    return;
  }
  if (y1 == y2 || x1 == x2) {
    const bool horizontal = y1 == y2;
    int from = horizontal ? std::min(x1, x2) : std::min(y1, y2);
    const int to = horizontal ? std::max(x1, x2) : std::max(y1, y2);
    // The position runs in long long so that adding 2 * dash near INT_MAX cannot overflow.
    // Example: 0 to 10 with dash 3 draws 0-3 and 6-9, then stops at 12.
    for (long long a = from; a <= to; a += 2LL * dash) {
      const int b = static_cast<int>(std::min<long long>(a + dash, to));
      if (horizontal)
        dc.Line(static_cast<int>(a), y1, b, y1);
      else
        dc.Line(x1, static_cast<int>(a), x1, b);
    }
    return;
  }
  // Walks the line point by point, its end point excluded, as a line-walking service does.
  const long long dx = static_cast<long long>(x2) - x1;
  const long long dy = static_cast<long long>(y2) - y1;
  const long long steps = std::max(std::llabs(dx), std::llabs(dy));
  int ax = x1;
  int ay = y1;
  bool drawing = true;
  // A dash ends once the straight-line distance from its start reaches `dash`; the walk then
  // toggles between drawing and skipping, and the last open stretch runs to the true end point.
  for (long long i = 1; i < steps; ++i) {
    const int px = x1 + static_cast<int>(std::llround(static_cast<double>(dx * i) / steps));
    const int py = y1 + static_cast<int>(std::llround(static_cast<double>(dy * i) / steps));
    if (std::hypot(px - ax, py - ay) >= dash) {
      if (drawing) dc.Line(ax, ay, px, py);
      drawing = !drawing;
      ax = px;
      ay = py;
    }
  }
  if (drawing) dc.Line(ax, ay, x2, y2);
}

int TextHeightOf(ICanvas& dc, std::string_view text) { return dc.TextExtent(text).Height; }

// LayoutName is left as it was; Install replaces it and the file overload clears it when the path
// is unusable.
void TPrintout::Unload() {
  LayoutFonts.clear();
  LayoutData.reset();
  LayoutError.clear();
  PaperWidth = LayoutDefaultPaperWidth;
  PaperHeight = LayoutDefaultPaperHeight;
}

// Name and error are recorded even when the read fails, so LayoutError explains the failure while
// LayoutData stays empty. Fonts are appended in the layout's own order, which is what lets an
// element's FontIndex index LayoutFonts.
bool TPrintout::Install(const std::string& name, TLayoutRead read) {
  LayoutName = name;
  LayoutError = std::move(read.Error);
  if (!read.Loaded) return false;
  PaperWidth = read.Layout.PaperWidth;
  PaperHeight = read.Layout.PaperHeight;
  for (const TLayoutFont& f : read.Layout.Fonts) LayoutFonts.push_back(LayoutCanvasFont(f));
  LayoutData = std::move(read.Layout);
  return true;
}

bool TPrintout::LoadLayout(const std::string& path) {
  // The cached layout is reused only if a previous load succeeded; after a failed load the same
  // path is read again.
  if (LayoutData && SameText(path, LayoutName)) return true;
  Unload();
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
    LayoutName.clear();
    return false;
  }
  return Install(path, ReadLayoutFile(path));
}

// Unlike the file overload there is no same-name shortcut: the bytes are always read again.
bool TPrintout::LoadLayout(const std::string& name, std::span<const std::uint8_t> bytes) {
  Unload();
  return Install(name, ReadLayout(bytes));
}

std::pair<int, int> TPrintout::PageRange() const {
  // Example: FromPage 0, ToPage 5, PageCount 3 gives {1, 3}; the default ToPage of 0 gives {1, 0},
  // which is empty.
  return {std::max(FromPage, 1), std::min(ToPage, PageCount)};
}

std::optional<TCanvasRect> TPrintout::FieldRect(std::string_view name) const {
  if (!LayoutData) return std::nullopt;
  for (const TLayoutElement& e : LayoutData->Elements)
    if (e.Type == LayoutField && e.Text == name) return NormalisedBox(e);
  return std::nullopt;
}

std::string TPrintout::GetLayoutFile(int) { return {}; }

std::string TPrintout::GetFieldText(int, int) { return {}; }

void TPrintout::DrawField(int, const std::string&, ICanvas&, int, int, int, int) {}

void TPrintout::PageDone(int) {}

bool TPrintout::GetFieldFlag(int, const std::string&) { return false; }

void TPrintout::DrawPage(int page) {
  if (!LayoutData || DC == nullptr) return;
  const std::vector<TLayoutElement>& elements = LayoutData->Elements;
  // The reader stopped where the file's element count ran out, so walking the list to its end
  // visits what counting would; a named group only moves the walk past its children.
  std::size_t i = 0;
  while (i < elements.size()) {
    const TLayoutElement& e = elements[i];
    std::size_t n = 1;
    // CurrentText is set only for text-like elements; shapes and groups leave it holding the
    // previous text. A "#" text asks the page for field FieldId of the rest, so "#12" is field 12
    // and "#12a" or "#" is field 0.
    if (IsTextType(e.Type)) {
      CurrentText = e.Text;
      if (e.Text.starts_with('#'))
        CurrentText = GetFieldText(page, FieldId(std::string_view(e.Text).substr(1)));
    }
    // A negative child count is taken as 0. Example: a named group at index 4 with 2 children is
    // drawn, and the walk resumes at index 7.
    if (IsNamedGroup(e)) n += static_cast<std::size_t>(std::max<int>(e.ChildCount, 0));
    DrawElement(page, e);
    i += n;
  }
}

void TPrintout::DrawElement(int page, const TLayoutElement& e) {
  ICanvas& dc = *DC;
  // The high byte of Style picks the pen and the low byte the brush, so 0x0203 means pen 2 (width
  // 3) and brush 3.
  const unsigned pen = e.Style >> 8;
  const unsigned brush = e.Style & 0xFF;
  switch (e.Type) {
    case LayoutRectangle: {
      dc.SetPen(LayoutPen(pen));
      dc.SetBrush(LayoutBrush(brush));
      // The rectangle is drawn as a polygon through its four corners, so swapped coordinates draw
      // the same box without normalising.
      const std::array<TCanvasPoint, 4> corners{
          {{e.X1, e.Y1}, {e.X2, e.Y1}, {e.X2, e.Y2}, {e.X1, e.Y2}}};
      dc.Polygon(corners);
      break;
    }
    case LayoutLine:
      dc.SetPen(LayoutPen(pen));
      dc.Line(e.X1, e.Y1, e.X2, e.Y2);
      break;
    case LayoutEllipse:
      dc.SetPen(LayoutPen(pen));
      dc.SetBrush(LayoutBrush(brush));
      dc.Ellipse({e.X1, e.Y1, e.X2, e.Y2});
      break;
    case LayoutPolygon: {
      dc.SetPen(LayoutPen(pen));
      dc.SetBrush(LayoutBrush(brush));
      std::vector<TCanvasPoint> points;
      points.reserve(e.Points.size());
      for (const TLayoutPoint& p : e.Points) points.push_back({p.X, p.Y});
      // A polygon element with no points draws nothing.
      if (!points.empty()) dc.Polygon(points);
      break;
    }
    case LayoutText:
    case LayoutText2:
      DrawText(e);
      break;
    case LayoutField: {
      const TCanvasRect box = NormalisedBox(e);
      // Check fields are answered by a flag, so a page need not draw the mark itself.
      if (StartsWithCheckPrefix(CurrentText)) {
        if (GetFieldFlag(page, CurrentText)) DrawCheckMark(dc, box);
      } else {
        DrawField(page, CurrentText, dc, box.Left, box.Top, box.Right, box.Bottom);
      }
      break;
    }
    default:  // groups draw nothing themselves
      break;
  }
}

void TPrintout::DrawText(const TLayoutElement& e) {
  // An empty text, and likewise an alignment outside the three known values, draws nothing.
  if (CurrentText.empty()) return;
  THAlign h;
  switch (e.Alignment) {
    case LayoutAlignLeft:
      h = THAlign::Left;
      break;
    case LayoutAlignRight:
      h = THAlign::Right;
      break;
    case LayoutAlignCenter:
      h = THAlign::Center;
      break;
    default:
      return;
  }
  // A font index past the loaded fonts falls back to a default-constructed font rather than
  // failing.
  TCanvasFont font = e.FontIndex < LayoutFonts.size() ? LayoutFonts[e.FontIndex] : TCanvasFont{};
  // Any non-zero low byte of the element colour makes the text white; otherwise it is black.
  font.Color = (e.Color & 0xFF) != 0 ? White : Black;
  // Rotated text runs upwards along the box's right edge, so the reference moves there.
  int x;
  int y;
  if (font.Escapement == 0) {
    y = e.Y2;
    // Unrotated text sits on the box's bottom edge. Example: X1 100 and X2 300 centred gives x
    // 200, y Y2.
    x = h == THAlign::Left ? e.X1 : h == THAlign::Right ? e.X2 : (e.X1 + e.X2) / 2;
  } else {
    x = e.X2;
    // For rotated text, Left alignment starts at Y2, the bottom, and Right ends at Y1, the top.
    y = h == THAlign::Left ? e.Y2 : h == THAlign::Right ? e.Y1 : (e.Y1 + e.Y2) / 2;
  }
  ICanvas& dc = *DC;
  dc.SetFont(font);
  // Only field texts are of unknown length; static texts were placed by hand.
  const bool clip = e.Text.starts_with('#');
  if (clip) {
    const TCanvasRect box = NormalisedBox(e);
    ClipToRect(dc, box.Left, box.Top, box.Right, box.Bottom);
  }
  dc.Text(x, y, CurrentText, h, TVAlign::Bottom);
  // Restore undoes the Save made by ClipToRect, and only then.
  if (clip) dc.Restore();
}

void TPrintout::DrawCheckMark(ICanvas& dc, const TCanvasRect& box) {
  dc.Save();
  dc.SetFont(CheckMarkFont);
  const int height = TextHeightOf(dc, "X");
  // The "X" is centred in the box with its height taken into account. Example: top 100, bottom 200
  // and height 30 give y 135.
  dc.Text((box.Left + box.Right) / 2, (box.Top + box.Bottom - height) / 2, "X", THAlign::Center);
  dc.Restore();
}

}  // namespace dodovir
