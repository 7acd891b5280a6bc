// The spring data sheet: the block report drawn page by page into a layout that carries the
// program, date, file and maker's header around it.
#pragma once

#include <string>

#include "pages/Printout.h"
#include "support/DateTime.h"

namespace dodovir {

class TFederReport;

// The maker's address lines of every data sheet header (0..3), in the current language.
std::string CompanyLine(int index);

// The layout file of every data sheet page.
inline constexpr const char* DataSheetLayoutName = "DODOVIR.QSF";

class TFederPrintout : public TPrintout {
 public:
  std::string FileVersion;
  std::string Customer;
  std::string DrawingNo;
  std::string Remark;
  std::string FileName;            // without directory
  TFederReport* Report = nullptr;  // not owned; none prints the header alone

  std::string LayoutDir;    // where the layout lies; empty: the program directory
  TDateTime PrintTime = 0;  // the time the header shows; 0: the time of drawing

  // Stores the texts and the report. The report is paginated into the layout's "BLOCK" field
  // (the layout is loaded for that, unless already loaded) so that no page is cut at the field's
  // edge; without the field it keeps its own page heights. PageCount and ToPage: its page count,
  // or 1 without a report.
  void Setup(std::string fileVersion, std::string customer, std::string drawingNo,
             std::string remark, std::string fileName, TFederReport* report);

  std::string GetLayoutFile(int page) override;
  std::string GetFieldText(int page, int id) override;
  // "BLOCK" draws the report's page, clipped to the box.
  void DrawField(int page, const std::string& name, ICanvas& dc, int left, int top, int right,
                 int bottom) override;

 protected:
  TDateTime TimeShown() const { return PrintTime != 0 ? PrintTime : Now(); }
};

}  // namespace dodovir
