// Header data, version test and type names that every spring has, whatever its quantities.
#include "model/BaseFeder.h"

#include <charconv>
#include <utility>

#include "i18n/Language.h"
#include "model/BlockReport.h"
#include "support/TextUtil.h"

namespace dodovir {

// The table is indexed by the enum's integer value, so its order must match THeaderField's
// declaration order; reordering one without the other gives wrong file keys. Any value outside
// 0..HeaderFieldCount-1 yields an empty view.
std::string_view HeaderFieldKey(THeaderField field) {
  static constexpr const char* Keys[HeaderFieldCount] = {
      "FIRMA", "ANSPRECH", "STRASSE", "PLZORT", "TEL", "FAX",
      "EMAIL", "KUNDENNR", "REFNR",   "ZEICHNR", "BEMERKUNG"};
  const auto i = static_cast<int>(field);
  return i >= 0 && i < HeaderFieldCount ? Keys[i] : "";
}

// Each case pairs a fixed text id with the German text. The switch has no default, so a value
// outside the enum leaves the label empty.
std::string HeaderFieldLabel(THeaderField field) {
  std::string label;
  switch (field) {
    case THeaderField::Firma: label = Translate(11663, "&Kunde"); break;
    case THeaderField::Ansprech: label = Translate(11666, "&Ansprechpartner"); break;
    case THeaderField::Strasse: label = Translate(11667, "&Straße"); break;
    case THeaderField::PlzOrt: label = Translate(11668, "&PLZ/Ort"); break;
    case THeaderField::Tel: label = Translate(11669, "&Telefon"); break;
    case THeaderField::Fax: label = Translate(11670, "&Fax"); break;
    case THeaderField::EMail: label = Translate(11671, "&E-Mail"); break;
    case THeaderField::KundenNr: label = Translate(11672, "Kunden-&Nr."); break;
    case THeaderField::RefNr: label = Translate(11674, "&Referenz-Nr."); break;
    case THeaderField::ZeichNr: label = Translate(11664, "&Zeichnungs-Nr."); break;
    case THeaderField::Bemerkung: label = Translate(11665, "&Bemerkung"); break;
  }
  // The dialog marks its accelerator keys with "&"; a label elsewhere shows none.
  std::erase(label, '&');
  return label;
}

namespace {

// A version part as an integer; anything that is not wholly a number counts as 0.
int VersionPart(std::string_view text) {
  // from_chars does not skip whitespace, so the text is trimmed first. " 12 " gives 12; "5x" stops
  // before the end and gives 0; an empty part fails and gives 0.
  const std::string trimmed = Trim(text);
  int value = 0;
  const char* first = trimmed.data();
  const char* last = first + trimmed.size();
  auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last) return 0;
  return value;
}

struct TVersion {
  int Major = 0;
  int Minor = 0;
};

// Worked cases: "1.5" gives {1,5}, "2" gives {2,0}, "1.5.3" cuts the minor part at the second dot
// and gives {1,5}, and ".7" gives {0,7}.
TVersion ParseVersion(std::string_view text) {
  const auto dot = text.find('.');
  if (dot == std::string_view::npos) return {VersionPart(text), 0};
  std::string_view minor = text.substr(dot + 1);
  minor = minor.substr(0, minor.find('.'));
  return {VersionPart(text.substr(0, dot)), VersionPart(minor)};
}

}  // namespace

std::string_view FederArtCode(int art) {
  switch (art) {
    case ArtDruck: return "DF";
    case ArtZug: return "ZF";
    case ArtSchenkel: return "SF";
    default: return {};
  }
}

std::string FederArtName(int art) {
  switch (art) {
    case ArtDruck: return Translate(10020, "Druckfeder");
    case ArtZug: return Translate(10021, "Zugfeder");
    case ArtSchenkel: return Translate(10022, "Schenkelfeder");
    default: return {};
  }
}

// Report is a const unique_ptr created here, so it is never replaced while the spring exists.
TBaseFeder::TBaseFeder(std::uint8_t art)
    : Report(std::make_unique<TFederReport>()), FederArt(art) {}

TBaseFeder::~TBaseFeder() = default;

// An out-of-range field returns a reference to a function-local static empty string, so callers
// always receive a valid reference.
const std::string& TBaseFeder::Header(THeaderField field) const {
  static const std::string empty;
  const auto index = static_cast<std::size_t>(field);
  return index < Header_.size() ? Header_[index] : empty;
}

// An out-of-range field is ignored without setting Modified.
void TBaseFeder::SetHeader(THeaderField field, std::string value) {
  const auto index = static_cast<std::size_t>(field);
  if (index >= Header_.size()) return;
  Header_[index] = std::move(value);
  Modified = true;
}

// The comparison is numeric, not textual. With DatVers "1.10" and v "1.5", the minors compare as
// 10 >= 5, which is true. With "2.0" against "1.5", the larger major alone decides.
bool TBaseFeder::VersionAtLeast(std::string_view v) const {
  const TVersion have = ParseVersion(DatVers);
  const TVersion want = ParseVersion(v);
  return have.Major > want.Major || (have.Major == want.Major && have.Minor >= want.Minor);
}

// A spring without quantity cells has no file lines of its own: TFeder reads and writes them.
// The export slots belong to the spring types.
bool TBaseFeder::ReadHeader(int) { return false; }
bool TBaseFeder::ReadBody(int) { return false; }
void TBaseFeder::WriteHeader() {}
void TBaseFeder::WriteBody() {}
void TBaseFeder::WriteKatalogIni(std::vector<std::string>&) {}
void TBaseFeder::WriteCadParams(std::vector<std::string>&) {}
void TBaseFeder::GetShopSearch(std::string&) {}
void TBaseFeder::GetCadConfig(std::string&) {}

// The base type only resets Lastpunkte to 0 after a body has been read.
void TBaseFeder::AfterLoad() { Lastpunkte = 0; }

}  // namespace dodovir
