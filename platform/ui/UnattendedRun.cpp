// The front end of work that runs without the user.
#include "platform/ui/UnattendedRun.h"

#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TDlgForm.h"

namespace ui {

UnattendedRun::UnattendedRun() : previous_(App().InstalledFrontEnd()) {
    App().SetFrontEnd(this);
}

UnattendedRun::~UnattendedRun() {
    App().SetFrontEnd(previous_);
}

FrontEnd& UnattendedRun::Previous() const {
    if (previous_ != nullptr)
        return *previous_;
    static HeadlessFrontEnd headless;
    return headless;
}

void UnattendedRun::ShowForm(Form& form) {
    Previous().ShowForm(form);
}

void UnattendedRun::HideForm(Form& form) {
    Previous().HideForm(form);
}

void UnattendedRun::RunModal(Form& form) {
    if (auto* box = dynamic_cast<MessageForm*>(&form)) {
        shown_.push_back(box->MessageText());
        int answer = mrNone;
        for (const int refusing : {mrNo, mrCancel, mrOk})
            for (Button* b : box->Buttons())
                if (answer == mrNone && b->ModalResult() == refusing)
                    answer = refusing;
        if (answer == mrNone && !box->Buttons().empty())
            answer = box->Buttons().front()->ModalResult();
        form.SetModalResult(answer == mrNone ? mrCancel : answer);
        return;
    }
    if (auto* question = dynamic_cast<TDlgForm*>(&form)) {
        shown_.push_back(question->TextL.Caption());
        form.SetModalResult(mrNo);
        return;
    }
    shown_.push_back(form.Caption());
    form.SetModalResult(mrCancel);
}

void UnattendedRun::RunMainLoop() {
    Previous().RunMainLoop();
}

void UnattendedRun::PropertyChanged(Component& component, Property p) {
    Previous().PropertyChanged(component, p);
}

void UnattendedRun::ComponentDestroyed(const Component* component) {
    Previous().ComponentDestroyed(component);
}

void UnattendedRun::ShowPlainMessage(const std::string&, const std::string& text) {
    shown_.push_back(text);
}

void UnattendedRun::ShowException(Component*, const std::string& message) {
    shown_.push_back(message);
}

void UnattendedRun::Popup(PopupMenu&, int, int) {}

ScreenSize UnattendedRun::Screen() const {
    return Previous().Screen();
}

TextExtent UnattendedRun::MeasureText(const Font& font, std::string_view text, int maxWidth) const {
    return Previous().MeasureText(font, text, maxWidth);
}

void UnattendedRun::Wake() {
    Previous().Wake();
}

void UnattendedRun::ProcessEvents() {
    Previous().ProcessEvents();
}

} // namespace ui
