// The text question: the hook answers in place of a window, and a real box gives the typed text
// for OK and nothing for Cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <vector>

#include "app/InputBox.h"

namespace dodovir::test {

namespace {

TEST(InputBoxTest, HookAnswersAndRecords) {
  std::vector<TInputRequest> asked;
  SetInputHook([&](const TInputRequest& request) -> std::optional<QString> {
    asked.push_back(request);
    if (asked.size() == 1) return QStringLiteral("40,2");
    return std::nullopt;
  });
  const auto first = InputBox(nullptr, QStringLiteral("Titel"),
                              QStringLiteral("Einbaulänge L [mm]"), QStringLiteral("35,50"));
  const auto second = InputBox(nullptr, QStringLiteral("Titel"), QStringLiteral("L"), {});
  SetInputHook({});
  EXPECT_EQ(first, QStringLiteral("40,2"));
  EXPECT_FALSE(second.has_value());
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].Caption, QStringLiteral("Titel"));
  EXPECT_EQ(asked[0].Prompt, QStringLiteral("Einbaulänge L [mm]"));
  EXPECT_EQ(asked[0].Value, QStringLiteral("35,50"));
}

// Once the box shows: checks the preset text, replaces it with `typed` unless null, then presses
// `key`.
std::optional<QString> AnswerRealBox(const char* typed, Qt::Key key, QString& shown) {
  QTimer::singleShot(0, [&shown, typed, key] {
    auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    auto* edit = box->findChild<QLineEdit*>();
    if (edit == nullptr) return;
    shown = edit->text();
    if (typed != nullptr) {
      edit->selectAll();
      QTest::keyClicks(edit, QString::fromUtf8(typed));
    }
    QTest::keyClick(edit, key);
  });
  return InputBox(nullptr, QStringLiteral("Titel"), QStringLiteral("Einbaulänge L [mm]"),
                  QStringLiteral("35,50"));
}

TEST(InputBoxTest, RealBoxGivesTypedTextOrNothing) {
  const struct {
    const char* Typed;
    Qt::Key Key;
    std::optional<QString> Expected;
  } cases[] = {
      {"40,2", Qt::Key_Return, QStringLiteral("40,2")},
      {nullptr, Qt::Key_Return, QStringLiteral("35,50")},
      {"40,2", Qt::Key_Escape, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed != nullptr ? c.Typed : "(preset)");
    QString shown;
    EXPECT_EQ(AnswerRealBox(c.Typed, c.Key, shown), c.Expected);
    EXPECT_EQ(shown, QStringLiteral("35,50"));
  }
}

}  // namespace

}  // namespace dodovir::test
