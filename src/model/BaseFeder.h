// The root of every spring: file, header data and messages, and the first nine virtual slots.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/LinkList.h"
#include "model/Messages.h"
#include "support/DateTime.h"

namespace dodovir {

enum TFederArt : std::uint8_t { ArtNone = 0, ArtDruck = 1, ArtZug = 2, ArtSchenkel = 3 };

// The eleven header texts, in file order.
enum class THeaderField {
  Firma, Ansprech, Strasse, PlzOrt, Tel, Fax, EMail, KundenNr, RefNr, ZeichNr, Bemerkung
};
constexpr int HeaderFieldCount = 11;

// "DF", "ZF", "SF" for the types 1..3; empty for 0 and anything else.
std::string_view FederArtCode(int art);
// "Druckfeder", "Zugfeder", "Schenkelfeder" in the current language; empty for 0.
std::string FederArtName(int art);

class TBaseFeder : public TListNode {
public:
  explicit TBaseFeder(std::uint8_t art);
  ~TBaseFeder() override;

  TMeldungen Meldungen;
  std::vector<std::string> FileLines;
  bool Loaded = false;
  bool Modified = false;
  std::uint8_t FederArt = ArtNone;
  std::string FileName;
  std::string DatVers = "1.5";
  std::string DateiName;
  TDateTime Erstellt = 0;
  TDateTime Geaendert = 0;
  double Einbaulaenge = 0;
  std::string EinbauLabel;
  std::uint8_t Lastpunkte = 0;
  std::string ParamSep = "|";

  const std::string& Header(THeaderField field) const;
  // Stores the value and sets Modified.
  void SetHeader(THeaderField field, std::string value);

  // True when DatVers is at least `v` (major.minor as two integers; a missing or non-numeric
  // part counts as 0).
  bool VersionAtLeast(std::string_view v) const;

  // Slots 0..8.
  virtual bool ReadHeader(int startLine);
  virtual bool ReadBody(int startLine);
  virtual void WriteHeader();
  virtual void WriteBody();
  virtual void WriteKatalogIni(std::vector<std::string>& lines);
  virtual void WriteCadParams(std::vector<std::string>& lines);
  virtual void GetShopSearch(std::string& value);
  virtual void GetCadConfig(std::string& value);
  virtual void AfterLoad();

private:
  std::array<std::string, HeaderFieldCount> Header_;
};

}  // namespace dodovir
