// The print-fields dialog of the interactive analyses: the caller adds one check box per field
// (and, for a print, a width box "RxSE" + tag beside it); on OK the dialog hands back what was
// kept as a PrintFieldsChoice. Captioned "Да се показват полетата" it chooses the grid's
// visible columns instead.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace analysis {

// A column width in design pixels: whatever is typed, the value read is kept within 1 to 1000,
// and leaving the box writes the value back.
class RxSpinEdit : public ui::Edit {
public:
    RxSpinEdit(ui::Component* owner, std::string name, ui::Control* parent = nullptr);
    static constexpr int kMin = 1, kMax = 1000;
    int Value() const;
    void SetValue(int v);
};

// What the dialog hands back on OK, by its mode `Spr`: the tags of the ticked boxes and their
// widths in the order the boxes were added, the orientation (0 portrait, 1 landscape), the
// report kind of mode 2, the row print of mode 3; in the modes without a field list, the tags of
// the boxes left unticked (StrL).
struct PrintFieldsChoice {
    std::vector<int> PrintPole;
    std::vector<int> WPrintPole;
    int RazpolStr = 0;
    int VidSpr = 0;
    bool PrnRed = false;
    std::vector<int> StrL;
};

// Whether mode `spr` returns a field list, and widths with it.
bool PrintModeHasFields(int spr);
bool PrintModeHasWidths(int spr);

class TInteraktivProd_ModalFrm : public ui::Form {
public:
    explicit TInteraktivProd_ModalFrm(ui::Component* owner);

    ui::RadioGroup RadioGroup1{this, "RadioGroup1"};
    ui::RadioGroup RadioGroup2{this, "RadioGroup2"};
    ui::Button Button1{this, "Button1"};
    ui::Panel Fields{this, "Fields"};

    // The mode; set before the dialog is shown.
    int Spr = 0;
    // Filled on OK.
    PrintFieldsChoice Result;

    // A check box for a field (tag: the number the caller wants back), ticked or not; in the
    // modes with widths also its width box "RxSE" + tag (100 when `width` is not positive).
    ui::CheckBox& AddField(const std::string& caption, int tag, bool checked, int width = 0);
    // The width box of a tag; null when none was added.
    RxSpinEdit* WidthBox(int tag) const;

    void Button1Click();

private:
    void Relayout();
    std::vector<ui::CheckBox*> boxes_;
};

} // namespace analysis
