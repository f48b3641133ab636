// The fixed-cell text measure of the headless front end and the test driver.
#include "platform/ui/FrontEnd.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace ui {

namespace {

// The lines of a text as DrawText breaks them: CRLF, LF or CR; an empty text is one line.
std::vector<std::u32string> BreakLines(std::u32string_view text) {
    std::vector<std::u32string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c == U'\r' || c == U'\n') {
            if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n')
                ++i;
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

std::u32string ExpandTabs(const std::u32string& line) {
    std::u32string out;
    for (char32_t c : line) {
        if (c == U'\t')
            out.append(8 - out.size() % 8, U' ');
        else
            out += c;
    }
    return out;
}

} // namespace

TextExtent MeasureFixed(std::string_view text, int maxWidth, int charWidth, int lineHeight) {
    int widest = 0;
    int lineCount = 0;
    int maxChars = maxWidth > 0 ? std::max(1, maxWidth / charWidth) : 0;
    for (const std::u32string& raw : BreakLines(core::ToU32(text))) {
        std::u32string line = ExpandTabs(raw);
        if (maxChars == 0 || static_cast<int>(line.size()) <= maxChars) {
            widest = std::max(widest, static_cast<int>(line.size()));
            ++lineCount;
            continue;
        }
        // Greedy word wrap at blanks; a word longer than the width keeps a line of its own.
        int current = -1;
        size_t pos = 0;
        while (pos < line.size()) {
            size_t end = line.find(U' ', pos);
            if (end == std::u32string::npos)
                end = line.size();
            int word = static_cast<int>(end - pos);
            pos = end + 1;
            if (word == 0)
                continue;
            if (current < 0) {
                current = word;
            } else if (current + 1 + word <= maxChars) {
                current += 1 + word;
            } else {
                widest = std::max(widest, current);
                ++lineCount;
                current = word;
            }
        }
        widest = std::max(widest, std::max(current, 0));
        ++lineCount;
    }
    return {widest * charWidth, std::max(1, lineCount) * lineHeight};
}

} // namespace ui
