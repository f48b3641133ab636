// The frame every report-parameter dialog shares: caption "PELVA '98", a fixed dialog border,
// placed at left 11, top 111, and the buttons of the step protocol (1 "ОК", 2 "Изход", 4 "Назад").
// Esc presses the first enabled cancel button in the order the dialog declares its buttons.
#pragma once
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/core/DateTime.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace reporting {

constexpr int kStepOk = 1;
constexpr int kStepExit = 2;
constexpr int kStepBack = 4;

class StepDialog : public ui::Form {
public:
    StepDialog(ui::Component* owner, std::string name, int width, int height);

protected:
    static void SetupButton(ui::Button& b, const char* caption, int modalResult, bool cancel,
                            bool isDefault);
    // Places buttons one under the other at the right edge, from the given top.
    void StackButtons(std::initializer_list<ui::Button*> buttons, int top = 8);
    // The one-number dialogs: the field under its label in a bevel, "ОК" (default), "Изход" and
    // "Назад" stacked beside it, the field focused.
    void LayOutNumberField(ui::Panel& bevel, ui::Label& label, const char* caption, ui::Edit& field,
                           ui::Button& ok, ui::Button& exit, ui::Button& back);
};

// "+" typed into a date field: today ("dd.MM.yyyy"), then on as with Enter; the key is
// swallowed. Any other key passes.
void PlusToday(ui::Control& field, char32_t& key);

// A masked field that holds nothing but its fixed characters and blanks.
bool IsBlankField(const std::string& text);

// The text of a date field as a date; nothing for an incomplete or impossible date.
std::optional<core::DateTime> FieldDate(const std::string& text);

} // namespace reporting
