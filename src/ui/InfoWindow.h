// The info window: program title, version and the makers' addresses. It doubles as the splash
// screen while the program starts.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace dodovir {

class TFrmAbout : public QDialog {
  Q_OBJECT

public:
  explicit TFrmAbout(QWidget* parent = nullptr);

  // Start-up: shown modeless without its OK button, under the hourglass cursor, painted at once.
  void ShowSplash();
  // The end of start-up: normal cursor, OK visible again, window closed.
  void EndSplash();
  // "Info ...": modal, with its OK button.
  int ShowModal();

  void SetTexts();

protected:
  void showEvent(QShowEvent* event) override;

private:
  QLabel* LblTitel_ = nullptr;
  QLabel* LblVersion_ = nullptr;
  QPushButton* BtnOK_ = nullptr;
  bool Splash_ = false;
};

}  // namespace dodovir
