// The picture window with the built pictures, with a missing and with a damaged one.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "model/BaseFeder.h"
#include "ui/PictureWindow.h"

namespace dodovir::test {

namespace {

// Each of the three kinds loads its picture from the build's bin directory: the missing flag stays
// clear, the title is the kind's caption, and the ImgBild label holds a loaded pixmap.
TEST(PictureWindowTest, ShowsThePictureOfTheType) {
  TFrmBild window(nullptr, DODOVIR_BIN_DIR "/");
  const struct {
    int Art;
    const char* Caption;
  } cases[] = {{ArtDruck, "Druckfeder"}, {ArtZug, "Zugfeder"}, {ArtSchenkel, "Schenkelfeder"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Caption);
    window.LoadPicture(c.Art);
    EXPECT_FALSE(window.PictureMissing());
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.Caption));
    const QLabel* picture = window.findChild<QLabel*>(QStringLiteral("ImgBild"));
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->pixmap().isNull());
  }
}

// The directory holds only a ZUG.BMP that is not a bitmap. The Schenkel kind finds no file, Zug's
// file does not load, and 0 and 7 also end without a picture; each case gives the missing flag, an
// empty title and the not-available text in PnlText.
TEST(PictureWindowTest, MissingOrDamagedPictureSaysSo) {
  QTemporaryDir dir;
  QFile damaged(dir.filePath(QStringLiteral("ZUG.BMP")));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("BM not really a bitmap");
  damaged.close();

  TFrmBild window(nullptr, dir.path().toStdString() + "/");
  for (const int art : {int{ArtSchenkel}, int{ArtZug}, 0, 7}) {
    SCOPED_TRACE(art);
    window.LoadPicture(art);
    EXPECT_TRUE(window.PictureMissing());
    EXPECT_EQ(window.windowTitle(), QString());
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("PnlText"))->text(),
              QStringLiteral("Bild nicht verfügbar"));
  }
}

// Escape hides the shown window; waiting until the window is exposed makes sure the key reaches a
// visible window.
TEST(PictureWindowTest, EscapeCloses) {
  TFrmBild window(nullptr, DODOVIR_BIN_DIR "/");
  window.LoadPicture(ArtDruck);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace

}  // namespace dodovir::test
