// Widgets need a QApplication; the tests run it on the offscreen platform so they need no display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <cstdio>
#include <memory>

namespace dodovir::test {

namespace {

// The offscreen platform says for every shown window that it cannot raise it or pass on size
// hints; that says nothing about the program and buries what does.
QtMessageHandler PreviousHandler = nullptr;

void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (PreviousHandler != nullptr) {
    PreviousHandler(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }
}

class TUiEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PreviousHandler = qInstallMessageHandler(QuietOffscreen);
    App_ = std::make_unique<QApplication>(Argc_, Argv_);
  }
  void TearDown() override { App_.reset(); }

 private:
  int Argc_ = 1;
  char Name_[8] = "test_ui";
  char* Argv_[2] = {Name_, nullptr};
  std::unique_ptr<QApplication> App_;
};

[[maybe_unused]] const auto* const Registered =
    ::testing::AddGlobalTestEnvironment(new TUiEnvironment);

}  // namespace

}  // namespace dodovir::test
