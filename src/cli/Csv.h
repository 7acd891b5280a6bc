// Fields of comma-separated values as spreadsheets read them.
#pragma once

#include <string>
#include <string_view>

namespace dodovir {

// The text as one field: in double quotes, with inner quotes doubled, when it holds a comma, a
// double quote, a line break or a leading or trailing blank; as it is otherwise.
std::string CsvField(std::string_view text);

}  // namespace dodovir
