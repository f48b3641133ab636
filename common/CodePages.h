// Text in the byte code pages of files and devices: the system's ANSI code page (Windows-1251)
// and the Bulgarian DOS code page MIK.
#pragma once
#include <string>
#include <string_view>

namespace common {

// The bytes of a UTF-8 text in Windows-1251; a character the code page lacks becomes "?".
std::string ToAnsiCodePage(std::string_view Text);
// The text in Windows-1251 with every byte of 192 or more lowered by 64: the Cyrillic letters
// А..я land on their MIK positions 128..191, other bytes stay.
std::string ConvertToMikCodePage(std::string_view Text);

} // namespace common
