// Printouts written as PDF files: every page drawn through the page canvas exactly as for the
// printer, so the data sheet and the form sheet look the same on paper and on file.
#pragma once

#include <string>

#include "render/PdfDocument.h"

namespace dodovir {

class TPrintout;
class TPrintoutDIN;

// Draws the pages FromPage..ToPage of `printout` (each with its own layout) into a new PDF file.
// False with a short English `reason` when a page's layout cannot be read or the file cannot be
// written; nothing is written then.
bool WritePrintoutPdf(TPrintout& printout, const std::string& path, const TPdfInfo& info,
                      const TPictureMap* pictures, std::string& reason);

// The form sheet's picture under its name; a picture that does not decode is dropped and the
// sheet told, so its box says the picture is missing.
TPictureMap FormSheetPictures(TPrintoutDIN& printout);

}  // namespace dodovir
