// Settings, locales and message boxes need a QApplication; the tests run it on the offscreen platform so they need no display.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace dodovir::test {

namespace {

class TAppEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    App_ = std::make_unique<QApplication>(Argc_, Argv_);
  }
  void TearDown() override { App_.reset(); }

 private:
  int Argc_ = 1;
  char Name_[9] = "test_app";
  char* Argv_[2] = {Name_, nullptr};
  std::unique_ptr<QApplication> App_;
};

[[maybe_unused]] const auto* const Registered =
    ::testing::AddGlobalTestEnvironment(new TAppEnvironment);

}  // namespace

}  // namespace dodovir::test
