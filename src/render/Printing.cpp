// Maps a printout's print fields onto QPrinter: the paper of each page's layout, copies by the
// copy plan, and the page drawn from the paper's corner as the preview and the PDF draw it.
#include "render/Printing.h"

#include <QCoreApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "pages/Printout.h"

namespace dodovir {

namespace {

// Made on the first call to ProgramPrinter and deleted by DropPrinter when the application object
// goes; null before that.
QPrinter* Printer = nullptr;

// Also clears the pointer, so a later ProgramPrinter call makes a new printer instead of handing
// out the deleted one.
void DropPrinter() {
  delete Printer;
  Printer = nullptr;
}

// The printouts number their paper bins as Windows does (7 the automatic choice); Qt's sources
// follow the same order one lower, up to the large-capacity bin.
QPrinter::PaperSource SourceOf(int bin) {
  // Bin 1 becomes source 0 and bin 11 becomes source 10; any bin outside 1..11, such as 0 or 15,
  // falls back to Auto.
  if (bin >= 1 && bin <= 11) return static_cast<QPrinter::PaperSource>(bin - 1);
  return QPrinter::Auto;
}

// The paper a layout asks for: the standard size it matches, else its own size, turned to the
// layout's orientation.
QPageLayout PaperOf(int width, int height) {
  // The sides are sorted so that a custom size is always given upright, and the orientation comes
  // from width < height alone. For example, 1500 × 1000 tenths of a millimetre gives a 100 × 150
  // mm page in landscape.
  const int w = std::min(width, height);
  const int h = std::max(width, height);
  QPageSize size;
  switch (PaperKindOf(width, height)) {
    case TPaperKind::A4:
      size = QPageSize(QPageSize::A4);
      break;
    case TPaperKind::A3:
      size = QPageSize(QPageSize::A3);
      break;
    case TPaperKind::EnvelopeDL:
      size = QPageSize(QPageSize::DLE);
      break;
    case TPaperKind::Letter:
      size = QPageSize(QPageSize::Letter);
      break;
    case TPaperKind::Custom:
      // A zero or negative size leaves `size` invalid, and the A4 fallback below takes over.
      if (w > 0) {
        size = QPageSize(QSizeF(w / 10.0, h / 10.0), QPageSize::Millimeter, QString(),
                         QPageSize::ExactMatch);
      }
      break;
  }
  if (!size.isValid()) size = QPageSize(QPageSize::A4);
  // A square layout is not narrower than it is tall, so it goes landscape. Zero margins go with
  // setFullPage, so the layout's origin is the paper's corner.
  return QPageLayout(size, width < height ? QPageLayout::Portrait : QPageLayout::Landscape,
                     QMarginsF(0, 0, 0, 0));
}

QPrinter::DuplexMode DuplexOf(int duplex) {
  // 1 is long-side duplex, 2 is short-side duplex, and any other value prints one-sided.
  return duplex == 1   ? QPrinter::DuplexLongSide
         : duplex == 2 ? QPrinter::DuplexShortSide
                       : QPrinter::DuplexNone;
}

// Puts back what printing changes on the program's printer, so the next print dialog shows the
// user's own choices.
class TPrinterSettingsKeeper {
 public:
  // Copy count and collation are read here and written back in the destructor. This covers every
  // return of PrintPrintout, including the failures.
  explicit TPrinterSettingsKeeper(QPrinter& printer)
      : Printer_(printer), Copies_(printer.copyCount()), Collate_(printer.collateCopies()) {}
  ~TPrinterSettingsKeeper() {
    Printer_.setCopyCount(Copies_);
    Printer_.setCollateCopies(Collate_);
  }
  TPrinterSettingsKeeper(const TPrinterSettingsKeeper&) = delete;
  TPrinterSettingsKeeper& operator=(const TPrinterSettingsKeeper&) = delete;

 private:
  QPrinter& Printer_;
  int Copies_;
  bool Collate_;
};

}  // namespace

QPrinter& ProgramPrinter() {
  if (Printer == nullptr) {
    // The post routine is registered only here, on the first creation.
    Printer = new QPrinter(QPrinter::HighResolution);
    // Qt's print support must not outlive the application object.
    qAddPostRoutine(DropPrinter);
  }
  return *Printer;
}

TPrinterAbilities PrinterAbilities(const QPrinter& printer) {
  TPrinterAbilities abilities;
  abilities.DriverCopies = printer.supportsMultipleCopies();
  // A PDF file takes any paper size, so A3 counts as present without asking a printer.
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    abilities.HasA3 = true;
    return abilities;
  }
  const QPrinterInfo info(printer);
  const QList<QPageSize> sizes = info.isNull() ? QList<QPageSize>() : info.supportedPageSizes();
  // An unreadable or empty paper list leaves HasA3 empty. That is not equal to false, so such a
  // printer never triggers the A3 shrink.
  if (sizes.isEmpty()) return abilities;
  abilities.HasA3 = std::any_of(sizes.begin(), sizes.end(),
                                [](const QPageSize& s) { return s.id() == QPageSize::A3; });
  return abilities;
}

bool PrintPrintout(TPrintout& printout, QPrinter& printer, const TPrinterAbilities& abilities,
                   const TPictureMap* pictures, std::string& reason) {
  reason.clear();
  const auto [first, last] = printout.PageRange();
  // No copies or an empty page range prints nothing and still counts as success.
  if (printout.Copies <= 0 || first > last) return true;

  const TPrinterSettingsKeeper keeper(printer);
  // The plan's Runs drive the outer loop over the whole range, PageCopies repeats each page inside
  // a run, and DriverCopies is what the driver is asked to multiply.
  const TCopyPlan plan =
      PlanCopies(printout.Copies, printout.Collate, abilities.DriverCopies, printout.PageCount);
  printer.setDocName(QString::fromStdString(printout.DocTitle));
  // With no OutputFile, the printer keeps whatever output file it already had.
  if (!printout.OutputFile.empty()) {
    printer.setOutputFileName(QString::fromStdString(printout.OutputFile));
  }
  printer.setCopyCount(plan.DriverCopies);
  printer.setCollateCopies(printout.Collate);
  printer.setFullPage(true);
  printer.setDuplex(DuplexOf(printout.Duplex));
  printer.setColorMode(printout.ColorPrint ? QPrinter::Color : QPrinter::GrayScale);
  printer.setPaperSource(SourceOf(printout.PaperSource));
  if (printout.YResolution > 0) printer.setResolution(printout.YResolution);

  // The printout's own canvas is put back after each page and on the failure return.
  ICanvas* const previous = printout.DC;
  QPainter painter;
  for (int run = 0; run < plan.Runs; ++run) {
    for (int page = first; page <= last; ++page) {
      // The result of LoadLayout is not checked, so a page whose layout fails to load is still
      // drawn.
      printout.LoadLayout(printout.GetLayoutFile(page));
      if (PaperKindOf(printout.PaperWidth, printout.PaperHeight) == TPaperKind::A3 &&
          abilities.HasA3 == false) {
        // Scale is set on the printout and not reset. It therefore also holds for the pages that
        // follow and after the call returns.
        printout.Scale = 71;
      }
      const QPageLayout paper = PaperOf(printout.PaperWidth, printout.PaperHeight);
      for (int copy = 0; copy < plan.PageCopies; ++copy) {
        // The layout is set before begin or newPage, so the page about to start gets this paper.
        printer.setPageLayout(paper);
        if (!painter.isActive()) {
          // begin both opens the device and starts the first page; every later page goes through
          // newPage.
          if (!painter.begin(&printer)) {
            const QString file = printer.outputFileName();
            reason = file.isEmpty() ? "the printer could not start"
                                    : "cannot write the file '" + file.toStdString() + "'";
            printout.DC = previous;
            return false;
          }
        } else if (!printer.newPage()) {
          // This leaves only the copy loop. PageDone still runs, and the remaining pages and runs
          // are tried.
          break;
        }
        painter.save();
        // Scale is in per cent: 100 gives 1.0 and 71 gives 0.71. TQtCanvas then adds its own unit
        // scale on top of this.
        const double scale = printout.Scale / 100.0;
        painter.scale(scale, scale);
        {
          // The canvas lives in its own block so that its destructor unwinds its painter saves
          // before painter.restore.
          TQtCanvas canvas(painter, pictures);
          printout.DC = &canvas;
          printout.DrawPage(page);
          printout.DC = previous;
        }
        painter.restore();
      }
      // Called once per page per run, after all of that page's copies.
      printout.PageDone(page);
    }
  }
  // end runs only if at least one page was started.
  if (painter.isActive() && !painter.end()) {
    reason = "the printer did not finish the document";
    return false;
  }
  return true;
}

bool PrintPrintout(TPrintout& printout, QPrinter& printer, const TPictureMap* pictures,
                   std::string& reason) {
  // The abilities are read from the printer afresh on each call.
  return PrintPrintout(printout, printer, PrinterAbilities(printer), pictures, reason);
}

}  // namespace dodovir
