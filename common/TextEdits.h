// Small text edits: a run of blanks, a text without a character or without blanks, and three
// numbers joined with dashes.
#pragma once
#include <string>
#include <string_view>

namespace common {

// s := count blanks (empty for 0 or less).
void MakeBlanks(int count, std::string& s);
std::string MakeBlanks(int count);
// res := s without any occurrence of the character ch.
void RemoveChar(std::string_view s, char32_t ch, std::string& res);
// S without any blank (code 32); other white space stays.
void RemoveAllSpaces(std::string_view S, std::string& Res);
std::string RemoveAllSpaces(std::string_view S);
// res := "a-b-c" in decimal.
void JoinWithDashes(int a, int b, int c, std::string& res);

} // namespace common
