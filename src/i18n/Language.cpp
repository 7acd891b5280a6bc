// Reads the translation file defensively: every count and size in it is checked against the bytes
// that are really there before it is used.
#include "i18n/Language.h"

#include <algorithm>
#include <utility>

#include "support/AtomicFile.h"
#include "support/Cp1252.h"

namespace dodovir {

namespace {

// Real translation files are well under a megabyte; a larger one is damaged and read as absent,
// so the texts stay German instead of the whole file landing in memory.
constexpr std::uintmax_t MaxTranslationFileBytes = 16u << 20;

// The whole file, or false when it is missing, not a regular file or too large.
bool ReadWholeFile(const std::string& fileName, std::string& data) {
  TFileError error;
  return ReadFileLimited(fileName, MaxTranslationFileBytes, data, error);
}

// A cursor over the file's bytes that refuses, rather than overruns, every read past the end.
class TReader {
public:
  explicit TReader(std::string_view data) : Data_(data) {}

  std::size_t Remaining() const { return Data_.size() - Pos_; }

  bool U8(std::uint8_t& value) {
    if (Remaining() < 1) return false;
    value = static_cast<std::uint8_t>(Data_[Pos_++]);
    return true;
  }
  bool U16(std::uint16_t& value) {
    if (Remaining() < 2) return false;
    value = static_cast<std::uint16_t>(Byte(0) | Byte(1) << 8);
    Pos_ += 2;
    return true;
  }
  bool U32(std::uint32_t& value) {
    if (Remaining() < 4) return false;
    value = Byte(0) | Byte(1) << 8 | Byte(2) << 16 | Byte(3) << 24;
    Pos_ += 4;
    return true;
  }
  bool Bytes(std::size_t count, std::string_view& out) {
    if (Remaining() < count) return false;
    out = Data_.substr(Pos_, count);
    Pos_ += count;
    return true;
  }
  bool Skip(std::size_t count) {
    std::string_view ignored;
    return Bytes(count, ignored);
  }
  // 8-bit length and that many characters.
  bool ShortText(std::string_view& out) {
    std::uint8_t length = 0;
    return U8(length) && Bytes(length, out);
  }

private:
  std::uint32_t Byte(std::size_t offset) const {
    return static_cast<unsigned char>(Data_[Pos_ + offset]);
  }

  std::string_view Data_;
  std::size_t Pos_ = 0;
};

struct THeader {
  std::uint32_t TextCount = 0;
  std::uint16_t LanguageCount = 0;
};

// Header and catalogue; leaves the reader at the language list. A huge count cannot make this
// loop long: every record takes at least five bytes, so the file runs out first.
bool ReadHeaderSkipCatalogue(TReader& reader, THeader& header) {
  std::uint16_t unused = 0;
  if (!reader.U16(unused) || !reader.U32(header.TextCount) || !reader.U16(header.LanguageCount)) {
    return false;
  }
  for (std::uint32_t i = 0; i < header.TextCount; ++i) {
    std::uint32_t id = 0;
    std::string_view text;
    if (!reader.U32(id) || !reader.ShortText(text)) return false;
  }
  return true;
}

}  // namespace

TLanguage::TLanguage(std::string fileName) : FileName_(std::move(fileName)) {}

void TLanguage::SetFileName(std::string fileName) {
  FileName_ = std::move(fileName);
  ListRead_ = false;
  LanguageList_.clear();
  LanguageCodes_.clear();
  CurrentLanguage_ = -1;
  BlockLanguage_ = -1;
  BlockLoaded_ = false;
  Texts_.clear();
  FirstIndex_.clear();
}

const std::vector<std::string>& TLanguage::LanguageList() {
  if (ListRead_) return LanguageList_;
  ListRead_ = true;
  std::string data;
  if (!ReadWholeFile(FileName_, data)) return LanguageList_;
  TReader reader(data);
  THeader header;
  if (!ReadHeaderSkipCatalogue(reader, header)) return LanguageList_;
  // Three bytes is the smallest language record; the cap keeps a lying count from reserving much.
  LanguageList_.reserve(std::min<std::size_t>(header.LanguageCount, reader.Remaining() / 3));
  for (unsigned i = 0; i < header.LanguageCount; ++i) {
    std::uint16_t code = 0;
    std::string_view name;
    if (!reader.U16(code) || !reader.ShortText(name)) break;
    LanguageList_.push_back(std::to_string(code) + ":" + Cp1252ToUtf8(name));
    LanguageCodes_.push_back(code);
  }
  return LanguageList_;
}

void TLanguage::Select(int code) {
  LanguageList();
  CurrentLanguage_ = -1;
  if (std::find(LanguageCodes_.begin(), LanguageCodes_.end(), code) == LanguageCodes_.end()) {
    return;
  }
  std::string data;
  if (!ReadWholeFile(FileName_, data)) return;
  TReader reader(data);
  THeader header;
  if (!ReadHeaderSkipCatalogue(reader, header)) return;
  for (unsigned i = 0; i < header.LanguageCount; ++i) {
    std::uint16_t languageCode = 0;
    std::string_view name;
    if (!reader.U16(languageCode) || !reader.ShortText(name)) return;
  }
  for (unsigned i = 0; i < header.LanguageCount; ++i) {
    std::uint16_t blockCode = 0;
    std::uint32_t size = 0;
    std::string_view block;
    // A block cut off by the end of the file is not taken in part: half a language on screen,
    // with blanks for the rest, is worse than the German texts.
    if (!reader.U16(blockCode) || !reader.U32(size) || !reader.Bytes(size, block)) return;
    if (blockCode != code) continue;

    Texts_.clear();
    FirstIndex_.clear();
    Texts_.reserve(std::min<std::size_t>(header.TextCount, block.size() / 5));
    TReader records(block);
    for (std::uint32_t n = 0; n < header.TextCount; ++n) {
      std::uint32_t id = 0;
      std::string_view text;
      if (!records.U32(id) || !records.ShortText(text)) break;
      const auto signedId = static_cast<std::int32_t>(id);
      FirstIndex_.emplace(signedId, Texts_.size());
      Texts_.push_back({signedId, Cp1252ToUtf8(text)});
    }
    BlockLoaded_ = true;
    BlockLanguage_ = code;
    CurrentLanguage_ = code;
    return;
  }
}

std::string TLanguage::Translate(int id, std::string_view def) const {
  if (BlockLoaded_ && id != 0) return Lookup(id);
  return std::string(def);
}

std::string TLanguage::Lookup(int id) const {
  if (!BlockLoaded_) return {};
  const auto found = FirstIndex_.find(static_cast<std::int32_t>(id));
  return found == FirstIndex_.end() ? std::string() : Texts_[found->second].Text;
}

std::string TLanguage::JoinTexts(int id1, std::string_view separator, std::string_view def,
                                 int id2) const {
  std::string result = Lookup(id1);
  if (!result.empty()) result += separator;
  result += Lookup(id2);
  if (result.empty()) return std::string(def);
  return result;
}

TLanguage& Translations() {
  static TLanguage instance;
  return instance;
}

std::string Translate(int id, std::string_view def) { return Translations().Translate(id, def); }

std::string JoinTexts(int id1, std::string_view separator, std::string_view def, int id2) {
  return Translations().JoinTexts(id1, separator, def, id2);
}

int LanguageCodeForTexts() {
  const int code = Translations().BlockLanguage();
  return (code == LangEnglish || code == LangFrench) ? code : LangGerman;
}

}  // namespace dodovir
