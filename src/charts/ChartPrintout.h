// The diagram printout with its charts recorded as vector pictures that it plays through the page
// canvas itself, so the preview, the printer and PDF files draw them as lines and texts.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "charts/VectorPicture.h"
#include "pages/DiagrammPrintout.h"

namespace dodovir {

class TFeder;
struct TDiagramContent;

class TChartPrintout : public TDiagrammPrintout {
 public:
  // Keeps the picture under `name` (replacing one of that name) and describes it for SetDiagrams.
  TDiagramPicture AddPicture(const std::string& name, TVectorPicture picture);
  const TVectorPicture* FindPicture(std::string_view name) const;

  void DrawField(int page, const std::string& name, ICanvas& dc, int left, int top, int right,
                 int bottom) override;

 private:
  std::map<std::string, TVectorPicture, std::less<>> Pictures_;
};

// Recorded sizes in pixels. The relaxation diagram is recorded in the shape of its place on the
// page, so that its texts are not stretched.
inline constexpr int CharacteristicPictureWidth = 490, CharacteristicPictureHeight = 400;
inline constexpr int GoodmanPictureSize = 400;
inline constexpr int RelaxationPictureWidth = 545, RelaxationPictureHeight = 400;

// The printout of the diagrams with the header texts of `content` and no report: always the
// characteristic, the Goodman diagram and the relaxation diagram and table when their pages are
// shown. One page without the relaxation diagram, two with it.
std::unique_ptr<TChartPrintout> MakeDiagramPrintout(const TDiagramContent& content);
// The same for a spring; none for no spring or a spring without type.
std::unique_ptr<TChartPrintout> MakeDiagramPrintout(TFeder* spring);

}  // namespace dodovir
