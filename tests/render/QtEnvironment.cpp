// Fonts and painting need a QGuiApplication; the tests run it on the offscreen platform so they
// need no display.
#include "render/QtEnvironment.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cstdio>
#include <memory>

namespace dodovir::test {

namespace {

// Registered as a global environment, so one QGuiApplication is built before the first test of the
// program and destroyed after the last, rather than once per test.
class TQtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // The platform plugin is chosen when the application is constructed, so the variable must be
    // set first; without it the tests would need a running display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    App_ = std::make_unique<QGuiApplication>(Argc_, Argv_);
  }
  void TearDown() override { App_.reset(); }

 private:
  int Argc_ = 1;
  // QGuiApplication keeps references to argc and argv for its whole life, so both live as members
  // beside the application rather than as locals of SetUp.
  char Name_[12] = "test_report";
  char* Argv_[2] = {Name_, nullptr};
  std::unique_ptr<QGuiApplication> App_;
};

// Runs during static initialisation, before main; Google Test takes ownership of the environment
// object.
[[maybe_unused]] const auto* const Registered =
    ::testing::AddGlobalTestEnvironment(new TQtEnvironment);

}  // namespace

TScratchDir::TScratchDir() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // The process id keeps concurrent runs of the same test apart, and suite plus test name keeps
  // tests apart within one run.
  std::string name = std::string("dodovir_report_") + info->test_suite_name() + "_" + info->name() +
                     "_" + std::to_string(::getpid());
  for (char& ch : name) {
    // Parameterised test names contain '/', which would otherwise split the name into nested
    // directories.
    if (ch == '/') ch = '_';
  }
  Path_ = std::filesystem::temp_directory_path() / name;
  // Clears anything left under the same name by an earlier run before the test starts.
  std::filesystem::remove_all(Path_);
  std::filesystem::create_directories(Path_);
}

TScratchDir::~TScratchDir() {
  // Uses the error_code overload so the destructor never throws, even if the directory is already
  // gone.
  std::error_code ignored;
  std::filesystem::remove_all(Path_, ignored);
}

std::string RunCommand(const std::string& command, int& status) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    status = -1;
    return out;
  }
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  const int raw = ::pclose(pipe);
  // Gives the command's own exit code only when it ended normally; a command killed by a signal
  // reports -1.
  status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

}  // namespace dodovir::test
