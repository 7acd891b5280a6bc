// The printed pages of a spring as PDF files: the data sheet, the DIN form sheet and the diagrams.
// Only these commands start Qt, and on the offscreen platform unless told otherwise, so they need
// no display.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <unistd.h>
#include <algorithm>
#include <filesystem>

#include "charts/ChartPrintout.h"
#include "cli/Cli.h"
#include "i18n/Language.h"
#include "model/BlockReport.h"
#include "model/Feder.h"
#include "pages/FederPrintout.h"
#include "pages/PrintoutDIN.h"
#include "render/PdfExport.h"
#include "render/PrintoutPdf.h"

namespace dodovir {

namespace {

constexpr const char* KindNames[] = {"complete", "production", "control"};

// Fonts and painting need an application object, the charts one with widgets; only the diagrams
// ask for that, so the other pages do without. It is never destroyed: tearing Qt down among the
// static destructors at exit is not safe, and the process ends soon anyway. False when an object
// without widgets already runs where widgets are needed, which only an in-process caller can cause.
bool EnsureGuiApplication(bool widgets = false) {
  if (const QCoreApplication* running = QCoreApplication::instance())
    return !widgets || qobject_cast<const QApplication*>(running) != nullptr;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Without a desktop session (CI, ssh) Qt warns about a missing runtime directory on every run; a
  // private one of our own keeps the command calm.
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    const QString dir = QDir::tempPath() + "/dodovir-runtime-" + QString::number(getuid());
    if (QDir().mkpath(dir) &&
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner))
      qputenv("XDG_RUNTIME_DIR", dir.toLocal8Bit());
  }
  static int argc = 1;
  static char name[] = "dodovir-cli";
  static char* argv[] = {name, nullptr};
  [[maybe_unused]] static const QGuiApplication* const app =
      widgets ? new QApplication(argc, argv) : new QGuiApplication(argc, argv);
  return true;
}

// Writes the printout and says where; a layout that cannot be read is the common failure.
int WritePdf(TCliContext& ctx, TPrintout& printout, const std::string& path, const TPdfInfo& info,
             const TPictureMap* pictures) {
  std::string reason;
  if (!WritePrintoutPdf(printout, path, info, pictures, reason)) {
    ctx.Err << "dodovir-cli: " << path << ": " << reason << '\n';
    return ExitRejected;
  }
  // A damaged layout still gives the part read before the damage; say the page is incomplete.
  if (!printout.LayoutError.empty())
    ctx.Err << "dodovir-cli: warning: the layout file '" << printout.LayoutName
            << "' is damaged (" << printout.LayoutError << "); the page shows what could be read\n";
  ctx.Out << path << '\n';
  return ExitOk;
}

int DataSheet(TCliContext& ctx, const std::vector<std::string>& argv) {
  const TCommandArgs a = ParseCommandArgs(argv, {}, {"--kind", "-o"});
  if (!a.Error.empty()) return UsageError(ctx, a.Error);
  if (a.Positional.size() != 1 || a.Option("-o").empty())
    return UsageError(ctx, "datasheet needs a spring file and -o OUT.pdf");
  const std::string kindName = a.Option("--kind").empty() ? "complete" : a.Option("--kind");
  const auto kind = std::find(std::begin(KindNames), std::end(KindNames), kindName);
  if (kind == std::end(KindNames))
    return UsageError(
        ctx, "unknown report kind '" + kindName + "': use complete, production or control");
  const auto f = LoadSpringOrReport(ctx, a.Positional[0]);
  if (!f) return ExitRejected;
  EnsureGuiApplication();
  f->Report->Kind = static_cast<std::uint8_t>(kind - std::begin(KindNames));
  f->BuildReport();
  TFederPrintout printout;
  printout.Setup(f->DatVers, f->Header(THeaderField::Firma), f->Header(THeaderField::ZeichNr),
                 f->Header(THeaderField::Bemerkung),
                 std::filesystem::path(f->FileName).filename().string(), f->Report.get());
  return WritePdf(ctx, printout, a.Option("-o"), DefaultPdfInfo(), nullptr);
}

int FormSheet(TCliContext& ctx, const std::vector<std::string>& argv) {
  const TCommandArgs a = ParseCommandArgs(argv, {}, {"-o"});
  if (!a.Error.empty()) return UsageError(ctx, a.Error);
  if (a.Positional.size() != 1) return UsageError(ctx, "formsheet needs one spring file");
  const auto f = LoadSpringOrReport(ctx, a.Positional[0]);
  if (!f) return ExitRejected;
  std::string path = a.Option("-o");
  if (path.empty()) {
    // The command line has no settings, so the export folder is always the default one.
    const std::string dir = ExportDir("");
    std::string reason;
    if (!CreateExportDir(dir, reason)) {
      ctx.Err << "dodovir-cli: " << dir << ": " << reason << '\n';
      return ExitRejected;
    }
    path = ExportFileName(dir, f->FederArt, Now());
  }
  EnsureGuiApplication();
  TPrintoutDIN printout(f.get());
  const TPictureMap pictures = FormSheetPictures(printout);
  return WritePdf(ctx, printout, path, FormSheetPdfInfo(*f), &pictures);
}

int Diagrams(TCliContext& ctx, const std::vector<std::string>& argv) {
  const TCommandArgs a = ParseCommandArgs(argv, {}, {"-o"});
  if (!a.Error.empty()) return UsageError(ctx, a.Error);
  if (a.Positional.size() != 1 || a.Option("-o").empty())
    return UsageError(ctx, "diagrams needs a spring file and -o OUT.pdf");
  const auto f = LoadSpringOrReport(ctx, a.Positional[0]);
  if (!f) return ExitRejected;
  if (!EnsureGuiApplication(true)) {
    ctx.Err << "dodovir-cli: the diagrams need Qt's widgets, but another kind of application "
               "already runs in this process\n";
    return ExitRejected;
  }
  // The axis numbers follow the language, as every number the command line prints does.
  QLocale::setDefault(QLocale(ctx.Language == LangEnglish  ? QLocale::English
                              : ctx.Language == LangFrench ? QLocale::French
                                                           : QLocale::German));
  const std::unique_ptr<TChartPrintout> printout = MakeDiagramPrintout(f.get());
  if (!printout) {
    ctx.Err << "dodovir-cli: " << a.Positional[0] << ": the spring has no type to draw\n";
    return ExitRejected;
  }
  return WritePdf(ctx, *printout, a.Option("-o"), DefaultPdfInfo(), nullptr);
}

}  // namespace

std::vector<TCliCommand> PageCommands() {
  return {
      {"datasheet",
       "datasheet FILE [--kind complete|production|control] -o OUT.pdf\n"
       "                                     the data sheet of a spring file as PDF",
       DataSheet},
      {"formsheet",
       "formsheet FILE [-o OUT.pdf]\n"
       "                                     the DIN form sheet as PDF (default: export folder)",
       FormSheet},
      {"diagrams",
       "diagrams FILE -o OUT.pdf\n"
       "                                     the diagram pages as PDF: characteristic, for\n"
       "                                     compression springs Goodman and relaxation",
       Diagrams},
  };
}

}  // namespace dodovir
