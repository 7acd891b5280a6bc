// The welcome window shown at the first start of each program version: the user confirms the
// terms before working, and cannot confirm before having had a moment to read them.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace dodovir {

class TAppSettings;

class TFrmEinleit : public QDialog {
  Q_OBJECT

public:
  explicit TFrmEinleit(QWidget* parent = nullptr);

  void SetTexts();
  // Shows the window modally; true when it was closed with its OK button.
  bool Confirm();

  // How long OK stays disabled after the window is shown; 2 seconds.
  int ConfirmDelay() const { return ConfirmDelay_; }
  void SetConfirmDelay(int milliseconds) { ConfirmDelay_ = milliseconds; }

protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  QPlainTextEdit* MmoText_ = nullptr;
  QPushButton* BtnJa_ = nullptr;
  QTimer* Delay_ = nullptr;
  int ConfirmDelay_ = 2000;
};

// The welcome check of the first activation: unless the confirmation of this version is stored,
// asks for it and stores it. False when the window was closed without confirming, and the program
// is to end.
bool CheckWelcome(TAppSettings& settings, TFrmEinleit& window);

}  // namespace dodovir
