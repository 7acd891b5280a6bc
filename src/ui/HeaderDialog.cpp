// The header data dialog. The address part can be kept as a template in the settings file, so a
// designer who works for one customer after another need not type the address each time.
#include "ui/HeaderDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Profile.h"
#include "calc/common/SpringFactory.h"
#include "i18n/Language.h"
#include "model/Feder.h"
#include "ui/DialogHook.h"
#include "ui/WaitCursor.h"

namespace dodovir {

namespace {

// One entry per header field: the widget's object name, the typing limit for its text, and its
// settings key in the address template.
struct TFieldInfo {
  const char* ObjectName;
  int MaxLength;
  const char* TemplateKey;  // null: not part of the address template
};

// In the order of THeaderField. "Anprechpartner" is the key existing settings files hold.
constexpr TFieldInfo Fields[HeaderFieldCount] = {
    {"EdtKunde", 40, "ADRESSE\tFirma/Name\t"},
    {"EdtPartner", 25, "ADRESSE\tAnprechpartner\t"},
    {"EdtStrasse", 40, "ADRESSE\tStrasse\t"},
    {"EdtPLZOrt", 40, "ADRESSE\tPLZ/Ort\t"},
    {"EdtTelefon", 20, "ADRESSE\tTel\t"},
    {"EdtFax", 20, "ADRESSE\tFax\t"},
    {"EdtEmail", 40, "ADRESSE\teMail\t"},
    {"EdtKdNr", 15, "ADRESSE\tKdNr\t"},
    {"EdtRefNr", 15, nullptr},
    {"EdtZeichNr", 30, nullptr},
    {"MmoBemerkung", 200, nullptr},
};
// The remark is the one field shown in a QPlainTextEdit. The constructor creates no line edit at
// this index, so Edits_ must not be used for it.
constexpr int MemoIndex = static_cast<int>(THeaderField::Bemerkung);
// Fields 0 to 7 (Kunde to KdNr) form the address. They go into the right-hand form and are read
// from and written to the template. All later fields go into the spring grid on the left.
constexpr int AddressCount = 8;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The remark keeps CR LF line breaks, as spring files from other installations carry them.
std::string MemoToHeader(const QString& text) {
  QString t = text;
  // For example, "a\nb" is stored as "a\r\nb".
  return t.replace(QLatin1Char('\n'), QLatin1String("\r\n")).toStdString();
}

QString HeaderToMemo(const std::string& text) {
  QString t = Q(text);
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  // CR LF is replaced first and only then a lone CR, so "a\r\nb" gives one break and not two, and
  // "a\rb" gives "a\nb".
  return t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

}  // namespace

TFrmKopfDat::TFrmKopfDat(TProfile& settings, QWidget* parent)
    : QDialog(parent), Settings_(settings) {
  setObjectName(QStringLiteral("FrmKopfDat"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  // Left the spring's own data, right the customer's address; the remark takes the height the
  // address needs.
  auto* springGroup = new QGroupBox;
  auto* springGrid = new QGridLayout(springGroup);
  // The buttons are in the order of the spring kinds: CheckedArt returns index + 1, and FormShow
  // checks FederArt - 1.
  const char* const artNames[3] = {"RdbDruck", "RdbZug", "RdbSchenkel"};
  auto* artRow = new QHBoxLayout;
  for (int i = 0; i < 3; ++i) {
    RdbArt_[i] = new QRadioButton;
    RdbArt_[i]->setObjectName(QLatin1String(artNames[i]));
    artRow->addWidget(RdbArt_[i]);
  }
  artRow->addStretch();
  springGrid->addLayout(artRow, 0, 0, 1, 2);
  // Row 0 holds the kinds and row 1 is a gap, so the fields start at row 2.
  springGrid->setRowMinimumHeight(1, 6);

  auto* addressGroup = new QGroupBox;
  auto* addressLayout = new QVBoxLayout(addressGroup);
  auto* addressForm = new QFormLayout;
  addressLayout->addLayout(addressForm);

  const int editWidth = fontMetrics().averageCharWidth() * 34;
  int springRow = 2;
  for (int f = 0; f < HeaderFieldCount; ++f) {
    Labels_[f] = new QLabel;
    QWidget* field = nullptr;
    if (f == MemoIndex) {
      MmoBemerkung_ = new QPlainTextEdit;
      MmoBemerkung_->setTabChangesFocus(true);
      MmoBemerkung_->setMinimumHeight(fontMetrics().lineSpacing() * 4 + 12);
      // Typed text is counted as it will be stored, with each break as CR LF. With a limit of 200,
      // 198 characters including 2 breaks count 200 and stay; one more character counts 201 and is
      // chopped off the end.
      connect(MmoBemerkung_, &QPlainTextEdit::textChanged, this, [this] {
        // The stored text counts each line break as CR LF.
        const auto stored = [](const QString& t) { return t.size() + t.count(QLatin1Char('\n')); };
        const QString text = MmoBemerkung_->toPlainText();
        // This early return also ends the second pass: setPlainText below fires textChanged again,
        // and the cut text then passes this check.
        if (stored(text) <= MemoLimit_) return;
        QString cut = text;
        while (!cut.isEmpty() && stored(cut) > MemoLimit_) cut.chop(1);
        MmoBemerkung_->setPlainText(cut);
        // Puts the cursor at the end of the cut text, so typing carries on from there.
        MmoBemerkung_->moveCursor(QTextCursor::End);
      });
      field = MmoBemerkung_;
    } else {
      auto* edit = new QLineEdit;
      edit->setMaxLength(Fields[f].MaxLength);
      Edits_[f] = edit;
      field = edit;
    }
    field->setObjectName(QLatin1String(Fields[f].ObjectName));
    field->setMinimumWidth(editWidth);
    Labels_[f]->setBuddy(field);
    // Address fields go into the form. The other fields go into a spring-grid row with the label
    // in column 0 and the field in column 1.
    if (f < AddressCount) {
      addressForm->addRow(Labels_[f], field);
    } else {
      springGrid->addWidget(Labels_[f], springRow, 0,
                            f == MemoIndex ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignLeft);
      springGrid->addWidget(field, springRow++, 1);
    }
  }
  // springRow - 1 is the row of the last field placed, the remark, so the remark takes the spare
  // height.
  springGrid->setRowStretch(springRow - 1, 1);
  ChbVorgabe_ = new QCheckBox;
  ChbVorgabe_->setObjectName(QStringLiteral("ChbVorgabe"));
  addressLayout->addSpacing(4);
  addressLayout->addWidget(ChbVorgabe_);
  addressLayout->addStretch();

  auto* buttons = new QDialogButtonBox;
  // The button is created without text; SetTexts fills it in.
  BtnOK_ = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
  BtnOK_->setObjectName(QStringLiteral("BtnOK"));
  BtnOK_->setDefault(true);
  BtnAbbruch_ = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
  BtnAbbruch_->setObjectName(QStringLiteral("BtnAbbruch"));
  // OK closes only through BtnOKClick, which may keep the dialog open.
  connect(BtnOK_, &QPushButton::clicked, this, &TFrmKopfDat::BtnOKClick);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* groups = new QHBoxLayout;
  groups->addWidget(springGroup, 1);
  groups->addWidget(addressGroup, 1);
  auto* main = new QVBoxLayout(this);
  main->addLayout(groups);
  main->addWidget(buttons);
  // The dialog's size follows the layout's size hint, so the user cannot resize it.
  main->setSizeConstraint(QLayout::SetFixedSize);

  // Runs last because it writes into the widgets created above.
  SetTexts();
}

TFrmKopfDat::~TFrmKopfDat() = default;

void TFrmKopfDat::SetTexts() {
  CaptionNeu_ = Q(Translate(11650, "Neue Feder"));
  CaptionEdit_ = Q(Translate(11651, "Kopfdaten bearbeiten"));
  // The title follows Editing_, so texts set again during an edit keep the edit caption.
  setWindowTitle(Editing_ ? CaptionEdit_ : CaptionNeu_);
  RdbArt_[0]->setText(Q(Translate(11660, "Druckfeder")));
  RdbArt_[1]->setText(Q(Translate(11661, "Zugfeder")));
  RdbArt_[2]->setText(Q(Translate(11662, "Schenkelfeder")));
  const std::string labels[HeaderFieldCount] = {
      Translate(11663, "&Kunde"),         Translate(11666, "&Ansprechpartner"),
      Translate(11667, "&Straße"),        Translate(11668, "&PLZ/Ort"),
      Translate(11669, "&Telefon"),       Translate(11670, "&Fax"),
      Translate(11671, "&E-Mail"),        Translate(11672, "Kunden-&Nr."),
      Translate(11674, "&Referenz-Nr."),  Translate(11664, "&Zeichnungs-Nr."),
      Translate(11665, "&Bemerkung"),
  };
  for (int f = 0; f < HeaderFieldCount; ++f) {
    Labels_[f]->setText(Q(labels[f]));
    // A label with a buddy can be drawn a few pixels wider than its size hint says ("Telephone").
    Labels_[f]->setMinimumWidth(0);
    Labels_[f]->setMinimumWidth(Labels_[f]->sizeHint().width() + 4);
  }
  ChbVorgabe_->setText(Q(Translate(11673, "als &Vorlage")));
  BtnOK_->setText(Q(Translate(11000, "OK")));
  BtnAbbruch_->setText(Q(Translate(11001, "Abbrechen")));
}

// Returns 1 to 3 for the checked button, or 0 when none is checked.
int TFrmKopfDat::CheckedArt() const {
  for (int i = 0; i < 3; ++i)
    if (RdbArt_[i]->isChecked()) return i + 1;
  return 0;
}

void TFrmKopfDat::ShowText(int field, const std::string& text) {
  // The limits hold for typing only: a longer text from a file or the template is kept whole.
  if (field == MemoIndex) {
    const QString memo = HeaderToMemo(text);
    // The limit becomes the larger of the field's limit and the loaded text's stored length. A
    // 250-character remark from a file therefore sets the limit to 250 and is not cut on display.
    MemoLimit_ = std::max<qsizetype>(Fields[field].MaxLength,
                                     memo.size() + memo.count(QLatin1Char('\n')));
    MmoBemerkung_->setPlainText(memo);
  } else {
    const QString line = Q(text);
    Edits_[field]->setMaxLength(std::max<int>(Fields[field].MaxLength, static_cast<int>(line.size())));
    Edits_[field]->setText(line);
  }
}

void TFrmKopfDat::FormShow(TFeder* spring) {
  setResult(QDialog::Rejected);
  ChbVorgabe_->setChecked(false);
  if (spring) {
    setWindowTitle(CaptionEdit_);
    // The kind indexes RdbArt_ as FederArt - 1, the reverse of CheckedArt's i + 1.
    if (spring->FederArt >= ArtDruck && spring->FederArt <= ArtSchenkel)
      RdbArt_[spring->FederArt - 1]->setChecked(true);
    for (int f = 0; f < HeaderFieldCount; ++f)
      ShowText(f, spring->Header(static_cast<THeaderField>(f)));
  } else {
    setWindowTitle(CaptionNeu_);
    // A new spring keeps the kind chosen last time, or Druckfeder when none is checked.
    if (CheckedArt() == 0) RdbArt_[0]->setChecked(true);
    for (int f = 0; f < HeaderFieldCount; ++f)
      ShowText(f, f < AddressCount ? Settings_.ReadStr(Fields[f].TemplateKey) : std::string());
  }
  const int checked = CheckedArt();
  // While editing, only the spring's own kind stays enabled, so the kind cannot change. For a new
  // spring all kinds stay enabled.
  for (int i = 0; i < 3; ++i) RdbArt_[i]->setEnabled(!spring || checked == i + 1);
  if (spring)
    Edits_[static_cast<int>(THeaderField::RefNr)]->setFocus();
  else
    RdbArt_[0]->setFocus();
}

void TFrmKopfDat::BtnOKClick() {
  TWaitCursor wait;
  if (!Editing_) {
    Created_ = CreateFeder(CheckedArt());
    // When CreateFeder gives no spring, the method returns without accept(), so the dialog stays
    // open.
    if (!Created_) return;
  }
  TFeder& target = Editing_ ? *Editing_ : *Created_;
  for (int f = 0; f < HeaderFieldCount; ++f) {
    const auto field = static_cast<THeaderField>(f);
    target.SetHeader(field, f == MemoIndex ? MemoToHeader(MmoBemerkung_->toPlainText())
                                           : Edits_[f]->text().toStdString());
  }
  // Only the address fields are saved as the template, and only while the box is checked.
  if (ChbVorgabe_->isChecked())
    for (int f = 0; f < AddressCount; ++f)
      Settings_.WriteStr(Fields[f].TemplateKey, Edits_[f]->text().toStdString());
  accept();
}

std::unique_ptr<TFeder> TFrmKopfDat::NewSpring() {
  Editing_ = nullptr;
  Created_.reset();
  FormShow(nullptr);
  const bool ok = ExecDialog(*this) == QDialog::Accepted;
  // Created_ is moved out either way, so the dialog keeps no spring; the caller gets it only when
  // the dialog was accepted.
  std::unique_ptr<TFeder> created = std::move(Created_);
  return ok ? std::move(created) : nullptr;
}

bool TFrmKopfDat::EditHeader(TFeder& spring) {
  Editing_ = &spring;
  Created_.reset();
  FormShow(&spring);
  const bool ok = ExecDialog(*this) == QDialog::Accepted;
  // Reset so that the dialog keeps no pointer to the spring after it returns.
  Editing_ = nullptr;
  return ok;
}

}  // namespace dodovir
