// What the three spring forms share: the four pages, the flows of the pre-input step, the
// recalculation and the control calculation, the message list with its explanations, the d field
// with its standard diameters, the winding direction, "Berechnung nach Baumaß" and the texts.
// A spring type adds only its fields, its pre-input rules and the dialogs it opens afterwards.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "calc/common/PreInput.h"
#include "ui/SpringForm.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace dodovir {

class TCheckBox;
class TFieldGrid;
class TComboBox;
class TNumEdit;
class TRadioButton;
class TTextEdit;
class TWerkstoff;

class TFrmFederBase : public TFrmFeder {
  Q_OBJECT

public:
  ~TFrmFederBase() override;

  // A spring of another type counts as none. The form keeps the spring's cells linked to its
  // controls until the next call; call ShowFeder(nullptr) before the spring is destroyed, or
  // destroy the form first.
  void ShowFeder(TFeder* spring) override;
  QString PageCaption(int page) const override;
  void ShowPage(int page) override;
  int CurrentPage() const override;
  int HelpContext() const override;
  void CalculatePage() override;
  TFeder& KontrollFeder() override { return *KontrollFeder_; }
  void SetTexts() override;
  void SetDiagramsAvailable(bool available) override;

  // The spring shown; nullptr while none is.
  TFeder* Feder() const { return Feder_; }

  // The page actions, also reached through CalculatePage.
  void BtnVorOKClick();
  void BtnBerechnungClick();
  void BtnKontrollBerechnungClick();
  // Switches d between computed and given, unless the spring is calculated by its dimensions.
  void EdtDDrahtDblClick();

  // The displays derived from the spring (messages, copies of cells, markers).
  void ShowResults();
  // The pre-input page from the spring.
  void FillVoreingabe();
  // After a dialog recalculated the spring and wrote its controls: the rest of the form follows.
  void RefreshFromSpring();
  // d is a result of the calculation exactly when the d field is read-only.
  bool WireComputed() const;

  // The spring form in the window of `widget` that shows `spring`, so that a dialog can refresh
  // it; nullptr when none does.
  static TFrmFederBase* FormShowing(const TFeder& spring, QWidget* widget);

protected:
  TFrmFederBase(std::unique_ptr<TFeder> kontrollFeder, QWidget* parent);

  // --- what each spring type supplies ---

  // 1000, 2000 or 3000: the help topics of the pages follow it.
  virtual int HelpContextBase() const = 0;
  // The grade standard that replaces "%DIN2095%" in the grade groups' caption.
  virtual QString GradeNorm() const = 0;
  virtual TPreInputResult CheckPreInput() const = 0;
  // Takes the accepted page into the spring and calculates it; the calculation's result.
  virtual bool AcceptPreInput() = 0;
  // The type's fields of the pre-input page from the spring (the shared ones: ShowPreInputCommon).
  virtual void FillPreInput() = 0;
  // The control spring as ShowFeder leaves it, beyond material, d, Di, De and n.
  virtual void ResetOwnKontrollFeder() {}
  // The type's own derived displays.
  virtual void ShowOwnResults() {}
  virtual void SetOwnTexts() {}
  // Whether the pre-input page is refilled from the spring right after an accepted step.
  virtual bool RefillsPreInputAfterAccept() const { return true; }
  // The dialogs after an accepted pre-input step: unless "Berechnung nach Baumaß" is ticked, the
  // wire diameter dialog, then the coil adjustment dialog.
  virtual void AfterPreInput();
  // The dialogs after a recalculation of a spring not calculated by its dimensions: the wire
  // diameter dialog when d was computed, then the coil adjustment dialog.
  virtual void AfterRecalculation(bool dComputed);
  // After a recalculation of a spring calculated by its dimensions: nothing, unless a type offers
  // an adjustment that does not depend on it.
  virtual void AfterRecalculationByDimensions() {}

  void ShowWireDialog();
  void ShowCoilDialog();

  // --- building blocks for the pages ---

  // The widget that holds page `page`'s content; the derived form gives it a layout.
  QWidget* PageContent(int page) const { return PageContent_[page]; }
  // A numeric field of the forms' common width; a result field is read-only and silver.
  TNumEdit* NewEdit(const char* name, int decimals, bool result = false);
  // The registered widget's caption (group title, label or button text) follows the language.
  QGroupBox* NewGroup(const char* name, int textId, const char* german);
  QLabel* NewLabel(int textId, const char* german);
  void AddText(QWidget* widget, int textId, const char* german);

  // The field shows cell `cell` of the open spring.
  void Link(int cell, TNumEdit* edit);
  // A field of the open spring in `grid`: linked to `cell`, its label's hint the cell's caption.
  TNumEdit* AddLinkedField(TFieldGrid& grid, const char* name, const char* symbol, int cell,
                           int decimals, const QString& unit = {}, bool result = false);
  // The ± field of tolerance cell `cell` beside the row above it.
  void AddLinkedTolerance(TFieldGrid& grid, const char* name, int cell, int decimals = 2);
  // The first row of the diameters: d with the list of standard diameters beside it.
  void AddWireDiameterRow(TFieldGrid& grid);
  void Link(int cell, TCheckBox* box);
  // The field is an input of the control spring.
  void LinkKontroll(int cell, TNumEdit* edit);
  // The field shows a cell of the control spring after the control calculation.
  void AddKontrollResult(int cell, TNumEdit* edit);
  // The label's hint is the caption of the quantity in cell `cell`.
  void AddHint(QLabel* label, int cell);
  // A "Beiwert" label: the text, a blank and the symbol of cell 102.
  void AddBeiwertLabel(QLabel* label);
  // A field of the pre-input page that the rules read and may point the focus at.
  TNumEdit* NewVorEdit(TPreInputField field, const char* name, int decimals);
  // Another control of the pre-input page that a rejection may point the focus at (an eye list).
  void AddPreInputFocus(TPreInputField field, QWidget* widget);
  // Shown only while "Berechnung nach Baumaß" is (not) ticked; its labels are greyed meanwhile.
  void ShowWhileByDimensions(TNumEdit* edit, std::vector<QLabel*> labels, bool byDimensions);

  double Vor(TPreInputField field) const;
  void SetVor(TPreInputField field, double value);

  // The shared part of a type's pre-input values (material, grades, "Berechnung nach Baumaß",
  // Di, De, d, n), read from and written to the page.
  template <typename TValues>
  void ReadPreInputCommon(TValues& v) const {
    v.Werkstoff = VorWerkstoff();
    v.GradAbm = CheckedGrade(RdbVorAbm_);
    v.GradKraft = CheckedGrade(RdbVorKraft_);
    v.NachBaumass = VorNachBaumass();
    v.Di = Vor(TPreInputField::Di);
    v.De = Vor(TPreInputField::De);
    v.d = Vor(TPreInputField::d);
    v.n = Vor(TPreInputField::n);
  }
  template <typename TValues>
  void ShowPreInputCommon(const TValues& v) {
    ShowPreInputCommon(v.Werkstoff, v.GradAbm, v.GradKraft, v.NachBaumass);
    SetVor(TPreInputField::Di, v.Di);
    SetVor(TPreInputField::De, v.De);
    SetVor(TPreInputField::d, v.d);
    SetVor(TPreInputField::n, v.n);
  }

  // The end of the derived constructor: material lists, the control spring's links, the texts.
  void FinishCreate();

  // --- the shared controls; the derived form places them on its pages ---

  // Page 0.
  QLabel* LblVorWerkstoff_;
  TComboBox* CmbVorWerkstoff_;
  TCheckBox* ChbNachBaumass_;
  QGroupBox* GrpVorGrade_;
  TNumEdit* EdtVorDi_;
  TNumEdit* EdtVorDe_;
  TNumEdit* EdtVorD_;
  TNumEdit* EdtVorN_;
  QLabel* LblVorNUnit_;  // "St."
  // Page 1.
  TNumEdit* EdtDDraht_;
  TComboBox* CmbDDIN2076_;
  QLabel* LblWerkstoff_;
  TComboBox* CmbWerkstoff_;
  QLabel* LblRmminFest_;  // "*" before "Rm min"
  QGroupBox* GrpGrade_;
  QGroupBox* GrpWindRicht_;
  TCheckBox* ChbWindLinks_;
  TCheckBox* ChbWindRechts_;
  // Page 2.
  TNumEdit* EdtZusatzK_;
  QGroupBox* GrpMeldungen_;
  QPushButton* BtnDiagramm_;
  // Page 3.
  QLabel* LblKonWerkstoff_;
  TComboBox* CmbKonWerkstoff_;
  TNumEdit* EdtKonDDraht_;
  TNumEdit* EdtKonDi_;
  TNumEdit* EdtKonDe_;
  TNumEdit* EdtKonN_;

private:
  struct TFloatLink {
    int Cell;
    TNumEdit* Edit;
  };
  struct TBoolLink {
    int Cell;
    TCheckBox* Box;
  };
  struct THint {
    QLabel* Label;
    int Cell;
  };
  struct TText {
    QWidget* Widget;
    int Id;
    const char* German;
  };
  struct TVorField {
    TPreInputField Field;
    TNumEdit* Edit;
  };
  struct TFocusTarget {
    TPreInputField Field;
    QWidget* Widget;
  };
  struct TDimensionsField {
    TNumEdit* Edit;
    std::vector<QLabel*> Labels;
    bool ByDimensions;
  };

  QGroupBox* NewGradeGroup(const char* name, TRadioButton* (&abm)[3], TRadioButton* (&kraft)[3]);
  void BuildMessageGroup();
  void BuildWindingGroup();
  void ShowPreInputCommon(TWerkstoff* material, int gradAbm, int gradKraft, bool nachBaumass);
  TWerkstoff* VorWerkstoff() const;
  bool VorNachBaumass() const;
  static int CheckedGrade(TRadioButton* const (&buttons)[3]);
  void FocusPreInput(TPreInputField field);
  void ChbNachBaumassClick();
  void ChbWindRichtClick(bool linksClicked);
  void CmbDDIN2076Change(int index);
  void LstMeldungenClick();
  void FillMessageList();
  void ClearKontrollResults();
  void LinkSpring(TFeder& spring);
  void UnlinkSpring(TFeder& spring);

  std::unique_ptr<TFeder> KontrollFeder_;
  TFeder* Feder_ = nullptr;
  QString VorCaption_;

  QStackedWidget* Pages_;
  QWidget* PageContent_[PageCount];

  TRadioButton* RdbVorAbm_[3];
  TRadioButton* RdbVorKraft_[3];
  TRadioButton* RdbAbm_[3];
  TRadioButton* RdbKraft_[3];
  // The working temperature stays hidden: G and E are never corrected for it.
  QWidget* TemperatureHost_;
  TTextEdit* EdtTemp_;
  QListWidget* LstMeldungen_;
  QLabel* LblTitle_;
  QLabel* LblText_;

  std::vector<TFloatLink> FloatLinks_;
  std::vector<TBoolLink> BoolLinks_;
  std::vector<TFloatLink> KontrollInputs_;
  std::vector<TFloatLink> KontrollResults_;
  std::vector<THint> Hints_;
  std::vector<TText> Texts_;
  std::vector<QLabel*> BeiwertLabels_;
  std::vector<TVorField> VorFields_;
  std::vector<TFocusTarget> FocusTargets_;
  std::vector<TDimensionsField> DimensionsFields_;
};

}  // namespace dodovir
