// The window shows what the diagram content holds and nothing it computed itself; the printout is
// recorded from the same content, so paper and screen draw the same numbers.
#include "ui/DiagramWindow.h"

#include <QChartView>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "charts/ChartPrintout.h"
#include "charts/DiagramCharts.h"
#include "i18n/Language.h"
#include "ui/DialogHook.h"
#include "ui/PrintDialogs.h"

namespace dodovir {

namespace {

// The values are the tab indices in the order the constructor adds the pages; SetTexts and Fill
// address tabs by them, so a new page must be added at the position its value names.
enum TPage { PageKennlinie, PageGoodman, PageRelaxation };

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Every caption goes through Translate with its id and German text, which lets SetTexts run again
// after a change of language.
QString Text(int id, const char* german) { return Q(Translate(id, german)); }

// Pale background shared by the first row and first column of the value grid and by the error
// line.
const QColor InfoBackground(255, 255, 225);

QChartView* MakeView(TDiagramChart* chart, const char* name) {
  auto* view = new QChartView(chart);
  view->setObjectName(QString::fromLatin1(name));
  view->setRenderHint(QPainter::Antialiasing);
  view->setFrameShape(QFrame::NoFrame);
  return view;
}

// A read-only line that never takes focus, with a fixed height; the relaxation page uses it for
// its title and its error text.
QLineEdit* ReadOnlyLine(const char* name, int height) {
  auto* edit = new QLineEdit;
  edit->setObjectName(QString::fromLatin1(name));
  edit->setReadOnly(true);
  edit->setFocusPolicy(Qt::NoFocus);
  edit->setFixedHeight(height);
  return edit;
}

}  // namespace

// The charts are created in the initializer list because the body hands them to views at once;
// every caption stays empty until SetTexts, the last step, fills it.
TFrmKennlinie::TFrmKennlinie(QWidget* parent)
    : QDialog(parent),
      ChartKennlinie_(new TDiagramChart(TDiagramKind::Characteristic)),
      ChartGoodman_(new TDiagramChart(TDiagramKind::Goodman)),
      ChartRelaxation_(new TDiagramChart(TDiagramKind::Relaxation)) {
  setObjectName(QStringLiteral("FrmKennlinie"));
  // With CustomizeWindowHint only the listed hints apply, so the title bar gets a system menu and
  // a close button but no minimize or maximize button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

  PageControl_ = new QTabWidget;
  PageControl_->setObjectName(QStringLiteral("PageControl"));
  PageControl_->setTabPosition(QTabWidget::South);
  PageControl_->addTab(MakeView(ChartKennlinie_, "ChartKennlinie"), QString());
  PageControl_->addTab(MakeView(ChartGoodman_, "ChartGoodman"), QString());
  // The pages are added in TPage order: characteristic, Goodman, relaxation.
  PageControl_->addTab(MakeRelaxationPage(), QString());

  BtnPrint_ = new QPushButton;
  BtnPrint_->setObjectName(QStringLiteral("BtnPrint"));
  // Without auto-default, Enter goes to the default Close button rather than to Print.
  BtnPrint_->setAutoDefault(false);
  connect(BtnPrint_, &QPushButton::clicked, this, &TFrmKennlinie::BtnPrintClick);
  BtnClose_ = new QPushButton;
  BtnClose_->setObjectName(QStringLiteral("BtnClose"));
  BtnClose_->setDefault(true);
  // Close rejects the dialog; ShowDiagrams does not look at the result.
  connect(BtnClose_, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BtnPrint_);
  buttons->addStretch();
  buttons->addWidget(BtnClose_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 8);
  layout->addWidget(PageControl_, 1);
  layout->addLayout(buttons);

  resize(730, 700);
  SetTexts();
}

TFrmKennlinie::~TFrmKennlinie() = default;

QWidget* TFrmKennlinie::MakeRelaxationPage() {
  auto* page = new QWidget;
  // The white Window colour of the palette is painted only while autoFillBackground is on.
  page->setAutoFillBackground(true);
  QPalette white = page->palette();
  white.setColor(QPalette::Window, Qt::white);
  page->setPalette(white);

  EdtTitel_ = ReadOnlyLine("EdtTitel", 24);
  QFont titleFont(QStringLiteral("Arial"));
  titleFont.setPointSize(10);
  titleFont.setBold(true);
  EdtTitel_->setFont(titleFont);
  QPalette blue = EdtTitel_->palette();
  blue.setColor(QPalette::Text, Qt::blue);
  EdtTitel_->setPalette(blue);

  PnlVals_ = new QFrame;
  PnlVals_->setObjectName(QStringLiteral("PnlVals"));
  PnlVals_->setAutoFillBackground(true);
  PnlVals_->setPalette(white);
  PnlVals_->setFrameShape(QFrame::NoFrame);
  // The filter sends presses on the panel to eventFilter, which toggles the panel's frame.
  PnlVals_->installEventFilter(this);

  // Four rows by seven columns, the shape of content.Values that Fill writes into them; the grid
  // has no layout and sits at a hand-set place inside the panel.
  GrdVals_ = new QTableWidget(4, 7, PnlVals_);
  GrdVals_->setObjectName(QStringLiteral("GrdVals"));
  GrdVals_->horizontalHeader()->hide();
  GrdVals_->verticalHeader()->hide();
  GrdVals_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  GrdVals_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  GrdVals_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GrdVals_->setSelectionMode(QAbstractItemView::NoSelection);
  GrdVals_->setFocusPolicy(Qt::NoFocus);
  GrdVals_->setFrameShape(QFrame::Box);
  GrdVals_->setLineWidth(1);
  GrdVals_->setShowGrid(true);
  GrdVals_->setTextElideMode(Qt::ElideNone);
  GrdVals_->setWordWrap(false);
  QFont gridFont(QStringLiteral("Arial"));
  gridFont.setPointSize(8);
  GrdVals_->setFont(gridFont);
  // Qt draws a cell's grid line inside the cell, so each column is one pixel wider than its text.
  int width = 2 * GrdVals_->frameWidth();
  // Example: with a frame width of 1 and seven columns 50 wide, the grid is 2 + 7 * 51 = 359
  // pixels wide.
  for (int column = 0; column < 7; ++column) {
    GrdVals_->setColumnWidth(column, ValueColumnWidths[column] + 1);
    width += ValueColumnWidths[column] + 1;
  }
  for (int row = 0; row < 4; ++row) GrdVals_->setRowHeight(row, ValueRowHeight + 1);
  // The height holds the four rows and both frame edges exactly, so the scroll bars, which are off
  // anyway, are never needed.
  GrdVals_->setGeometry(0, 9, width, 4 * (ValueRowHeight + 1) + 2 * GrdVals_->frameWidth());
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 7; ++column) {
      auto* item = new QTableWidgetItem;
      item->setForeground(Qt::blue);
      // The first row and the first column get the info background, all other cells white.
      item->setBackground(row == 0 || column == 0 ? InfoBackground : QColor(Qt::white));
      item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      GrdVals_->setItem(row, column, item);
    }
  }

  LblWS_ = new QLabel(PnlVals_);
  LblWS_->setObjectName(QStringLiteral("LblWS"));
  // The label sits 100 pixels down, below the grid, and takes the rest of the panel; width - 8
  // leaves 4 pixels on each side.
  LblWS_->move(4, 100);
  PnlVals_->setFixedSize(width, ValuePanelHeight);
  LblWS_->resize(width - 8, ValuePanelHeight - 100);
  // Title, panel and error line share the grid's width, so all three line up on the left.
  EdtTitel_->setFixedWidth(width);

  EdtError_ = ReadOnlyLine("EdtError", 21);
  EdtError_->setFixedWidth(width);
  QPalette error = EdtError_->palette();
  error.setColor(QPalette::Text, Qt::red);
  error.setColor(QPalette::Base, InfoBackground);
  EdtError_->setPalette(error);

  ViewRelaxation_ = MakeView(ChartRelaxation_, "ChartRelaxation");
  // Dragging a rectangle zooms the relaxation curves; the other two views have no rubber band.
  ViewRelaxation_->setRubberBand(QChartView::RectangleRubberBand);

  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Left alignment keeps the fixed-width rows at their width; the chart view alone takes the extra
  // height.
  layout->addWidget(EdtTitel_, 0, Qt::AlignLeft);
  layout->addWidget(PnlVals_, 0, Qt::AlignLeft);
  layout->addWidget(EdtError_, 0, Qt::AlignLeft);
  layout->addSpacing(11);
  layout->addWidget(ViewRelaxation_, 1);
  return page;
}

void TFrmKennlinie::SetTexts() {
  setWindowTitle(Text(11800, "Diagramme"));
  BtnPrint_->setText(Text(12937, "&Drucken"));
  BtnClose_->setText(Text(11003, "Schließen"));
  PageControl_->setTabText(PageKennlinie, Text(11801, "Feder-Kennlinie"));
  PageControl_->setTabText(PageGoodman, Text(11802, "Goodman-Diagramm"));
  PageControl_->setTabText(PageRelaxation, Text(11803, "Relaxation"));
  for (TDiagramChart* chart : {ChartKennlinie_, ChartGoodman_, ChartRelaxation_})
    SetChartTexts(*chart);
  EdtTitel_->setText(Text(11821, "Relaxation (Kraftverlust bei konstanter Spannung)"));
  // Clearing the error line here means a change of language hides the last relaxation error until
  // the next Fill.
  EdtError_->clear();
}

void TFrmKennlinie::Fill(const TDiagramContent& content) {
  // The copy is what BtnPrintClick prints, so the printout shows the same content as the pages.
  Content_ = content;
  FillChart(*ChartKennlinie_, content.Characteristic);
  FillChart(*ChartGoodman_, content.Goodman);
  FillChart(*ChartRelaxation_, content.Relaxation);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 7; ++column)
      GrdVals_->item(row, column)->setText(Q(content.Values[row][column]));
  }
  LblWS_->setText(Q(content.MaterialLine));
  EdtError_->setText(Q(content.RelaxationError));
  PageControl_->setTabVisible(PageGoodman, content.GoodmanVisible);
  PageControl_->setTabVisible(PageRelaxation, content.RelaxationVisible);
  // Each Fill starts on the characteristic page, which is never hidden.
  PageControl_->setCurrentIndex(PageKennlinie);
}

bool TFrmKennlinie::ShowDiagrams(TFeder* spring) {
  // An empty result, for no spring or a spring without type, leaves the window unshown.
  const std::optional<TDiagramContent> content = BuildDiagramContent(spring);
  if (!content) return false;
  Fill(*content);
  // Runs through ExecDialog, so a test hook can answer in place of exec().
  ExecDialog(*this);
  return true;
}

void TFrmKennlinie::BtnPrintClick() {
  // The new printout replaces the previous one, and it is built from Content_, not from the
  // widgets.
  Printout_ = MakeDiagramPrintout(Content_);
  // Printing happens only when the print dialog is confirmed.
  if (RunPrintDialog(*Printout_, 0, 0, this)) PrintOrSay(*Printout_, nullptr, this);
}

bool TFrmKennlinie::eventFilter(QObject* watched, QEvent* event) {
  // A click on the value panel raises its border, a second one takes it away again.
  if (watched == PnlVals_ && event->type() == QEvent::MouseButtonPress) {
    // Any frame shape counts as raised: NoFrame becomes a raised panel, any other shape becomes
    // NoFrame.
    const bool raised = PnlVals_->frameShape() != QFrame::NoFrame;
    PnlVals_->setFrameStyle(raised ? QFrame::NoFrame : QFrame::Panel | QFrame::Raised);
    // Returning true consumes the press, so the panel does not handle it.
    return true;
  }
  // Every other event and object goes to the dialog's own handling.
  return QDialog::eventFilter(watched, event);
}

}  // namespace dodovir
