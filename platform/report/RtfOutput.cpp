// RTF output: every text in an absolutely positioned frame on its page (twips from the page's
// corner), non-ASCII characters as Unicode escapes, a page break between pages.
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/report/DocumentOutput.h"

namespace report {

namespace rtf_output {

// RTF measures positions and sizes in twips, 1440 to the inch, so a length of kPixelsPerInch
// pixels becomes 1440.
constexpr double kTwipsPerPixel = 1440.0 / kPixelsPerInch;

long Twips(double px) {
    return std::lround(px * kTwipsPerPixel);
}

// The result is pure ASCII, so the code page named in the document header does not affect it.
// Carriage returns are dropped, which makes a CR LF pair one \line. The blank after \line and \tab
// ends the control word and does not print.
std::string Escape(std::string_view s) {
    std::string out;
    for (char32_t c : core::ToU32(s)) {
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\line ";
        } else if (c == '\r') {
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c <= 0xFFFF) {
            out += "\\u" + std::to_string(static_cast<std::int16_t>(c)) + "?";
        } else {
            // Beyond the basic plane: a surrogate pair.
            const char32_t v = c - 0x10000;
            // U+1F600 leaves v = 0xF600, which gives 0xD83D and 0xDE00, written as -10179 and
            // -8704.
            out += "\\u" + std::to_string(static_cast<std::int16_t>(0xD800 + (v >> 10))) + "?";
            out += "\\u" + std::to_string(static_cast<std::int16_t>(0xDC00 + (v & 0x3FF))) + "?";
        }
    }
    return out;
}

// Numbers fonts and colours in order of first use while the body is built. The maps find a number
// again and the vectors keep the order for Header, which must run after the last Font or Colour
// call, or the body would refer to entries missing from the tables.
class Tables {
public:
    int Font(const std::string& name) {
        auto [it, added] = fonts_.emplace(name, static_cast<int>(fonts_.size()));
        if (added)
            fontOrder_.push_back(name);
        return it->second;
    }
    // 0 is the automatic colour.
    int Colour(ui::Color c) {
        // A colour with any bit set in its top byte is not taken as plain RGB and falls back to
        // automatic.
        if (c & 0xFF000000u)
            return 0;
        // Numbers start at 1 because Header opens the colour table with an empty entry, which is
        // number 0.
        auto [it, added] = colours_.emplace(c, static_cast<int>(colours_.size()) + 1);
        if (added)
            colourOrder_.push_back(c);
        return it->second;
    }
    std::string Header() const {
        std::string out = "{\\fonttbl";
        for (std::size_t i = 0; i < fontOrder_.size(); ++i)
            out +=
                "{\\f" + std::to_string(i) + "\\fnil\\fcharset204 " + Escape(fontOrder_[i]) + ";}";
        out += "}\n{\\colortbl;";
        for (ui::Color c : colourOrder_)
            out += "\\red" + std::to_string(c & 0xFF) + "\\green" +
                   std::to_string((c >> 8) & 0xFF) + "\\blue" + std::to_string((c >> 16) & 0xFF) +
                   ";";
        return out + "}\n";
    }

private:
    std::map<std::string, int> fonts_;
    std::vector<std::string> fontOrder_;
    std::map<ui::Color, int> colours_;
    std::vector<ui::Color> colourOrder_;
};

} // namespace rtf_output

// Builds the body first, since that fills the tables, and only then puts the header with the
// finished tables in front of it.
std::string ExportRtf(const PreparedPages& pages, const PdfInfo& info) {
    using namespace rtf_output;
    Tables tables;
    // Takes number 0, the font that \deff0 names as the default.
    tables.Font("DejaVu Sans");
    std::string body;
    for (int p = 0; p < pages.PageCount(); ++p) {
        // Keeps the page alive while texts holds pointers to its items.
        const std::shared_ptr<const PreparedPage> held = pages.Page(p);
        const PreparedPage& page = *held;
        if (p > 0)
            body += "\\page\n";
        std::vector<const PageItem*> texts;
        for (const PageItem& it : page.Items)
            if ((it.Kind == ItemKind::Text || it.Kind == ItemKind::Barcode) && !it.Text.empty())
                texts.push_back(&it);
        std::stable_sort(texts.begin(), texts.end(), [](const PageItem* a, const PageItem* b) {
            return a->Top != b->Top ? a->Top < b->Top : a->Left < b->Left;
        });
        for (const PageItem* it : texts) {
            // \fs counts half-points. A font height of 16 pixels is 12 points and gives 24;
            // without a positive height the point size is doubled.
            const int pt2 = it->Font.Height > 0
                                ? static_cast<int>(std::lround(it->Font.Height * 72.0 / 96.0 * 2))
                                : it->Font.Size * 2;
            // The group's braces confine the formatting to this frame. A negative \absh means an
            // exact height, and the minimum of 1 avoids 0, which would mean automatic size.
            body += "{\\pard\\plain\\pvpg\\phpg\\posx" + std::to_string(Twips(it->Left)) +
                    "\\posy" + std::to_string(Twips(it->Top)) + "\\absw" +
                    std::to_string(std::max(1L, Twips(it->Width))) + "\\absh-" +
                    std::to_string(std::max(1L, Twips(it->Height))) + "\\nowrap";
            body += it->Alignment == ui::TextAlignment::Right    ? "\\qr"
                    : it->Alignment == ui::TextAlignment::Center ? "\\qc"
                                                                 : "\\ql";
            body += "\\f" + std::to_string(tables.Font(it->Font.Name)) + "\\fs" +
                    std::to_string(std::max(2, pt2));
            if (it->Font.Bold || it->Font.ExtraBold)
                body += "\\b";
            if (it->Font.Italic)
                body += "\\i";
            if (const int c = tables.Colour(it->Font.FontColor); c > 0)
                body += "\\cf" + std::to_string(c);
            // The blank ends the last control word; without it a text starting with a digit would
            // extend that word's number.
            body += " " + Escape(it->Text) + "\\par}\n";
        }
    }
    std::string out = "{\\rtf1\\ansi\\ansicpg1251\\deff0\\uc1\n" + tables.Header();
    out += "{\\info";
    if (!info.Title.empty())
        out += "{\\title " + Escape(info.Title) + "}";
    if (!info.Author.empty())
        out += "{\\author " + Escape(info.Author) + "}";
    if (!info.Creator.empty())
        out += "{\\operator " + Escape(info.Creator) + "}";
    out += "}\n";
    // The first page sets the paper size for the whole document; with no pages it is A4 portrait.
    const double w = pages.PageCount() > 0 ? pages.PageWidthMm(0) : 210;
    const double h = pages.PageCount() > 0 ? pages.PageHeightMm(0) : 297;
    out += "\\paperw" + std::to_string(Twips(MmToPixels(w))) + "\\paperh" +
           std::to_string(Twips(MmToPixels(h))) + "\\margl0\\margr0\\margt0\\margb0";
    if (w > h)
        out += "\\landscape";
    return out + "\n" + body + "}\n";
}

void SaveRtf(const PreparedPages& pages, const std::string& path, const PdfInfo& info) {
    core::WriteFileAtomically(path, ExportRtf(pages, info));
}

} // namespace report
