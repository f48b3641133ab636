// The one-line input box.
#include "platform/ui/InputBox.h"

namespace ui {

TInputForm::TInputForm(Component* owner) : Form(owner, "InputForm") {
    SetBorderStyle(BorderStyle::Dialog);
    SetPosition(FormPosition::ScreenCenter);
    SetBounds(0, 0, 360, 120);
    Prompt.SetBounds(12, 12, 336, 16);
    Value.SetBounds(12, 34, 336, 21);
    OKBtn.SetCaption("ОK");
    OKBtn.SetModalResult(mrOk);
    OKBtn.SetDefault(true);
    OKBtn.SetBounds(96, 76, 75, 25);
    CancelBtn.SetCaption("Отказ");
    CancelBtn.SetModalResult(mrCancel);
    CancelBtn.SetCancel(true);
    CancelBtn.SetBounds(189, 76, 75, 25);
    SetActiveControl(&Value);
}

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
    Owned<TInputForm> form = MakeForm<TInputForm>();
    form->SetCaption(caption);
    form->Prompt.SetCaption(prompt);
    form->Value.SetText(value);
    if (form->ShowModal() != mrOk)
        return false;
    value = form->Value.Text();
    return true;
}

std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultValue) {
    std::string value = defaultValue;
    InputQuery(caption, prompt, value);
    return value;
}

} // namespace ui
