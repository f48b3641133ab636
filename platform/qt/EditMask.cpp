// Converting the platform's edit masks to Qt input masks.
#include "platform/qt/EditMask.h"

#include "platform/core/Text.h"

namespace qtfe {

namespace {

// Characters with a meaning in Qt masks; as literals they need a backslash.
bool SpecialInQt(char32_t c) {
    return std::u32string_view(U"AaNnXx90DdHhBb#><!\\[]{};").find(c) != std::u32string_view::npos;
}

// Literal and Kept grow by one entry per shown position, while the backslash adds none, so index i
// of the shown text finds its entry in both.
void AddLiteral(MaskLayout& out, char32_t c, bool kept = false) {
    if (SpecialInQt(c))
        out.InputMask += '\\';
    out.InputMask += core::CharToUtf8(c);
    out.Literal.push_back(true);
    out.Kept.push_back(kept);
}

void AddSlot(MaskLayout& out, char qt) {
    out.InputMask += qt;
    out.Literal.push_back(false);
    out.Kept.push_back(false);
}

// Splits at the field separators ';' that are not escaped.
std::vector<std::u32string> Fields(std::u32string_view mask) {
    // Starting with one empty field means front() exists even for a mask without a separator.
    std::vector<std::u32string> fields(1);
    for (size_t i = 0; i < mask.size(); ++i) {
        if (mask[i] == U'\\' && i + 1 < mask.size()) {
            // The backslash stays with its character, so the conversion still sees an escaped ';'
            // as a literal.
            fields.back() += mask[i];
            fields.back() += mask[++i];
        } else if (mask[i] == U';') {
            fields.emplace_back();
        } else {
            fields.back() += mask[i];
        }
    }
    return fields;
}

} // namespace

MaskLayout ConvertEditMask(std::string_view mask, char dateSeparator, char timeSeparator) {
    MaskLayout out;
    if (mask.empty())
        return out;
    std::vector<std::u32string> fields = Fields(core::ToU32(mask));
    // The second field is the literal switch, the third the blank character.
    if (fields.size() >= 3) {
        // A blank field that is not exactly one character long is ignored and '_' stays.
        if (fields[2].size() == 1)
            out.Blank = fields[2].front();
        fields.resize(2);
    }
    if (fields.size() == 2) {
        // Just "0" switches the literals off; an empty second field keeps them.
        out.SaveLiterals = fields[1] != U"0";
        fields.resize(1);
    }
    const std::u32string& m = fields.front();
    // For example "!99/99/0000;1;_" with '.' as date separator becomes "00.00.9999;_": the '!' is
    // dropped and each '/' turns into a kept literal.
    for (size_t i = 0; i < m.size(); ++i) {
        char32_t c = m[i];
        switch (c) {
        case U'!':
            break;
        case U'>':
            out.InputMask += '>';
            break;
        case U'<':
            // "<>" ends case conversion, which Qt writes as '!'. The '>' is consumed here, or the
            // next round would switch upper case on.
            if (i + 1 < m.size() && m[i + 1] == U'>') {
                out.InputMask += '!';
                ++i;
            } else {
                out.InputMask += '<';
            }
            break;
        case U'\\':
            // A backslash at the very end has nothing to escape and is dropped.
            if (i + 1 < m.size())
                AddLiteral(out, m[++i]);
            break;
        case U'L':
            AddSlot(out, 'A');
            break;
        case U'l':
            AddSlot(out, 'a');
            break;
        case U'A':
            AddSlot(out, 'N');
            break;
        case U'a':
            AddSlot(out, 'n');
            break;
        case U'C':
            AddSlot(out, 'X');
            break;
        case U'c':
            AddSlot(out, 'x');
            break;
        case U'0':
            // The two digit codes trade places: Qt's '9' is the required digit and its '0' the
            // optional one.
            AddSlot(out, '9');
            break;
        case U'9':
            AddSlot(out, '0');
            break;
        case U'#':
            AddSlot(out, '#');
            break;
        case U'/':
            // Marked as kept, so the separator stays in the text even when literals are not saved.
            AddLiteral(out, static_cast<char32_t>(dateSeparator), true);
            break;
        case U':':
            AddLiteral(out, static_cast<char32_t>(timeSeparator), true);
            break;
        case U'_':
            AddLiteral(out, U' ');
            break;
        default:
            AddLiteral(out, c);
            break;
        }
    }
    out.InputMask += ';';
    out.InputMask += core::CharToUtf8(out.Blank);
    return out;
}

std::string TextFromShown(const MaskLayout& layout, std::u32string_view shown) {
    std::u32string text;
    for (size_t i = 0; i < shown.size(); ++i) {
        // Positions past the end of the layout count as typed ones.
        bool literal = i < layout.Literal.size() && layout.Literal[i];
        if (literal) {
            if (layout.SaveLiterals || (i < layout.Kept.size() && layout.Kept[i]))
                text += shown[i];
        } else {
            // Blanks become spaces so later characters keep their places: "05.12.____" reads as
            // "05.12." and four spaces. Without saved literals "(12)" from the mask "(99)" gives
            // "12".
            text += shown[i] == layout.Blank ? U' ' : shown[i];
        }
    }
    return core::FromU32(text);
}

} // namespace qtfe
