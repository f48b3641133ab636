// A text box of rich text: runs of font, size, styles and colour and one paragraph alignment;
// the formatting commands act on the selection (on the whole text when nothing is selected).
#pragma once
#include <cstddef>
#include <string>
#include <utility>

#include "platform/ui/Controls.h"
#include "platform/ui/RichGrid.h"

namespace ui {

class RichEdit : public Memo {
public:
    using Memo::Memo;

    // The content; text typed since it was set keeps the look of the first run.
    RichText Rich() const;
    void SetRich(RichText text);

    // Selection in bytes of the text, moved back to whole characters.
    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    void SetSel(int start, int length);
    // The selected text; empty when nothing is selected.
    std::string SelText() const;
    // Puts the text (its line breaks made CR LF) in place of the selection, or at the cursor
    // when nothing is selected, in the look of the run it goes into; the cursor ends after it.
    void SetSelText(const std::string& text);

    // The clipboard commands on the selection. A read-only box is not changed; nothing selected
    // copies nothing, and an empty clipboard pastes nothing.
    void CutToClipboard();
    void CopyToClipboard();
    void PasteFromClipboard();

    // True when every run of the selection has the style.
    bool SelBold() const;
    bool SelItalic() const;
    bool SelUnderline() const;
    std::string SelColor() const;
    // Removes the style from the selection when all of it has it, else gives it to all of it.
    void ToggleBold();
    void ToggleItalic();
    void ToggleUnderline();
    void SetSelColor(const std::string& color);
    void SetSelFont(const std::string& font);
    void SetSelSize(int size);
    void SetAlignment(TextAlignment a);
    TextAlignment Alignment() const { return rich_.Align; }

private:
    // The runs with boundaries at the selection's ends; calls fn on each run inside it.
    template <class F> void EachSelected(F fn);
    std::pair<std::size_t, std::size_t> SelBounds() const;
    template <class F> bool AllSelected(F test) const;
    void Sync();

    mutable RichText rich_;
    int selStart_ = 0, selLength_ = 0;
};

} // namespace ui
