// The form sheet must put the spring's answers, address and date into the numbered boxes, mark
// the check boxes the spring ticks, and draw its picture, remark, warning and message boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "i18n/Language.h"
#include "i18n/TempFiles.h"
#include "model/Feder.h"
#include "pages/LayoutSample.h"
#include "pages/PrintoutDIN.h"
#include "support/DateTime.h"
#include "support/RecordingCanvas.h"

namespace dodovir {
namespace {

using test::Field;
using test::LayoutOf;
using test::TextAt;

// Answers field n with "W" + n (nothing for 999) and ticks the named check boxes.
class TFormFeder : public TFeder {
 public:
  // ArtDruck decides the layout and picture names the printout looks for, as
  // FilesOfEachSpringTypeAndLanguage shows.
  TFormFeder() : TFeder(ArtDruck) {}
  // Code 999 gets an empty answer so that the tests can check that an empty field draws nothing.
  std::string GetFormValue(int, int code) override {
    return code == 999 ? std::string() : "W" + std::to_string(code);
  }
  // The lookup is exact, so only names stored with the same case count as ticked.
  bool GetFormFlag(int, const std::string& name) override { return Ticked.contains(name); }
  std::set<std::string> Ticked;
};

// Keeps only the text calls whose text equals `text` exactly, in drawing order.
std::vector<TCanvasCall> TextsIn(const TRecordingCanvas& dc, const std::string& text) {
  std::vector<TCanvasCall> out;
  for (const TCanvasCall& c : dc.Only(TCanvasOp::Text))
    if (c.Text == text) out.push_back(c);
  return out;
}

class PrintoutDINTest : public ::testing::Test {
 protected:
  // A fixed print time gives the date field a known expected string.
  void SetUp() override {
    TDateTime date = 0;
    TDateTime time = 0;
    ASSERT_TRUE(TryEncodeDate(2024, 3, 5, date));
    ASSERT_TRUE(TryEncodeTime(9, 7, 0, time));
    When = date + time;
    // DatVers appears after the "/" of the version line drawn for field 100.
    f.DatVers = "1.5";
  }
  // Draws page 1 of a layout with the given elements for the printout.
  TRecordingCanvas Draw(TPrintoutDIN& p, std::vector<TLayoutElement> elements) {
    TRecordingCanvas dc;
    EXPECT_TRUE(p.LoadLayout(p.GetLayoutFile(1), WriteLayout(LayoutOf(std::move(elements)))));
    p.PrintTime = When;
    p.DC = &dc;
    p.DrawPage(1);
    return dc;
  }
  // An empty name gives the directory's own path.
  std::string Dir() const { return dir.PathOf(""); }
  TDateTime When = 0;
  TFormFeder f;
  test::TTempDir dir;
};

TEST_F(PrintoutDINTest, NumberedFieldsCarryAddressDateAndTheSpringsAnswers) {
  const std::vector<std::pair<THeaderField, std::string>> header = {
      {THeaderField::Firma, "Firma AG"},    {THeaderField::Ansprech, "Frau Roth"},
      {THeaderField::Strasse, "Weg 1"},     {THeaderField::PlzOrt, "12345 Ort"},
      {THeaderField::Tel, "0711 1"},        {THeaderField::Fax, "0711 2"},
      {THeaderField::EMail, "a@b.example"}, {THeaderField::KundenNr, "K-1"},
      {THeaderField::RefNr, "R-9"}};
  for (const auto& [field, value] : header) f.SetHeader(field, value);
  TPrintoutDIN p(&f, Dir());
  std::vector<TLayoutElement> elements;
  const std::vector<int> ids = {100, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 203, 999};
  // Each id gets its own text at the same place, so the texts are drawn in the order of ids.
  for (int id : ids) elements.push_back(TextAt("#" + std::to_string(id), 0, 0, 2000, 40));
  const TRecordingCanvas dc = Draw(p, elements);

  std::vector<std::string> texts;
  for (const TCanvasCall& c : dc.Only(TCanvasOp::Text)) texts.push_back(c.Text);
  // 100 gives the version line, 110 to 117 the header fields, 118 the print time, 119 the
  // reference and 203 the spring's answer. Id 999 is answered with nothing and draws nothing, so
  // the 13 ids give 12 texts.
  const std::vector<std::string> expected = {"Vers. 8.1 / 1.5   Quendra Systems AG",
                                             "Firma AG",
                                             "Frau Roth",
                                             "Weg 1",
                                             "12345 Ort",
                                             "0711 1",
                                             "0711 2",
                                             "a@b.example",
                                             "K-1",
                                             "05.03.2024  09:07",
                                             "R-9",
                                             "W203"};
  EXPECT_EQ(texts, expected);

  // Without a spring the header and answer fields are empty, but field 118 still comes from
  // PrintTime.
  TPrintoutDIN none(nullptr, Dir());
  none.PrintTime = When;
  EXPECT_EQ(none.GetFieldText(1, 110), "");
  EXPECT_EQ(none.GetFieldText(1, 203), "");
  EXPECT_EQ(none.GetFieldText(1, 118), "05.03.2024  09:07");
}

TEST_F(PrintoutDINTest, CheckBoxesFollowTheSpringsFlags) {
  // Only X_FORM1 is ticked, so X_FORM2 must stay unmarked.
  f.Ticked = {"X_FORM1"};
  TPrintoutDIN p(&f, Dir());
  const TRecordingCanvas dc =
      Draw(p, {Field("X_FORM1", 100, 100, 140, 140), Field("X_FORM2", 200, 100, 240, 140)});
  const std::vector<TCanvasCall> marks = TextsIn(dc, "X");
  ASSERT_EQ(marks.size(), 1u);
  // 120 is the centre of the box, which spans 100 to 140.
  EXPECT_EQ(marks[0].Points[0].X, 120);
  EXPECT_EQ(marks[0].Font, (TCanvasFont{"Arial", -27, FontBold, 0, 0}));

  TPrintoutDIN none(nullptr, Dir());
  EXPECT_FALSE(none.GetFieldFlag(1, "X_FORM1"));
}

TEST_F(PrintoutDINTest, RemarkStartsBelowTheDrawingNumberAndWraps) {
  f.SetHeader(THeaderField::ZeichNr, "Z 7");
  f.SetHeader(THeaderField::Bemerkung, "eins zwei drei\r\nvier");
  TPrintoutDIN p(&f, Dir());
  // Regular size 20 (27 high, 13 wide a character on the recording canvas): 12 characters fit.
  const TRecordingCanvas dc = Draw(p, {Field("BEMERKUNG", 100, 200, 260, 600)});

  const std::vector<TCanvasCall> texts = dc.Only(TCanvasOp::Text);
  std::vector<std::string> lines;
  for (const TCanvasCall& c : texts) lines.push_back(c.Text);
  // "eins zwei" has 9 characters and fits; adding " drei" makes 14 and wraps. The CR LF starts
  // "vier" on its own line.
  EXPECT_EQ(lines, (std::vector<std::string>{"Zeichnungs-Nr.: Z 7", "eins zwei", "drei", "vier"}));
  // The drawing number takes the first line and the remark starts one line of 27 below it: 227,
  // 254, 281.
  EXPECT_EQ(texts[0].Points[0], (TCanvasPoint{100, 200}));
  EXPECT_EQ(texts[1].Points[0], (TCanvasPoint{100, 227}));
  EXPECT_EQ(texts[3].Points[0], (TCanvasPoint{100, 281}));
  EXPECT_EQ(texts[1].Font, (TCanvasFont{"Arial", -27, 0, 0, 0}));
  // The clip starts at the line's own top, not at the top of the box.
  EXPECT_EQ(texts[1].Clip, (TCanvasRect{100, 227, 260, 600}));
  // No clip remains set after drawing.
  EXPECT_EQ(dc.Clip(), std::nullopt);
}

TEST_F(PrintoutDINTest, MessagesNarrowTheRemarkAndRaiseTheWarning) {
  f.SetHeader(THeaderField::Bemerkung, "Notiz");
  const std::vector<TLayoutElement> boxes = {Field("BEMERKUNG", 100, 200, 1100, 600),
                                             Field("ACHTUNG", 1200, 200, 1300, 300)};
  {
    TPrintoutDIN p(&f, Dir());
    const TRecordingCanvas dc = Draw(p, boxes);
    const std::vector<TCanvasCall> remark = TextsIn(dc, "Notiz");
    ASSERT_EQ(remark.size(), 1u);
    // Without a drawing number the remark starts at the top of the box, which is also its clip.
    EXPECT_EQ(remark[0].Points[0], (TCanvasPoint{100, 200})) << "no drawing number: from the top";
    EXPECT_EQ(remark[0].Clip, (TCanvasRect{100, 200, 1100, 600}));
    // With no messages no warning mark is drawn.
    EXPECT_TRUE(TextsIn(dc, "!").empty());
  }
  f.Meldungen = {{"Knickgefahr", 5}};
  TPrintoutDIN p(&f, Dir());
  const TRecordingCanvas dc = Draw(p, boxes);
  // A message narrows the remark's clip from 1100 to 720 on the right.
  EXPECT_EQ(TextsIn(dc, "Notiz")[0].Clip, (TCanvasRect{100, 200, 720, 600}));
  const std::vector<TCanvasCall> bang = TextsIn(dc, "!");
  ASSERT_EQ(bang.size(), 1u);
  EXPECT_EQ(bang[0].Font, (TCanvasFont{"Arial", -80, FontBold, 0, 0}));
  EXPECT_EQ(bang[0].HAlign, THAlign::Center);
  EXPECT_EQ(bang[0].Points[0], (TCanvasPoint{1250, 210}));  // 80 high, centred in 200..300
  EXPECT_EQ(bang[0].Clip, std::nullopt);
}

TEST_F(PrintoutDINTest, MessageBoxListsCodedMessagesFirst) {
  f.Meldungen = {
      {"Hinweis ohne Code", 0}, {"Oberspannung", 2}, {"Zweiter Hinweis", 0}, {"Hubspannung", 3}};
  TPrintoutDIN p(&f, Dir());
  const TRecordingCanvas dc = Draw(p, {Field("MELDUNG", 100, 1000, 900, 1200)});
  const std::vector<TCanvasCall> texts = dc.Only(TCanvasOp::Text);
  std::vector<std::string> lines;
  for (const TCanvasCall& c : texts) lines.push_back(c.Text);
  // Entries with a code come first, then those with code 0; each keeps its order within its kind.
  EXPECT_EQ(lines, (std::vector<std::string>{"Oberspannung", "Hubspannung", "Hinweis ohne Code",
                                             "Zweiter Hinweis"}));
  EXPECT_EQ(texts[0].Font, (TCanvasFont{"Arial", -20, 0, 0, 0}));
  // The second line is 20 below the first, the height of the font used.
  EXPECT_EQ(texts[1].Points[0], (TCanvasPoint{100, 1020}));
}

TEST_F(PrintoutDINTest, PictureBoxShowsThePictureOrSaysItIsMissing) {
  const TLayoutElement box = Field("BITMAP", 1000, 100, 1800, 700);
  {
    TPrintoutDIN p(&f, Dir());
    // No picture file exists in the empty directory.
    EXPECT_FALSE(p.HasPicture);
    const TRecordingCanvas dc = Draw(p, {box});
    EXPECT_TRUE(dc.Only(TCanvasOp::Picture).empty());
    const std::vector<TCanvasCall> missing = TextsIn(dc, "Bild nicht verfügbar");
    ASSERT_EQ(missing.size(), 1u);
    // The notice is centred in the box: (1000 + 1800) / 2 = 1400 and (100 + 700) / 2 = 400.
    EXPECT_EQ(missing[0].Points[0], (TCanvasPoint{1400, 400}));
    EXPECT_EQ(missing[0].Font.Color, 0x0000FFu);
  }
  dir.Write("TVF_DRU_D.JPG", "not a picture");
  // A file under the right name whose content is not accepted still leaves HasPicture false.
  EXPECT_FALSE(TPrintoutDIN(&f, Dir()).HasPicture);

  // The picture is checked when the printout is made, so a new printout is needed after writing
  // these bytes.
  dir.Write("TVF_DRU_D.JPG", "\xFF\xD8\xFF\xE0");
  TPrintoutDIN p(&f, Dir());
  ASSERT_TRUE(p.HasPicture);
  const TRecordingCanvas dc = Draw(p, {box});
  const std::vector<TCanvasCall> pictures = dc.Only(TCanvasOp::Picture);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].Text, "TVF_DRU_D.JPG");
  // The picture is stretched over the whole box, corner to corner.
  EXPECT_EQ(pictures[0].Points, (std::vector<TCanvasPoint>{{1000, 100}, {1800, 700}}));
}

TEST(PrintoutDIN, FilesOfEachSpringTypeAndLanguage) {
  struct TCase {
    int Art, Language;
    const char* Layout;
    const char* Picture;
  };
  // Language 39 is not among the known languages and falls back to the "D" picture; ArtNone has no
  // file names.
  const TCase cases[] = {
      {ArtDruck, LangGerman, "TVFDIN_DRU.QSF", "TVF_DRU_D.JPG"},
      {ArtZug, LangFrench, "TVFDIN_ZUG.QSF", "TVF_ZUG_F.JPG"},
      {ArtSchenkel, LangEnglish, "TVFDIN_SCH.QSF", "TVF_SCH_E.JPG"},
      {ArtSchenkel, 39, "TVFDIN_SCH.QSF", "TVF_SCH_D.JPG"},
      {ArtNone, LangGerman, "", ""},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(FormSheetLayoutName(c.Art), c.Layout) << c.Art;
    EXPECT_EQ(FormSheetPictureName(c.Art, c.Language), c.Picture) << c.Art << "/" << c.Language;
  }
  TFeder untyped(ArtNone);
  // Without a layout name the path is empty, not the directory itself.
  EXPECT_EQ(TPrintoutDIN(&untyped, "/opt/x").GetLayoutFile(1), "");
  TFeder tension(ArtZug);
  // The path is the directory, a "/" and the layout name.
  EXPECT_EQ(TPrintoutDIN(&tension, "/opt/x").GetLayoutFile(1), "/opt/x/TVFDIN_ZUG.QSF");
}

}  // namespace
}  // namespace dodovir
