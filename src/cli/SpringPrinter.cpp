// The two shapes in which a spring leaves the command line; later commands reuse them unchanged.
#include "cli/SpringPrinter.h"

#include "cli/Json.h"
#include "cli/TextTable.h"
#include "i18n/Language.h"
#include "model/CellUnits.h"
#include "model/Eyes.h"
#include "model/Feder.h"
#include "model/Materials.h"
#include "support/DateTime.h"
#include "support/TextUtil.h"

namespace dodovir {

namespace {

// Indexed by spring type 1 to 3, with slot 0 empty. SpringTypeName and SpringTypeFromName share
// this one table. The search in SpringTypeFromName starts at 1, so an empty name never matches and
// gives 0.
constexpr const char* TypeNames[] = {"", "compression", "tension", "torsion"};

// "FIRMA" -> "firma": the file keys are plain ASCII capitals.
std::string LowerKey(std::string_view key) {
  std::string k(key);
  // Only the bytes A to Z change; digits, underscores and UTF-8 bytes are copied as they are, so
  // "FIRMA2" becomes "firma2".
  for (auto& c : k)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return k;
}

// Only cells in the float range can show a given mark. The text column and the JSON "given" both
// apply this, so bool, grade and eye cells never show one, whatever Given(i) says for them.
bool IsFloatCell(int i) { return i >= Cell::FirstFloat && i <= Cell::LastFloat; }

// A zero TDateTime means no date and becomes the empty string. The header's line helper then drops
// that row, so an undated spring shows no Created or Updated line.
std::string DateText(TDateTime t) { return t == 0 ? "" : FormatDateTime("DD.MM.YYYY  HH:NN", t); }

// ISO 8601 for programs; null when the spring carries no date.
void JsonDate(TJsonWriter& j, TDateTime t) {
  if (t == 0)
    j.Null();
  else
    j.String(FormatDateTime("YYYY-MM-DDTHH:NN:SS", t));
}

// Checks the cell kinds in the same order as CellValueText. Cell 0 is zero when its text is empty,
// a bool when false, and an eye when none is chosen. A number counts as zero only when it is 0 and
// not given, so a given 0 is still listed.
bool CellIsZero(const TFeder& f, int i) {
  if (i == 0) return static_cast<const TStringCtrl&>(f.Ctrl(0)).Text.empty();
  if (i >= Cell::FirstBool && i <= Cell::LastBool) return !f.Bool(i).Value;
  if (i >= Cell::FirstGrade && i <= Cell::LastGrade) return false;  // a grade is never "nothing"
  if (i >= Cell::FirstEye && i <= Cell::LastEye) return f.Eye(i).Oese == nullptr;
  return f.Val(i) == 0 && !f.Given(i);
}

}  // namespace

// Anything outside the text, bool, grade and eye ranges is treated as a number and passed to
// CliNumber with 3.
std::string CellValueText(const TCliContext& ctx, const TFeder& f, int i) {
  if (i == 0) return static_cast<const TStringCtrl&>(f.Ctrl(0)).Text;
  if (i >= Cell::FirstBool && i <= Cell::LastBool) return CliYesNo(f.Bool(i).Value);
  if (i >= Cell::FirstGrade && i <= Cell::LastGrade) return std::to_string(f.Grade(i).Grade);
  if (i >= Cell::FirstEye && i <= Cell::LastEye) return TLstOese::CodeOf(f.Eye(i).Oese);
  return CliNumber(ctx, f.Val(i), 3);
}

// Any art outside 1..3, including 0 and negatives, gives the empty name instead of indexing past
// TypeNames.
const char* SpringTypeName(int art) { return art >= 1 && art <= 3 ? TypeNames[art] : ""; }

// Exact and case-sensitive: "tension" gives 2, but "Tension" gives 0.
int SpringTypeFromName(const std::string& name) {
  for (int art = 1; art <= 3; ++art)
    if (name == TypeNames[art]) return art;
  return 0;
}

// Output comes in a fixed order. First a title line with type and file version, then the header
// table, then the cell table filtered by selection, then the messages.
void PrintSpringText(TCliContext& ctx, const TFeder& f, TCellSelection selection) {
  auto& out = ctx.Out;
  out << FederArtName(f.FederArt) << " (" << FederArtCode(f.FederArt) << "), "
      << CliText(ctx, "Dateiversion", "file version", "version de fichier") << ' ' << f.DatVers
      << '\n';

  TTextTable head({TTextTable::Left, TTextTable::Left});
  // A row with an empty value is left out. Absent dates, empty header fields and a missing file
  // name therefore produce no row at all.
  auto line = [&](const std::string& label, const std::string& value) {
    if (!value.empty()) head.AddRow({label, value});
  };
  // FileName is shown when set; DateiName is used only when FileName is empty.
  line(CliText(ctx, "Datei", "File", "Fichier"), f.FileName.empty() ? f.DateiName : f.FileName);
  line(CliText(ctx, "Erstellt", "Created", "Créé"), DateText(f.Erstellt));
  line(CliText(ctx, "Geändert", "Updated", "Modifié"), DateText(f.Geaendert));
  for (int h = 0; h < HeaderFieldCount; ++h) {
    const auto field = static_cast<THeaderField>(h);
    // A remark keeps its line breaks, each continuation indented under the first line.
    std::string text;
    for (const auto& part : SplitText(f.Header(field), '\n')) {
      if (!text.empty()) text += "\n    ";
      std::string piece = part;
      // Drops the carriage return of CRLF line ends, so "a\r\nb" prints as "a", then "    b" on
      // the next line.
      if (!piece.empty() && piece.back() == '\r') piece.pop_back();
      text += piece;
    }
    line(HeaderFieldLabel(field), text);
  }
  const TWerkstoff* w = f.WSCtrl.Werkstoff;
  line(Translate(13200, "Werkstoff"),
       w ? w->Code + "  " + w->Name + "   " + w->Norm : CliText(ctx, "keiner", "none", "aucun"));
  // The eye rows appear only when at least one eye is set. Then both rows print, the unset eye as
  // "-", and a cell without caption is labelled "OE".
  if (f.Eye(Cell::Oese1).Oese || f.Eye(Cell::Oese2).Oese) {
    for (int e : {Cell::Oese1, Cell::Oese2}) {
      const TOese* eye = f.Eye(e).Oese;
      line(f.Ctrl(e).Caption.empty() ? "OE" : f.Ctrl(e).Caption,
           eye ? TLstOese::CodeOf(eye) + "  " + eye->Name : "-");
    }
  }
  line(CliText(ctx, "Lastpunkte", "Load points", "Points de charge"), std::to_string(f.Lastpunkte));
  head.Print(out);

  out << '\n';
  // The heading row is added like any other row, so its labels count toward the column widths; the
  // number and value columns are right-aligned.
  TTextTable cells({TTextTable::Right, TTextTable::Left, TTextTable::Left, TTextTable::Left,
                    TTextTable::Right, TTextTable::Left, TTextTable::Left});
  cells.AddRow({"#", CliText(ctx, "Gruppe", "Group", "Groupe"), "Symbol",
                CliText(ctx, "Bezeichnung", "Caption", "Désignation"),
                CliText(ctx, "Wert", "Value", "Valeur"), CliText(ctx, "Einheit", "Unit", "Unité"),
                CliText(ctx, "Vorgegeben", "Given", "Imposé")});
  for (int i = 0; i < Cell::Count; ++i) {
    // NonZero skips cells CellIsZero finds empty, Named skips cells with neither symbol nor
    // caption, and All lists all Cell::Count cells.
    if (selection == TCellSelection::NonZero && CellIsZero(f, i)) continue;
    if (selection == TCellSelection::Named && f.Ctrl(i).Symbol.empty() && f.Ctrl(i).Caption.empty())
      continue;
    // The given column holds the yes text only for float cells marked given. In every other row it
    // is empty, and TTextTable trims the blanks that leaves.
    cells.AddRow({std::to_string(i), Cell::GroupKeyOf(i), f.Ctrl(i).Symbol, f.Ctrl(i).Caption,
                  CellValueText(ctx, f, i), CellUnit(i, f.FederArt),
                  IsFloatCell(i) && f.Given(i) ? CliYesNo(true) : ""});
  }
  cells.Print(out);

  out << '\n';
  PrintMessages(ctx, f);
}

// An empty list prints a single "-" line, so the heading never stands alone.
void PrintMessages(TCliContext& ctx, const TFeder& f) {
  ctx.Out << Translate(13028, "Meldungen") << ":\n";
  if (f.Meldungen.empty()) ctx.Out << "  -\n";
  for (const auto& m : f.Meldungen) ctx.Out << "  [" << m.Code << "] " << m.Text << '\n';
}

// Unlike the text form, this lists every cell whatever its value and writes every key even when
// empty. Material, eyes, dates and unset eye cells become null instead. "file" uses FileName only.
void PrintSpringJson(TCliContext& ctx, const TFeder& f) {
  TJsonWriter j(ctx.Out);
  j.BeginObject();
  j.Key("type");
  j.String(SpringTypeName(f.FederArt));
  j.Key("version");
  j.String(f.DatVers);
  j.Key("file");
  j.String(f.FileName);
  j.Key("header");
  j.BeginObject();
  for (int h = 0; h < HeaderFieldCount; ++h) {
    const auto field = static_cast<THeaderField>(h);
    // Keys are the lowercased HeaderFieldKey, so "FIRMA" is written as "firma".
    j.Key(LowerKey(HeaderFieldKey(field)));
    j.String(f.Header(field));
  }
  j.Key("created");
  JsonDate(j, f.Erstellt);
  j.Key("updated");
  JsonDate(j, f.Geaendert);
  j.EndObject();
  j.Key("material");
  if (f.WSCtrl.Werkstoff)
    j.String(f.WSCtrl.Werkstoff->Code);
  else
    j.Null();
  j.Key("eyes");
  j.BeginArray();
  // Always two entries, in the order Oese1, Oese2. A reader can index by eye position even when
  // only the second eye is set.
  for (int e : {Cell::Oese1, Cell::Oese2}) {
    if (f.Eye(e).Oese)
      j.String(TLstOese::CodeOf(f.Eye(e).Oese));
    else
      j.Null();
  }
  j.EndArray();
  j.Key("lastpunkte");
  j.Int(f.Lastpunkte);
  j.Key("messages");
  j.BeginArray();
  for (const auto& m : f.Meldungen) {
    j.BeginObject();
    j.Key("code");
    j.Int(m.Code);
    j.Key("text");
    j.String(m.Text);
    j.EndObject();
  }
  j.EndArray();
  j.Key("cells");
  j.BeginArray();
  for (int i = 0; i < Cell::Count; ++i) {
    j.BeginObject();
    j.Key("index");
    j.Int(i);
    j.Key("group");
    j.String(Cell::GroupKeyOf(i));
    j.Key("symbol");
    j.String(f.Ctrl(i).Symbol);
    j.Key("value");
    // The JSON type follows the cell kind in the ranges CellValueText uses: a string for cell 0, a
    // boolean, an integer grade, an eye code or null, or else a number.
    if (i == 0)
      j.String(static_cast<const TStringCtrl&>(f.Ctrl(0)).Text);
    else if (i >= Cell::FirstBool && i <= Cell::LastBool)
      j.Bool(f.Bool(i).Value);
    else if (i >= Cell::FirstGrade && i <= Cell::LastGrade)
      j.Int(f.Grade(i).Grade);
    else if (i >= Cell::FirstEye && i <= Cell::LastEye) {
      if (f.Eye(i).Oese)
        j.String(TLstOese::CodeOf(f.Eye(i).Oese));
      else
        j.Null();
    } else
      j.Number(f.Val(i));
    j.Key("given");
    j.Bool(IsFloatCell(i) && f.Given(i));
    j.EndObject();
  }
  j.EndArray();
  j.EndObject();
  // Ends the document with a newline on the same stream.
  ctx.Out << '\n';
}

}  // namespace dodovir
