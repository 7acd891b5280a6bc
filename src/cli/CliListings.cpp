// The listing commands: materials, eye shapes, the cells of a new spring, one text.
#include <charconv>

#include "calc/common/SpringFactory.h"
#include "cli/Cli.h"
#include "cli/SpringPrinter.h"
#include "cli/TextTable.h"
#include "i18n/GermanTexts.h"
#include "i18n/Language.h"
#include "model/Eyes.h"
#include "model/Materials.h"
#include "support/NumberText.h"

namespace dodovir {

namespace {

// Prints a header row and then one row for each material the list yields. The twelve alignments
// match the twelve columns, with text columns on the left and numbers on the right.
int Materials(TCliContext& ctx, const std::vector<std::string>& args) {
  if (!args.empty()) return UsageError(ctx, "materials takes no arguments");
  TTextTable t({TTextTable::Left, TTextTable::Left, TTextTable::Left, TTextTable::Right,
                TTextTable::Right, TTextTable::Right, TTextTable::Right, TTextTable::Right,
                TTextTable::Left, TTextTable::Right, TTextTable::Right, TTextTable::Right});
  t.AddRow({"Code", Translate(13200, "Werkstoff"), "Norm", "E [N/mm²]", "G [N/mm²]",
            CliText(ctx, "Dichte", "Density", "Densité") + " [kg/dm³]", "d-min [mm]", "d-max [mm]",
            CliText(ctx, "Klasse", "Class", "Classe"), "Rm min d=1", "d=2", "d=5 [N/mm²]"});
  TListNode* c;
  LstWerkstoff().First(c);
  while (LstWerkstoff().Next(c)) {
    const auto& w = static_cast<const TWerkstoff&>(*c);
    // The last three columns give RmMin at d = 1, 2 and 5, each with one decimal.
    t.AddRow({w.Code, w.Name, w.Norm, CliNumber(ctx, w.EModul, 1), CliNumber(ctx, w.GModul, 1),
              CliNumber(ctx, w.Dichte, 3), CliNumber(ctx, w.dMin, 3), CliNumber(ctx, w.dMax, 3),
              std::string(1, w.Klasse), FloatToStrDec(w.RmMin(1), 1, ctx.DecimalChar),
              FloatToStrDec(w.RmMin(2), 1, ctx.DecimalChar),
              FloatToStrDec(w.RmMin(5), 1, ctx.DecimalChar)});
  }
  t.Print(ctx.Out);
  return ExitOk;
}

// Prints one row for each eye shape in the list: its type number, code, name, rule, whether it
// takes an end piece, and its LH/Di ratio with two decimals.
int Eyes(TCliContext& ctx, const std::vector<std::string>& args) {
  if (!args.empty()) return UsageError(ctx, "eyes takes no arguments");
  TTextTable t({TTextTable::Right, TTextTable::Left, TTextTable::Left, TTextTable::Left,
                TTextTable::Left, TTextTable::Right});
  t.AddRow({CliText(ctx, "Typ", "Type", "Type"), "Code", CliText(ctx, "Name", "Name", "Nom"),
            CliText(ctx, "Regel", "Rule", "Règle"), CliText(ctx, "Einsatz", "End piece", "Embout"),
            "LH/Di"});
  TListNode* c;
  LstOese().First(c);
  while (LstOese().Next(c)) {
    const auto& e = static_cast<const TOese&>(*c);
    t.AddRow({std::to_string(e.Typ), TLstOese::CodeOf(&e), e.Name, e.Regel, CliYesNo(e.Einsatz),
              CliNumber(ctx, e.LHDi, 2)});
  }
  t.Print(ctx.Out);
  return ExitOk;
}

int Cells(TCliContext& ctx, const std::vector<std::string>& args) {
  if (args.size() != 1) return UsageError(ctx, "cells needs one of compression, tension, torsion");
  const int art = SpringTypeFromName(args[0]);
  if (art == ArtNone)
    return UsageError(ctx,
                      "unknown spring type '" + args[0] + "': use compression, tension or torsion");
  // Because the spring is newly created, the Value and Given columns show its default state.
  const auto f = CreateFeder(art);
  TTextTable t({TTextTable::Right, TTextTable::Left, TTextTable::Left, TTextTable::Left,
                TTextTable::Left, TTextTable::Right, TTextTable::Left});
  t.AddRow(
      {"#", CliText(ctx, "Gruppe", "Group", "Groupe"), CliText(ctx, "Klasse", "Class", "Classe"),
       "Symbol", CliText(ctx, "Bezeichnung", "Caption", "Désignation"),
       CliText(ctx, "Wert", "Value", "Valeur"), CliText(ctx, "Vorgegeben", "Given", "Imposé")});
  for (int i = 0; i < Cell::Count; ++i) {
    // Only cells from FirstFloat to LastFloat have a Given column; for every other cell it stays
    // blank.
    const bool isFloat = i >= Cell::FirstFloat && i <= Cell::LastFloat;
    t.AddRow({std::to_string(i), Cell::GroupKeyOf(i), Cell::ClassNameOf(i), f->Ctrl(i).Symbol,
              f->Ctrl(i).Caption, CellValueText(ctx, *f, i), isFloat ? CliYesNo(f->Given(i)) : ""});
  }
  t.Print(ctx.Out);
  return ExitOk;
}

int Text(TCliContext& ctx, const std::vector<std::string>& args) {
  if (args.size() != 1) return UsageError(ctx, "text needs one text id");
  int id = 0;
  const std::string& a = args[0];
  // The whole argument must be a positive decimal integer. "12x" fails because end stops before
  // the x, "+5" fails because from_chars takes no plus sign, and "0" or "-5" fail the id check.
  const auto [end, ec] = std::from_chars(a.data(), a.data() + a.size(), id);
  if (ec != std::errc() || end != a.data() + a.size() || id <= 0)
    return UsageError(ctx, "'" + a + "' is not a text id");
  const char* german = GermanText(id);
  // A null German text means the id has no text.
  if (!german) return UsageError(ctx, "there is no text with the id " + a);
  // The German text is handed to Translate with the id.
  ctx.Out << Translate(id, german) << '\n';
  return ExitOk;
}

}  // namespace

// Each entry holds the command word, its help line and its handler.
std::vector<TCliCommand> ListingCommands() {
  return {
      {"materials", "materials                          the wire materials", Materials},
      {"eyes", "eyes                               the eye shapes of tension springs", Eyes},
      {"cells", "cells compression|tension|torsion  the 115 cells of a new spring", Cells},
      {"text", "text ID                            the text of an id in the language", Text},
  };
}

}  // namespace dodovir
