// The input and result view of a compression spring: its pre-input fields and rules, the fields
// of its properties, stresses and control pages; the rest comes from the shared spring form.
#pragma once

#include "ui/SpringFormBase.h"

class QStackedWidget;
class QWidget;

namespace dodovir {

class TDruckFeder;
struct TCompressionPreInput;

class TFrmDruck : public TFrmFederBase {
  Q_OBJECT

public:
  explicit TFrmDruck(QWidget* parent = nullptr);

protected:
  int HelpContextBase() const override { return 1000; }
  QString GradeNorm() const override;
  TPreInputResult CheckPreInput() const override;
  bool AcceptPreInput() override;
  void FillPreInput() override;
  void ResetOwnKontrollFeder() override;
  void ShowOwnResults() override;
  bool RefillsPreInputAfterAccept() const override { return false; }

private:
  void BuildPreInputPage();
  void BuildPropertiesPage();
  void BuildStressPage();
  void BuildControlPage();
  TCompressionPreInput ReadPreInput() const;
  TDruckFeder& Druck() const;

  TCheckBox* ChbVorDauerfest_;
  TNumEdit* EdtZusatzTauzul_;
  QStackedWidget* DynaStack_;
  QWidget* DynamicFields_;
  QWidget* PnlDynaHide_;
};

}  // namespace dodovir
