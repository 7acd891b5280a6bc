// The main window's operations: the open spring's life (new, pasted, opened, saved, closed), the
// enabling of the commands, the page tabs, the keys, the language and the help.
#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/MessageBox.h"
#include "app/QtPlatform.h"
#include "app/Settings.h"
#include "calc/common/SpringFactory.h"
#include "i18n/Language.h"
#include "model/CellIndex.h"
#include "model/Feder.h"
#include "model/LanguageChange.h"
#include "support/ProgramDir.h"
#include "ui/CoilDialog.h"
#include "ui/CompressionForm.h"
#include "ui/DiagramWindow.h"
#include "ui/FormSheetExport.h"
#include "ui/HandOffCommands.h"
#include "ui/HeaderDialog.h"
#include "ui/HelpWindow.h"
#include "ui/InfoWindow.h"
#include "ui/PictureWindow.h"
#include "ui/PreviewWindow.h"
#include "ui/TensionForm.h"
#include "ui/TorsionForm.h"
#include "ui/WelcomeWindow.h"
#include "ui/WaitCursor.h"

namespace dodovir {

namespace {

// The version the caption shows and the welcome window is confirmed for.
constexpr const char* ProgramVersion = "8.1";

// Passes the text number and its German wording to Translate and hands the result over as a
// QString, so the Qt setters below can take it directly.
QString Text(int id, const char* german) { return QString::fromStdString(Translate(id, german)); }

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The command set is built in the initializer list, before the body, so the menus and actions
// already exist when ConnectCommands and the Datei menu hookup run below; both file dialogs get
// this window as parent.
TFrmMain::TFrmMain(TAppSettings& settings, QWidget* parent)
    : QMainWindow(parent),
      Settings_(settings),
      Commands_(std::make_unique<TMainCommands>(*this)),
      Clipboard_(std::make_unique<TQtClipboard>()),
      OpenDlg_(std::make_unique<TQtFileDialog>(false, this)),
      SaveDlg_(std::make_unique<TQtFileDialog>(true, this)) {
  setObjectName(QStringLiteral("FrmMain"));
  setWindowIcon(CommandIcon(nullptr, "dodovir"));

  // Notebook_ holds two pages: the logo while no spring is open, and the spring page with the form
  // stack over the tab bar; ShowSpring chooses between them.
  Notebook_ = new QStackedWidget(this);
  ImgLogo_ = new QLabel(Notebook_);
  ImgLogo_->setAlignment(Qt::AlignCenter);
  ImgLogo_->setPixmap(CommandIcon(nullptr, "logo").pixmap(QSize(480, 320)));
  Notebook_->addWidget(ImgLogo_);

  PageFeder_ = new QWidget(Notebook_);
  auto* pageLayout = new QVBoxLayout(PageFeder_);
  pageLayout->setContentsMargins(0, 0, 0, 0);
  pageLayout->setSpacing(0);
  ScrBoxFeder_ = new QScrollArea(PageFeder_);
  ScrBoxFeder_->setWidgetResizable(true);
  ScrBoxFeder_->setFrameShape(QFrame::NoFrame);
  // Created without a parent because QScrollArea::setWidget takes it over; with setWidgetResizable
  // the stack grows to fill the area, and a form taller than the window scrolls.
  FormStack_ = new QStackedWidget;
  ScrBoxFeder_->setWidget(FormStack_);
  TabSetFeder_ = new QTabBar(PageFeder_);
  TabSetFeder_->setObjectName(QStringLiteral("TabSetFeder"));
  TabSetFeder_->setShape(QTabBar::RoundedSouth);
  TabSetFeder_->setExpanding(false);
  TabSetFeder_->setDrawBase(false);
  // Stretch 1 gives the scroll area all spare height; the tab bar keeps its own height at the
  // bottom.
  pageLayout->addWidget(ScrBoxFeder_, 1);
  pageLayout->addWidget(TabSetFeder_);
  Notebook_->addWidget(PageFeder_);
  setCentralWidget(Notebook_);

  LblStatus_ = new QLabel(this);
  LblStatus_->setObjectName(QStringLiteral("LblStatus"));
  statusBar()->addWidget(LblStatus_, 1);
  statusBar()->setSizeGripEnabled(false);

  // AddForm stores each form at index art - 1 of the three-slot Forms_, so the type numbers used
  // here must lie in 1 to 3, the same range FormOf accepts.
  AddForm(ArtDruck, new TFrmDruck(FormStack_));
  AddForm(ArtZug, new TFrmZug(FormStack_));
  AddForm(ArtSchenkel, new TFrmSchenkel(FormStack_));

  FrmKopfDat_ = new TFrmKopfDat(Settings_.Settings(), this);
  FrmEinleit_ = new TFrmEinleit(this);
  FrmBild_ = new TFrmBild(this);
  FrmAbout_ = new TFrmAbout(this);
  HelpWindow_ = new THelpWindow(this);
  HelpWindow_->setWindowFlag(Qt::Window);
  FrmKennlinie_ = new TFrmKennlinie(this);
  // All three slots were filled by the AddForm calls just above, so each entry is a real form
  // here.
  for (TFrmFeder* form : Forms_) form->SetDiagramsAvailable(true);

  // The spring file dialogs start in the folder of the settings, else in the data folder.
  const std::string dataFolder = Settings_.Settings().ReadStr("EINSTELLUNGEN\tDaten-Verzeichnis\t");
  // An empty settings entry falls back to DataDir(); a directory given to SetArguments later
  // replaces this start folder for both dialogs.
  StartDirectory(Q(dataFolder.empty() ? Settings_.DataDir() : dataFolder));

  ConnectCommands();
  // The tab bar drives the form's page through TabChange; ShowSpring blocks this signal while it
  // rebuilds the tabs and calls TabChange itself.
  connect(TabSetFeder_, &QTabBar::currentChanged, this, &TFrmMain::TabChange);
  connect(Commands_->Menu(TMainMenu::Datei), &QMenu::aboutToShow, this,
          &TFrmMain::DateiMenuOpening);
  // The window sees Enter, Ctrl+Tab and F1 before its controls.
  qApp->installEventFilter(this);

  // The window starts at 800 by 600; on a screen whose usable width is under 800 it is maximized,
  // else centred: an area of 1920 by 1040 at the origin has centre (959, 519), the window's rect
  // centre is (399, 299), so it moves to (560, 220).
  resize(800, 600);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    if (area.width() < 800) {
      setWindowState(Qt::WindowMaximized);
    } else {
      move(area.center() - rect().center());
    }
  }
  // Must come after every window above exists, since it calls SetTexts on each; ShowSpring(0) with
  // no spring shows the logo and hides the spring commands.
  SetLanguage(0);
  ShowSpring(0);
}

// The filter is removed first so that no key reaches this window while its children are being
// destroyed.
TFrmMain::~TFrmMain() {
  qApp->removeEventFilter(this);
  // The forms hold links into the spring's cells: unlink before the spring goes.
  for (TFrmFeder* form : Forms_) {
    if (form != nullptr) form->ShowFeder(nullptr);
  }
}

// The form can switch the tab set itself, and asks the window to refresh the commands or open the
// diagrams through its signals.
void TFrmMain::AddForm(int art, TFrmFeder* form) {
  Forms_[art - 1] = form;
  FormStack_->addWidget(form);
  connect(form, &TFrmFeder::PageRequested, TabSetFeder_, &QTabBar::setCurrentIndex);
  connect(form, &TFrmFeder::SpringChanged, this, &TFrmMain::UpdateCommands);
  connect(form, &TFrmFeder::DiagramsRequested, this, &TFrmMain::Diagramme);
}

// Returns nullptr for any type outside 1 to 3, for example 0, which is how TakeSpring refuses a
// spring it could not show.
TFrmFeder* TFrmMain::FormOf(int art) const {
  return art >= 1 && art <= 3 ? Forms_[art - 1] : nullptr;
}

// Null when no spring is open or the logo page is shown; the command handlers test it before using
// CurrentFeder_, so a non-null result also means a spring is open.
TFrmFeder* TFrmMain::VisibleForm() const {
  return CurrentFeder_ && Notebook_->currentWidget() == PageFeder_
             ? FormOf(CurrentFeder_->FederArt)
             : nullptr;
}

int TFrmMain::LanguageCode() const { return Translations().CurrentLanguage(); }

void TFrmMain::ConnectCommands() {
  const auto on = [this](TCommand command, auto handler) {
    connect(Action(command), &QAction::triggered, this, handler);
  };
  // Each handler refreshes the view only when its step succeeded: a new or pasted spring starts on
  // page 0, an opened file on page 1; a refused step leaves the screen as it was.
  on(TCommand::Neu, [this] {
    if (NewSpring()) ShowSpring(0);
  });
  on(TCommand::NeuClipboard, [this] {
    if (NewSpringFromClipboard()) ShowSpring(0);
  });
  on(TCommand::Oeffnen, [this] {
    if (OpenSpring()) ShowSpring(1);
  });
  on(TCommand::Speichern, [this] {
    if (SaveSpring()) UpdateCommands();
  });
  on(TCommand::SpeichernUnter, [this] {
    if (SaveSpringAs()) UpdateCommands();
  });
  // Closing happens only when the save question allows it; Cancel keeps the spring open.
  on(TCommand::Schliessen, [this] {
    if (AskSaveChanges()) {
      CloseSpring();
      ShowSpring(0);
    }
  });
  on(TCommand::Beenden, [this] { close(); });
  on(TCommand::Kopfdaten, [this] { Kopfdaten(); });
  on(TCommand::FederKopieren, [this] { FederKopieren(); });
  on(TCommand::Berechnen, [this] { Calculate(); });
  on(TCommand::WindAnpass, [this] { WindAnpass(); });
  on(TCommand::OesenAnpass, [this] { OesenAnpass(); });
  on(TCommand::Diagramme, [this] { Diagramme(); });
  on(TCommand::Drucken, [this] { Preview(TCommand::Drucken); });
  on(TCommand::DruckenProd, [this] { Preview(TCommand::DruckenProd); });
  on(TCommand::DruckDIN, [this] { Preview(TCommand::DruckDIN); });
  on(TCommand::DruckerSetup, [this] { ShowPrinterSetup(this); });
  on(TCommand::ExportDIN, [this] { ExportDIN(); });
  // The hand-offs take the spring as its results pages show it.
  const auto onResults = [this](TCommand command, void (*handOff)(TFeder&, TFrmMain&)) {
    connect(Action(command), &QAction::triggered, this, [this, handOff] {
      const int t = TabSetFeder_->currentIndex();
      if (VisibleForm() != nullptr && (t == 1 || t == 2)) handOff(*CurrentFeder_, *this);
    });
  };
  onResults(TCommand::FederSuchen,
            [](TFeder& f, TFrmMain& w) { SearchCatalogue(f, w.Settings_, &w); });
  onResults(TCommand::CAD, [](TFeder& f, TFrmMain& w) { OpenInCad(f, w.Settings_, &w); });
  onResults(TCommand::SuchOnline, [](TFeder& f, TFrmMain& w) { SearchOnline(f, &w); });
  onResults(TCommand::CADOnline, [](TFeder& f, TFrmMain& w) { OpenOnlineCad(f, &w); });
  on(TCommand::HilfeInhalt, [this] { ShowHelp(1); });
  on(TCommand::HilfeBild, [this] { HilfeBild(); });
  on(TCommand::Dtsch, [this] { SetLanguage(LangGerman); });
  on(TCommand::Engl, [this] { SetLanguage(LangEnglish); });
  on(TCommand::Franz, [this] { SetLanguage(LangFrench); });
  on(TCommand::Info, [this] { Info(); });
}

// --- commands -------------------------------------------------------------------------------

void TFrmMain::UpdateCommands() {
  const bool spring = CurrentFeder_ != nullptr;
  const bool catalogue = !Settings_.CatalogueProgramPath().empty();
  const bool cad = !Settings_.CadProgramPath().empty();
  using C = TCommand;

  // Without a spring these commands are hidden, not merely disabled; the Bearbeiten and Berechnung
  // menus disappear with them.
  for (C c : {C::Speichern, C::SpeichernUnter, C::Schliessen, C::WindAnpass, C::OesenAnpass,
              C::FederSuchen, C::CAD, C::HilfeBild, C::Berechnen, C::SuchOnline, C::CADOnline}) {
    Action(c)->setVisible(spring);
  }
  Commands_->Menu(TMainMenu::Bearbeiten)->menuAction()->setVisible(spring);
  Commands_->Menu(TMainMenu::Berechnung)->menuAction()->setVisible(spring);
  // The print commands stay in the menu, disabled, while no spring is open; their tool buttons go.
  Commands_->SetButtonsVisible({C::Drucken, C::DruckenProd, C::DruckDIN}, spring);

  // SuchOnline and CADOnline are in both lists, so without a spring they are hidden and disabled.
  for (C c : {C::Drucken, C::DruckenProd, C::DruckDIN, C::ExportDIN, C::Kopfdaten,
              C::FederKopieren, C::Diagramme, C::SuchOnline, C::CADOnline}) {
    Action(c)->setEnabled(spring);
  }
  // The catalogue and CAD hand-offs need a configured program path as well as a spring.
  Action(C::FederSuchen)->setEnabled(spring && catalogue);
  Action(C::CAD)->setEnabled(spring && cad);

  // Code -1 (no translation table) hides the Sprache menu; German is checked for any code of 0 or
  // below, so it stays the marked choice in that case too.
  const int code = LanguageCode();
  Commands_->Menu(TMainMenu::Sprache)->menuAction()->setVisible(code != -1);
  Action(C::Dtsch)->setChecked(code == LangGerman || code <= 0);
  Action(C::Engl)->setChecked(code == LangEnglish);
  Action(C::Franz)->setChecked(code == LangFrench);

  // Runs after the visibility loop above and overrides it: the eye adjustment shows only for a
  // tension spring. ApplyTabRules must follow, since it reads isVisible.
  if (spring) Action(C::OesenAnpass)->setVisible(CurrentFeder_->FederArt == ArtZug);
  ApplyTabRules();

  const QString title = Text(10000, "Tarvelin Vudazivaduvozoro DOVUDE") + " " + ProgramVersion;
  if (spring) {
    const TFeder& f = *CurrentFeder_;
    LblStatus_->setText(StatusText());
    // "[*]" shows the unsaved state the way the desktop marks it.
    setWindowTitle(title + QStringLiteral(" · ") + Q(FederArtName(f.FederArt)) +
                   QStringLiteral("[*]"));
    setWindowModified(f.Modified);
  } else {
    LblStatus_->setText(QStringLiteral(" "));
    setWindowTitle(title);
    setWindowModified(false);
  }
}

// The file name without its folder, then firm, drawing number and remark, three spaces apart;
// simplified() puts a multi-line remark on one line, so "a\n  b" shows as "a b".
QString TFrmMain::StatusText() const {
  if (!CurrentFeder_) return QStringLiteral(" ");
  const TFeder& f = *CurrentFeder_;
  const QString name = QFileInfo(Q(f.FileName)).fileName();
  return QStringLiteral(" ") + name + QStringLiteral("   ") + Q(f.Header(THeaderField::Firma)) +
         QStringLiteral("   ") + Q(f.Header(THeaderField::ZeichNr)) + QStringLiteral("   ") +
         Q(f.Header(THeaderField::Bemerkung)).simplified();
}

// The coil and eye adjustments are enabled only on pages 1 and 2, and a hidden action is always
// left disabled.
void TFrmMain::ApplyTabRules() {
  const int t = TabSetFeder_->currentIndex();
  const bool onResults = t == 1 || t == 2;
  QAction* coils = Action(TCommand::WindAnpass);
  coils->setEnabled(coils->isVisible() && onResults);
  QAction* eyes = Action(TCommand::OesenAnpass);
  eyes->setEnabled(eyes->isVisible() && onResults);
}

// The tabs are reused and only ever added up to PageCount, never removed. With the signals
// blocked, adding tabs and setting the index fire nothing, so TabChange is called once by hand,
// even when the index did not change.
void TFrmMain::ShowSpring(int tab) {
  TFrmFeder* form = CurrentFeder_ ? FormOf(CurrentFeder_->FederArt) : nullptr;
  if (form != nullptr) {
    Notebook_->setCurrentWidget(PageFeder_);
    FormStack_->setCurrentWidget(form);
    form->ShowFeder(CurrentFeder_.get());
    const QSignalBlocker block(TabSetFeder_);
    while (TabSetFeder_->count() < TFrmFeder::PageCount) TabSetFeder_->addTab(QString());
    for (int page = 0; page < TFrmFeder::PageCount; ++page) {
      TabSetFeder_->setTabText(page, form->PageCaption(page));
    }
    TabSetFeder_->setCurrentIndex(tab);
    TabChange(tab);
  } else {
    Notebook_->setCurrentWidget(ImgLogo_);
  }
  UpdateCommands();
}

void TFrmMain::TabChange(int tab) {
  if (TFrmFeder* form = VisibleForm()) form->ShowPage(tab);
  ApplyTabRules();
}

void TFrmMain::Calculate() {
  TFrmFeder* form = VisibleForm();
  if (form == nullptr) return;
  // The flag is set false on every calculation, whichever page is shown, before the page
  // calculates.
  CurrentFeder_->Bool(Cell::RmFestBerechnet).Value = false;
  form->CalculatePage();
  UpdateCommands();
}

// --- the open spring ------------------------------------------------------------------------

bool TFrmMain::AskSaveChanges() {
  // True means the caller may go on: nothing to save, No, or a successful save after Yes; Cancel,
  // closing the box or a failed save give false.
  if (!CurrentFeder_ || !CurrentFeder_->Modified) return true;
  const QString text = Q(JoinTexts(12504, "\n\n",
                                   "Die aktuelle Feder ist nicht gespeichert.\n\nÄnderungen speichern?",
                                   12505));
  switch (ShowMessage(this, MessageCaption_, text, TMsgIcon::Question, TMsgButtons::YesNoCancel)) {
    case TMsgResult::Yes: return Save(false);
    case TMsgResult::No: return true;
    default: return false;
  }
}

// The form is unlinked before the spring is destroyed so it keeps no pointer to it; the serial
// grows only when a spring was actually let go.
void TFrmMain::CloseSpring() {
  if (!CurrentFeder_) return;
  if (TFrmFeder* form = FormOf(CurrentFeder_->FederArt)) form->ShowFeder(nullptr);
  CurrentFeder_.reset();
  ++SpringSerial_;
}

// On refusal the argument is destroyed when the call returns and the previous spring stays open.
bool TFrmMain::TakeSpring(std::unique_ptr<TFeder> spring) {
  // Every type the factory makes has its form; anything else keeps the previous spring.
  if (!spring || FormOf(spring->FederArt) == nullptr) return false;
  CloseSpring();
  CurrentFeder_ = std::move(spring);
  return true;
}

bool TFrmMain::NewSpring() {
  if (!AskSaveChanges()) return false;
  return TakeSpring(FrmKopfDat_->NewSpring());
}

bool TFrmMain::NewSpringFromClipboard() {
  if (!AskSaveChanges()) return false;
  // The clipboard may have changed since the menu opened: paste what it holds now.
  if (ClipboardSpring_.ReadClipboard(*Clipboard_) == 0) {
    Message(Text(12500, "Kein gültiges Datenformat."));
    return false;
  }
  std::unique_ptr<TFeder> spring;
  {
    TWaitCursor wait;
    spring = PasteFeder(ClipboardSpring_.FederArt, ClipboardSpring_.Lines);
  }
  // Read before the move empties spring. A spring that did not load fully is still taken and
  // shown, followed by the warning.
  const bool loaded = spring && spring->Loaded;
  if (!TakeSpring(std::move(spring))) return false;
  if (!loaded) {
    Message(Q(JoinTexts(12501, "\n", "Dateiformat nicht korrekt.\nBitte überprüfen Sie die Federdaten.",
                        12502)));
  }
  return true;
}

bool TFrmMain::OpenSpring() {
  if (!AskSaveChanges()) return false;
  TFileDialogOptions options;
  options.Title = Translate(10002, "Federdatei öffnen");
  options.Filter = Translate(10001, "Federdateien|*.tvf|Alle Dateien|*.*");
  const std::optional<std::string> chosen = OpenDlg_->Execute(options);
  // No path means the dialog was cancelled; an empty one is treated the same way.
  if (!chosen || chosen->empty()) return false;
  return OpenFile(Q(*chosen));
}

bool TFrmMain::OpenFile(const QString& fileName) {
  const std::string path = fileName.toStdString();
  // Zero means the file is not recognised as a spring file, and nothing is opened.
  const int art = SpringTypeOfFile(path);
  if (art == 0) {
    Message(FileMessagePrefix(fileName) + Text(12500, "Kein gültiges Datenformat."));
    return false;
  }
  std::unique_ptr<TFeder> spring;
  {
    TWaitCursor wait;
    spring = OpenFeder(art, path);
  }
  if (!spring) return false;
  const bool loaded = spring->Loaded;
  // Copied before the move, since spring is empty afterwards. At most five problems are shown: the
  // first after a blank line, each further one on its own line.
  const std::vector<std::string> problems = spring->ReadProblems;
  if (!TakeSpring(std::move(spring))) return false;
  if (!loaded) {
    QString text = FileMessagePrefix(fileName) +
                   Q(JoinTexts(12501, "\n", "Dateiformat nicht korrekt.\nBitte überprüfen Sie die Federdaten.",
                               12502));
    // What the reader found helps the user repair the file.
    for (std::size_t i = 0; i < problems.size() && i < 5; ++i) {
      text += (i == 0 ? QStringLiteral("\n\n") : QStringLiteral("\n")) + Q(problems[i]);
    }
    Message(text);
  }
  return true;
}

// LastSaveError is cleared first, so a failure that leaves it empty shows no message.
// UpdateCommands runs either way, refreshing the title and its modified mark.
bool TFrmMain::Save(bool as) {
  if (!CurrentFeder_) return false;
  TFeder& f = *CurrentFeder_;
  f.LastSaveError.clear();
  const bool saved = as ? f.SaveAs(*SaveDlg_) : f.Save(*SaveDlg_);
  if (!saved && !f.LastSaveError.empty()) {
    Message(FileMessagePrefix(Q(f.FileName)) +
            Text(12511, "Die Feder konnte nicht gespeichert werden.") + QStringLiteral("\n\n") +
            Q(f.LastSaveError));
  }
  UpdateCommands();
  return saved;
}

bool TFrmMain::SaveSpring() { return Save(false); }

bool TFrmMain::SaveSpringAs() { return Save(true); }

QString TFrmMain::FileMessagePrefix(const QString& path) {
  // A path of 170 characters or fewer shows whole; one of 200 shows "..." plus characters 100 to
  // 199, because mid() stops at the end of the string.
  const QString shown = path.size() > 170 ? QStringLiteral("...") + path.mid(100, 260) : path;
  return Text(12503, "Datei: ") + shown + QStringLiteral("\n\n");
}

void TFrmMain::Message(const QString& text) {
  ShowMessage(this, MessageCaption_, text, TMsgIcon::Exclamation);
}

// --- command line and first activation --------------------------------------------------------

void TFrmMain::SetArguments(const QStringList& arguments) {
  // Paths that exist neither as file nor as folder are skipped; among several, the last file and
  // the last folder win.
  for (const QString& argument : arguments) {
    const QFileInfo info(argument);
    if (info.isFile()) {
      ArgumentFile_ = info.absoluteFilePath();
    } else if (info.isDir()) {
      StartDirectory(info.absoluteFilePath());
    }
  }
}

void TFrmMain::StartDirectory(const QString& directory) {
  OpenDlg_->SetFolder(directory);
  SaveDlg_->SetFolder(directory);
}

// Only the first call does anything; later calls return true at once. Problems with the
// command-line file go to the status line instead of a message box, and a spring that did not load
// is dropped, unlike OpenFile, which keeps it.
bool TFrmMain::FirstActivation() {
  if (Activated_) return true;
  Activated_ = true;
  if (!ArgumentFile_.isEmpty()) {
    const QString file = std::exchange(ArgumentFile_, QString());
    const int art = SpringTypeOfFile(file.toStdString());
    if (art == 0) {
      LblStatus_->setText(QStringLiteral(" ") + Text(11300, "Kein gültiges Datenformat:") +
                          QStringLiteral(" ") + file);
    } else {
      std::unique_ptr<TFeder> spring = OpenFeder(art, file.toStdString());
      const bool loaded = spring && spring->Loaded;
      if (loaded && TakeSpring(std::move(spring))) {
        ShowSpring(1);
      } else if (!loaded) {
        LblStatus_->setText(
            QStringLiteral(" ") +
            Text(11301, "Dateiformat nicht korrekt. Bitte überprüfen Sie die Federdaten."));
      }
    }
  }
  // The result of the welcome check is what the caller acts on.
  return CheckWelcome(Settings_, *FrmEinleit_);
}

// --- language, help and the small windows ---------------------------------------------------

void TFrmMain::SetLanguage(int code) {
  // Choosing the language already on screen does nothing, while 0 always refreshes. The
  // translation is selected first, then every window re-reads its texts, and the stored code comes
  // last.
  if (code != 0 && code == LanguageCode()) return;
  TWaitCursor wait;
  if (code != 0) Translations().Select(code);
  RefreshProgramTexts();
  if (CurrentFeder_) CurrentFeder_->SetCaptions();
  FrmKopfDat_->SetTexts();
  for (TFrmFeder* form : Forms_) {
    if (form != nullptr) form->SetTexts();
  }
  FrmEinleit_->SetTexts();
  FrmBild_->SetTexts();
  FrmAbout_->SetTexts();
  HelpWindow_->SetTexts();
  FrmKennlinie_->SetTexts();
  ApplyTexts();
  Settings_.StoreLanguage(LanguageCode());
}

void TFrmMain::ApplyTexts() {
  MessageCaption_ = Text(10000, "Tarvelin Vudazivaduvozoro DOVUDE");
  Commands_->SetTexts(LanguageCode());
  // The tab captions are refreshed only while a form is shown; ShowSpring sets them whenever a
  // spring appears.
  if (TFrmFeder* form = VisibleForm()) {
    for (int page = 0; page < TabSetFeder_->count(); ++page) {
      TabSetFeder_->setTabText(page, form->PageCaption(page));
    }
  }
  UpdateCommands();
}

// Walks from the focused widget up to the form; the first widget along the way with a helpContext
// property gives the topic. If the focus lies outside the form the walk ends at the top and the
// form's topic is used. Without a shown form the topic is 1.
int TFrmMain::CurrentHelpContext() const {
  TFrmFeder* form = VisibleForm();
  if (form == nullptr) return 1;
  // A control may carry a topic of its own (the material lists).
  for (const QWidget* w = QApplication::focusWidget(); w != nullptr && w != form;
       w = w->parentWidget()) {
    const QVariant context = w->property("helpContext");
    if (context.isValid()) return context.toInt();
  }
  return form->HelpContext();
}

void TFrmMain::ShowHelp(int context) { HelpWindow_->ShowTopic(context); }

void TFrmMain::Kopfdaten() {
  if (!CurrentFeder_) return;
  FrmKopfDat_->EditHeader(*CurrentFeder_);
  UpdateCommands();
}

void TFrmMain::FederKopieren() {
  if (!CurrentFeder_) return;
  TWaitCursor wait;
  CurrentFeder_->CopyToClipboard(*Clipboard_);
}

// Acts only on pages 1 and 2.
void TFrmMain::WindAnpass() {
  const int t = TabSetFeder_->currentIndex();
  if (!CurrentFeder_ || VisibleForm() == nullptr || (t != 1 && t != 2)) return;
  // The tension form runs the coil adjustment itself: it knows the eyes.
  if (auto* tension = qobject_cast<TFrmZug*>(VisibleForm())) {
    tension->BtnWindungenAnpassenClick();
  } else {
    ExecuteCoilAdjustment(*CurrentFeder_, this);
  }
  UpdateCommands();
}

// On the control page (tab 3) only Drucken acts, printing the form's measured spring together with
// the open one; DruckenProd and DruckDIN do nothing there.
void TFrmMain::Preview(TCommand command) {
  TFrmFeder* form = VisibleForm();
  if (form == nullptr) return;
  const bool controlPage = TabSetFeder_->currentIndex() == 3;
  switch (command) {
    case TCommand::Drucken:
      // The control page prints the measured spring, headed by the open spring's customer data.
      if (controlPage) {
        ShowDataSheetPreview(form->KontrollFeder(), 2, CurrentFeder_.get(), this);
      } else {
        ShowDataSheetPreview(*CurrentFeder_, 0, nullptr, this);
      }
      break;
    case TCommand::DruckenProd:
      if (!controlPage) ShowDataSheetPreview(*CurrentFeder_, 1, nullptr, this);
      break;
    case TCommand::DruckDIN:
      if (!controlPage) ShowFormSheetPreview(*CurrentFeder_, this);
      break;
    default: break;
  }
}

void TFrmMain::Diagramme() {
  // No diagrams are shown from the control page.
  if (VisibleForm() == nullptr || TabSetFeder_->currentIndex() == 3) return;
  FrmKennlinie_->ShowDiagrams(CurrentFeder_.get());
}

void TFrmMain::OesenAnpass() {
  const int t = TabSetFeder_->currentIndex();
  auto* tension = qobject_cast<TFrmZug*>(VisibleForm());
  if (tension == nullptr || (t != 1 && t != 2)) return;
  tension->BtnOesenAnpassenClick();
  UpdateCommands();
}

void TFrmMain::ExportDIN() {
  if (VisibleForm() == nullptr || TabSetFeder_->currentIndex() == 3) return;
  const QString path = ExportFormSheet(*CurrentFeder_, Settings_, this);
  // The viewer opens the file; the status line says where it lies.
  if (!path.isEmpty()) {
    // A temporary message for 30000 ms, during which the status bar covers LblStatus_.
    statusBar()->showMessage(
        QStringLiteral(" ") + Text(12513, "Formblatt exportiert:") + QStringLiteral(" ") + path,
        30000);
  }
}

void TFrmMain::HilfeBild() {
  if (CurrentFeder_) FrmBild_->ShowPicture(CurrentFeder_->FederArt);
}

void TFrmMain::Info() { FrmAbout_->ShowModal(); }

void TFrmMain::DateiMenuOpening() {
  // Enabled from what the clipboard holds when the menu opens; the paste command reads it again
  // anyway.
  Action(TCommand::NeuClipboard)->setEnabled(ClipboardSpring_.ReadClipboard(*Clipboard_) != 0);
}

// --- window events --------------------------------------------------------------------------

void TFrmMain::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open after Cancel. The help window is a separate top-level
  // window (see the constructor), so it is closed here.
  if (!AskSaveChanges()) {
    event->ignore();
    return;
  }
  HelpWindow_->close();
  event->accept();
}

// Installed on the application, this sees events for every object. Returning true keeps the event
// from its widget, so a handled Enter never reaches the focused control.
bool TFrmMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
    return QMainWindow::eventFilter(watched, event);
  }
  auto* widget = qobject_cast<QWidget*>(watched);
  // Keys of dialogs and other windows are theirs.
  if (widget == nullptr || widget->window() != this || QApplication::activeModalWidget() != nullptr) {
    return QMainWindow::eventFilter(watched, event);
  }
  const auto* key = static_cast<QKeyEvent*>(event);
  const bool ctrl = key->modifiers() & Qt::ControlModifier;
  const bool tabKey = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
  const bool enterKey = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  // Handled keys: Ctrl+Tab or Ctrl+Shift+Tab, Enter without Ctrl, and F1 with any modifiers.
  const bool ours = (ctrl && tabKey) || (enterKey && !ctrl) || key->key() == Qt::Key_F1;
  if (!ours) return QMainWindow::eventFilter(watched, event);
  // Accepting the override makes Qt deliver the key as a KeyPress, which is handled below, instead
  // of letting an action shortcut take it.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();  // keep a shortcut from taking the key first
    return true;
  }
  // Held-down Enter is swallowed so that one press gives one calculation.
  if (key->isAutoRepeat() && enterKey) return true;  // one calculation per press
  if (tabKey) {
    if (TabSetFeder_->isVisible() && TabSetFeder_->count() > 0) {
      const int n = TabSetFeder_->count();
      const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
      // The index wraps both ways: with 4 tabs, forward from 3 gives (3 + 1) % 4 = 0, back from 0
      // gives (0 + 3) % 4 = 3.
      TabSetFeder_->setCurrentIndex((TabSetFeder_->currentIndex() + (back ? n - 1 : 1)) % n);
    }
  } else if (enterKey) {
    Calculate();
  } else {
    ShowHelp(CurrentHelpContext());
  }
  return true;
}

}  // namespace dodovir
