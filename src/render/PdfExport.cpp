// The export folder follows the settings value, falling back to a folder beside the program
// (or the user's own one when the program's folder is read-only).
#include "render/PdfExport.h"

#include <filesystem>
#include <system_error>

#include "model/BaseFeder.h"
#include "support/WritableDir.h"

namespace dodovir {

namespace {

constexpr char Separator = std::filesystem::path::preferred_separator;

std::string WithSeparator(std::string dir) {
  if (dir.empty() || dir.back() != Separator) dir += Separator;
  return dir;
}

}  // namespace

std::string ExportDirFor(const std::string& setting, const std::string& baseDir) {
  // Two characters are at most a bare drive name elsewhere; they never name a folder.
  if (setting.size() < 3) return WithSeparator(baseDir) + "Export" + Separator;
  return WithSeparator(setting);
}

std::string ExportDir(const std::string& setting) { return ExportDirFor(setting, WritableDir()); }

bool CreateExportDir(const std::string& dir, std::string& reason) {
  reason.clear();
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    reason = ec.message();
    return false;
  }
  if (!std::filesystem::is_directory(dir, ec)) {
    reason = "not a directory";
    return false;
  }
  return true;
}

std::string ExportFileName(const std::string& exportDir, int federArt, TDateTime when) {
  return exportDir + std::string(FederArtCode(federArt)) + "_" +
         FormatDateTime("YYYYMMDD_HHNNSS", when) + ".PDF";
}

TPdfInfo FormSheetPdfInfo(const TBaseFeder& feder) {
  TPdfInfo info = DefaultPdfInfo();
  info.Subject = FederArtName(feder.FederArt) + " (Vers. " + feder.DatVers + ")";
  return info;
}

}  // namespace dodovir
