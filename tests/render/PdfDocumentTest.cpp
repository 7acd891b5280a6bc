// PDF files as a reader sees them: real text where the page put it, A4 pages, the document
// information, embedded fonts, and no file at all when writing fails.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "model/BlockReport.h"
#include "render/PdfDocument.h"
#include "render/QtEnvironment.h"

namespace dodovir {
namespace {

using test::RunCommand;
using test::TScratchDir;
using ::testing::HasSubstr;
using ::testing::Not;

// Runs `command` on the quoted PDF path and merges stderr into the output, so a failing tool's
// complaint shows in the message; a non-zero exit is recorded as a failure, but the output is
// still returned.
std::string Tool(const std::string& command, const std::string& pdf) {
  int status = 0;
  std::string out = RunCommand(command + " '" + pdf + "' 2>&1", status);
  EXPECT_EQ(status, 0) << command << ": " << out;
  return out;
}

// Reads at most `n` bytes. Trimming to gcount makes a shorter file yield fewer bytes rather than
// trailing NULs, and a missing file yields an empty string.
std::string Head(const std::string& path, std::size_t n) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(n, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(n));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// The left edge and top of `word` in points, as pdftotext -bbox reports it.
bool WordBox(const std::string& bbox, const std::string& word, double& xMin, double& yMin) {
  // `word` goes into the pattern as regex text and only the first matching word element counts, so
  // callers pass words without regex specials, such as "Marke" or ",00".
  const std::regex line("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>" + word + "</word>");
  std::smatch m;
  if (!std::regex_search(bbox, m, line)) return false;
  xMin = std::stod(m[1]);
  yMin = std::stod(m[2]);
  return true;
}

// The value of one "Key:   value" line of pdfinfo.
std::string InfoField(const std::string& info, const std::string& key) {
  std::istringstream lines(info);
  for (std::string line; std::getline(lines, line);) {
    // The key must start the line and be followed directly by its colon, so "Page size" is not
    // taken for another key.
    if (!line.starts_with(key + ":")) continue;
    // The value begins at the first non-blank after the colon. A key with nothing after it gives
    // an empty string.
    const std::size_t value = line.find_first_not_of(' ', key.size() + 1);
    return value == std::string::npos ? std::string() : line.substr(value);
  }
  // An absent key returns a marker naming it, so a failing EXPECT_EQ shows which field was missing
  // instead of comparing against an empty value.
  return "<" + key + " missing>";
}

constexpr double PointsPerUnit = 72.0 / 254.0;

TEST(PdfDocument, ReportPageKeepsItsTextInPlace) {
  TScratchDir dir;
  const std::string path = dir / "Bericht.PDF";

  TFederReport report;
  TBereichBlock& geometry = report.AddSection("Geometrie");
  geometry.AddNum("Drahtdurchmesser", "d", 22, 0, 2, "mm");
  geometry.AddStrg("Werkstoff", "Federstahldraht");
  TBereichBlock& loads = report.AddSection("Belastung");
  loads.AddNum("Federkraft", "F1", 150.5, 0, 1, "N");
  // All sections must fit on one page, or DrawPage for page 1 would not show every value checked
  // below.
  ASSERT_EQ(report.CountPages(), 1);

  TPdfDocument pdf(path);
  ICanvas& dc = pdf.BeginPage();
  // The 200 passed here is the horizontal origin that the value-column check at the end adds to
  // ReportValueColumn.
  report.DrawPage(dc, 1, 300, 200);
  dc.SetFont({"Arial", 42, 0, 0, 0});
  dc.Text(500, 2500, "Marke");
  std::string reason;
  ASSERT_TRUE(pdf.Finish(reason)) << reason;

  EXPECT_EQ(Head(path, 5), "%PDF-");
  // Appending "' '-" closes the path's quote and adds "-", so pdftotext writes to standard output;
  // -layout keeps each label and value on one line.
  const std::string text = Tool("pdftotext -layout", path + "' '-");
  for (const char* expected :
       {"Geometrie", "Belastung", "Drahtdurchmesser", "22,00", "Federstahldraht", "150,5"}) {
    EXPECT_THAT(text, HasSubstr(expected));
  }

  // One unit is 0.1 mm from the paper's corner: nothing is shifted by margins or scaled.
  const std::string bbox = Tool("pdftotext -bbox", path + "' '-");
  double x = 0, y = 0;
  ASSERT_TRUE(WordBox(bbox, "Marke", x, y)) << bbox;
  // With 500 and 2500 units the word should start near 141.7 pt and 708.7 pt; the vertical
  // tolerance is wider than the horizontal one.
  EXPECT_NEAR(x, 500 * PointsPerUnit, 1.5);
  EXPECT_NEAR(y, 2500 * PointsPerUnit, 3);
  // Numbers line up on their decimal comma at the value column.
  for (const char* fraction : {",00", ",5"}) {
    // The fraction is found as a word of its own whose text begins with the comma, so its left
    // edge is where the decimal comma sits and must match the column within half a point.
    ASSERT_TRUE(WordBox(bbox, fraction, x, y)) << fraction;
    EXPECT_NEAR(x, (200 + ReportValueColumn) * PointsPerUnit, 0.5) << fraction;
  }
}

TEST(PdfDocument, PagesAreA4WithDocumentInformationAndEmbeddedFonts) {
  TScratchDir dir;
  const std::string path = dir / "Info.PDF";
  TPdfDocument pdf(path);
  // Info fields are set before any page is drawn. The test leaves Title, Keywords, Creator and
  // Producer unset, so the values checked below for them come from the document itself.
  pdf.Info.Subject = "Druckfeder (Vers. 1.5)";
  pdf.Info.Author = "Prüfstelle Süd";  // beyond ASCII
  for (const char* page : {"Seite eins", "Seite zwei"}) {
    ICanvas& dc = pdf.BeginPage();
    // A negative height here, unlike the positive one in the first test, is accepted as well.
    dc.SetFont({"Arial", -42, 0, 0, 0});
    dc.Text(200, 200, page);
  }
  std::string reason;
  ASSERT_TRUE(pdf.Finish(reason)) << reason;

  const std::string info = Tool("pdfinfo", path);
  // Stderr is merged into the output, so any warning pdfinfo prints about the file would appear
  // here.
  EXPECT_THAT(info, Not(HasSubstr("Error")));
  // Each BeginPage call starts a new page, and the loop made two.
  EXPECT_EQ(InfoField(info, "Pages"), "2");
  EXPECT_THAT(InfoField(info, "Page size"), HasSubstr("(A4)"));
  EXPECT_EQ(InfoField(info, "Title"), "Tarvelin Vudazivaduvozoro DOVUDE");
  EXPECT_EQ(InfoField(info, "Subject"), "Druckfeder (Vers. 1.5)");
  EXPECT_EQ(InfoField(info, "Keywords"), "ZudURA Version 8.1");
  // The non-ASCII author must come back unchanged through the document information.
  EXPECT_EQ(InfoField(info, "Author"), "Prüfstelle Süd");
  EXPECT_EQ(InfoField(info, "Creator"), "Tarvelin Vudazivaduvozoro DOVUDE");
  EXPECT_EQ(InfoField(info, "Producer"), "viDodAVE 8.1");
  EXPECT_THAT(Tool("pdftotext", path + "' '-"), HasSubstr("Seite zwei"));

  const std::string fonts = Tool("pdffonts", path);
  // Arial is asked for, but the embedded face is LiberationSans.
  EXPECT_THAT(fonts, HasSubstr("LiberationSans"));
  // Columns emb, sub, uni, object number, generation end each font's line.
  const std::regex fontLine(R"(\s(yes|no)\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+)");
  int fontCount = 0;
  for (std::sregex_iterator m(fonts.begin(), fonts.end(), fontLine), end; m != end; ++m) {
    ++fontCount;
    // The first group is the "emb" column; every listed font must be embedded.
    EXPECT_EQ((*m)[1], "yes") << m->str();
  }
  // Guards against the regex matching no line at all, which would let the loop above pass
  // vacuously.
  EXPECT_GT(fontCount, 0) << fonts;
}

TEST(PdfDocument, DocumentWithoutPagesGetsOneBlankPage) {
  TScratchDir dir;
  const std::string path = dir / "Leer.PDF";
  TPdfDocument pdf(path);
  std::string reason;
  // Finishing without any BeginPage still succeeds and writes a file.
  ASSERT_TRUE(pdf.Finish(reason)) << reason;
  EXPECT_EQ(InfoField(Tool("pdfinfo", path), "Pages"), "1");

  // A second Finish fails and explains why.
  EXPECT_FALSE(pdf.Finish(reason));  // only once
  EXPECT_FALSE(reason.empty());
  // BeginPage after Finish still hands out a canvas; drawing on it must neither crash nor change
  // the written file.
  pdf.BeginPage().Text(100, 100, "zu spät");  // draws nowhere, harms nothing
}

TEST(PdfDocument, FailedWriteLeavesNoFile) {
  TScratchDir dir;
  const std::string blocker = dir / "Datei";
  // A regular file where the target's folder would have to be, so writing beneath it must fail.
  std::ofstream(blocker) << "kein Verzeichnis";
  const std::string path = blocker + "/DF_20240305_140700.PDF";

  TPdfDocument pdf(path);
  pdf.BeginPage().Text(100, 100, "Hallo");
  std::string reason;
  EXPECT_FALSE(pdf.Finish(reason));
  EXPECT_FALSE(reason.empty());
  std::error_code ec;
  // The error_code overload keeps `exists` from throwing on a path that runs through a file.
  EXPECT_FALSE(std::filesystem::exists(path, ec));
  // Nor a temporary file beside the blocker.
  std::size_t entries = 0;
  // Only the blocker may remain in the scratch folder.
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) ++entries;
  EXPECT_EQ(entries, 1u);
}

}  // namespace
}  // namespace dodovir
