// The result report of a spring: sections of lines in fixed columns, paginated and drawn one page
// at a time on a canvas in 0.1 mm units.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/LinkList.h"
#include "support/Canvas.h"

namespace dodovir {

class TFloatCtrl;

// Columns of a line, from the left edge of the drawing area.
inline constexpr int ReportMarkerSize = 30;
inline constexpr int ReportLabelColumn = 50;
inline constexpr int ReportSymbolColumn = 910;
inline constexpr int ReportValueColumn = 1260;  // numbers line up on their decimal comma here
inline constexpr int ReportUnitColumn = 1510;
inline constexpr std::size_t ReportTextLimit = 60;    // characters of TStrgEntry::Text
inline constexpr std::size_t ReportSymbolLimit = 10;  // characters of TNumEntry::Symbol

// The drawing state every line sets before it paints; one set for the whole run.
TCanvasFont& ReportFont();
TCanvasPen& ReportPen();
TCanvasBrush& ReportBrush();

class TReportBlock : public TListNode {
public:
  std::int32_t Height = 0;       // set by Measure
  std::int32_t SpaceBefore = 0;  // dropped when the block opens a page

  virtual void Measure();
  virtual void Draw(ICanvas& dc, int x, int y);
};

enum class TEntryKind : std::uint8_t { Title, TitleExt, Entry, Strg, StrgExt, Num, NumZero };

// "title", "title-ext", "entry", "text", "text-ext", "number", "number-zero".
std::string_view EntryKindName(TEntryKind kind);

// What a line shows, flattened so the command line can print a report without knowing classes.
// Titles put their title in Caption and their second text in Text.
struct TEntryFields {
  TEntryKind Kind = TEntryKind::Entry;
  TColor Color = 0;
  bool Marker = false;
  std::string Caption;
  std::string Symbol;
  std::string Text;
  std::string CenterText;
  double Value = 0;
  double Tolerance = 0;
  std::int32_t Decimals = 0;
  std::string UnitText;
  std::string Prefix;
  std::string ValueText;  // the number as the page shows it ("12,50 ±0,25", "-"); empty if none
};

class TBlockEntry : public TReportBlock {
public:
  TColor Color = 0;            // 0 black, 255 red
  std::uint8_t FontStyle = 0;  // TFontStyle bits
  TBrushStyle BrushStyle = TBrushStyle::Solid;

  // A line's height is fixed by its class; measuring restores it.
  void Measure() override;
  // Sets the shared font, pen and brush to this line's colour and style, then paints.
  void Draw(ICanvas& dc, int x, int y) override;
  virtual void Paint(ICanvas& dc, int x, int y);
  virtual TEntryFields Fields() const;

protected:
  TBlockEntry(std::int32_t height, std::int32_t spaceBefore, std::uint8_t fontStyle,
              TBrushStyle brushStyle);
  // The 30 × 30 square centred vertically in the line.
  void PaintMarker(ICanvas& dc, int x, int y) const;

private:
  std::int32_t LineHeight_;
};

class TTitleEntry : public TBlockEntry {
public:
  explicit TTitleEntry(std::string title);
  std::string Title;
  void Paint(ICanvas& dc, int x, int y) override;
  TEntryFields Fields() const override;
};

class TTitleEntryExt : public TTitleEntry {
public:
  TTitleEntryExt(std::string title, std::string extraText);
  std::string ExtraText;
  void Paint(ICanvas& dc, int x, int y) override;
  TEntryFields Fields() const override;
};

class TEntry : public TBlockEntry {
public:
  explicit TEntry(std::string caption);
  bool Marker = true;
  std::string Caption;
  void Paint(ICanvas& dc, int x, int y) override;
  TEntryFields Fields() const override;
};

class TStrgEntry : public TEntry {
public:
  // `text` is cut to ReportTextLimit characters.
  TStrgEntry(std::string caption, std::string_view text, std::string centerText);
  std::string Text;
  std::string CenterText;  // centred on the value column; nothing when empty
  void Paint(ICanvas& dc, int x, int y) override;
  TEntryFields Fields() const override;
};

// A continuation line: no marker.
class TStrgEntryExt : public TStrgEntry {
public:
  TStrgEntryExt(std::string caption, std::string_view text, std::string centerText);
  TEntryFields Fields() const override;
};

class TNumEntry : public TEntry {
public:
  // `symbol` is cut to ReportSymbolLimit characters.
  TNumEntry(std::string caption, std::string_view symbol, double value, double tolerance,
            std::int32_t decimals, std::string unitText, std::string prefix);
  bool ShowZero = true;
  std::string Symbol;
  double Value = 0;
  double Tolerance = 0;  // shown as " ±" and the tolerance when > 0
  std::int32_t Decimals = 0;
  std::string UnitText;
  std::string Prefix;

  // "-" for a hidden zero, else prefix, number and tolerance with decimal commas.
  std::string ValueText() const;
  void Paint(ICanvas& dc, int x, int y) override;
  TEntryFields Fields() const override;
};

// Zero is shown as "-".
class TNumEntryZero : public TNumEntry {
public:
  TNumEntryZero(std::string caption, std::string_view symbol, double value, double tolerance,
                std::int32_t decimals, std::string unitText);
  TEntryFields Fields() const override;
};

class TListBlock : public TReportBlock {
public:
  TLinkList Entries;  // of TBlockEntry, owned

  // Height: the entries and the gaps between them; SpaceBefore: the first entry's.
  void Measure() override;
  void Draw(ICanvas& dc, int x, int y) override;

  // Appends and owns the entry; a null entry is ignored and gives null.
  template <std::derived_from<TBlockEntry> T>
  T* AddEntry(std::unique_ptr<T> entry) {
    T* e = entry.release();
    Entries.Append(e);
    return e;
  }

  TTitleEntry& AddTitle(std::string title);
  TTitleEntryExt& AddTitleExt(std::string title, std::string extraText);
  TStrgEntry& AddStrg(std::string caption, std::string_view text, std::string centerText = {});
  TStrgEntryExt& AddStrgExt(std::string caption, std::string_view text,
                            std::string centerText = {});
  TNumEntry& AddNum(std::string caption, std::string_view symbol, double value, double tolerance,
                    std::int32_t decimals, std::string unitText, std::string prefix = {});
  TNumEntryZero& AddNumZero(std::string caption, std::string_view symbol, double value,
                            double tolerance, std::int32_t decimals, std::string unitText);
  // The cell's caption, symbol and value.
  TNumEntry& AddNum(const TFloatCtrl& cell, double tolerance, std::int32_t decimals,
                    std::string unitText, std::string prefix = {});
  TNumEntryZero& AddNumZero(const TFloatCtrl& cell, double tolerance, std::int32_t decimals,
                            std::string unitText);

  std::vector<const TBlockEntry*> EntryList() const;
};

// A section of the spring report.
class TBereichBlock : public TListBlock {
public:
  // Colours the entries it holds now; the message section is red (255).
  void SetColor(TColor color);
};

// Blocks in order, owned; pages hold whole blocks.
class TBlockReport : public TLinkList {
public:
  explicit TBlockReport(std::int32_t pageHeight);
  TBlockReport(std::int32_t firstPageHeight, std::int32_t pageHeight);

  std::int32_t PageHeight;       // usable height of pages 2, 3, ...
  std::int32_t FirstPageHeight;  // usable height of page 1

  // Measures every block and paginates; must run after building and before DrawPage.
  int CountPages();
  // Draws page `page` (1-based) with heights of the last CountPages; leaves the report's font,
  // pen and brush selected. A page that does not exist draws nothing.
  virtual void DrawPage(ICanvas& dc, int page, int top, int left);

  // Appends a section: without a title, with a title, or with a title and a second text.
  TBereichBlock& AddSection();
  TBereichBlock& AddSection(std::string title);
  TBereichBlock& AddSection(std::string title, std::string extraText);

  std::vector<const TReportBlock*> Blocks() const;
};

class TFederReport : public TBlockReport {
public:
  TFederReport();
  // 0 standard report, 1 production sheet, 2 control sheet; chooses what BuildReport includes.
  std::uint8_t Kind = 0;
};

}  // namespace dodovir
