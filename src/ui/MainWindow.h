// The main window: it owns the open spring, hosts the input form of its type with the tab set of
// the form's pages, and dispatches every command of its menus, tool bar and keys.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

#include "model/FederFile.h"
#include "ui/MainCommands.h"

class QLabel;
class QScrollArea;
class QStackedWidget;
class QTabBar;

namespace dodovir {

class TAppSettings;
class TFeder;
class TFrmAbout;
class TFrmBild;
class TFrmEinleit;
class TFrmFeder;
class TFrmKennlinie;
class TFrmKopfDat;
class THelpWindow;
class TQtClipboard;
class TQtFileDialog;

class TFrmMain : public QMainWindow {
  Q_OBJECT

public:
  explicit TFrmMain(TAppSettings& settings, QWidget* parent = nullptr);
  ~TFrmMain() override;

  TFeder* CurrentFeder() const { return CurrentFeder_.get(); }
  // Counts the springs the window has let go, so that a watcher can tell a replaced spring from
  // the same one.
  int SpringSerial() const { return SpringSerial_; }
  // The input form of spring type `art` (1 to 3); nullptr for a type without one.
  TFrmFeder* FormOf(int art) const;
  // The form of the open spring's type while it is shown; nullptr otherwise.
  TFrmFeder* VisibleForm() const;
  QAction* Action(TCommand command) const { return Commands_->Action(command); }
  const TMainCommands& Commands() const { return *Commands_; }
  QTabBar* TabSet() const { return TabSetFeder_; }
  QString StatusText() const;
  // The language code whose texts are on screen (49, 1 or 33; -1 without a translation table).
  int LanguageCode() const;

  // The command line: the last argument that names an existing file is opened at the first
  // activation, the last that names an existing directory is where the file dialogs start.
  void SetArguments(const QStringList& arguments);
  // What the first showing of the window does: the file of the command line, then the welcome
  // check. False when the welcome window was not confirmed and the program is to end.
  bool FirstActivation();

  void UpdateCommands();
  void ShowSpring(int tab);
  bool AskSaveChanges();
  void CloseSpring();
  bool NewSpring();
  bool NewSpringFromClipboard();
  bool OpenSpring();
  bool SaveSpring();
  bool SaveSpringAs();
  void ApplyTexts();
  // 49, 1 or 33 selects a language and refreshes every text; 0 refreshes without a change.
  void SetLanguage(int code);
  // "Berechnen": the action of the page shown.
  void Calculate();
  void ShowHelp(int context);
  // Opens `fileName` as the open spring (after the save question); false when it was not.
  bool OpenFile(const QString& fileName);
  // The help topic F1 shows now.
  int CurrentHelpContext() const;

  // "Datei: " + path + an empty line; a path longer than 170 characters shows "..." and its
  // characters from position 100 on.
  static QString FileMessagePrefix(const QString& path);

protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void ConnectCommands();
  void AddForm(int art, TFrmFeder* form);
  void TabChange(int tab);
  void ApplyTabRules();
  void DateiMenuOpening();
  void Message(const QString& text);
  // Takes `spring` as the open one in place of the previous one.
  bool TakeSpring(std::unique_ptr<TFeder> spring);
  bool Save(bool as);
  void StartDirectory(const QString& directory);
  void Kopfdaten();
  void FederKopieren();
  void WindAnpass();
  void OesenAnpass();
  void Diagramme();
  void Preview(TCommand command);
  void ExportDIN();
  void HilfeBild();
  void Info();

  TAppSettings& Settings_;
  std::unique_ptr<TMainCommands> Commands_;
  std::unique_ptr<TFeder> CurrentFeder_;
  TClipboardFeder ClipboardSpring_;
  std::unique_ptr<TQtClipboard> Clipboard_;
  std::unique_ptr<TQtFileDialog> OpenDlg_;
  std::unique_ptr<TQtFileDialog> SaveDlg_;
  QString DialogFolder_;
  QString MessageCaption_;

  QStackedWidget* Notebook_ = nullptr;
  QLabel* ImgLogo_ = nullptr;
  QWidget* PageFeder_ = nullptr;
  QScrollArea* ScrBoxFeder_ = nullptr;
  QStackedWidget* FormStack_ = nullptr;
  QTabBar* TabSetFeder_ = nullptr;
  QLabel* LblStatus_ = nullptr;
  std::array<TFrmFeder*, 3> Forms_{};

  TFrmKopfDat* FrmKopfDat_ = nullptr;
  TFrmEinleit* FrmEinleit_ = nullptr;
  TFrmBild* FrmBild_ = nullptr;
  TFrmAbout* FrmAbout_ = nullptr;
  THelpWindow* HelpWindow_ = nullptr;
  TFrmKennlinie* FrmKennlinie_ = nullptr;

  int SpringSerial_ = 0;
  QString ArgumentFile_;
  bool Activated_ = false;
};

}  // namespace dodovir
