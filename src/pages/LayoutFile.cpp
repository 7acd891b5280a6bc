// Reads and writes layout files with every count checked against the bytes left, so a damaged
// file costs at most the part after the damage and never an oversized allocation.
#include "pages/LayoutFile.h"

#include <algorithm>
#include <iterator>

#include "support/AtomicFile.h"
#include "support/Cp1252.h"

namespace dodovir {

namespace {

// The header is the version word, four reserved bytes, paper width and paper height: 2 + 4 + 2 + 2
// = 10 bytes.
constexpr std::size_t HeaderSize = 10;
// An element head is six words (type, four coordinates, style), which is 12 bytes.
constexpr std::size_t ElementHeadSize = 12;
// Real layouts are a few kilobytes; anything this large is not one.
constexpr std::uintmax_t MaxFileSize = 16u << 20;

// TReader is a cursor over the byte span that never moves past its end. Word and Text return false
// without moving when too few bytes remain.
class TReader {
 public:
  explicit TReader(std::span<const std::uint8_t> bytes) : Bytes_(bytes) {}

  std::size_t Pos() const { return Pos_; }
  std::size_t Left() const { return Bytes_.size() - Pos_; }

  // Skip clamps at the end, so skipping too far leaves the cursor at the end rather than beyond
  // it.
  void Skip(std::size_t n) { Pos_ += std::min(n, Left()); }

  bool Word(std::uint16_t& value) {
    if (Left() < 2) return false;
    // Words are little-endian: bytes 0x34, 0x12 give 0x1234.
    value = static_cast<std::uint16_t>(Bytes_[Pos_] | (Bytes_[Pos_ + 1] << 8));
    Pos_ += 2;
    return true;
  }

  // A 16-bit length, then that many Windows-1252 characters padded to an even count.
  bool Text(std::string& text) {
    std::uint16_t length = 0;
    if (!Word(length)) return false;
    // An odd length is padded by one byte. A length of 5 consumes 6 bytes, but only 5 are
    // converted.
    const std::size_t padded = length + (length & 1u);
    // The padded size is what gets checked, so a text missing its final pad byte at the end of the
    // file fails.
    if (Left() < padded) return false;
    const auto* first = reinterpret_cast<const char*>(Bytes_.data() + Pos_);
    text = Cp1252ToUtf8(std::string_view(first, length));
    Pos_ += padded;
    return true;
  }

 private:
  std::span<const std::uint8_t> Bytes_;
  std::size_t Pos_ = 0;
};

// Any code outside the eight stored types, such as 5 or 8, makes ReadElement stop the element
// list.
bool KnownType(std::uint16_t type) {
  switch (type) {
    case LayoutRectangle:
    case LayoutLine:
    case LayoutEllipse:
    case LayoutPolygon:
    case LayoutText:
    case LayoutText2:
    case LayoutGroup:
    case LayoutField:
      return true;
    default:
      return false;
  }
}

bool IsTextType(std::uint16_t type) {
  return type == LayoutText || type == LayoutText2 || type == LayoutField;
}

bool IsNamedGroup(const TLayoutElement& e) {
  return e.Type == LayoutGroup && (e.Style & LayoutNamedGroup) != 0;
}

// Reads one element; false when the file ends inside it or its type is unknown (`error` says).
bool ReadElement(TReader& in, std::size_t index, TLayoutElement& e, std::string& error) {
  const std::size_t start = in.Pos();
  const std::string where =
      "element " + std::to_string(index + 1) + " (byte " + std::to_string(start) + ")";
  // The head size is checked up front, so none of the six head words below can fail, and their
  // results are not tested.
  if (in.Left() < ElementHeadSize) {
    error = "file ends inside " + where;
    return false;
  }
  in.Word(e.Type);
  if (!KnownType(e.Type)) {
    error = "unknown element type " + std::to_string(e.Type) + " in " + where;
    return false;
  }
  in.Word(e.X1);
  in.Word(e.Y1);
  in.Word(e.X2);
  in.Word(e.Y2);
  in.Word(e.Style);
  bool ok = true;
  if (e.Type == LayoutPolygon) {
    std::uint16_t n = 0;
    // A count of up to 65535 points needs 4 bytes each, so a damaged count is refused before
    // resize can allocate for points the file cannot hold.
    ok = in.Word(n) && in.Left() >= std::size_t{n} * 4;  // checked before allocating
    if (ok) {
      e.Points.resize(n);
      for (TLayoutPoint& p : e.Points) in.Word(p.X), in.Word(p.Y);
    }
  } else if (IsTextType(e.Type)) {
    // The checks short-circuit: the first read that finds too few bytes ends the element.
    ok = in.Text(e.Text) && in.Word(e.FontIndex) && in.Word(e.Color) && in.Word(e.Alignment);
  } else if (e.Type == LayoutGroup) {
    std::uint16_t count = 0;
    ok = in.Word(count);
    // The stored word is reinterpreted as signed, so 0xFFFF becomes -1.
    e.ChildCount = static_cast<std::int16_t>(count);
    if (ok && IsNamedGroup(e)) ok = in.Text(e.Text);
  }
  // On failure the caller does not store the element. Elements read before it are kept.
  if (!ok) error = "file ends inside " + where;
  return ok;
}

// Writes little-endian, the mirror of TReader::Word.
void PutWord(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutText(std::vector<std::uint8_t>& out, const std::string& utf8) {
  std::string bytes = Utf8ToCp1252(utf8);
  // Texts are cut to 65535 bytes so the length fits its word.
  if (bytes.size() > 0xFFFF) bytes.resize(0xFFFF);
  PutWord(out, static_cast<std::uint16_t>(bytes.size()));
  out.insert(out.end(), bytes.begin(), bytes.end());
  // An odd length gets one zero pad byte, matching the padded size the reader skips.
  if (bytes.size() % 2 != 0) out.push_back(0);
}

}  // namespace

// One point is 254/72 tenths of a millimetre, with integer division. Size 10 gives 2540 / 72 = 35,
// returned as -35.
int LayoutFontHeight(std::uint16_t size) { return -(size * 254 / 72); }

TLayoutRead ReadLayout(std::span<const std::uint8_t> bytes) {
  TLayoutRead result;
  TReader in(bytes);
  // Loaded stays false and Layout keeps its defaults.
  if (bytes.size() < HeaderSize) {
    result.Error = "file shorter than the 10-byte header";
    return result;
  }
  TLayout& layout = result.Layout;
  in.Word(layout.Version);
  if (layout.Version != 3 && layout.Version != 4) {
    result.Error = "unsupported layout version " + std::to_string(layout.Version);
    // The version already read is discarded, so a refused file leaves Layout at its defaults.
    result.Layout = TLayout{};
    return result;
  }
  // Reserved comes from bytes 2 to 5, which the header-size check guarantees exist; the Skip then
  // moves the cursor past them.
  std::copy_n(bytes.begin() + 2, layout.Reserved.size(), layout.Reserved.begin());
  in.Skip(layout.Reserved.size());
  in.Word(layout.PaperWidth);
  in.Word(layout.PaperHeight);
  // From here on, any error keeps what was read so far, together with the paper size.
  result.Loaded = true;

  std::uint16_t fontCount = 0;
  if (!in.Word(fontCount)) {
    result.Error = "file ends before the font count";
    return result;
  }
  // Each font is stored as soon as it is complete, so a cut keeps the fonts before it.
  for (std::size_t i = 0; i < fontCount; ++i) {
    TLayoutFont font;
    if (!in.Word(font.Size) || !in.Word(font.Style) || !in.Word(font.Escapement) ||
        !in.Text(font.Face)) {
      result.Error = "file ends inside font " + std::to_string(i + 1);
      return result;
    }
    layout.Fonts.push_back(std::move(font));
  }

  std::uint16_t elementCount = 0;
  if (!in.Word(elementCount)) {
    result.Error = "file ends before the element count";
    return result;
  }
  // Groups bring their children on top of the top-level count; a negative count ends the list
  // early, exactly as drawing would.
  long long remaining = elementCount;
  // With a top-level count of 2 and a first element that is a group of 3, remaining goes 2, then 2
  // + 3 - 1 = 4, then 3, 2 and 1 over the children, then 0 after the last top-level element: 5
  // records in all.
  while (remaining > 0) {
    TLayoutElement e;
    // The element's index in the list numbers it in the error message.
    if (!ReadElement(in, layout.Elements.size(), e, result.Error)) return result;
    if (e.Type == LayoutGroup) remaining += e.ChildCount;
    --remaining;
    layout.Elements.push_back(std::move(e));
  }
  return result;
}

TLayoutRead ReadLayoutFile(const std::string& path) {
  TLayoutRead result;
  std::string bytes;
  TFileError error;
  // Refused by its size before anything is read, and never waits on a pipe.
  if (!ReadFileLimited(path, MaxFileSize, bytes, error)) {
    // The path and the reason are both included, so the caller can report the file without further
    // lookups.
    result.Error = "not a readable layout file " + path + " (" + DescribeFileError(error) + ")";
    return result;
  }
  return ReadLayout({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

std::vector<std::uint8_t> WriteLayout(const TLayout& layout) {
  std::vector<std::uint8_t> out;
  PutWord(out, layout.Version);
  out.insert(out.end(), layout.Reserved.begin(), layout.Reserved.end());
  PutWord(out, layout.PaperWidth);
  PutWord(out, layout.PaperHeight);

  // The font list is cut to what the count word can hold.
  const std::size_t fontCount = std::min<std::size_t>(layout.Fonts.size(), 0xFFFF);
  PutWord(out, static_cast<std::uint16_t>(fontCount));
  for (std::size_t i = 0; i < fontCount; ++i) {
    const TLayoutFont& f = layout.Fonts[i];
    PutWord(out, f.Size);
    PutWord(out, f.Style);
    PutWord(out, f.Escapement);
    PutText(out, f.Face);
  }

  // The file counts only top-level elements; the reader finds children through the groups.
  long long topLevel = static_cast<long long>(layout.Elements.size());
  // With 5 elements, one of them a group of 3 children, the top-level count is 5 - 3 = 2. The
  // result is clamped to 0 through 65535 before writing.
  for (const TLayoutElement& e : layout.Elements)
    if (e.Type == LayoutGroup) topLevel -= e.ChildCount;
  PutWord(out, static_cast<std::uint16_t>(std::clamp(topLevel, 0LL, 0xFFFFLL)));

  for (const TLayoutElement& e : layout.Elements) {
    // The head words go out in the same order ReadElement reads them.
    for (std::uint16_t w : {e.Type, e.X1, e.Y1, e.X2, e.Y2, e.Style}) PutWord(out, w);
    if (e.Type == LayoutPolygon) {
      const std::size_t n = std::min<std::size_t>(e.Points.size(), 0xFFFF);
      PutWord(out, static_cast<std::uint16_t>(n));
      for (std::size_t i = 0; i < n; ++i) PutWord(out, e.Points[i].X), PutWord(out, e.Points[i].Y);
    } else if (IsTextType(e.Type)) {
      PutText(out, e.Text);
      PutWord(out, e.FontIndex);
      PutWord(out, e.Color);
      PutWord(out, e.Alignment);
    } else if (e.Type == LayoutGroup) {
      // The signed child count goes back to its 16-bit pattern, so -1 is written as 0xFFFF.
      PutWord(out, static_cast<std::uint16_t>(e.ChildCount));
      if (IsNamedGroup(e)) PutText(out, e.Text);
    }
  }
  return out;
}

}  // namespace dodovir
