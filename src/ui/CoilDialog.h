// The coil adjustment dialog: the designer sets the active coils (of a compression spring also
// the end coils) of a calculated spring, for example to a quarter step, and recalculates it as
// often as wanted; of tension and torsion springs the eye or leg position follows n, and a typed
// position sets n.
#pragma once

#include <QDialog>
#include <QString>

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

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void EdtNChange();
  void EdtWinkelChange();
  void CmbNChange(int index);

  TFeder* Feder_ = nullptr;
  double StartN_ = 0;
  bool Calculated_ = false;
  // Whether the user is in the coil list or in the angle field: what changes there moves n, and
  // n must not write back into the control the user is in.
  bool ListFocused_ = false;
  bool AngleFocused_ = false;
  // n is being written from the list; some platforms leave a clicked list without the focus.
  bool FromList_ = false;
  // n as a typed position gives it, and the text the n field shows for it: the field rounds to
  // its decimals, the calculation takes the whole number while the field still shows it, so
  // the spring gets the position that was typed.
  double AngleN_ = 0;
  QString AngleNText_;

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
