// The platform's edit masks ("!99/99/0000;1;_") as Qt input masks, and the control's text from
// what the masked field shows.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace qtfe {

struct MaskLayout {
    std::string InputMask;     // Qt's form, blank character included ("99.99.9999;_")
    bool SaveLiterals = true;  // the text keeps the mask's fixed characters
    char32_t Blank = U'_';     // shown in positions not yet typed
    std::vector<bool> Literal; // per shown position: a fixed character of the mask
    std::vector<bool> Kept;    // per shown position: a date or time separator, always in the text
};

// Converts a mask: '0' digit, '9' optional digit, 'L'/'l' letter, 'A'/'a' letter or digit,
// 'C'/'c' any character, '#' digit or sign, '>' '<' "<>" case, '\' literal next, '/' and ':'
// the given date and time separators, '_' a blank, '!' (leading blanks) dropped; the second
// field "0" leaves literals out of the text except the date and time separators (a date field's
// text stays a date: "05.12.2026"), the third is the blank character. An empty mask gives an
// empty layout.
MaskLayout ConvertEditMask(std::string_view mask, char dateSeparator, char timeSeparator);

// The control's text from the shown text: positions still blank read as spaces; without saved
// literals the fixed characters are left out.
std::string TextFromShown(const MaskLayout& layout, std::u32string_view shown);

} // namespace qtfe
