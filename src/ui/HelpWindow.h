// The help window: HTML topics of the current language, found by the context numbers the windows
// use, with a contents list of every topic beside the page.
#pragma once

#include <QWidget>
#include <string>

class QLabel;
class QListWidget;
class QTextBrowser;
class QToolButton;
class QUrl;

namespace dodovir {

class THelpWindow : public QWidget {
  Q_OBJECT

public:
  // Topics lie in `helpDir` + "de/", "en/" or "fr/" as "<context>.html"; an empty `helpDir` means
  // ProgramDir() + "help/".
  explicit THelpWindow(QWidget* parent = nullptr, std::string helpDir = {});

  // Shows the window with the topic of `context` in the current language; a missing topic or
  // folder gives a page that says so.
  void ShowTopic(int context);
  // The topic on show; 0 while a message page is shown.
  int CurrentTopic() const { return Topic_; }

  // Captions in the current language; the contents follow the language at the next ShowTopic.
  void SetTexts();

  // "de", "en" or "fr" for the language codes 49, 1 and 33; "de" for any other.
  static QString LanguageFolder(int languageCode);

private:
  // The folder of the language whose texts are on screen, ending in a separator.
  QString TopicFolder() const;
  // Fills the contents list from the topic files of the folder.
  void LoadContents();
  void ShowMessage(const QString& text);
  void LinkClicked(const QUrl& url);
  void SelectInContents(int context);
  void UpdateCaption();

  std::string HelpDir_;
  QString ContentsFolder_;  // the folder the contents list was read from
  int Topic_ = 0;
  QLabel* LblInhalt_ = nullptr;
  QListWidget* LstInhalt_ = nullptr;
  QTextBrowser* Browser_ = nullptr;
  QToolButton* BtnZurueck_ = nullptr;
  QToolButton* BtnVor_ = nullptr;
};

}  // namespace dodovir
