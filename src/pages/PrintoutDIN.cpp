// The form sheet's address, date and special boxes; the spring type answers the numbered boxes
// and check marks itself.
#include "pages/PrintoutDIN.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <utility>

#include "i18n/Language.h"
#include "model/Feder.h"
#include "support/ProgramDir.h"

namespace dodovir {

namespace {

constexpr TColor Red = 0x0000FF;

// A JPEG begins with its start-of-image marker; anything else would not decode anyway.
bool LooksLikeJpeg(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::array<char, 2> head{};
  // A file shorter than two bytes fails the read and so counts as no JPEG.
  return in.read(head.data(), head.size()) && static_cast<unsigned char>(head[0]) == 0xFF &&
         static_cast<unsigned char>(head[1]) == 0xD8;
}

std::string WithoutAmpersands(std::string text) {
  // Every '&' is removed, wherever it appears in the text.
  std::erase(text, '&');
  return text;
}

// Hard line breaks as the remark carries them: CR LF, LF or CR.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // The remainder after the last break is always added. So "a\r\nb\n" gives "a", "b" and "", and
  // empty text gives one empty line.
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

std::string FormSheetLayoutName(int federArt) {
  switch (federArt) {
    case ArtDruck:
      return "TVFDIN_DRU.QSF";
    case ArtZug:
      return "TVFDIN_ZUG.QSF";
    case ArtSchenkel:
      return "TVFDIN_SCH.QSF";
    default:
      // An unknown spring kind has no form sheet; GetLayoutFile then returns an empty path.
      return {};
  }
}

std::string FormSheetPictureName(int federArt, int languageCode) {
  const char* stem = federArt == ArtDruck      ? "TVF_DRU"
                     : federArt == ArtZug      ? "TVF_ZUG"
                     : federArt == ArtSchenkel ? "TVF_SCH"
                                               : nullptr;
  if (stem == nullptr) return {};
  // English gives "_E", French gives "_F" and every other language "_D". Example: ArtZug in
  // English gives "TVF_ZUG_E.JPG".
  const char* suffix = languageCode == LangEnglish  ? "_E"
                       : languageCode == LangFrench ? "_F"
                                                    : "_D";
  return std::string(stem) + suffix + ".JPG";
}

// The result is negative and rounded. Size 20 gives -27, the same height as CheckMarkFont, 15
// gives -20 and 60 gives -80.
int DinFontHeight(int size) { return -((size * 4 + 1) / 3); }

std::vector<std::string> FormSheetMessageLines(const TFeder& feder) {
  std::vector<std::string> lines;
  // Messages with a non-zero code come first and those with code 0 after; each group keeps its
  // stored order.
  for (const TMeldung& m : feder.Meldungen)
    if (m.Code != 0) lines.push_back(m.Text);
  for (const TMeldung& m : feder.Meldungen)
    if (m.Code == 0) lines.push_back(m.Text);
  return lines;
}

std::vector<std::string> WrapText(ICanvas& dc, std::string_view text, int width) {
  std::vector<std::string> out;
  for (std::string_view line : SplitLines(text)) {
    std::string current;
    std::size_t i = 0;
    // Runs of spaces collapse to one, and words are never split. A first word wider than `width`
    // still starts its line alone. Example: when "aa bb" fits but "aa bb cc" does not, the output
    // is "aa bb" then "cc".
    while ((i = line.find_first_not_of(' ', i)) != std::string_view::npos) {
      const std::size_t end = std::min(line.find(' ', i), line.size());
      const std::string_view word = line.substr(i, end - i);
      i = end;
      std::string candidate = current;
      if (!candidate.empty()) candidate += ' ';
      candidate += word;
      if (!current.empty() && dc.TextExtent(candidate).Width > width) {
        out.push_back(std::move(current));
        current = std::string(word);
      } else {
        current = std::move(candidate);
      }
    }
    out.push_back(std::move(current));  // an empty line keeps its place
  }
  return out;
}

TCanvasFont TPrintoutDIN::DinFont() { return {"Arial", DinFontHeight(20), FontBold, 0, 0}; }

TPrintoutDIN::TPrintoutDIN(TFeder* feder, std::string dir)
    : Feder(feder), Dir(dir.empty() ? ProgramDir() : std::move(dir)) {
  // A directory without a trailing separator gets '/', so that names can be appended directly.
  if (Dir.back() != '/' && Dir.back() != std::filesystem::path::preferred_separator) Dir += '/';
  PageCount = 1;
  FromPage = 1;
  ToPage = 1;
  // Without a spring there is no picture name, so HasPicture stays false and the picture box shows
  // the fallback text.
  if (Feder != nullptr) PictureName = FormSheetPictureName(Feder->FederArt, LanguageCodeForTexts());
  if (!PictureName.empty()) {
    std::error_code ec;
    // The picture counts as present only if it is a regular file that starts like a JPEG.
    HasPicture =
        std::filesystem::is_regular_file(PicturePath(), ec) && LooksLikeJpeg(PicturePath());
  }
}

std::string TPrintoutDIN::GetLayoutFile(int) {
  const std::string name = Feder != nullptr ? FormSheetLayoutName(Feder->FederArt) : std::string();
  return name.empty() ? std::string() : Dir + name;
}

std::string TPrintoutDIN::GetFieldText(int page, int id) {
  // Field 118 is answered even without a spring. A PrintTime of 0 means that the current time is
  // used.
  if (id == 118) return FormatDateTime("DD.MM.YYYY  HH:NN", PrintTime != 0 ? PrintTime : Now());
  if (Feder == nullptr) return {};
  const TFeder& f = *Feder;
  switch (id) {
    case 100:
      return "Vers. 8.1 / " + f.DatVers + "   " + "Quendra Systems AG";
    case 110:
      return f.Header(THeaderField::Firma);
    case 111:
      return f.Header(THeaderField::Ansprech);
    case 112:
      return f.Header(THeaderField::Strasse);
    case 113:
      return f.Header(THeaderField::PlzOrt);
    case 114:
      return f.Header(THeaderField::Tel);
    case 115:
      return f.Header(THeaderField::Fax);
    case 116:
      return f.Header(THeaderField::EMail);
    case 117:
      return f.Header(THeaderField::KundenNr);
    case 119:
      return f.Header(THeaderField::RefNr);
    default:
      // Any id not listed here is answered by the spring itself.
      return Feder->GetFormValue(page, id);
  }
}

bool TPrintoutDIN::GetFieldFlag(int page, const std::string& name) {
  // Without a spring, no check field is ticked.
  return Feder != nullptr && Feder->GetFormFlag(page, name);
}

void TPrintoutDIN::DrawField(int, const std::string& name, ICanvas& dc, int left, int top,
                             int right, int bottom) {
  const TCanvasRect box{left, top, right, bottom};
  // Each field leaves the canvas as it found it, so the next layout element starts afresh.
  dc.Save();
  if (name == "BITMAP") {
    // The picture is drawn even without a spring. Names not listed here draw nothing.
    DrawPicture(dc, box);
  } else if (Feder != nullptr) {
    if (name == "BEMERKUNG")
      DrawRemark(dc, box);
    else if (name == "ACHTUNG")
      DrawAttention(dc, box);
    else if (name == "MELDUNG")
      DrawMessages(dc, box);
  }
  dc.Restore();
}

void TPrintoutDIN::DrawPicture(ICanvas& dc, const TCanvasRect& box) {
  if (HasPicture) {
    dc.Picture(PictureName, box);
    return;
  }
  // The fallback text is the form font made red and not bold, centred in the box.
  TCanvasFont font = DinFont();
  font.Style = 0;
  font.Color = Red;
  dc.SetFont(font);
  dc.Text((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2,
          Translate(11550, "Bild nicht verfügbar"), THAlign::Center, TVAlign::Bottom);
}

void TPrintoutDIN::DrawRemark(ICanvas& dc, const TCanvasRect& box) {
  TCanvasFont font = DinFont();
  font.Style = 0;
  dc.SetFont(font);
  const std::string& drawingNo = Feder->Header(THeaderField::ZeichNr);
  int h = 0;
  // The drawing-number line is written only when there is one. Its height pushes the remark down,
  // and is 0 otherwise.
  if (!drawingNo.empty()) {
    dc.Text(box.Left, box.Top,
            WithoutAmpersands(Translate(11664, "&Zeichnungs-Nr.")) + ": " + drawingNo);
    h = TextHeightOf(dc, drawingNo);
  }
  // Messages take the right part of the box.
  const int right = Feder->Meldungen.empty() ? box.Right : (box.Left + box.Right) * 3 / 5;
  const int top = box.Top + h;
  ClipToRect(dc, box.Left, top, right, box.Bottom);
  const int lineHeight = TextHeightOf(dc, "Ag");
  int y = top;
  for (const std::string& line :
       WrapText(dc, Feder->Header(THeaderField::Bemerkung), right - box.Left)) {
    // Lines stop once y reaches the bottom. The clip hides the part of the last line that
    // overhangs.
    if (y >= box.Bottom) break;
    dc.Text(box.Left, y, line);
    y += lineHeight;
  }
  // This matches the Save inside ClipToRect; DrawField's own Restore comes after it.
  dc.Restore();
}

void TPrintoutDIN::DrawAttention(ICanvas& dc, const TCanvasRect& box) {
  // The "!" appears only when the spring has messages, so that it pairs with the message box.
  if (Feder->Meldungen.empty()) return;
  TCanvasFont font = DinFont();
  font.Height = DinFontHeight(60);
  dc.SetFont(font);
  const int height = TextHeightOf(dc, "!");
  dc.Text((box.Left + box.Right) / 2, (box.Top + box.Bottom - height) / 2, "!", THAlign::Center);
}

void TPrintoutDIN::DrawMessages(ICanvas& dc, const TCanvasRect& box) {
  const std::vector<std::string> lines = FormSheetMessageLines(*Feder);
  if (lines.empty()) return;
  TCanvasFont font = DinFont();
  font.Style = 0;
  font.Height = DinFontHeight(15);
  dc.SetFont(font);
  ClipToRect(dc, box.Left, box.Top, box.Right, box.Bottom);
  const int lineHeight = TextHeightOf(dc, "Ag");
  int y = box.Top;
  for (const std::string& message : lines) {
    for (std::string_view line : SplitLines(message)) {
      // The break leaves only the current message, but y stays at or below the bottom, so every
      // later line is skipped as well.
      if (y >= box.Bottom) break;
      dc.Text(box.Left, y, line);
      y += lineHeight;
    }
  }
  dc.Restore();
}

}  // namespace dodovir
