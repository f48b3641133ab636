// The date, period, month and year asking operations.
#include "reporting/DateAsks.h"

#include "common/TFormGod.h"
#include "common/TFormMes.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "reporting/TFormData.h"
#include "reporting/TFormMesFrom.h"
#include "reporting/TFormPerDDS.h"
#include "reporting/TFormPeriodi.h"
#include "reporting/TPeriodEx_Frm.h"

namespace reporting {

namespace {

// Each operation creates a modal dialog, runs it, copies field text into the caller's variable and
// returns the modal result. Plain variants call the step variant or the shared helper with fixed
// arguments and compare the result with kStepOk. The fields are read after ShowModal returns,
// while the local form still exists. Years, months and date texts are written back whatever the
// result, but AskPeriodStep and AskDateStep write only on kStepOk. Numeric fields pass through
// ReadNumber, which trims the text and leaves the variable alone when it is no integer.
void ReadNumber(const std::string& text, int& value) {
    if (const auto n = core::TryStrToInt(core::Trim(text)))
        value = *n;
}

// The button has to be set before ShowModal, which returns only when the dialog has ended.
int Run(ui::Form& f, ui::Button& back, bool allowBack) {
    back.SetEnabled(allowBack);
    return f.ShowModal();
}

// Works for a dialog that has MesCB and BackBtn. The incoming month is put into the field first,
// so 3 appears as "3"; AskMonthStep does not pass its value to the form.
template <class Dialog> int AskMonthIn(int& Month, bool AllowBack) {
    auto f = ui::MakeForm<Dialog>();
    f->MesCB.SetText(std::to_string(Month));
    const int r = Run(*f, f->BackBtn, AllowBack);
    ReadNumber(f->MesCB.Text(), Month);
    return r;
}

// StartText and EndText may be null when the caller wants the period number alone.
int AskVatDialog(int Year, int& Period, std::string* StartText, std::string* EndText,
                 bool AllowBack, bool always) {
    auto f = ui::MakeForm<TFormPerDDS>();
    f->g = Year;
    const int r = Run(*f, f->BackBtn, AllowBack);
    // With always set, result 2 or 4 still updates Period; without it, those results leave the
    // caller's number as it was.
    if (always || r == kStepOk)
        ReadNumber(f->PeriodDDS.Text(), Period);
    // The two texts are read from labels, and only as a pair: one null pointer suppresses both.
    if (r == kStepOk && StartText && EndText) {
        *StartText = f->L1.Caption();
        *EndText = f->L2.Caption();
    }
    return r;
}

// showBack decides whether ShowBack is called at all, and AllowBack is only its argument. Callers
// that pass showBack false therefore get no effect from AllowBack. DateText is overwritten on
// every result.
int AskDateDialog(std::string& DateText, bool AllowBack, bool showBack, int StornoInf,
                  bool showStorno, const std::string& label) {
    auto f = ui::MakeForm<TFormData>();
    f->StornoInf = StornoInf;
    if (!label.empty())
        f->TextL.SetCaption(label);
    f->btnStorno.SetVisible(showStorno);
    if (showBack)
        f->ShowBack(AllowBack);
    const int r = f->ShowModal();
    DateText = f->kasData.Text();
    return r;
}

} // namespace

// The incoming Year is not passed to the form; it survives only when the field holds no number.
int AskYearStep(int& Year, bool AllowBack) {
    auto f = ui::MakeForm<common::TFormGod>();
    const int r = Run(*f, f->BackBtn, AllowBack);
    ReadNumber(f->GodCB.Text(), Year);
    return r;
}

// A false return does not mean Year is unchanged, since the step variant writes it on each result.
bool AskYear(int& Year) {
    return AskYearStep(Year, true) == kStepOk;
}

int AskMonthStep(int& Month, bool AllowBack) {
    auto f = ui::MakeForm<common::TFormMes>();
    const int r = Run(*f, f->BackBtn, AllowBack);
    ReadNumber(f->MesCB.Text(), Month);
    return r;
}

bool AskMonth(int& Month) {
    return AskMonthStep(Month, true) == kStepOk;
}

// WithTime chooses between two separate forms. LabelText applies to the form without time.
int AskPeriodStep(core::DateTime& StartDate, core::DateTime& EndDate, bool AllowBack, bool WithTime,
                  const std::string& LabelText) {
    if (WithTime) {
        auto f = ui::MakeForm<TPeriodEx_Frm>();
        const int r = Run(*f, f->BackBtn, AllowBack);
        if (r == kStepOk) {
            // Each end falls back on its own: if only the end moment is empty, StartDate takes the
            // new value and EndDate keeps the old one.
            StartDate = f->StartMoment().value_or(StartDate);
            EndDate = f->EndMoment().value_or(EndDate);
        }
        return r;
    }
    auto f = ui::MakeForm<TFormPeriodi>();
    if (!LabelText.empty())
        f->Label8.SetCaption(LabelText);
    const int r = Run(*f, f->BackBtn, AllowBack);
    if (r == kStepOk) {
        StartDate = FieldDate(f->Start.Text()).value_or(StartDate);
        EndDate = FieldDate(f->Fin.Text()).value_or(EndDate);
    }
    return r;
}

bool AskPeriod(core::DateTime& StartDate, core::DateTime& EndDate, bool WithTime,
               const std::string& LabelText) {
    return AskPeriodStep(StartDate, EndDate, true, WithTime, LabelText) == kStepOk;
}

// Period is written even when this returns false, unlike in AskVatPeriodDates.
bool AskVatPeriod(int Year, int& Period) {
    return AskVatDialog(Year, Period, nullptr, nullptr, true, true) == kStepOk;
}

bool AskVatPeriodDates(int Year, int& Period, std::string& StartText, std::string& EndText) {
    return AskVatDialog(Year, Period, &StartText, &EndText, true, false) == kStepOk;
}

int AskVatPeriodDatesStep(int Year, int& Period, std::string& StartText, std::string& EndText,
                          bool AllowBack) {
    return AskVatDialog(Year, Period, &StartText, &EndText, AllowBack, false);
}

// Unlike the text variants, this keeps the caller's date unless the dialog ends with kStepOk and
// FieldDate yields a value.
int AskDateStep(core::DateTime& Date, bool AllowBack) {
    auto f = ui::MakeForm<TFormData>();
    if (AllowBack)
        f->ShowBack(true);
    const int r = f->ShowModal();
    if (r == kStepOk)
        Date = FieldDate(f->kasData.Text()).value_or(Date);
    return r;
}

bool AskDate(core::DateTime& Date) {
    return AskDateStep(Date, false) == kStepOk;
}

bool AskDateText(std::string& DateText) {
    return AskDateDialog(DateText, true, false, 0, false, "") == kStepOk;
}

// AllowBack is passed twice, so ShowBack is called only when going back is allowed.
int AskDateTextStep(std::string& DateText, bool AllowBack, int StornoInf) {
    return AskDateDialog(DateText, AllowBack, AllowBack, StornoInf, false, "");
}

// This is the one caller that makes btnStorno visible. Any result other than kStepOk returns
// false, yet DateText has been written by then.
bool AskAccountingDate(std::string& DateText, int StornoInf) {
    return AskDateDialog(DateText, true, false, StornoInf, true, "Сч.дата") == kStepOk;
}

bool AskDateTextLabeled(std::string& DateText, const std::string& LabelText) {
    return AskDateDialog(DateText, true, false, 0, false, LabelText) == kStepOk;
}

int AskMonthFromStep(int& Month, bool AllowBack) {
    return AskMonthIn<TFormMesFrom>(Month, AllowBack);
}

bool AskMonthFrom(int& Month) {
    return AskMonthFromStep(Month, true) == kStepOk;
}

int AskMonthToStep(int& Month, bool AllowBack) {
    return AskMonthIn<TFormMesTo>(Month, AllowBack);
}

bool AskMonthTo(int& Month) {
    return AskMonthToStep(Month, true) == kStepOk;
}

} // namespace reporting
