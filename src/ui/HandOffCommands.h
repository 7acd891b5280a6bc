// The main window's four commands that hand the open spring to the maker's catalogue and CAD
// programs and to its online shop search and CAD configurator.
#pragma once

class QWidget;

namespace dodovir {

class TAppSettings;
class TFeder;

// Writes the catalogue interface file into the writable directory and starts the catalogue
// program with it. Does nothing while no catalogue program is set.
void SearchCatalogue(TFeder& spring, TAppSettings& settings, QWidget* parent);

// Asks for the installed length (compression and tension springs; Cancel ends the command) or
// takes the unloaded leg position (torsion), writes the CAD start file into the writable
// directory and starts the CAD program with it. Does nothing while no CAD program is set.
void OpenInCad(TFeder& spring, TAppSettings& settings, QWidget* parent);

// The shop's spring search and the online CAD configurator in the browser, in the language of
// the texts; a browser that does not open says nothing.
void SearchOnline(TFeder& spring, QWidget* parent);
void OpenOnlineCad(TFeder& spring, QWidget* parent);

}  // namespace dodovir
