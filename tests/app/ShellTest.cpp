// The desktop calls: the hook answers in place of the desktop, a started program gets each
// argument as it is with no shell in between, and an address keeps what it already encodes.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <vector>

#include "app/Shell.h"

namespace dodovir::test {

namespace {

TEST(ShellTest, HookAnswersEveryActionAndRecordsIt) {
  std::vector<TShellRequest> asked;
  SetShellHook([&](const TShellRequest& request) {
    asked.push_back(request);
    return request.Action != TShellAction::StartProgram;
  });
  EXPECT_TRUE(OpenUrl(QStringLiteral("https://shop.tarvelin.example/?a=1|2")));
  EXPECT_TRUE(OpenFile(QStringLiteral("/tmp/DF_20240305_140309.PDF")));
  EXPECT_FALSE(StartDetached(QStringLiteral("/opt/katalog"), {QStringLiteral("/w/HLX2KAT.INI")}));
  SetShellHook({});

  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0].Action, TShellAction::OpenUrl);
  EXPECT_EQ(asked[0].Target, QStringLiteral("https://shop.tarvelin.example/?a=1|2"));
  EXPECT_EQ(asked[1].Action, TShellAction::OpenFile);
  EXPECT_EQ(asked[2].Action, TShellAction::StartProgram);
  EXPECT_EQ(asked[2].Target, QStringLiteral("/opt/katalog"));
  EXPECT_EQ(asked[2].Arguments, QStringList{QStringLiteral("/w/HLX2KAT.INI")});
}

TEST(ShellTest, StartedProgramGetsItsArgumentsUntouched) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // A shell would split at the blank, run the $( ) and end the command at the ";".
  const QString name = dir.filePath(QStringLiteral("a b;$(touch x) \"c\".INI"));
  ASSERT_TRUE(StartDetached(QStringLiteral("touch"), {name}));
  const QDeadlineTimer deadline(10000);
  while (!QFileInfo::exists(name) && !deadline.hasExpired()) QThread::msleep(20);
  EXPECT_TRUE(QFileInfo::exists(name));

  EXPECT_FALSE(StartDetached(dir.filePath(QStringLiteral("no such program")), {}));
}

TEST(ShellTest, AddressKeepsWhatItAlreadyEncodes) {
  const QUrl url =
      UrlOfAddress(QStringLiteral("https://cad.tarvelin.example/configurator/"
                                  "?la=106&partmodel=Zugfedern/Zugfeder_configfrei.cc3"
                                  "&paramvalues=Zugfeder|1.600|keine %C3%96se|"));
  ASSERT_TRUE(url.isValid());
  EXPECT_EQ(url.host(), QStringLiteral("cad.tarvelin.example"));
  const QByteArray encoded = url.toEncoded();
  EXPECT_TRUE(encoded.contains("keine%20%C3%96se")) << encoded.constData();
  EXPECT_TRUE(encoded.contains("&paramvalues=Zugfeder")) << encoded.constData();
}

}  // namespace

}  // namespace dodovir::test
