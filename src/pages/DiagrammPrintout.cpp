// Where the diagrams sit in the data sheet's "BLOCK" field.
#include "pages/DiagrammPrintout.h"

#include <algorithm>
#include <utility>

#include "i18n/Language.h"
#include "pages/Printout.h"

namespace dodovir {

namespace {

void Play(ICanvas& dc, const std::optional<TDiagramPicture>& picture, int left, int top,
          int right, int bottom) {
  // A missing picture or one without a name leaves its area blank. Otherwise the picture is
  // stretched to the given rectangle.
  if (picture && !picture->Name.empty()) dc.Picture(picture->Name, {left, top, right, bottom});
}

}  // namespace

void TDiagrammPrintout::SetDiagrams(std::optional<TDiagramPicture> characteristic,
                                    std::optional<TDiagramPicture> goodman,
                                    std::optional<TDiagramPicture> relaxationDiagram,
                                    std::optional<TDiagramPicture> relaxationTable) {
  Characteristic = std::move(characteristic);
  Goodman = std::move(goodman);
  RelaxationDiagram = std::move(relaxationDiagram);
  RelaxationTable = std::move(relaxationTable);
  // A relaxation table without a relaxation diagram adds no page. ToPage follows, so a print
  // covers every page that exists.
  PageCount = RelaxationDiagram ? 2 : 1;
  ToPage = PageCount;
}

void TDiagrammPrintout::DrawField(int page, const std::string& name, ICanvas& dc, int left,
                                  int top, int right, int bottom) {
  // Fields with any other name are left untouched here.
  if (name != "BLOCK") return;
  // This clip is paired with the Restore at the end, on every path, including a page with nothing
  // to draw.
  ClipToRect(dc, left, top, right, bottom);
  if (page == 1) {
    // Page 1: the characteristic takes a 1350 × 1100 box and the Goodman diagram a 1100 × 1100 box
    // below it, from top + 1200.
    Play(dc, Characteristic, left + 100, top + 50, left + 1450, top + 1150);
    Play(dc, Goodman, left + 100, top + 1200, left + 1200, top + 2300);
  } else if (page == 2 && RelaxationDiagram) {
    DrawRelaxationPage(dc, left, top, right);
  }
  dc.Restore();
}

void TDiagrammPrintout::DrawRelaxationPage(ICanvas& dc, int left, int top, int right) {
  dc.SetFont({"Arial", -43, FontBold, 0, 0xFF0000});
  dc.Text((left + right) / 2 - 150, top + 30, Translate(11820, "Relaxation (nach 48 h)"),
          THAlign::Center, TVAlign::Top);
  int y = top + 150;
  // The table's recorded height, scaled as the table is stretched to 1300 units wide; a height
  // beyond any paper is cut to keep the arithmetic in range.
  const long long tableHeight =
      RelaxationTable ? std::clamp(RelaxationTable->Height, 0, 100000) : 0;
  // Example: a recorded height of 87 gives h = 230, and 174 gives 460. Clamping to 0–100000 keeps
  // the product well inside long long and the quotient inside int.
  const int h = static_cast<int>(tableHeight * 230 / 87);
  if (RelaxationTable) Play(dc, RelaxationTable, left + 100, y, left + 1400, y + h);
  // Without a table h is 0, so the diagram starts at top + 200.
  y += h + 50;
  // This ends the clip of the whole field. The new clip bounds the diagram, and DrawField's final
  // Restore then ends that one.
  dc.Restore();
  ClipToRect(dc, left, y, left + 1600, y + 1100);
  Play(dc, RelaxationDiagram, left + 100, y, left + 1600, y + 1100);
}

}  // namespace dodovir
