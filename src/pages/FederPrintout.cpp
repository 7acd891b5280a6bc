// The data sheet's header texts and the report page in its "BLOCK" field.
#include "pages/FederPrintout.h"

#include <utility>

#include "i18n/GlobalTexts.h"
#include "i18n/Language.h"
#include "model/BlockReport.h"
#include "support/ProgramDir.h"

namespace dodovir {

// Indexes 0 to 3 give the four header address lines in the current language, each with a built-in
// text used as fallback. Any other index gives an empty string, so GetFieldText's ids 105 to 108
// cover exactly these lines.
std::string CompanyLine(int index) {
  switch (index) {
    case 0:
      return Translate(13000, "Tarvelin & Co.");
    case 1:
      return Translate(13001, "Industriestraße 12");
    case 2:
      return Translate(13002, "D-12345 Musterstadt");
    case 3:
      return Translate(13003, "www.tarvelin.example");
    default:
      return {};
  }
}

void TFederPrintout::Setup(std::string fileVersion, std::string customer, std::string drawingNo,
                           std::string remark, std::string fileName, TFederReport* report) {
  FileVersion = std::move(fileVersion);
  Customer = std::move(customer);
  DrawingNo = std::move(drawingNo);
  Remark = std::move(remark);
  FileName = std::move(fileName);
  Report = report;
  // A printout without a report still has one page, which carries only the header.
  PageCount = 1;
  if (Report != nullptr) {
    // The layout must be loaded before FieldRect can find the "BLOCK" field in it. GetLayoutFile
    // ignores its page argument.
    LoadLayout(GetLayoutFile(1));
    // Only a box with positive height is used. For example, Top 200 and Bottom 2600 give 2400 for
    // both the first page and later pages. These heights are set before CountPages so that
    // pagination uses them.
    if (const auto box = FieldRect("BLOCK"); box && box->Bottom > box->Top) {
      Report->FirstPageHeight = box->Bottom - box->Top;
      Report->PageHeight = box->Bottom - box->Top;
    }
    PageCount = Report->CountPages();
  }
  // The print range covers every page.
  FromPage = 1;
  ToPage = PageCount;
}

std::string TFederPrintout::GetLayoutFile(int) {
  // The name is appended to the directory with no separator added.
  return (LayoutDir.empty() ? ProgramDir() : LayoutDir) + DataSheetLayoutName;
}

std::string TFederPrintout::GetFieldText(int page, int id) {
  switch (id) {
    case 100:
      return "Vers. 8.1 / " + FileVersion;
    case 101: {
      if (Report == nullptr) return {};
      const std::string pages = std::to_string(page) + "/" + std::to_string(PageCount);
      // Kinds 1 and 2 index ReportKindName. For page 2 of 5, kind 1 gives its name, three spaces
      // and "2/5", while any other kind gives "2 / 5".
      if (Report->Kind == 1 || Report->Kind == 2)
        return GlobalTexts().ReportKindName[Report->Kind] + "   " + pages;
      return std::to_string(page) + " / " + std::to_string(PageCount);
    }
    case 102:
      return FormatDateTime("DD.MM.YY  HH:NN", TimeShown());
    case 103:
      return FileName;
    case 105:
    case 106:
    case 107:
    case 108:
      return CompanyLine(id - 105);
    case 111:
      return Customer;
    case 112:
      return DrawingNo;
    case 113:
      return Remark;
    default:
      return CurrentText;  // still the element's own text, "#" and number
  }
}

void TFederPrintout::DrawField(int page, const std::string& name, ICanvas& dc, int left, int top,
                               int right, int bottom) {
  // Every field except "BLOCK" is left to the layout's own drawing. Without a report, "BLOCK"
  // stays empty.
  if (name != "BLOCK" || Report == nullptr) return;
  ClipToRect(dc, left, top, right, bottom);
  Report->DrawPage(dc, page, top, left);
  // Restore follows the report's drawing so the clip to this box does not carry over to later
  // fields.
  dc.Restore();
}

}  // namespace dodovir
