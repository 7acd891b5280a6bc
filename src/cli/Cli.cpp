// Options common to all commands, the language switch and the dispatch to a command.
#include "cli/Cli.h"

#include "i18n/Language.h"
#include "model/LanguageChange.h"
#include "model/Trace.h"
#include "support/NumberText.h"

#ifndef DODOVIR_VERSION
#define DODOVIR_VERSION "0"
#endif

namespace dodovir {

namespace {

// Builds a fresh list on every call. Its order is the order of the help listing, and because
// RunCli stops at the first match, an earlier area wins if two areas use the same name.
std::vector<TCliCommand> AllCommands() {
  std::vector<TCliCommand> all;
  for (const auto& c : ListingCommands()) all.push_back(c);
  for (const auto& c : FileCommands()) all.push_back(c);
  for (const auto& c : DesignCommands()) all.push_back(c);
  for (const auto& c : CalcCommands()) all.push_back(c);
  for (const auto& c : EyeCommands()) all.push_back(c);
  for (const auto& c : ReportCommands()) all.push_back(c);
  for (const auto& c : PageCommands()) all.push_back(c);
  for (const auto& c : BatchCommands()) all.push_back(c);
  return all;
}

void PrintHelp(std::ostream& out) {
  out << "Usage: dodovir-cli [--lang de|en|fr] [--trace] COMMAND [ARGUMENTS...]\n"
         "       dodovir-cli --version | --help\n\n"
         "Commands:\n";
  for (const auto& c : AllCommands()) out << "  " << c.Synopsis << '\n';
  out << "\nGerman is the default language; numbers use a decimal comma in German and French.\n"
         "--trace (or DODOVIR_TRACE=1) writes the calculation trace to DODOVIR.LOG.\n";
}

// Loads the language and renames what carries translated names. A language the translation file
// cannot give falls back to German as a whole, headings and decimal comma included, with a notice.
void ApplyLanguage(TCliContext& ctx, const std::string& lngFile) {
  TLanguage& t = Translations();
  t.SetFileName(lngFile);
  t.Select(ctx.Language);
  // German is the fallback itself and is not checked. For any other choice, the language the file
  // actually selected is compared with the one asked for.
  if (ctx.Language != LangGerman && t.CurrentLanguage() != ctx.Language) {
    ctx.Err << "dodovir-cli: " << lngFile << " gives no texts in this language; using German\n";
    ctx.Language = LangGerman;
  }
  // Set after the fallback, so a failed French run also ends up with a decimal comma.
  ctx.DecimalChar = ctx.Language == LangEnglish ? '.' : ',';
  RefreshProgramTexts();
}

}  // namespace

std::string CliText(const TCliContext& ctx, const char* de, const char* en, const char* fr) {
  // Any language code other than English or French gets the German text.
  return ctx.Language == LangEnglish ? en : ctx.Language == LangFrench ? fr : de;
}

std::string CliNumber(const TCliContext& ctx, double value, int decimals) {
  return FloatToStrDecTrim(value, decimals, ctx.DecimalChar);
}

std::string CliYesNo(bool value) {
  return value ? Translate(13005, "Ja") : Translate(13006, "Nein");
}

bool TCommandArgs::Has(const std::string& flag) const {
  for (const auto& f : Flags)
    if (f == flag) return true;
  return false;
}

std::string TCommandArgs::Option(const std::string& name) const {
  for (const auto& [k, v] : Options)
    if (k == name) return v;
  return {};
}

TCommandArgs ParseCommandArgs(const std::vector<std::string>& args,
                              const std::vector<std::string>& flags,
                              const std::vector<std::string>& options) {
  TCommandArgs r;
  auto known = [](const std::vector<std::string>& list, const std::string& a) {
    for (const auto& x : list)
      if (x == a) return true;
    return false;
  };
  // Arguments are matched exactly and in order, and the first error stops the parse with what was
  // gathered so far. An option takes the next argument as its value even if it starts with '-'. A
  // lone "-" counts as positional because of the size check.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (known(flags, a)) {
      r.Flags.push_back(a);
    } else if (known(options, a)) {
      if (i + 1 >= args.size()) {
        r.Error = a + " needs a value";
        return r;
      }
      r.Options.emplace_back(a, args[++i]);
    } else if (a.size() > 1 && a[0] == '-') {
      r.Error = "unknown option '" + a + "'";
      return r;
    } else {
      r.Positional.push_back(a);
    }
  }
  return r;
}

int UsageError(TCliContext& ctx, const std::string& message) {
  ctx.Err << "dodovir-cli: " << message << " (see dodovir-cli --help)\n";
  return ExitUsage;
}

int RunCli(const std::vector<std::string>& args, const std::string& lngFile, std::ostream& out,
           std::ostream& err) {
  // The context starts out German with a decimal comma until --lang or the fallback changes it.
  TCliContext ctx{out, err};
  std::size_t i = 0;
  // Global options are read only up to the first argument that does not start with '-'. That
  // argument is taken as the command name, and everything after it belongs to the command.
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      PrintHelp(out);
      return ExitOk;
    }
    if (a == "--version") {
      out << "dodovir-cli " << DODOVIR_VERSION << '\n';
      return ExitOk;
    }
    if (a == "--trace") {
      // Tracing is switched on at once, before the command is even known.
      SetTraceOn(true);
      continue;
    }
    if (a == "--lang" || a.rfind("--lang=", 0) == 0) {
      std::string value;
      if (a == "--lang") {
        if (i + 1 >= args.size()) return UsageError(ctx, "--lang needs one of de, en, fr");
        value = args[++i];
      } else {
        // Skips the seven characters of "--lang=", so "--lang=fr" gives "fr"; "--lang=" alone
        // gives an empty value, which is refused below.
        value = a.substr(7);
      }
      if (value == "de")
        ctx.Language = LangGerman;
      else if (value == "en")
        ctx.Language = LangEnglish;
      else if (value == "fr")
        ctx.Language = LangFrench;
      else
        return UsageError(ctx, "unknown language '" + value + "': use de, en or fr");
      continue;
    }
    if (a.size() > 1 && a[0] == '-') return UsageError(ctx, "unknown option '" + a + "'");
    break;
  }
  // Reached when the arguments held only global options, or none at all.
  if (i >= args.size()) return UsageError(ctx, "no command given");

  const std::string& name = args[i];
  for (const auto& c : AllCommands()) {
    if (name != c.Name) continue;
    // The translation file is loaded only once a command has matched. Help, version and usage
    // errors therefore never read it, and the language has to be applied before the command runs.
    ApplyLanguage(ctx, lngFile);
    return c.Run(ctx,
                 std::vector<std::string>(args.begin() + static_cast<long>(i) + 1, args.end()));
  }
  return UsageError(ctx, "unknown command '" + name + "'");
}

}  // namespace dodovir
