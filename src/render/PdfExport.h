// Where exported form sheets go and what they are called, mapped onto this platform's folders.
#pragma once

#include <string>

#include "render/PdfDocument.h"
#include "support/DateTime.h"

namespace dodovir {

class TBaseFeder;

// The export directory named by the settings value: a value shorter than 3 characters means
// `baseDir` + "Export/", anything else is taken as it is. Always ends in a separator.
std::string ExportDirFor(const std::string& setting, const std::string& baseDir);

// ExportDirFor with the program directory when it is writable, else the per-user directory.
std::string ExportDir(const std::string& setting);

// Creates `dir` with all missing parents; false with the OS's reason when that fails or the
// path is taken by something that is not a directory.
bool CreateExportDir(const std::string& dir, std::string& reason);

// `exportDir` + type code ("DF", "ZF", "SF") + "_" + "YYYYMMDD_HHNNSS" + ".PDF".
std::string ExportFileName(const std::string& exportDir, int federArt, TDateTime when);

// The document information of a spring's form sheet: the defaults with the spring type's name
// and file version as subject.
TPdfInfo FormSheetPdfInfo(const TBaseFeder& feder);

}  // namespace dodovir
