// The pictures of the spring types drawn at build time: the form sheet must find and decode its
// picture in every language and show it undistorted in its box, and the picture window's bitmaps
// must fit the window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "calc/common/SpringFactory.h"
#include "pages/LayoutFile.h"
#include "pages/PrintoutDIN.h"
#include "render/PrintoutPdf.h"
#include "render/QtEnvironment.h"

namespace dodovir {
namespace {

using test::RunCommand;
using test::TScratchDir;
using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;

const std::string BinDir = DODOVIR_BIN_DIR "/";

// The "BITMAP" box of a compiled form sheet layout, in 0.1 mm.
bool PictureBox(const std::string& layoutFile, double& width, double& height) {
  const TLayoutRead read = ReadLayoutFile(layoutFile);
  for (const TLayoutElement& e : read.Layout.Elements) {
    if (e.Type != LayoutField || e.Text != "BITMAP") continue;
    width = e.X2 - e.X1;
    height = e.Y2 - e.Y1;
    return true;
  }
  return false;
}

bool StartsWithJpegMarker(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char head[2] = {};
  return in.read(head, 2) && static_cast<unsigned char>(head[0]) == 0xFF &&
         static_cast<unsigned char>(head[1]) == 0xD8;
}

TEST(SpringPictures, FormSheetPicturesFitTheirBoxInEveryLanguage) {
  for (int art : {ArtDruck, ArtZug, ArtSchenkel}) {
    double boxWidth = 0, boxHeight = 0;
    ASSERT_TRUE(PictureBox(BinDir + FormSheetLayoutName(art), boxWidth, boxHeight)) << art;
    for (int language : {49, 1, 33}) {
      const std::string path = BinDir + FormSheetPictureName(art, language);
      SCOPED_TRACE(path);
      ASSERT_TRUE(std::filesystem::is_regular_file(path));
      EXPECT_TRUE(StartsWithJpegMarker(path));
      QImageReader reader(QString::fromStdString(path));
      EXPECT_EQ(reader.format(), "jpeg");
      const QImage image = reader.read();
      ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
      // Stretched into the box, so the sides must keep the box's proportions; about 300 dpi keeps
      // the thin lines sharp on paper.
      EXPECT_NEAR(image.width() / boxWidth, image.height() / boxHeight, 0.01);
      EXPECT_NEAR(image.width(), boxWidth / 254 * 300, 2);
    }
  }
}

TEST(SpringPictures, WindowBitmapsShowUnscaledInTheWindow) {
  for (const char* name : {"DRUCK.BMP", "ZUG.BMP", "SCHENKEL.BMP"}) {
    const QString path = QString::fromStdString(BinDir + name);
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "bmp") << name;
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << name;
    EXPECT_LE(image.width(), 800) << name;
    EXPECT_LE(image.height(), 600) << name;
    EXPECT_GE(image.width(), 400) << name;
    // A drawing, not an empty canvas: some pixels are dark.
    int dark = 0;
    for (int y = 0; y < image.height(); y += 2)
      for (int x = 0; x < image.width(); x += 2) dark += qGray(image.pixel(x, y)) < 100;
    EXPECT_GT(dark, 500) << name;
  }
}

TEST(SpringPictures, FormSheetPdfShowsThePicture) {
  for (int art : {ArtDruck, ArtZug, ArtSchenkel}) {
    SCOPED_TRACE(art);
    TScratchDir dir;
    auto feder = CreateFeder(art);
    ASSERT_NE(feder, nullptr);
    TPrintoutDIN printout(feder.get(), BinDir);
    const TPictureMap pictures = FormSheetPictures(printout);
    EXPECT_TRUE(printout.HasPicture);
    const std::string pdf = dir / "FORM.PDF";
    std::string reason;
    ASSERT_TRUE(WritePrintoutPdf(printout, pdf, DefaultPdfInfo(), &pictures, reason)) << reason;
    int status = 0;
    const std::string text = RunCommand("pdftotext '" + pdf + "' - 2>&1", status);
    EXPECT_EQ(status, 0) << text;
    EXPECT_THAT(text, Not(HasSubstr("Bild nicht verfügbar")));
    const std::string images = RunCommand("pdfimages -list '" + pdf + "' 2>&1", status);
    EXPECT_EQ(status, 0) << images;
    // The picture goes in whole, not resampled to the box.
    const QImage picture(QString::fromStdString(printout.PicturePath()));
    EXPECT_THAT(images, ContainsRegex("image +" + std::to_string(picture.width()) + " +" +
                                      std::to_string(picture.height())));
  }
}

}  // namespace
}  // namespace dodovir
