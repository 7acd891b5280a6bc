// The coil adjustment dialog: the designer sets the active coils (of a compression spring also
// the end coils) of a calculated spring, for example to a quarter step, and recalculates it as
// often as wanted; of tension and torsion springs the eye or leg position follows n, and a typed
// position sets n.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace dodovir {

class TComboBox;
class TFeder;
class TNumEdit;

class TFrmWindPass : public QDialog {
  Q_OBJECT

public:
  static constexpr int HelpContext = 20;

  explicit TFrmWindPass(QWidget* parent = nullptr);

  // Takes n, nt-n and the position from `spring` (FormShow); nullptr empties the dialog.
  void ShowFeder(TFeder* spring);
  void SetTexts();
  // "Berechnen": the spring recalculated with the coils of the dialog; the dialog stays open.
  void BtnOKClick();

  // n when the dialog was shown, then after every calculation.
  double StartN() const { return StartN_; }
  // Whether "Berechnen" recalculated the spring since ShowFeder.
  bool Calculated() const { return Calculated_; }

private:
  void EdtNChange();
  void EdtWinkelChange();
  void CmbNChange(int index);

  TFeder* Feder_ = nullptr;
  double StartN_ = 0;
  bool Calculated_ = false;
  // Which input is writing the others, so that an update does not echo back.
  bool FromList_ = false;
  bool FromAngle_ = false;

  QLabel* LblTitel_;
  TNumEdit* EdtN_;
  TComboBox* CmbN_;
  QLabel* LblNtMinusN_;
  TNumEdit* EdtNtMinusN_;
  QLabel* LblWinkel_;
  TNumEdit* EdtWinkel_;
  QLabel* LblGrad_;
  QPushButton* BtnOK_;
  QPushButton* BtnAbbruch_;
};

// The command "Windungsanpassung": the dialog for `spring`, modal. After each calculation the
// spring form that shows `spring` in the window of `parent` follows. True when the spring was
// recalculated at least once.
bool ExecuteCoilAdjustment(TFeder& spring, QWidget* parent);

}  // namespace dodovir
