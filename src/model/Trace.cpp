// The trace switch, its lines and the log file "DODOVIR.LOG".
#include "model/Trace.h"

#include <cstdlib>
#include <filesystem>

#include "model/BaseFeder.h"
#include "support/AtomicFile.h"
#include "support/DateTime.h"
#include "support/WritableDir.h"

namespace dodovir {

std::string TraceTitle(int art, std::string_view step) {
  // Example: ArtZug with "Voreingabe" gives "*** Zugfeder, Voreingabe". Any other art value gives
  // an empty string.
  const char* type = art == ArtDruck ? "Druckfeder"
                     : art == ArtZug ? "Zugfeder"
                     : art == ArtSchenkel ? "Schenkelfeder"
                                          : nullptr;
  if (type == nullptr) return {};
  return std::string("*** ") + type + ", " + std::string(step);
}

namespace {
bool& Switch() {
  // This is a function-local static, so the switch keeps its value across calls and starts off.
  static bool on = false;
  return on;
}

std::vector<std::string>& Lines() {
  // This is the one buffer shared by TraceStart, TraceAdd, TraceLines and TraceSave.
  static std::vector<std::string> lines;
  return lines;
}
}  // namespace

bool TraceOn() { return Switch(); }
void SetTraceOn(bool on) { Switch() = on; }

void InitTraceFromEnvironment() {
  const char* value = std::getenv("DODOVIR_TRACE");
  if (value && std::string_view(value) == "1") SetTraceOn(true);
}

void TraceStart(std::string_view text) {
  if (!TraceOn()) return;
  Lines().clear();
  TraceAdd(text);
}

void TraceAdd(std::string_view text) {
  if (!TraceOn()) return;
  // Reading the clock once gives the date and the time of the same instant. Two reads could
  // straddle midnight.
  const TDateTime now = Now();
  std::string line = FormatDateTime("DD.MM.YYYY", now);
  line += '\t';
  line += FormatDateTime("HH:NN:SS", now);
  line += '\t';
  line += text;
  Lines().push_back(std::move(line));
}

const std::vector<std::string>& TraceLines() { return Lines(); }

void TraceSave() {
  // The switch is tested first, so WritableDir is not consulted while tracing is off.
  if (TraceOn()) TraceSave(WritableDir());
}

void TraceSave(const std::string& directory) {
  if (!TraceOn()) return;
  std::string bytes;
  // Every line, the last included, ends in '\n'. With no lines, an empty file is written.
  for (const std::string& line : Lines()) (bytes += line) += '\n';
  TFileError ignored;  // a log that cannot be written is skipped
  // Joining with std::filesystem::path gives one separator whether or not `directory` ends in one.
  WriteFileAtomically((std::filesystem::path(directory) / "DODOVIR.LOG").string(), bytes, ignored);
}

}  // namespace dodovir
