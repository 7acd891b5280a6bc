// Program-wide texts held in variables and re-read after every change of language.
#pragma once

#include <string>

namespace dodovir {

struct TGlobalTexts {
  std::string Title;            // program title, message box caption
  std::string FileFilter;       // file dialog filter
  std::string OpenTitle;        // open dialog title
  std::string SaveTitle;        // save dialog title
  std::string Incomplete;       // "Berechnung unvollständig"
  std::string SpringTypeName[4];  // index = spring type 1..3; [0] empty
  std::string ReportKindName[3];  // index = report kind 1..2; [0] empty
};

const TGlobalTexts& GlobalTexts();
void RefreshGlobalTexts();

}  // namespace dodovir
