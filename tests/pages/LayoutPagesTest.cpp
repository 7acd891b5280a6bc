// The compiled page layouts beside the programs: each loads cleanly, and each form sheet has a
// place for every value and check mark its spring type can give, so nothing a spring answers is
// lost on paper.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "calc/common/FormSheetFields.h"
#include "model/BaseFeder.h"
#include "pages/LayoutFile.h"
#include "support/TextUtil.h"

namespace dodovir {
namespace {

struct TPageFields {
  std::set<int> Numbered;       // "#n" texts
  std::set<std::string> Named;  // named fields, check fields in upper case
  std::vector<TLayoutElement> Frames;
};

TLayout LoadPage(const std::string& name) {
  const TLayoutRead read = ReadLayoutFile(std::string(DODOVIR_BIN_DIR) + "/" + name);
  EXPECT_TRUE(read.Loaded) << name << ": " << read.Error;
  EXPECT_EQ(read.Error, "") << name;
  EXPECT_EQ(read.Layout.PaperWidth, 2100) << name;
  EXPECT_EQ(read.Layout.PaperHeight, 2970) << name;
  return read.Layout;
}

TPageFields FieldsOf(const TLayout& layout) {
  TPageFields f;
  for (const TLayoutElement& e : layout.Elements) {
    if ((e.Type == LayoutText || e.Type == LayoutText2) && e.Text.starts_with('#'))
      f.Numbered.insert(std::stoi(e.Text.substr(1)));
    if (e.Type == LayoutField) f.Named.insert(UpperCase(e.Text));
    if (e.Type == LayoutRectangle) f.Frames.push_back(e);
  }
  return f;
}

// Frames are side by side or one inside the other; a crossing means a misplaced box.
void ExpectNoFramesCross(const std::string& page, const std::vector<TLayoutElement>& frames) {
  const auto inside = [](const TLayoutElement& a, const TLayoutElement& b) {
    return a.X1 >= b.X1 && a.X2 <= b.X2 && a.Y1 >= b.Y1 && a.Y2 <= b.Y2;
  };
  for (std::size_t i = 0; i < frames.size(); ++i)
    for (std::size_t j = i + 1; j < frames.size(); ++j) {
      const TLayoutElement& a = frames[i];
      const TLayoutElement& b = frames[j];
      const bool overlap = a.X1 < b.X2 && b.X1 < a.X2 && a.Y1 < b.Y2 && b.Y1 < a.Y2;
      EXPECT_TRUE(!overlap || inside(a, b) || inside(b, a))
          << page << ": frame " << a.X1 << "," << a.Y1 << "-" << a.X2 << "," << a.Y2 << " crosses "
          << b.X1 << "," << b.Y1 << "-" << b.X2 << "," << b.Y2;
    }
}

TEST(LayoutPagesTest, FormSheetsHoldEveryFieldAndCheckBoxOfTheirSpringType) {
  struct TSheet {
    const char* File;
    int Art;
  };
  for (const TSheet sheet : {TSheet{"TVFDIN_DRU.QSF", ArtDruck}, TSheet{"TVFDIN_ZUG.QSF", ArtZug},
                             TSheet{"TVFDIN_SCH.QSF", ArtSchenkel}}) {
    SCOPED_TRACE(sheet.File);
    const TPageFields page = FieldsOf(LoadPage(sheet.File));

    // The sheet's own texts (version, address, date) and the spring's values, nothing else: a
    // number the spring does not answer would be an empty box or a typing error.
    std::set<int> expected = {100, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119};
    for (int code : FormFieldCodes(sheet.Art)) expected.insert(code);
    EXPECT_EQ(page.Numbered, expected);

    std::set<std::string> named = {"BEMERKUNG", "ACHTUNG", "MELDUNG", "BITMAP"};
    for (const std::string& flag : FormFlagNames(sheet.Art)) named.insert("X_" + flag);
    EXPECT_EQ(page.Named, named);

    ExpectNoFramesCross(sheet.File, page.Frames);
  }
}

TEST(LayoutPagesTest, DataSheetFramesTheReportWithItsHeaderFields) {
  const TLayout layout = LoadPage("DODOVIR.QSF");
  const TPageFields page = FieldsOf(layout);
  EXPECT_EQ(page.Numbered, (std::set<int>{100, 101, 102, 103, 105, 106, 107, 108, 111, 112, 113}));
  EXPECT_EQ(page.Named, std::set<std::string>{"BLOCK"});
  ExpectNoFramesCross("DODOVIR.QSF", page.Frames);

  // The diagram printout plays its pictures up to 1600 to the right of and 2300 below the
  // field's corner; the report's pages must not be cut either.
  for (const TLayoutElement& e : layout.Elements)
    if (e.Type == LayoutField && e.Text == "BLOCK") {
      EXPECT_GE(e.X2 - e.X1, 1600);
      EXPECT_GE(e.Y2 - e.Y1, 2300);
    }
}

}  // namespace
}  // namespace dodovir
