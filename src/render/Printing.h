// Printouts on the system's printers: every page drawn through the page canvas exactly as the
// preview and the PDF files draw it, on paper chosen from the page's layout.
#pragma once

#include <optional>
#include <string>

#include "render/QtCanvas.h"

class QPrinter;

namespace dodovir {

class TPrintout;

// The program's one printer, made on first use and kept until the application object goes, so
// the printer, output file and page set-up chosen once hold for every later print.
QPrinter& ProgramPrinter();

// What a printer does for itself; PrinterAbilities reads it from the printer.
struct TPrinterAbilities {
  bool DriverCopies = false;  // the driver prints copies itself
  std::optional<bool> HasA3;  // none: the printer's paper list cannot be read
};

TPrinterAbilities PrinterAbilities(const QPrinter& printer);

// Prints the pages FromPage..ToPage of `printout` that exist, Copies times (collated or not), on
// `printer`: each page on the paper and in the orientation of its layout, the origin at the
// paper's corner, at the printout's Scale. An A3 page on a printer without A3 sets Scale to 71.
// A page whose layout cannot be read comes out blank. False with a short English `reason` when
// the printer cannot start (an output file that cannot be written, no printer); the printer's
// copy settings are left as they were.
bool PrintPrintout(TPrintout& printout, QPrinter& printer, const TPrinterAbilities& abilities,
                   const TPictureMap* pictures, std::string& reason);
bool PrintPrintout(TPrintout& printout, QPrinter& printer, const TPictureMap* pictures,
                   std::string& reason);

}  // namespace dodovir
