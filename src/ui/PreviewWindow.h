// The print preview: the pages of any printout drawn through the same page canvas as the printer
// and the PDF files, to be paged, zoomed, scrolled and printed; and the program's ways into it.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "render/QtCanvas.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollBar;
class QToolBar;

namespace dodovir {

class TFeder;
class TPrintout;

// Text id bases of the preview: the data sheet and diagram pages translate the window from
// 12900 on; without a base it keeps its own German texts.
inline constexpr int PreviewTextBase = 12900;
inline constexpr int NoTextBase = 0;

// The preview of `spring`'s data sheet of report kind `kind` (0 complete, 1 production,
// 2 control; another value counts as 0). With `headerSource` its customer, drawing number and
// remark are copied into `spring` first, so that the control sheet of the control spring carries
// the open spring's header. Modal.
void ShowDataSheetPreview(TFeder& spring, int kind, const TFeder* headerSource, QWidget* parent);

// The preview of the DIN form sheet of `spring` with the picture of its type. Modal; the window
// keeps its German texts.
void ShowFormSheetPreview(TFeder& spring, QWidget* parent);

// The preview of any printout (not owned) with the pictures its pages name (may be null); see
// PreviewTextBase. Modal. While a preview is open no second one opens.
void ShowPrintoutPreview(TPrintout& printout, int textBase, const TPictureMap* pictures,
                         QWidget* parent);

// The print dialog for all pages of `printout`, then the pages chosen printed on the program's
// printer; a failure is told in a message box. False when cancelled or failed.
bool PrintWithDialog(TPrintout& printout, const TPictureMap* pictures, QWidget* parent);

// The page set-up dialog of the program's printer.
void ShowPrinterSetup(QWidget* parent);

class TPreviewArea;

class TFrmPreview : public QDialog {
  Q_OBJECT

 public:
  // A part of the page in 0.1 mm.
  struct TView {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const TView&) const = default;
  };
  static constexpr int MaxHistory = 10;

  explicit TFrmPreview(QWidget* parent = nullptr);
  ~TFrmPreview() override;

  // Hands over the printout and its pictures (neither owned) and sets the texts. The pages are
  // shown from page 1 when the window is shown.
  void SetPrintout(TPrintout* printout, const TPictureMap* pictures, int textBase);
  void SetTexts(int textBase);

  TPrintout* Printout() const { return Printout_; }
  int CurrentPage() const { return CurrentPage_; }
  int PageWidth() const { return PageWidth_; }
  int PageHeight() const { return PageHeight_; }
  // The paint area's size in 0.1 mm on the screen.
  int AreaWidth() const { return AreaWidth_; }
  int AreaHeight() const { return AreaHeight_; }
  const TView& View() const { return View_; }
  const std::vector<TView>& ViewHistory() const { return History_; }
  bool Zooming() const { return Zooming_; }

  // A width or height of 0 follows the other and the area's proportions. A new size keeps the
  // view it replaces in the history (at most ten, the oldest dropped); a move alone does not.
  void SetView(int left, int top, int width, int height);
  // Clamped to the pages there are.
  void GoToPage(int page);
  // The whole page with at least 5 mm around it, centred.
  void FullPage();
  void Bigger();
  void Smaller();
  // One millimetre of paper on one millimetre of screen.
  void OneToOne();
  void PreviousView();
  // A frame follows the mouse; a left click shows what it holds.
  void StartZoom();
  // The print dialog with the current page offered, then printing what was chosen.
  void Print();
  void PrinterSetup();

  QWidget* PaintArea() const;
  // Where the page lies in the paint area, in the area's pixels.
  QRectF PageRectInArea() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class TPreviewArea;

  QAction* AddButton(const char* name, const char* themeIcon, const char* ownIcon,
                     std::function<void()> handler);
  QAction* AddMenuItem(QMenu* menu, const char* name, std::function<void()> handler);
  void Start();
  bool HandleKey(const QKeyEvent& event);
  void AssignView(const TView& view);
  void UpdateScrollBars();
  void SetScrollRanges(int left, int right, int top, int bottom);
  void ScrollTo(int x, int y);
  TView FullPageView() const;
  double PixelsPerUnit() const;
  void AreaResized();
  void PaintArea(QPainter& painter);
  void ZoomMoved(QPointF position);
  void ZoomClicked(QPointF position, Qt::MouseButton button);
  void EndZoom();

  TPrintout* Printout_ = nullptr;
  const TPictureMap* Pictures_ = nullptr;
  int CurrentPage_ = 0;
  int PageWidth_ = 2100;
  int PageHeight_ = 2970;
  int AreaWidth_ = 1;
  int AreaHeight_ = 1;
  TView View_;
  std::vector<TView> History_;
  // The view is the full page that GoToPage or FullPage chose; a new window size fits it again.
  bool FitsPage_ = false;
  bool Zooming_ = false;
  QPointF ZoomCentre_;  // in 0.1 mm

  QMenu* MnuSeite_ = nullptr;
  QMenu* MnuView_ = nullptr;
  QToolBar* Toolbar_ = nullptr;
  TPreviewArea* PntArea_ = nullptr;
  QScrollBar* ScrHorz_ = nullptr;
  QScrollBar* ScrVert_ = nullptr;
  QLineEdit* EdtPage_ = nullptr;
  QLabel* ImgPages_ = nullptr;
  QLabel* LblPageCount_ = nullptr;
  // The page navigation, shown only for more than one page.
  std::vector<QAction*> PageControls_;
};

}  // namespace dodovir
