// The input and result view of a torsion spring: loads as forces or torques at two leg angles,
// the lever arm and leg lengths, the angles, torques, rates and bending stresses it computes;
// the rest comes from the shared spring form.
#pragma once

#include <vector>

#include "ui/SpringFormBase.h"

class QLabel;

namespace dodovir {

class TSchenkelFeder;
struct TTorsionPreInput;

class TFrmSchenkel : public TFrmFederBase {
  Q_OBJECT

public:
  explicit TFrmSchenkel(QWidget* parent = nullptr);

protected:
  int HelpContextBase() const override { return 3000; }
  QString GradeNorm() const override;
  TPreInputResult CheckPreInput() const override;
  bool AcceptPreInput() override;
  void FillPreInput() override;
  void ResetOwnKontrollFeder() override;
  void ShowOwnResults() override;
  void SetOwnTexts() override;

private:
  void BuildPreInputPage();
  void BuildPropertiesPage();
  void BuildStressPage();
  void BuildControlPage();
  TTorsionPreInput ReadPreInput() const;
  TSchenkelFeder& Schenkel() const;

  TNumEdit* EdtRR_;  // the resting arm's distance: always 0, never shown
  // The labels of the lever arm's and the resting arm's fields, kept as wide as the widest so
  // that the fields of both groups stand in one column in every language.
  std::vector<QLabel*> LegLabels_;
  TCheckBox* ChbMitBeiwert_;
  TCheckBox* ChbKonMitBeiwert_;
  TNumEdit* EdtZusatzSigmazul_;
};

}  // namespace dodovir
