// The wire diameter dialog: the calculation finds a wire diameter that is rarely a standard one;
// the dialog offers the DIN 2076 diameters around it and recalculates the spring with the chosen.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace dodovir {

class TComboBox;
class TFeder;
class TNumEdit;

class TFrmDrahtPass : public QDialog {
  Q_OBJECT

public:
  explicit TFrmDrahtPass(QWidget* parent = nullptr);

  // Shows d of `spring` and the standard diameters around it (FormShow); nullptr empties it.
  void ShowFeder(TFeder* spring);
  void SetTexts();
  // "OK": without a chosen diameter a message, else the spring recalculated with it and the
  // dialog closed.
  void BtnOKClick();

private:
  TFeder* Feder_ = nullptr;
  TNumEdit* EdtD_;
  TComboBox* CmbD_;
  QLabel* LblD_;
  QPushButton* BtnOK_;
  QPushButton* BtnAbbruch_;
};

// The dialog for `spring`, modal, as after the pre-input step and the recalculation. The spring
// form that shows `spring` in the window of `parent` follows the calculation. True when a
// diameter was chosen and the spring recalculated.
bool ExecuteWireAdjustment(TFeder& spring, QWidget* parent);

}  // namespace dodovir
