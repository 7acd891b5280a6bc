// The print and page set-up dialogs of the program's one printer, run through the dialog hook so
// that tests can answer them, and printing with a message when it fails.
#pragma once

#include "render/QtCanvas.h"

class QWidget;

namespace dodovir {

class TPrintout;

// The print dialog for `printout`: copies, collation and all pages preselected; the range
// first..last is offered as the current page (or selection) when 0 < first <= last, page numbers
// only when there is more than one page; printing to a file is always offered. On OK the
// printout's Copies, Collate, FromPage, ToPage and OutputFile take the choice. False when
// cancelled.
bool RunPrintDialog(TPrintout& printout, int first, int last, QWidget* parent);

// The page set-up dialog of the program's printer; its choices stay for later prints.
bool RunPrinterSetup(QWidget* parent);

// Prints the printout as its print fields say, with the wait cursor; a failure is told in a
// message box that says why. False when it failed.
bool PrintOrSay(TPrintout& printout, const TPictureMap* pictures, QWidget* parent);

}  // namespace dodovir
