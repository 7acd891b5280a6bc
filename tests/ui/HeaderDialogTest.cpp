// The header data dialog driven as a user would: type buttons, typed texts, the template box, OK
// and Cancel, with the settings file in a scratch directory.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "app/Profile.h"
#include "calc/compression/CompressionSpring.h"
#include "calc/tension/TensionSpring.h"
#include "calc/torsion/TorsionSpring.h"
#include "ui/DialogHook.h"
#include "ui/HeaderDialog.h"

namespace dodovir::test {

namespace {

// `Dir_` is declared before `Profile_`, and `Profile_` before `Dialog_`. Members are built in that
// order, so the temporary directory exists when the profile is made and the dialog gets a
// constructed profile.
class HeaderDialogTest : public ::testing::Test {
protected:
  HeaderDialogTest() : Profile_(Dir_.filePath("DODOVIR.INI").toStdString()), Dialog_(Profile_) {}
  // The hook captures `this` and `act` and is cleared so that no later showing runs into this
  // fixture.
  ~HeaderDialogTest() override { SetDialogHook({}); }

  // The next showing runs `act` on the prepared dialog, then answers as the dialog was left.
  void Answer(std::function<void()> act) {
    // The hook replaces the modal run of the dialog. It counts the showing, lets `act` work the
    // widgets, and returns the dialog's result as they left it. With no button clicked, that
    // result is a rejection.
    SetDialogHook([this, act](QDialog& dialog) {
      ++Shown_;
      act();
      return dialog.result();
    });
  }
  template <class T>
  T* Find(const char* name) {
    // Widgets are looked up by object name. A missing one is recorded as a failure and comes back
    // null.
    T* widget = Dialog_.findChild<T*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QLineEdit* Edit(const char* name) { return Find<QLineEdit>(name); }
  // Clearing and then typing key by key puts the text through the edit's own limits, unlike
  // setText. Nineteen typed digits leave only 15 in the reference field.
  void Type(const char* name, const QString& text) {
    Edit(name)->clear();
    QTest::keyClicks(Edit(name), text);
  }
  void Click(const char* name) { Find<QAbstractButton>(name)->click(); }

  QTemporaryDir Dir_;
  TProfile Profile_;
  TFrmKopfDat Dialog_;
  int Shown_ = 0;
};

TEST_F(HeaderDialogTest, NewSpringOfTheChosenType) {
  const struct {
    const char* Button;
    int Art;
  } cases[] = {{"RdbZug", ArtZug}, {"RdbSchenkel", ArtSchenkel}, {"RdbDruck", ArtDruck}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Button);
    Answer([&] {
      Click(c.Button);
      Type("EdtRefNr", QStringLiteral("R-17"));
      Click("BtnOK");
    });
    const std::unique_ptr<TFeder> spring = Dialog_.NewSpring();
    ASSERT_NE(spring, nullptr);
    EXPECT_EQ(spring->FederArt, c.Art);
    EXPECT_EQ(spring->Header(THeaderField::RefNr), "R-17");
    // A new spring starts as modified, so closing it asks before it is lost.
    EXPECT_TRUE(spring->Modified);
    // The dynamic_cast checks that the created object's class matches the type it reports.
    switch (c.Art) {
      case ArtDruck: EXPECT_NE(dynamic_cast<TDruckFeder*>(spring.get()), nullptr); break;
      case ArtZug: EXPECT_NE(dynamic_cast<TZugFeder*>(spring.get()), nullptr); break;
      default: EXPECT_NE(dynamic_cast<TSchenkelFeder*>(spring.get()), nullptr); break;
    }
  }
}

// The first showing defaults to compression, titles the dialog for a new spring and enables all
// three type buttons. The second showing starts with the torsion choice made in the first.
TEST_F(HeaderDialogTest, FirstNewSpringIsACompressionSpringAndTheChoiceIsKept) {
  Answer([&] {
    EXPECT_TRUE(Find<QRadioButton>("RdbDruck")->isChecked());
    EXPECT_EQ(Dialog_.windowTitle(), QStringLiteral("Neue Feder"));
    for (const char* name : {"RdbDruck", "RdbZug", "RdbSchenkel"})
      EXPECT_TRUE(Find<QRadioButton>(name)->isEnabled()) << name;
    Click("RdbSchenkel");
    Click("BtnOK");
  });
  ASSERT_NE(Dialog_.NewSpring(), nullptr);
  Answer([&] {
    EXPECT_TRUE(Find<QRadioButton>("RdbSchenkel")->isChecked());
    Click("BtnOK");
  });
  EXPECT_EQ(Dialog_.NewSpring()->FederArt, ArtSchenkel);
}

TEST_F(HeaderDialogTest, CancelCreatesNothing) {
  Answer([&] {
    Type("EdtKunde", QStringLiteral("Muster GmbH"));
    // The template box is ticked before Cancel, to show that Cancel saves no address even when
    // saving was asked for.
    Find<QCheckBox>("ChbVorgabe")->setChecked(true);
    Click("BtnAbbruch");
  });
  EXPECT_EQ(Dialog_.NewSpring(), nullptr);
  // Closing without a button is a cancel too.
  Answer([] {});
  EXPECT_EQ(Dialog_.NewSpring(), nullptr);
  // The count confirms that both showings happened, so the null results came from the dialog and
  // not from a skipped run.
  EXPECT_EQ(Shown_, 2);
  EXPECT_EQ(Profile_.ReadStr("ADRESSE\tFirma/Name\t"), "");  // the template was not saved
}

TEST_F(HeaderDialogTest, AddressTemplateFillsAndIsSavedOnRequest) {
  // The profile keys are tab-separated section, key and trailing tab. The preloaded values must
  // appear in the dialog's address fields.
  Profile_.WriteStr("ADRESSE\tFirma/Name\t", "Muster GmbH");
  Profile_.WriteStr("ADRESSE\tAnprechpartner\t", "Frau Beispiel");
  Profile_.WriteStr("ADRESSE\tKdNr\t", "K-4711");
  Answer([&] {
    EXPECT_EQ(Edit("EdtKunde")->text(), QStringLiteral("Muster GmbH"));
    EXPECT_EQ(Edit("EdtPartner")->text(), QStringLiteral("Frau Beispiel"));
    EXPECT_EQ(Edit("EdtKdNr")->text(), QStringLiteral("K-4711"));
    EXPECT_EQ(Edit("EdtStrasse")->text(), QString());
    Type("EdtStrasse", QStringLiteral("Ringstraße 5"));
    Type("EdtEmail", QStringLiteral("einkauf@muster.example"));
    Type("EdtZeichNr", QStringLiteral("Z-100"));
    Find<QPlainTextEdit>("MmoBemerkung")->setPlainText(QStringLiteral("eins"));
    // Ticking the template box makes OK store the address fields, including the newly typed street
    // and e-mail, in the profile.
    Click("ChbVorgabe");
    Click("BtnOK");
  });
  const std::unique_ptr<TFeder> first = Dialog_.NewSpring();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Header(THeaderField::Firma), "Muster GmbH");
  EXPECT_EQ(first->Header(THeaderField::Strasse), "Ringstraße 5");
  EXPECT_EQ(Profile_.ReadStr("ADRESSE\tStrasse\t"), "Ringstraße 5");
  EXPECT_EQ(Profile_.ReadStr("ADRESSE\teMail\t"), "einkauf@muster.example");

  // The next new spring: the saved address, the box unticked, the spring's own fields empty.
  Answer([&] {
    EXPECT_FALSE(Find<QCheckBox>("ChbVorgabe")->isChecked());
    EXPECT_EQ(Edit("EdtStrasse")->text(), QStringLiteral("Ringstraße 5"));
    EXPECT_EQ(Edit("EdtZeichNr")->text(), QString());
    EXPECT_EQ(Edit("EdtRefNr")->text(), QString());
    EXPECT_EQ(Find<QPlainTextEdit>("MmoBemerkung")->toPlainText(), QString());
    // The box starts unticked, so a changed street is used for this spring only and the profile
    // keeps the saved one.
    Type("EdtStrasse", QStringLiteral("anders"));
    Click("BtnOK");
  });
  ASSERT_NE(Dialog_.NewSpring(), nullptr);
  EXPECT_EQ(Profile_.ReadStr("ADRESSE\tStrasse\t"), "Ringstraße 5");
}

class HeaderEditTest : public HeaderDialogTest {
protected:
  // The spring starts unmodified, so the edit tests can tell whether OK marked it changed.
  HeaderEditTest() {
    Spring_.SetHeader(THeaderField::Firma, "Alt AG");
    Spring_.SetHeader(THeaderField::ZeichNr, "Z-1");
    Spring_.Modified = false;
  }
  TZugFeder Spring_;
};

TEST_F(HeaderEditTest, OkWritesTheHeaderButNotTheType) {
  Answer([&] {
    // When a spring is edited, the dialog has the edit title, and only the spring's own type
    // button is enabled.
    EXPECT_EQ(Dialog_.windowTitle(), QStringLiteral("Kopfdaten bearbeiten"));
    EXPECT_TRUE(Find<QRadioButton>("RdbZug")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>("RdbZug")->isEnabled());
    EXPECT_FALSE(Find<QRadioButton>("RdbDruck")->isEnabled());
    EXPECT_FALSE(Find<QRadioButton>("RdbSchenkel")->isEnabled());
    EXPECT_EQ(Edit("EdtKunde")->text(), QStringLiteral("Alt AG"));
    Type("EdtKunde", QStringLiteral("Neu AG"));
    Find<QPlainTextEdit>("MmoBemerkung")->setPlainText(QStringLiteral("Zeile 1\nZeile 2"));
    Click("BtnOK");
  });
  EXPECT_TRUE(Dialog_.EditHeader(Spring_));
  EXPECT_EQ(Spring_.FederArt, ArtZug);
  EXPECT_EQ(Spring_.Header(THeaderField::Firma), "Neu AG");
  EXPECT_EQ(Spring_.Header(THeaderField::ZeichNr), "Z-1");
  // Line breaks in the remark are stored as CRLF and shown again as plain newlines.
  EXPECT_EQ(Spring_.Header(THeaderField::Bemerkung), "Zeile 1\r\nZeile 2");
  EXPECT_TRUE(Spring_.Modified);
  EXPECT_EQ(Profile_.ReadStr("ADRESSE\tFirma/Name\t"), "");  // no template from editing

  // Shown again, the remark comes back with its line breaks.
  Answer([&] {
    EXPECT_EQ(Find<QPlainTextEdit>("MmoBemerkung")->toPlainText(),
              QStringLiteral("Zeile 1\nZeile 2"));
    Click("BtnAbbruch");
  });
  // Its result is not checked; only the expectations inside the answer count.
  Dialog_.EditHeader(Spring_);
}

TEST_F(HeaderEditTest, CancelChangesNothing) {
  Answer([&] {
    Type("EdtKunde", QStringLiteral("Neu AG"));
    Click("BtnAbbruch");
  });
  // Cancel reports false and leaves both the header field and the modified flag as they were.
  EXPECT_FALSE(Dialog_.EditHeader(Spring_));
  EXPECT_EQ(Spring_.Header(THeaderField::Firma), "Alt AG");
  EXPECT_FALSE(Spring_.Modified);
}

TEST_F(HeaderEditTest, LengthLimitsStopTypingButKeepLongerTexts) {
  // A 55-character company name set on the spring survives OK, because the length limit only stops
  // typing.
  const std::string longName(55, 'x');
  Spring_.SetHeader(THeaderField::Firma, longName);
  Answer([&] {
    Type("EdtRefNr", QStringLiteral("1234567890123456789"));
    EXPECT_EQ(Edit("EdtRefNr")->text().size(), 15);
    Click("BtnOK");
  });
  EXPECT_TRUE(Dialog_.EditHeader(Spring_));
  EXPECT_EQ(Spring_.Header(THeaderField::Firma), longName);
  EXPECT_EQ(Spring_.Header(THeaderField::RefNr), "123456789012345");

  // A remark is held to 200 characters as stored, each line break counting twice.
  Answer([&] {
    auto* memo = Find<QPlainTextEdit>("MmoBemerkung");
    // The stored remark is 150 characters, a CRLF counted as 2, and 100 characters, 252 in all,
    // and it is cut to 200.
    memo->setPlainText(QString(150, QLatin1Char('a')) + QLatin1Char('\n') + QString(100, 'b'));
    Click("BtnOK");
  });
  EXPECT_TRUE(Dialog_.EditHeader(Spring_));
  EXPECT_EQ(Spring_.Header(THeaderField::Bemerkung).size(), 200u);
}

}  // namespace

}  // namespace dodovir::test
