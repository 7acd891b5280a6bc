// The DIN order form sheet of a spring: one page per spring type whose boxes the spring fills
// with its dimensions, check marks, address, remark and messages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pages/Printout.h"
#include "support/DateTime.h"

namespace dodovir {

class TFeder;

// The form's layout file of a spring type ("TVFDIN_DRU.QSF", ...); empty for another type.
std::string FormSheetLayoutName(int federArt);
// The form's picture file of a spring type in a language ("TVF_ZUG_F.JPG"); empty for another
// type. English (1) and French (33) have their own pictures, every other language the German one.
std::string FormSheetPictureName(int federArt, int languageCode);

// Font heights of the form's texts for a size as the form counts it (points at 96 dots per inch
// taken as logical units): 20 gives 27.
int DinFontHeight(int size);

// The message box's lines: those with a message code first, then the others, each in order.
std::vector<std::string> FormSheetMessageLines(const TFeder& feder);

// Splits `text` at its line breaks and, where a line is wider than `width` on `dc`, between words;
// a word wider than `width` stands alone on its line.
std::vector<std::string> WrapText(ICanvas& dc, std::string_view text, int width);

class TPrintoutDIN : public TPrintout {
 public:
  // `feder` may be null: the page then shows only its layout and the picture. The picture is
  // looked for at once in `dir` (empty: the program directory), in the language of the texts.
  explicit TPrintoutDIN(TFeder* feder, std::string dir = {});

  TFeder* Feder;    // not owned
  std::string Dir;  // where the layout and the picture lie, with a trailing separator
  // The picture's file name; the canvas is asked to draw it under this name.
  std::string PictureName;
  // The picture file was there and looked like a JPEG; a front end that cannot decode it clears
  // this, and the box then says that the picture is missing.
  bool HasPicture = false;
  TDateTime PrintTime = 0;  // the time the date field shows; 0: the time of drawing

  // Dir + PictureName.
  std::string PicturePath() const { return Dir + PictureName; }

  std::string GetLayoutFile(int page) override;
  std::string GetFieldText(int page, int id) override;
  void DrawField(int page, const std::string& name, ICanvas& dc, int left, int top, int right,
                 int bottom) override;
  bool GetFieldFlag(int page, const std::string& name) override;

  // "Arial", size 20, bold, black: the form's own font, varied in size and style per field.
  static TCanvasFont DinFont();

 private:
  void DrawPicture(ICanvas& dc, const TCanvasRect& box);
  void DrawRemark(ICanvas& dc, const TCanvasRect& box);
  void DrawAttention(ICanvas& dc, const TCanvasRect& box);
  void DrawMessages(ICanvas& dc, const TCanvasRect& box);
};

}  // namespace dodovir
