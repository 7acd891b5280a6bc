// Message boxes: the test hook answers in place of a window, and a real box maps its buttons and
// its close button onto the program's answers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <vector>

#include "app/MessageBox.h"

namespace dodovir::test {

namespace {

TEST(MessageBoxTest, HookAnswersAndRecords) {
  std::vector<TMessageRequest> asked;
  SetMessageHook([&](const TMessageRequest& request) {
    asked.push_back(request);
    return TMsgResult::No;
  });
  // The hook stands in for the window: the request arrives unchanged, and its answer, No, becomes
  // the result.
  const TMsgResult result = ShowMessage(nullptr, QStringLiteral("Titel"), QStringLiteral("Speichern?"),
                                        TMsgIcon::Question, TMsgButtons::YesNoCancel);
  // Cleared before the checks, so a failing ASSERT cannot leave the hook set for the later tests.
  SetMessageHook({});
  EXPECT_EQ(result, TMsgResult::No);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Caption, QStringLiteral("Titel"));
  EXPECT_EQ(asked[0].Text, QStringLiteral("Speichern?"));
  EXPECT_EQ(asked[0].Icon, TMsgIcon::Question);
  EXPECT_EQ(asked[0].Buttons, TMsgButtons::YesNoCancel);
}

// Presses `key` in the box once it is shown, or clicks the button with `buttonText`.
TMsgResult AnswerRealBox(TMsgButtons buttons, Qt::Key key, const QString& buttonText = {}) {
  // Queued before ShowMessage blocks; with delay 0 it runs from the box's own event loop, while
  // the box is the active modal widget.
  QTimer::singleShot(0, [=] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    // A button found by its text is clicked; an empty text never matches, so the key is pressed
    // instead.
    for (QAbstractButton* button : box->buttons())
      if (!buttonText.isEmpty() && button->text() == buttonText) {
        button->click();
        return;
      }
    QTest::keyClick(box, key);
  });
  return ShowMessage(nullptr, QStringLiteral("Titel"), QStringLiteral("Text"), TMsgIcon::Exclamation,
                     buttons);
}

TEST(MessageBoxTest, RealBoxMapsButtons) {
  const struct {
    TMsgButtons Buttons;
    Qt::Key Key;
    const char* Button;
    TMsgResult Expected;
  } cases[] = {
      {TMsgButtons::Ok, Qt::Key_Escape, "", TMsgResult::Ok},
      {TMsgButtons::OkCancel, Qt::Key_Escape, "", TMsgResult::Cancel},
      {TMsgButtons::OkCancel, Qt::Key_Return, "", TMsgResult::Ok},
      {TMsgButtons::YesNo, Qt::Key_Escape, "", TMsgResult::No},
      {TMsgButtons::YesNo, Qt::Key_Return, "", TMsgResult::Yes},
      {TMsgButtons::YesNoCancel, Qt::Key_Escape, "", TMsgResult::Cancel},
      {TMsgButtons::YesNoCancel, Qt::Key_Escape, "Nein", TMsgResult::No},
      {TMsgButtons::YesNoCancel, Qt::Key_Escape, "Ja", TMsgResult::Yes},
  };
  for (const auto& c : cases) {
    // Both enum values are folded into one number, so a failure names its case.
    SCOPED_TRACE(static_cast<int>(c.Buttons) * 100 + static_cast<int>(c.Expected));
    EXPECT_EQ(AnswerRealBox(c.Buttons, c.Key, QString::fromUtf8(c.Button)), c.Expected);
  }
}

}  // namespace

}  // namespace dodovir::test
