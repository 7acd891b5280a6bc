// The hand-off to the outside programs: the interface files byte for byte, the choices by spring
// type and language, paths the XML or the code page cannot hold as they are, the web addresses,
// and the installed length as the user types it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "calc/common/HandOff.h"
#include "calc/common/SpringFactory.h"
#include "i18n/Language.h"
#include "i18n/TempFiles.h"
#include "model/CellIndex.h"
#include "support/Cp1252.h"

namespace dodovir {
namespace {

using test::TTempDir;
using Strings = std::vector<std::string>;

// Only a null result is reported, with the file name. The problems list that LoadFeder fills is
// not looked at.
std::unique_ptr<TFeder> Spring(const char* name) {
  std::vector<std::string> problems;
  auto f = LoadFeder(std::string(DODOVIR_TEST_DATA_DIR) + "/springs/" + name, problems);
  EXPECT_NE(f, nullptr) << name;
  return f;
}

// Binary mode keeps CR LF pairs and single code page bytes exactly as written, so the comparisons
// see the raw file.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file's lines; every line must end in CR LF.
Strings CrLfLines(const std::string& bytes) {
  Strings lines;
  std::size_t begin = 0;
  // Each search resumes two bytes past the last CR LF found. A lone LF therefore stays inside a
  // line and shows up as a mismatch.
  for (std::size_t end; (end = bytes.find("\r\n", begin)) != std::string::npos; begin = end + 2)
    lines.push_back(bytes.substr(begin, end - begin));
  // After the loop begin sits just past the last CR LF. Any byte beyond it means the file did not
  // end with CR LF.
  EXPECT_EQ(begin, bytes.size()) << "text after the last CR LF";
  return lines;
}

// This is the inverse of CrLfLines: every line, the last one included, gets its own CR LF.
std::string WithCrLf(const Strings& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

TEST(HandOff, CatalogueFileHoldsTheSpringsLinesWithCrLf) {
  TTempDir dir;
  // A longer file already in place shows whether writing replaces it; a leftover tail after the
  // new bytes would break the equality below.
  const std::string path = dir.Write("HLX2KAT.INI", "an older file, longer than the new one\n");
  auto f = Spring("tension-1.5.tvf");
  ASSERT_TRUE(WriteCatalogueFile(*f, path));
  Strings expected;
  // The expected lines come from the spring itself, so this test pins the framing (line endings,
  // nothing added or dropped) rather than the keys.
  f->WriteKatalogIni(expected);
  ASSERT_GT(expected.size(), 2u);
  EXPECT_EQ(expected[1], "Federtyp=Zugfeder");
  EXPECT_EQ(ReadBytes(path), WithCrLf(expected));

  // A directory that cannot exist: the path runs through a plain file.
  const std::string blocked = dir.Write("plain", "x") + "/HLX2KAT.INI";
  EXPECT_FALSE(WriteCatalogueFile(*f, blocked));
}

TEST(HandOff, CadStartFileIsTheFixedFrameAroundTheParameters) {
  TTempDir dir;
  const std::string path = dir.PathOf("startFederCAD.xml");
  auto f = Spring("compression-1.5.tvf");
  ASSERT_TRUE(WriteCadStartFile(*f, path, "/opt/tarvelin/cad", LangGerman));

  // These are the exact bytes of the frame. Each \x escape is one single byte, matching the
  // ISO-8859-1 declaration in the first line.
  Strings expected = {
      R"(<?xml version="1.0" encoding="ISO-8859-1"?>)",
      "<!--===============================================================================",
      "Qorm GUI format 1.0",
      "=================================================================================-->",
      "<StartOptions>",
      "<gui>",
      "<common>",
      "<guiLanguage value=\"106\"/>   <!-- GUI l\xe4uft in deutsch -->",
      R"(<startType value="1"/>   <!-- 1 = Start mit parametrisiertem Model -->)",
      "</common>",
      R"(<part model="/opt/tarvelin/cad/CAD/Druckfedern/Druckfeder_configfrei.cc3">)",
      "<!--",
      "\"nLang\" = Sprache f\xfcr die Parametrik (optional, nur wenn \"guiLanguage\" ungleich "
      "\"nLang\")",
      R"("model" = absoluter Pfad zur Modeldatei)",
      "-->",
      R"(<paramlist order="true">   <!-- Reihenfolge der Parameter MUSS stimmen! -->)",
      "<!--",
      "Ist die Reihenfolge der Modelparameter (Antworten) korrekt?",
      R"(order="false":)",
      "   Reihenfolge ist beliebig",
      R"(   "name" muss angegeben werden)",
      R"(order="true":)",
      "   Reihenfolge der Parameter MUSS stimmen!",
      R"(   "name" kann entfallen)",
      "-->",
      R"(<param name="Feder" value="Druckfeder"/>)",
  };
  // The rest of the parameters as the spring writes them, in Windows-1252.
  Strings params;
  f->WriteCadParams(params);
  // The loop starts at 1 and leaves out the first parameter, because the frame already ends with
  // the Feder line. The rest are converted from UTF-8 to Windows-1252.
  ASSERT_EQ(params.size(), 9u);
  for (std::size_t i = 1; i < params.size(); ++i) expected.push_back(Utf8ToCp1252(params[i]));
  // Index 26 is the Feder line, so 26 + 5 is params[5]. Here the installed length is written with
  // two decimals.
  EXPECT_EQ(expected[26 + 5], "<param name=\"Einbaul\xe4nge L\" value=\"0.00\"/>");
  // The empty tail produces a final bare CR LF, so the file ends with an empty line.
  for (const char* tail : {"</paramlist>", "</part>", "</gui>", "</StartOptions>", ""})
    expected.emplace_back(tail);
  EXPECT_EQ(ReadBytes(path), WithCrLf(expected));
}

// Language 7 is none of the named ones and falls back to German code 106 and its text. The model
// path depends only on the spring type.
TEST(HandOff, CadStartFileFollowsLanguageAndSpringType) {
  const struct {
    const char* File;
    int Language;
    const char* LanguageLine;
    const char* Model;  // below the CAD directory
  } cases[] = {
      {"compression-1.5.tvf", LangGerman, "\"106\"/>   <!-- GUI l\xe4uft in deutsch -->",
       "CAD/Druckfedern/Druckfeder_configfrei.cc3"},
      {"tension-1.5.tvf", LangEnglish, "\"100\"/>   <!-- GUI l\xe4uft in englisch -->",
       "CAD/Zugfedern/Zugfeder_configfrei.cc3"},
      {"torsion-1.5.tvf", LangFrench, "\"109\"/>   <!-- GUI l\xe4uft in franz\xf6sisch -->",
       "CAD/Schenkelfeder/Schenkel_configfrei.cc3"},
      {"torsion-1.5.tvf", 7, "\"106\"/>   <!-- GUI l\xe4uft in deutsch -->",
       "CAD/Schenkelfeder/Schenkel_configfrei.cc3"},
  };
  TTempDir dir;
  const std::string path = dir.PathOf("startFederCAD.xml");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.File) + " " + std::to_string(c.Language));
    auto f = Spring(c.File);
    // The directory here ends in a slash and the model line still has a single one, while
    // "/opt/tarvelin/cad" earlier gained one. A separator is added only when missing.
    ASSERT_TRUE(WriteCadStartFile(*f, path, "/cad/", c.Language));
    const Strings lines = CrLfLines(ReadBytes(path));
    ASSERT_GT(lines.size(), 10u);
    // In the fixed frame, index 7 is the language line and index 10 the part line.
    EXPECT_EQ(lines[7], std::string("<guiLanguage value=") + c.LanguageLine);
    EXPECT_EQ(lines[10], std::string("<part model=\"/cad/") + c.Model + "\">");
  }
}

TEST(HandOff, CadStartFileModelPathStaysWellFormedXml) {
  TTempDir dir;
  const std::string path = dir.PathOf("startFederCAD.xml");
  auto f = Spring("compression-1.5.tvf");
  // "ä" has a Windows-1252 byte, "Ł" none; "&" and '"' would end the attribute or break the XML.
  ASSERT_TRUE(WriteCadStartFile(*f, path, "/home/Łukasz & Jörg/\"cad\"", LangGerman));
  const Strings lines = CrLfLines(ReadBytes(path));
  ASSERT_GT(lines.size(), 10u);
  // Characters with a Windows-1252 byte become that byte. Others become numeric character
  // references, and & and " become entities, so the attribute stays closed.
  EXPECT_EQ(lines[10],
            "<part model=\"/home/&#321;ukasz &amp; J\xf6rg/&quot;cad&quot;/CAD/Druckfedern/"
            "Druckfeder_configfrei.cc3\">");
}

TEST(HandOff, CadStartFileRefusedWithoutModelOrWritableFolder) {
  TTempDir dir;
  // A spring without type has no CAD model, so the writer refuses before creating the file; not
  // even an empty file is left behind.
  TFeder untyped(ArtNone);
  const std::string path = dir.PathOf("startFederCAD.xml");
  EXPECT_FALSE(WriteCadStartFile(untyped, path, "/cad/", LangGerman));
  EXPECT_FALSE(std::filesystem::exists(path));

  auto f = Spring("compression-1.5.tvf");
  const std::string blocked = dir.Write("plain", "x") + "/startFederCAD.xml";
  // The same file-as-parent path as in the catalogue test, now for the start file.
  EXPECT_FALSE(WriteCadStartFile(*f, blocked, "/cad/", LangGerman));
}

TEST(HandOff, ShopSearchAddressByTypeAndLanguage) {
  const struct {
    const char* File;  // null: a spring without type
    int Language;
    const char* Start;
  } cases[] = {
      {"compression-1.5.tvf", LangGerman,
       "https://shop.tarvelin.example/Druckfedern/DruckfedernSuche.aspx?lang=49&search="},
      {"tension-1.5.tvf", LangEnglish,
       "https://shop.tarvelin.example/Zugfedern/ZugfedernSuche.aspx?lang=1&search="},
      {"torsion-1.5.tvf", LangFrench,
       "https://shop.tarvelin.example/Schenkelfedern/SchenkelfedernSuche.aspx?lang=33&search="},
      {nullptr, 7, "https://shop.tarvelin.example/Zwischenmenu.aspx?lang=49&search="},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File != nullptr ? c.File : "untyped");
    std::unique_ptr<TFeder> f =
        c.File != nullptr ? Spring(c.File) : std::make_unique<TFeder>(ArtNone);
    std::string search;
    // The expected address is the fixed start of each case followed by this search text unchanged.
    f->GetShopSearch(search);
    // Decimal commas and "|" go in as they are, not percent-encoded.
    if (c.File != nullptr) {
      // A comma is a character that percent-encoding would alter, so its presence makes the
      // equality below catch any encoding.
      EXPECT_NE(search.find(','), std::string::npos);
    }
    // A spring without type gets the general menu page, and the unknown language 7 falls back to
    // the German code.
    EXPECT_EQ(ShopSearchUrl(*f, c.Language), c.Start + search);
  }
}

TEST(HandOff, OnlineCadAddressByTypeAndLanguage) {
  const struct {
    const char* File;
    int Language;
    const char* Start;
  } cases[] = {
      {"compression-1.5.tvf", LangEnglish,
       "https://cad.tarvelin.example/configurator/?la=100&plistorder=true"
       "&partmodel=Druckfedern/Druckfeder_configfrei.cc3&paramvalues="},
      {"tension-1.5.tvf", LangFrench,
       "https://cad.tarvelin.example/configurator/?la=109&plistorder=true"
       "&partmodel=Zugfedern/Zugfeder_configfrei.cc3&paramvalues="},
      {"torsion-1.5.tvf", LangGerman,
       "https://cad.tarvelin.example/configurator/?la=106&plistorder=true"
       "&partmodel=Schenkelfeder/Schenkel_configfrei.cc3&paramvalues="},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    auto f = Spring(c.File);
    std::string config;
    f->GetCadConfig(config);
    // '|' plays the same role for the configurator as the comma does for the shop.
    EXPECT_NE(config.find('|'), std::string::npos);
    EXPECT_EQ(OnlineCadUrl(*f, c.Language), c.Start + config);
  }
}

// Accepted are a comma or dot decimal, surrounding spaces and a signed zero. Refused are any
// negative value, trailing units, two commas, an empty text and 1e999, which overflows a double.
TEST(HandOff, InstalledLengthAsTyped) {
  const struct {
    const char* Text;
    bool Valid;
    double Value;
  } cases[] = {
      {"40,2", true, 40.2}, {"40.2", true, 40.2}, {" 35,50 ", true, 35.5}, {"0", true, 0},
      {"-0", true, 0},      {"-1", false, 0},     {"-0,01", false, 0},     {"abc", false, 0},
      {"", false, 0},       {"1,5,3", false, 0},  {"12mm", false, 0},      {"1e999", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    double value = -7;
    EXPECT_EQ(ReadEinbaulaenge(c.Text, value), c.Valid);
    if (c.Valid) {
      EXPECT_DOUBLE_EQ(value, c.Value);
      // "-0" must come back as +0, so a negative zero never reaches the files written later.
      EXPECT_FALSE(std::signbit(value));
    } else {
      EXPECT_EQ(value, -7) << "a refused text must leave the value alone";
    }
  }
}

TEST(HandOff, InstalledLengthProposalByType) {
  auto compression = Spring("compression-1.5.tvf");
  // With no installed length set, the proposal is the free length L0 (35.5). Once Einbaulaenge is
  // 28, that value is proposed instead.
  compression->Float(Cell::L0).Value = 35.5;
  EXPECT_TRUE(AsksEinbaulaenge(*compression));
  EXPECT_DOUBLE_EQ(EinbaulaengeProposal(*compression), 35.5);
  compression->Einbaulaenge = 28;
  EXPECT_DOUBLE_EQ(EinbaulaengeProposal(*compression), 28);

  auto tension = Spring("tension-1.5.tvf");
  EXPECT_TRUE(AsksEinbaulaenge(*tension));
  // The tension spring gets the same rule: without an earlier value its L0 is proposed.
  EXPECT_DOUBLE_EQ(EinbaulaengeProposal(*tension), tension->Val(Cell::L0));

  // The torsion spring's unloaded leg position wins over any earlier value.
  auto torsion = Spring("torsion-1.5.tvf");
  // The torsion spring is not asked. Its proposal is the leg angle Alpha, 135, even though
  // Einbaulaenge holds 60.
  torsion->Float(Cell::Schenkel::Alpha).Value = 135;
  torsion->Einbaulaenge = 60;
  EXPECT_FALSE(AsksEinbaulaenge(*torsion));
  EXPECT_DOUBLE_EQ(EinbaulaengeProposal(*torsion), 135);
}

// Everything up to and including the last slash is kept. A bare name or an empty path gives "".
TEST(HandOff, ProgramDirectoryOfAPath) {
  const struct {
    const char* Path;
    const char* Directory;
  } cases[] = {{"/opt/tarvelin/cad/tarvelincad", "/opt/tarvelin/cad/"},
               {"/tarvelincad", "/"},
               {"bin/tarvelincad", "bin/"},
               {"tarvelincad", ""},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(ProgramDirectoryOf(c.Path), c.Directory) << c.Path;
}

}  // namespace
}  // namespace dodovir
