// Splitting a delimited text into the lines of a string list (one field a line), the field
// count, field N, and a replacement repeated until nothing is left to replace.
#pragma once
#include <string>
#include <string_view>

namespace ui {
class StringList;
}

namespace common {

// The list receives the fields of S, one a line; a last empty field (S ends with Sep) is kept
// as one blank. Line breaks already in S also split it. An empty S empties the list.
void SplitToStrings(ui::StringList& List, std::string_view S, char32_t Sep);
// The number of lines SplitToStrings gives ("a,b," 3).
int CountFields(std::string_view S, char32_t Sep);
// Line Index (from 0) of SplitToStrings; "" for an empty S or an Index outside the lines.
void GetField(std::string_view S, int Index, char32_t Sep, std::string& Res);
// Replaces the first occurrence of Find and searches again from the start until Find no longer
// occurs ("aaa", "aa" -> "a": "a"). An empty Find leaves S as it is; a Repl that holds Find is
// replaced in one pass from left to right, since repeating would never end.
void ReplaceAll(std::string_view S, std::string_view Find, std::string_view Repl, std::string& Res);

} // namespace common
