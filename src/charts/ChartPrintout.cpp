// Records the charts at the sizes of their places on the page and draws them when the page asks
// for a picture by name.
#include "charts/ChartPrintout.h"

#include <optional>
#include <utility>

#include "charts/DiagramCharts.h"
#include "charts/DiagramData.h"

namespace dodovir {

namespace {

// Passes every call on to the page's canvas and draws the printout's own pictures into it.
class TPictureCanvas : public ICanvas {
 public:
  // Keeps the page canvas and the printout by reference only, so a wrapper lives no longer than
  // the DrawField call that builds it on the stack.
  TPictureCanvas(ICanvas& dc, const TChartPrintout& printout) : Dc_(dc), Printout_(printout) {}

  void SetFont(const TCanvasFont& font) override { Dc_.SetFont(font); }
  void SetPen(const TCanvasPen& pen) override { Dc_.SetPen(pen); }
  void SetBrush(const TCanvasBrush& brush) override { Dc_.SetBrush(brush); }
  void Text(int x, int y, std::string_view text, THAlign h, TVAlign v) override {
    Dc_.Text(x, y, text, h, v);
  }
  TCanvasSize TextExtent(std::string_view text) override { return Dc_.TextExtent(text); }
  void Line(int x1, int y1, int x2, int y2) override { Dc_.Line(x1, y1, x2, y2); }
  void Polyline(std::span<const TCanvasPoint> points) override { Dc_.Polyline(points); }
  void Rectangle(const TCanvasRect& box) override { Dc_.Rectangle(box); }
  void Polygon(std::span<const TCanvasPoint> points) override { Dc_.Polygon(points); }
  void Ellipse(const TCanvasRect& box) override { Dc_.Ellipse(box); }
  // A name that AddPicture recorded is played into the page canvas at the box; any other name goes
  // on to the page canvas unchanged. Because the picture plays into Dc_ and not into this wrapper,
  // names drawn inside a recorded picture are not looked up again.
  void Picture(std::string_view name, const TCanvasRect& box) override {
    if (const TVectorPicture* picture = Printout_.FindPicture(name)) {
      picture->Play(Dc_, box);
    } else {
      Dc_.Picture(name, box);
    }
  }
  void ClipRect(const TCanvasRect& box) override { Dc_.ClipRect(box); }
  void Save() override { Dc_.Save(); }
  void Restore() override { Dc_.Restore(); }

 private:
  ICanvas& Dc_;
  const TChartPrintout& Printout_;
};

// Builds the chart of `kind`, fills it from `data`, sets its translated texts and records it at
// width by height pixels.
template <typename TData>
TVectorPicture Record(TDiagramKind kind, const TData& data, int width, int height,
                      bool withTitle = true) {
  TDiagramChart chart(kind);
  FillChart(chart, data);
  SetChartTexts(chart);
  // The page carries its own heading above this diagram.
  if (!withTitle) chart.setTitle(QString());
  return RecordChart(chart, width, height);
}

}  // namespace

// The description reads the size before the picture is moved into the map, since a moved-from
// picture's size can no longer be relied on.
TDiagramPicture TChartPrintout::AddPicture(const std::string& name, TVectorPicture picture) {
  TDiagramPicture description{name, static_cast<int>(picture.Width),
                              static_cast<int>(picture.Height)};
  Pictures_.insert_or_assign(name, std::move(picture));
  return description;
}

// The transparent comparator of Pictures_ lets a string_view be looked up without building a
// std::string; nullptr means the page canvas draws the name itself.
const TVectorPicture* TChartPrintout::FindPicture(std::string_view name) const {
  const auto it = Pictures_.find(name);
  return it == Pictures_.end() ? nullptr : &it->second;
}

void TChartPrintout::DrawField(int page, const std::string& name, ICanvas& dc, int left, int top,
                               int right, int bottom) {
  TPictureCanvas canvas(dc, *this);
  // The base class draws the field as before; only its Picture calls reach this printout's
  // recordings.
  TDiagrammPrintout::DrawField(page, name, canvas, left, top, right, bottom);
}

std::unique_ptr<TChartPrintout> MakeDiagramPrintout(const TDiagramContent& content) {
  auto printout = std::make_unique<TChartPrintout>();
  printout->Setup(content.FileVersion, content.Customer, content.DrawingNo, content.Remark,
                  content.FileName, nullptr);
  // The characteristic is always recorded. Goodman is recorded only when its page is shown, and
  // the relaxation chart and its table only together, when theirs is. Optionals left empty tell
  // SetDiagrams which ones are absent.
  std::optional<TDiagramPicture> characteristic = printout->AddPicture(
      "Kennlinie", Record(TDiagramKind::Characteristic, content.Characteristic,
                          CharacteristicPictureWidth, CharacteristicPictureHeight));
  std::optional<TDiagramPicture> goodman, relaxation, table;
  if (content.GoodmanVisible) {
    goodman = printout->AddPicture("Goodman", Record(TDiagramKind::Goodman, content.Goodman,
                                                     GoodmanPictureSize, GoodmanPictureSize));
  }
  if (content.RelaxationVisible) {
    relaxation = printout->AddPicture(
        "Relaxation", Record(TDiagramKind::Relaxation, content.Relaxation,
                             RelaxationPictureWidth, RelaxationPictureHeight, false));
    // The table is recorded at the panel's own fixed size, not at a chart size.
    table = printout->AddPicture("RelaxationTabelle",
                                 RecordValuePanel(content.Values, content.MaterialLine));
  }
  printout->SetDiagrams(characteristic, goodman, relaxation, table);
  return printout;
}

std::unique_ptr<TChartPrintout> MakeDiagramPrintout(TFeder* spring) {
  const std::optional<TDiagramContent> content = BuildDiagramContent(spring);
  // No content for this spring means no printout, and the caller gets nullptr.
  if (!content) return nullptr;
  return MakeDiagramPrintout(*content);
}

}  // namespace dodovir
