// The command table of the main window: captions, hints and icons, the menus and the tool bar.
#include "ui/MainCommands.h"

#include <QAction>
#include <QFile>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "i18n/Language.h"
#include "support/ProgramDir.h"

namespace dodovir {

namespace {

// One row per command: the text id and German caption, the hint id and text, a desktop theme icon
// name and the name of a fallback SVG file; a null name means no icon of that kind.
struct TCommandRow {
  TCommand Command;
  int Id;
  const char* German;
  int HintId;  // 0: no tool button, no hint
  const char* HintGerman;
  const char* ThemeIcon;
  const char* OwnIcon;
};

// Menu captions and tool button hints; the language names are never translated.
constexpr TCommandRow Rows[] = {
    {TCommand::Neu, 10301, "&Neu ...", 10500, "Neue Feder", "document-new", "new"},
    {TCommand::NeuClipboard, 10302, "Neu aus &Zwischenablage", 0, "", "edit-paste", nullptr},
    {TCommand::Oeffnen, 10303, "&Öffnen ...", 10501, "Federdatei öffnen", "document-open", "open"},
    {TCommand::Speichern, 10304, "&Speichern", 10502, "Aktuelle Feder speichern", "document-save",
     "save"},
    {TCommand::SpeichernUnter, 10305, "Speichern &unter ...", 0, "", "document-save-as", nullptr},
    {TCommand::Schliessen, 10306, "S&chließen", 0, "", "document-close", nullptr},
    {TCommand::DruckerSetup, 10307, "Drucker&einrichtung ...", 0, "", nullptr, nullptr},
    {TCommand::DruckDIN, 10311, "Ausdruck &Formblatt", 10509, "Ausdruck Formblatt", nullptr,
     "formsheet"},
    {TCommand::ExportDIN, 10312, "Formblatt als PDF e&xportieren", 0, "", nullptr, nullptr},
    {TCommand::Drucken, 10308, "Druck&vorschau", 10503, "Druckvorschau", "document-print-preview",
     "preview"},
    {TCommand::DruckenProd, 10309, "Druckvorschau &Produktion", 10504, "Druckvorschau Produktion",
     nullptr, "preview-production"},
    {TCommand::Beenden, 10310, "&Beenden", 0, "", "application-exit", nullptr},
    {TCommand::Kopfdaten, 10321, "Kopf&daten ...", 0, "", nullptr, nullptr},
    {TCommand::FederKopieren, 10322, "Aktuelle Feder in &Zwischenablage kopieren", 0, "",
     "edit-copy", nullptr},
    {TCommand::Berechnen, 10331, "&Berechnen", 10505, "Berechnung durchführen", nullptr,
     "calculate"},
    {TCommand::WindAnpass, 10332, "&Windungsanpassung ...", 10506, "Windungsanpassung", nullptr,
     "coils"},
    {TCommand::OesenAnpass, 10333, "&Ösenanpassung ...", 10507, "Ösenanpassung", nullptr, "eyes"},
    {TCommand::Diagramme, 10335, "&Diagramme ...", 0, "", nullptr, nullptr},
    {TCommand::FederSuchen, 10334, "Federn &suchen", 10508,
     "Berechnete Feder im Federnkatalog suchen", nullptr, "catalogue"},
    {TCommand::SuchOnline, 10337, "Online Federn &suchen", 10512,
     "Berechnete Feder im Online Federnkatalog suchen", nullptr, "catalogue-online"},
    {TCommand::CAD, 10336, "&CAD", 10511, "Berechnete Feder im CAD-Programm aufrufen", nullptr,
     "cad"},
    {TCommand::CADOnline, 10338, "Online &CAD", 10513,
     "Berechnete Feder im Online CAD-Programm aufrufen", nullptr, "cad-online"},
    {TCommand::HilfeInhalt, 10341, "&Inhalt", 0, "", "help-contents", "help"},
    {TCommand::HilfeBild, 10342, "&Bild", 0, "", nullptr, nullptr},
    {TCommand::Dtsch, 0, "&Deutsch", 0, "", nullptr, nullptr},
    {TCommand::Engl, 0, "&English", 0, "", nullptr, nullptr},
    {TCommand::Franz, 0, "&Français", 0, "", nullptr, nullptr},
    {TCommand::Info, 10344, "In&fo ...", 0, "", "help-about", "info"},
};

// One row per menu: which menu, its text id and its German caption.
struct TMenuRow {
  TMainMenu Menu;
  int Id;
  const char* German;
};

// Sprache is not on the menu bar; the constructor hangs it inside Hilfe.
constexpr TMenuRow MenuRows[] = {
    {TMainMenu::Datei, 10300, "&Datei"},
    {TMainMenu::Bearbeiten, 10320, "&Bearbeiten"},
    {TMainMenu::Berechnung, 10330, "Be&rechnung"},
    {TMainMenu::Hilfe, 10340, "&Hilfe"},
    {TMainMenu::Sprache, 10343, "&Sprache"},
};

// Id 0 marks text that is never translated, so the language names read the same in every language,
// for example "&Français".
QString Text(int id, const char* german) {
  return QString::fromStdString(id != 0 ? Translate(id, german) : std::string(german));
}

}  // namespace

// A theme icon comes first when the desktop theme has it. Otherwise the program's own file is
// used, for example "new" → ProgramDir() + "icons/new.svg". With neither, the icon is empty.
QIcon CommandIcon(const char* themeName, const char* ownName) {
  if (themeName != nullptr && QIcon::hasThemeIcon(QString::fromLatin1(themeName))) {
    return QIcon::fromTheme(QString::fromLatin1(themeName));
  }
  if (ownName == nullptr) return {};
  const QString file =
      QString::fromStdString(ProgramDir()) + "icons/" + QString::fromLatin1(ownName) + ".svg";
  return QFile::exists(file) ? QIcon(file) : QIcon();
}

TMainCommands::TMainCommands(QMainWindow& window) {
  for (const TCommandRow& row : Rows) {
    // The window owns every action, so they live as long as it.
    auto* action = new QAction(&window);
    // The object name carries the enum value, for example "Cmd3" for the command whose value is 3.
    action->setObjectName(QStringLiteral("Cmd%1").arg(static_cast<int>(row.Command)));
    // The CAD icons follow the language: SetTexts sets them.
    if (row.Command != TCommand::CAD && row.Command != TCommand::CADOnline) {
      action->setIcon(CommandIcon(row.ThemeIcon, row.OwnIcon));
    }
    // The icon belongs on the tool button; menus stay plain text as the commands read there.
    action->setIconVisibleInMenu(false);
    // Action(c) reads this slot, so each command used below must have a row in Rows.
    Actions_[static_cast<int>(row.Command)] = action;
  }
  // Shortcuts every desktop program has; Enter calculates (the window filters it).
  Action(TCommand::Neu)->setShortcut(QKeySequence::New);
  Action(TCommand::Oeffnen)->setShortcut(QKeySequence::Open);
  Action(TCommand::Speichern)->setShortcut(QKeySequence::Save);
  Action(TCommand::Beenden)->setShortcut(QKeySequence::Quit);
  for (TCommand c : {TCommand::Dtsch, TCommand::Engl, TCommand::Franz}) {
    // The language commands are checkable so that one of them can carry a tick.
    Action(c)->setCheckable(true);
  }

  QMenuBar* bar = window.menuBar();
  for (const TMenuRow& row : MenuRows) {
    // The menus start without titles; SetTexts gives them theirs.
    Menus_[static_cast<int>(row.Menu)] = new QMenu(&window);
  }
  // Appends the commands' actions to the menu in the order given.
  const auto add = [this](TMainMenu menu, std::initializer_list<TCommand> commands) {
    for (TCommand c : commands) Menu(menu)->addAction(Action(c));
  };
  using C = TCommand;
  add(TMainMenu::Datei, {C::Neu, C::NeuClipboard, C::Oeffnen, C::Speichern, C::SpeichernUnter,
                         C::Schliessen});
  Menu(TMainMenu::Datei)->addSeparator();
  add(TMainMenu::Datei, {C::DruckerSetup, C::DruckDIN, C::ExportDIN, C::Drucken, C::DruckenProd});
  Menu(TMainMenu::Datei)->addSeparator();
  add(TMainMenu::Datei, {C::Beenden});
  add(TMainMenu::Bearbeiten, {C::Kopfdaten, C::FederKopieren});
  add(TMainMenu::Berechnung, {C::Berechnen, C::WindAnpass, C::OesenAnpass, C::Diagramme});
  Menu(TMainMenu::Berechnung)->addSeparator();
  add(TMainMenu::Berechnung, {C::FederSuchen, C::SuchOnline, C::CAD, C::CADOnline});
  add(TMainMenu::Hilfe, {C::HilfeInhalt, C::HilfeBild});
  // The Sprache submenu is placed in Hilfe before it gets its own actions, which show up once they
  // are added.
  Menu(TMainMenu::Hilfe)->addMenu(Menu(TMainMenu::Sprache));
  add(TMainMenu::Sprache, {C::Dtsch, C::Engl, C::Franz});
  Menu(TMainMenu::Hilfe)->addSeparator();
  add(TMainMenu::Hilfe, {C::Info});
  // Only these four menus go on the bar; Sprache is reached through Hilfe.
  for (TMainMenu m :
       {TMainMenu::Datei, TMainMenu::Bearbeiten, TMainMenu::Berechnung, TMainMenu::Hilfe}) {
    bar->addMenu(Menu(m));
  }

  ToolBar_ = new QToolBar(&window);
  ToolBar_->setObjectName(QStringLiteral("ToolBar"));
  ToolBar_->setMovable(false);
  ToolBar_->setFloatable(false);
  ToolBar_->setIconSize(QSize(24, 24));
  // Each inner list is a group of buttons; separators go between groups, never before the first.
  const std::initializer_list<std::initializer_list<TCommand>> groups = {
      {C::Neu, C::Oeffnen, C::Speichern},
      {C::DruckDIN, C::Drucken, C::DruckenProd},
      {C::Berechnen, C::WindAnpass, C::OesenAnpass},
      {C::FederSuchen, C::SuchOnline},
      {C::CAD, C::CADOnline}};
  bool first = true;
  for (const auto& group : groups) {
    if (!first) ToolBar_->addSeparator();
    first = false;
    for (TCommand c : group) {
      QAction* button = Action(c);
      // The three print commands get their own text-less button actions, so SetButtonsVisible can
      // hide a button while the menu entry stays. For every other command the button is the menu's
      // own action.
      if (c == C::DruckDIN || c == C::Drucken || c == C::DruckenProd) {
        QAction* command = Action(c);
        // The icon is copied only here; after that, the mirror follows only the command's enabled
        // state.
        button = new QAction(command->icon(), QString(), &window);
        QObject::connect(button, &QAction::triggered, command, &QAction::trigger);
        QObject::connect(command, &QAction::changed, button,
                         [button, command] { button->setEnabled(command->isEnabled()); });
      }
      // SetButtonsVisible looks buttons up here and skips any command that has none.
      Buttons_[static_cast<int>(c)] = button;
      ToolBar_->addAction(button);
    }
  }
  window.addToolBar(Qt::TopToolBarArea, ToolBar_);
}

// Gives the tool bar action of a command: its own action, the mirror for the three print commands,
// or none for commands without a button.
QAction* TMainCommands::Button(TCommand command) const {
  return Buttons_[static_cast<int>(command)];
}

void TMainCommands::SetButtonsVisible(std::initializer_list<TCommand> commands, bool visible) {
  for (TCommand c : commands) {
    if (QAction* button = Button(c)) button->setVisible(visible);
  }
}

// The menus and actions get their captions only here, so this must run after construction and
// after each language change. languageCode picks only the CAD icons.
void TMainCommands::SetTexts(int languageCode) {
  for (const TMenuRow& row : MenuRows) Menu(row.Menu)->setTitle(Text(row.Id, row.German));
  for (const TCommandRow& row : Rows) {
    QAction* action = Action(row.Command);
    action->setText(Text(row.Id, row.German));
    // A hint-less command's tool tip is its caption without the mnemonic, as Qt would show it.
    action->setToolTip(row.HintId != 0 ? Text(row.HintId, row.HintGerman)
                                       : action->text().remove(QLatin1Char('&')));
    QAction* button = Button(row.Command);
    // Only the print mirrors need their text and tip copied; every other button is the action
    // itself.
    if (button != nullptr && button != action) {
      button->setText(action->text());
      button->setToolTip(action->toolTip());
    }
  }
  const bool french = languageCode == LangFrench;
  // French has its own CAD icon files, for example "cad-fr.svg", and no theme name is tried. The
  // CAD buttons are the actions themselves, so the new icon shows on the tool bar at once.
  Action(TCommand::CAD)->setIcon(CommandIcon(nullptr, french ? "cad-fr" : "cad"));
  Action(TCommand::CADOnline)->setIcon(CommandIcon(nullptr, french ? "cad-online-fr" : "cad-online"));
}

}  // namespace dodovir
