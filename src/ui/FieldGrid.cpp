// The column plan of a quantity grid.
#include "ui/FieldGrid.h"

#include <QGridLayout>
#include <QLabel>

namespace dodovir {

namespace {

// Column indices from left to right. ColRest is an empty last column that takes the spare width,
// and a span of ColRest + 1 columns from ColSymbol covers the whole row.
enum TColumn { ColSymbol, ColField, ColUnit, ColPlusMinus, ColTolerance, ColTolUnit, ColRest };

QLabel* NewLabel(const QString& text, Qt::Alignment align) {
  auto* label = new QLabel(text);
  label->setAlignment(align | Qt::AlignVCenter);
  return label;
}

}  // namespace

TFieldGrid::TFieldGrid(QWidget* owner) : Grid_(new QGridLayout(owner)) {
  Grid_->setContentsMargins(5, 1, 5, 2);
  Grid_->setHorizontalSpacing(3);
  Grid_->setVerticalSpacing(2);
  // Spare width goes behind the rows, so fields stay beside their labels.
  Grid_->setColumnStretch(ColRest, 1);
}

QLabel* TFieldGrid::Add(const QString& symbol, QWidget* field, const QString& unit) {
  // Row_ starts at -1, so the first new row is row 0.
  ++Row_;
  QLabel* label = NewLabel(symbol, Qt::AlignRight);
  label->setBuddy(field);
  Grid_->addWidget(label, Row_, ColSymbol);
  Grid_->addWidget(field, Row_, ColField);
  if (!unit.isEmpty()) {
    // LastUnit_ changes only when a unit is given, so it keeps pointing at the last row that has
    // one.
    LastUnit_ = NewLabel(unit, Qt::AlignLeft);
    Grid_->addWidget(LastUnit_, Row_, ColUnit);
  }
  return label;
}

// Adds no row: it fills the later columns of Row_, so it must follow the Add of the row it belongs
// to.
QLabel* TFieldGrid::AddTolerance(QWidget* tolerance, const QString& unit) {
  QLabel* plusMinus = NewLabel(QStringLiteral("±"), Qt::AlignHCenter);
  Grid_->addWidget(plusMinus, Row_, ColPlusMinus);
  Grid_->addWidget(tolerance, Row_, ColTolerance);
  if (!unit.isEmpty()) {
    LastUnit_ = NewLabel(unit, Qt::AlignLeft);
    Grid_->addWidget(LastUnit_, Row_, ColTolUnit);
  }
  return plusMinus;
}

void TFieldGrid::AddSpanning(QWidget* widget) {
  ++Row_;
  Grid_->addWidget(widget, Row_, ColSymbol, 1, ColRest + 1);
}

void TFieldGrid::AddUnderFields(QWidget* widget) {
  ++Row_;
  // The span is ColRest - ColField + 1 = 6 - 1 + 1 = 6 columns, from ColField through ColRest.
  Grid_->addWidget(widget, Row_, ColField, 1, ColRest - ColField + 1);
}

}  // namespace dodovir
