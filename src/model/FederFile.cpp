// The spring file and clipboard text as a whole: building and parsing the line list, loading and
// saving it as Windows-1252, and the probes that learn a spring's type first.
#include "model/FederFile.h"

#include <exception>
#include <filesystem>
#include <utility>

#include "i18n/Language.h"
#include "model/Feder.h"
#include "model/Platform.h"
#include "support/Cp1252.h"
#include "support/TextUtil.h"

namespace dodovir {

namespace {

// At most this many problems are kept word for word. AddReadProblem folds every further one into a
// single trailing summary line, so the list never holds more than 31 entries.
constexpr std::size_t MaxShownProblems = 30;

// Why a file could not be read, in words a person can act on.
std::string LoadErrorText(const std::string& name, const TFileError& error) {
  // Each failure kind of the limited read gets its own sentence. Kinds without a case of their
  // own, including a failure to open, fall to the default text, which adds the reason.
  switch (error.Kind) {
    case TFileErrorKind::NoName: return Translate(14000, "Kein Dateiname angegeben.");
    case TFileErrorKind::NotFound:
      return FormatText(Translate(14002, "Die Datei „%1“ wurde nicht gefunden."), {name});
    case TFileErrorKind::NotAFile:
      return FormatText(Translate(14005, "„%1“ ist keine Datei."), {name});
    case TFileErrorKind::TooLarge:
      // The message gives both the file's size and the limit MaxSpringFileBytes (1 << 20 = 1048576
      // bytes), so the user sees how far over the limit the file is.
      return FormatText(
          Translate(14006, "Die Datei „%1“ ist zu groß (%2 Bytes, Federdateien höchstens %3)."),
          {name, std::to_string(error.Size), std::to_string(MaxSpringFileBytes)});
    case TFileErrorKind::Read:
      return FormatText(Translate(14004, "Die Datei „%1“ kann nicht gelesen werden: %2"),
                        {name, error.Reason});
    default:
      return FormatText(Translate(14003, "Die Datei „%1“ kann nicht geöffnet werden: %2"),
                        {name, error.Reason});
  }
}

// Why a file could not be saved.
std::string SaveErrorText(const std::string& name, const TFileError& error) {
  // ReadOnly, NotFound and NotAFile return a whole sentence at once. The other kinds only name the
  // step that failed, and the shared sentence at the end wraps that step.
  std::string step;
  switch (error.Kind) {
    case TFileErrorKind::ReadOnly:
      return FormatText(Translate(14021, "Die Datei „%1“ ist schreibgeschützt."), {name});
    case TFileErrorKind::NotFound:
      return FormatText(Translate(14022, "Der Ordner für „%1“ wurde nicht gefunden."),
                        {name});
    case TFileErrorKind::NotAFile:
      return FormatText(Translate(14005, "„%1“ ist keine Datei."), {name});
    case TFileErrorKind::Create:
      step = Translate(14027, "die temporäre Datei kann nicht angelegt werden");
      break;
    case TFileErrorKind::Write: step = Translate(14028, "das Schreiben ist fehlgeschlagen"); break;
    case TFileErrorKind::Sync:
      step = Translate(14029, "das Sichern auf den Datenträger ist fehlgeschlagen");
      break;
    // Any kind not listed here is reported as a failure to replace the old file.
    default: step = Translate(14030, "die alte Datei kann nicht ersetzt werden"); break;
  }
  // The reason is added in parentheses only when the file layer gave one.
  if (!error.Reason.empty()) step += " (" + error.Reason + ")";
  return FormatText(Translate(14023, "Die Datei „%1“ kann nicht gespeichert werden: %2"),
                    {name, step});
}

}  // namespace

// Worked examples: "A\r\nB\nC" gives "A", "B", "C". "A\r\n" gives only "A", because after the last
// break begin equals the size. "A\n\nB" gives "A", "", "B", since an empty line between two breaks
// is kept. An empty text gives no lines.
std::vector<std::string> SplitFileText(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t begin = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(begin, i - begin));
    // A CR directly followed by LF is one line end. Skipping the LF here stops it from closing an
    // extra empty line.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    begin = i + 1;
  }
  // A last line without a line end is still taken.
  if (begin < text.size()) lines.emplace_back(text.substr(begin));
  return lines;
}

// --- TBaseFeder: the text as a whole ------------------------------------------------------------

void TBaseFeder::AddReadProblem(std::string text) {
  // While fewer than 30 problems are stored, each text is kept as it is.
  if (ReadProblems.size() < MaxShownProblems) {
    ReadProblems.push_back(std::move(text));
    return;
  }
  // A damaged file can hold thousands of bad lines; one summary line stands for the rest.
  ++HiddenProblems_;
  const std::string more =
      FormatText(Translate(14016, "… und %1 weitere Probleme."), {std::to_string(HiddenProblems_)});
  // The first hidden problem appends the summary as entry 31. Each later one overwrites that same
  // last entry with the raised count, so the 35th problem leaves the count at 5.
  if (HiddenProblems_ == 1) {
    ReadProblems.push_back(more);
  } else {
    ReadProblems.back() = more;
  }
}

// Every line, the last included, is followed by CR LF. Lines without breaks therefore split back
// into the same lines.
std::string TBaseFeder::FileText() const {
  std::string text;
  for (const std::string& line : FileLines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

// FileLines is rebuilt from nothing: "*HEADER*", the header lines, "*BODY*", then the body lines.
// The writers append "*HEND*" and "*BEND*" themselves. An exception from either writer becomes
// false.
bool TBaseFeder::BuildText() {
  try {
    FileLines.clear();
    FileLines.emplace_back("*HEADER*");
    WriteHeader();
    FileLines.emplace_back("*BODY*");
    WriteBody();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Each parse starts with an empty problem list and a hidden count of 0, so the summary line counts
// only this parse.
bool TBaseFeder::ParseText(bool headerOnly) {
  ReadProblems.clear();
  HiddenProblems_ = 0;
  bool ok = false;
  if (FileLines.empty()) {
    AddReadProblem(Translate(14007, "Die Federdaten sind leer."));
  } else {
    std::size_t header = 0;
    while (header < FileLines.size() && !SameText(Trim(FileLines[header]), "*HEADER*")) ++header;
    if (header == FileLines.size()) {
      AddReadProblem(
          Translate(14008, "Die Zeile „*HEADER*“ fehlt; der Text ist keine Federdatei."));
    } else {
      // ReadHeader starts on the line after the marker. The body is read only after a header that
      // read fully, and the type probes (headerOnly) stop after the header.
      ok = ReadHeader(static_cast<int>(header + 1));
      if (ok && !headerOnly) {
        std::size_t body = header + 1;
        while (body < FileLines.size() && !SameText(Trim(FileLines[body]), "*BODY*")) ++body;
        // Without a body the header's result stands and the cells keep their defaults.
        if (body < FileLines.size()) {
          ok = ReadBody(static_cast<int>(body + 1));
          // AfterLoad runs whatever ReadBody returned, so a body with problems still has its load
          // points set up.
          AfterLoad();
        }
      }
    }
  }
  // A failed parse forgets the file name, so a later Save goes through SaveAs instead of writing
  // over the file that did not read.
  if (!ok) FileName.clear();
  return ok;
}

bool TBaseFeder::LoadFile(const std::string& name, bool headerOnly) {
  ReadProblems.clear();
  HiddenProblems_ = 0;
  FileName = name;
  std::string bytes;
  TFileError error;
  // Files larger than MaxSpringFileBytes are refused before they are read. On failure, error holds
  // the kind and reason that LoadErrorText turns into words.
  bool ok = ReadFileLimited(name, MaxSpringFileBytes, bytes, error);
  if (!ok) {
    AddReadProblem(LoadErrorText(name, error));
  } else {
    // The file's Windows-1252 bytes are converted to UTF-8 before splitting, so the parsers and
    // problem texts work on UTF-8.
    FileLines = SplitFileText(Cp1252ToUtf8(bytes));
    ok = ParseText(headerOnly);
  }
  // As after a failed save, the spring is left without a file name and marked Modified.
  if (!ok) {
    FileName.clear();
    Modified = true;
  }
  return ok;
}

bool TBaseFeder::SaveFile(const TWriteStepHook& hook) {
  // LastSaveError holds the reason for the most recent failed save and is empty after a success.
  LastSaveError.clear();
  bool ok = false;
  if (FileName.empty()) {
    LastSaveError = Translate(14020, "Die Feder hat noch keinen Dateinamen.");
  } else if (!BuildText()) {
    LastSaveError = Translate(14025, "Der Text der Federdatei kann nicht erstellt werden.");
  } else {
    bool lossless = true;
    // Characters the code page lacks would be written as '?'. lossless reports whether that
    // happened.
    const std::string bytes = Utf8ToCp1252(FileText(), '?', &lossless);
    TFileError error;
    if (!lossless) {
      // The writers escape what the code page lacks; a gap there must not cost the user text.
      LastSaveError = Translate(14026, "Der Text enthält Zeichen, die die Datei nicht aufnimmt.");
    } else if (!WriteFileAtomically(FileName, bytes, error, hook)) {
      LastSaveError = SaveErrorText(FileName, error);
    } else {
      ok = true;
    }
  }
  // After a failure the spring is not where FileName says, so closing must still ask.
  Modified = !ok;
  return ok;
}

bool TBaseFeder::Save(IFileDialog& dialog) {
  if (FileName.empty()) return SaveAs(dialog);
  // Save updates only the change date. SaveAs also resets the creation date.
  Geaendert = Now();
  return SaveFile();
}

bool TBaseFeder::SaveAs(IFileDialog& dialog) {
  TFileDialogOptions options;
  options.Title = Translate(10003, "Feder speichern unter ...");
  options.Filter = Translate(10001, "Federdateien|*.tvf|Alle Dateien|*.*");
  options.DefaultExt = "tvf";
  // The dialog opens in the current file's folder with its name preselected.
  if (!FileName.empty()) {
    const std::filesystem::path path(FileName);
    options.Folder = path.parent_path().string();
    options.FileName = path.filename().string();
  }
  const std::optional<std::string> chosen = dialog.Execute(options);
  // A cancelled dialog or an empty name saves nothing and leaves FileName unchanged.
  if (!chosen || chosen->empty()) return false;
  FileName = *chosen;
  // A new name counts as a new file, so the creation date and change date are both set to the same
  // moment.
  Erstellt = Now();
  Geaendert = Erstellt;
  return SaveFile();
}

bool TBaseFeder::CopyToClipboard(IClipboard& clipboard) {
  // The clipboard gets the same CR LF text a file would hold, taken before the Windows-1252
  // conversion.
  if (!BuildText()) return false;
  clipboard.SetText(FileText());
  return true;
}

// --- probes -------------------------------------------------------------------------------------

std::uint8_t SpringTypeOfFile(const std::string& fileName, std::vector<std::string>* problems) {
  // FederArt is returned as ReadHeader left it, even when other header problems made Loaded false.
  const TFeder probe(FromFile, fileName);
  if (problems != nullptr) *problems = probe.ReadProblems;
  return probe.FederArt;
}

std::uint8_t TClipboardFeder::ReadClipboard(IClipboard& clipboard) {
  // Without text on the clipboard, an empty text is passed, which the check below turns into
  // ArtNone.
  return ReadClipboard(clipboard.HasText() ? clipboard.Text() : std::string());
}

std::uint8_t TClipboardFeder::ReadClipboard(std::string_view text) {
  Lines.clear();
  FederArt = ArtNone;
  // Whatever else lies on the clipboard, a spring text is as small as a spring file.
  if (text.empty() || text.size() > MaxSpringFileBytes) return FederArt;
  Lines = SplitFileText(text);
  // The probe parses only the header. Lines stays in this object for the caller to paste into a
  // spring of the learned type.
  const TFeder probe(FromClipboard, Lines);
  FederArt = probe.FederArt;
  return FederArt;
}

}  // namespace dodovir
