// The year and month prompts as the report steps ask them.
#include "common/YearMonthPrompts.h"

#include "common/ReportSteps.h"
#include "common/TFormGod.h"
#include "common/TFormMes.h"
#include "platform/core/Format.h"
#include "platform/ui/Application.h"

namespace common {

// Each prompt shows a modal form preset with the caller's number and writes back only on OK;
// InstallYearMonthPrompts offers both to the report steps.
bool AskYearPrompt(int& Year) {
    auto f = ui::MakeForm<TFormGod>();
    if (Year > 0)
        f->GodCB.SetText(std::to_string(Year));
    if (f->ShowModal() != ui::mrOk)
        return false;
    // OK with a text that is no number keeps the caller's value and still returns true.
    Year = core::TryStrToInt(f->GodCB.Text()).value_or(Year);
    return true;
}

bool AskMonthPrompt(int& Month) {
    auto f = ui::MakeForm<TFormMes>();
    if (Month > 0)
        f->MesCB.SetText(std::to_string(Month));
    if (f->ShowModal() != ui::mrOk)
        return false;
    Month = core::TryStrToInt(f->MesCB.Text()).value_or(Month);
    return true;
}

void InstallYearMonthPrompts() {
    // The hooks are copied, completed and set back whole, so a prompt set earlier and the other
    // hooks survive.
    ReportStepHooks hooks = GetReportStepHooks();
    if (!hooks.AskYear)
        hooks.AskYear = &AskYearPrompt;
    if (!hooks.AskMonth)
        hooks.AskMonth = &AskMonthPrompt;
    SetReportStepHooks(std::move(hooks));
}

} // namespace common
