// The date picker: a borderless month calendar in which choosing the same day twice (two
// clicks, or Enter twice) confirms it, and PickDate, which opens it under a date field.
#pragma once
#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace common {

class TCalendar_Frm : public ui::Form {
public:
    explicit TCalendar_Frm(ui::Component* owner);

    ui::MonthCalendar Calendar{this, "Calendar"};
    // The day selected last; 0 when the window is created.
    core::DateTime SLD;

    // A day chosen again confirms it (OK); the first choice only selects it.
    void CalendarDaySelect();
    // Enter confirms the day when it was selected already, else selects it; the key is consumed.
    void CalendarKeyPress(ui::Component& sender, char32_t& key);
    // Esc closes without a result.
    void FormKeyPress(ui::Component& sender, char32_t& key);
};

// Opens the calendar at today's date under the field (top: the field's top plus the top of the
// field's parent's parent plus 80, or, without one, plus its parent's top plus 120; left
// likewise). On OK the field gets the chosen day as "dd.mm.yyyy" (the process date separator)
// and the result is true; otherwise the field is unchanged.
bool PickDate(ui::MaskEdit& field);

} // namespace common
