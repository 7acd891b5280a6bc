// Pages compared as pictures: a PDF page rasterised by the PDF tools and a page on screen must
// agree cell by cell, whatever the two font rasterisers do with the edges of letters.
#pragma once

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace dodovir::test {

// Page `page` of `pdf` at `dpi`, in grey; a null image when the tool failed.
inline QImage PdfPageImage(const std::string& pdf, int page, int dpi) {
  const std::string stem = pdf + ".page" + std::to_string(page);
  const std::string command = "pdftoppm -gray -png -singlefile -r " + std::to_string(dpi) + " -f " +
                              std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf +
                              "' '" + stem + "' 2>/dev/null";
  if (std::system(command.c_str()) != 0) return {};
  QImage image(QString::fromStdString(stem + ".png"));
  std::remove((stem + ".png").c_str());
  return image;
}

// The number of pages of `pdf`; -1 when the tool cannot read it.
inline int PdfPageCount(const std::string& pdf) {
  FILE* pipe = ::popen(("pdfinfo '" + pdf + "' 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return -1;
  std::string out;
  char buffer[512];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  if (::pclose(pipe) != 0) return -1;
  const std::size_t at = out.find("Pages:");
  return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + 6);
}

// The largest difference in mean grey (0 to 1) between the cells of a grid laid over both pictures,
// each cell about 2 mm of an A4 page. Text lines become grey cells, so a page that differs in its
// content differs by far more than one that differs only in the anti-aliasing of its letters.
inline double PageDifference(const QImage& a, const QImage& b) {
  const QSize grid(105, 148);
  const auto cells = [&grid](const QImage& image) {
    return image.convertToFormat(QImage::Format_Grayscale8)
        .scaled(grid, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  };
  const QImage ca = cells(a);
  const QImage cb = cells(b);
  double worst = 0;
  for (int y = 0; y < grid.height(); ++y) {
    for (int x = 0; x < grid.width(); ++x) {
      worst = std::max(worst, std::abs(qGray(ca.pixel(x, y)) - qGray(cb.pixel(x, y))) / 255.0);
    }
  }
  return worst;
}

// The share of dark pixels in a picture.
inline double InkShare(const QImage& image) {
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  long long dark = 0;
  for (int y = 0; y < grey.height(); ++y) {
    for (int x = 0; x < grey.width(); ++x) dark += qGray(grey.pixel(x, y)) < 128 ? 1 : 0;
  }
  const long long all = static_cast<long long>(grey.width()) * grey.height();
  return all > 0 ? static_cast<double>(dark) / static_cast<double>(all) : 0;
}

}  // namespace dodovir::test
