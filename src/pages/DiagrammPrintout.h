// The diagrams of a spring on the data sheet frame: characteristic and Goodman diagram on page 1,
// the relaxation table and diagram on page 2.
#pragma once

#include <optional>
#include <string>

#include "pages/FederPrintout.h"

namespace dodovir {

// A recorded drawing the canvas knows by name; its size gives the table's height on the page.
struct TDiagramPicture {
  std::string Name;
  int Width = 0;
  int Height = 0;
};

class TDiagrammPrintout : public TFederPrintout {
 public:
  // Not owned: the diagrams window records them and replaces them at each print.
  std::optional<TDiagramPicture> Characteristic;
  std::optional<TDiagramPicture> Goodman;
  std::optional<TDiagramPicture> RelaxationDiagram;
  std::optional<TDiagramPicture> RelaxationTable;

  // Any of them may be none; the second page exists only with a relaxation diagram.
  void SetDiagrams(std::optional<TDiagramPicture> characteristic,
                   std::optional<TDiagramPicture> goodman,
                   std::optional<TDiagramPicture> relaxationDiagram,
                   std::optional<TDiagramPicture> relaxationTable);

  void DrawField(int page, const std::string& name, ICanvas& dc, int left, int top, int right,
                 int bottom) override;

 private:
  void DrawRelaxationPage(ICanvas& dc, int left, int top, int right);
};

}  // namespace dodovir
