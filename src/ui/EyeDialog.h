// The eye adjustment dialog: after a calculation the designer changes the eye shapes (within their
// kind), the eye heights and openings of a tension spring against the shapes' LH/Di rules and the
// room that the free length leaves; nothing reaches the spring before "OK".
#pragma once

#include <QDialog>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;

namespace dodovir {

class TComboBox;
class TEyeAdjustment;
class TNumEdit;
class TZugFeder;

class TFrmOesen : public QDialog {
  Q_OBJECT

public:
  static constexpr int HelpContext = 2005;
  // What Execute returns: confirmed with "OK", and asked without a spring.
  static constexpr int Confirmed = QDialog::Accepted;
  static constexpr int NoSpring = 3;

  explicit TFrmOesen(QWidget* parent = nullptr);
  ~TFrmOesen() override;

  // Fills the dialog from `spring`, shows it modally and returns its result: Confirmed after "OK",
  // Rejected otherwise; NoSpring, showing nothing, without a spring.
  int Execute(TZugFeder* spring);
  void SetTexts();

  // "LH1, LH2 einmitteln": both heights become half of L0 - Lk.
  void BtnMittelnClick();
  // The spring takes the shapes, heights and openings; L0 follows the eyes where it does.
  void BtnOKClick();

private:
  struct TEnd {
    QLabel* ShapeLabel;
    TComboBox* Combo;
    QLabel* Rule;
    TNumEdit* LH;
    QLabel* NfWLabel;
    TNumEdit* NfW;
    TNumEdit* M;
    QLabel* Ratio;
    QLabel* Check;  // "* " while the ratio breaks the shape's rule
  };

  void CmbOeseFormChange(int eye);
  // A height typed by the user; with the automatic split the other height follows.
  void EdtLHChange(int eye);
  void EdtMChange(int eye);
  // Rules, ratios, markers and sums as the adjustment stands.
  void ShowFigures();

  std::unique_ptr<TEyeAdjustment> Adjustment_;
  TZugFeder* OesenFeder_ = nullptr;

  QLabel* LblAnpassung_;
  TEnd Ends_[2];
  QLabel* LblDi_;
  QLabel* LblLHzuDi_;
  QLabel* LblSumOeseH_;
  QLabel* LblLH1plusLH2_;
  QLabel* LblSummeLH_;
  QLabel* LblL0MinusLk_;
  QLabel* LblSollSumLH_;
  QCheckBox* ChbAutoPass_;
  QPushButton* BtnMitteln_;
  QPushButton* BtnOK_;
  QPushButton* BtnAbbruch_;
};

}  // namespace dodovir
