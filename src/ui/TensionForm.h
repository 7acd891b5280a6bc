// The input and result view of a tension spring: its pre-input page with the two eyes and the
// initial tension, the fields of its properties, stresses and control pages, and the coil and eye
// adjustments after a design step; the rest comes from the shared spring form.
#pragma once

#include "ui/SpringFormBase.h"

class QLabel;
class QWidget;

namespace dodovir {

class TEyePicture;
class TOese;
class TZugFeder;
struct TTensionPreInput;

class TFrmZug : public TFrmFederBase {
  Q_OBJECT

public:
  explicit TFrmZug(QWidget* parent = nullptr);

  // The coil adjustment dialog, unless the spring is calculated by its dimensions; the main
  // window's "Windungsanpassung" runs it for tension springs.
  void BtnWindungenAnpassenClick();
  // "Ösenanpassung": the eye adjustment dialog unless the spring has no eyes; the form follows
  // the spring when the dialog is confirmed.
  void BtnOesenAnpassenClick();

protected:
  int HelpContextBase() const override { return 2000; }
  QString GradeNorm() const override;
  TPreInputResult CheckPreInput() const override;
  bool AcceptPreInput() override;
  void FillPreInput() override;
  void ResetOwnKontrollFeder() override;
  void SetOwnTexts() override;
  void AfterPreInput() override;
  void AfterRecalculation(bool dComputed) override;
  void AfterRecalculationByDimensions() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The controls of one end on the pre-input page.
  struct TEyeEnd {
    QLabel* Label;  // "Ösenform 1"
    TComboBox* Combo;
    QLabel* Rule;  // the shape's LH/Di rule
    TNumEdit* LH;
    QLabel* LHLabel;
    QLabel* LHUnit;
    TNumEdit* NfW;
    QLabel* NfWLabel;
    TNumEdit* M;
    QLabel* MLabel;
    QLabel* MUnit;
  };

  void BuildPreInputPage();
  QWidget* BuildEyePanel();
  void BuildPropertiesPage();
  void BuildStressPage();
  void BuildControlPage();
  TTensionPreInput ReadPreInput() const;
  TZugFeder& Zug() const;
  TOese* SelectedEye(int side) const;
  // The eye list of `side` (1 or 2) changed: rule, field states and the spring's values.
  void CmbOeseFormChange(int side);
  // The picture and its caption for `eye` on `side` (0: no side); nullptr clears both.
  void ShowOese(const TOese* eye, int side);

  TEyeEnd Ends_[2];
  TCheckBox* ChbMitBeiwert_;
  TCheckBox* ChbKonMitBeiwert_;
  QLabel* LblOese_;
  TEyePicture* ImgOese_;
};

}  // namespace dodovir
