// The print preview driven as a user drives it: the page it shows against the page the PDF gets,
// paging, zooming with its history, scrolling, the keys, its texts, printing from it, and the
// program's ways into it, with every dialog answered by the test.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <functional>

#include "app/MessageBox.h"
#include "calc/compression/CompressionPreInput.h"
#include "calc/compression/CompressionSpring.h"
#include "model/BlockReport.h"
#include "model/Materials.h"
#include "pages/FederPrintout.h"
#include "pages/LayoutSample.h"
#include "pages/PrintoutDIN.h"
#include "render/Printing.h"
#include "render/PrintingImages.h"
#include "render/PrintoutPdf.h"
#include "ui/DialogHook.h"
#include "ui/PreviewWindow.h"
#include "ui/ProgramLanguage.h"

namespace dodovir::test {

namespace {

using TView = TFrmPreview::TView;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The build's bin directory, with a trailing slash, where the layouts and pictures the printouts
// use are found.
const std::string BinDir = std::string(DODOVIR_BIN_DIR) + "/";

// A fixed time, so the preview and the files show the same header.
constexpr TDateTime PrintTime = 45356.378;

// Pages of the given layouts (an empty name draws a blank A4 page); it counts the pages it is
// done with.
class TPagesPrintout : public TPrintout {
 public:
  // One page per layout name, and ToPage is set to the page count, so every page is in the print
  // range.
  explicit TPagesPrintout(std::vector<std::string> layouts) : Layouts_(std::move(layouts)) {
    PageCount = static_cast<int>(Layouts_.size());
    ToPage = PageCount;
  }
  // Pages count from 1; at() throws for a page outside the list instead of reading past it.
  std::string GetLayoutFile(int page) override { return Layouts_.at(page - 1); }
  // Done keeps the pages in the order PageDone reports them, which the paging and printing tests
  // compare.
  void PageDone(int page) override { Done.push_back(page); }
  std::vector<int> Done;

 private:
  std::vector<std::string> Layouts_;
};

// A compression spring designed from pre-input with material code "02"; the design must be
// accepted. Its file name and three header fields are what the data-sheet previews are checked
// against.
std::unique_ptr<TDruckFeder> DesignedSpring() {
  auto f = std::make_unique<TDruckFeder>();
  TCompressionPreInput in;
  in.Werkstoff = LstWerkstoff().FindByCode("02");
  in.De = 22;
  in.F2 = 100;
  in.s2 = 10;
  in.L0 = 40;
  EXPECT_TRUE(AcceptCompressionPreInput(*f, in));
  f->FileName = "/springs/probe.tvf";
  f->SetHeader(THeaderField::Firma, "Federwerk Süd");
  f->SetHeader(THeaderField::ZeichNr, "Z-4711");
  f->SetHeader(THeaderField::Bemerkung, "Muster");
  return f;
}

// Each dialog and message box the window opens goes to the hooks, so nothing blocks. Dialogs are
// recorded and answered by AnswerDialog, or rejected when it is empty; each message is recorded
// and answered Ok. Language_ is declared before Preview, so it is constructed first.
class PreviewTest : public ::testing::Test {
 protected:
  PreviewTest() : Language_(LangGerman) {
    SetDialogHook([this](QDialog& dialog) {
      Dialogs.push_back(&dialog);
      return AnswerDialog ? AnswerDialog(dialog) : int{QDialog::Rejected};
    });
    SetMessageHook([this](const TMessageRequest& request) {
      Messages.push_back(request);
      return TMsgResult::Ok;
    });
  }
  // The hooks capture this, so they are cleared before the fixture is gone.
  ~PreviewTest() override {
    SetDialogHook({});
    SetMessageHook({});
  }

  // Shows `printout` at a size of the window the test chooses (not maximised).
  void Show(TPrintout& printout, const TPictureMap* pictures = nullptr,
            int textBase = PreviewTextBase, QSize size = {900, 700}) {
    // processEvents lets the window handle the show and the resize before a test measures its
    // page.
    Preview.SetPrintout(&printout, pictures, textBase);
    Preview.resize(size);
    Preview.show();
    QApplication::processEvents();
  }

  template <class T>
  T* Child(const char* name) {
    T* child = Preview.findChild<T*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  // Triggers the named action directly, as its toolbar button or menu item does.
  void Click(const char* button) { Child<QAction>(button)->trigger(); }
  // Keys go to the paint area, where the window's keys are tested.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Preview.PaintArea(), static_cast<Qt::Key>(key), modifiers);
  }
  void Type(char c) { QTest::keyClick(Preview.PaintArea(), c); }

  // The print dialog's answer: the pages of `range` (with `from`..`to` for a page range) into a
  // PDF file at `path`.
  void PrintToFileAnswer(const std::string& path, QPrinter::PrintRange range, int from = 0,
                         int to = 0) {
    // Captures by value so path and range outlive this call. Any dialog other than a print dialog
    // is rejected. A print dialog has its offered options kept in PrintOptions, and its printer is
    // pointed at a PDF file with the chosen range before the answer is Accepted.
    AnswerDialog = [=, this](QDialog& dialog) {
      auto* print = dynamic_cast<QPrintDialog*>(&dialog);
      if (print == nullptr) return int{QDialog::Rejected};
      PrintOptions = print->options();
      print->printer()->setOutputFormat(QPrinter::PdfFormat);
      print->printer()->setOutputFileName(QString::fromStdString(path));
      print->printer()->setPrintRange(range);
      // A from-to pair only applies to a page range.
      if (range == QPrinter::PageRange) print->printer()->setFromTo(from, to);
      return int{QDialog::Accepted};
    };
  }

  TProgramLanguage Language_;
  QTemporaryDir Dir;
  TFrmPreview Preview;
  std::vector<QDialog*> Dialogs;
  // Empty means every dialog is rejected.
  std::function<int(QDialog&)> AnswerDialog;
  std::vector<TMessageRequest> Messages;
  // The options offered by the last print dialog that PrintToFileAnswer answered.
  QAbstractPrintDialog::PrintDialogOptions PrintOptions;
};

// The page as the paint area shows it, without the outline drawn round it.
QImage ShownPage(TFrmPreview& preview) {
  // A 1% margin is cut from each side to drop the outline; a page 800 pixels wide loses 8 pixels
  // on the left and 8 on the right.
  const QRect page = preview.PageRectInArea().toRect();
  const int mx = page.width() / 100, my = page.height() / 100;
  return preview.PaintArea()->grab(page.adjusted(mx, my, -mx, -my)).toImage();
}

// The same part of a PDF page, at the scale the preview shows it.
QImage PdfPageAsShown(TFrmPreview& preview, const std::string& pdf, int page) {
  const QRectF shown = preview.PageRectInArea();
  // Page sizes are in tenths of a millimetre (2100 for A4's 210 mm), and an inch is 254 of them,
  // so a page shown 794 pixels wide renders at 794 * 254 / 2100, about 96 dpi.
  const double dpi = shown.width() * 254.0 / preview.PageWidth();
  const QImage image = PdfPageImage(pdf, page, static_cast<int>(std::lround(dpi)));
  // The same 1% margin as ShownPage, so both images cover the same part of the page.
  const int mx = image.width() / 100, my = image.height() / 100;
  return image.copy(image.rect().adjusted(mx, my, -mx, -my));
}

// --- what the screen shows ------------------------------------------------------------------

TEST_F(PreviewTest, ShowsEachDataSheetPageAsThePdfGetsIt) {
  // The PDF is written first. Each preview page must then match its own PDF page (difference below
  // 0.2) and differ from another page (above 0.4), so the comparison really tells pages apart.
  const auto f = DesignedSpring();
  f->BuildReport();
  TFederPrintout printout;
  printout.LayoutDir = BinDir;
  printout.PrintTime = PrintTime;
  printout.Setup(f->DatVers, f->Header(THeaderField::Firma), "Z-4711", "", "probe.tvf",
                 f->Report.get());
  ASSERT_GE(printout.PageCount, 2);
  const std::string pdf = Dir.filePath("export.pdf").toStdString();
  std::string reason;
  ASSERT_TRUE(WritePrintoutPdf(printout, pdf, DefaultPdfInfo(), nullptr, reason)) << reason;

  Show(printout, nullptr, PreviewTextBase, {1000, 1400});
  for (int page = 1; page <= printout.PageCount; ++page) {
    SCOPED_TRACE(page);
    Preview.GoToPage(page);
    const QImage shown = ShownPage(Preview);
    const QImage same = PdfPageAsShown(Preview, pdf, page);
    // The next page, wrapping round: with 3 pages, page 3 is compared against page 1.
    const QImage other = PdfPageAsShown(Preview, pdf, page % printout.PageCount + 1);
    EXPECT_LT(PageDifference(shown, same), 0.2);
    EXPECT_GT(PageDifference(shown, other), 0.4);
  }
}

// The form sheet needs its pictures: shown with them, it matches the PDF written with them, and
// shown without them, it does not.
TEST_F(PreviewTest, ShowsTheFormSheetWithItsPictureAsThePdfGetsIt) {
  const auto f = DesignedSpring();
  TPrintoutDIN printout(f.get(), BinDir);
  printout.PrintTime = PrintTime;
  const TPictureMap pictures = FormSheetPictures(printout);
  ASSERT_FALSE(pictures.empty());
  const std::string pdf = Dir.filePath("DF.pdf").toStdString();
  std::string reason;
  ASSERT_TRUE(WritePrintoutPdf(printout, pdf, DefaultPdfInfo(), &pictures, reason)) << reason;

  Show(printout, &pictures, NoTextBase, {1000, 1400});
  EXPECT_LT(PageDifference(ShownPage(Preview), PdfPageAsShown(Preview, pdf, 1)), 0.2);
  // Without the picture the page is not the same.
  Preview.SetPrintout(&printout, nullptr, NoTextBase);
  QApplication::processEvents();
  EXPECT_GT(PageDifference(ShownPage(Preview), PdfPageAsShown(Preview, pdf, 1)), 0.4);
}

// The page, 2100 by 2970 units, is centred at 1050, 1485 with 50 units of room on each side in the
// tighter direction, so the view is exactly 2200 wide or 3070 high and at least that in the other
// direction.
TEST_F(PreviewTest, OpensOnTheWholeFirstPageCentredWithRoomAround) {
  TPagesPrintout printout({"", ""});
  Show(printout);
  EXPECT_EQ(Preview.CurrentPage(), 1);
  EXPECT_TRUE(Preview.ViewHistory().empty());
  const TView v = Preview.View();
  EXPECT_NEAR(v.Left + v.Width / 2, 1050, 1);
  EXPECT_NEAR(v.Top + v.Height / 2, 1485, 1);
  EXPECT_GE(v.Width, 2200);
  EXPECT_GE(v.Height, 3070);
  EXPECT_TRUE(v.Width == 2200 || v.Height == 3070);
  // The page fills the area in the tighter direction.
  const QRectF page = Preview.PageRectInArea();
  const QWidget* area = Preview.PaintArea();
  // In one direction, the page's share of the area must equal its share of the view to within 1%.
  EXPECT_TRUE(std::abs(page.width() / area->width() - 2100.0 / 2200) < 0.01 ||
              std::abs(page.height() / area->height() - 2970.0 / 3070) < 0.01);
}

// One to one starts the view 30 units before the page's corner and makes it as many units as the
// area is large; at 96 dpi, 210 mm comes to about 794 pixels.
TEST_F(PreviewTest, OneToOneShowsAMillimetreAsAMillimetre) {
  TPagesPrintout printout({""});
  Show(printout);
  Preview.OneToOne();
  EXPECT_EQ(Preview.View(), (TView{-30, -30, Preview.AreaWidth(), Preview.AreaHeight()}));
  const double pixelsPerMm = Preview.PaintArea()->logicalDpiX() / 25.4;
  EXPECT_NEAR(Preview.PageRectInArea().width(), 210 * pixelsPerMm, 2);
  // A larger window keeps the scale and shows more.
  Preview.resize(Preview.width() + 200, Preview.height());
  QApplication::processEvents();
  EXPECT_NEAR(Preview.PageRectInArea().width(), 210 * pixelsPerMm, 2);
}

// After a resize the whole page still fits, centred across, and the refit adds no history entry.
TEST_F(PreviewTest, AResizedWindowStillShowsTheWholePage) {
  TPagesPrintout printout({""});
  Show(printout);
  Preview.resize(1200, 500);
  QApplication::processEvents();
  const QRectF page = Preview.PageRectInArea();
  const QRect area = Preview.PaintArea()->rect();
  EXPECT_TRUE(QRectF(area).contains(page));
  EXPECT_NEAR(page.center().x(), area.center().x(), 2);
  EXPECT_TRUE(Preview.ViewHistory().empty());
}

// --- paging ---------------------------------------------------------------------------------

TEST_F(PreviewTest, OnePageHidesThePageControls) {
  // The page controls show only when there is more than one page; the count label holds the page
  // count in both cases.
  const char* const controls[] = {"BtnPgFirst", "BtnPgUp",  "BtnPgDn",     "BtnPgLast",
                                  "EdtPage",    "ImgPages", "LblPageCount"};
  for (const int pages : {1, 4}) {
    SCOPED_TRACE(pages);
    TPagesPrintout printout(std::vector<std::string>(static_cast<std::size_t>(pages)));
    Show(printout);
    for (const char* name : controls) {
      QWidget* widget = Preview.findChild<QWidget*>(QLatin1String(name));
      ASSERT_NE(widget, nullptr) << name;
      EXPECT_EQ(widget->isVisible(), pages > 1) << name;
    }
    EXPECT_EQ(Child<QLabel>("LblPageCount")->text(), QString::number(pages));
    // Hidden so that the next case shows the window again with the other printout.
    Preview.hide();
  }
}

// Typed pages are clamped to 1..4, and the field is rewritten with the page shown: 7 gives 4, 0
// and an empty field give 1, and "12345" only fits as "1234" under the length limit of 4, which
// gives 4.
TEST_F(PreviewTest, TypedPageNumbersAreClampedToThePages) {
  TPagesPrintout printout({"", "", "", ""});
  Show(printout);
  QLineEdit* edit = Child<QLineEdit>("EdtPage");
  EXPECT_EQ(edit->text(), "1");
  EXPECT_EQ(edit->maxLength(), 4);
  struct TCase {
    const char* Typed;
    int Page;
  } const cases[] = {{"7", 4}, {"0", 1}, {"3", 3}, {"12345", 4}, {"", 1}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Typed);
    edit->clear();
    QTest::keyClicks(edit, c.Typed);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(Preview.CurrentPage(), c.Page);
    EXPECT_EQ(edit->text(), QString::number(c.Page));
  }
  // Letters do not go into the field: they are the window's keys.
  edit->clear();
  QTest::keyClicks(edit, "2x");
  EXPECT_EQ(edit->text(), "2");
}

TEST_F(PreviewTest, ButtonsKeysAndMenuTurnThePages) {
  QTemporaryDir dir;
  const std::string landscape = dir.filePath("quer.QSF").toStdString();
  {
    // Page 2 gets a sample layout written to a file; the test later checks its paper as landscape.
    const std::vector<std::uint8_t> bytes = WriteLayout(SampleLayout());
    std::ofstream(landscape, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  TPagesPrintout printout({"", landscape, "", ""});
  Show(printout);
  // Each step and the page it must reach; PageDown on the last page and BtnPgUp on the first stay
  // where they are.
  const std::vector<std::pair<std::function<void()>, int>> steps = {
      {[&] { Key(Qt::Key_PageDown); }, 2}, {[&] { Click("BtnPgDn"); }, 3},
      {[&] { Click("BtnPgLast"); }, 4},    {[&] { Key(Qt::Key_PageDown); }, 4},
      {[&] { Key(Qt::Key_PageUp); }, 3},   {[&] { Click("BtnPgFirst"); }, 1},
      {[&] { Click("BtnPgUp"); }, 1},      {[&] { Click("MnuLastPage"); }, 4},
      {[&] { Click("MnuPrevPage"); }, 3},  {[&] { Click("MnuFirstPage"); }, 1},
      {[&] { Click("MnuNextPage"); }, 2},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    steps[i].first();
    EXPECT_EQ(Preview.CurrentPage(), steps[i].second);
  }
  // Page 2 is a landscape layout: its paper, fitted whole.
  EXPECT_EQ(Preview.PageWidth(), 2970);
  EXPECT_EQ(Preview.PageHeight(), 2100);
  // The view is at least the 2970-unit landscape width plus 100 units of room.
  EXPECT_GE(Preview.View().Width, 3070);
  // Each page left is done with, and the last one when the window goes.
  EXPECT_THAT(printout.Done, ElementsAre(1, 2, 3, 4, 3, 1, 4, 3, 1));
  // Closing the window reports the page shown last, page 2.
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Preview.isVisible());
  EXPECT_THAT(printout.Done, ElementsAre(1, 2, 3, 4, 3, 1, 4, 3, 1, 2));
}

// --- zoom and history ------------------------------------------------------------------------

TEST_F(PreviewTest, ZoomStepsStopAtTheirLimits) {
  // Bigger keeps the middle 80% and Smaller shows 120%, each only within limits: a view 40 units
  // wide cannot shrink, but one 50 wide becomes 40 at offset 5, 6; a view 7000 wide cannot grow,
  // but one 6000 wide becomes 7200 at offset -600, -900.
  TPagesPrintout printout({""});
  Show(printout);
  Preview.SetView(0, 0, 40, 60);
  Preview.Bigger();
  EXPECT_EQ(Preview.View(), (TView{0, 0, 40, 60}));
  Preview.SetView(0, 0, 50, 60);
  Preview.Bigger();
  EXPECT_EQ(Preview.View(), (TView{5, 6, 40, 48}));
  Preview.SetView(0, 0, 7000, 9000);
  Preview.Smaller();
  EXPECT_EQ(Preview.View(), (TView{0, 0, 7000, 9000}));
  Preview.SetView(0, 0, 6000, 9000);
  Preview.Smaller();
  EXPECT_EQ(Preview.View(), (TView{-600, -900, 7200, 10800}));
  // A height of 0 follows the width in the area's proportions.
  Preview.SetView(10, 20, 1000, 0);
  EXPECT_EQ(Preview.View().Height, 1000 * Preview.AreaHeight() / Preview.AreaWidth());
}

// Five '+' steps leave five history entries, and the scrolling after them adds none. Each 'v' goes
// back one step, the first one to the view before the fifth step.
TEST_F(PreviewTest, PreviousViewsGoBackThroughTheZoomSteps) {
  TPagesPrintout printout({""});
  Show(printout);
  const TView start = Preview.View();
  std::vector<TView> views{start};
  for (int i = 0; i < 5; ++i) {
    Type('+');
    views.push_back(Preview.View());
  }
  EXPECT_LT(Preview.View().Width, start.Width);
  // Scrolling moves the view without a history entry.
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  Child<QScrollBar>("ScrHorz")->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(Preview.ViewHistory().size(), 5u);
  for (int i = 4; i >= 0; --i) {
    Type('v');
    EXPECT_EQ(Preview.View(), views[static_cast<std::size_t>(i)]) << i;
  }
  // With the history used up, another 'v' keeps the starting view.
  Type('v');
  EXPECT_EQ(Preview.View(), start);
}

// The history holds 10 views. After 11 steps the starting view is gone, so ten steps back end at
// the view after the first step, and one more changes nothing.
TEST_F(PreviewTest, TheEleventhZoomStepDropsTheOldestView) {
  TPagesPrintout printout({""});
  Show(printout);
  std::vector<TView> views{Preview.View()};
  for (int i = 0; i < 11; ++i) {
    Click("BtnBigger");
    views.push_back(Preview.View());
  }
  EXPECT_EQ(Preview.ViewHistory().size(), 10u);
  for (int i = 0; i < 10; ++i) Click("MnuPrevView");
  // Back to the view after the first step, not the first view.
  EXPECT_EQ(Preview.View(), views[1]);
  Click("MnuPrevView");
  EXPECT_EQ(Preview.View(), views[1]);
}

TEST_F(PreviewTest, KeysOfTheWindow) {
  TPagesPrintout printout({"", ""});
  Show(printout);
  const TView full = Preview.View();
  // The expected steps in integer units: '+' takes 10% off each side and '-' adds 10%, so a view
  // 2200 wide becomes 1760 and then 2112.
  const auto bigger = [](TView v) {
    return TView{v.Left + v.Width / 10, v.Top + v.Height / 10, v.Width * 8 / 10, v.Height * 8 / 10};
  };
  const auto smaller = [](TView v) {
    return TView{v.Left - v.Width / 10, v.Top - v.Height / 10, v.Width * 12 / 10,
                 v.Height * 12 / 10};
  };
  Type('+');
  EXPECT_EQ(Preview.View(), bigger(full));
  Type('-');
  EXPECT_EQ(Preview.View(), smaller(bigger(full)));
  // 'g' shows the whole page again, Ctrl+1 switches to one to one, and 'V' returns to the view
  // before that.
  Type('g');
  EXPECT_EQ(Preview.View(), full);
  Key(Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(Preview.View(), (TView{-30, -30, Preview.AreaWidth(), Preview.AreaHeight()}));
  Type('V');
  EXPECT_EQ(Preview.View(), full);

  // Arrow keys scroll by a fortieth of the view.
  Key(Qt::Key_Right);
  // A fortieth of the width: 55 units for a view 2200 wide.
  EXPECT_EQ(Preview.View().Left, full.Left + full.Width / 40);
  Key(Qt::Key_Left);
  Key(Qt::Key_Down);
  EXPECT_EQ(Preview.View().Top, full.Top + full.Height / 40);
  EXPECT_EQ(Preview.View().Left, full.Left);

  // The window has the keys before the page field has them.
  QLineEdit* edit = Child<QLineEdit>("EdtPage");
  // With the page field focused, '+' still zooms and PageDown still turns the page, and the field
  // follows with 2.
  edit->setFocus();
  QTest::keyClick(edit, '+');
  EXPECT_EQ(Preview.View().Width, full.Width * 8 / 10);
  QTest::keyClick(edit, Qt::Key_PageDown);
  EXPECT_EQ(Preview.CurrentPage(), 2);
  EXPECT_EQ(edit->text(), "2");
}

TEST_F(PreviewTest, TheZoomFrameShowsWhatItHolds) {
  TPagesPrintout printout({""});
  Show(printout);
  Preview.OneToOne();
  const TView before = Preview.View();
  Type('z');
  ASSERT_TRUE(Preview.Zooming());
  EXPECT_EQ(Preview.PaintArea()->cursor().shape(), Qt::CrossCursor);
  // A right click leaves the frame without zooming.
  QTest::mouseClick(Preview.PaintArea(), Qt::RightButton, {}, QPoint(100, 100));
  EXPECT_FALSE(Preview.Zooming());
  EXPECT_EQ(Preview.View(), before);

  // A left click in the frame ends it and shows width * 2 / 10 * 2 and height * 2 / 10 * 2 in
  // integer units. The view is centred on the clicked point, converted at 254 / dpi units per
  // pixel from the one-to-one view.
  Click("BtnZoom");
  const QPoint at(200, 150);
  QTest::mouseMove(Preview.PaintArea(), at);
  QTest::mouseClick(Preview.PaintArea(), Qt::LeftButton, {}, at);
  EXPECT_FALSE(Preview.Zooming());
  EXPECT_NE(Preview.PaintArea()->cursor().shape(), Qt::CrossCursor);
  const double unitsPerPixel = 254.0 / Preview.PaintArea()->logicalDpiX();
  const TView v = Preview.View();
  EXPECT_EQ(v.Width, before.Width * 2 / 10 * 2);
  EXPECT_EQ(v.Height, before.Height * 2 / 10 * 2);
  EXPECT_NEAR(v.Left + v.Width / 2, before.Left + at.x() * unitsPerPixel, 2);
  EXPECT_NEAR(v.Top + v.Height / 2, before.Top + at.y() * unitsPerPixel, 2);
  // The frame zoom is a history step, so 'v' undoes it.
  Type('v');
  EXPECT_EQ(Preview.View(), before);
}

// --- texts ----------------------------------------------------------------------------------

TEST_F(PreviewTest, TextsComeFromTheBaseOrStayTheWindowsOwn) {
  // With PreviewTextBase the texts come from the program language, English here; with NoTextBase
  // the window keeps its German texts. The first-page tooltip is German in both cases.
  const TProgramLanguage english(LangEnglish);
  TPagesPrintout printout({"", ""});
  struct TCase {
    int Base;
    const char *Caption, *Bigger, *First, *Page, *Print, *BiggerItem;
  } const cases[] = {
      {PreviewTextBase, "Preview", "Enlarge page", "Zur ersten Seite blättern", "Page number",
       "&Print\tCtrl+P", "&Larger\t+"},
      {NoTextBase, "Vorschau", "Ansicht vergrößern", "Zur ersten Seite blättern", "Seite",
       "&Drucken ...\tCtrl+P", "Gr&ößer\t+"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Base);
    Preview.SetPrintout(&printout, nullptr, c.Base);
    EXPECT_EQ(Preview.windowTitle(), QString::fromUtf8(c.Caption));
    EXPECT_EQ(Child<QAction>("BtnBigger")->toolTip(), QString::fromUtf8(c.Bigger));
    EXPECT_EQ(Child<QAction>("BtnPgFirst")->toolTip(), QString::fromUtf8(c.First));
    EXPECT_EQ(Child<QLineEdit>("EdtPage")->toolTip(), QString::fromUtf8(c.Page));
    EXPECT_EQ(Child<QAction>("MnuPrint")->text(), QString::fromUtf8(c.Print));
    EXPECT_EQ(Child<QAction>("MnuBigger")->text(), QString::fromUtf8(c.BiggerItem));
  }
}

// --- printing -------------------------------------------------------------------------------

TEST_F(PreviewTest, PrintingOffersTheCurrentPageAndPrintsWhatIsChosen) {
  // The exported PDF is the reference: page 2, printed as the current page, must match the
  // export's page 2 at 40 dpi.
  const auto f = DesignedSpring();
  f->BuildReport();
  TFederPrintout printout;
  printout.LayoutDir = BinDir;
  printout.PrintTime = PrintTime;
  printout.Setup(f->DatVers, "", "", "", "probe.tvf", f->Report.get());
  ASSERT_GE(printout.PageCount, 2);
  const std::string exported = Dir.filePath("export.pdf").toStdString();
  std::string reason;
  ASSERT_TRUE(WritePrintoutPdf(printout, exported, DefaultPdfInfo(), nullptr, reason)) << reason;
  Show(printout);
  Preview.GoToPage(2);

  const std::string current = Dir.filePath("current.pdf").toStdString();
  PrintToFileAnswer(current, QPrinter::CurrentPage);
  // 'd', Ctrl+P, MnuPrint and BtnPrint each open the print dialog, which offers the current page,
  // a page range and printing to a file.
  Type('d');
  ASSERT_EQ(Dialogs.size(), 1u);
  EXPECT_TRUE(PrintOptions.testFlag(QAbstractPrintDialog::PrintCurrentPage));
  EXPECT_TRUE(PrintOptions.testFlag(QAbstractPrintDialog::PrintPageRange));
  EXPECT_TRUE(PrintOptions.testFlag(QAbstractPrintDialog::PrintToFile));
  EXPECT_EQ(PdfPageCount(current), 1);
  EXPECT_LT(PageDifference(PdfPageImage(current, 1, 40), PdfPageImage(exported, 2, 40)), 0.05);

  const std::string all = Dir.filePath("all.pdf").toStdString();
  PrintToFileAnswer(all, QPrinter::AllPages);
  Key(Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(PdfPageCount(all), printout.PageCount);

  const std::string range = Dir.filePath("range.pdf").toStdString();
  // A range of 2 to 9 runs past the last page; the file gets pages 2 to the last, one page fewer
  // than the whole.
  PrintToFileAnswer(range, QPrinter::PageRange, 2, 9);
  Click("MnuPrint");
  EXPECT_EQ(PdfPageCount(range), printout.PageCount - 1);

  // Cancelled: nothing printed.
  AnswerDialog = {};
  const std::size_t asked = Dialogs.size();
  Click("BtnPrint");
  EXPECT_EQ(Dialogs.size(), asked + 1);
  EXPECT_TRUE(Messages.empty());
}

// A PDF into a folder that does not exist fails: one exclamation message names the failure and the
// path, and the preview stays open.
TEST_F(PreviewTest, AFailedPrintSaysWhy) {
  TPagesPrintout printout({""});
  Show(printout);
  const std::string path = Dir.filePath("no/such/folder/out.pdf").toStdString();
  PrintToFileAnswer(path, QPrinter::AllPages);
  Click("BtnPrint");
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_THAT(Messages[0].Text.toStdString(), HasSubstr("Der Ausdruck ist fehlgeschlagen."));
  EXPECT_THAT(Messages[0].Text.toStdString(), HasSubstr(path));
  EXPECT_EQ(Messages[0].Icon, TMsgIcon::Exclamation);
  EXPECT_TRUE(Preview.isVisible());
}

// Both the menu item and ShowPrinterSetup open page setup on the program's printer object itself.
TEST_F(PreviewTest, PrinterSetupIsTheProgramPrintersPageSetUp) {
  TPagesPrintout printout({""});
  Show(printout);
  QPrinter* seen = nullptr;
  AnswerDialog = [&](QDialog& dialog) {
    if (auto* setup = dynamic_cast<QPageSetupDialog*>(&dialog)) seen = setup->printer();
    return int{QDialog::Accepted};
  };
  Click("MnuPrinterSetup");
  EXPECT_EQ(seen, &ProgramPrinter());
  seen = nullptr;
  ShowPrinterSetup(nullptr);
  EXPECT_EQ(seen, &ProgramPrinter());
}

// --- the ways in ------------------------------------------------------------------------------

// What the preview had when the program opened it.
struct TSeen {
  QString Caption;
  bool Maximised = false;
  TPrintout* Printout = nullptr;
  std::string Customer, DrawingNo, Remark, FileName;
  int Kind = -1;
  int Pages = 0;
};

// Every data-sheet preview opens maximised with the English caption. Kind 1 gives a report of kind
// 1, and kinds 0 and 7 give one of kind 0. The sheet gets the customer header and only the file's
// name, probe.tvf, without its folder.
TEST_F(PreviewTest, DataSheetPreviewsOfEachKind) {
  const TProgramLanguage english(LangEnglish);
  const auto open = DesignedSpring();
  TSeen seen;
  AnswerDialog = [&](QDialog& dialog) {
    auto* preview = dynamic_cast<TFrmPreview*>(&dialog);
    if (preview == nullptr) return int{QDialog::Rejected};
    seen.Caption = preview->windowTitle();
    seen.Maximised = preview->windowState().testFlag(Qt::WindowMaximized);
    seen.Printout = preview->Printout();
    if (auto* sheet = dynamic_cast<TFederPrintout*>(preview->Printout())) {
      seen.Customer = sheet->Customer;
      seen.DrawingNo = sheet->DrawingNo;
      seen.Remark = sheet->Remark;
      seen.FileName = sheet->FileName;
      seen.Kind = sheet->Report != nullptr ? sheet->Report->Kind : -1;
      seen.Pages = sheet->PageCount;
    }
    return int{QDialog::Rejected};
  };
  for (const int kind : {0, 1, 7}) {
    SCOPED_TRACE(kind);
    ShowDataSheetPreview(*open, kind, nullptr, nullptr);
    ASSERT_NE(seen.Printout, nullptr);
    EXPECT_EQ(seen.Caption, "Preview");
    EXPECT_TRUE(seen.Maximised);
    EXPECT_EQ(seen.Kind, kind == 1 ? 1 : 0);
    EXPECT_EQ(seen.Customer, "Federwerk Süd");
    EXPECT_EQ(seen.FileName, "probe.tvf");
    EXPECT_GE(seen.Pages, 1);
  }

  // The control sheet of the control spring carries the open spring's header.
  TDruckFeder control;
  // Kind 2 takes the headers from the open spring and writes them into the control spring, whose
  // report becomes kind 2.
  ShowDataSheetPreview(control, 2, open.get(), nullptr);
  EXPECT_EQ(seen.Kind, 2);
  EXPECT_EQ(seen.Customer, "Federwerk Süd");
  EXPECT_EQ(seen.DrawingNo, "Z-4711");
  EXPECT_EQ(seen.Remark, "Muster");
  EXPECT_EQ(control.Header(THeaderField::Firma), "Federwerk Süd");
  EXPECT_EQ(control.Report->Kind, 2);
}

// Under English, the form-sheet preview keeps the German caption Vorschau, and its printout refers
// to the very spring passed in.
TEST_F(PreviewTest, FormSheetPreviewKeepsTheWindowGerman) {
  const TProgramLanguage english(LangEnglish);
  const auto f = DesignedSpring();
  QString caption;
  TPrintoutDIN* sheet = nullptr;
  TFeder* spring = nullptr;
  AnswerDialog = [&](QDialog& dialog) {
    auto* preview = dynamic_cast<TFrmPreview*>(&dialog);
    caption = preview->windowTitle();
    sheet = dynamic_cast<TPrintoutDIN*>(preview->Printout());
    if (sheet != nullptr) spring = sheet->Feder;
    return int{QDialog::Rejected};
  };
  ShowFormSheetPreview(*f, nullptr);
  EXPECT_EQ(caption, "Vorschau");
  EXPECT_NE(sheet, nullptr);
  EXPECT_EQ(spring, f.get());
}

// The answer tries to open a second preview while the first is open. That call shows nothing, and
// once the first has closed, the same call opens one.
TEST_F(PreviewTest, NoSecondPreviewWhileOneIsOpen) {
  TPagesPrintout first({""}), second({""});
  std::vector<TPrintout*> shown;
  AnswerDialog = [&](QDialog& dialog) {
    auto* preview = dynamic_cast<TFrmPreview*>(&dialog);
    shown.push_back(preview->Printout());
    ShowPrintoutPreview(second, PreviewTextBase, nullptr, nullptr);
    return int{QDialog::Rejected};
  };
  ShowPrintoutPreview(first, PreviewTextBase, nullptr, nullptr);
  EXPECT_THAT(shown, ElementsAre(&first));
  // Closed, the next one opens.
  ShowPrintoutPreview(second, PreviewTextBase, nullptr, nullptr);
  EXPECT_THAT(shown, ElementsAre(&first, &second));
}

// Printing without the preview offers neither the current page nor a selection. Pages 2 and 3
// reach the file and are reported done in that order, and a rejected dialog returns false with no
// page done.
TEST_F(PreviewTest, PrintWithDialogPrintsThePagesChosen) {
  TPagesPrintout printout({"", "", ""});
  const std::string path = Dir.filePath("pages.pdf").toStdString();
  PrintToFileAnswer(path, QPrinter::PageRange, 2, 3);
  EXPECT_TRUE(PrintWithDialog(printout, nullptr, nullptr));
  // No current page to offer outside the preview.
  EXPECT_FALSE(PrintOptions.testFlag(QAbstractPrintDialog::PrintCurrentPage));
  EXPECT_FALSE(PrintOptions.testFlag(QAbstractPrintDialog::PrintSelection));
  EXPECT_EQ(PdfPageCount(path), 2);
  EXPECT_THAT(printout.Done, ElementsAre(2, 3));

  AnswerDialog = {};
  printout.Done.clear();
  EXPECT_FALSE(PrintWithDialog(printout, nullptr, nullptr));
  EXPECT_TRUE(printout.Done.empty());
}

}  // namespace

}  // namespace dodovir::test
