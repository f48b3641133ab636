// Fixed-width text, counted in characters.
#include "reports/trade/printers/TextAlign.h"

#include "platform/core/Text.h"

namespace trade {

// Cuts or pads text to fixed widths counted in characters rather than bytes, so Cyrillic text in
// UTF-8 lines up; the functions share no state.
std::string AlignText(std::string_view S, int Width, char Align) {
    if (Width <= 0)
        return {};
    const int length = static_cast<int>(core::Length(S));
    if (length >= Width)
        return core::Copy(S, 1, Width);
    // "abc" centred in 8 leaves 5 blanks: 2 in front and 3 behind.
    const int pad = Width - length;
    int front = 0;
    if (Align == 'C' || Align == 'c')
        front = pad / 2;
    else if (Align == 'R' || Align == 'r')
        front = pad;
    return std::string(static_cast<std::size_t>(front), ' ') + std::string(S) +
           std::string(static_cast<std::size_t>(pad - front), ' ');
}

// With N = 5, "abc" gets 3 blanks and "abcde" still gets 1, while "abcdef" is returned unchanged.
std::string PadWithSpaces(std::string_view S, int N, bool Left) {
    const int length = static_cast<int>(core::Length(S));
    if (length > N)
        return std::string(S);
    const std::string blanks(static_cast<std::size_t>(N - length + 1), ' ');
    return Left ? blanks + std::string(S) : std::string(S) + blanks;
}

std::string TrimLeadingSpaces(std::string_view S) {
    const auto first = S.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(S.substr(first));
}

} // namespace trade
