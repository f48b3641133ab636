// Windows-1251 and MIK bytes of UTF-8 texts.
#include "common/CodePages.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace common {

// Turns UTF-8 text into single bytes, with the MIK form built on the Windows-1251 one.
std::string ToAnsiCodePage(std::string_view Text) {
    // The whole text is tried first; one unmappable character fails it all, so the loop below
    // converts singly and loses just that character.
    try {
        return core::Utf8ToCp1251(Text);
    } catch (const core::ConversionError&) {
    }
    std::string out;
    for (char32_t c : core::ToU32(Text)) {
        try {
            out += core::Utf8ToCp1251(core::CharToUtf8(c));
        } catch (const core::ConversionError&) {
            out += '?';
        }
    }
    return out;
}

std::string ConvertToMikCodePage(std::string_view Text) {
    std::string out = ToAnsiCodePage(Text);
    for (char& ch : out)
        if (static_cast<unsigned char>(ch) >= 192)
            ch = static_cast<char>(static_cast<unsigned char>(ch) - 64);
    return out;
}

} // namespace common
