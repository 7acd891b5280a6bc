// The outside programs read these files with their own fixed expectations: single-byte text,
// CR LF, the CAD start file's head word for word.
#include "calc/common/HandOff.h"

#include <cstdint>
#include <filesystem>
#include <vector>

#include "i18n/Language.h"
#include "model/CellIndex.h"
#include "model/Feder.h"
#include "support/AtomicFile.h"
#include "support/Cp1252.h"
#include "support/NumberText.h"

namespace dodovir {

namespace {

// The platform's preferred separator: '\\' on Windows, '/' elsewhere.
constexpr char Separator = std::filesystem::path::preferred_separator;

// Each line, the last one included, ends with CR LF; an empty list gives an empty text.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The error details are dropped, so callers learn only whether the write succeeded.
bool WriteBytes(const std::string& path, std::string_view bytes) {
  TFileError error;
  return WriteFileAtomically(path, bytes, error);
}

// Windows-1252 bytes; what has no byte there becomes a character reference, which the CAD
// program's XML reader turns back into the character.
std::string ToCp1252Xml(std::string_view utf8) {
  std::string bytes;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t start = pos;
    char32_t cp = 0;
    // A sequence that does not decode becomes '?', so the output stays single-byte.
    if (!DecodeUtf8(utf8, pos, cp)) {
      bytes += '?';
      continue;
    }
    const std::string_view character = utf8.substr(start, pos - start);
    // A character that Windows-1252 cannot hold is written as its decimal code point, so code
    // point 8800 becomes "&#8800;".
    if (FitsCp1252(character))
      bytes += Utf8ToCp1252(character);
    else
      bytes += "&#" + std::to_string(static_cast<std::uint32_t>(cp)) + ";";
  }
  return bytes;
}

// The value goes between double quotes, so only '&', '<' and '"' are escaped; every other byte,
// '>' included, is copied as it is.
std::string XmlAttribute(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// English gives 100 and French 109; any other code, an unknown one too, gives the German line with
// 106. These are the same numbers that OnlineCadUrl sends as "la".
std::string GuiLanguageLine(int languageCode) {
  if (languageCode == LangEnglish)
    return "<guiLanguage value=\"100\"/>   <!-- GUI läuft in englisch -->";
  if (languageCode == LangFrench)
    return "<guiLanguage value=\"109\"/>   <!-- GUI läuft in französisch -->";
  return "<guiLanguage value=\"106\"/>   <!-- GUI läuft in deutsch -->";
}

// Adds the platform separator unless the directory is empty or already ends in it or in '/'. On
// Windows "C:\cad" becomes "C:\cad\"; an empty directory stays empty and leaves the model path
// relative.
std::string WithSeparator(std::string dir) {
  if (!dir.empty() && dir.back() != Separator && dir.back() != '/') dir += Separator;
  return dir;
}

std::string_view ShopPath(int federArt) {
  switch (federArt) {
    case ArtDruck:
      return "/Druckfedern/DruckfedernSuche.aspx";
    case ArtZug:
      return "/Zugfedern/ZugfedernSuche.aspx";
    case ArtSchenkel:
      return "/Schenkelfedern/SchenkelfedernSuche.aspx";
    default:
      return "/Zwischenmenu.aspx";
  }
}

// These paths always use '/', whatever the platform, unlike the local paths that CadModelFile
// builds with Separator.
std::string_view OnlineModel(int federArt) {
  switch (federArt) {
    case ArtDruck:
      return "Druckfedern/Druckfeder_configfrei.cc3";
    case ArtZug:
      return "Zugfedern/Zugfeder_configfrei.cc3";
    case ArtSchenkel:
      return "Schenkelfeder/Schenkel_configfrei.cc3";
    default:
      return {};
  }
}

}  // namespace

// The catalogue text is converted to Windows-1252 as a whole, without the character references
// that ToCp1252Xml writes.
bool WriteCatalogueFile(TBaseFeder& spring, const std::string& path) {
  std::vector<std::string> lines;
  spring.WriteKatalogIni(lines);
  return WriteBytes(path, Utf8ToCp1252(Lines(lines)));
}

// On Windows a compression spring gives "CAD\Druckfedern\Druckfeder_configfrei.cc3". Other types
// give an empty path, which WriteCadStartFile treats as failure.
std::string CadModelFile(int federArt) {
  const auto join = [](const char* folder, const char* file) {
    return std::string("CAD") + Separator + folder + Separator + file;
  };
  switch (federArt) {
    case ArtDruck:
      return join("Druckfedern", "Druckfeder_configfrei.cc3");
    case ArtZug:
      return join("Zugfedern", "Zugfeder_configfrei.cc3");
    case ArtSchenkel:
      return join("Schenkelfeder", "Schenkel_configfrei.cc3");
    default:
      return {};
  }
}

bool WriteCadStartFile(TBaseFeder& spring, const std::string& path, const std::string& cadDir,
                       int languageCode) {
  const std::string model = CadModelFile(spring.FederArt);
  // A spring of an unknown type writes no file.
  if (model.empty()) return false;
  // These head lines go out word for word. Since the param list is declared with order="true", the
  // CAD program matches parameters by position, so WriteCadParams must give them in the model's
  // order.
  std::vector<std::string> lines = {
      R"(<?xml version="1.0" encoding="ISO-8859-1"?>)",
      "<!--===============================================================================",
      "Qorm GUI format 1.0",
      "=================================================================================-->",
      "<StartOptions>",
      "<gui>",
      "<common>",
      GuiLanguageLine(languageCode),
      R"(<startType value="1"/>   <!-- 1 = Start mit parametrisiertem Model -->)",
      "</common>",
      "<part model=\"" + XmlAttribute(WithSeparator(cadDir) + model) + "\">",
      "<!--",
      R"("nLang" = Sprache für die Parametrik (optional, nur wenn "guiLanguage" ungleich "nLang"))",
      R"("model" = absoluter Pfad zur Modeldatei)",
      "-->",
      R"(<paramlist order="true">   <!-- Reihenfolge der Parameter MUSS stimmen! -->)",
      "<!--",
      "Ist die Reihenfolge der Modelparameter (Antworten) korrekt?",
      R"(order="false":)",
      "   Reihenfolge ist beliebig",
      R"(   "name" muss angegeben werden)",
      R"(order="true":)",
      "   Reihenfolge der Parameter MUSS stimmen!",
      R"(   "name" kann entfallen)",
      "-->",
  };
  std::vector<std::string> params;
  spring.WriteCadParams(params);
  lines.insert(lines.end(), params.begin(), params.end());
  // The empty last entry makes the file end with one more CR LF after "</StartOptions>".
  for (const char* tail : {"</paramlist>", "</part>", "</gui>", "</StartOptions>", ""})
    lines.emplace_back(tail);
  return WriteBytes(path, ToCp1252Xml(Lines(lines)));
}

std::string ShopSearchUrl(TBaseFeder& spring, int languageCode) {
  std::string search;
  spring.GetShopSearch(search);
  // The search text is appended exactly as GetShopSearch produced it. The language parameter is 1
  // for English, 33 for French and 49 for anything else.
  std::string url = std::string(ShopAddress) + std::string(ShopPath(spring.FederArt));
  url += languageCode == LangEnglish  ? "?lang=1"
         : languageCode == LangFrench ? "?lang=33"
                                      : "?lang=49";
  return url + "&search=" + search;
}

std::string OnlineCadUrl(TBaseFeder& spring, int languageCode) {
  std::string config;
  spring.GetCadConfig(config);
  std::string url = OnlineCadAddress;
  url += languageCode == LangEnglish  ? "?la=100"
         : languageCode == LangFrench ? "?la=109"
                                      : "?la=106";
  url += "&plistorder=true&partmodel=" + std::string(OnlineModel(spring.FederArt));
  return url + "&paramvalues=" + config;
}

// remove_filename keeps the trailing separator: "/opt/app/prog" gives "/opt/app/". A path without
// a directory gives an empty string.
std::string ProgramDirectoryOf(const std::string& programPath) {
  return std::filesystem::path(programPath).remove_filename().string();
}

bool AsksEinbaulaenge(const TBaseFeder& spring) {
  return spring.FederArt == ArtDruck || spring.FederArt == ArtZug;
}

// A torsion spring proposes its Alpha cell. The other types propose the installed length when it
// is non-zero, and L0 otherwise.
double EinbaulaengeProposal(const TFeder& spring) {
  if (spring.FederArt == ArtSchenkel) return spring.Val(Cell::Schenkel::Alpha);
  return spring.Einbaulaenge != 0 ? spring.Einbaulaenge : spring.Val(Cell::L0);
}

// Commas become points, so "12,5" and "12.5" both read 12.5. Negative values and NaN fail the
// `read >= 0` test; on failure `value` keeps its old content.
bool ReadEinbaulaenge(std::string_view text, double& value) {
  std::string point(text);
  for (char& c : point)
    if (c == ',') c = '.';
  double read = 0;
  if (!TryStrToFloatDec(point, '.', read) || !(read >= 0)) return false;
  value = read + 0.0;  // "-0" is read as 0, not as a negative zero that prints "-0.00"
  return true;
}

}  // namespace dodovir
