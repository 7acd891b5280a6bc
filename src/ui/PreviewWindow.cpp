// The preview draws a page with the printout's own DrawPage on the page canvas, the paint area
// mapped so that the view (in 0.1 mm) fills it; zoom, history, scrolling and paging only move
// that view.
#include "ui/PreviewWindow.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "i18n/Language.h"
#include "model/BlockReport.h"
#include "model/Feder.h"
#include "pages/FederPrintout.h"
#include "pages/PrintoutDIN.h"
#include "render/PrintoutPdf.h"
#include "ui/DialogHook.h"
#include "ui/MainCommands.h"
#include "ui/PrintDialogs.h"

namespace dodovir {

namespace {

// Background of the paint area around the page, and the colour of the sheet's drop shadow.
const QColor Background(0xb9, 0xbd, 0xc2);
const QColor Shadow(0x73, 0x78, 0x7e);
// In page units of 0.1 mm, because the shadow is drawn after the painter is scaled to the view: 30
// is 3 mm.
constexpr int ShadowWidth = 30;

// A text of the window: from the translation table at its offset from the base, or the window's
// own German text. Id 0: the window's own text whatever the base.
struct TPreviewText {
  // SetTexts picks the target by this name: "Btn" sets a tooltip on the action, "MnuSeite" and
  // "MnuView" set menu titles, any other "Mnu" sets an item's text, and any other name sets a
  // widget tooltip.
  const char* Object;  // empty: the window caption
  // Offset from PreviewTextBase: with a textBase equal to PreviewTextBase the id is used
  // unchanged, and a base 100 higher reads the id 100 higher.
  int Id;
  // The fallback that Translate receives with the id; unused for entries with Id 0.
  const char* Base;
  // Used whenever the text base is NoTextBase.
  const char* Own;
};

constexpr TPreviewText Texts[] = {
    {"", 12900, "Vorschau", "Vorschau"},
    {"BtnPage", 12901, "Ganze Seite anzeigen", "Ganze Seite anzeigen"},
    {"BtnBigger", 12902, "Seite größer darstellen", "Ansicht vergrößern"},
    {"BtnSmaller", 12903, "Seite kleiner darstellen", "Ansicht verkleinern"},
    {"BtnZoom", 12904, "Zoomen", "Zoomen"},
    {"BtnPrint", 12905, "Drucken", "Ausdrucken"},
    {"BtnPgFirst", 0, nullptr, "Zur ersten Seite blättern"},
    {"BtnPgUp", 12906, "Zurückblättern", "Zurückblättern"},
    {"BtnPgDn", 12907, "Vorblättern", "Vorblättern"},
    {"BtnPgLast", 0, nullptr, "Zur letzten Seite blättern"},
    {"EdtPage", 12920, "Seitenzahl", "Seite"},
    {"ImgPages", 12921, "Anzahl Seiten", "Anzahl Seiten"},
    {"MnuSeite", 12930, "&Seite", "&Seite"},
    {"MnuFirstPage", 12950, "E&rste Seite", "E&rste Seite"},
    {"MnuLastPage", 12951, "&Letzte Seite", "&Letzte Seite"},
    {"MnuPrevPage", 12952, "&Vorige Seite", "&Vorige Seite"},
    {"MnuNextPage", 12953, "&Nächste Seite", "&Nächste Seite"},
    {"MnuPrint", 12937, "&Drucken", "&Drucken ..."},
    {"MnuPrinterSetup", 12938, "Drucker&einrichtung", "Drucker&einrichtung ..."},
    {"MnuExit", 12939, "&Beenden", "&Beenden"},
    {"MnuView", 12940, "&Ansicht", "&Ansicht"},
    {"MnuZoom", 12943, "&Zoom", "&Zoom"},
    {"Mnu11", 12942, "&1:1", "&1:1"},
    {"MnuFullPage", 12941, "&Ganze Seite", "&Ganze Seite"},
    {"MnuPrevView", 12944, "&Vorherige", "&Vorherige"},
    {"MnuBigger", 12954, "Gr&össer", "Gr&ößer"},
    {"MnuSmaller", 12955, "&Kleiner", "&Kleiner"},
};

// The keys the menu items show; the window's key handler does what they say.
struct TMenuKey {
  const char* Object;
  const char* Key;
};

// Appended after a tab to each item's caption; the item's own action does not react to these keys.
constexpr TMenuKey MenuKeys[] = {{"MnuPrint", "Ctrl+P"}, {"MnuZoom", "Z"},     {"Mnu11", "Ctrl+1"},
                                 {"MnuFullPage", "G"},   {"MnuPrevView", "V"}, {"MnuBigger", "+"},
                                 {"MnuSmaller", "-"}};

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The preview open now; the window is modal, so only code running inside it could ask for more.
TFrmPreview* OpenPreview = nullptr;

// The page canvas of the screen: a line thinner than a pixel is drawn one pixel wide, as PDF
// viewers and the printer's own resolution show it, instead of fading to a faint grey.
class TScreenCanvas final : public ICanvas {
 public:
  TScreenCanvas(QPainter& painter, const TPictureMap* pictures, double pixelsPerUnit)
      : Canvas_(painter, pictures), PixelsPerUnit_(pixelsPerUnit) {}

  void SetFont(const TCanvasFont& font) override { Canvas_.SetFont(font); }
  void SetPen(const TCanvasPen& pen) override {
    TCanvasPen shown = pen;
    // A pen narrower than one pixel becomes width 0, which Qt draws one pixel wide. For example, a
    // width of 3 units at 0.25 pixels per unit is 0.75 pixels, so it is drawn with width 0.
    if (shown.Width * PixelsPerUnit_ < 1) shown.Width = 0;
    Canvas_.SetPen(shown);
  }
  void SetBrush(const TCanvasBrush& brush) override { Canvas_.SetBrush(brush); }
  void Text(int x, int y, std::string_view text, THAlign h = THAlign::Left,
            TVAlign v = TVAlign::Top) override {
    Canvas_.Text(x, y, text, h, v);
  }
  TCanvasSize TextExtent(std::string_view text) override { return Canvas_.TextExtent(text); }
  void Line(int x1, int y1, int x2, int y2) override { Canvas_.Line(x1, y1, x2, y2); }
  void Polyline(std::span<const TCanvasPoint> points) override { Canvas_.Polyline(points); }
  void Rectangle(const TCanvasRect& box) override { Canvas_.Rectangle(box); }
  void Polygon(std::span<const TCanvasPoint> points) override { Canvas_.Polygon(points); }
  void Ellipse(const TCanvasRect& box) override { Canvas_.Ellipse(box); }
  void Picture(std::string_view name, const TCanvasRect& box) override {
    Canvas_.Picture(name, box);
  }
  void ClipRect(const TCanvasRect& box) override { Canvas_.ClipRect(box); }
  void Save() override { Canvas_.Save(); }
  void Restore() override { Canvas_.Restore(); }

 private:
  TQtCanvas Canvas_;
  double PixelsPerUnit_;
};

}  // namespace

// The paint box: it paints, reports its size and, while zooming, the mouse to the window.
class TPreviewArea : public QWidget {
 public:
  // Opaque painting is possible because PaintArea fills the whole rect first. StrongFocus lets the
  // area hold the keyboard focus.
  explicit TPreviewArea(TFrmPreview& owner) : QWidget(&owner), Owner_(owner) {
    setObjectName(QStringLiteral("PntArea"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    Owner_.PaintArea(painter);
  }
  void resizeEvent(QResizeEvent*) override { Owner_.AreaResized(); }
  void mouseMoveEvent(QMouseEvent* event) override {
    // Moves arrive without a button held only while StartZoom has turned on mouse tracking.
    if (Owner_.Zooming()) Owner_.ZoomMoved(event->position());
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (Owner_.Zooming()) {
      Owner_.ZoomClicked(event->position(), event->button());
    } else {
      // Outside zoom mode a click only takes focus back from the page field.
      setFocus();
    }
  }
  // The wheel scrolls as it would over the scroll bars.
  void wheelEvent(QWheelEvent* event) override {
    const QPoint delta = event->angleDelta();
    // The dominant axis of the wheel picks the bar. The bar then moves its value, and its
    // valueChanged handler moves the view.
    QScrollBar* bar = std::abs(delta.x()) > std::abs(delta.y()) ? Owner_.ScrHorz_ : Owner_.ScrVert_;
    QApplication::sendEvent(bar, event);
  }

 private:
  TFrmPreview& Owner_;
};

TFrmPreview::TFrmPreview(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint) {
  setObjectName(QStringLiteral("FrmPreview"));
  // ShowPrintoutPreview maximises the window anyway; this size applies when it is restored.
  resize(1000, 760);

  auto* menuBar = new QMenuBar(this);
  MnuSeite_ = menuBar->addMenu(QString());
  MnuSeite_->setObjectName(QStringLiteral("MnuSeite"));
  AddMenuItem(MnuSeite_, "MnuFirstPage", [this] { GoToPage(1); });
  // Without a printout the target is 1, and GoToPage returns at once anyway.
  AddMenuItem(MnuSeite_, "MnuLastPage", [this] { GoToPage(Printout_ ? Printout_->PageCount : 1); });
  AddMenuItem(MnuSeite_, "MnuPrevPage", [this] { GoToPage(CurrentPage_ - 1); });
  AddMenuItem(MnuSeite_, "MnuNextPage", [this] { GoToPage(CurrentPage_ + 1); });
  MnuSeite_->addSeparator();
  AddMenuItem(MnuSeite_, "MnuPrint", [this] { Print(); });
  AddMenuItem(MnuSeite_, "MnuPrinterSetup", [this] { PrinterSetup(); });
  MnuSeite_->addSeparator();
  AddMenuItem(MnuSeite_, "MnuExit", [this] { close(); });
  MnuView_ = menuBar->addMenu(QString());
  MnuView_->setObjectName(QStringLiteral("MnuView"));
  AddMenuItem(MnuView_, "MnuZoom", [this] { StartZoom(); });
  AddMenuItem(MnuView_, "Mnu11", [this] { OneToOne(); });
  AddMenuItem(MnuView_, "MnuFullPage", [this] { FullPage(); });
  AddMenuItem(MnuView_, "MnuPrevView", [this] { PreviousView(); });
  AddMenuItem(MnuView_, "MnuBigger", [this] { Bigger(); });
  AddMenuItem(MnuView_, "MnuSmaller", [this] { Smaller(); });

  Toolbar_ = new QToolBar(this);
  Toolbar_->setObjectName(QStringLiteral("Toolbar"));
  Toolbar_->setFixedHeight(36);
  Toolbar_->setIconSize(QSize(24, 24));
  Toolbar_->setMovable(false);
  Toolbar_->setFloatable(false);
  AddButton("BtnPage", "zoom-fit-best", "page-full", [this] { FullPage(); });
  AddButton("BtnBigger", "zoom-in", "page-bigger", [this] { Bigger(); });
  AddButton("BtnSmaller", "zoom-out", "page-smaller", [this] { Smaller(); });
  AddButton("BtnZoom", nullptr, "page-zoom", [this] { StartZoom(); });
  Toolbar_->addSeparator();
  AddButton("BtnPrint", "document-print", "print", [this] { Print(); });
  // The separator and every paging control go into PageControls_, so Start can hide them all
  // together for a one-page printout.
  PageControls_.push_back(Toolbar_->addSeparator());
  PageControls_.push_back(
      AddButton("BtnPgFirst", "go-first", "page-first", [this] { GoToPage(1); }));
  PageControls_.push_back(
      AddButton("BtnPgUp", "go-previous", "page-previous", [this] { GoToPage(CurrentPage_ - 1); }));

  EdtPage_ = new QLineEdit(QStringLiteral("1"), Toolbar_);
  EdtPage_->setObjectName(QStringLiteral("EdtPage"));
  // Digits only, at most 4. Return on an empty field fails toInt and asks for page 0, which
  // GoToPage clamps to 1. 9999 on a 3-page printout goes to page 3 and rewrites the field to "3".
  EdtPage_->setMaxLength(4);
  EdtPage_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EdtPage_));
  EdtPage_->setAlignment(Qt::AlignCenter);
  EdtPage_->setFixedWidth(EdtPage_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
  connect(EdtPage_, &QLineEdit::returnPressed, this, [this] {
    bool isNumber = false;
    const int page = EdtPage_->text().toInt(&isNumber);
    GoToPage(isNumber ? page : 0);
  });
  PageControls_.push_back(Toolbar_->addWidget(EdtPage_));

  ImgPages_ = new QLabel(Toolbar_);
  ImgPages_->setObjectName(QStringLiteral("ImgPages"));
  // No theme name is given, so the program's own "pages" icon is used.
  ImgPages_->setPixmap(CommandIcon(nullptr, "pages").pixmap(QSize(24, 24)));
  ImgPages_->setContentsMargins(6, 0, 2, 0);
  PageControls_.push_back(Toolbar_->addWidget(ImgPages_));
  LblPageCount_ = new QLabel(Toolbar_);
  LblPageCount_->setObjectName(QStringLiteral("LblPageCount"));
  LblPageCount_->setContentsMargins(0, 0, 6, 0);
  PageControls_.push_back(Toolbar_->addWidget(LblPageCount_));
  PageControls_.push_back(
      AddButton("BtnPgDn", "go-next", "page-next", [this] { GoToPage(CurrentPage_ + 1); }));
  PageControls_.push_back(AddButton("BtnPgLast", "go-last", "page-last",
                                    [this] { GoToPage(Printout_ ? Printout_->PageCount : 1); }));

  PntArea_ = new TPreviewArea(*this);
  ScrHorz_ = new QScrollBar(Qt::Horizontal, this);
  ScrHorz_->setObjectName(QStringLiteral("ScrHorz"));
  ScrVert_ = new QScrollBar(Qt::Vertical, this);
  ScrVert_->setObjectName(QStringLiteral("ScrVert"));
  // The bars never take focus, so the focus stays on the paint area or the page field.
  for (QScrollBar* bar : {ScrHorz_, ScrVert_}) bar->setFocusPolicy(Qt::NoFocus);
  connect(ScrHorz_, &QScrollBar::valueChanged, this,
          [this](int x) { SetView(x - View_.Width / 2, View_.Top, View_.Width, View_.Height); });
  connect(ScrVert_, &QScrollBar::valueChanged, this,
          [this](int y) { SetView(View_.Left, y - View_.Height / 2, View_.Width, View_.Height); });

  auto* pages = new QGridLayout;
  pages->setContentsMargins(1, 1, 0, 0);
  pages->setSpacing(0);
  pages->addWidget(PntArea_, 0, 0);
  pages->addWidget(ScrVert_, 0, 1);
  pages->addWidget(ScrHorz_, 1, 0);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(menuBar);
  layout->addWidget(Toolbar_);
  layout->addLayout(pages, 1);

  // The window sees every key before its controls do.
  for (QWidget* child : findChildren<QWidget*>()) {
    // The filter is installed only on children that exist now; menus are left out so an open menu
    // still gets its own keys. Keys that HandleKey takes, such as '+' or the arrows, therefore
    // never reach the page field.
    if (qobject_cast<QMenu*>(child) == nullptr) child->installEventFilter(this);
  }
  PntArea_->setFocus();
  // Every control gets its own German text before SetPrintout gives it a translated one.
  SetTexts(NoTextBase);
}

TFrmPreview::~TFrmPreview() = default;

QAction* TFrmPreview::AddButton(const char* name, const char* themeIcon, const char* ownIcon,
                                std::function<void()> handler) {
  QAction* action = Toolbar_->addAction(CommandIcon(themeIcon, ownIcon), QString());
  // The tool button gets the same name as its action; SetTexts finds the action with
  // findChild<QAction*>. The action is returned so paging buttons can be hidden.
  action->setObjectName(QString::fromLatin1(name));
  connect(action, &QAction::triggered, this, std::move(handler));
  if (QWidget* button = Toolbar_->widgetForAction(action)) {
    button->setObjectName(QString::fromLatin1(name));
  }
  return action;
}

QAction* TFrmPreview::AddMenuItem(QMenu* menu, const char* name, std::function<void()> handler) {
  QAction* action = menu->addAction(QString());
  action->setObjectName(QString::fromLatin1(name));
  connect(action, &QAction::triggered, this, std::move(handler));
  return action;
}

void TFrmPreview::SetPrintout(TPrintout* printout, const TPictureMap* pictures, int textBase) {
  // The old printout is told its shown page is done before it is replaced.
  if (Printout_ != nullptr && CurrentPage_ > 0) Printout_->PageDone(CurrentPage_);
  CurrentPage_ = 0;
  Printout_ = printout;
  Pictures_ = pictures;
  SetTexts(textBase);
  // A window not yet shown is started by showEvent instead.
  if (isVisible()) Start();
}

void TFrmPreview::SetTexts(int textBase) {
  for (const TPreviewText& t : Texts) {
    // Id 0 or NoTextBase gives the own text; otherwise the table id is shifted by how far textBase
    // lies from PreviewTextBase.
    const QString text = textBase == NoTextBase || t.Id == 0
                             ? QString::fromUtf8(t.Own)
                             : Q(Translate(textBase + t.Id - PreviewTextBase, t.Base));
    const QString name = QString::fromLatin1(t.Object);
    if (name.isEmpty()) {
      setWindowTitle(text);
    } else if (name.startsWith(QLatin1String("Btn"))) {
      findChild<QAction*>(name)->setToolTip(text);
    } else if (name == QLatin1String("MnuSeite")) {
      MnuSeite_->setTitle(text);
    } else if (name == QLatin1String("MnuView")) {
      MnuView_->setTitle(text);
    } else if (name.startsWith(QLatin1String("Mnu"))) {
      QString caption = text;
      for (const TMenuKey& key : MenuKeys) {
        // QMenu shows the text after the tab as the shortcut column.
        if (name == QLatin1String(key.Object))
          caption += QLatin1Char('\t') + QLatin1String(key.Key);
      }
      findChild<QAction*>(name)->setText(caption);
    } else {
      // Only EdtPage and ImgPages reach this branch; both are widgets.
      findChild<QWidget*>(name)->setToolTip(text);
    }
  }
}

// --- view --------------------------------------------------------------------------------------

void TFrmPreview::Start() {
  // An empty printout still counts one page; the paging controls show only for two pages or more.
  const int count = Printout_ != nullptr ? std::max(1, Printout_->PageCount) : 1;
  LblPageCount_->setText(QString::number(count));
  for (QAction* control : PageControls_) control->setVisible(count > 1);
  CurrentPage_ = 0;
  // Default sheet of 210 mm by 297 mm in 0.1 mm, used until a page's layout gives its paper size.
  PageWidth_ = 2100;
  PageHeight_ = 2970;
  History_.clear();
  SetScrollRanges(-250, 2100, 0, 2990);
  SetView(-50, -50, 2200, 3000);
  if (Printout_ != nullptr) GoToPage(1);
  // The views set while starting, including the one GoToPage's FullPage pushes, are dropped so the
  // first "previous view" has nothing to return to.
  History_.clear();
}

void TFrmPreview::SetView(int left, int top, int width, int height) {
  // A side given as 0 follows the area's proportions. For example, with an area of 4000 by 3000
  // and a height of 3000, the width becomes 4000.
  if (width == 0) width = height * AreaWidth_ / AreaHeight_;
  if (height == 0) height = width * AreaHeight_ / AreaWidth_;
  // A view of nothing has no scale.
  if (width <= 0 || height <= 0) return;
  // Any view set through here ends the fit-to-page state; FullPage sets it again afterwards.
  FitsPage_ = false;
  const TView next{left, top, width, height};
  // An unchanged view neither adds history nor repaints.
  if (next == View_) return;
  // Only a change of size is a step in the history; scrolling at the same size is not. Past
  // MaxHistory the oldest entry is dropped.
  if (width != View_.Width || height != View_.Height) {
    if (History_.size() >= MaxHistory) History_.erase(History_.begin());
    History_.push_back(View_);
  }
  AssignView(next);
}

// Sets the view without touching the history or the fit state; PreviousView and AreaResized use
// it.
void TFrmPreview::AssignView(const TView& view) {
  View_ = view;
  UpdateScrollBars();
  PntArea_->update();
}

void TFrmPreview::UpdateScrollBars() {
  // With signals blocked, moving the bars here does not call their valueChanged handlers, which
  // would call SetView again.
  const QSignalBlocker blockH(ScrHorz_);
  const QSignalBlocker blockV(ScrVert_);
  // For example, a view 2200 wide gets a single step of 55 and a page step of 550; both are at
  // least 1.
  ScrHorz_->setSingleStep(std::max(1, View_.Width / 40));
  ScrHorz_->setPageStep(std::max(1, View_.Width / 4));
  ScrHorz_->setValue(View_.Left + View_.Width / 2);
  ScrVert_->setSingleStep(std::max(1, View_.Height / 40));
  ScrVert_->setPageStep(std::max(1, View_.Height / 4));
  ScrVert_->setValue(View_.Top + View_.Height / 2);
}

// The ranges bound the centre of the view, in 0.1 mm.
void TFrmPreview::SetScrollRanges(int left, int right, int top, int bottom) {
  const QSignalBlocker blockH(ScrHorz_);
  const QSignalBlocker blockV(ScrVert_);
  ScrHorz_->setRange(left, right);
  ScrVert_->setRange(top, bottom);
}

void TFrmPreview::GoToPage(int page) {
  if (Printout_ == nullptr) return;
  // The field is rewritten even when the page stays the same, so an out-of-range number typed
  // there is corrected.
  page = std::clamp(page, 1, std::max(1, Printout_->PageCount));
  EdtPage_->setText(QString::number(page));
  if (page == CurrentPage_) return;
  // The old page is finished before the new page's layout is loaded. The paper size comes from
  // that layout, and FullPage then fits it.
  if (CurrentPage_ > 0) Printout_->PageDone(CurrentPage_);
  CurrentPage_ = page;
  Printout_->LoadLayout(Printout_->GetLayoutFile(page));
  PageWidth_ = Printout_->PaperWidth;
  PageHeight_ = Printout_->PaperHeight;
  FullPage();
}

// Adds 5 mm on each side, takes the width first, then grows the height if the area's proportions
// leave it too short. For example, a 2100 by 2970 page in a 4000 by 3000 area gives w 2200, h
// 1650; since 1650 < 3070, h becomes 3070 and w 4093, at left -996 and top -50.
TFrmPreview::TView TFrmPreview::FullPageView() const {
  int w = PageWidth_ + 100;
  int h = w * AreaHeight_ / AreaWidth_;
  if (h < PageHeight_ + 100) {
    h = PageHeight_ + 100;
    w = h * AreaWidth_ / AreaHeight_;
  }
  return {(PageWidth_ - w) / 2, (PageHeight_ - h) / 2, w, h};
}

void TFrmPreview::FullPage() {
  // While fitted, the bars can move the centre only across the sheet.
  SetScrollRanges(0, PageWidth_, 0, PageHeight_);
  const TView view = FullPageView();
  SetView(view.Left, view.Top, view.Width, view.Height);
  // Set after SetView, which clears it.
  FitsPage_ = true;
}

void TFrmPreview::Bigger() {
  // Shrinks the view to 80% about the same centre. For example, a width of 2200 becomes 1760 and
  // the left edge moves 220 right. This stops below a width of 50.
  if (View_.Width < 50) return;
  SetView(View_.Left + View_.Width / 10, View_.Top + View_.Height / 10, View_.Width * 8 / 10,
          View_.Height * 8 / 10);
}

void TFrmPreview::Smaller() {
  // Grows the view to 120% about the same centre; this stops above a width of 6000.
  if (View_.Width > 6000) return;
  SetView(View_.Left - View_.Width / 10, View_.Top - View_.Height / 10, View_.Width * 12 / 10,
          View_.Height * 12 / 10);
}

// A view as large as the area in 0.1 mm shows the page at its nominal size, with 3 mm left above
// and to the left.
void TFrmPreview::OneToOne() { SetView(-30, -30, AreaWidth_, AreaHeight_); }

void TFrmPreview::PreviousView() {
  if (History_.empty()) return;
  // The view taken back is not kept in the history, nor the one it replaces.
  const TView view = History_.back();
  History_.pop_back();
  FitsPage_ = false;
  AssignView(view);
}

// A view without size gives a scale of 1.
double TFrmPreview::PixelsPerUnit() const {
  if (View_.Width <= 0 || View_.Height <= 0) return 1;
  // Isotropic: the direction with less room sets the scale for both.
  return std::min(static_cast<double>(PntArea_->width()) / View_.Width,
                  static_cast<double>(PntArea_->height()) / View_.Height);
}

// The sheet in the paint area's pixels, from the same origin and scale PaintArea uses.
QRectF TFrmPreview::PageRectInArea() const {
  const double k = PixelsPerUnit();
  return {-View_.Left * k, -View_.Top * k, PageWidth_ * k, PageHeight_ * k};
}

QWidget* TFrmPreview::PaintArea() const { return PntArea_; }

void TFrmPreview::AreaResized() {
  // Pixels become 0.1 mm as pixels × 254 / dpi. For example, 960 pixels at 96 dpi gives 2540,
  // which is 254 mm. A dpi that is not positive counts as 96.
  const double dpiX = PntArea_->logicalDpiX() > 0 ? PntArea_->logicalDpiX() : 96;
  const double dpiY = PntArea_->logicalDpiY() > 0 ? PntArea_->logicalDpiY() : 96;
  AreaWidth_ = std::max(1, static_cast<int>(PntArea_->width() * 254 / dpiX));
  AreaHeight_ = std::max(1, static_cast<int>(PntArea_->height() * 254 / dpiY));
  // A window that has just been maximised still shows the whole page.
  if (FitsPage_) AssignView(FullPageView());
  PntArea_->update();
}

// --- paint -------------------------------------------------------------------------------------

void TFrmPreview::PaintArea(QPainter& painter) {
  painter.fillRect(PntArea_->rect(), Background);
  // Before a page is loaded only the background is painted.
  if (Printout_ == nullptr || CurrentPage_ <= 0) return;
  const double k = PixelsPerUnit();
  const QPointF origin(-View_.Left * k, -View_.Top * k);

  painter.save();
  painter.translate(origin);
  painter.scale(k, k);
  // The shadow is offset right and down by ShadowWidth, so the white sheet painted next covers all
  // of it except the two strips.
  painter.fillRect(QRectF(PageWidth_, ShadowWidth, ShadowWidth, PageHeight_), Shadow);
  painter.fillRect(QRectF(ShadowWidth, PageHeight_, PageWidth_, ShadowWidth), Shadow);
  painter.fillRect(QRectF(0, 0, PageWidth_, PageHeight_), Qt::white);
  // A pen of width 0 draws the border one pixel wide at any zoom.
  painter.setPen(QPen(Qt::black, 0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(0, 0, PageWidth_, PageHeight_));
  painter.restore();

  // Printing in between may have loaded another page's layout.
  Printout_->LoadLayout(Printout_->GetLayoutFile(CurrentPage_));
  painter.save();
  painter.translate(origin);
  // The canvas scales to 0.1 mm on the device itself; the rest of the scale is the view's.
  const double unit = TQtCanvas::UnitScale(*painter.device());
  painter.scale(k / unit, k / unit);
  {
    TScreenCanvas canvas(painter, Pictures_, k);
    ICanvas* const previous = Printout_->DC;
    // The printout draws on its DC, so the screen canvas is put in for this one page and the
    // previous DC is restored before the canvas goes out of scope.
    Printout_->DC = &canvas;
    Printout_->DrawPage(CurrentPage_);
    Printout_->DC = previous;
  }
  painter.restore();

  if (Zooming_) {
    // The frame is 40% of the view in each direction, around ZoomCentre_. For example, a view
    // width of 2200 gives a half width of 440, so the frame is 880 units wide. XOR keeps it
    // visible on white and grey.
    const double hw = View_.Width * 2 / 10 * k;
    const double hh = View_.Height * 2 / 10 * k;
    const QPointF centre = origin + ZoomCentre_ * k;
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(centre.x() - hw, centre.y() - hh, 2 * hw, 2 * hh));
    painter.restore();
  }
}

// --- zoom frame --------------------------------------------------------------------------------

void TFrmPreview::StartZoom() {
  if (Zooming_) return;
  Zooming_ = true;
  // The frame starts at the centre of the view until the mouse moves.
  ZoomCentre_ = QPointF(View_.Left + View_.Width / 2.0, View_.Top + View_.Height / 2.0);
  PntArea_->setCursor(Qt::CrossCursor);
  PntArea_->setMouseTracking(true);
  // Only a visible widget can grab the mouse.
  if (PntArea_->isVisible()) PntArea_->grabMouse();
  PntArea_->update();
}

void TFrmPreview::ZoomMoved(QPointF position) {
  const double k = PixelsPerUnit();
  // Pixels back to page units: the view's edge plus the pixel offset divided by the scale.
  ZoomCentre_ = QPointF(View_.Left + position.x() / k, View_.Top + position.y() / k);
  PntArea_->update();
}

void TFrmPreview::ZoomClicked(QPointF position, Qt::MouseButton button) {
  ZoomMoved(position);
  EndZoom();
  // Any other button ends zoom mode without changing the view.
  if (button != Qt::LeftButton) return;
  // The new view is the frame itself. For example, a 2200 by 3000 view becomes 880 by 1200 around
  // the clicked point.
  const int hw = View_.Width * 2 / 10;
  const int hh = View_.Height * 2 / 10;
  SetView(static_cast<int>(ZoomCentre_.x()) - hw, static_cast<int>(ZoomCentre_.y()) - hh, 2 * hw,
          2 * hh);
}

void TFrmPreview::EndZoom() {
  if (!Zooming_) return;
  Zooming_ = false;
  // The mouse is released only if this area still holds the grab.
  if (QWidget::mouseGrabber() == PntArea_) PntArea_->releaseMouse();
  PntArea_->unsetCursor();
  PntArea_->setMouseTracking(false);
  PntArea_->update();
}

// --- printing ----------------------------------------------------------------------------------

void TFrmPreview::Print() {
  // Only the page on screen is offered: the printout's range and the dialog's range are both that
  // page.
  if (Printout_ == nullptr || CurrentPage_ <= 0) return;
  EndZoom();
  Printout_->FromPage = CurrentPage_;
  Printout_->ToPage = CurrentPage_;
  if (RunPrintDialog(*Printout_, CurrentPage_, CurrentPage_, this)) {
    PrintOrSay(*Printout_, Pictures_, this);
  }
  // The repaint reloads the shown page's layout, which printing may have changed.
  PntArea_->update();
}

void TFrmPreview::PrinterSetup() {
  // Ends zoom mode and its mouse grab before the modal dialog opens.
  EndZoom();
  RunPrinterSetup(this);
}

// --- events ------------------------------------------------------------------------------------

void TFrmPreview::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A show the system sends, such as restoring a minimised window, keeps the current page and
  // view. Only a show from code restarts them.
  if (!event->spontaneous()) Start();
}

void TFrmPreview::hideEvent(QHideEvent* event) {
  if (!event->spontaneous()) {
    // The shown page is finished and any mouse grab is released when code hides the window.
    if (Printout_ != nullptr && CurrentPage_ > 0) Printout_->PageDone(CurrentPage_);
    EndZoom();
  }
  QDialog::hideEvent(event);
}

bool TFrmPreview::HandleKey(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  // Alt and Meta combinations pass through, so menu mnemonics still work.
  if ((modifiers & (Qt::AltModifier | Qt::MetaModifier)) != 0) return false;
  switch (event.key()) {
    case Qt::Key_PageUp:
      GoToPage(CurrentPage_ - 1);
      return true;
    case Qt::Key_PageDown:
      GoToPage(CurrentPage_ + 1);
      return true;
    case Qt::Key_Left:
      ScrHorz_->triggerAction(QAbstractSlider::SliderSingleStepSub);
      return true;
    case Qt::Key_Right:
      ScrHorz_->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      return true;
    case Qt::Key_Up:
      ScrVert_->triggerAction(QAbstractSlider::SliderSingleStepSub);
      return true;
    case Qt::Key_Down:
      ScrVert_->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      return true;
    case Qt::Key_Escape:
      // Esc first leaves the zoom frame, then the window.
      if (Zooming_) {
        EndZoom();
      } else {
        close();
      }
      return true;
    default:
      break;
  }
  // Ctrl+D and Ctrl+P print and Ctrl+1 shows 1:1; every other Ctrl combination passes through.
  if ((modifiers & Qt::ControlModifier) != 0) {
    switch (event.key()) {
      case Qt::Key_D:
      case Qt::Key_P:
        Print();
        return true;
      case Qt::Key_1:
        OneToOne();
        return true;
      default:
        return false;
    }
  }
  // Upper-casing makes the letters work typed in either case. U+2212, the minus sign, counts as
  // '-'.
  const QString typed = event.text().toUpper();
  if (typed == QLatin1String("D")) {
    Print();
  } else if (typed == QLatin1String("G")) {
    FullPage();
  } else if (typed == QLatin1String("V")) {
    PreviousView();
  } else if (typed == QLatin1String("Z")) {
    StartZoom();
  } else if (typed == QLatin1String("+")) {
    Bigger();
  } else if (typed == QLatin1String("-") || typed == QChar(0x2212)) {
    Smaller();
  } else {
    return false;
  }
  return true;
}

bool TFrmPreview::eventFilter(QObject* watched, QEvent* event) {
  // A key HandleKey acts on is consumed before the child sees it; anything else goes on as usual.
  if (event->type() == QEvent::KeyPress && HandleKey(*static_cast<QKeyEvent*>(event))) return true;
  return QDialog::eventFilter(watched, event);
}

void TFrmPreview::keyPressEvent(QKeyEvent* event) {
  if (HandleKey(*event)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// --- entry points ------------------------------------------------------------------------------

void ShowPrintoutPreview(TPrintout& printout, int textBase, const TPictureMap* pictures,
                         QWidget* parent) {
  // A second call while a preview is open does nothing. The preview lives on this stack only for
  // its modal run.
  if (OpenPreview != nullptr) return;
  TFrmPreview preview(parent);
  OpenPreview = &preview;
  preview.SetPrintout(&printout, pictures, textBase);
  preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
  ExecDialog(preview);
  OpenPreview = nullptr;
}

void ShowDataSheetPreview(TFeder& spring, int kind, const TFeder* headerSource, QWidget* parent) {
  if (headerSource != nullptr && headerSource != &spring) {
    // The three header texts are copied from the other spring before its report is built.
    for (const THeaderField field :
         {THeaderField::Firma, THeaderField::ZeichNr, THeaderField::Bemerkung}) {
      spring.SetHeader(field, headerSource->Header(field));
    }
  }
  // A kind outside 0 to 2 becomes 0.
  spring.Report->Kind = static_cast<std::uint8_t>(kind >= 0 && kind <= 2 ? kind : 0);
  spring.BuildReport();
  // Pages are counted before Setup, which receives the report.
  spring.Report->CountPages();
  TFederPrintout printout;
  printout.DocTitle = Translate(10000, "Tarvelin Vudazivaduvozoro DOVUDE");
  printout.Setup(spring.DatVers, spring.Header(THeaderField::Firma),
                 spring.Header(THeaderField::ZeichNr), spring.Header(THeaderField::Bemerkung),
                 std::filesystem::path(spring.FileName).filename().string(), spring.Report.get());
  // PreviewTextBase makes the preview use the table's ids unchanged; the data sheet has no
  // pictures.
  ShowPrintoutPreview(printout, PreviewTextBase, nullptr, parent);
}

void ShowFormSheetPreview(TFeder& spring, QWidget* parent) {
  TPrintoutDIN printout(&spring);
  printout.DocTitle = Translate(10000, "Tarvelin Vudazivaduvozoro DOVUDE");
  // The pictures live on this stack, and the preview keeps only a pointer to them while its modal
  // run lasts.
  const TPictureMap pictures = FormSheetPictures(printout);
  ShowPrintoutPreview(printout, NoTextBase, &pictures, parent);
}

bool PrintWithDialog(TPrintout& printout, const TPictureMap* pictures, QWidget* parent) {
  // Page range 0 to 0 is passed here, unlike the current-page range in Print. Returns false when
  // the dialog is cancelled, otherwise whatever PrintOrSay returns.
  if (!RunPrintDialog(printout, 0, 0, parent)) return false;
  return PrintOrSay(printout, pictures, parent);
}

void ShowPrinterSetup(QWidget* parent) { RunPrinterSetup(parent); }

}  // namespace dodovir
