// The numeric edit field typed at and read as a user would, under a German and an English locale:
// its key rules, its formatting and what leaving it does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/NumEdit.h"

namespace dodovir::test {

namespace {

// Runs each test under a locale and restores the one before; texts in the tables are written
// with "," and turned into the locale's separator.
class NumEditTest : public ::testing::TestWithParam<QLocale::Language> {
protected:
  // Keeps the default locale in Old_ before replacing it, so TearDown can put it back; the German
  // parameter picks German/Germany and any other value English/United States, so each test runs
  // once with "," and once with "." as the separator.
  void SetUp() override {
    Old_ = QLocale();
    QLocale::setDefault(GetParam() == QLocale::German ? QLocale(QLocale::German, QLocale::Germany)
                                                      : QLocale(QLocale::English,
                                                                QLocale::UnitedStates));
  }
  void TearDown() override { QLocale::setDefault(Old_); }

  // Takes the text by value and replaces each comma with the current separator, so "1,23" stays as
  // it is under German and becomes "1.23" under English.
  static QString L(QString text) {
    return text.replace(QLatin1Char(','), TNumEdit::DecimalSeparator());
  }

private:
  QLocale Old_;
};

// One typing case: the field gets Decimals and PositiveOnly, then Text, then a caret or a
// selection; Typed is sent key by key, and the text must then equal Expected.
struct TKeyCase {
  const char* Name;
  int Decimals;
  bool PositiveOnly;
  const char* Text;
  int Caret;      // -1: at the end
  int Selection;  // characters selected from the caret on
  const char* Typed;
  const char* Expected;
};

// All texts go through L, so "," means the locale's separator. With 3 decimals, typing "12,3456"
// into an empty field keeps "12,345", because the 6 would be a fourth decimal. Selecting "23" in
// "1,23" (caret 2, two characters) and typing 5 gives "1,5". A separator at caret 0 of "5" gives
// "0,".
const TKeyCase KeyCases[] = {
    {"third decimal rejected", 2, true, "1,23", -1, 0, "4", "1,23"},
    {"digit before separator", 2, true, "1,23", 1, 0, "9", "19,23"},
    {"digit at start", 2, true, "1,23", 0, 0, "4", "41,23"},
    {"selected decimals replaced", 2, true, "1,23", 2, 2, "5", "1,5"},
    {"decimals counted while typing", 3, true, "", 0, 0, "12,3456", "12,345"},
    {"no separator with 0 decimals", 0, true, "5", -1, 0, ",", "5"},
    {"separator at caret 0 completes", 2, true, "5", 0, 0, ",", "0,"},
    {"separator into empty field", 2, true, "", 0, 0, ",5", "0,5"},
    {"separator behind digits", 2, true, "5", -1, 0, ",", "5,"},
    {"second separator rejected", 2, true, "1,2", -1, 0, ",", "1,2"},
    {"separator over selected separator", 2, true, "1,2", 0, 3, ",", "1,2"},
    {"letters, blanks and signs rejected", 2, true, "1", -1, 0, "a x+e", "1"},
    {"minus under PositiveOnly", 2, true, "12", 0, 0, "-", "12"},
    {"minus at caret 0", 2, false, "12", 0, 0, "-", "-12"},
    {"minus not at caret 0", 2, false, "12", 1, 0, "-", "12"},
    {"second minus rejected", 2, false, "-12", 0, 0, "-", "-12"},
    {"minus over selection at start", 2, false, "-12", 0, 2, "-", "-2"},
    {"digit in front of sign", 2, false, "-12", 0, 0, "5", "-12"},
    {"separator in front of sign", 2, false, "-12", 0, 0, ",", "-12"},
    {"separator behind lone sign", 2, false, "-", -1, 0, ",5", "-0,5"},
    {"negative number typed", 1, false, "", 0, 0, "-3,25", "-3,2"},
};

TEST_P(NumEditTest, KeyRules) {
  for (const TKeyCase& c : KeyCases) {
    SCOPED_TRACE(c.Name);
    TNumEdit edit;
    edit.SetDecimals(c.Decimals);
    edit.SetPositiveOnly(c.PositiveOnly);
    edit.setText(L(c.Text));
    // A selection starts at Caret and covers Selection characters; otherwise only the caret is
    // placed, and -1 puts it after the last character.
    if (c.Selection > 0)
      edit.setSelection(c.Caret, c.Selection);
    else
      edit.setCursorPosition(c.Caret < 0 ? static_cast<int>(edit.text().size()) : c.Caret);
    // QTest::keyClicks turns each character into its own key press, so the key rules judge "a x+e"
    // one character at a time.
    QTest::keyClicks(&edit, L(c.Typed));
    EXPECT_EQ(edit.text(), L(c.Expected));
  }
}

// The separator at caret 0 turns "5" into "0,", and the caret must then sit at 2, behind the
// separator, so the next digits "75" become decimals; the typing marks the field modified.
TEST_P(NumEditTest, SeparatorCompletionPutsCaretAtEnd) {
  TNumEdit edit;
  edit.SetDecimals(2);
  edit.setText(QStringLiteral("5"));
  edit.setCursorPosition(0);
  QTest::keyClicks(&edit, L(","));
  EXPECT_EQ(edit.cursorPosition(), 2);
  QTest::keyClicks(&edit, QStringLiteral("75"));
  EXPECT_EQ(edit.text(), L("0,75"));
  EXPECT_TRUE(edit.isModified());
}

// A field set read-only with SetReadOnly refuses both a digit and Backspace, while setText still
// writes the text the test checks.
TEST_P(NumEditTest, ReadOnlyTakesNoCharacters) {
  TNumEdit edit;
  edit.SetReadOnly(true);
  edit.setText(QStringLiteral("12"));
  QTest::keyClicks(&edit, QStringLiteral("3"));
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(edit.text(), QStringLiteral("12"));
}

// Backspace at the end drops the 3, Home moves to the start and Delete drops the 1, which leaves
// ",2": editing keys are not held to the rule that turns a typed leading separator into "0,".
TEST_P(NumEditTest, ControlKeysPassUnfiltered) {
  TNumEdit edit;
  edit.SetDecimals(2);
  edit.setText(L("1,23"));
  QTest::keyClick(&edit, Qt::Key_Backspace);
  QTest::keyClick(&edit, Qt::Key_Home);
  QTest::keyClick(&edit, Qt::Key_Delete);
  EXPECT_EQ(edit.text(), L(",2"));
}

// Both keypad keys are clicked with the keypad modifier; in either locale the text must end as the
// 4 followed by one locale separator.
TEST_P(NumEditTest, KeypadDecimalKeyTypesTheSeparator) {
  TNumEdit edit;
  edit.SetDecimals(1);
  edit.setText(QStringLiteral("4"));
  edit.setCursorPosition(1);
  for (const Qt::Key key : {Qt::Key_Period, Qt::Key_Comma})
    QTest::keyClick(&edit, key, Qt::KeypadModifier);
  EXPECT_EQ(edit.text(), L("4,"));
}

// Texts that do not read as a finite number give 0: empty, a lone sign, a lone separator, letters,
// two separators and the overflowing "1e999". ValInteger rounds halves to the even neighbour: 12,5
// gives 12, 3,5 gives 4 and -2,5 gives -2.
TEST_P(NumEditTest, ReadsTextAsNumbers) {
  const struct {
    const char* Text;
    double Float;
    int Integer;
  } cases[] = {
      {"", 0, 0},        {"-", 0, 0},         {"12,5", 12.5, 12}, {"-2,5", -2.5, -2},
      {"3,5", 3.5, 4},   {"1e3", 1000, 1000}, {",", 0, 0},        {"abc", 0, 0},
      {"1,5,2", 0, 0},   {"7,", 7, 7},        {"1e999", 0, 0},
  };
  TNumEdit edit;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    edit.setText(L(c.Text));
    EXPECT_DOUBLE_EQ(edit.ValFloat(), c.Float);
    EXPECT_DOUBLE_EQ(edit.FloatValue(), c.Float);
    EXPECT_EQ(edit.ValInteger(), c.Integer);
  }
}

// Zero is blank under EmptyOnZero, and so is -3 when PositiveOnly is also set. 2.675 must show as
// "2,68" even though the nearest double lies just below it. -0.001 shows "0,00" without a sign.
// 0.4 with no decimals shows "0", because the value itself is not zero.
TEST_P(NumEditTest, WritesNumbersAsText) {
  const struct {
    double Value;
    bool EmptyOnZero, PositiveOnly;
    int Decimals;
    const char* Expected;
  } cases[] = {
      {0, true, true, 2, ""},          {0, false, true, 2, "0,00"},
      {-3, true, true, 2, ""},         {-3, true, false, 2, "-3,00"},
      {12.5, true, true, 2, "12,50"},  {2.675, true, true, 2, "2,68"},
      {1234567.5, true, true, 1, "1234567,5"}, {-0.001, false, false, 2, "0,00"},
      {0.4, true, true, 0, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Expected);
    TNumEdit edit;
    edit.SetEmptyOnZero(c.EmptyOnZero);
    edit.SetPositiveOnly(c.PositiveOnly);
    edit.SetDecimals(c.Decimals);
    edit.SetValFloat(c.Value);
    EXPECT_EQ(edit.text(), L(c.Expected));
  }
}

// SetValInteger writes no decimals, even with Decimals at 2. Under the default PositiveOnly and
// EmptyOnZero, both 0 and -4 leave the field empty; once both are cleared, -4 and 0 are written.
TEST_P(NumEditTest, WritesIntegersWithoutDecimals) {
  TNumEdit edit;
  edit.SetDecimals(2);
  edit.SetValInteger(7);
  EXPECT_EQ(edit.text(), QStringLiteral("7"));
  edit.SetValInteger(0);
  EXPECT_EQ(edit.text(), QString());
  edit.SetValInteger(-4);
  EXPECT_EQ(edit.text(), QString());
  edit.SetPositiveOnly(false);
  edit.SetEmptyOnZero(false);
  edit.SetValInteger(-4);
  EXPECT_EQ(edit.text(), QStringLiteral("-4"));
  edit.SetValInteger(0);
  EXPECT_EQ(edit.text(), QStringLiteral("0"));
}

TEST_P(NumEditTest, StartsAsTheDocumentedDefaults) {
  TNumEdit edit;
  EXPECT_EQ(edit.text(), QStringLiteral("0"));
  EXPECT_EQ(edit.Decimals(), 0);
  EXPECT_TRUE(edit.PositiveOnly());
  EXPECT_TRUE(edit.EmptyOnZero());
}

// SetDecimals reformats the text at once: "1,50" becomes "1,500" with 3. A negative count is
// ignored and leaves both the count and the text unchanged. "0,00" reformatted to one decimal
// reads as zero and is blanked under the default EmptyOnZero.
TEST_P(NumEditTest, DecimalsReformatAtOnce) {
  TNumEdit edit;
  edit.setText(L("1,50"));
  edit.SetDecimals(3);
  EXPECT_EQ(edit.text(), L("1,500"));
  edit.SetDecimals(-1);
  EXPECT_EQ(edit.Decimals(), 3);
  EXPECT_EQ(edit.text(), L("1,500"));
  edit.setText(L("0,00"));
  edit.SetDecimals(1);
  EXPECT_EQ(edit.text(), QString());

  // Cleared EmptyOnZero: the zero of construction becomes a formatted zero.
  TNumEdit formatted;
  formatted.SetEmptyOnZero(false);
  formatted.SetDecimals(1);
  EXPECT_EQ(formatted.text(), L("0,0"));
}

// Two fields in a shown window, so that leaving the first is a real change of focus.
class TTwoFields {
public:
  // Window owns both fields through the layout; making it the active window lets setFocus give
  // First real keyboard focus, which the leaving tests check.
  TTwoFields() {
    auto* layout = new QVBoxLayout(&Window);
    layout->addWidget(First = new TNumEdit);
    layout->addWidget(Second = new TNumEdit);
    Window.show();
    QApplication::setActiveWindow(&Window);
    First->setFocus();
  }
  // Focus moves to Second and processEvents delivers the change, so First has been left before the
  // caller reads its text.
  void Leave() {
    Second->setFocus();
    QApplication::processEvents();
  }
  QWidget Window;
  TNumEdit* First = nullptr;
  TNumEdit* Second = nullptr;
};

// Leaving reformats to the field's decimals. Only an empty text stays empty under EmptyOnZero;
// other texts that read as zero ("0", "-", "x1") become "0,00". "0,1239" rounds to "0,124" with 3
// decimals, and "2,5" with none becomes "3", where ValInteger's rounding gives 2.
TEST_P(NumEditTest, LeavingReformats) {
  const struct {
    int Decimals;
    bool EmptyOnZero, PositiveOnly;
    const char* Text;
    const char* Expected;
  } cases[] = {
      {3, true, true, "0,1239", "0,124"},  // pasted, not typed
      {2, true, true, "", ""},
      {2, false, true, "", "0,00"},
      {2, true, true, "0", "0,00"},        // a typed zero stays visible
      {2, true, true, "-", "0,00"},
      {2, true, true, "-5", "-5,00"},      // PositiveOnly is not applied on leaving
      {2, true, true, "x1", "0,00"},
      {0, true, true, "2,5", "3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    TTwoFields fields;
    ASSERT_TRUE(fields.First->hasFocus());
    fields.First->SetDecimals(c.Decimals);
    fields.First->SetEmptyOnZero(c.EmptyOnZero);
    fields.First->SetPositiveOnly(c.PositiveOnly);
    // The text is set, not typed, so texts the key rules would refuse, such as "x1" or a fourth
    // decimal, reach the reformat on leaving.
    fields.First->setText(L(c.Text));
    fields.Leave();
    ASSERT_FALSE(fields.First->hasFocus());
    EXPECT_EQ(fields.First->text(), L(c.Expected));
  }
}

// QLineEdit::setText clears isModified, so the reformat to "4,00" on leaving must keep the flag
// that typing "4" set.
TEST_P(NumEditTest, LeavingKeepsTheModifiedFlag) {
  TTwoFields fields;
  fields.First->SetDecimals(2);
  fields.First->setText(QString());
  QTest::keyClicks(fields.First, QStringLiteral("4"));
  fields.Leave();
  EXPECT_EQ(fields.First->text(), L("4,00"));
  EXPECT_TRUE(fields.First->isModified());
}

INSTANTIATE_TEST_SUITE_P(Locales, NumEditTest,
                         ::testing::Values(QLocale::German, QLocale::English),
                         [](const auto& info) {
                           return info.param == QLocale::German ? "German" : "English";
                         });

TEST(NumEditLocaleTest, SeparatorFollowsTheDefaultLocale) {
  const QLocale old;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(TNumEdit::DecimalSeparator(), QStringLiteral(","));
  TNumEdit edit;
  edit.SetDecimals(2);
  edit.SetValFloat(1234.5);
  EXPECT_EQ(edit.text(), QStringLiteral("1234,50"));  // never a thousands separator
  // A point typed on a German system is no separator, but a point in pasted text still reads.
  QTest::keyClicks(&edit, QStringLiteral("."));
  EXPECT_EQ(edit.text(), QStringLiteral("1234,50"));
  edit.setText(QStringLiteral("2.5"));
  EXPECT_DOUBLE_EQ(edit.ValFloat(), 2.5);
  // The separator follows the default locale at the time of the call, so the existing field reads
  // by the new one and "2,5" gives 0.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(TNumEdit::DecimalSeparator(), QStringLiteral("."));
  edit.setText(QStringLiteral("2,5"));
  EXPECT_DOUBLE_EQ(edit.ValFloat(), 0);
  QLocale::setDefault(old);
}

// One double click emits DoubleClicked once. SetColor(Silver) sets Base to C0C0C0, and
// SetColor(Window) returns it to the Base the field had before. A read-only field still lets its
// text be selected.
TEST(NumEditWidgetTest, DoubleClickAndColour) {
  TNumEdit edit;
  QSignalSpy spy(&edit, &TNumEdit::DoubleClicked);
  QTest::mouseDClick(&edit, Qt::LeftButton);
  EXPECT_EQ(spy.count(), 1);

  const QColor normal = edit.palette().color(QPalette::Base);
  edit.SetColor(TControlColor::Silver);
  EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
  edit.SetColor(TControlColor::Window);
  EXPECT_EQ(edit.palette().color(QPalette::Base), normal);

  edit.SetReadOnly(true);
  EXPECT_TRUE(edit.ReadOnly());
  edit.setText(QStringLiteral("12"));
  edit.selectAll();
  EXPECT_EQ(edit.selectedText(), QStringLiteral("12"));  // results stay copyable
}

}  // namespace

}  // namespace dodovir::test
