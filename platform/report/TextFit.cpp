// The fit of printed texts: each text's printed extent measured with its font, then compared
// with its own box and with the other texts and pictures of its page.
#include "platform/report/TextFit.h"

#include <algorithm>

#include "platform/report/PageRenderer.h"

namespace report {

namespace {

// A glyph's lower edge may hang a little under a tight box without being cut.
constexpr double kSlackX = 0.5;
// A box 15 pixels high accepts a text of up to 18 pixels.
constexpr double kSlackY = 3;

// Holds edges rather than sizes, so clipping and overlap are plain minimums and maximums.
struct Extent {
    double L, T, R, B;
};

bool Blank(const std::string& s) {
    return s.find_first_not_of(" \t\r\n") == std::string::npos;
}

// The boxes must share more than one pixel in both directions. Spans 0 to 50 and 49 to 90 share
// exactly 1 and do not meet; starting the second at 48 makes them meet. A box clipped away to
// nothing has a negative share and meets nothing.
bool Meet(const Extent& a, const Extent& b) {
    return std::min(a.R, b.R) - std::max(a.L, b.L) > 1 &&
           std::min(a.B, b.B) - std::max(a.T, b.T) > 1;
}

} // namespace

// First places each item and tests clipped texts against their own box, then compares the placed
// items in pairs. The index is only copied into the faults.
std::vector<TextFault> FindTextFaults(const PreparedPage& page, int index) {
    std::vector<TextFault> faults;
    struct Placed {
        const PageItem* Item;
        Extent Box;
        bool IsText;
    };
    std::vector<Placed> placed;
    for (const PageItem& it : page.Items) {
        if (it.Kind == ItemKind::Image || it.Kind == ItemKind::Barcode) {
            if (it.Kind == ItemKind::Barcode || it.Image)
                placed.push_back(
                    {&it, {it.Left, it.Top, it.Left + it.Width, it.Top + it.Height}, false});
            continue;
        }
        if (it.Kind != ItemKind::Text || Blank(it.Text))
            continue;
        const TextExtent e = MeasureText(it.Font, it.Text, it.WordWrap ? it.Width : 0);
        double left = it.Left;
        // The box's alignment decides where an unwrapped text spills. In a box at 100 that is 80
        // wide, a text 100 wide covers 80 to 180 when right-aligned and 90 to 190 when centred.
        if (!it.WordWrap && it.Alignment == ui::TextAlignment::Right)
            left = it.Left + it.Width - e.Width;
        else if (!it.WordWrap && it.Alignment == ui::TextAlignment::Center)
            left = it.Left + (it.Width - e.Width) / 2;
        Extent x{left, it.Top, left + e.Width, it.Top + e.Height};
        if (it.Clip) {
            // A wrapped text keeps within the width (a trailing blank may hang past it).
            const bool cut =
                (!it.WordWrap && e.Width > it.Width + kSlackX) || e.Height > it.Height + kSlackY;
            if (cut)
                faults.push_back({index, it.Name, it.Text, {}});
            // The part outside a clipping box does not print, so it must not count as running into
            // a neighbour.
            x = {std::max(x.L, it.Left), std::max(x.T, it.Top), std::min(x.R, it.Left + it.Width),
                 std::min(x.B, it.Top + it.Height)};
        }
        placed.push_back({&it, x, true});
    }
    // Starting j after i takes each pair once, so one overlap gives one fault.
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const Placed& a = placed[i];
            const Placed& b = placed[j];
            if ((a.IsText || b.IsText) && Meet(a.Box, b.Box)) {
                // The fault is filed under the text, and the picture or barcode becomes the other
                // item. Of two texts, the one earlier on the page is named first.
                const Placed& t = a.IsText ? a : b;
                const Placed& o = a.IsText ? b : a;
                faults.push_back({index, t.Item->Name, t.Item->Text,
                                  o.Item->Name + (o.IsText ? " \"" + o.Item->Text + "\"" : "")});
            }
        }
    return faults;
}

std::vector<TextFault> FindTextFaults(const PreparedPages& pages) {
    std::vector<TextFault> all;
    for (int i = 0; i < pages.PageCount(); ++i) {
        std::vector<TextFault> f = FindTextFaults(*pages.Page(i), i);
        all.insert(all.end(), f.begin(), f.end());
    }
    return all;
}

std::string DescribeFaults(const std::vector<TextFault>& faults) {
    std::string out;
    for (const TextFault& f : faults) {
        out += "page " + std::to_string(f.Page + 1) + ": " + f.Name + " \"" + f.Text + "\" ";
        // An empty Other is what marks a cut text, so an item without a name that is not a text
        // would read as a cut too.
        out += f.Other.empty() ? "is cut at its box" : "runs into " + f.Other;
        out += "\n";
    }
    return out;
}

} // namespace report
