// The shared frame of the report-parameter dialogs.
#include "reporting/StepDialog.h"

#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace reporting {

StepDialog::StepDialog(ui::Component* owner, std::string name, int width, int height)
    : ui::Form(owner, std::move(name)) {
    SetCaption("PELVA '98");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetBorderIcons(ui::biSystemMenu);
    SetBounds(11, 111, width, height);
    // Esc steps back where "Назад" is on, and otherwise leaves as "Изход" does.
    SetEscCloses(true);
}

void StepDialog::SetupButton(ui::Button& b, const char* caption, int modalResult, bool cancel,
                             bool isDefault) {
    b.SetCaption(caption);
    b.SetModalResult(modalResult);
    b.SetCancel(cancel);
    b.SetDefault(isDefault);
}

void StepDialog::StackButtons(std::initializer_list<ui::Button*> buttons, int top) {
    for (ui::Button* b : buttons) {
        b->SetBounds(Width() - 100, top, 84, 25);
        top += 29;
    }
}

void StepDialog::LayOutNumberField(ui::Panel& bevel, ui::Label& label, const char* caption,
                                   ui::Edit& field, ui::Button& ok, ui::Button& exit,
                                   ui::Button& back) {
    bevel.SetBounds(4, 4, 216, 75);
    label.SetCaption(caption);
    label.SetBounds(8, 16, 200, 16);
    field.SetBounds(8, 36, 180, 21);
    SetupButton(ok, "ОК", kStepOk, false, true);
    SetupButton(exit, "Изход", kStepExit, true, false);
    SetupButton(back, "Назад", kStepBack, true, false);
    StackButtons({&ok, &exit, &back}, 4);
    SetActiveControl(&field);
}

void PlusToday(ui::Control& field, char32_t& key) {
    if (key != U'+')
        return;
    key = 0;
    field.SetText(core::FormatDateTime("dd.mm.yyyy", core::Now()));
    if (ui::Form* form = field.ParentForm())
        form->SelectNext();
}

bool IsBlankField(const std::string& text) {
    for (char c : text)
        if (c != ' ' && c != '.' && c != ':' && c != '/' && c != '_')
            return false;
    return true;
}

std::optional<core::DateTime> FieldDate(const std::string& text) {
    const std::string t = core::Trim(text);
    if (t.empty() || t.find(' ') != std::string::npos)
        return std::nullopt;
    return core::TryStrToDate(t);
}

} // namespace reporting
