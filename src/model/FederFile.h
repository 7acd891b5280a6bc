// Probes that learn a spring's type from a file or from the clipboard before the spring of that
// type is built, and the line handling of the spring file text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dodovir {

class IClipboard;

// Spring files are small; anything larger is refused before it is read.
constexpr std::uintmax_t MaxSpringFileBytes = 1u << 20;

// The lines of a text whose lines end with CR LF, LF or CR; a final line end adds no empty line.
std::vector<std::string> SplitFileText(std::string_view text);

// The spring type (1..3) a file's header names, read with the header-only constructor; 0 when
// the file cannot be read or names no type. `problems` (when given) receives why the header
// did not read.
std::uint8_t SpringTypeOfFile(const std::string& fileName,
                              std::vector<std::string>* problems = nullptr);

// The clipboard text as lines, with the spring type its header names (0 when none).
class TClipboardFeder {
public:
  std::vector<std::string> Lines;
  std::uint8_t FederArt = 0;

  // Clears, takes the clipboard's text when it holds text, and returns and stores the type.
  std::uint8_t ReadClipboard(IClipboard& clipboard);
  std::uint8_t ReadClipboard(std::string_view text);
};

}  // namespace dodovir
