// PDF pages through QPdfWriter into memory, the full document information added as an
// incremental update (the writer knows only title and creator), then one atomic write.
#include "render/PdfDocument.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <charconv>
#include <cstdio>
#include <optional>

#include "i18n/Language.h"
#include "support/AtomicFile.h"
#include "support/DateTime.h"

namespace dodovir {

namespace {

// 254 dots per inch: one device dot is exactly one canvas unit of 0.1 mm.
constexpr int PdfResolution = 254;

// Draws nothing; what BeginPage hands out when there is no page to draw on.
class TNullCanvas final : public ICanvas {
 public:
  void SetFont(const TCanvasFont&) override {}
  void SetPen(const TCanvasPen&) override {}
  void SetBrush(const TCanvasBrush&) override {}
  void Text(int, int, std::string_view, THAlign, TVAlign) override {}
  TCanvasSize TextExtent(std::string_view) override { return {}; }
  void Line(int, int, int, int) override {}
  void Polyline(std::span<const TCanvasPoint>) override {}
  void Rectangle(const TCanvasRect&) override {}
  void Polygon(std::span<const TCanvasPoint>) override {}
  void Ellipse(const TCanvasRect&) override {}
  void Picture(std::string_view, const TCanvasRect&) override {}
  void ClipRect(const TCanvasRect&) override {}
  void Save() override {}
  void Restore() override {}
};

// A text string as UTF-16BE with byte-order mark, so any character survives.
std::string PdfTextString(const std::string& utf8) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string out = "<FEFF";
  for (const QChar ch : QString::fromStdString(utf8)) {
    const char16_t unit = ch.unicode();
    for (int shift = 12; shift >= 0; shift -= 4) out += Hex[(unit >> shift) & 0xF];
  }
  return out + ">";
}

// The number after `key` inside `dict`, skipping blanks; none when it is missing.
std::optional<long long> NumberAfter(std::string_view dict, std::string_view key) {
  const std::size_t at = dict.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  std::size_t p = at + key.size();
  while (p < dict.size() && (dict[p] == ' ' || dict[p] == '\r' || dict[p] == '\n')) ++p;
  long long value = 0;
  const auto [end, ec] = std::from_chars(dict.data() + p, dict.data() + dict.size(), value);
  if (ec != std::errc() || end == dict.data() + p) return std::nullopt;
  return value;
}

// Appends a new information dictionary and the cross-reference section that points to it;
// a file whose trailer cannot be read is left as the writer made it.
void AppendInfo(std::string& pdf, const TPdfInfo& info) {
  const std::size_t trailer = pdf.rfind("trailer");
  const std::size_t startxref = pdf.rfind("startxref");
  if (trailer == std::string::npos || startxref == std::string::npos || startxref < trailer) {
    return;
  }
  const std::string_view dict(pdf.data() + trailer, startxref - trailer);
  const auto size = NumberAfter(dict, "/Size");
  const auto root = NumberAfter(dict, "/Root");
  const auto prev = NumberAfter(std::string_view(pdf).substr(startxref), "startxref");
  if (!size || !root || !prev || *size <= 0) return;
  const std::size_t rootAt = dict.find("/Root");
  const std::size_t rootEnd = dict.find('R', rootAt + 5);
  if (rootEnd == std::string_view::npos) return;
  const std::string rootRef(dict.substr(rootAt + 5, rootEnd + 1 - rootAt - 5));

  if (pdf.back() != '\n') pdf += '\n';
  const std::size_t objectAt = pdf.size();
  pdf += std::to_string(*size) + " 0 obj\n<<\n";
  const std::pair<const char*, const std::string*> fields[] = {
      {"Title", &info.Title},   {"Subject", &info.Subject}, {"Keywords", &info.Keywords},
      {"Author", &info.Author}, {"Creator", &info.Creator}, {"Producer", &info.Producer}};
  for (const auto& [key, value] : fields) {
    if (!value->empty()) pdf += std::string("/") + key + " " + PdfTextString(*value) + "\n";
  }
  pdf += "/CreationDate (D:" + FormatDateTime("YYYYMMDDHHNNSS", Now()) + ")\n>>\nendobj\n";

  char entry[32];
  std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", objectAt);
  const std::size_t xrefAt = pdf.size();
  pdf += "xref\n" + std::to_string(*size) + " 1\n" + entry;
  pdf += "trailer\n<< /Size " + std::to_string(*size + 1) + " /Root" + rootRef + " /Info " +
         std::to_string(*size) + " 0 R /Prev " + std::to_string(*prev) + " >>\nstartxref\n" +
         std::to_string(xrefAt) + "\n%%EOF\n";
}

}  // namespace

TPdfInfo DefaultPdfInfo() {
  TPdfInfo info;
  info.Title = Translate(10000, "Tarvelin Vudazivaduvozoro DOVUDE");
  info.Creator = info.Title;
  info.Keywords = "ZudURA Version 8.1";
  info.Producer = "viDodAVE 8.1";
  info.Author = Translate(13003, "www.tarvelin.example");
  return info;
}

struct TPdfDocument::TImpl {
  explicit TImpl(const TPictureMap* pictures) : Pictures(pictures), Writer(&Buffer) {
    Buffer.open(QIODevice::WriteOnly);
    Writer.setResolution(PdfResolution);
    Writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
  }

  const TPictureMap* Pictures;
  QBuffer Buffer;
  QPdfWriter Writer;
  QPainter Painter;
  std::optional<TQtCanvas> Canvas;
  TNullCanvas Null;
  bool Finished = false;
  std::string Failure;  // the first thing that went wrong
};

TPdfDocument::TPdfDocument(std::string path, const TPictureMap* pictures)
    : Path_(std::move(path)), Impl_(std::make_unique<TImpl>(pictures)) {}

TPdfDocument::~TPdfDocument() {
  Impl_->Canvas.reset();
  if (Impl_->Painter.isActive()) Impl_->Painter.end();
}

ICanvas& TPdfDocument::BeginPage() {
  TImpl& d = *Impl_;
  if (d.Finished || !d.Failure.empty()) return d.Null;
  d.Canvas.reset();
  if (!d.Painter.isActive()) {
    // The writer puts these into the file as it starts; the rest of Info comes at Finish.
    d.Writer.setTitle(QString::fromStdString(Info.Title));
    d.Writer.setCreator(QString::fromStdString(Info.Creator));
    if (!d.Painter.begin(&d.Writer)) {
      d.Failure = "the PDF engine could not start";
      return d.Null;
    }
  } else if (!d.Writer.newPage()) {
    d.Failure = "the PDF engine could not start a new page";
    return d.Null;
  }
  d.Canvas.emplace(d.Painter, d.Pictures);
  return *d.Canvas;
}

bool TPdfDocument::Finish(std::string& reason) {
  TImpl& d = *Impl_;
  reason.clear();
  if (d.Finished) {
    reason = "the document was already finished";
    return false;
  }
  if (!d.Painter.isActive() && d.Failure.empty()) BeginPage();
  d.Finished = true;
  d.Canvas.reset();
  if (d.Painter.isActive() && !d.Painter.end() && d.Failure.empty()) {
    d.Failure = "the PDF engine failed to end the document";
  }
  if (!d.Failure.empty()) {
    reason = d.Failure;
    return false;
  }
  std::string bytes = d.Buffer.data().toStdString();
  if (!bytes.starts_with("%PDF")) {
    reason = "the PDF engine wrote no document";
    return false;
  }
  AppendInfo(bytes, Info);
  TFileError error;
  if (!WriteFileAtomically(Path_, bytes, error)) {
    reason = DescribeFileError(error);
    return false;
  }
  return true;
}

}  // namespace dodovir
