// Compiles the line-based layout source into the in-memory layout. Every mistake is reported
// with its line and compiling goes on, so one build shows all problems of a page at once.
#include "pages/LayoutSource.h"

#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "support/Canvas.h"
#include "support/Cp1252.h"
#include "support/TextUtil.h"

namespace dodovir {

namespace {

// Word is a bare word and String a quoted text. Attr is name=value. Open and Close are bare words
// that are exactly "{" or "}".
enum class TTokenKind { Word, String, Attr, Open, Close };

struct TToken {
  TTokenKind Kind = TTokenKind::Word;
  std::string Key;    // Attr only
  std::string Value;  // the word, the string or the attribute's value
};

// A newline is not listed because lines are already split. '\r' is listed so lines ending in CRLF
// tokenize alike.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A quoted string starting at text[pos] == '"'; pos ends past the closing quote.
bool ReadQuoted(std::string_view text, std::size_t& pos, std::string& out, std::string& error) {
  // Steps over the opening quote.
  ++pos;
  while (pos < text.size()) {
    const char c = text[pos++];
    if (c == '"') return true;
    // A backslash escapes only a quote or a backslash: "a\"b" reads as a"b. Any other character
    // after it is an error.
    if (c == '\\') {
      if (pos == text.size() || (text[pos] != '"' && text[pos] != '\\')) {
        error = "only \\\" and \\\\ may follow a backslash";
        return false;
      }
      out += text[pos++];
    } else {
      out += c;
    }
  }
  error = "string without closing quote";
  return false;
}

// Splits one trimmed line into tokens. On failure, `error` says why, and the caller discards the
// tokens.
bool Tokenize(std::string_view text, std::vector<TToken>& tokens, std::string& error) {
  std::size_t pos = 0;
  while (true) {
    while (pos < text.size() && IsSpace(text[pos])) ++pos;
    if (pos == text.size()) return true;
    TToken token;
    if (text[pos] == '"') {
      token.Kind = TTokenKind::String;
      if (!ReadQuoted(text, pos, token.Value, error)) return false;
    } else {
      const std::size_t start = pos;
      // A bare word ends at whitespace, at '=' or at a quote.
      while (pos < text.size() && !IsSpace(text[pos]) && text[pos] != '=' && text[pos] != '"')
        ++pos;
      token.Value = std::string(text.substr(start, pos - start));
      // A word followed by '=' becomes an option. size=10 gives Key "size" and Value "10", and
      // face="Times New Roman" keeps its spaces.
      if (pos < text.size() && text[pos] == '=') {
        if (token.Value.empty()) {
          error = "\"=\" without an option name";
          return false;
        }
        token.Kind = TTokenKind::Attr;
        token.Key = std::move(token.Value);
        token.Value.clear();
        ++pos;
        if (pos < text.size() && text[pos] == '"') {
          if (!ReadQuoted(text, pos, token.Value, error)) return false;
        } else {
          // An unquoted value ends only at whitespace, so a=b=c gives the value "b=c".
          const std::size_t valueStart = pos;
          while (pos < text.size() && !IsSpace(text[pos])) ++pos;
          token.Value = std::string(text.substr(valueStart, pos - valueStart));
        }
      } else if (pos < text.size() && text[pos] == '"') {
        error = "a string must stand apart from the word before it";
        return false;
      } else if (token.Value == "{") {
        token.Kind = TTokenKind::Open;
      } else if (token.Value == "}") {
        token.Kind = TTokenKind::Close;
      }
    }
    tokens.push_back(std::move(token));
  }
}

// Pens and brushes are the fixed tables every layout shares, so the source names them.
const std::map<std::string, std::uint16_t, std::less<>> Pens = {
    {"none", 0}, {"thin", 1}, {"medium", 2}, {"thick", 3}};
// Brush names give the index stored in the low byte of Style; pen indexes go into the high byte.
const std::map<std::string, std::uint16_t, std::less<>> Brushes = {
    {"none", 0}, {"white", 1}, {"silver", 2}, {"gray", 3}, {"black", 4},
    {"red", 5},  {"blue", 6},  {"yellow", 7}, {"green", 8}};
// These map to the alignment codes stored in the file.
const std::map<std::string, std::uint16_t, std::less<>> Alignments = {
    {"left", LayoutAlignLeft}, {"right", LayoutAlignRight}, {"center", LayoutAlignCenter}};
// White is stored as 1, a nonzero low byte.
const std::map<std::string, std::uint16_t, std::less<>> Colors = {{"black", 0}, {"white", 1}};

// A statement split into its positional words and strings and its name=value options.
struct TStatement {
  std::string Keyword;
  std::vector<TToken> Args;
  std::map<std::string, std::string, std::less<>> Options;
  // Set when the line ends with "{".
  bool OpensGroup = false;
};

// The height of a text cell for a font, with a little room so clipped field texts keep their
// accents and descenders.
int CellHeight(const TLayoutFont& font) { return -LayoutFontHeight(font.Size) * 6 / 5 + 2; }

// Lines are fed in order through CompileLine, and state builds up across them: declared fonts,
// placed fields, the paper and the stack of open groups. Finish is called once after the last line
// to report unclosed groups and hand over the result.
class TCompiler {
 public:
  explicit TCompiler(std::string file) : File_(std::move(file)) {}

  void CompileLine(int number, std::string_view text) {
    // Set first so that every error raised for this line carries its number.
    Line_ = number;
    const std::string trimmed = Trim(text);
    // Blank lines and lines starting with '#' are skipped.
    if (trimmed.empty() || trimmed[0] == '#') return;
    std::vector<TToken> tokens;
    std::string error;
    if (!Tokenize(trimmed, tokens, error)) return Error(error);
    // A lone "}" closes the innermost open group.
    if (tokens.size() == 1 && tokens[0].Kind == TTokenKind::Close) return CloseGroup();
    if (tokens[0].Kind != TTokenKind::Word) return Error("a line starts with a keyword");
    TStatement s;
    s.Keyword = tokens[0].Value;
    for (std::size_t i = 1; i < tokens.size(); ++i) {
      TToken& t = tokens[i];
      // "{" counts only as the last token. Anywhere else it is an error.
      if (t.Kind == TTokenKind::Open && i + 1 == tokens.size()) {
        s.OpensGroup = true;
      } else if (t.Kind == TTokenKind::Open || t.Kind == TTokenKind::Close) {
        return Error("\"{\" ends a group line and \"}\" stands alone on its line");
      } else if (t.Kind == TTokenKind::Attr) {
        // emplace fails on a repeated key, so the same option given twice is an error.
        if (!s.Options.emplace(t.Key, t.Value).second)
          return Error("option \"" + t.Key + "\" given twice");
      } else {
        s.Args.push_back(std::move(t));
      }
    }
    if (s.OpensGroup && s.Keyword != "group" && s.Keyword != "hidden")
      return Error("only group and hidden open a block with \"{\"");
    Statement(s);
  }

  TLayoutSourceResult Finish() {
    // Each group still open is reported at the line that opened it.
    for (const TOpenGroup& group : Groups_) {
      Line_ = group.Line;
      Error("group is not closed with \"}\"");
    }
    // Problems are moved into the result only when there are any.
    if (!Problems_.empty()) Result.Problems = std::move(Problems_);
    return std::move(Result);
  }

  TLayoutSourceResult Result;

 private:
  struct TOpenGroup {
    std::size_t Index;
    int X;
    int Y;
    int Line;
  };

  // Records the file and the current line together with the message.
  void Error(const std::string& message) { Problems_.push_back({File_, Line_, message}); }

  // Keywords are matched case-sensitively. A statement that fails leaves the layout as it was.
  void Statement(const TStatement& s) {
    const std::string& k = s.Keyword;
    if (k == "version") return Version(s);
    if (k == "paper") return Paper(s);
    if (k == "font") return Font(s);
    if (k == "rect" || k == "ellipse") return Shape(s);
    if (k == "line") return LineStatement(s);
    if (k == "polygon") return Polygon(s);
    if (k == "text") return Text(s);
    if (k == "field") return Field(s);
    if (k == "check") return Check(s);
    if (k == "box") return Box(s);
    if (k == "group" || k == "hidden") return OpenGroup(s);
    Error("unknown statement \"" + k + "\"");
  }

  // --- arguments -------------------------------------------------------------------------------

  bool OnlyOptions(const TStatement& s, std::initializer_list<std::string_view> allowed) {
    // Every unknown option is reported, not only the first.
    bool ok = true;
    for (const auto& [key, value] : s.Options) {
      bool known = false;
      for (std::string_view a : allowed) known = known || a == key;
      if (!known) {
        Error("\"" + s.Keyword + "\" has no option \"" + key + "\"");
        ok = false;
      }
    }
    return ok;
  }

  std::optional<int> Number(const std::string& text, std::string_view what) {
    int value = 0;
    const char* end = text.data() + text.size();
    // The whole text must be consumed: "12a" is refused, and so is "+5", since from_chars takes no
    // plus sign. A value out of int range is refused as well.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) {
      Error(std::string(what) + " \"" + text + "\" is not a whole number");
      return std::nullopt;
    }
    return value;
  }

  // The positional numbers args[from..from+count) as words; nothing when any is malformed.
  std::optional<std::vector<int>> Numbers(const TStatement& s, std::size_t from, std::size_t count,
                                          std::string_view usage) {
    // Too few arguments are reported once as the usage.
    if (s.Args.size() < from + count) {
      Error("usage: " + std::string(usage));
      return std::nullopt;
    }
    std::vector<int> values;
    bool ok = true;
    for (std::size_t i = from; i < from + count; ++i) {
      if (s.Args[i].Kind != TTokenKind::Word) {
        Error("a number is expected, not a string");
        return std::nullopt;
      }
      const auto v = Number(s.Args[i].Value, "value");
      ok = ok && v.has_value();
      // A bad number is recorded as 0 and the loop goes on, so every malformed number in the
      // statement is reported. A string argument stops the loop at once.
      values.push_back(v.value_or(0));
    }
    if (!ok) return std::nullopt;
    return values;
  }

  bool ArgCount(const TStatement& s, std::size_t count, std::string_view usage) {
    if (s.Args.size() == count) return true;
    Error("usage: " + std::string(usage));
    return false;
  }

  template <class Map>
  std::optional<std::uint16_t> Choice(const TStatement& s, const std::string& key,
                                      std::uint16_t fallback, const Map& choices) {
    // A missing option gives the fallback. An unknown name is reported with the choices in map
    // order, so align=middle lists center, left, right.
    const auto it = s.Options.find(key);
    if (it == s.Options.end()) return fallback;
    const auto found = choices.find(it->second);
    if (found != choices.end()) return found->second;
    std::string names;
    for (const auto& [name, value] : choices) names += (names.empty() ? "" : ", ") + name;
    Error(key + "=" + it->second + " is unknown; choose one of " + names);
    return std::nullopt;
  }

  std::optional<std::uint16_t> FontOption(const TStatement& s, const std::string& key,
                                          const std::string& fallback) {
    const auto it = s.Options.find(key);
    // A missing option falls back to the given font name. An empty name means no font has been
    // declared yet.
    const std::string& name = it == s.Options.end() ? fallback : it->second;
    const auto found = FontIndex_.find(name);
    if (found != FontIndex_.end()) return found->second;
    if (name.empty())
      Error("no font declared yet for \"" + s.Keyword + "\"");
    else
      Error("font \"" + name + "\" is not declared above");
    return std::nullopt;
  }

  std::optional<std::uint16_t> Style(const TStatement& s, std::uint16_t pen, std::uint16_t brush) {
    // Both choices are evaluated before testing, so a bad pen and a bad brush are both reported.
    // pen=medium brush=gray gives 2 << 8 | 3 = 0x0203.
    const auto p = Choice(s, "pen", pen, Pens);
    const auto b = Choice(s, "brush", brush, Brushes);
    if (!p || !b) return std::nullopt;
    return static_cast<std::uint16_t>(*p << 8 | *b);
  }

  // Text stored in the file must survive the Windows-1252 conversion unchanged.
  bool Storable(const std::string& text) {
    bool lossless = true;
    // Only the lossless flag is used; the converted text is discarded.
    Utf8ToCp1252(text, '?', &lossless);
    if (!lossless) Error("\"" + text + "\" has characters that Windows-1252 cannot hold");
    return lossless;
  }

  // --- elements --------------------------------------------------------------------------------

  // Places a box given relative to the open groups on the paper; false when it leaves the paper.
  bool Place(TLayoutElement& e, int x1, int y1, int x2, int y2) {
    // Each open group stores its offset already summed with its parents' offsets, so only the
    // innermost one is needed.
    const int dx = Groups_.empty() ? 0 : Groups_.back().X;
    const int dy = Groups_.empty() ? 0 : Groups_.back().Y;
    x1 += dx, x2 += dx, y1 += dy, y2 += dy;
    const int width = Result.Layout.PaperWidth;
    const int height = Result.Layout.PaperHeight;
    // Coordinates may reach the paper edge itself. With width 2100, x = 2100 is accepted and 2101
    // is not. The first coordinate off the paper stops placement.
    for (int x : {x1, x2})
      if (x < 0 || x > width) {
        Error("x = " + std::to_string(x) + " lies off the paper (0 to " + std::to_string(width) +
              ")");
        return false;
      }
    for (int y : {y1, y2})
      if (y < 0 || y > height) {
        Error("y = " + std::to_string(y) + " lies off the paper (0 to " + std::to_string(height) +
              ")");
        return false;
      }
    // The range checks above keep every coordinate between 0 and 65535, so these casts cannot
    // wrap.
    e.X1 = static_cast<std::uint16_t>(x1);
    e.Y1 = static_cast<std::uint16_t>(y1);
    e.X2 = static_cast<std::uint16_t>(x2);
    e.Y2 = static_cast<std::uint16_t>(y2);
    return true;
  }

  bool PlaceBox(TLayoutElement& e, const std::vector<int>& xywh) {
    // x y width height becomes two corners: 100 200 50 30 gives (100, 200) to (150, 230).
    if (xywh[2] < 0 || xywh[3] < 0) {
      Error("width and height must not be negative");
      return false;
    }
    return Place(e, xywh[0], xywh[1], xywh[0] + xywh[2], xywh[1] + xywh[3]);
  }

  void Add(TLayoutElement e) {
    Result.Layout.Elements.push_back(std::move(e));
    // Paper checks this flag to refuse a late paper statement.
    AnyElement_ = true;
  }

  // A field name may stand on a page once, so a copied line cannot hide a missing one.
  bool NewField(const std::string& name) {
    // The key is upper-cased, so "Name" and "NAME" collide. The line of the first placement is
    // kept for the message.
    const auto [it, fresh] = FieldLines_.emplace(UpperCase(name), Line_);
    if (!fresh)
      Error("field \"" + name + "\" is already placed on line " + std::to_string(it->second));
    return fresh;
  }

  static bool IsNumberedField(const std::string& name) {
    // "#12" qualifies, while "#" alone and "#1a" do not.
    if (name.size() < 2 || name[0] != '#') return false;
    for (std::size_t i = 1; i < name.size(); ++i)
      if (name[i] < '0' || name[i] > '9') return false;
    return true;
  }

  std::optional<TLayoutElement> TextElement(const TStatement& s, const std::string& text,
                                            const std::string& fontKey = "font",
                                            const std::string& fallbackFont = {}) {
    // Without an explicit fallback, the first declared font is used.
    const auto font = FontOption(s, fontKey, fallbackFont.empty() ? FirstFont_ : fallbackFont);
    const auto align = Choice(s, "align", LayoutAlignLeft, Alignments);
    const auto color = Choice(s, "color", 0, Colors);
    // Font, alignment and colour are each checked and reported. Storable runs only when the three
    // are valid.
    if (!font || !align || !color || !Storable(text)) return std::nullopt;
    TLayoutElement e;
    e.Type = LayoutText;
    e.Text = text;
    e.FontIndex = *font;
    e.Alignment = *align;
    e.Color = *color;
    return e;
  }

  void Version(const TStatement& s) {
    // Arguments are checked before the number is parsed, so a wrong count is reported as the
    // usage.
    if (!ArgCount(s, 1, "version 3|4") || !OnlyOptions(s, {})) return;
    const auto v = Numbers(s, 0, 1, "version 3|4");
    if (!v) return;
    if ((*v)[0] != 3 && (*v)[0] != 4) return Error("only versions 3 and 4 are read");
    Result.Layout.Version = static_cast<std::uint16_t>((*v)[0]);
  }

  void Paper(const TStatement& s) {
    if (!ArgCount(s, 2, "paper width height") || !OnlyOptions(s, {})) return;
    // Place checks every element against the paper size at the time it is placed, so the paper
    // cannot change after the first element.
    if (AnyElement_) return Error("paper must come before the first element");
    if (PaperLine_ != 0)
      return Error("paper is already given on line " + std::to_string(PaperLine_));
    const auto v = Numbers(s, 0, 2, "paper width height");
    if (!v) return;
    if ((*v)[0] < 1 || (*v)[1] < 1 || (*v)[0] > 0xFFFF || (*v)[1] > 0xFFFF)
      return Error("paper sizes run from 1 to 65535 (0.1 mm)");
    PaperLine_ = Line_;
    Result.Layout.PaperWidth = static_cast<std::uint16_t>((*v)[0]);
    Result.Layout.PaperHeight = static_cast<std::uint16_t>((*v)[1]);
  }

  void Font(const TStatement& s) {
    static constexpr std::string_view usage =
        "font NAME [bold] [italic] [underline] face=\"Arial\" size=10 [angle=900]";
    // The first argument is the font's name. The remaining bare words may only be bold, italic or
    // underline.
    if (s.Args.empty() || s.Args[0].Kind != TTokenKind::Word) return Error(std::string(usage));
    if (!OnlyOptions(s, {"face", "size", "angle"})) return;
    const std::string& name = s.Args[0].Value;
    TLayoutFont font;
    font.Face = "Arial";
    for (std::size_t i = 1; i < s.Args.size(); ++i) {
      const std::string& flag = s.Args[i].Value;
      if (s.Args[i].Kind == TTokenKind::Word && flag == "bold") {
        font.Style |= FontBold;
      } else if (s.Args[i].Kind == TTokenKind::Word && flag == "italic") {
        font.Style |= FontItalic;
      } else if (s.Args[i].Kind == TTokenKind::Word && flag == "underline") {
        font.Style |= FontUnderline;
      } else {
        return Error("usage: " + std::string(usage));
      }
    }
    if (const auto it = s.Options.find("face"); it != s.Options.end()) font.Face = it->second;
    // An unstorable face is refused here too, after Storable has reported it.
    if (font.Face.empty() || !Storable(font.Face)) return Error("the face needs a name");
    if (const auto it = s.Options.find("size"); it != s.Options.end()) {
      const auto size = Number(it->second, "size");
      if (!size) return;
      if (*size < 1 || *size > 500) return Error("font sizes run from 1 to 500 points");
      font.Size = static_cast<std::uint16_t>(*size);
    } else {
      // A size is required; only face and angle may be left out.
      return Error("font " + name + " needs size=");
    }
    if (const auto it = s.Options.find("angle"); it != s.Options.end()) {
      const auto angle = Number(it->second, "angle");
      if (!angle) return;
      if (*angle < 0 || *angle >= 3600) return Error("angles run from 0 to 3599 (0.1 degree)");
      font.Escapement = static_cast<std::uint16_t>(*angle);
    }
    // Checked only after the font is valid, so a failed declaration does not reserve its name.
    if (FontIndex_.contains(name)) return Error("font \"" + name + "\" is declared twice");
    // The index is the font's position in the layout's font list.
    FontIndex_[name] = static_cast<std::uint16_t>(Result.Layout.Fonts.size());
    // The first declared font becomes the default for texts and fields that name none.
    if (FirstFont_.empty()) FirstFont_ = name;
    Result.Layout.Fonts.push_back(std::move(font));
  }

  void Shape(const TStatement& s) {
    // Both shapes use the same box form. The default style is a thin pen with no brush.
    const std::string usage = s.Keyword + " x y width height [pen=thin] [brush=none]";
    if (!ArgCount(s, 4, usage) || !OnlyOptions(s, {"pen", "brush"})) return;
    const auto v = Numbers(s, 0, 4, usage);
    // Evaluated even when the numbers fail, so errors in the options are reported as well.
    const auto style = Style(s, 1, 0);
    TLayoutElement e;
    e.Type = s.Keyword == "rect" ? LayoutRectangle : LayoutEllipse;
    if (!v || !style || !PlaceBox(e, *v)) return;
    e.Style = *style;
    Add(std::move(e));
  }

  void LineStatement(const TStatement& s) {
    static constexpr std::string_view usage = "line x1 y1 x2 y2 [pen=thin]";
    if (!ArgCount(s, 4, usage) || !OnlyOptions(s, {"pen"})) return;
    const auto v = Numbers(s, 0, 4, usage);
    const auto style = Style(s, 1, 0);
    TLayoutElement e;
    e.Type = LayoutLine;
    if (!v || !style || !Place(e, (*v)[0], (*v)[1], (*v)[2], (*v)[3])) return;
    e.Style = *style;
    Add(std::move(e));
  }

  void Polygon(const TStatement& s) {
    static constexpr std::string_view usage = "polygon x,y x,y x,y ... [pen=thin] [brush=none]";
    if (!OnlyOptions(s, {"pen", "brush"})) return;
    // A polygon needs at least three points. Each point is one x,y word, with no spaces around the
    // comma.
    if (s.Args.size() < 3) return Error("usage: " + std::string(usage));
    const auto style = Style(s, 1, 0);
    if (!style) return;
    TLayoutElement e;
    e.Type = LayoutPolygon;
    e.Style = *style;
    // Starting values are replaced by the first point; three points always follow.
    int minX = 0xFFFF, minY = 0xFFFF, maxX = 0, maxY = 0;
    for (const TToken& t : s.Args) {
      const std::size_t comma = t.Value.find(',');
      if (t.Kind != TTokenKind::Word || comma == std::string::npos)
        return Error("polygon points are written x,y");
      const auto x = Number(t.Value.substr(0, comma), "x");
      const auto y = Number(t.Value.substr(comma + 1), "y");
      if (!x || !y) return;
      TLayoutElement probe;
      // Place on a zero-size probe applies the group offset and the paper check to a single point.
      if (!Place(probe, *x, *y, *x, *y)) return;
      e.Points.push_back({probe.X1, probe.Y1});
      minX = std::min<int>(minX, probe.X1), maxX = std::max<int>(maxX, probe.X1);
      minY = std::min<int>(minY, probe.Y1), maxY = std::max<int>(maxY, probe.Y1);
    }
    // The head holds the bounding box, which readers may use to find the shape.
    e.X1 = static_cast<std::uint16_t>(minX), e.Y1 = static_cast<std::uint16_t>(minY);
    e.X2 = static_cast<std::uint16_t>(maxX), e.Y2 = static_cast<std::uint16_t>(maxY);
    Add(std::move(e));
  }

  void Text(const TStatement& s) {
    static constexpr std::string_view usage =
        "text x y width height \"text\" [font=NAME] [align=left|right|center] [color=black]";
    if (!ArgCount(s, 5, usage) || !OnlyOptions(s, {"font", "align", "color"})) return;
    if (s.Args[4].Kind != TTokenKind::String) return Error("usage: " + std::string(usage));
    const std::string& text = s.Args[4].Value;
    if (text.empty()) return Error("an empty text draws nothing");
    // A leading "#" is reserved for numbered fields, which are placed with the field statement.
    if (text[0] == '#')
      return Error("a text starting with \"#\" is a field; write field \"" + text + "\"");
    const auto v = Numbers(s, 0, 4, usage);
    auto e = TextElement(s, text);
    if (!v || !e || !PlaceBox(*e, *v)) return;
    Add(std::move(*e));
  }

  void Field(const TStatement& s) {
    static constexpr std::string_view usage =
        "field \"#NUMBER\"|\"NAME\" x y width height [font=NAME] [align=left|right|center]";
    if (!ArgCount(s, 5, usage)) return;
    if (s.Args[0].Kind != TTokenKind::String) return Error("usage: " + std::string(usage));
    const std::string& name = s.Args[0].Value;
    // Parsed before the name is checked, so bad numbers are reported too.
    const auto v = Numbers(s, 1, 4, usage);
    if (name.empty()) return Error("a field needs a name");
    std::optional<TLayoutElement> e;
    // A numbered field is stored as an ordinary text element whose text is its "#" name.
    if (name[0] == '#') {
      if (!IsNumberedField(name)) return Error("a numbered field is \"#\" and digits: " + name);
      if (!OnlyOptions(s, {"font", "align", "color"})) return;
      e = TextElement(s, name);
    } else {
      // A named field is drawn by the page itself; font and alignment would be ignored.
      if (!OnlyOptions(s, {}) || !Storable(name)) return;
      e = TLayoutElement{};
      e->Type = LayoutField;
      e->Text = name;
    }
    // NewField comes last, so a field that fails another check does not claim its name.
    if (!v || !e || !PlaceBox(*e, *v) || !NewField(name)) return;
    Add(std::move(*e));
  }

  void Check(const TStatement& s) {
    static constexpr std::string_view usage =
        "check \"X_NAME\" x y size [\"label\"] [font=NAME] [labelwidth=400] [pen=thin]";
    if (s.Args.size() != 4 && s.Args.size() != 5) return Error("usage: " + std::string(usage));
    if (!OnlyOptions(s, {"font", "labelwidth", "pen"})) return;
    if (s.Args[0].Kind != TTokenKind::String) return Error("usage: " + std::string(usage));
    const std::string& name = s.Args[0].Value;
    // The "X_" prefix is matched case-insensitively and needs at least one character after it.
    if (name.size() < 3 || UpperCase(name.substr(0, 2)) != "X_")
      return Error("a check field's name starts with \"X_\": " + name);
    const auto v = Numbers(s, 1, 3, usage);
    const auto style = Style(s, 1, 0);
    if (!v || !style || !Storable(name)) return;
    const int x = (*v)[0], y = (*v)[1], size = (*v)[2];
    if (size <= 0) return Error("a check box needs a size");
    TLayoutElement frame;
    frame.Type = LayoutRectangle;
    frame.Style = *style;
    TLayoutElement field;
    field.Type = LayoutField;
    field.Text = name;
    // The frame and the field share the same square.
    if (!Place(frame, x, y, x + size, y + size) || !Place(field, x, y, x + size, y + size)) return;
    std::optional<TLayoutElement> label;
    if (s.Args.size() == 5) {
      if (s.Args[4].Kind != TTokenKind::String || s.Args[4].Value.empty())
        return Error("a check box's label is a string");
      int width = 400;
      if (const auto it = s.Options.find("labelwidth"); it != s.Options.end()) {
        const auto w = Number(it->second, "labelwidth");
        if (!w) return;
        width = *w;
      }
      label = TextElement(s, s.Args[4].Value);
      // The label starts half a box size to the right of the box. x = 100 and size = 40 give left
      // 160; a width of 400 ends it at 560, and it is as high as the box.
      const int left = x + size + size / 2;
      if (!label || !Place(*label, left, y, left + width, y + size)) return;
    }
    // The name is claimed only after every other check has passed. Elements are added in the order
    // frame, field, label.
    if (!NewField(name)) return;
    Add(std::move(frame));
    Add(std::move(field));
    if (label) Add(std::move(*label));
  }

  // A framed box with a small label at its top and a numbered field right-aligned below it:
  // the cell of every order form.
  void Box(const TStatement& s) {
    static constexpr std::string_view usage =
        "box x y width height \"#NUMBER\" \"label\" [font=value] [labelfont=label] [align=right]";
    if (!ArgCount(s, 6, usage) || !OnlyOptions(s, {"font", "labelfont", "align", "pen"})) return;
    if (s.Args[4].Kind != TTokenKind::String || s.Args[5].Kind != TTokenKind::String)
      return Error("usage: " + std::string(usage));
    const std::string& name = s.Args[4].Value;
    if (!IsNumberedField(name)) return Error("a box holds a numbered field (\"#\" and digits)");
    const auto v = Numbers(s, 0, 4, usage);
    // By default the label and value fonts are the fonts named "label" and "value", which must
    // already be declared.
    const auto labelFont = FontOption(s, "labelfont", "label");
    const auto valueFont = FontOption(s, "font", "value");
    const auto align = Choice(s, "align", LayoutAlignRight, Alignments);
    const auto style = Style(s, 1, 0);
    if (!v || !labelFont || !valueFont || !align || !style) return;
    const int x = (*v)[0], y = (*v)[1], w = (*v)[2], h = (*v)[3];
    // The label's top sits 2 * 12 / 3 = 8 units below the frame, and the value's bottom sits 6
    // units above it.
    const int inset = 12;
    const int labelHeight = CellHeight(Result.Layout.Fonts[*labelFont]);
    const int valueHeight = CellHeight(Result.Layout.Fonts[*valueFont]);
    // Label font size 8 gives a cell of 28 * 6 / 5 + 2 = 35, and value font size 10 gives 35 * 6 /
    // 5 + 2 = 44. The box then needs 8 + 35 + 44 + 6 = 93.
    if (h < 2 * inset / 3 + labelHeight + valueHeight + inset / 2)
      return Error("box is " + std::to_string(h) + " high; its fonts need " +
                   std::to_string(2 * inset / 3 + labelHeight + valueHeight + inset / 2));
    if (w <= 2 * inset) return Error("box is too narrow");

    TLayoutElement frame;
    frame.Type = LayoutRectangle;
    frame.Style = *style;
    TLayoutElement label;
    label.Type = LayoutText;
    label.Text = s.Args[5].Value;
    label.FontIndex = *labelFont;
    TLayoutElement value;
    value.Type = LayoutText;
    value.Text = name;
    value.FontIndex = *valueFont;
    value.Alignment = *align;
    if (label.Text.empty()) return Error("a box needs a label");
    if (!Storable(label.Text) || !PlaceBox(frame, *v)) return;
    const int labelBottom = y + 2 * inset / 3 + labelHeight;
    // The value fills the space from under the label to the bottom inset, right-aligned by
    // default.
    if (!Place(label, x + inset, y + 2 * inset / 3, x + w - inset, labelBottom) ||
        !Place(value, x + inset, labelBottom, x + w - inset, y + h - inset / 2) || !NewField(name))
      return;
    Add(std::move(frame));
    Add(std::move(label));
    Add(std::move(value));
  }

  void OpenGroup(const TStatement& s) {
    // Only a hidden group stores its name and the named-group bit. A plain group's name is
    // dropped.
    const bool named = s.Keyword == "hidden";
    const std::string usage = named ? "hidden NAME [at x y] {" : "group [NAME] [at x y] {";
    if (!s.OpensGroup || !OnlyOptions(s, {})) return Error("usage: " + usage);
    // Words: [NAME] [at x y]; a group's name is only for the reader, a hidden group's is stored.
    std::vector<std::string> words;
    for (const TToken& t : s.Args) {
      if (t.Kind != TTokenKind::Word) return Error("usage: " + usage);
      words.push_back(t.Value);
    }
    std::string name;
    std::size_t at = 0;
    // A first word other than "at" is taken as the name.
    if (!words.empty() && words[0] != "at") name = words[at++];
    int x = 0, y = 0;
    if (at < words.size()) {
      // "at" must be followed by exactly two numbers and end the word list.
      if (words[at] != "at" || words.size() != at + 3) return Error("usage: " + usage);
      const auto gx = Number(words[at + 1], "x");
      const auto gy = Number(words[at + 2], "y");
      if (!gx || !gy) return;
      x = *gx, y = *gy;
    }
    if (named && (name.empty() || !Storable(name))) return Error("a hidden group needs a name");
    TLayoutElement e;
    e.Type = LayoutGroup;
    if (named) {
      e.Style = LayoutNamedGroup;
      e.Text = name;
    }
    const int dx = Groups_.empty() ? 0 : Groups_.back().X;
    const int dy = Groups_.empty() ? 0 : Groups_.back().Y;
    // Offsets accumulate: a group at 100 50 inside a group at 10 10 places its contents at 110 60.
    // The index records where the group element will lie.
    Groups_.push_back({Result.Layout.Elements.size(), dx + x, dy + y, Line_});
    Add(std::move(e));
  }

  void CloseGroup() {
    if (Groups_.empty()) return Error("\"}\" without an open group");
    const TOpenGroup group = Groups_.back();
    Groups_.pop_back();
    // Every element added since the group opened is its child, nested groups and their children
    // included, matching the order of the file. A group at index 3 with 7 elements now gives 3
    // children.
    const std::size_t children = Result.Layout.Elements.size() - group.Index - 1;
    // The count is stored as a signed 16-bit value.
    if (children > 0x7FFF) return Error("a group holds at most 32767 elements");
    Result.Layout.Elements[group.Index].ChildCount = static_cast<std::int16_t>(children);
  }

  std::string File_;
  int Line_ = 0;
  int PaperLine_ = 0;
  bool AnyElement_ = false;
  std::string FirstFont_;
  std::map<std::string, std::uint16_t, std::less<>> FontIndex_;
  std::map<std::string, int, std::less<>> FieldLines_;
  std::vector<TOpenGroup> Groups_;
  std::vector<TLayoutSourceProblem> Problems_;
};

}  // namespace

TLayoutSourceResult CompileLayoutSource(std::string_view text, const std::string& fileName) {
  TCompiler compiler(fileName);
  int number = 0;
  // Empty text still compiles one empty line. Text ending in a newline adds no empty line after
  // it. Lines are numbered from 1.
  while (!text.empty() || number == 0) {
    const std::size_t end = text.find('\n');
    ++number;
    compiler.CompileLine(number, text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return compiler.Finish();
}

std::string FormatLayoutProblem(const TLayoutSourceProblem& problem) {
  // A problem is written as the file name, a colon, the line, a colon and the message.
  return problem.File + ":" + std::to_string(problem.Line) + ": " + problem.Message;
}

}  // namespace dodovir
