// Loads each page's layout before drawing it, since a printout may use a layout per page.
#include "render/PrintoutPdf.h"

#include "pages/Printout.h"
#include "pages/PrintoutDIN.h"

namespace dodovir {

bool WritePrintoutPdf(TPrintout& printout, const std::string& path, const TPdfInfo& info,
                      const TPictureMap* pictures, std::string& reason) {
  reason.clear();
  TPdfDocument pdf(path, pictures);
  pdf.Info = info;
  // Every exit puts this canvas back, so the printout never keeps a pointer into the finished
  // document.
  ICanvas* const previous = printout.DC;
  const auto [first, last] = printout.PageRange();
  for (int page = first; page <= last; ++page) {
    const std::string layout = printout.GetLayoutFile(page);
    // Unlike printing, a layout that fails to load aborts. Finish is never reached then, so no
    // file is written.
    if (!printout.LoadLayout(layout)) {
      printout.DC = previous;
      reason = layout.empty() ? "no layout for page " + std::to_string(page)
                              : "cannot read the layout file '" + layout + "'";
      if (!printout.LayoutError.empty()) reason += ": " + printout.LayoutError;
      return false;
    }
    // This canvas is valid only until the next BeginPage or Finish, which is why DC is reset
    // before Finish.
    printout.DC = &pdf.BeginPage();
    printout.DrawPage(page);
    printout.PageDone(page);
  }
  printout.DC = previous;
  return pdf.Finish(reason);
}

TPictureMap FormSheetPictures(TPrintoutDIN& printout) {
  TPictureMap pictures;
  if (!printout.HasPicture) return pictures;
  QImage image(QString::fromStdString(printout.PicturePath()));
  // A null image means the file could not be read or decoded. HasPicture is cleared, so the box
  // reports the picture as missing.
  if (image.isNull()) {
    printout.HasPicture = false;
    return pictures;
  }
  pictures.emplace(printout.PictureName, std::move(image));
  return pictures;
}

}  // namespace dodovir
