// The page engine every printout shares: it draws a loaded layout onto a canvas and leaves the
// texts of fields, named fields and check marks to the page that derives from it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pages/LayoutFile.h"
#include "support/Canvas.h"

namespace dodovir {

// Pens and brushes of the layouts by their stored index; an index beyond the table gives none.
TCanvasPen LayoutPen(unsigned index);
TCanvasBrush LayoutBrush(unsigned index);

// The canvas font of a layout font: height from the point size, colour black.
TCanvasFont LayoutCanvasFont(const TLayoutFont& font);

enum class TPaperKind : std::uint8_t { A4, A3, EnvelopeDL, Letter, Custom };

// The paper a printer is asked for, from the layout's paper size in either orientation.
TPaperKind PaperKindOf(int width, int height);

// How copies are sent: the page range `Runs` times, each page `PageCopies` times, and the driver
// asked for `DriverCopies` copies of every page it gets.
struct TCopyPlan {
  int Runs = 0;
  int PageCopies = 1;
  int DriverCopies = 1;
  bool operator==(const TCopyPlan&) const = default;
};

// `driverCopies`: the driver prints several copies itself (or cannot tell).
TCopyPlan PlanCopies(int copies, bool collate, bool driverCopies, int pageCount);

// Saves the canvas state and clips to the box; the caller's Restore undoes both.
void ClipToRect(ICanvas& dc, int left, int top, int right, int bottom);
// A line of dashes `dash` long with gaps as long; 0 draws it solid.
void DashedLine(ICanvas& dc, int x1, int y1, int x2, int y2, int dash);
int TextHeightOf(ICanvas& dc, std::string_view text);

// Printer selection, printer settings, the print dialog and documents belong to the front end;
// it reads the print fields below, maps the paper and copies through PaperKindOf and PlanCopies,
// and calls DrawPage and PageDone for every page it prints.
class TPrintout {
 public:
  TPrintout() = default;
  virtual ~TPrintout() = default;
  TPrintout(const TPrintout&) = delete;
  TPrintout& operator=(const TPrintout&) = delete;

  std::string DocTitle = "DODOVIR";  // names the print job; the front end sets its title
  std::string OutputFile;            // "FILE:" when printing to a file
  std::int32_t PageCount = 1;
  std::int32_t FromPage = 1;
  std::int32_t ToPage = 0;
  std::int32_t Copies = 1;
  bool Collate = false;
  std::int16_t PrintQuality = 0;  // 0: the driver's default
  std::int16_t YResolution = 0;   // 0: the driver's default
  std::uint8_t Duplex = 0;        // 0 simplex, 1 vertical, 2 horizontal
  bool ColorPrint = false;
  std::int32_t PaperWidth = LayoutDefaultPaperWidth;
  std::int32_t PaperHeight = LayoutDefaultPaperHeight;
  std::int32_t Scale = 100;      // percent
  std::int16_t PaperSource = 7;  // automatic bin selection

  std::string LayoutName;                // path of the loaded layout
  std::vector<TCanvasFont> LayoutFonts;  // created once per load
  std::optional<TLayout> LayoutData;     // none: nothing is drawn
  std::string LayoutError;               // why the last load stopped short; empty if it did not
  std::string CurrentText;               // the text of the element being drawn
  ICanvas* DC = nullptr;                 // where DrawPage draws; the caller sets it

  // Font of the "X" of a ticked check field.
  TCanvasFont CheckMarkFont{"Arial", -27, FontBold, 0, 0};

  // The same path (ignoring case) while a layout is loaded does nothing. False when the file is
  // missing or not a layout of version 3 or 4; a damaged file keeps what was read before the
  // damage and says why in LayoutError. Without a layout the paper is A4 portrait.
  bool LoadLayout(const std::string& path);
  // As LoadLayout with the file's bytes; `name` takes the place of the path.
  bool LoadLayout(const std::string& name, std::span<const std::uint8_t> bytes);

  // The pages first..last of FromPage..ToPage that exist; first > last when none does.
  std::pair<int, int> PageRange() const;

  // The normalised box of the first named field of that name, for a page that must know how
  // much room a field gives before it draws (the report's page height in "BLOCK").
  std::optional<TCanvasRect> FieldRect(std::string_view name) const;

  virtual std::string GetLayoutFile(int page);
  // Draws the loaded layout's elements for `page` into DC.
  virtual void DrawPage(int page);
  // The text of a "#" field; the base has none.
  virtual std::string GetFieldText(int page, int id);
  // Draws a named field into its box (normalised); the base draws nothing.
  virtual void DrawField(int page, const std::string& name, ICanvas& dc, int left, int top,
                         int right, int bottom);
  virtual void PageDone(int page);
  // Whether a check field ("X_" + name, any letter case) is ticked; the base ticks none.
  virtual bool GetFieldFlag(int page, const std::string& name);

 private:
  void Unload();
  bool Install(const std::string& name, TLayoutRead read);
  void DrawElement(int page, const TLayoutElement& e);
  void DrawText(const TLayoutElement& e);
  void DrawCheckMark(ICanvas& dc, const TCanvasRect& box);
};

}  // namespace dodovir
