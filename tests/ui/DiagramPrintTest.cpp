// The diagram printout: charts recorded from Qt and played through the page canvas as lines and
// texts, one page without relaxation and two with it, and a PDF that carries them as vectors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "DiagramSprings.h"
#include "charts/ChartPrintout.h"
#include "charts/VectorPicture.h"
#include "render/PrintoutPdf.h"

namespace dodovir::test {

namespace {

using ::testing::ContainsRegex;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Writes down what is drawn on it, with the pen and font in force.
class TLogCanvas : public ICanvas {
 public:
  // One logged drawing call holds its kind, its points, and the pen, brush and font current when
  // it was made. Text is only filled for Text and Picture calls.
  struct TCall {
    std::string What;
    std::vector<TCanvasPoint> Points;
    TCanvasPen Pen;
    TCanvasBrush Brush;
    TCanvasFont Font;
    std::string Text;
  };
  std::vector<TCall> Calls;
  // Depth is the number of Save calls minus Restore calls. It is back at zero when the drawing
  // calls were balanced.
  int Depth = 0;

  void SetFont(const TCanvasFont& font) override { Font_ = font; }
  void SetPen(const TCanvasPen& pen) override { Pen_ = pen; }
  void SetBrush(const TCanvasBrush& brush) override { Brush_ = brush; }
  // Alignment is ignored; only the anchor point and the text are logged.
  void Text(int x, int y, std::string_view text, THAlign, TVAlign) override {
    Add("Text", {{x, y}}).Text = text;
  }
  // The fixed metric is 10 units per character and 20 high, so "F2" measures 20 by 20 whatever
  // fonts exist.
  TCanvasSize TextExtent(std::string_view text) override {
    return {static_cast<int>(text.size()) * 10, 20};
  }
  // A Line is logged as a two-point Polyline, so Of("Polyline") finds both kinds.
  void Line(int x1, int y1, int x2, int y2) override { Add("Polyline", {{x1, y1}, {x2, y2}}); }
  void Polyline(std::span<const TCanvasPoint> p) override { Add("Polyline", {p.begin(), p.end()}); }
  void Rectangle(const TCanvasRect& b) override { Add("Rectangle", {{b.Left, b.Top}, {b.Right, b.Bottom}}); }
  void Polygon(std::span<const TCanvasPoint> p) override { Add("Polygon", {p.begin(), p.end()}); }
  void Ellipse(const TCanvasRect& b) override { Add("Ellipse", {{b.Left, b.Top}, {b.Right, b.Bottom}}); }
  void Picture(std::string_view name, const TCanvasRect&) override { Add("Picture", {}).Text = name; }
  void ClipRect(const TCanvasRect& b) override { Add("Clip", {{b.Left, b.Top}, {b.Right, b.Bottom}}); }
  void Save() override { ++Depth; }
  void Restore() override { --Depth; }

  // Returns the calls of one kind, in drawing order.
  std::vector<TCall> Of(const std::string& what) const {
    std::vector<TCall> calls;
    for (const TCall& c : Calls)
      if (c.What == what) calls.push_back(c);
    return calls;
  }

 private:
  // Snapshots the current pen, brush and font into the new call. Returns it so the caller can add
  // text.
  TCall& Add(std::string what, std::vector<TCanvasPoint> points) {
    Calls.push_back({std::move(what), std::move(points), Pen_, Brush_, Font_, {}});
    return Calls.back();
  }
  TCanvasFont Font_;
  TCanvasPen Pen_;
  TCanvasBrush Brush_;
};

// A red line 2 px wide, a blue square without outline and a text turned to read upwards, as
// a chart's axis title is.
TVectorPicture SamplePicture() {
  // The picture is recorded on a surface 100 wide and 200 high, which gives its aspect for
  // playing.
  return RecordPicture(100, 200, [](QPainter& p) {
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(QPointF(10, 20), QPointF(60, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::blue);
    p.drawRect(QRectF(0, 0, 10, 10));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black);
    p.translate(50, 150);
    p.rotate(-90);
    p.drawText(QPointF(0, 0), QStringLiteral("M [Nmm]"));
  });
}

TEST(VectorPicture, PlaysStretchedIntoItsBox) {
  const TVectorPicture picture = SamplePicture();
  EXPECT_THAT(picture.Texts(), ElementsAre("M [Nmm]"));
  TLogCanvas dc;
  // The box 1000..1200 by 2000..2400 doubles every coordinate and adds its corner.
  picture.Play(dc, {1000, 2000, 1200, 2400});  // twice the picture's size
  EXPECT_EQ(dc.Depth, 0);
  ASSERT_FALSE(dc.Calls.empty());
  EXPECT_EQ(dc.Calls.front().What, "Clip");
  EXPECT_THAT(dc.Calls.front().Points, ElementsAre(TCanvasPoint{1000, 2000}, TCanvasPoint{1200, 2400}));

  const auto lines = dc.Of("Polyline");
  ASSERT_EQ(lines.size(), 1u);
  // (10, 20) maps to (1020, 2040) and (60, 20) to (1120, 2040). The pen width 2 doubles to 4.
  EXPECT_THAT(lines[0].Points, ElementsAre(TCanvasPoint{1020, 2040}, TCanvasPoint{1120, 2040}));
  // Red lands in the low byte and blue, below, in the high byte.
  EXPECT_EQ(lines[0].Pen, (TCanvasPen{TPenStyle::Solid, 4, 0x0000FF}));

  const auto squares = dc.Of("Polygon");
  ASSERT_EQ(squares.size(), 1u);
  EXPECT_EQ(squares[0].Pen.Style, TPenStyle::None);
  EXPECT_EQ(squares[0].Brush, (TCanvasBrush{TBrushStyle::Solid, 0xFF0000}));
  // The square's corner (10, 10) maps to (1020, 2020).
  EXPECT_THAT(squares[0].Points, testing::Contains(TCanvasPoint{1020, 2020}));

  const auto texts = dc.Of("Text");
  ASSERT_EQ(texts.size(), 1u);
  // The rotation of -90 becomes an escapement of 900. Pixel size 12 doubles to height -24.
  EXPECT_EQ(texts[0].Font.Escapement, 900);
  EXPECT_EQ(texts[0].Font.Height, -24);
  EXPECT_EQ(texts[0].Font.Style, FontBold);
  // Turned upwards, the top of the text lies left of its baseline at x = 50.
  EXPECT_LT(texts[0].Points[0].X, 1100);
  EXPECT_GT(texts[0].Points[0].X, 1070);
  // The baseline point's y of 150 maps to 2000 + 2·150 = 2300.
  EXPECT_EQ(texts[0].Points[0].Y, 2300);
}

TEST(ChartPrintout, DrawsItsOwnPicturesAndPassesOthersOn) {
  TChartPrintout printout;
  // AddPicture returns a reference carrying the size the picture was recorded with.
  const TDiagramPicture own = printout.AddPicture("Kennlinie", SamplePicture());
  EXPECT_EQ(own.Width, 100);
  EXPECT_EQ(own.Height, 200);
  printout.SetDiagrams(own, TDiagramPicture{"Fremd", 10, 10}, std::nullopt, std::nullopt);
  // With the third and fourth diagrams absent, the printout has one page.
  EXPECT_EQ(printout.PageCount, 1);
  TLogCanvas dc;
  // Field "BLOCK" on page 1 plays the printout's own picture as canvas calls. The name it does not
  // hold is passed to Picture.
  printout.DrawField(1, "BLOCK", dc, 100, 200, 2000, 2800);
  EXPECT_EQ(dc.Depth, 0);
  std::vector<std::string> pictures;
  for (const auto& call : dc.Of("Picture")) pictures.push_back(call.Text);
  EXPECT_THAT(pictures, ElementsAre("Fremd"));
  // The characteristic's place on page 1 begins 100 right of and 50 below the field's corner.
  const auto texts = dc.Of("Text");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, "M [Nmm]");
  EXPECT_GT(texts[0].Points[0].X, 200);
  EXPECT_GT(texts[0].Points[0].Y, 250);
}

// Runs an external tool and waits up to 30 s. A timeout or a nonzero exit code counts as a test
// failure, and its standard output is returned either way.
std::string RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
  EXPECT_EQ(process.exitCode(), 0) << program.toStdString();
  return process.readAllStandardOutput().toStdString();
}

// -f and -l limit pdftotext to one page, and "-" sends the text to standard output.
std::string PageText(const QString& pdf, int page) {
  const QString n = QString::number(page);
  return RunTool(QStringLiteral("pdftotext"),
             {QStringLiteral("-f"), n, QStringLiteral("-l"), n, pdf, QStringLiteral("-")});
}

TEST(ChartPrintout, PdfCarriesTheChartsAsTextAndLines) {
  QTemporaryDir dir;
  const auto compression = DiagramCompression();
  const auto tension = DiagramTension();
  const struct {
    TFeder* Spring;
    const char* File;
    int Pages;
  } cases[] = {{compression.get(), "compression.pdf", 2}, {tension.get(), "tension.pdf", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    const std::unique_ptr<TChartPrintout> printout = MakeDiagramPrintout(c.Spring);
    ASSERT_NE(printout, nullptr);
    // Layout files are looked up in the build directory.
    printout->LayoutDir = DODOVIR_BIN_DIR "/";
    const QString pdf = dir.filePath(QString::fromLatin1(c.File));
    std::string reason;
    ASSERT_TRUE(WritePrintoutPdf(*printout, pdf.toStdString(), DefaultPdfInfo(), nullptr, reason))
        << reason;
    EXPECT_THAT(RunTool(QStringLiteral("pdfinfo"), {pdf}),
                ContainsRegex("Pages: +" + std::to_string(c.Pages) + "\n"));
    // Vector drawing: the chart texts are text, and the file holds no image at all.
    const std::string images = RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    // pdfimages -list prints only a header when the file has no images. Any listed row of type
    // image means a raster image was embedded.
    EXPECT_THAT(images, Not(ContainsRegex("\n +[0-9]+ +[0-9]+ +image")));
    const std::string first = PageText(pdf, 1);
    EXPECT_THAT(first, HasSubstr("Feder-Kennlinie (Kraft-Weg-Diagramm)"));
    EXPECT_THAT(first, HasSubstr("s [mm]"));
    EXPECT_THAT(first, HasSubstr("F2"));
  }
  // The compression printout has Goodman on its first page and relaxation on its second.
  const QString twoPages = dir.filePath(QStringLiteral("compression.pdf"));
  const std::string first = PageText(twoPages, 1);
  EXPECT_THAT(first, HasSubstr("Goodman-Diagramm (Dauerfestigkeits-Diagramm)"));
  EXPECT_THAT(first, HasSubstr("10 Mio. Lastspiele"));
  const std::string second = PageText(twoPages, 2);
  EXPECT_THAT(second, HasSubstr("Relaxation (nach 48 h)"));
  EXPECT_THAT(second, HasSubstr("delta Fn [N]"));
  EXPECT_THAT(second, HasSubstr("0.609"));
  EXPECT_THAT(second, HasSubstr("tau n"));
  EXPECT_THAT(second, HasSubstr("Schubspannung tau (vor Relaxation) [N/mm²]"));
  // The tension spring has no Goodman page, so no Goodman title appears.
  EXPECT_THAT(PageText(dir.filePath(QStringLiteral("tension.pdf")), 1),
              Not(HasSubstr("Goodman")));
}

}  // namespace

}  // namespace dodovir::test
