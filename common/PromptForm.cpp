// The shared look of the small prompts.
#include "common/PromptForm.h"

namespace common {

// Builds a fixed-size dialog with a first button row at 52; a derived prompt can call PlaceButtons
// again to move it. OkBtn gets no modal result here, so accepting the input is left to the derived
// prompt.
PromptForm::PromptForm(ui::Component* owner, std::string name) : ui::Form(owner, std::move(name)) {
    SetCaption("PELVA '98");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetBounds(11, 111, 330, 114);
    OkBtn.SetCaption("ОК");
    OkBtn.SetDefault(true);
    ExitBtn.SetCaption("Изход");
    ExitBtn.SetModalResult(ui::mrCancel);
    ExitBtn.SetCancel(true);
    BackBtn.SetCaption("Назад");
    BackBtn.SetModalResult(ui::mrBack);
    BackBtn.SetCancel(true);
    PlaceButtons(52);
}

void PromptForm::PlaceButtons(int top) {
    // The row fills the 330 width evenly: steps of 104 leave gaps of 14, and the last button ends
    // at 314, 16 from the edge like the first.
    OkBtn.SetBounds(16, top, 90, 25);
    ExitBtn.SetBounds(120, top, 90, 25);
    BackBtn.SetBounds(224, top, 90, 25);
}

} // namespace common
