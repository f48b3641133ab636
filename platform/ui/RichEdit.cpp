// The rich text box.
#include "platform/ui/RichEdit.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/ui/Clipboard.h"

namespace ui {

namespace {
// Back to the start of the UTF-8 character that holds byte i.
int CharStart(const std::string& s, int i) {
    // The end of the text is a valid position and is left as it is. UTF-8 continuation bytes have
    // the form 10xxxxxx, which the mask 0xC0 turns into 0x80. In "Да" (D0 94 D0 B0) position 1
    // goes back to 0 and 3 to 2.
    i = std::clamp(i, 0, static_cast<int>(s.size()));
    while (i > 0 && i < static_cast<int>(s.size()) &&
           (static_cast<unsigned char>(s[static_cast<size_t>(i)]) & 0xC0) == 0x80)
        --i;
    return i;
}
// The text with each of its line breaks (CR LF, CR or LF) as CR LF, the memo's own.
std::string WithMemoBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            out += text[i];
            continue;
        }
        // A CR LF pair is one break, so its LF is skipped; otherwise it would come out as two.
        // "a\r\nb\rc" becomes "a\r\nb\r\nc".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        out += "\r\n";
    }
    return out;
}
} // namespace

// Brings the runs in line with Text(), which typing changes without touching them. On a difference
// everything becomes one run in the first run's look. The methods that walk the runs call this
// first, because selection offsets count bytes of Text() and must fit the runs.
void RichEdit::Sync() {
    if (rich_.Plain() == Text())
        return;
    TextRun look = rich_.Runs.empty() ? TextRun{} : rich_.Runs.front();
    look.Text = Text();
    rich_.Runs.clear();
    if (!look.Text.empty())
        rich_.Runs.push_back(look);
}

RichText RichEdit::Rich() const {
    const_cast<RichEdit*>(this)->Sync();
    return rich_;
}

void RichEdit::SetRich(RichText text) {
    rich_ = std::move(text);
    selStart_ = selLength_ = 0;
    // Set after rich_, so that Sync finds both texts equal and keeps the runs.
    SetText(rich_.Plain());
}

void RichEdit::SetSel(int start, int length) {
    const std::string& t = Text();
    int a = CharStart(t, start);
    // Both ends move back separately. In "Да", SetSel(1, 2) gives 0 and 2, which selects the whole
    // "Д". A negative length counts as 0.
    int b = CharStart(t, start + std::max(0, length));
    selStart_ = a;
    selLength_ = std::max(0, b - a);
    Changed(Property::Selection);
}

// The selection's ends in the text as it is now (it may have changed since the selection was
// set), on whole characters.
std::pair<std::size_t, std::size_t> RichEdit::SelBounds() const {
    const std::string& t = Text();
    const int from = CharStart(t, selStart_);
    return {static_cast<std::size_t>(from),
            static_cast<std::size_t>(std::max(from, CharStart(t, selStart_ + selLength_)))};
}

std::string RichEdit::SelText() const {
    const auto [from, to] = SelBounds();
    return Text().substr(from, to - from);
}

void RichEdit::SetSelText(const std::string& text) {
    Sync();
    const std::string inserted = WithMemoBreaks(text);
    const auto [from, to] = SelBounds();
    // The text goes into the run that holds the cursor, at a run's end into that run.
    std::vector<TextRun> out;
    std::size_t pos = 0;
    bool placed = false;
    for (const TextRun& run : rich_.Runs) {
        const std::size_t end = pos + run.Text.size();
        TextRun piece = run;
        // Each run keeps what lies before the selection and after it. For runs "abc" and "def"
        // with bytes 2 to 4 selected, inserting "X" gives "abX" and "ef", and the cursor lands at
        // 3.
        piece.Text = run.Text.substr(0, std::clamp(from, pos, end) - pos);
        // At the border of two runs both conditions hold for each; placed makes the earlier run
        // win and stops a second insertion.
        if (!placed && from >= pos && from <= end) {
            piece.Text += inserted;
            placed = true;
        }
        piece.Text += run.Text.substr(std::clamp(to, pos, end) - pos);
        // Runs wholly inside the selection end up empty and are dropped.
        if (!piece.Text.empty())
            out.push_back(std::move(piece));
        pos = end;
    }
    // Reached when the box held no runs; the text then starts one with the default look.
    if (!placed && !inserted.empty()) {
        TextRun run;
        run.Text = inserted;
        out.push_back(std::move(run));
    }
    rich_.Runs = std::move(out);
    selStart_ = static_cast<int>(from + inserted.size());
    selLength_ = 0;
    SetText(rich_.Plain());
    Changed(Property::Selection);
}

void RichEdit::CutToClipboard() {
    // A read-only box leaves the clipboard alone too, since this returns before copying.
    if (ReadOnly() || SelText().empty())
        return;
    SetClipboardText(SelText());
    SetSelText({});
}

void RichEdit::CopyToClipboard() {
    if (const std::string text = SelText(); !text.empty())
        SetClipboardText(text);
}

void RichEdit::PasteFromClipboard() {
    const std::string text = ClipboardText();
    if (!ReadOnly() && !text.empty())
        SetSelText(text);
}

template <class F> void RichEdit::EachSelected(F fn) {
    Sync();
    // Without a selection the range is the whole text.
    const size_t from = selLength_ == 0 ? 0 : static_cast<size_t>(selStart_);
    const size_t to = selLength_ == 0 ? Text().size() : from + static_cast<size_t>(selLength_);
    std::vector<TextRun> out;
    size_t pos = 0;
    for (const TextRun& run : rich_.Runs) {
        const size_t end = pos + run.Text.size();
        const size_t a = std::clamp(from, pos, end), b = std::clamp(to, pos, end);
        // Cuts the run into the parts before, inside and after the selection, skipping empty ones.
        // Bytes 2 to 4 of "abcdef" give "ab", "cd" and "ef", and fn changes only "cd". A run
        // outside the selection passes through whole.
        for (auto [p, q, inside] :
             {std::tuple{pos, a, false}, std::tuple{a, b, true}, std::tuple{b, end, false}}) {
            if (p >= q)
                continue;
            TextRun piece = run;
            piece.Text = run.Text.substr(p - pos, q - p);
            if (inside)
                fn(piece);
            // Neighbours that look the same are joined, so repeated formatting does not pile up
            // tiny runs. An attribute added to TextRun must be compared here too, or joining would
            // lose it.
            if (!out.empty() && out.back().Font == piece.Font && out.back().Size == piece.Size &&
                out.back().Bold == piece.Bold && out.back().Italic == piece.Italic &&
                out.back().Underline == piece.Underline && out.back().Color == piece.Color)
                out.back().Text += piece.Text;
            else
                out.push_back(piece);
        }
        pos = end;
    }
    rich_.Runs = std::move(out);
    Changed(Property::Font);
}

template <class F> bool RichEdit::AllSelected(F test) const {
    const_cast<RichEdit*>(this)->Sync();
    const size_t from = selLength_ == 0 ? 0 : static_cast<size_t>(selStart_);
    const size_t to = selLength_ == 0 ? Text().size() : from + static_cast<size_t>(selLength_);
    size_t pos = 0;
    bool any = false;
    for (const TextRun& run : rich_.Runs) {
        const size_t end = pos + run.Text.size();
        // Both ranges are half-open, so a run that only touches an end of the selection is not
        // tested.
        if (end > from && pos < to) {
            any = true;
            if (!test(run))
                return false;
        }
        pos = end;
    }
    // False when no run was tested, as in an empty text.
    return any;
}

bool RichEdit::SelBold() const {
    return AllSelected([](const TextRun& r) { return r.Bold; });
}
bool RichEdit::SelItalic() const {
    return AllSelected([](const TextRun& r) { return r.Italic; });
}
bool RichEdit::SelUnderline() const {
    return AllSelected([](const TextRun& r) { return r.Underline; });
}

std::string RichEdit::SelColor() const {
    std::string color;
    AllSelected([&](const TextRun& r) {
        color = r.Color;
        // Returning false stops the walk at the first selected run, so a mixed selection gives the
        // colour it starts with; with no runs the result is empty.
        return false;
    });
    return color;
}

void RichEdit::ToggleBold() {
    // Decided before any run changes: a partly bold selection becomes bold throughout, and the
    // next toggle clears it.
    bool on = !SelBold();
    EachSelected([on](TextRun& r) { r.Bold = on; });
}
void RichEdit::ToggleItalic() {
    bool on = !SelItalic();
    EachSelected([on](TextRun& r) { r.Italic = on; });
}
void RichEdit::ToggleUnderline() {
    bool on = !SelUnderline();
    EachSelected([on](TextRun& r) { r.Underline = on; });
}
void RichEdit::SetSelColor(const std::string& color) {
    EachSelected([&](TextRun& r) { r.Color = color; });
}
void RichEdit::SetSelFont(const std::string& font) {
    EachSelected([&](TextRun& r) { r.Font = font; });
}
void RichEdit::SetSelSize(int size) {
    EachSelected([size](TextRun& r) { r.Size = size; });
}
void RichEdit::SetAlignment(TextAlignment a) {
    Sync();
    rich_.Align = a;
    Changed(Property::Alignment);
}

} // namespace ui
