// The header data dialog: the type and header texts of a new spring, or the header texts of the
// open one. It is created once and reused, so the type chosen for the last new spring is offered
// again.
#pragma once

#include <QDialog>
#include <array>
#include <memory>
#include <string>

#include "model/BaseFeder.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace dodovir {

class TFeder;
class TProfile;

class TFrmKopfDat : public QDialog {
  Q_OBJECT

public:
  // `settings` holds the address template (section "ADRESSE"); it must outlive the dialog.
  explicit TFrmKopfDat(TProfile& settings, QWidget* parent = nullptr);
  ~TFrmKopfDat() override;

  // "Neu ...": the new spring of the chosen type with the entered header texts, or null when the
  // dialog was cancelled.
  std::unique_ptr<TFeder> NewSpring();
  // "Kopfdaten ...": true when OK wrote the header texts into `spring` (which sets Modified);
  // Cancel changes nothing.
  bool EditHeader(TFeder& spring);

  void SetTexts();

private:
  // Fills the dialog for a new spring (`spring` null) or for editing `spring`.
  void FormShow(TFeder* spring);
  void BtnOKClick();
  // 1, 2 or 3 for the ticked type button; 0 when none is ticked.
  int CheckedArt() const;
  // Shows a header text in its control; field is an index of THeaderField.
  void ShowText(int field, const std::string& text);

  TProfile& Settings_;
  TFeder* Editing_ = nullptr;
  std::unique_ptr<TFeder> Created_;
  QString CaptionNeu_, CaptionEdit_;

  std::array<QRadioButton*, 3> RdbArt_{};  // Druck, Zug, Schenkel
  // The header fields in the order of THeaderField; Bemerkung is the memo.
  std::array<QLineEdit*, HeaderFieldCount - 1> Edits_{};
  std::array<QLabel*, HeaderFieldCount> Labels_{};
  QPlainTextEdit* MmoBemerkung_ = nullptr;
  qsizetype MemoLimit_ = 200;  // characters as stored, a line break counting as CR LF
  QCheckBox* ChbVorgabe_ = nullptr;
  QPushButton* BtnOK_ = nullptr;
  QPushButton* BtnAbbruch_ = nullptr;
};

}  // namespace dodovir
