// UTF-8 text helpers that count and cut in characters, not bytes (Cyrillic letters are two bytes).
// Positions are 1-based as the system's features use them.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Number of characters (code points) of a UTF-8 text; each byte of an invalid sequence counts
// as one character (and is kept as it was by the cutting helpers).
int Length(std::string_view s);

// Up to count characters starting at character index (1-based); out-of-range parts are empty.
std::string Copy(std::string_view s, int index, int count);
// Characters from index (1-based) to the end.
std::string CopyFrom(std::string_view s, int index);

// 1-based character position of sub in s (searching from character `from`, below 1 taken as 1),
// 0 when absent or when sub is empty.
int Pos(std::string_view sub, std::string_view s, int from = 1);

// Removes count characters from index (1-based); inserts sub before character index.
std::string Delete(std::string_view s, int index, int count);
std::string Insert(std::string_view sub, std::string_view s, int index);

// The characters as code points, and back.
std::u32string ToU32(std::string_view s);
std::string FromU32(std::u32string_view s);
std::string CharToUtf8(char32_t c);

// Case mapping of Latin and Cyrillic letters; other characters unchanged.
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
char32_t UpperChar(char32_t c);
char32_t LowerChar(char32_t c);
// Equal without regard to case; a no-break space counts as a blank.
bool SameText(std::string_view a, std::string_view b);
// <0, 0, >0 comparing without case: symbols, then digits, then Latin, then Cyrillic in Bulgarian
// alphabet order. An accented letter first counts as its plain letter (ѝ as и, ѐ as е, é as e),
// and the accent decides only between texts that are otherwise equal: и < ѝ < ирис < й. 0 exactly
// when SameText; allocation-free (usable as a database collation).
int CompareText(std::string_view a, std::string_view b);

// Trimming of blanks and control characters (<= ' ').
std::string Trim(std::string_view s);
std::string_view TrimView(std::string_view s); // the same, as a part of s
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);

// Replaces every occurrence of from (left to right, non-overlapping); case-sensitive unless
// ignoreCase.
std::string StringReplace(std::string_view s, std::string_view from, std::string_view to,
                          bool ignoreCase = false);

// Lines of a text as a string list reads them: CRLF, LF or CR end a line, and a final line
// break starts no further line ("a\r\nb\r\n" -> {"a","b"}; "" -> {}).
std::vector<std::string> SplitLines(std::string_view text);
// A string list's text: every line followed by CRLF.
std::string JoinLines(const std::vector<std::string>& lines);

// Splits on a single separator character; empty fields are kept ("a;;b" -> a,"",b; "a;" -> a,"");
// an empty text gives no fields.
std::vector<std::string> Split(std::string_view s, char sep);

bool IsValidUtf8(std::string_view s);

// Windows-1251 <-> UTF-8 at file boundaries. Throws ConversionError naming the offending byte or
// character when a text does not convert.
std::string Cp1251ToUtf8(std::string_view s);
std::string Utf8ToCp1251(std::string_view s);

} // namespace core
