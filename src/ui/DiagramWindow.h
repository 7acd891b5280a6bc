// The diagrams window: the characteristic of the open spring, and for compression springs the
// Goodman diagram and the relaxation table and curves, on three pages, printed on request.
#pragma once

#include <QDialog>
#include <memory>

#include "charts/DiagramData.h"

class QChartView;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace dodovir {

class TChartPrintout;
class TDiagramChart;
class TFeder;

class TFrmKennlinie : public QDialog {
  Q_OBJECT

 public:
  explicit TFrmKennlinie(QWidget* parent = nullptr);
  ~TFrmKennlinie() override;

  // Fills the three pages for `spring`, shows the window modally on the characteristic page and
  // returns true once it is closed. No spring, or one without type: nothing happens, false.
  bool ShowDiagrams(TFeder* spring);
  // Captions in the current language; the main window calls it after a change of language.
  void SetTexts();

  // "Drucken": records the pages shown as the diagram printout, then the print dialog and, when
  // confirmed, the print.
  void BtnPrintClick();
  // The printout of the last print, kept until the next one.
  const TChartPrintout* Printout() const { return Printout_.get(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fill(const TDiagramContent& content);
  QWidget* MakeRelaxationPage();

  TDiagramContent Content_;
  std::unique_ptr<TChartPrintout> Printout_;

  QTabWidget* PageControl_;
  TDiagramChart* ChartKennlinie_;
  TDiagramChart* ChartGoodman_;
  TDiagramChart* ChartRelaxation_;
  QChartView* ViewRelaxation_;
  QLineEdit* EdtTitel_;
  QFrame* PnlVals_;
  QTableWidget* GrdVals_;
  QLabel* LblWS_;
  QLineEdit* EdtError_;
  QPushButton* BtnPrint_;
  QPushButton* BtnClose_;
};

}  // namespace dodovir
