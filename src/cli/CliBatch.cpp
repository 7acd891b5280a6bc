// dodovir-cli batch: re-checks whole archives of spring files on several threads.
//
// A calculation and a load touch only their own spring and read the program-wide tables
// (translations, materials, eye shapes, message texts), which RunCli builds before any command
// runs and nothing changes during a batch. The one shared thing they write is the trace, so it
// stays off while the threads run.
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <iostream>
#include <sstream>
#include <system_error>
#include <thread>

#include "cli/BatchOutput.h"
#include "cli/BatchRow.h"
#include "cli/Cli.h"
#include "cli/SpringArchive.h"
#include "model/Trace.h"
#include "support/AtomicFile.h"
#include "support/NumberText.h"

namespace dodovir {

namespace {

// Switches the trace off for the lifetime of the batch and back on afterwards.
class TTracePause {
 public:
  TTracePause() : Was_(TraceOn()) { SetTraceOn(false); }
  ~TTracePause() { SetTraceOn(Was_); }
  TTracePause(const TTracePause&) = delete;
  TTracePause& operator=(const TTracePause&) = delete;
  bool Was() const { return Was_; }

 private:
  bool Was_;
};

// A progress bar only makes sense for a person watching a terminal.
bool ShowsProgress(const std::ostream& err) { return &err == &std::cerr && ::isatty(2) == 1; }

void DrawProgress(std::ostream& err, std::size_t done, std::size_t total) {
  constexpr std::size_t Width = 40;
  const std::size_t filled = total == 0 ? Width : done * Width / total;
  err << "\r[" << std::string(filled, '#') << std::string(Width - filled, '-') << "] " << done
      << '/' << total << std::flush;
}

// Checks every entry on `jobs` threads; each row lands at its entry's place, so the order does
// not depend on which thread finished first.
std::vector<TBatchRow> CheckAll(TCliContext& ctx, const std::vector<TArchiveEntry>& entries,
                                const TBatchOptions& options, unsigned jobs) {
  std::vector<TBatchRow> rows(entries.size());
  std::atomic<std::size_t> next{0}, done{0};
  auto work = [&] {
    for (std::size_t i = next++; i < entries.size(); i = next++) {
      const TArchiveEntry& e = entries[i];
      if (e.Problem.empty()) {
        rows[i] = RecheckSpringFile(e.Path, options);
      } else {
        rows[i].Path = e.Path;
        rows[i].Reason = e.Problem;
      }
      ++done;
    }
  };
  const bool progress = ShowsProgress(ctx.Err);
  {
    std::vector<std::jthread> workers;
    for (unsigned t = 0; t < jobs; ++t) {
      try {
        workers.emplace_back(work);
      } catch (const std::system_error&) {
        // The system gives no more threads: those running finish the work, or this one does.
        if (workers.empty()) work();
        break;
      }
    }
    while (progress && done < entries.size()) {
      DrawProgress(ctx.Err, done, entries.size());
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  if (progress) {
    DrawProgress(ctx.Err, done, entries.size());
    ctx.Err << '\n';
  }
  return rows;
}

struct TTally {
  std::size_t Ok = 0, WithMessages = 0, Incomplete = 0, Unreadable = 0, SaveFailed = 0;
};

TTally Count(const std::vector<TBatchRow>& rows) {
  TTally t;
  for (const TBatchRow& r : rows) {
    switch (r.Status) {
      case TBatchStatus::Ok:
        ++t.Ok;
        if (!r.Messages.empty()) ++t.WithMessages;
        break;
      case TBatchStatus::Incomplete:
        ++t.Incomplete;
        break;
      case TBatchStatus::Unreadable:
        ++t.Unreadable;
        break;
      case TBatchStatus::SaveFailed:
        ++t.SaveFailed;
        break;
    }
  }
  return t;
}

void PrintSummary(TCliContext& ctx, std::size_t files, const TTally& t, bool write,
                  double seconds) {
  auto part = [&](std::size_t n, const char* de, const char* en, const char* fr) {
    return ", " + std::to_string(n) + ' ' + CliText(ctx, de, en, fr);
  };
  ctx.Err << "dodovir-cli batch: " << files << ' ' << CliText(ctx, "Dateien", "files", "fichiers")
          << part(t.Ok, "ok", "ok", "ok")
          << part(t.WithMessages, "mit Meldungen", "with messages", "avec messages")
          << part(t.Incomplete, "unvollständig", "incomplete", "incomplets")
          << part(t.Unreadable, "unlesbar", "unreadable", "illisibles");
  if (write) ctx.Err << part(t.SaveFailed, "nicht gespeichert", "not saved", "non enregistrés");
  ctx.Err << ", " << FloatToStrDec(seconds, 2, ctx.DecimalChar) << " s\n";
}

// CSV or JSON into OUT ("-" is stdout); a file is replaced only when complete.
int WriteOutput(TCliContext& ctx, const std::string& out, const std::string& text) {
  if (out == "-") {
    ctx.Out << text;
    return ExitOk;
  }
  TFileError error;
  if (WriteFileAtomically(out, text, error)) return ExitOk;
  ctx.Err << "dodovir-cli: " << out << ": " << DescribeFileError(error) << '\n';
  return ExitRejected;
}

int Batch(TCliContext& ctx, const std::vector<std::string>& argv) {
  const auto started = std::chrono::steady_clock::now();
  const TCommandArgs a = ParseCommandArgs(argv, {"--write"}, {"--jobs", "--csv", "--json"});
  if (!a.Error.empty()) return UsageError(ctx, a.Error);
  if (a.Positional.empty()) return UsageError(ctx, "batch needs a folder or spring file");
  const std::string csv = a.Option("--csv"), json = a.Option("--json");
  if (!csv.empty() && !json.empty()) return UsageError(ctx, "give --csv or --json, not both");
  unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
  if (const std::string text = a.Option("--jobs"); !text.empty()) {
    unsigned n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n < 1 || n > 1024)
      return UsageError(ctx, "--jobs needs a whole number from 1 to 1024");
    jobs = n;
  }

  const std::vector<TArchiveEntry> entries = FindSpringFiles(a.Positional);
  TBatchOptions options;
  options.Write = a.Has("--write");
  options.NotASpringFile = NotASpringFileText(ctx);
  std::vector<TBatchRow> rows;
  {
    const TTracePause pause;
    if (pause.Was())
      ctx.Err << "dodovir-cli: "
              << CliText(ctx, "batch schreibt keine Ablaufverfolgung", "batch writes no trace",
                         "batch n'écrit pas de trace")
              << '\n';
    const auto threads = static_cast<unsigned>(std::min<std::size_t>(jobs, entries.size()));
    rows = CheckAll(ctx, entries, options, std::max(1u, threads));
  }

  int rc = ExitOk;
  if (csv.empty() && json.empty()) {
    PrintBatchTable(ctx, rows);
  } else {
    std::ostringstream text;
    if (!csv.empty())
      WriteBatchCsv(text, rows);
    else
      WriteBatchJson(text, rows);
    rc = WriteOutput(ctx, csv.empty() ? json : csv, text.str());
  }
  const TTally tally = Count(rows);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
  PrintSummary(ctx, rows.size(), tally, options.Write, elapsed.count());
  if (tally.Unreadable > 0 || tally.SaveFailed > 0) rc = ExitRejected;
  return rc;
}

}  // namespace

std::vector<TCliCommand> BatchCommands() {
  return {
      {"batch",
       "batch PATH... [--jobs N] [--csv OUT | --json OUT] [--write]\n"
       "                                     recalculate every spring file under the paths",
       Batch},
  };
}

}  // namespace dodovir
