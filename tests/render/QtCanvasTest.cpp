// The painter canvas, checked on images whose pixels are known sizes: where shapes and texts
// land, in which colour, and what clipping and pictures leave on the page.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>

#include "render/QtCanvas.h"

namespace dodovir {
namespace {

// 10000 dots per metre = 254 dpi: one pixel per canvas unit.
QImage Page(int dotsPerMetre = 10000, int size = 400) {
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(Qt::white);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  return image;
}

// Draws on `image` through a canvas and ends the painter, so the pixels are final.
void Draw(QImage& image, const std::function<void(ICanvas&)>& paint,
          const TPictureMap* pictures = nullptr) {
  QPainter painter(&image);
  {
    TQtCanvas canvas(painter, pictures);
    paint(canvas);
  }
  painter.end();
}

bool IsInk(QRgb p) { return qGray(p) < 160; }

// The box of the pixels `is` accepts; empty when there are none.
QRect InkBox(const QImage& image, const std::function<bool(QRgb)>& is = IsInk) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (is(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

const TCanvasPen NoPen{TPenStyle::None, 0, 0};

TEST(QtCanvasShapes, LogicalUnitIsATenthOfAMillimetreAtAnyResolution) {
  struct Case {
    int dotsPerMetre;
    double pixelsPerUnit;
  };
  for (const Case c : {Case{10000, 1.0}, Case{5000, 0.5}, Case{20000, 2.0}}) {
    SCOPED_TRACE(c.dotsPerMetre);
    QImage image = Page(c.dotsPerMetre, 500);
    Draw(image, [](ICanvas& dc) {
      dc.SetPen(NoPen);
      dc.SetBrush({TBrushStyle::Solid, 0});
      dc.Rectangle({100, 50, 200, 150});
    });
    const QRect ink = InkBox(image);
    EXPECT_NEAR(ink.left(), 100 * c.pixelsPerUnit, 1);
    EXPECT_NEAR(ink.top(), 50 * c.pixelsPerUnit, 1);
    EXPECT_NEAR(ink.right() + 1, 200 * c.pixelsPerUnit, 1);
    EXPECT_NEAR(ink.bottom() + 1, 150 * c.pixelsPerUnit, 1);
  }
}

TEST(QtCanvasShapes, ColoursAreBlueGreenRed) {
  struct Case {
    TColor color;
    QColor expected;
  };
  for (const Case& c :
       {Case{255, QColor(255, 0, 0)}, Case{0xFF0000, QColor(0, 0, 255)},
        Case{0x00FFFF, QColor(255, 255, 0)}, Case{0xC0C0C0, QColor(192, 192, 192)}}) {
    SCOPED_TRACE(c.color);
    QImage image = Page();
    Draw(image, [&](ICanvas& dc) {
      dc.SetPen({TPenStyle::Solid, 5, c.color});
      dc.SetBrush({TBrushStyle::Solid, c.color});
      dc.Ellipse({100, 100, 300, 300});
      dc.SetBrush({TBrushStyle::Clear, 0});  // a clear brush leaves the inside alone
      dc.SetPen({TPenStyle::Solid, 3, c.color});
      dc.Rectangle({10, 10, 90, 90});
    });
    EXPECT_EQ(QColor(image.pixel(200, 200)), c.expected);
    EXPECT_EQ(QColor(image.pixel(50, 50)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(10, 50)), c.expected);
  }
}

TEST(QtCanvasShapes, LinesPolylinesAndPolygons) {
  QImage image = Page();
  Draw(image, [](ICanvas& dc) {
    dc.SetPen({TPenStyle::Solid, 5, 0});
    dc.Line(20, 30, 380, 30);
    const TCanvasPoint open[] = {{20, 100}, {100, 100}, {100, 180}};
    dc.Polyline(open);  // left open: nothing joins its ends
    dc.SetPen(NoPen);
    dc.SetBrush({TBrushStyle::Solid, 0});
    const TCanvasPoint triangle[] = {{200, 100}, {380, 100}, {380, 280}};
    dc.Polygon(triangle);
  });
  EXPECT_TRUE(IsInk(image.pixel(200, 30)));
  EXPECT_FALSE(IsInk(image.pixel(200, 40)));
  EXPECT_TRUE(IsInk(image.pixel(60, 100)));
  EXPECT_TRUE(IsInk(image.pixel(100, 140)));
  EXPECT_FALSE(IsInk(image.pixel(60, 140)));  // on the closing edge that a polyline lacks
  EXPECT_TRUE(IsInk(image.pixel(360, 120)));
  EXPECT_FALSE(IsInk(image.pixel(220, 260)));
}

TEST(QtCanvasClip, NarrowsUntilRestoredAndIgnoresAnUnmatchedRestore) {
  QImage image = Page();
  Draw(image, [](ICanvas& dc) {
    dc.SetPen(NoPen);
    dc.Restore();  // nothing saved: no effect
    dc.Save();
    dc.ClipRect({0, 0, 100, 100});
    dc.ClipRect({50, 50, 200, 200});  // intersects with the first
    dc.SetBrush({TBrushStyle::Solid, 0});
    dc.Rectangle({0, 0, 300, 300});
    dc.Restore();
    dc.SetBrush({TBrushStyle::Solid, 255});  // a brush set after Restore still counts
    dc.Rectangle({250, 250, 350, 350});
    dc.Restore();
  });
  EXPECT_EQ(InkBox(image, [](QRgb p) { return p == qRgb(0, 0, 0); }), QRect(50, 50, 50, 50));
  EXPECT_EQ(InkBox(image, [](QRgb p) { return p == qRgb(255, 0, 0); }), QRect(250, 250, 100, 100));
}

TEST(QtCanvasClip, RestoreBringsBackTheSavedPenAndBrush) {
  QImage image = Page();
  Draw(image, [](ICanvas& dc) {
    dc.SetPen(NoPen);
    dc.SetBrush({TBrushStyle::Solid, 255});
    dc.Save();
    dc.SetBrush({TBrushStyle::Solid, 0xFF0000});
    dc.Restore();
    dc.Rectangle({0, 0, 100, 100});
  });
  EXPECT_EQ(QColor(image.pixel(50, 50)), QColor(255, 0, 0));
}

TEST(QtCanvasPicture, KnownNamesAreStretchedIntoTheirBoxOthersDrawNothing) {
  QImage red(2, 2, QImage::Format_RGB32);
  red.fill(Qt::red);
  const TPictureMap pictures{{"Bild", red}, {"Leer", QImage()}};
  QImage image = Page();
  Draw(
      image,
      [](ICanvas& dc) {
        dc.Picture("Bild", {10, 20, 110, 70});
        dc.Picture("Fehlt", {200, 200, 300, 300});
        dc.Picture("Leer", {200, 200, 300, 300});
      },
      &pictures);
  EXPECT_EQ(InkBox(image, [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 60; }),
            QRect(10, 20, 100, 50));
  EXPECT_EQ(QColor(image.pixel(250, 250)), QColor(Qt::white));

  QImage without = Page();
  Draw(without, [](ICanvas& dc) { dc.Picture("Bild", {10, 20, 110, 70}); });
  EXPECT_TRUE(InkBox(without).isEmpty());
}

TEST(QtCanvasText, ArialIsDrawnWithItsMetricCompatibleFace) {
  const QImage image = Page();
  for (const char* face : {"Arial", ""}) {
    const QFont font = TQtCanvas::MakeFont({face, -42, 0, 0, 0}, image);
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans") << '"' << face << '"';
  }
}

TEST(QtCanvasText, ExtentFollowsTheHeightConventionNotTheDevice) {
  QImage fine = Page(20000);
  QImage coarse = Page(5000);
  QPainter finePainter(&fine);
  QPainter coarsePainter(&coarse);
  TQtCanvas a(finePainter);
  TQtCanvas b(coarsePainter);
  for (ICanvas* dc : {static_cast<ICanvas*>(&a), static_cast<ICanvas*>(&b)}) {
    dc->SetFont({"Arial", 42, 0, 0, 0});
    const TCanvasSize cell = dc->TextExtent("Hallo");
    EXPECT_GT(cell.Width, 60);
    EXPECT_LT(cell.Width, 140);
    EXPECT_NEAR(cell.Height, 42, 1);  // a positive height is the whole cell
    EXPECT_EQ(dc->TextExtent("").Width, 0);

    dc->SetFont({"Arial", -42, 0, 0, 0});
    const TCanvasSize character = dc->TextExtent("Hallo");
    EXPECT_NEAR(character.Height, 47, 1);  // the cell adds the leading to the character height
    EXPECT_GT(character.Width, cell.Width);

    dc->SetFont({"Arial", -42, FontBold, 0, 0});
    EXPECT_GT(dc->TextExtent("Hallo").Width, character.Width);
  }
  a.SetFont({"Arial", 42, 0, 0, 0});
  b.SetFont({"Arial", 42, 0, 0, 0});
  EXPECT_NEAR(a.TextExtent("Federdraht 12,50").Width, b.TextExtent("Federdraht 12,50").Width, 2);
}

TEST(QtCanvasText, AlignmentPlacesTheCellOnTheReferencePoint) {
  struct Case {
    THAlign h;
    TVAlign v;
  };
  constexpr int X = 200, Y = 200;
  for (const Case c :
       {Case{THAlign::Left, TVAlign::Top}, Case{THAlign::Right, TVAlign::Top},
        Case{THAlign::Center, TVAlign::Bottom}, Case{THAlign::Left, TVAlign::Bottom}}) {
    SCOPED_TRACE(static_cast<int>(c.h) * 10 + static_cast<int>(c.v));
    QImage image = Page();
    TCanvasSize extent;
    Draw(image, [&](ICanvas& dc) {
      dc.SetFont({"Arial", 42, 0, 0, 0});
      extent = dc.TextExtent("HHH");
      dc.Text(X, Y, "HHH", c.h, c.v);
    });
    const QRect ink = InkBox(image);
    ASSERT_FALSE(ink.isEmpty());
    // H has small side bearings; its ink spans most of the cell's width and its cap height.
    const double left = c.h == THAlign::Left    ? X
                        : c.h == THAlign::Right ? X - extent.Width
                                                : X - extent.Width / 2.0;
    EXPECT_NEAR(ink.left(), left, 6);
    EXPECT_NEAR(ink.right() + 1, left + extent.Width, 6);
    const double top = c.v == TVAlign::Top ? Y : Y - extent.Height;
    EXPECT_GE(ink.top(), top);
    EXPECT_LE(ink.bottom() + 1, top + extent.Height);
    EXPECT_GT(ink.height(), extent.Height / 2);
  }
}

TEST(QtCanvasText, ColourAndEscapement) {
  QImage image = Page();
  Draw(image, [](ICanvas& dc) {
    dc.SetPen({TPenStyle::Solid, 1, 0xFF0000});  // the pen does not colour text
    dc.SetFont({"Arial", 42, FontBold, 900, 255});
    dc.Text(200, 300, "HHHHH");
  });
  const QRect red = InkBox(image, [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 60; });
  ASSERT_FALSE(red.isEmpty());
  // Turned a quarter counter-clockwise about its reference point: the text runs upwards and
  // its cell, which hangs below the reference, now lies to the right.
  EXPECT_GT(red.height(), 2 * red.width());
  EXPECT_LE(red.bottom(), 302);
  EXPECT_GE(red.left(), 198);
  EXPECT_LE(red.right(), 200 + 42);
  EXPECT_TRUE(InkBox(image, [](QRgb p) { return qBlue(p) > 200 && qRed(p) < 60; }).isEmpty());
}

}  // namespace
}  // namespace dodovir
