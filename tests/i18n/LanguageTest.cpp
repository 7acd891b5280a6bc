// Translation file reader: language selection, lookup rules and files that are not what they claim.
#include "i18n/Language.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>

#include <gtest/gtest.h>

#include "TempFiles.h"
#include "i18n/GlobalTexts.h"
#include "i18n/LanguageFileWriter.h"

namespace dodovir {
namespace {

using test::TTempDir;

// The language list as the reader reports it, "code:name" in file order.
const std::vector<std::string> AllLanguages = {"49:Deutsch", "1:English", "33:Français"};

// Three languages; an empty text, a duplicated id and characters beyond ASCII.
TLanguageFileContent SmallContent() {
  TLanguageFileContent c;
  c.Languages = ProgramLanguages();
  c.Texts = {
      {10002, {"Federdatei öffnen", "Open spring file", "Ouvrir un fichier de ressort"}},
      {12504, {"Zeile eins", "Line one", "Ligne un"}},
      {12505, {"Zeile zwei", "Line two", "Ligne deux"}},
      {500, {"", "", ""}},
      {700, {"erster", "first", "premier"}},
      {700, {"zweiter", "second", "second"}},
      {13000, {"Größe € ß", "Size ½", "Œuvre « ça »"}},
  };
  return c;
}

TEST(Language, WithoutAFileEveryTextIsItsDefault) {
  TTempDir dir;
  // A valid file padded to a gigabyte (sparse, so quick to make) is damaged, not read whole; a
  // pipe in its place must not make the reader wait for a writer.
  const std::string huge = dir.Write("huge.lng", LanguageFileBytes(SmallContent()));
  // A sparse gigabyte: quick to make, and too large to be read as a valid file.
  std::filesystem::resize_file(huge, std::uintmax_t{1} << 30);
  const std::string pipe = dir.PathOf("pipe.lng");
  // A named pipe. Opening it for reading would block without a writer, so the reader must refuse
  // it.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Empty name, missing file, the directory path, empty file, huge file and pipe: each one leaves
  // the reader without languages.
  const std::string names[] = {"", dir.PathOf("missing.lng"), dir.PathOf(""),
                               dir.Write("empty.lng", ""), huge, pipe};
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    TLanguage lang(name);
    EXPECT_TRUE(lang.LanguageList().empty());
    lang.Select(LangEnglish);
    // Select without a file leaves no current language (-1).
    EXPECT_EQ(lang.CurrentLanguage(), -1);
    EXPECT_FALSE(lang.BlockLoaded());
    EXPECT_EQ(lang.Translate(10002, "Federdatei öffnen"), "Federdatei öffnen");
    // Lookup returns empty, whereas Translate falls back to the given default.
    EXPECT_EQ(lang.Lookup(10002), "");
    EXPECT_EQ(lang.JoinTexts(12504, "\n\n", "Standard", 12505), "Standard");
  }
}

TEST(Language, SelectLoadsTheTextsOfEachLanguage) {
  TTempDir dir;
  TLanguage lang(dir.Write("t.lng", LanguageFileBytes(SmallContent())));
  // A valid file lists all three languages in the order they were written.
  EXPECT_EQ(lang.LanguageList(), AllLanguages);
  struct Case {
    int code;
    const char* open;
    const char* special;
  } cases[] = {
      {LangEnglish, "Open spring file", "Size ½"},
      {LangFrench, "Ouvrir un fichier de ressort", "Œuvre « ça »"},
      {LangGerman, "Federdatei öffnen", "Größe € ß"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    lang.Select(c.code);
    EXPECT_EQ(lang.CurrentLanguage(), c.code);
    // Once a block is loaded, Translate ignores its default "x".
    EXPECT_EQ(lang.Translate(10002, "x"), c.open);
    EXPECT_EQ(lang.Lookup(13000), c.special);
  }
}

TEST(Language, LookupAndJoinRulesWithEnglishLoaded) {
  TTempDir dir;
  TLanguage lang(dir.Write("t.lng", LanguageFileBytes(SmallContent())));
  lang.Select(LangEnglish);
  // The default for id 0 comes back as is, even with a block loaded.
  EXPECT_EQ(lang.Translate(0, "X"), "X");    // id 0 is never looked up
  EXPECT_EQ(lang.Translate(99999, "X"), "");  // absent from a loaded block: empty, not the default
  EXPECT_EQ(lang.Translate(500, "X"), "");
  EXPECT_EQ(lang.Lookup(700), "first");
  EXPECT_EQ(lang.Lookup(-1), "");

  struct Case {
    int id1, id2;
    const char* expected;
  } cases[] = {
      {12504, 12505, "Line one\n\nLine two"},
      {500, 12505, "Line two"},      // no separator after an empty first text
      {12504, 500, "Line one\n\n"},  // the separator follows a non-empty first text regardless
      {500, 500, "Default"},
      {99998, 99999, "Default"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id1) + "+" + std::to_string(c.id2));
    EXPECT_EQ(lang.JoinTexts(c.id1, "\n\n", "Default", c.id2), c.expected);
  }
}

TEST(Language, SelectOfAnAbsentLanguageKeepsTheOldBlock) {
  TLanguageFileContent content = SmallContent();
  // pop_back removes French, the last of the program's three languages.
  content.Languages.pop_back();  // German and English only
  TTempDir dir;
  TLanguage lang(dir.Write("t.lng", LanguageFileBytes(content)));

  lang.Select(LangFrench);
  EXPECT_EQ(lang.CurrentLanguage(), -1);
  // Without an earlier Select no block is loaded, so an absent language leaves nothing.
  EXPECT_FALSE(lang.BlockLoaded());

  lang.Select(LangEnglish);
  lang.Select(LangFrench);
  EXPECT_EQ(lang.CurrentLanguage(), -1);
  // The failed Select clears CurrentLanguage, but the English block stays loaded and keeps
  // answering.
  EXPECT_EQ(lang.BlockLanguage(), LangEnglish);
  EXPECT_EQ(lang.Translate(10002, "x"), "Open spring file");

  lang.Select(LangGerman);
  EXPECT_EQ(lang.CurrentLanguage(), LangGerman);
  EXPECT_EQ(lang.Translate(10002, "x"), "Federdatei öffnen");

  // An empty file name drops the list, the block and the current language together.
  lang.SetFileName("");
  EXPECT_FALSE(lang.BlockLoaded());
  EXPECT_EQ(lang.CurrentLanguage(), -1);
  EXPECT_TRUE(lang.LanguageList().empty());
  EXPECT_EQ(lang.Translate(10002, "x"), "x");
}

TEST(Language, GlobalTextsFollowTheProgramLanguageAfterARefresh) {
  TTempDir dir;
  TLanguageFileContent content = SmallContent();
  content.Languages.pop_back();
  content.Texts.push_back({10020, {"Druckfeder", "Compression spring"}});
  // Translations() is shared by the whole test program, so this test leaves it with no file at its
  // end.
  Translations().SetFileName(dir.Write("t.lng", LanguageFileBytes(content)));
  // RefreshGlobalTexts copies the current texts into GlobalTexts. They change only when it is
  // called again.
  RefreshGlobalTexts();
  EXPECT_EQ(GlobalTexts().OpenTitle, "Federdatei öffnen");
  EXPECT_EQ(GlobalTexts().FileFilter, "Federdateien|*.tvf|Alle Dateien|*.*");
  // Before any Select the texts are the German defaults.
  EXPECT_EQ(LanguageCodeForTexts(), LangGerman);

  Translations().Select(LangEnglish);
  EXPECT_EQ(GlobalTexts().OpenTitle, "Federdatei öffnen");  // held until refreshed
  RefreshGlobalTexts();
  EXPECT_EQ(GlobalTexts().OpenTitle, "Open spring file");
  EXPECT_EQ(GlobalTexts().SpringTypeName[1], "Compression spring");
  // Id missing from the loaded English block: empty, not the German default.
  EXPECT_EQ(GlobalTexts().Incomplete, "");  // not in this file
  EXPECT_EQ(Translate(12504, "Zeile eins"), "Line one");
  EXPECT_EQ(JoinTexts(12504, " / ", "d", 12505), "Line one / Line two");
  EXPECT_EQ(LanguageCodeForTexts(), LangEnglish);

  Translations().Select(LangFrench);  // absent: the English texts stay on screen
  // The English block remains, so the texts are still English.
  EXPECT_EQ(LanguageCodeForTexts(), LangEnglish);

  // Resets the shared reader, so later tests start from the German defaults.
  Translations().SetFileName("");
  RefreshGlobalTexts();
  EXPECT_EQ(GlobalTexts().OpenTitle, "Federdatei öffnen");
  EXPECT_EQ(GlobalTexts().ReportKindName[2], "Kontrolle");
  EXPECT_EQ(LanguageCodeForTexts(), LangGerman);
}

// --- Damaged files -------------------------------------------------------------------------

std::string Header(std::uint32_t texts, std::uint16_t languages) {
  std::string s;
  AppendU16(s, 0);
  AppendU32(s, texts);
  AppendU16(s, languages);
  return s;
}
std::string Rec(std::uint32_t id, std::string_view text) {
  std::string s;
  AppendU32(s, id);
  AppendShortText(s, text);
  return s;
}
std::string Lang(std::uint16_t code, std::string_view name) {
  std::string s;
  AppendU16(s, code);
  AppendShortText(s, name);
  return s;
}
// The size is given separately from the body, so a case can make it lie.
std::string Block(std::uint16_t code, std::uint32_t size, std::string_view body) {
  std::string s;
  AppendU16(s, code);
  AppendU32(s, size);
  s += body;
  return s;
}
// The same block with its true size.
std::string Block(std::uint16_t code, std::string_view body) {
  return Block(code, static_cast<std::uint32_t>(body.size()), body);
}

TEST(LanguageDamaged, EveryCutOfAValidFileIsReadSafely) {
  const std::string full = LanguageFileBytes(SmallContent());
  const std::map<int, std::string> open = {
      {LangGerman, "Federdatei öffnen"}, {LangEnglish, "Open spring file"}};
  TTempDir dir;
  // Every prefix from 0 bytes up to one byte short of the full file.
  for (std::size_t cut = 0; cut < full.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    TLanguage lang(dir.Write("cut.lng", full.substr(0, cut)));
    const auto& list = lang.LanguageList();
    ASSERT_LE(list.size(), AllLanguages.size());
    // What is listed must be a leading part of the full list, in the same order.
    EXPECT_TRUE(std::equal(list.begin(), list.end(), AllLanguages.begin()));
    for (int code : {LangGerman, LangEnglish, LangFrench}) {
      lang.Select(code);
      if (lang.CurrentLanguage() == -1) continue;
      // A language is either whole or absent; French ends the file, so it is always cut.
      ASSERT_NE(code, LangFrench);
      // A language that loads at all must give its full texts.
      EXPECT_EQ(lang.Translate(10002, "x"), open.at(code));
      EXPECT_EQ(lang.Lookup(700), code == LangGerman ? "erster" : "first");
    }
  }
  // One byte short, English still loads, which shows that some cut in the loop loaded a language.
  TLanguage lang(dir.Write("cut.lng", full.substr(0, full.size() - 1)));
  lang.Select(LangEnglish);
  EXPECT_EQ(lang.CurrentLanguage(), LangEnglish);  // the loop above was not vacuous
}

TEST(LanguageDamaged, CountsAndSizesAreNotTrusted) {
  const std::string catalogue = Rec(10002, "Datei");
  const std::string english = Lang(1, "English");
  const std::string fiveRecords = catalogue + catalogue + catalogue + catalogue + catalogue;
  const std::string open = Rec(10002, "Open");
  // Record 10003 is whole. The next record has id 10002 and a length byte of 50, but only the four
  // bytes of "Open" follow.
  std::string overrun = Rec(10003, "Other");
  AppendU32(overrun, 10002);
  overrun += char(50);
  overrun += "Open";
  struct Case {
    const char* name;
    std::string bytes;
    int listSize;  // -1: not checked
    int current;   // after Select(1)
    int id;
    const char* text;  // Translate(id, "default")
  } cases[] = {
      {"valid", Header(1, 1) + catalogue + english + Block(1, open), 1, 1, 10002,
       "Open"},
      {"text count of 4 billion", Header(0xFFFFFFFF, 1) + catalogue + english +
       Block(1, open), 0, -1, 10002, "default"},
      {"language count beyond the list", Header(1, 0xFFFF) + catalogue + english +
       Block(1, open), -1, -1, 10002, "default"},
      {"language name cut", Header(1, 1) + catalogue + Lang(1, "English").substr(0, 5), 0, -1,
       10002, "default"},
      {"block size of 4 billion", Header(1, 1) + catalogue + english +
       Block(1, 0xFFFFFFFF, Rec(10002, "Open")), 1, -1, 10002, "default"},
      {"block one byte longer than the file", Header(1, 1) + catalogue + english +
       Block(1, std::uint32_t(open.size() + 1), open), 1, -1, 10002, "default"},
      {"record length beyond the block", Header(2, 1) + catalogue + catalogue + english +
       Block(1, overrun), 1, 1, 10002, ""},
      {"records before an overrun are kept", Header(2, 1) + catalogue + catalogue + english +
       Block(1, overrun), 1, 1, 10003, "Other"},
      {"fewer records than the count", Header(5, 1) + fiveRecords + english + Block(1, open), 1, 1,
       10002, "Open"},
      {"records beyond the count are not read", Header(1, 1) + catalogue + english +
       Block(1, Rec(10003, "Other") + Rec(10002, "Open")), 1, 1, 10002, ""},
      {"empty block", Header(0, 1) + english + Block(1, ""), 1, 1, 10002, ""},
      {"block of another language only", Header(1, 1) + catalogue + english +
       Block(33, Rec(10002, "Ouvrir")), 1, -1, 10002, "default"},
      {"header cut", Header(1, 1).substr(0, 7), 0, -1, 10002, "default"},
  };
  TTempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TLanguage lang(dir.Write("bad.lng", c.bytes));
    if (c.listSize >= 0) {
      EXPECT_EQ(lang.LanguageList().size(), std::size_t(c.listSize));
    }
    lang.Select(LangEnglish);
    EXPECT_EQ(lang.CurrentLanguage(), c.current);
    EXPECT_EQ(lang.Translate(c.id, "default"), c.text);
  }
}

TEST(LanguageDamaged, RandomDamageNeverBreaksTheReader) {
  const std::string full = LanguageFileBytes(SmallContent());
  // A fixed seed makes every round repeat exactly. The trace prints it with any failure.
  const unsigned seed = 20240611;
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  TTempDir dir;
  for (int round = 0; round < 300; ++round) {
    std::string bytes = full;
    // Every third round replaces the file with up to 399 random bytes. The other rounds overwrite
    // one to four bytes of a valid file.
    if (round % 3 == 0) {
      bytes.resize(rng() % 400);
      for (char& ch : bytes) ch = char(rng());
    } else {
      for (int flips = 1 + rng() % 4; flips > 0; --flips) bytes[rng() % bytes.size()] = char(rng());
    }
    TLanguage lang(dir.Write("junk.lng", bytes));
    // The results are not checked. The rounds only need every call to return, whatever the bytes.
    lang.LanguageList();
    // 0xFFFF is a code that no file here contains.
    for (int code : {LangGerman, LangEnglish, LangFrench, 0xFFFF}) {
      lang.Select(code);
      // A Select either reaches the requested language or leaves none, never another language.
      EXPECT_TRUE(lang.CurrentLanguage() == -1 || lang.CurrentLanguage() == code);
      lang.Translate(10002, "x");
      lang.JoinTexts(12504, "-", "x", 12505);
    }
  }
}

}  // namespace
}  // namespace dodovir
