// One spring file of a batch re-check: read, recalculated, optionally saved back, and the
// results the batch lists for it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace dodovir {

class TFeder;

enum class TBatchStatus {
  Ok,          // read and calculated to the end (possibly with messages)
  Incomplete,  // read, but the calculation stopped early
  Unreadable,  // the file could not be read as a spring
  SaveFailed,  // recalculated, but writing it back failed
};

// "ok", "incomplete", "unreadable", "save-failed".
const char* BatchStatusName(TBatchStatus status);

// The result columns, in output order. Torsion springs give Lk0 as L0 and cMa as the rate; the
// ratios are the stress over the admissible stress at load point 2, n and (compression) c.
enum TBatchResult { ResD, ResDm, ResL0, ResN, ResRate, ResRatio2, ResRatioN, ResRatioC };
constexpr int BatchResultCount = 8;
// "d", "D", "L0", "n", "rate", "ratio2", "ration", "ratioc".
extern const char* const BatchResultNames[BatchResultCount];

struct TBatchRow {
  std::string Path;
  int Type = 0;  // 1..3; 0 when the file did not read
  TBatchStatus Status = TBatchStatus::Unreadable;
  std::string Reason;  // why it did not read or did not save
  std::vector<int> Messages;
  std::array<std::optional<double>, BatchResultCount> Results{};  // empty where the type has none
};

// The results of a calculated spring, in the columns above.
std::array<std::optional<double>, BatchResultCount> BatchResults(const TFeder& f);

struct TBatchOptions {
  bool Write = false;          // save each recalculated spring back to its file
  std::string NotASpringFile;  // the reason when the loader gives none
};

// Reads, recalculates and (with Write) saves one file. Never throws; safe to run on several
// threads at once while the trace is off and no language change runs.
TBatchRow RecheckSpringFile(const std::string& path, const TBatchOptions& options);

}  // namespace dodovir
