// Pagination and drawing of the block report; the column layout and the decimal-comma alignment
// of numbers live here and nowhere else.
#include "model/BlockReport.h"

#include <utility>

#include "model/Cells.h"
#include "support/Cp1252.h"
#include "support/NumberText.h"

namespace dodovir {

namespace {

// Draw uses this grey as the brush colour whenever an entry's Color is 0. A title square in a
// black section is therefore filled grey, while a coloured section fills it with its own colour.
constexpr TColor TitleGrey = 0xA0A0A0;  // fill of title squares in black sections
// Selected in place of the shared brush for entries whose BrushStyle is Clear. Their marker is
// then drawn without the shared fill colour.
constexpr TCanvasBrush NullBrush{TBrushStyle::Clear, 0};

// The first `limit` characters of UTF-8 text; a malformed byte counts as one character, so the
// cut never splits a well-formed one.
std::string CutToCharacters(std::string_view text, std::size_t limit) {
  // Each pass decodes one character and advances pos past it. With limit 2 and "äbc", where ä
  // takes two bytes, pos ends at 3 and the result is "äb". Shorter text is returned whole.
  std::size_t pos = 0;
  char32_t cp;
  for (std::size_t n = 0; n < limit && pos < text.size(); ++n) DecodeUtf8(text, pos, cp);
  return std::string(text.substr(0, pos));
}

// An empty text draws no pixels; leaving it out keeps recorded pages free of noise.
void TextAt(ICanvas& dc, int x, int y, std::string_view text, THAlign h = THAlign::Left) {
  if (!text.empty()) dc.Text(x, y, text, h);
}

template <class T>
std::vector<const T*> NodesOf(const TLinkList& list) {
  std::vector<const T*> out;
  TListNode* c;
  list.First(c);
  while (list.Next(c))
    if (const auto* n = dynamic_cast<const T*>(c)) out.push_back(n);
  return out;
}

// The one pagination rule of counting and drawing: visit(block, page, y) for every block until
// it returns false; the result is the number of pages begun.
template <class Visit>
int Paginate(const TBlockReport& report, int top, Visit&& visit) {
  // pages starts at 0, so the first block always opens page 1.
  int pages = 0;
  long long y = top;  // 64 bits: the sum of many blocks must not wrap
  TListNode* c;
  report.First(c);
  while (report.Next(c)) {
    auto* block = dynamic_cast<TReportBlock*>(c);
    if (block == nullptr) continue;
    // While the count is 0 or 1, the next block is tested against page 1's height; from page 2 on,
    // PageHeight applies.
    const long long limit = pages <= 1 ? report.FirstPageHeight : report.PageHeight;
    y += block->SpaceBefore;
    // A block that would cross the limit starts a new page at top, which drops its SpaceBefore. A
    // block taller than the limit still gets a fresh page and is placed there whole. Example with
    // top 0, limit 2460 and three blocks of heights 1000, 1000 and 500, each with SpaceBefore 32:
    // the first opens page 1 at 0, the second fits at 1032 (ending at 2032), and the third would
    // reach 2564, so it opens page 2 at 0.
    if (pages == 0 || y + block->Height > top + limit) {
      ++pages;
      y = top;
    }
    // A false result stops the walk early; DrawPage uses this to stop once it is past the
    // requested page.
    if (!visit(*block, pages, static_cast<int>(y))) break;
    y += block->Height;
  }
  return pages;
}

}  // namespace

// A function-local static created on first use: one font is shared by every report and every line.
// Each TBlockEntry::Draw overwrites its style and colour, so one line's settings never reach the
// next.
TCanvasFont& ReportFont() {
  static TCanvasFont font{"Arial", 42, 0, 0, 0};
  return font;
}

TCanvasPen& ReportPen() {
  static TCanvasPen pen{TPenStyle::Solid, 1, 0};
  return pen;
}

TCanvasBrush& ReportBrush() {
  static TCanvasBrush brush{TBrushStyle::Solid, 0x808080};
  return brush;
}

// A value outside the enum falls through to "entry", the same name as TEntryKind::Entry.
std::string_view EntryKindName(TEntryKind kind) {
  switch (kind) {
    case TEntryKind::Title:
      return "title";
    case TEntryKind::TitleExt:
      return "title-ext";
    case TEntryKind::Entry:
      return "entry";
    case TEntryKind::Strg:
      return "text";
    case TEntryKind::StrgExt:
      return "text-ext";
    case TEntryKind::Num:
      return "number";
    case TEntryKind::NumZero:
      return "number-zero";
  }
  return "entry";
}

// ---- blocks

void TReportBlock::Measure() { Height = 0; }

// A bare block draws nothing; entries and list blocks override this.
void TReportBlock::Draw(ICanvas&, int, int) {}

// ---- entries

TBlockEntry::TBlockEntry(std::int32_t height, std::int32_t spaceBefore, std::uint8_t fontStyle,
                         TBrushStyle brushStyle)
    : FontStyle(fontStyle), BrushStyle(brushStyle), LineHeight_(height) {
  // Height is set here as well, so a line has its height even before Measure runs.
  Height = height;
  SpaceBefore = spaceBefore;
}

// Height is a public field; measuring resets it to the height the class fixed in its constructor.
void TBlockEntry::Measure() { Height = LineHeight_; }

// The shared font, pen and brush are rewritten before every line. Skipping this would let a red
// section's colour or a title's bold style carry over to the following lines.
void TBlockEntry::Draw(ICanvas& dc, int x, int y) {
  TCanvasFont& font = ReportFont();
  font.Style = FontStyle;
  font.Color = Color;  // also the text colour
  ReportPen().Color = Color;
  ReportBrush().Style = BrushStyle;
  // Colour 0 (black) gets the grey fill; any other colour, such as red 255, fills with itself.
  ReportBrush().Color = Color != 0 ? Color : TitleGrey;
  dc.SetFont(font);
  dc.SetPen(ReportPen());
  dc.SetBrush(BrushStyle == TBrushStyle::Clear ? NullBrush : ReportBrush());
  Paint(dc, x, y);
}

void TBlockEntry::Paint(ICanvas&, int, int) {}

// Only Color is filled here. Each subclass starts from its parent's fields and then overwrites
// Kind, so the most derived class sets the final kind.
TEntryFields TBlockEntry::Fields() const {
  TEntryFields f;
  f.Color = Color;
  return f;
}

// Integer division centres the square. For a title of height 42, top is y + 6 and the square spans
// y+6..y+36; for an entry of height 40, it starts at y + 5.
void TBlockEntry::PaintMarker(ICanvas& dc, int x, int y) const {
  const int top = y + (Height - ReportMarkerSize) / 2;
  dc.Rectangle({x, top, x + ReportMarkerSize, top + ReportMarkerSize});
}

// A title line has height 42, 32 above it, a bold font and a solid brush, so its marker square is
// filled.
TTitleEntry::TTitleEntry(std::string title)
    : TBlockEntry(42, 32, FontBold, TBrushStyle::Solid), Title(std::move(title)) {}

void TTitleEntry::Paint(ICanvas& dc, int x, int y) {
  PaintMarker(dc, x, y);
  TextAt(dc, x + ReportLabelColumn, y, Title);
}

TEntryFields TTitleEntry::Fields() const {
  TEntryFields f = TBlockEntry::Fields();
  f.Kind = TEntryKind::Title;
  f.Marker = true;
  f.Caption = Title;
  return f;
}

TTitleEntryExt::TTitleEntryExt(std::string title, std::string extraText)
    : TTitleEntry(std::move(title)), ExtraText(std::move(extraText)) {}

void TTitleEntryExt::Paint(ICanvas& dc, int x, int y) {
  TTitleEntry::Paint(dc, x, y);
  TextAt(dc, x + ReportSymbolColumn, y, ExtraText);
}

TEntryFields TTitleEntryExt::Fields() const {
  TEntryFields f = TTitleEntry::Fields();
  f.Kind = TEntryKind::TitleExt;
  f.Text = ExtraText;
  return f;
}

// A plain line has height 40, 15 above it, normal style and a clear brush, so its marker is drawn
// with the null brush.
TEntry::TEntry(std::string caption)
    : TBlockEntry(40, 15, 0, TBrushStyle::Clear), Caption(std::move(caption)) {}

void TEntry::Paint(ICanvas& dc, int x, int y) {
  if (Marker) PaintMarker(dc, x, y);
  TextAt(dc, x + ReportLabelColumn, y, Caption);
}

TEntryFields TEntry::Fields() const {
  TEntryFields f = TBlockEntry::Fields();
  f.Kind = TEntryKind::Entry;
  f.Marker = Marker;
  f.Caption = Caption;
  return f;
}

// Only Text is cut, to ReportTextLimit (60) characters; the caption and the centred text are kept
// whole.
TStrgEntry::TStrgEntry(std::string caption, std::string_view text, std::string centerText)
    : TEntry(std::move(caption)),
      Text(CutToCharacters(text, ReportTextLimit)),
      CenterText(std::move(centerText)) {}

void TStrgEntry::Paint(ICanvas& dc, int x, int y) {
  TEntry::Paint(dc, x, y);
  TextAt(dc, x + ReportSymbolColumn, y, Text);
  TextAt(dc, x + ReportValueColumn, y, CenterText, THAlign::Center);
}

TEntryFields TStrgEntry::Fields() const {
  TEntryFields f = TEntry::Fields();
  f.Kind = TEntryKind::Strg;
  f.Text = Text;
  f.CenterText = CenterText;
  return f;
}

TStrgEntryExt::TStrgEntryExt(std::string caption, std::string_view text, std::string centerText)
    : TStrgEntry(std::move(caption), text, std::move(centerText)) {
  // With the marker cleared, a continuation line shows no square in front of its caption.
  Marker = false;
}

TEntryFields TStrgEntryExt::Fields() const {
  TEntryFields f = TStrgEntry::Fields();
  f.Kind = TEntryKind::StrgExt;
  return f;
}

// Only the symbol is cut, to ReportSymbolLimit (10) characters, because it must fit between the
// symbol and value columns.
TNumEntry::TNumEntry(std::string caption, std::string_view symbol, double value, double tolerance,
                     std::int32_t decimals, std::string unitText, std::string prefix)
    : TEntry(std::move(caption)),
      Symbol(CutToCharacters(symbol, ReportSymbolLimit)),
      Value(value),
      Tolerance(tolerance),
      Decimals(decimals),
      UnitText(std::move(unitText)),
      Prefix(std::move(prefix)) {}

std::string TNumEntry::ValueText() const {
  // Only a hidden zero becomes "-"; with ShowZero true, a zero is formatted like any other number.
  if (!ShowZero && Value == 0.0) return "-";
  std::string s = Prefix + FloatToStrDec(Value, Decimals, ',');
  // A tolerance of 0 or below adds nothing. With Value 12.5, Tolerance 0.25 and Decimals 2, the
  // result is "12,50 ±0,25", and Prefix goes before the number.
  if (Tolerance > 0) s += " ±" + FloatToStrDec(Tolerance, Decimals, ',');
  return s;
}

void TNumEntry::Paint(ICanvas& dc, int x, int y) {
  TEntry::Paint(dc, x, y);
  TextAt(dc, x + ReportSymbolColumn, y, Symbol);
  const int column = x + ReportValueColumn;
  const std::string s = ValueText();
  // The "-" of a hidden zero starts at the value column, left-aligned, because it has no comma to
  // align on.
  if (!ShowZero && Value == 0.0) {
    TextAt(dc, column, y, s);
  } else if (const auto comma = s.find(','); comma != std::string::npos) {
    // Integer part ends and the comma starts at the column, so the commas of all lines align.
    TextAt(dc, column, y, std::string_view(s).substr(comma));
    // For "12,50 ±0,25", ",50 ±0,25" runs rightwards from the column and "12" ends at it; a prefix
    // belongs to the right-aligned part.
    TextAt(dc, column, y, std::string_view(s).substr(0, comma), THAlign::Right);
  } else {
    // Text without a comma, for example with Decimals 0, ends at the value column, where the
    // integer parts of comma-aligned lines end.
    TextAt(dc, column, y, s, THAlign::Right);
  }
  TextAt(dc, x + ReportUnitColumn, y, UnitText);
}

TEntryFields TNumEntry::Fields() const {
  TEntryFields f = TEntry::Fields();
  f.Kind = TEntryKind::Num;
  f.Symbol = Symbol;
  f.Value = Value;
  f.Tolerance = Tolerance;
  f.Decimals = Decimals;
  f.UnitText = UnitText;
  f.Prefix = Prefix;
  f.ValueText = ValueText();
  return f;
}

TNumEntryZero::TNumEntryZero(std::string caption, std::string_view symbol, double value,
                             double tolerance, std::int32_t decimals, std::string unitText)
    : TNumEntry(std::move(caption), symbol, value, tolerance, decimals, std::move(unitText), {}) {
  // With ShowZero false, a value of exactly 0.0 is shown as "-".
  ShowZero = false;
}

TEntryFields TNumEntryZero::Fields() const {
  TEntryFields f = TNumEntry::Fields();
  f.Kind = TEntryKind::NumZero;
  return f;
}

// ---- list blocks

void TListBlock::Measure() {
  // The first entry's gap becomes the block's own SpaceBefore, so Paginate can drop it at a page
  // top; the later gaps count in Height. A title (42, gap 32) and two entries (40, gap 15) give
  // SpaceBefore 32 and Height 42+15+40+15+40 = 152. An empty list gives 0 for both.
  Height = 0;
  SpaceBefore = 0;
  bool first = true;
  TListNode* c;
  Entries.First(c);
  while (Entries.Next(c)) {
    auto* entry = dynamic_cast<TReportBlock*>(c);
    if (entry == nullptr) continue;
    entry->Measure();
    if (first)
      SpaceBefore = entry->SpaceBefore;
    else
      Height += entry->SpaceBefore;
    Height += entry->Height;
    first = false;
  }
}

// Mirrors Measure: the first entry's gap is skipped because the y passed in already includes it.
// Heights are those of the last Measure.
void TListBlock::Draw(ICanvas& dc, int x, int y) {
  bool first = true;
  TListNode* c;
  Entries.First(c);
  while (Entries.Next(c)) {
    auto* entry = dynamic_cast<TReportBlock*>(c);
    if (entry == nullptr) continue;
    if (!first) y += entry->SpaceBefore;
    entry->Draw(dc, x, y);
    y += entry->Height;
    first = false;
  }
}

TTitleEntry& TListBlock::AddTitle(std::string title) {
  // make_unique never yields null here, so dereferencing AddEntry's result is valid.
  return *AddEntry(std::make_unique<TTitleEntry>(std::move(title)));
}

TTitleEntryExt& TListBlock::AddTitleExt(std::string title, std::string extraText) {
  return *AddEntry(std::make_unique<TTitleEntryExt>(std::move(title), std::move(extraText)));
}

TStrgEntry& TListBlock::AddStrg(std::string caption, std::string_view text,
                                std::string centerText) {
  return *AddEntry(std::make_unique<TStrgEntry>(std::move(caption), text, std::move(centerText)));
}

TStrgEntryExt& TListBlock::AddStrgExt(std::string caption, std::string_view text,
                                      std::string centerText) {
  return *AddEntry(
      std::make_unique<TStrgEntryExt>(std::move(caption), text, std::move(centerText)));
}

TNumEntry& TListBlock::AddNum(std::string caption, std::string_view symbol, double value,
                              double tolerance, std::int32_t decimals, std::string unitText,
                              std::string prefix) {
  return *AddEntry(std::make_unique<TNumEntry>(std::move(caption), symbol, value, tolerance,
                                               decimals, std::move(unitText), std::move(prefix)));
}

TNumEntryZero& TListBlock::AddNumZero(std::string caption, std::string_view symbol, double value,
                                      double tolerance, std::int32_t decimals,
                                      std::string unitText) {
  return *AddEntry(std::make_unique<TNumEntryZero>(std::move(caption), symbol, value, tolerance,
                                                   decimals, std::move(unitText)));
}

// Forwards the cell's caption, symbol and value; the symbol is cut like any other.
TNumEntry& TListBlock::AddNum(const TFloatCtrl& cell, double tolerance, std::int32_t decimals,
                              std::string unitText, std::string prefix) {
  return AddNum(cell.Caption, cell.Symbol, cell.Value, tolerance, decimals, std::move(unitText),
                std::move(prefix));
}

TNumEntryZero& TListBlock::AddNumZero(const TFloatCtrl& cell, double tolerance,
                                      std::int32_t decimals, std::string unitText) {
  return AddNumZero(cell.Caption, cell.Symbol, cell.Value, tolerance, decimals,
                    std::move(unitText));
}

std::vector<const TBlockEntry*> TListBlock::EntryList() const {
  return NodesOf<TBlockEntry>(Entries);
}

// Only the entries present now are coloured; an entry added afterwards keeps Color 0.
void TBereichBlock::SetColor(TColor color) {
  TListNode* c;
  Entries.First(c);
  while (Entries.Next(c))
    if (auto* entry = dynamic_cast<TBlockEntry*>(c)) entry->Color = color;
}

// ---- report

TBlockReport::TBlockReport(std::int32_t pageHeight)
    : PageHeight(pageHeight), FirstPageHeight(pageHeight) {}

TBlockReport::TBlockReport(std::int32_t firstPageHeight, std::int32_t pageHeight)
    : PageHeight(pageHeight), FirstPageHeight(firstPageHeight) {}

// Every block is measured first, then paginated with a visitor that never stops, so the result is
// the total page count. It has to run again after the report changes.
int TBlockReport::CountPages() {
  TListNode* c;
  First(c);
  while (Next(c))
    if (auto* block = dynamic_cast<TReportBlock*>(c)) block->Measure();
  return Paginate(*this, 0, [](TReportBlock&, int, int) { return true; });
}

// Uses the same pagination walk as CountPages, so page breaks match the counted ones. Blocks on
// earlier pages are only stepped over, and a page of 0 or past the count draws nothing.
void TBlockReport::DrawPage(ICanvas& dc, int page, int top, int left) {
  Paginate(*this, top, [&](TReportBlock& block, int blockPage, int y) {
    if (blockPage > page) return false;
    if (blockPage == page) block.Draw(dc, left, y);
    return true;
  });
}

TBereichBlock& TBlockReport::AddSection() {
  // The block is appended to this list, which holds the report's blocks.
  auto* block = new TBereichBlock;
  Append(block);
  return *block;
}

TBereichBlock& TBlockReport::AddSection(std::string title) {
  TBereichBlock& block = AddSection();
  block.AddTitle(std::move(title));
  return block;
}

TBereichBlock& TBlockReport::AddSection(std::string title, std::string extraText) {
  TBereichBlock& block = AddSection();
  block.AddTitleExt(std::move(title), std::move(extraText));
  return block;
}

std::vector<const TReportBlock*> TBlockReport::Blocks() const {
  return NodesOf<TReportBlock>(*this);
}

// The standard spring report uses 2460 as the height of page 1 and of every later page.
TFederReport::TFederReport() : TBlockReport(2460) {}

}  // namespace dodovir
