// Rows of "symbol  field  unit  ±  tolerance  unit" in a grid: the one way the groups of the
// spring forms and the dialogs lay out their quantities, so that all of them line up alike.
#pragma once

#include <QString>

class QGridLayout;
class QLabel;
class QWidget;

namespace dodovir {

class TFieldGrid {
public:
  // Installs the grid on `owner`.
  explicit TFieldGrid(QWidget* owner);

  QGridLayout* Layout() const { return Grid_; }

  // A new row: the symbol right-aligned, the field, the unit (none when empty). Returns the label.
  QLabel* Add(const QString& symbol, QWidget* field, const QString& unit = {});
  // "±", the tolerance field and its unit behind the last row. Returns the "±" label.
  QLabel* AddTolerance(QWidget* tolerance, const QString& unit = {});
  // A widget over the whole width of a new row.
  void AddSpanning(QWidget* widget);
  // A widget in the field column (and the columns behind it) of a new row, under the fields.
  void AddUnderFields(QWidget* widget);

  // The unit label of the last row that has one.
  QLabel* LastUnit() const { return LastUnit_; }

private:
  QGridLayout* Grid_;
  int Row_ = -1;
  QLabel* LastUnit_ = nullptr;
};

}  // namespace dodovir
