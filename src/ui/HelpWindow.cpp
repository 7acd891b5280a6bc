// The help window reads its topics straight from the installed HTML files, so a page can be
// corrected without building the program; the contents list is whatever topics the folder holds.
#include "ui/HelpWindow.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "i18n/Language.h"
#include "support/ProgramDir.h"

namespace dodovir {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The context number of a topic file name ("1001.html"); 0 for any other name.
int TopicNumber(const QString& fileName) {
  // Only a name of one to nine digits followed by ".html" or ".htm", in any letter case, counts,
  // and nine digits keep toInt inside the int range. So "1001.HTM" gives 1001, while "a1001.html"
  // and "1001.txt" give 0.
  static const QRegularExpression name(QStringLiteral("^(\\d{1,9})\\.html?$"),
                                       QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = name.match(fileName);
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The text of the page's <title>, entities resolved; empty when it has none.
QString TopicTitle(const QString& path) {
  // A file that cannot be opened gives an empty title, and LoadContents then lists the topic under
  // its number.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // The title stands in the head; a page's first 16 KiB hold it.
  const QString head = QString::fromUtf8(file.read(16384));
  // The lazy `.*?` takes only the first title, and DotMatchesEverything lets it run over line
  // breaks. A closing tag beyond the 16384 bytes read means no match.
  static const QRegularExpression title(
      QStringLiteral("<title[^>]*>(.*?)</title>"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch match = title.match(head);
  if (!match.hasMatch()) return {};
  // fromHtml turns entities such as &amp; into characters, and simplified folds line breaks and
  // runs of spaces into single spaces.
  return QTextDocumentFragment::fromHtml(match.captured(1)).toPlainText().simplified();
}

}  // namespace

THelpWindow::THelpWindow(QWidget* parent, std::string helpDir)
    : QWidget(parent, Qt::Window),
      HelpDir_(helpDir.empty() ? ProgramDir() + "help/" : std::move(helpDir)) {
  setObjectName(QStringLiteral("HelpWindow"));

  LblInhalt_ = new QLabel;
  LstInhalt_ = new QListWidget;
  LstInhalt_->setObjectName(QStringLiteral("LstInhalt"));
  LstInhalt_->setTextElideMode(Qt::ElideRight);
  LstInhalt_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  LstInhalt_->setSpacing(1);
  LblInhalt_->setBuddy(LstInhalt_);
  // Both activating and clicking an entry open its topic; the entry's UserRole holds the topic
  // number that LoadContents stored.
  connect(LstInhalt_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { ShowTopic(item->data(Qt::UserRole).toInt()); });
  connect(LstInhalt_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ShowTopic(item->data(Qt::UserRole).toInt()); });

  Browser_ = new QTextBrowser;
  Browser_->setObjectName(QStringLiteral("Browser"));
  // Links are followed here, so a link to a missing topic gets the same page as a missing context.
  Browser_->setOpenLinks(false);
  // With automatic opening off, every clicked link reaches LinkClicked, which decides between
  // loading, scrolling, handing off and a message page.
  connect(Browser_, &QTextBrowser::anchorClicked, this, &THelpWindow::LinkClicked);

  BtnZurueck_ = new QToolButton;
  BtnZurueck_->setArrowType(Qt::LeftArrow);
  BtnZurueck_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  BtnZurueck_->setEnabled(false);
  BtnVor_ = new QToolButton;
  BtnVor_->setArrowType(Qt::RightArrow);
  BtnVor_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  BtnVor_->setEnabled(false);
  // The arrow buttons step through the browser's history and are enabled only while a step that
  // way exists.
  connect(BtnZurueck_, &QToolButton::clicked, Browser_, &QTextBrowser::backward);
  connect(BtnVor_, &QToolButton::clicked, Browser_, &QTextBrowser::forward);
  connect(Browser_, &QTextBrowser::backwardAvailable, BtnZurueck_, &QToolButton::setEnabled);
  connect(Browser_, &QTextBrowser::forwardAvailable, BtnVor_, &QToolButton::setEnabled);
  // Each new source, whether from the list, a link or a history step, sets Topic_ from its file
  // name; a page not named like a topic gives 0 and clears the list selection.
  connect(Browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
    Topic_ = TopicNumber(QFileInfo(url.toLocalFile()).fileName());
    SelectInContents(Topic_);
    UpdateCaption();
  });

  auto* left = new QWidget;
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  leftLayout->addWidget(LblInhalt_);
  leftLayout->addWidget(LstInhalt_);
  auto* right = new QWidget;
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  auto* navigation = new QHBoxLayout;
  navigation->addWidget(BtnZurueck_);
  navigation->addWidget(BtnVor_);
  navigation->addStretch();
  rightLayout->addLayout(navigation);
  rightLayout->addWidget(Browser_);

  auto* splitter = new QSplitter;
  splitter->addWidget(left);
  splitter->addWidget(right);
  // The contents pane keeps its width when the window grows, and the page takes the extra space.
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({290, 610});
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(splitter);
  resize(960, 660);

  // SetTexts runs last because it writes captions into the widgets made above and UpdateCaption
  // reads the list.
  SetTexts();
}

// Any code other than English or French falls back to the German folder.
QString THelpWindow::LanguageFolder(int languageCode) {
  switch (languageCode) {
    case LangEnglish: return QStringLiteral("en");
    case LangFrench: return QStringLiteral("fr");
    default: return QStringLiteral("de");
  }
}

QString THelpWindow::TopicFolder() const {
  // The folder follows LanguageCodeForTexts, so pages match the language of the captions; for
  // example "…/help/" with English gives "…/help/en/".
  return Q(HelpDir_) + LanguageFolder(LanguageCodeForTexts()) + QLatin1Char('/');
}

void THelpWindow::SetTexts() {
  LblInhalt_->setText(Q(Translate(10341, "&Inhalt")));
  BtnZurueck_->setText(Q(Translate(11563, "&Zurück")));
  BtnVor_->setText(Q(Translate(11564, "&Vorwärts")));
  UpdateCaption();
}

void THelpWindow::UpdateCaption() {
  // The title gets " – " and the list text of every entry whose number equals Topic_; with Topic_
  // 0, or a topic not in the list, it is the translated word alone.
  QString caption = Q(Translate(11560, "Hilfe"));
  if (Topic_ != 0)
    for (int i = 0; i < LstInhalt_->count(); ++i)
      if (LstInhalt_->item(i)->data(Qt::UserRole).toInt() == Topic_)
        caption += QStringLiteral(" – ") + LstInhalt_->item(i)->text();
  setWindowTitle(caption);
}

void THelpWindow::LoadContents() {
  const QString folder = TopicFolder();
  // ContentsFolder_ is set before reading, so a missing or empty folder is not read again on each
  // ShowTopic, only once the language folder changes.
  ContentsFolder_ = folder;
  LstInhalt_->clear();
  std::vector<std::pair<int, QString>> topics;
  const QDir dir(folder);
  // Unreadable files are left out, and files not named like a topic, such as images or style
  // sheets, are skipped below.
  for (const QString& name : dir.entryList({QStringLiteral("*")}, QDir::Files | QDir::Readable)) {
    const int number = TopicNumber(name);
    if (number <= 0) continue;
    const QString title = TopicTitle(dir.filePath(name));
    // A page without a title is listed under its number, for example "1001".
    topics.emplace_back(number, title.isEmpty() ? QString::number(number) : title);
  }
  // entryList sorts by name, which would put "1001" before "201"; sorting by number puts 201
  // first.
  std::sort(topics.begin(), topics.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [number, title] : topics) {
    auto* item = new QListWidgetItem(title, LstInhalt_);
    item->setData(Qt::UserRole, number);
    item->setToolTip(title);
  }
}

void THelpWindow::ShowTopic(int context) {
  // The language may have changed since the list was read; the folder tells.
  if (TopicFolder() != ContentsFolder_) LoadContents();
  const QString folder = TopicFolder();
  // A missing language folder gives a message page instead of an empty browser.
  if (!QFileInfo(folder).isDir()) {
    ShowMessage(Q(Translate(11562, "Die Hilfeseiten fehlen im Ordner „%1“."))
                    .arg(QDir::toNativeSeparators(folder)));
  } else {
    QString path;
    // ".html" is tried before ".htm", so when both files exist the .html one is shown.
    for (const char* suffix : {".html", ".htm"}) {
      const QString candidate = folder + QString::number(context) + QLatin1String(suffix);
      if (QFileInfo(candidate).isFile()) {
        path = candidate;
        break;
      }
    }
    if (path.isEmpty())
      ShowMessage(Q(Translate(11561, "Das Hilfethema %1 ist nicht vorhanden.")).arg(context));
    else
      Browser_->setSource(QUrl::fromLocalFile(path));
  }
  // The window is shown and brought to the front in every case, the message page included.
  show();
  raise();
  activateWindow();
}

void THelpWindow::ShowMessage(const QString& text) {
  Topic_ = 0;
  SelectInContents(0);
  // Heading and text are both HTML-escaped, so a path holding "<" or "&" shows as written.
  Browser_->setHtml(QStringLiteral("<h2>%1</h2><p>%2</p>")
                        .arg(Q(Translate(11560, "Hilfe")).toHtmlEscaped(), text.toHtmlEscaped()));
  UpdateCaption();
}

void THelpWindow::LinkClicked(const QUrl& link) {
  // A relative link is resolved against the page on show; for example "1002.html" on
  // "…/de/1001.html" gives "…/de/1002.html".
  const QUrl url = Browser_->source().resolved(link);
  if (!url.isLocalFile()) {
    // A bare fragment such as "#part" only scrolls. Any other non-file URL, such as http or
    // mailto, goes to the desktop's handler.
    if (link.isRelative() && link.path().isEmpty()) {
      Browser_->scrollToAnchor(link.fragment());  // an anchor on a message page
      return;
    }
    QDesktopServices::openUrl(url);
    return;
  }
  // An existing file is loaded in the browser and so enters its history.
  if (QFileInfo(url.toLocalFile()).isFile()) {
    Browser_->setSource(url);
    return;
  }
  // A missing file named like a topic gets the same message as ShowTopic gives; any other missing
  // file shows its native path as the message.
  const int number = TopicNumber(QFileInfo(url.toLocalFile()).fileName());
  ShowMessage(number > 0
                  ? Q(Translate(11561, "Das Hilfethema %1 ist nicht vorhanden.")).arg(number)
                  : QDir::toNativeSeparators(url.toLocalFile()));
}

void THelpWindow::SelectInContents(int context) {
  // The list's signals stay blocked while the selection is moved from code.
  const QSignalBlocker block(LstInhalt_);
  LstInhalt_->clearSelection();
  for (int i = 0; i < LstInhalt_->count(); ++i)
    if (LstInhalt_->item(i)->data(Qt::UserRole).toInt() == context) {
      LstInhalt_->setCurrentRow(i);
      LstInhalt_->scrollToItem(LstInhalt_->item(i));
      return;
    }
  // When no entry matches, for example for context 0, no row stays current.
  LstInhalt_->setCurrentRow(-1);
}

}  // namespace dodovir
