// What the batch learns of one file. Everything here works on the file's own spring; the
// program-wide tables are only read.
#include "cli/BatchRow.h"

#include <exception>

#include "calc/common/SpringFactory.h"
#include "cli/Cli.h"

namespace dodovir {

namespace {

// The utilisation cells of each type at load points 2, n and c; 0 where the type has none.
struct TRatioCells {
  int At2, AtN, AtC;
};

TRatioCells RatioCellsOf(int art) {
  switch (art) {
    case ArtDruck:
      return {Cell::Ratio2, Cell::RatioN, Cell::RatioC};
    case ArtZug:
      return {Cell::Zug::RatioK2, Cell::Zug::RatioKn, 0};
    case ArtSchenkel:
      return {Cell::Schenkel::RatioQ2, Cell::Schenkel::RatioQn, 0};
    default:
      return {0, 0, 0};
  }
}

std::string JoinProblems(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& p : problems) text += (text.empty() ? "" : "; ") + p;
  return text;
}

}  // namespace

const char* const BatchResultNames[BatchResultCount] = {"d",    "D",      "L0",     "n",
                                                        "rate", "ratio2", "ration", "ratioc"};

const char* BatchStatusName(TBatchStatus status) {
  switch (status) {
    case TBatchStatus::Ok:
      return "ok";
    case TBatchStatus::Incomplete:
      return "incomplete";
    case TBatchStatus::Unreadable:
      return "unreadable";
    case TBatchStatus::SaveFailed:
      return "save-failed";
  }
  return "";
}

std::array<std::optional<double>, BatchResultCount> BatchResults(const TFeder& f) {
  std::array<std::optional<double>, BatchResultCount> r{};
  if (f.FederArt < ArtDruck || f.FederArt > ArtSchenkel) return r;
  // L0 is Lk0 and R is cMa in a torsion spring's cells.
  r[ResD] = f.Val(Cell::d);
  r[ResDm] = f.Val(Cell::D);
  r[ResL0] = f.Val(Cell::L0);
  r[ResN] = f.Val(Cell::n);
  r[ResRate] = f.Val(Cell::R);
  const TRatioCells ratios = RatioCellsOf(f.FederArt);
  r[ResRatio2] = f.Val(ratios.At2);
  r[ResRatioN] = f.Val(ratios.AtN);
  if (ratios.AtC != 0) r[ResRatioC] = f.Val(ratios.AtC);
  return r;
}

TBatchRow RecheckSpringFile(const std::string& path, const TBatchOptions& options) {
  TBatchRow row;
  row.Path = path;
  try {
    std::vector<std::string> problems;
    const auto f = LoadFeder(path, problems);
    if (!f) {
      row.Reason = problems.empty() ? options.NotASpringFile : JoinProblems(problems);
      return row;
    }
    row.Type = f->FederArt;
    const bool ok = RecalculateSpring(*f);
    row.Status = ok ? TBatchStatus::Ok : TBatchStatus::Incomplete;
    for (const auto& m : f->Meldungen) row.Messages.push_back(m.Code);
    row.Results = BatchResults(*f);
    if (options.Write) {
      f->FileName = path;
      if (!f->SaveFile()) {
        row.Status = TBatchStatus::SaveFailed;
        row.Reason = f->LastSaveError;
      }
    }
  } catch (const std::exception& e) {
    // A calculation does not throw; should one ever do, the batch goes on without this file.
    row.Status = TBatchStatus::Incomplete;
    row.Reason = e.what();
  }
  return row;
}

}  // namespace dodovir
