// The date picker window and PickDate.
#include "common/TCalendar_Frm.h"

#include "platform/core/Clock.h"
#include "platform/core/Format.h"

namespace common {

// Builds the calendar window, ties its events to the handlers and, through PickDate, runs it for
// one date field. SLD links the two ways of choosing: a click and Enter both compare the
// calendar's date with it, store the date when it differs and confirm when it is equal. PickDate
// writes to the field only after the window closes with mrOk.
TCalendar_Frm::TCalendar_Frm(ui::Component* owner) : ui::Form(owner, "Calendar_Frm") {
    SetCaption("Избор на дата");
    SetBorderStyle(ui::BorderStyle::None);
    SetKeyPreview(true);
    SetBounds(0, 0, 230, 190);
    Calendar.SetBounds(0, 0, 230, 190);
    ui::CalendarLook look;
    look.DayNames = {"пон", "вт", "ср", "четв", "пет", "съб", "нед"};
    look.MonthNames = {"Януари", "Февруари", "Март",      "Април",    "Май",     "Юни",
                       "Юли",    "Август",   "Септември", "Октомври", "Ноември", "Декември"};
    look.WeekHeading = "Седм.";
    look.TodayFormat = "\"Днес е: \" DD mmmmmmmm YYYY г.";
    look.HintPrevYear = "Предишна година";
    look.HintPrevMonth = "Предишен месец";
    look.HintNextMonth = "Следващ месец";
    look.HintNextYear = "Следваща година";
    look.WeekendColor = ui::clRed;
    look.SelectedColor = ui::clMoneyGreen;
    look.SelectedTextColor = ui::clWhite;
    Calendar.SetLook(std::move(look));
    SetActiveControl(&Calendar);
    Calendar.OnDaySelect = ui::Bind(this, &TCalendar_Frm::CalendarDaySelect);
    Calendar.OnKeyPress = ui::Bind(this, &TCalendar_Frm::CalendarKeyPress);
    OnKeyPress = ui::Bind(this, &TCalendar_Frm::FormKeyPress);
}

void TCalendar_Frm::CalendarDaySelect() {
    // Clicking the 5th, the 7th and the 7th again stores the 5th, then the 7th, and confirms on
    // the third click.
    if (Calendar.Date() != SLD)
        SLD = Calendar.Date();
    else
        SetModalResult(ui::mrOk);
}

void TCalendar_Frm::CalendarKeyPress(ui::Component&, char32_t& key) {
    if (key != 13)
        return;
    if (Calendar.Date() == SLD)
        SetModalResult(ui::mrOk);
    // Rebuilding the date from year, month and day drops any time part, so the next comparison
    // with SLD is by day alone.
    core::DateParts d = core::DecodeDate(Calendar.Date());
    Calendar.SetDate(core::EncodeDate(d.year, d.month, d.day));
    SLD = Calendar.Date();
    key = 0;
}

void TCalendar_Frm::FormKeyPress(ui::Component&, char32_t& key) {
    if (key == 27)
        Close();
}

bool PickDate(ui::MaskEdit& field) {
    auto form = ui::MakeForm<TCalendar_Frm>();
    // SLD stays 0 here, so today is shown but not yet chosen: the first Enter stores it and the
    // second confirms.
    form->Calendar.SetDate(core::Date());
    int top = field.Top();
    int left = field.Left();
    ui::Control* parent = field.Parent();
    ui::Control* grandParent = parent ? parent->Parent() : nullptr;
    // With the field at top 40 and a grandparent at top 200 the window opens at 40 + 200 + 80 =
    // 320.
    if (grandParent) {
        top += grandParent->Top() + 80;
        left += grandParent->Left();
    } else {
        top += (parent ? parent->Top() : 0) + 120;
        left += parent ? parent->Left() : 0;
    }
    form->SetBounds(left, top, form->Width(), form->Height());
    if (form->ShowModal() != ui::mrOk)
        return false;
    field.SetText(core::FormatDateTime("dd/mm/yyyy", form->Calendar.Date()));
    return true;
}

} // namespace common
