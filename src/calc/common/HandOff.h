// What a spring hands to the maker's catalogue and CAD programs and to its web services: the
// interface files and the web addresses, kept free of any window so the tests can read them.
#pragma once

#include <string>
#include <string_view>

namespace dodovir {

class TBaseFeder;
class TFeder;

// The interface files, written into the program's writable directory.
inline constexpr const char* CatalogueFileName = "HLX2KAT.INI";
inline constexpr const char* CadStartFileName = "startFederCAD.xml";

// The web services of the spring maker.
inline constexpr const char* ShopAddress = "https://shop.tarvelin.example";
inline constexpr const char* OnlineCadAddress = "https://cad.tarvelin.example/configurator/";

// The lines of WriteKatalogIni, each ending in CR LF, Windows-1252; the previous file is replaced
// only by a complete one. False when the file cannot be written.
bool WriteCatalogueFile(TBaseFeder& spring, const std::string& path);

// The CAD model file of a spring type relative to the CAD program's directory, with this
// platform's separators ("CAD/Druckfedern/Druckfeder_configfrei.cc3"); empty for no type.
std::string CadModelFile(int federArt);

// The CAD start file: the fixed head in the language of `languageCode` (1 English, 33 French,
// any other German), the model file under `cadDir` (a separator is added when missing), the lines
// of WriteCadParams and the fixed tail. Windows-1252 with CR LF after every line. In the model
// path "&", "<" and '"' and characters without a Windows-1252 byte become XML references, so the
// file stays well-formed and names the real folder. False when the spring type has no model file
// (nothing is written) or the file cannot be written.
bool WriteCadStartFile(TBaseFeder& spring, const std::string& path, const std::string& cadDir,
                       int languageCode);

// The shop's spring search of the spring's type, in the language, for GetShopSearch. The value
// goes in as it is, without percent-encoding.
std::string ShopSearchUrl(TBaseFeder& spring, int languageCode);

// The online CAD configurator with the type's model and GetCadConfig as it is.
std::string OnlineCadUrl(TBaseFeder& spring, int languageCode);

// The directory part of a program path with its trailing separator; empty for a bare name.
std::string ProgramDirectoryOf(const std::string& programPath);

// Compression and tension springs ask for the installed length; a torsion spring takes its
// unloaded leg position as the installed angle without a question.
bool AsksEinbaulaenge(const TBaseFeder& spring);

// The value the CAD hand-off starts from: for a torsion spring the unloaded leg position; else
// Einbaulaenge, or the free length L0 while it is 0.
double EinbaulaengeProposal(const TFeder& spring);

// An installed length as typed: "," counts as ".", the whole text must be a number >= 0.
bool ReadEinbaulaenge(std::string_view text, double& value);

}  // namespace dodovir
