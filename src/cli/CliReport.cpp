// The report of a spring file as text or JSON, and what it hands to outside programs: texts, web
// addresses and interface files.
#include <algorithm>
#include <tuple>

#include "calc/common/FormSheetFields.h"
#include "calc/common/HandOff.h"
#include "cli/Cli.h"
#include "cli/Json.h"
#include "cli/SpringPrinter.h"
#include "cli/TextTable.h"
#include "i18n/Language.h"
#include "model/BlockReport.h"
#include "model/Feder.h"

namespace dodovir {

namespace {

// The position in this list is the report's Kind: complete is 0, production 1, control 2. Report
// stores the position, and PrintReportJson maps it back to the name.
constexpr const char* KindNames[] = {"complete", "production", "control"};

// The line's number split at its first comma, so the commas of a column line up as on paper; a
// number without comma ends where the commas stand, and "-" starts there.
std::pair<std::string, std::string> SplitAtComma(const std::string& value) {
  if (value == "-") return {{}, value};
  // For example, "12,50" gives "12" and ",50", and "300" gives "300" with an empty rest.
  const auto comma = value.find(',');
  if (comma == std::string::npos) return {value, {}};
  return {value.substr(0, comma), value.substr(comma)};
}

// Collects the lines of every list block first and prints them afterwards. The width of the
// integer column is only known once all lines are in.
void PrintReportText(TCliContext& ctx, const TFederReport& report) {
  struct TLine {
    std::string Label, Symbol, Whole, Rest, Unit;
    bool Gap = false;  // an empty line between sections
  };
  std::vector<TLine> lines;
  for (const TReportBlock* block : report.Blocks()) {
    const auto* list = dynamic_cast<const TListBlock*>(block);
    if (!list) continue;
    // A gap goes before every list block but the first, so the text starts without a blank line.
    if (!lines.empty()) lines.push_back(TLine{{}, {}, {}, {}, {}, true});
    for (const TBlockEntry* entry : list->EntryList()) {
      const TEntryFields e = entry->Fields();
      const bool title = e.Kind == TEntryKind::Title || e.Kind == TEntryKind::TitleExt;
      TLine l;
      // Titles get a filled square and marked entries a hollow one. Plain entries get two blanks,
      // so all captions start in the same column.
      l.Label = (title ? "■ " : e.Marker ? "□ " : "  ") + e.Caption;
      if (title) {
        l.Symbol = e.Text;
      } else if (e.Kind == TEntryKind::Num || e.Kind == TEntryKind::NumZero) {
        l.Symbol = e.Symbol;
        std::tie(l.Whole, l.Rest) = SplitAtComma(e.ValueText);
        l.Unit = e.UnitText;
      } else {
        l.Symbol = e.Text;
        // Kept in Rest rather than Whole, so it does not widen the integer column and starts where
        // the commas stand.
        l.Rest = e.CenterText;  // a centred text stands where the numbers do
      }
      lines.push_back(std::move(l));
    }
  }
  // Columns as on the page: label, symbol or text, the number with its integer part right-aligned
  // before the comma and the rest after it, unit.
  std::size_t whole = 0;
  // Only the integer parts set this width; rests and centred texts may run as long as they like
  // after the comma column.
  for (const auto& l : lines) whole = std::max(whole, DisplayWidth(l.Whole));
  // All four columns are left-aligned: the right alignment of the integer part is done by the
  // padding below. This lets the commas of numbers and the starts of centred texts share one
  // column.
  TTextTable t({TTextTable::Left, TTextTable::Left, TTextTable::Left, TTextTable::Left});
  for (const auto& l : lines) {
    if (l.Gap) {
      t.AddRow({});
      continue;
    }
    // With integer parts "12" and "300", whole is 3, so "12,5" becomes " 12,5" and "300" stays
    // "300". The padding never underflows, because whole is the largest width.
    const std::string number = std::string(whole - DisplayWidth(l.Whole), ' ') + l.Whole + l.Rest;
    // A line with neither part gets an empty cell instead of a run of padding blanks.
    t.AddRow({l.Label, l.Symbol, l.Whole.empty() && l.Rest.empty() ? "" : number, l.Unit});
  }
  t.Print(ctx.Out);
}

// Writes every field of every entry whatever its kind, so each entry object has the same keys.
// Unlike the text form, it has no gap entries, and blocks that are not list blocks are left out
// here too.
void PrintReportJson(TCliContext& ctx, TFederReport& report) {
  TJsonWriter j(ctx.Out);
  j.BeginObject();
  j.Key("kind");
  // The min keeps the index inside KindNames; a kind above 2 is written as "control".
  j.String(KindNames[std::min<int>(report.Kind, 2)]);
  j.Key("pages");
  j.Int(report.CountPages());
  j.Key("blocks");
  j.BeginArray();
  for (const TReportBlock* block : report.Blocks()) {
    const auto* list = dynamic_cast<const TListBlock*>(block);
    if (!list) continue;
    j.BeginObject();
    j.Key("entries");
    j.BeginArray();
    for (const TBlockEntry* entry : list->EntryList()) {
      const TEntryFields e = entry->Fields();
      j.BeginObject();
      j.Key("kind");
      j.String(EntryKindName(e.Kind));
      j.Key("caption");
      j.String(e.Caption);
      j.Key("symbol");
      j.String(e.Symbol);
      j.Key("text");
      j.String(e.Text);
      j.Key("centerText");
      j.String(e.CenterText);
      j.Key("value");
      j.Number(e.Value);
      j.Key("tolerance");
      j.Number(e.Tolerance);
      j.Key("decimals");
      j.Int(e.Decimals);
      j.Key("unit");
      j.String(e.UnitText);
      j.Key("prefix");
      j.String(e.Prefix);
      j.Key("valueText");
      j.String(e.ValueText);
      j.Key("color");
      j.Int(e.Color);
      j.EndObject();
    }
    j.EndArray();
    j.EndObject();
  }
  j.EndArray();
  j.EndObject();
  // The writer emits no line end of its own.
  ctx.Out << '\n';
}

// The kind is checked before the spring file is loaded, so a misspelt kind is a usage error
// without touching the file. The chosen kind is stored before BuildReport.
int Report(TCliContext& ctx, const std::vector<std::string>& argv) {
  const TCommandArgs a = ParseCommandArgs(argv, {"--json"}, {"--kind"});
  if (!a.Error.empty()) return UsageError(ctx, a.Error);
  if (a.Positional.size() != 1) return UsageError(ctx, "report needs one spring file");
  const std::string kindName = a.Option("--kind").empty() ? "complete" : a.Option("--kind");
  const auto kind = std::find(std::begin(KindNames), std::end(KindNames), kindName);
  if (kind == std::end(KindNames))
    return UsageError(
        ctx, "unknown report kind '" + kindName + "': use complete, production or control");
  const auto f = LoadSpringOrReport(ctx, a.Positional[0]);
  if (!f) return ExitRejected;
  // The offset into KindNames is the kind: "production" is found at position 1.
  f->Report->Kind = static_cast<std::uint8_t>(kind - std::begin(KindNames));
  f->BuildReport();
  // The JSON form ends after the report; only the text form appends the messages.
  if (a.Has("--json")) {
    PrintReportJson(ctx, *f->Report);
    return ExitOk;
  }
  PrintReportText(ctx, *f->Report);
  // The complete report carries the messages itself; the sheets do not.
  if (f->Report->Kind != 0) {
    ctx.Out << '\n';
    PrintMessages(ctx, *f);
  }
  return ExitOk;
}

// How often `name` was given as an option.
std::size_t OptionCount(const TCommandArgs& a, const std::string& name) {
  return static_cast<std::size_t>(std::count_if(a.Options.begin(), a.Options.end(),
                                                [&](const auto& o) { return o.first == name; }));
}

// Writes the catalogue interface file or the CAD start file and names it; the desktop program's
// message when it cannot be written.
int WriteInterfaceFile(TCliContext& ctx, TFeder& f, bool catalogue, const std::string& path,
                       const std::string& cadDir) {
  // Only the CAD start file takes the model folder and the language code.
  const bool written = catalogue ? WriteCatalogueFile(f, path)
                                 : WriteCadStartFile(f, path, cadDir, LanguageCodeForTexts());
  if (!written) {
    // The message is the translated text under the given number, with the German text as given
    // here.
    ctx.Err << "dodovir-cli: " << path << ": "
            << (catalogue ? Translate(12506,
                                      "Schnittstellendatei für Federnkatalog-Programm konnte "
                                      "nicht erzeugt werden.")
                          : Translate(12508,
                                      "Schnittstellendatei für CAD-Programm konnte nicht "
                                      "erzeugt werden."))
            << '\n';
    return ExitRejected;
  }
  // On success, only the path goes to standard output, so a script can pick it up.
  ctx.Out << path << '\n';
  return ExitOk;
}

// Checks the arguments completely before loading the spring. Exactly one output must be asked for:
// the flags given plus the file options given. For example, "--cad --catalogue-file x" counts 2
// and is refused.
int Export(TCliContext& ctx, const std::vector<std::string>& argv) {
  const TCommandArgs a = ParseCommandArgs(
      argv, {"--catalogue", "--cad", "--shop", "--cad-config", "--form", "--shop-url", "--cad-url"},
      {"--catalogue-file", "--cad-start-file", "--cad-dir", "--installed"});
  if (!a.Error.empty()) return UsageError(ctx, a.Error);
  // Every option may appear once and must carry a value; the first offending one is reported.
  for (const auto& [name, value] : a.Options) {
    if (OptionCount(a, name) > 1) return UsageError(ctx, name + " is given twice");
    if (value.empty()) return UsageError(ctx, name + " needs a value");
  }
  const std::size_t files = OptionCount(a, "--catalogue-file") + OptionCount(a, "--cad-start-file");
  if (a.Positional.size() != 1 || a.Flags.size() + files != 1)
    return UsageError(ctx,
                      "export needs a spring file and one of --catalogue, --cad, --shop, "
                      "--cad-config, --form, --shop-url, --cad-url, --catalogue-file OUT, "
                      "--cad-start-file OUT");
  // The count check above leaves exactly one request, so either one file option is set or there is
  // a single flag.
  const std::string what = OptionCount(a, "--catalogue-file") > 0   ? "--catalogue-file"
                           : OptionCount(a, "--cad-start-file") > 0 ? "--cad-start-file"
                                                                    : a.Flags.front();
  const std::string cadStartFile = a.Option("--cad-start-file");
  if (OptionCount(a, "--cad-dir") > 0 && cadStartFile.empty())
    return UsageError(ctx, "--cad-dir goes with --cad-start-file");
  const bool installedGiven = OptionCount(a, "--installed") > 0;
  // The installed length is used by both CAD outputs, the --cad text and the start file, and by
  // nothing else.
  if (installedGiven && cadStartFile.empty() && what != "--cad")
    return UsageError(ctx, "--installed goes with --cad-start-file or --cad");
  double installed = 0;
  if (installedGiven && !ReadEinbaulaenge(a.Option("--installed"), installed))
    return UsageError(
        ctx, "'" + a.Option("--installed") + "' is not an installed length: a number of 0 or more");

  const auto f = LoadSpringOrReport(ctx, a.Positional[0]);
  if (!f) return ExitRejected;
  // Only the CAD outputs set the installed length; the other outputs use the spring as loaded.
  if (what == "--cad" || !cadStartFile.empty()) {
    // The desktop program asks for the installed length first and offers the proposal; a torsion
    // spring is never asked and always hands over its unloaded leg position.
    if (installedGiven && !AsksEinbaulaenge(*f))
      return UsageError(ctx,
                        "a torsion spring hands its unloaded leg position to the CAD program; "
                        "--installed is for compression and tension springs");
    // Without --installed, the proposal is used, which the usage text names as L0.
    f->Einbaulaenge = installedGiven ? installed : EinbaulaengeProposal(*f);
  }

  if (what == "--catalogue-file" || what == "--cad-start-file") {
    const std::string cadDir = a.Option("--cad-dir").empty() ? "." : a.Option("--cad-dir");
    // Here a.Option(what) is the OUT path, because what names the file option that was given.
    return WriteInterfaceFile(ctx, *f, what == "--catalogue-file", a.Option(what), cadDir);
  }
  // Both addresses use the language of the texts.
  if (what == "--shop-url" || what == "--cad-url") {
    const int language = LanguageCodeForTexts();
    ctx.Out << (what == "--shop-url" ? ShopSearchUrl(*f, language) : OnlineCadUrl(*f, language))
            << '\n';
  } else if (what == "--catalogue" || what == "--cad") {
    std::vector<std::string> lines;
    if (what == "--catalogue")
      f->WriteKatalogIni(lines);
    else
      f->WriteCadParams(lines);
    for (const auto& l : lines) ctx.Out << l << '\n';
  } else if (what == "--shop" || what == "--cad-config") {
    std::string value;
    if (what == "--shop")
      f->GetShopSearch(value);
    else
      f->GetCadConfig(value);
    ctx.Out << value << '\n';
  } else {
    // The remaining request is --form. It prints the field codes with their values for form 1, a
    // blank line, then each flag as yes or no.
    TTextTable fields({TTextTable::Right, TTextTable::Left});
    for (const int code : FormFieldCodes(f->FederArt))
      fields.AddRow({std::to_string(code), f->GetFormValue(1, code)});
    fields.Print(ctx.Out);
    ctx.Out << '\n';
    TTextTable flags({TTextTable::Left, TTextTable::Left});
    for (const auto& name : FormFlagNames(f->FederArt))
      flags.AddRow({"X_" + name, CliYesNo(f->GetFormFlag(1, "X_" + name))});
    flags.Print(ctx.Out);
  }
  return ExitOk;
}

}  // namespace

// Each command is its name, its usage text and its handler. The usage text's continuation lines
// are indented so their descriptions start in one column.
std::vector<TCliCommand> ReportCommands() {
  return {
      {"report",
       "report FILE [--kind complete|production|control] [--json]\n"
       "                                     the report of a spring file",
       Report},
      {"export",
       "export FILE --catalogue|--cad|--shop|--cad-config|--form|--shop-url|--cad-url\n"
       "       | --catalogue-file OUT | --cad-start-file OUT [--cad-dir DIR] [--installed L]\n"
       "                                     what is handed to outside programs: their texts, the\n"
       "                                     web addresses, or the interface files as the desktop\n"
       "                                     program writes them; the CAD models lie under DIR\n"
       "                                     (default \".\"), L is the installed length (default\n"
       "                                     L0; torsion: always the unloaded leg position)",
       Export},
  };
}

}  // namespace dodovir
