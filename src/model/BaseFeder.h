// The root of every spring: file, header data and messages, and the first nine virtual slots.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/LinkList.h"
#include "model/Messages.h"
#include "support/AtomicFile.h"
#include "support/DateTime.h"

namespace dodovir {

class IClipboard;
class IFileDialog;
class TFederReport;

enum TFederArt : std::uint8_t { ArtNone = 0, ArtDruck = 1, ArtZug = 2, ArtSchenkel = 3 };

// The eleven header texts, in file order.
enum class THeaderField {
  Firma, Ansprech, Strasse, PlzOrt, Tel, Fax, EMail, KundenNr, RefNr, ZeichNr, Bemerkung
};
constexpr int HeaderFieldCount = 11;

// The file key of a header text: "FIRMA", "ANSPRECH", ..., "BEMERKUNG".
std::string_view HeaderFieldKey(THeaderField field);
// The label of a header text in the current language, as the header data dialog names it.
std::string HeaderFieldLabel(THeaderField field);

// "DF", "ZF", "SF" for the types 1..3; empty for 0 and anything else.
std::string_view FederArtCode(int art);
// "Druckfeder", "Zugfeder", "Schenkelfeder" in the current language; empty for 0.
std::string FederArtName(int art);

class TBaseFeder : public TListNode {
public:
  explicit TBaseFeder(std::uint8_t art);
  ~TBaseFeder() override;

  // The result report, rebuilt by BuildReport; it lives exactly as long as the spring.
  const std::unique_ptr<TFederReport> Report;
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
  // Why the last read failed, one text per problem, for the user; cleared by every read.
  std::vector<std::string> ReadProblems;
  // Why the last save failed; empty after a successful one.
  std::string LastSaveError;

  const std::string& Header(THeaderField field) const;
  // Stores the value and sets Modified.
  void SetHeader(THeaderField field, std::string value);

  // True when DatVers is at least `v` (major.minor as two integers; a missing or non-numeric
  // part counts as 0).
  bool VersionAtLeast(std::string_view v) const;

  // FileLines := "*HEADER*", WriteHeader, "*BODY*", WriteBody; false if anything failed.
  bool BuildText();
  // Reads FileLines: the header, and unless `headerOnly` the body and AfterLoad. On false
  // FileName is cleared and ReadProblems says why.
  bool ParseText(bool headerOnly);
  // FileName := name, then reads the file (Windows-1252, at most MaxSpringFileBytes) and parses
  // it. On false FileName is empty, Modified is set and ReadProblems says why.
  bool LoadFile(const std::string& name, bool headerOnly);
  // BuildText, then replaces the file FileName without ever leaving it half-written. On success
  // Modified is cleared; on failure Modified is set, LastSaveError says why and the previous
  // file is untouched. `hook` lets tests fail a step of the write.
  bool SaveFile(const TWriteStepHook& hook = {});
  // Unnamed spring: SaveAs; else Geaendert := now, then SaveFile.
  bool Save(IFileDialog& dialog);
  // Asks for a name (preset from FileName); on confirmation FileName := it, Erstellt and
  // Geaendert := now, then SaveFile. False when cancelled.
  bool SaveAs(IFileDialog& dialog);
  // BuildText, then the whole text on the clipboard, replacing what it held.
  bool CopyToClipboard(IClipboard& clipboard);
  // FileLines as the file and the clipboard carry them: CR LF after every line, the last too.
  std::string FileText() const;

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

protected:
  // Appends a read problem; after a few dozen the rest are only counted, in one last line.
  void AddReadProblem(std::string text);

  // Read directly by ReadHeader: a spring just read is not modified.
  std::array<std::string, HeaderFieldCount> Header_;

private:
  int HiddenProblems_ = 0;
};

}  // namespace dodovir
