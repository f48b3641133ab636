// Taking apart the flat, delimited texts the program passes around: single-row server results
// joined by #0, account paths joined by "/", setting lists joined by "," or ";", stored lines
// joined by "@@". Separator characters are Unicode characters of UTF-8 text.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace ui {
class StringList;
}

namespace common {

// Token N (from 0) of S split at Sep. "" for an empty S, a negative N, or an empty or missing
// token while S has at least N separators; with fewer, throws core::Error
// "Exception in function Qstr:\r\nindex out of bound: N\r\nCurrent length: TokenCount".
std::string Qstr(std::string_view S, int N, char32_t Sep);
// Value I (from 0) of a lookup's values joined by #0; "" when there are fewer.
std::string LookupToken(const std::string& Joined, std::size_t I);
// 0 for ""; otherwise the number of Sep plus 1 unless S ends with Sep ("a;b;" 2, ";" 1).
int TokenCount(std::string_view S, char32_t Sep);
// Item N (negative: 0) of S split at the text Sep, with one Sep added at its end; "" when S has
// too few items.
std::string StrTokenByString(std::string_view S, std::string_view Sep, int N);

// The list's text becomes S with every Sep replaced by a line break and LinePrefix; the list
// cuts lines as string lists do (a final line break adds no empty line).
void SplitByCharToList(ui::StringList& List, std::string_view S, char32_t Sep,
                       std::string_view LinePrefix);
// The list's text becomes S with every occurrence of Sep (left to right) replaced by a line break.
void SplitByString(ui::StringList& List, std::string_view S, std::string_view Sep);
// The number of lines SplitByString gives.
int SplitItemCount(std::string_view S, std::string_view Sep);
// Line Index (from 0) of SplitByString; a missing line throws the list's index error.
std::string SplitItem(std::string_view S, int Index, std::string_view Sep);

// Whether Item equals one of the Sep-separated items of List.
bool IsListItem(std::string_view Item, std::string_view List, char32_t Sep);
// The text after the first "."; S itself when it has none.
std::string TextAfterFirstDot(std::string_view S);
// The text before the last "." (S itself when it has none): an article code without the batch
// of "code.batch".
std::string StripAfterLastDot(std::string_view S);
// The text after the last occurrence of Sep (the batch of "code.batch"); "" when Sep is empty
// or does not occur.
std::string TextAfterLastSeparator(std::string_view S, std::string_view Sep);
// The text after the last Sep as an integer (the lot number of "code.lot"); 0 when Sep is empty
// or does not occur. A tail that is not an integer (an empty one too) throws
// core::ConversionError.
int IntAfterLastSeparator(std::string_view S, std::string_view Sep);

} // namespace common
