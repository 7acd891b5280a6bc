// What the main window asks of the input form of a spring type: take the open spring, show one of
// its four pages, run the page's calculation and re-read its texts. The three forms derive from it,
// so the main window never knows which type it shows.
#pragma once

#include <QString>
#include <QWidget>

namespace dodovir {

class TFeder;

class TFrmFeder : public QWidget {
  Q_OBJECT

public:
  using QWidget::QWidget;
  static constexpr int PageCount = 4;  // "Voreingabe", "Eigenschaften", "Beanspruchung", "Kontrolle"

  // Links the controls to the cells of `spring` and shows its values; nullptr unlinks them.
  virtual void ShowFeder(TFeder* spring) = 0;
  // The translated caption of a page, with its "&" mnemonic.
  virtual QString PageCaption(int page) const = 0;
  virtual void ShowPage(int page) = 0;
  virtual int CurrentPage() const = 0;
  // The help topic of the page shown (1001..1004 for compression springs).
  virtual int HelpContext() const = 0;
  // "Berechnen": page 0 the pre-input step, pages 1 and 2 the recalculation, page 3 the control
  // calculation.
  virtual void CalculatePage() = 0;
  // The spring of page 3, recalculated from measured dimensions; never the open spring.
  virtual TFeder& KontrollFeder() = 0;
  // Re-reads every caption, label and hint in the current language.
  virtual void SetTexts() = 0;
  // Whether the "Diagramme" button can be chosen: the program has a diagrams window.
  virtual void SetDiagramsAvailable(bool available) = 0;

signals:
  // The form wants the main window's tab set on `page` (the pre-input step ends on page 1).
  void PageRequested(int page);
  // The open spring changed (calculated, an option switched): the main window refreshes its
  // commands, caption and status line.
  void SpringChanged();
  // The "Diagramme" button: the main window shows the diagrams of the open spring.
  void DiagramsRequested();
};

}  // namespace dodovir
