// The main window's commands: one action per command, shared by its menu item and its tool
// button, with the captions, hints and icons they carry in each language.
#pragma once

#include <array>
#include <initializer_list>

class QAction;
class QIcon;
class QMainWindow;
class QMenu;
class QToolBar;

namespace dodovir {

enum class TCommand {
  Neu,
  NeuClipboard,
  Oeffnen,
  Speichern,
  SpeichernUnter,
  Schliessen,
  DruckerSetup,
  DruckDIN,
  ExportDIN,
  Drucken,
  DruckenProd,
  Beenden,
  Kopfdaten,
  FederKopieren,
  Berechnen,
  WindAnpass,
  OesenAnpass,
  Diagramme,
  FederSuchen,
  SuchOnline,
  CAD,
  CADOnline,
  HilfeInhalt,
  HilfeBild,
  Dtsch,
  Engl,
  Franz,
  Info,
};
inline constexpr int CommandCount = static_cast<int>(TCommand::Info) + 1;

enum class TMainMenu { Datei, Bearbeiten, Berechnung, Hilfe, Sprache };
inline constexpr int MainMenuCount = static_cast<int>(TMainMenu::Sprache) + 1;

class TMainCommands {
public:
  // Builds the menu bar and the tool bar of `window`; the actions do nothing until connected.
  explicit TMainCommands(QMainWindow& window);

  QAction* Action(TCommand command) const { return Actions_[static_cast<int>(command)]; }
  // The tool button's action: the command's own, or for the print commands a twin that follows
  // its enabled state, so the button can go while the menu item stays.
  QAction* Button(TCommand command) const;
  void SetButtonsVisible(std::initializer_list<TCommand> commands, bool visible);
  QMenu* Menu(TMainMenu menu) const { return Menus_[static_cast<int>(menu)]; }
  QToolBar* ToolBar() const { return ToolBar_; }

  // Captions and hints in the current language; the CAD icons of `languageCode` (French has its
  // own pair).
  void SetTexts(int languageCode);

private:
  std::array<QAction*, CommandCount> Actions_{};
  std::array<QAction*, CommandCount> Buttons_{};
  std::array<QMenu*, MainMenuCount> Menus_{};
  QToolBar* ToolBar_ = nullptr;
};

// A tool button's icon from the desktop's icon theme when it has one, else our own drawing in
// ProgramDir() + "icons/".
QIcon CommandIcon(const char* themeName, const char* ownName);

}  // namespace dodovir
