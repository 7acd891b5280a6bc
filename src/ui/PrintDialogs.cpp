// Qt's print dialogs stand in for the system's on every platform; the printout's print fields
// are kept in step with the program's printer around them.
#include "ui/PrintDialogs.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "app/MessageBox.h"
#include "i18n/Language.h"
#include "pages/Printout.h"
#include "render/Printing.h"
#include "ui/DialogHook.h"
#include "ui/WaitCursor.h"

namespace dodovir {

namespace {

// Converts a UTF-8 std::string from the printout or the translations into a QString.
QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The printer is first set up from the printout's own print fields, so the dialog opens with the
// last choices; the choice is written back only on OK. A printout with PageCount 0 still counts as
// one page, so the range is 1..1.
bool RunPrintDialog(TPrintout& printout, int first, int last, QWidget* parent) {
  QPrinter& printer = ProgramPrinter();
  const int pageCount = std::max(1, printout.PageCount);
  printer.setCopyCount(std::max(1, printout.Copies));
  printer.setCollateCopies(printout.Collate);
  printer.setPrintRange(QPrinter::AllPages);
  printer.setFromTo(1, pageCount);
  // An empty OutputFile leaves whatever file name the program's printer already holds.
  if (!printout.OutputFile.empty()) printer.setOutputFileName(Q(printout.OutputFile));

  QPrintDialog dialog(&printer, parent);
  // For example, first = last = 3 offers "current page", 2..5 offers "selection", and 0 or first >
  // last offers neither.
  const bool offersRange = first > 0 && first <= last;
  QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile |
                                                     QAbstractPrintDialog::PrintCollateCopies |
                                                     QAbstractPrintDialog::PrintShowPageSize;
  if (offersRange) {
    options |= first == last ? QAbstractPrintDialog::PrintCurrentPage
                             : QAbstractPrintDialog::PrintSelection;
  }
  // A single page gets no page-range field, since 1 to 1 is the same as all pages.
  if (pageCount > 1) options |= QAbstractPrintDialog::PrintPageRange;
  dialog.setOptions(options);
  dialog.setMinMax(1, pageCount);
  if (ExecDialog(dialog) != QDialog::Accepted) return false;

  printout.Copies = std::max(1, printer.copyCount());
  printout.Collate = printer.collateCopies();
  // All pages is the default; only the cases below narrow it.
  printout.FromPage = 1;
  printout.ToPage = pageCount;
  switch (printer.printRange()) {
    case QPrinter::Selection:
    case QPrinter::CurrentPage:
      // Without an offered range, Selection or CurrentPage falls back to all pages.
      if (offersRange) {
        printout.FromPage = first;
        printout.ToPage = last;
      }
      break;
    case QPrinter::PageRange:
      // Qt reports 0 to 0 for a range left empty: all pages.
      if (printer.fromPage() > 0) {
        printout.FromPage = printer.fromPage();
        // A reversed range is cut to its first page: from 4 to 2 prints page 4 alone.
        printout.ToPage = std::max(printer.fromPage(), printer.toPage());
      }
      break;
    case QPrinter::AllPages:
      break;
  }
  printout.OutputFile = printer.outputFileName().toStdString();
  return true;
}

bool RunPrinterSetup(QWidget* parent) {
  QPageSetupDialog dialog(&ProgramPrinter(), parent);
  return ExecDialog(dialog) == QDialog::Accepted;
}

bool PrintOrSay(TPrintout& printout, const TPictureMap* pictures, QWidget* parent) {
  std::string reason;
  bool printed = false;
  {
    const TWaitCursor wait;
    printed = PrintPrintout(printout, ProgramPrinter(), pictures, reason);
  }
  if (!printed) {
    ShowMessage(parent, Q(Translate(10000, "Tarvelin Vudazivaduvozoro DOVUDE")),
                Q(Translate(12520, "Der Ausdruck ist fehlgeschlagen.")) + QStringLiteral("\n\n") +
                    Q(reason),
                TMsgIcon::Exclamation);
  }
  return printed;
}

}  // namespace dodovir
