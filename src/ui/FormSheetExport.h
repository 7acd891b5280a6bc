// The main window's export of the open spring's DIN form sheet as a PDF file.
#pragma once

#include <QString>

class QWidget;

namespace dodovir {

class TAppSettings;
class TFeder;

// Writes the form sheet into a new file in the export directory ("EINSTELLUNGEN" /
// "Export-Verzeichnis", else "Export/" in the writable directory; created with its parents), named
// after the spring type and the second of the export, and opens it with the desktop's viewer.
// Returns the path of the written file for the caller to show; on failure says so in a message
// box and returns an empty text.
QString ExportFormSheet(TFeder& spring, TAppSettings& settings, QWidget* parent);

}  // namespace dodovir
