// The header and body lines of the spring file: every cell, the material, the eyes, the Given
// flags and the messages, written and read back in the file's own key=value form.
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/Language.h"
#include "model/Eyes.h"
#include "model/Feder.h"
#include "model/Materials.h"
#include "support/NumberText.h"
#include "support/TextEscape.h"
#include "support/TextUtil.h"

namespace dodovir {

namespace {

// ERSTELLT and UPDATE are written and parsed with this one format, so the dates read back to the
// minute.
constexpr std::string_view DateFormat = "DD.MM.YYYY  HH:NN";
// ReadHeader accepts exactly these DATVERS values. WriteHeader always writes the first one.
constexpr const char* KnownVersions[] = {"1.5", "1.4", "1.3", "1.2", "1.1", "1.0"};

// The remark keeps its line breaks as "%~" (CR) and "%|" (LF).
constexpr std::string_view RemarkBreaks = "\r~\n|";

// A header text on one line: a line break would end the line, so it travels escaped.
std::string HeaderValue(std::string_view text) { return EscapeForCp1252(text, "\r\n"); }
// A body text additionally must not hold "=", which would end the value early.
std::string BodyValue(std::string_view text) { return EscapeForCp1252(text, "\r\n="); }

// A number element: "." is the decimal separator, "," counts when there is no "."; anything
// that is no number reads as 0.
double NumberElement(std::string_view element) {
  // The separator is chosen per element, so "1.25" and "1,25" both read as 1.25.
  const char decimal = element.find('.') != std::string_view::npos ? '.' : ',';
  return StrToFloatDec(element, decimal);
}

// A whole integer, blanks around it allowed; anything else reads as 0.
int IntegerElement(std::string_view element) {
  // from_chars rejects leading blanks and a "+", hence the Trim. Trailing characters such as "3x"
  // fail the end check and give 0. A value too large for int gives an error and so also reads as
  // 0.
  const std::string text = Trim(element);
  int value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  return error == std::errc() && end == last ? value : 0;
}

// Element i (1-based) of a ";"-separated value; empty when missing.
std::string_view Element(const std::vector<std::string>& elements, int i) {
  // Missing elements come back empty, which the number readers turn into 0.
  return i >= 1 && static_cast<std::size_t>(i) <= elements.size()
             ? std::string_view(elements[static_cast<std::size_t>(i) - 1])
             : std::string_view();
}

// A key as the problem list shows it: control characters visible, a long one cut short at a
// character boundary.
std::string ShownKey(std::string_view key) {
  // The cut happens after 40 bytes, but only in front of a byte that starts a UTF-8 character
  // rather than a 10xxxxxx continuation byte. A multibyte character is thus never split, and the
  // shown key may run a few bytes past 40.
  constexpr std::size_t MaxBytes = 40;
  std::string shown;
  std::size_t i = 0;
  for (; i < key.size(); ++i) {
    const auto c = static_cast<unsigned char>(key[i]);
    if (shown.size() >= MaxBytes && (c & 0xC0) != 0x80) break;
    // Control characters and DEL are shown as "?", so a damaged line cannot break the layout of
    // the problem list.
    shown += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
  }
  if (i < key.size()) shown += "…";
  return shown;
}

std::string UnknownKeyText(std::size_t lineIndex, std::string_view key) {
  // lineIndex counts FileLines from 0, while the message counts from 1: index 7 is shown as "Zeile
  // 8".
  return FormatText(Translate(14001, "Zeile %1: unbekannter Schlüssel „%2“"),
                    {std::to_string(lineIndex + 1), ShownKey(key)});
}

bool IsKnownVersion(const std::string& version) {
  for (const char* known : KnownVersions) {
    if (version == known) return true;
  }
  return false;
}

std::string KnownVersionList() {
  std::string list;
  // Walking the table backwards lists the versions in rising order, "1.0, 1.1, 1.2, 1.3, 1.4,
  // 1.5".
  for (auto it = std::rbegin(KnownVersions); it != std::rend(KnownVersions); ++it) {
    if (!list.empty()) list += ", ";
    list += *it;
  }
  return list;
}

}  // namespace

// --- constructors that read ---------------------------------------------------------------------

TFeder::TFeder(TFromFile, const std::string& fileName) : TFeder(ArtNone) {
  // The spring is built without a type and reads only the header, which is how SpringTypeOfFile
  // learns the type.
  Loaded = LoadFile(fileName, true);
}

TFeder::TFeder(TFromClipboard, const std::vector<std::string>& lines) : TFeder(ArtNone) {
  FileLines = lines;
  // The same header-only parse runs on lines handed over by the caller, without reading any file.
  Loaded = ParseText(true);
}

void TFeder::LoadAs(const std::string& fileName) {
  // The object's own type is kept aside, because ReadHeader overwrites FederArt with whatever the
  // text names.
  const std::uint8_t own = FederArt;
  Loaded = LoadFile(fileName, false);
  KeepOwnType(own);
}

void TFeder::PasteAs(const std::vector<std::string>& lines, bool asNew) {
  const std::uint8_t own = FederArt;
  FileLines = lines;
  Loaded = ParseText(false);
  KeepOwnType(own);
  // The pasted spring gets neither file name nor dates, so a first Save asks for a name through
  // SaveAs.
  if (asNew) {
    FileName.clear();
    DateiName.clear();
    Erstellt = 0;
    Geaendert = 0;
  }
}

void TFeder::KeepOwnType(std::uint8_t own) {
  // A compression spring object holding a tension spring's text would compute and save it as
  // the wrong type; the callers learn the type first, so this only catches a mismatch.
  if (Loaded && FederArt != own) {
    const std::string text =
        Translate(14015, "Die Daten beschreiben eine %1, erwartet wurde eine %2.");
    AddReadProblem(FormatText(text, {FederArtName(FederArt), FederArtName(own)}));
    Loaded = false;
    FileName.clear();
    Modified = true;
  }
  // The own type is restored whether or not the read succeeded.
  FederArt = own;
}

// --- writing ------------------------------------------------------------------------------------

void TFeder::WriteHeader() {
  // Each header line is written as key=value with no blanks around "=".
  auto add = [this](std::string_view key, const std::string& value) {
    FileLines.push_back(std::string(key) + "=" + value);
  };
  // The current format version is always written, so an old file that is saved again becomes a 1.5
  // file.
  add("DATVERS", "1.5");
  add("DATEI", HeaderValue(FileName));
  add("ERSTELLT", FormatDateTime(DateFormat, Erstellt));
  add("UPDATE", FormatDateTime(DateFormat, Geaendert));
  add("FEDERART", std::string(FederArtCode(FederArt)));
  // Header fields are written in THeaderField order. Only the remark escapes its line breaks as
  // "%~" and "%|"; every other field goes through HeaderValue.
  for (int f = 0; f < HeaderFieldCount; ++f) {
    const auto field = static_cast<THeaderField>(f);
    const std::string& text = Header_[static_cast<std::size_t>(f)];
    add(HeaderFieldKey(field), field == THeaderField::Bemerkung
                                   ? EscapeForCp1252(text, {}, RemarkBreaks)
                                   : HeaderValue(text));
  }
  // ReadHeader stops at this line, and a header without it counts as unfinished.
  FileLines.emplace_back("*HEND*");
}

void TFeder::WriteBody() {
  auto add = [this](std::string_view key, const std::string& value) {
    FileLines.push_back(std::string(key) + "=" + value);
  };
  // The material is stored by its code. Without a material the line is written as "WS=" with an
  // empty value.
  add("WS", WSCtrl.Werkstoff != nullptr ? WSCtrl.Werkstoff->Code : std::string());
  add("AT", BodyValue(Text0().Text));
  std::string value;
  // Each bool cell becomes "1;" or "0;", so the eight cells give eight elements, each ending in
  // ";".
  for (int i = Cell::FirstBool; i <= Cell::LastBool; ++i) value += Flag(i) ? "1;" : "0;";
  add("BO", value);
  value.clear();
  for (int i = Cell::FirstGrade; i <= Cell::LastGrade; ++i) {
    value += std::to_string(Grade(i).Grade) + ";";
  }
  add("GG", value);
  // Each float group goes on one line under the group's key, one element per cell, with three
  // decimals and "." as the separator: 1.25 and 20 become "1.250;20.000;".
  for (const Cell::TGroup& group : Cell::FloatGroups) {
    value.clear();
    for (int i = 0; i < group.Count; ++i) {
      value += FloatToStrDec(Val(group.First + i), 3, '.') + ";";
    }
    add(group.Key, value);
  }
  // The two eyes are stored by their codes, each followed by ";".
  add("OE", TLstOese::CodeOf(Eye(Cell::Oese1).Oese) + ";" +
                TLstOese::CodeOf(Eye(Cell::Oese2).Oese) + ";");
  add("MASTER", GetGivenList());
  // Each message becomes one "M" line holding the code and the text. BodyValue escapes "=" in the
  // text, because ReadBody ends a value at the next "=".
  for (const TMeldung& message : Meldungen) {
    add("M", std::to_string(message.Code) + ";" + BodyValue(message.Text));
  }
  FileLines.emplace_back("*BEND*");
}

// --- reading ------------------------------------------------------------------------------------

bool TFeder::ReadHeader(int startLine) {
  // DatVers is cleared, so a header without DATVERS is reported as missing instead of keeping an
  // earlier value.
  DatVers.clear();
  bool ended = false;
  bool invalid = false;
  bool typeSeen = false;
  std::string typeValue;
  // A negative start line is clamped to 0.
  for (std::size_t i = startLine < 0 ? 0 : static_cast<std::size_t>(startLine);
       i < FileLines.size(); ++i) {
    const std::string line = Trim(FileLines[i]);
    if (line.empty()) continue;
    const std::size_t eq = line.find('=');
    // Key and value are trimmed, and the key is compared in upper case, so " datvers = 1.5 " reads
    // as DATVERS. A line without "=" is taken whole as the key, with an empty value.
    const std::string rawKey = Trim(std::string_view(line).substr(0, eq));
    const std::string value = eq == std::string::npos ? std::string() : Trim(line.substr(eq + 1));
    const std::string key = UpperCase(rawKey);
    if (key == "*HEND*") {
      ended = true;
      break;
    }
    // A header that runs into the body has lost its end line; its body lines are no header keys.
    if (key == "*BODY*") break;
    if (key == "DATVERS") {
      DatVers = value;
    } else if (key == "DATEI") {
      DateiName = UnescapeFromCp1252(value);
    } else if (key == "ERSTELLT") {
      Erstellt = ParseDateTime(value, DateFormat);
    } else if (key == "UPDATE") {
      Geaendert = ParseDateTime(value, DateFormat);
    } else if (key == "FEDERART") {
      typeSeen = true;
      typeValue = value;
      // An unknown code leaves ArtNone, and typeValue keeps the raw text for the message below. A
      // later FEDERART line overrides an earlier one.
      FederArt = SameText(value, "DF")   ? ArtDruck
                 : SameText(value, "ZF") ? ArtZug
                 : SameText(value, "SF") ? ArtSchenkel
                                         : ArtNone;
    } else {
      // Every other key must be one of the header field keys. An unknown key marks the header
      // invalid and is listed, and reading goes on, so every unknown key is reported.
      int field = 0;
      while (field < HeaderFieldCount && key != HeaderFieldKey(static_cast<THeaderField>(field)))
        ++field;
      if (field == HeaderFieldCount) {
        invalid = true;
        AddReadProblem(UnknownKeyText(i, rawKey));
        continue;
      }
      // Only the remark turns "%~" and "%|" back into line breaks.
      const bool remark = field == static_cast<int>(THeaderField::Bemerkung);
      Header_[static_cast<std::size_t>(field)] =
          UnescapeFromCp1252(value, remark ? RemarkBreaks : std::string_view());
    }
  }
  // Each check below adds its own problem, so one bad header can report the missing end line, the
  // version and the type together.
  if (!ended) {
    AddReadProblem(Translate(14009, "Der Kopf endet nicht mit der Zeile „*HEND*“."));
  }
  const bool versionOk = IsKnownVersion(DatVers);
  if (DatVers.empty()) {
    AddReadProblem(Translate(14010, "Die Dateiversion (DATVERS) fehlt."));
  } else if (!versionOk) {
    const std::string text =
        Translate(14011, "Unbekannte Dateiversion „%1“; gelesen werden die Versionen %2.");
    AddReadProblem(FormatText(text, {DatVers, KnownVersionList()}));
  }
  // A missing FEDERART line and one with an unknown code get different messages.
  if (FederArt == ArtNone && !typeSeen) {
    AddReadProblem(Translate(14012, "Die Federart (FEDERART) fehlt."));
  } else if (FederArt == ArtNone) {
    const std::string text =
        Translate(14013, "Unbekannte Federart „%1“; erwartet wird DF, ZF oder SF.");
    AddReadProblem(FormatText(text, {typeValue}));
  }
  // Four conditions must all hold: the end line was found, the type is known, no key was unknown
  // and the version is known. A header that is complete except for "DATVERS=1.6" returns false.
  return ended && FederArt != ArtNone && !invalid && versionOk;
}

bool TFeder::ReadBody(int startLine) {
  // Messages from the text replace any held before, one per "M" line.
  Meldungen.clear();
  bool ended = false;
  bool invalid = false;
  // For files older than 1.5, the NachBaumass bool is not taken as read but computed by
  // IsNachBaumass after the BO line and again after the MASTER line. Whichever of the two comes
  // later decides.
  const bool oldVersion = !VersionAtLeast("1.5");
  for (std::size_t i = startLine < 0 ? 0 : static_cast<std::size_t>(startLine);
       i < FileLines.size(); ++i) {
    const std::string line = Trim(FileLines[i]);
    if (line.empty()) continue;
    // The key is not stripped: "DM =" names no known key.
    const std::size_t eq = line.find('=');
    const std::string_view rawKey = std::string_view(line).substr(0, eq);
    const std::string key = UpperCase(rawKey);
    std::string_view value;
    if (eq != std::string::npos) {
      // Anything from a second "=" onwards is not part of the value.
      const std::size_t next = line.find('=', eq + 1);
      value = std::string_view(line).substr(
          eq + 1, next == std::string::npos ? std::string::npos : next - eq - 1);
    }
    if (key == "*BEND*") {
      ended = true;
      break;
    }
    if (key == "WS") {
      WSCtrl.Werkstoff = LstWerkstoff().FindByCode(value);
    } else if (key == "AT") {
      // Read and dropped again: G and E are never temperature-corrected.
      Text0().Text = UnescapeFromCp1252(value);
      Text0().Text.clear();
    } else if (key == "BO") {
      const auto elements = SplitText(value, ';');
      for (int c = Cell::FirstBool; c <= Cell::LastBool; ++c) {
        // A cell is set only when its element is exactly the integer 1. "0", an empty, missing or
        // non-numeric element gives false, so "BO=1;0;1" leaves every cell after the third false.
        Bool(c).Value = IntegerElement(Element(elements, c - Cell::FirstBool + 1)) == 1;
      }
      if (oldVersion) Bool(Cell::NachBaumass).Value = IsNachBaumass();
    } else if (key == "GG") {
      const auto elements = SplitText(value, ';');
      for (int c = Cell::FirstGrade; c <= Cell::LastGrade; ++c) {
        // A missing or non-numeric grade reads as 0.
        Grade(c).Grade = IntegerElement(Element(elements, c - Cell::FirstGrade + 1));
      }
    } else if (key == "OE") {
      const auto elements = SplitText(value, ';');
      Eye(Cell::Oese1).Oese = LstOese().FindByCode(Element(elements, 1));
      Eye(Cell::Oese2).Oese = LstOese().FindByCode(Element(elements, 2));
    } else if (key == "MASTER") {
      SetGivenList(value);
      if (oldVersion) Bool(Cell::NachBaumass).Value = IsNachBaumass();
    } else if (key == "M") {
      // The code comes from the part before the first ";" and is 0 if that part is not a number.
      // The rest, including any further ";", is the text. A value without ";" serves as both:
      // "M=12" gives code 12 and text "12".
      const std::size_t semicolon = value.find(';');
      TMeldung message;
      message.Code = IntegerElement(value.substr(0, semicolon));
      message.Text = UnescapeFromCp1252(
          semicolon == std::string_view::npos ? value : value.substr(semicolon + 1));
      Meldungen.push_back(std::move(message));
    } else {
      const Cell::TGroup* group = nullptr;
      // The upper-cased key is compared with each group's key, and the last match wins.
      for (const Cell::TGroup& candidate : Cell::FloatGroups) {
        if (key == candidate.Key) group = &candidate;
      }
      if (group == nullptr) {
        invalid = true;
        AddReadProblem(UnknownKeyText(i, rawKey));
        continue;
      }
      // The elements fill the group's cells in order. Missing elements become 0 and extra ones are
      // ignored: a group of three read from "1.5;2" gets 1.5, 2 and 0.
      const auto elements = SplitText(value, ';');
      for (int c = 0; c < group->Count; ++c) {
        Float(group->First + c).Value = NumberElement(Element(elements, c + 1));
      }
    }
  }
  if (!ended) {
    AddReadProblem(Translate(14014, "Die Federdaten enden nicht mit der Zeile „*BEND*“."));
  }
  // The body reads only with its end line and no unknown key. Elements that are not numbers do not
  // fail the read; they simply read as 0.
  return ended && !invalid;
}

}  // namespace dodovir
