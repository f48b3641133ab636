// The Yes/No question window.
#include "platform/ui/TDlgForm.h"

#include "platform/ui/Application.h"

namespace ui {

// Lays out a question window, stretches it to fit the text and runs it modally. AskYesNo ties the
// steps together: it makes the form, passes the text to SetQuestion and returns what ShowModal
// gives.
TDlgForm::TDlgForm(Component* owner) : Form(owner, "DlgForm") {
    SetCaption("PELVA '98");
    SetBorderStyle(BorderStyle::Dialog);
    SetPosition(FormPosition::ScreenCenter);
    SetBounds(0, 0, 360, 130);
    TextL.SetBounds(12, 12, 336, 60);
    TextL.SetAlignment(TextAlignment::Center);
    TextL.SetWordWrap(true);
    YesBtn.SetCaption("Да");
    YesBtn.SetModalResult(mrYes);
    YesBtn.SetDefault(true);
    YesBtn.SetBounds(96, 88, 75, 25);
    NoBtn.SetCaption("Не");
    NoBtn.SetModalResult(mrNo);
    NoBtn.SetCancel(true);
    NoBtn.SetBounds(189, 88, 75, 25);
}

void TDlgForm::SetQuestion(const std::string& text) {
    TextL.SetCaption(text);
    // A question longer than the label's lines makes the window taller, the buttons under it.
    const int grow = App().GetFrontEnd().MeasureText(TextL.GetFont(), text, TextL.Width()).Height -
                     TextL.Height();
    // Text measuring 90 against the label's 60 gives grow 30: the buttons move from 88 to 118 and
    // the window goes from 130 to 160. Shorter text keeps the layout.
    if (grow <= 0)
        return;
    TextL.SetHeight(TextL.Height() + grow);
    YesBtn.SetTop(YesBtn.Top() + grow);
    NoBtn.SetTop(NoBtn.Top() + grow);
    SetHeight(Height() + grow);
}

int AskYesNo(const std::string& text) {
    Owned<TDlgForm> form = MakeForm<TDlgForm>();
    form->SetQuestion(text);
    return form->ShowModal();
}

} // namespace ui
