// A text box of rich text: runs of font, size, styles and colour and one paragraph alignment;
// the formatting commands act on the selection (on the whole text when nothing is selected).
#pragma once
#include <string>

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
    template <class F> bool AllSelected(F test) const;
    void Sync();

    mutable RichText rich_;
    int selStart_ = 0, selLength_ = 0;
};

} // namespace ui
