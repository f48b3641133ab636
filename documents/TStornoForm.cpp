// The reversal dialog.
#include "documents/TStornoForm.h"

#include "common/KeyboardHelpers.h"
#include "common/PeriodCheck.h"
#include "common/Settings.h"
#include "common/TCalendar_Frm.h"
#include "documents/PostedDocuments.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/net/NetErrors.h"
#include "platform/ui/MessageDialog.h"

namespace documents {

namespace {

// "  .  .    " as the mask shows an empty date.
bool IsBlankDate(const std::string& text) {
    // An empty string counts as blank too, while a single digit is enough to make the date one
    // that DataEExit checks.
    for (const char c : text)
        if (c != ' ' && c != '.' && c != '/' && c != '_')
            return false;
    return true;
}

// A setting that cannot be read hides the automatic mode. That also switches it off, because
// DataEExit requires RFL to be visible.
bool ShowAutomaticMode() {
    try {
        return common::ReadBoolSetting(55, 55, 55, 56);
    } catch (const core::Error&) {
        return false;
    }
}
} // namespace

// Called for positive check codes; one without its own case, such as 7, gets the general refusal.
std::string StornoCheckMessage(std::int32_t code) {
    switch (code) {
    case 1:
        return "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!"
               "\r\nСчитано "
               "от 07.03.2014 г. операцията \"Сторно на сторното\" е забранена!";
    case 2:
        return "Документа, не може да бъде сторниран - намира се в приключен ДДС период!";
    case 3:
        return "Не съществува такъв документ!";
    default:
        return "Документът не може да бъде сторниран!";
    }
}

TStornoForm::TStornoForm(ui::Component* owner) : ui::Form(owner, "StornoForm") {
    SetCaption("Сторниране на документи");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    // Lets FormKeyPress see each key before the focused control, which its Enter handling depends
    // on.
    SetKeyPreview(true);
    SetBounds(0, 0, 440, 400);
    Label2.SetCaption("Да се осчетоводи (сторното) за дата");
    Label2.SetBounds(12, 14, 240, 16);
    DataE.SetEditMask("!99/99/9999;1;_");
    DataE.SetBounds(260, 10, 90, 21);
    SpeedButton2.SetBounds(354, 10, 23, 21);
    Label1.SetCaption("Номер екранен документ ( НЕД )");
    Label1.SetBounds(12, 42, 240, 16);
    NEDL.SetBounds(260, 38, 90, 21);
    GroupBox1.SetCaption("Данни на документа за сторниране");
    GroupBox1.SetBounds(8, 68, 424, 86);
    Label3.SetCaption("Година");
    Label3.SetBounds(20, 92, 60, 16);
    GodE.SetBounds(84, 88, 70, 21);
    Label4.SetCaption("Месец");
    Label4.SetBounds(170, 92, 50, 16);
    MesE.SetBounds(224, 88, 50, 21);
    Label5.SetCaption("Архивен N документ");
    Label5.SetBounds(20, 122, 140, 16);
    ANE1.SetBounds(164, 118, 110, 21);
    Label7.SetCaption("-");
    Label7.SetBounds(280, 122, 10, 16);
    ANE2.SetBounds(296, 118, 110, 21);
    Label6.SetCaption("Причина за сторнирането");
    Label6.SetBounds(12, 162, 200, 16);
    PrichinaMemo.SetBounds(12, 180, 416, 90);
    IzvlCB.SetCaption("Извличане на документа");
    IzvlCB.SetBounds(12, 278, 200, 18);
    RFL.SetCaption("Автоматичен режим");
    RFL.SetBounds(240, 278, 180, 18);
    RFL.SetChecked(true);
    // No modal result is set on this button: StornoBtnClick sets it after its checks, so the form
    // can stay open when the reason is missing.
    StornoBtn.SetCaption("Сторно");
    StornoBtn.SetBounds(110, 320, 100, 28);
    StornoBtn.SetEnabled(false);
    OtkazBtn.SetCaption("Отказ");
    OtkazBtn.SetBounds(230, 320, 100, 28);
    OtkazBtn.SetCancel(true);
    // These five fields decide whether StornoBtn is enabled. NEDL and the reason are left out and
    // have their own checks in NEDLExit and StornoBtnClick.
    for (ui::Control* c : {static_cast<ui::Control*>(&DataE), static_cast<ui::Control*>(&GodE),
                           static_cast<ui::Control*>(&MesE), static_cast<ui::Control*>(&ANE1),
                           static_cast<ui::Control*>(&ANE2)}) {
        c->OnChange = ui::Bind(this, &TStornoForm::FieldChange);
        // One handler serves all five fields; the sender tells it whether the date was left or
        // another field.
        c->OnExit = [this](ui::Component& s) { DataEExit(s); };
    }
    DataE.OnKeyPress = [this](ui::Component& s, char32_t& k) { DataEKeyPress(s, k); };
    ANE1.OnKeyPress = [this](ui::Component& s, char32_t& k) { ANE1KeyPress(s, k); };
    NEDL.OnExit = [this](ui::Component&) { NEDLExit(); };
    SpeedButton2.OnClick = ui::Bind(this, &TStornoForm::SpeedButton2Click);
    StornoBtn.OnClick = ui::Bind(this, &TStornoForm::StornoBtnClick);
    OtkazBtn.OnClick = ui::Bind(this, &TStornoForm::OtkazBtnClick);
    OnKeyPress = [this](ui::Component& s, char32_t& k) { FormKeyPress(s, k); };
    OnShow = [this](ui::Component&) { FormShow(); };
}

void TStornoForm::FormShow() {
    RFL.SetVisible(ShowAutomaticMode());
    // A read-only NEDL is skipped by Tab. This is decided on show, so ReadOnly has to be set
    // before then.
    NEDL.SetTabStop(!NEDL.ReadOnly());
}

void TStornoForm::FormKeyPress(ui::Component& sender, char32_t& key) {
    // Enter in the reason starts a new line.
    if (ActiveControl() != &PrichinaMemo)
        common::EnterAsTab(sender, key);
}

// Empty when the text is blank or not a valid date; callers must test it before dereferencing.
std::optional<core::DateTime> TStornoForm::Date() const {
    return core::TryStrToDate(core::Trim(DataE.Text()));
}

std::optional<std::int64_t> TStornoForm::Number(const ui::Control& edit) const {
    return core::TryStrToInt64(core::Trim(edit.Text()));
}

void TStornoForm::FieldChange() {
    // The optionals are tested for presence, not value, so a typed 0 counts as filled in.
    StornoBtn.SetEnabled(Date() && Number(GodE) && Number(MesE) && Number(ANE1) && Number(ANE2));
}

void TStornoForm::DataEExit(ui::Component& sender) {
    // The date is checked against the allowed period when it is left or set by "+" or the
    // picker; a field still blank is not insisted on. The automatic mode takes the year and
    // the month from the date then; a year typed afterwards stays.
    const std::string text = core::Trim(DataE.Text());
    // "+" and the picker pass DataE as the sender themselves, so their dates go through the same
    // check as a typed one.
    if (&sender == &DataE && !IsBlankDate(text)) {
        if (!common::CheckAllowedPeriod(text)) {
            // A rejected date is cleared and the early return keeps its year and month from
            // reaching GodE and MesE.
            DataE.SetText("");
            StornoBtn.SetEnabled(false);
            DataE.SetFocus();
            return;
        }
    }
    // RFL stays checked while hidden, so both states are tested. For 15.03.2024 the fields become
    // 2024 and 3.
    if (&sender == &DataE && Date() && RFL.Visible() && RFL.Checked()) {
        const auto parts = core::DecodeDate(*Date());
        GodE.SetText(std::to_string(parts.year));
        MesE.SetText(std::to_string(parts.month));
    }
    FieldChange();
}

void TStornoForm::DataEKeyPress(ui::Component&, char32_t& key) {
    if (key != U'+')
        return;
    key = 0;
    DataE.SetText(core::DateToStr(core::DateOf(core::Now())));
    // Setting the text from code does not leave the field, so the exit check is called directly.
    DataEExit(DataE);
    // After a rejection DataE is empty and has the focus again; moving on to ANE1 would undo that.
    if (Date())
        ANE1.SetFocus();
}

void TStornoForm::ANE1KeyPress(ui::Component&, char32_t& key) {
    if (key != U'-')
        return;
    // The "-" acts as the separator between the two numbers: it is swallowed and moves the focus
    // to ANE2, so it cannot be typed into ANE1.
    key = 0;
    ANE2.SetFocus();
}

void TStornoForm::NEDLExit() {
    // The parsed number is tested for presence, so 0 passes, but an empty field does not and
    // brings the focus back.
    if (NEDL.ReadOnly() || core::TryStrToInt(core::Trim(NEDL.Text())))
        return;
    ui::ShowMessageDialog("Невалидна стойност", ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
    NEDL.SetFocus();
}

void TStornoForm::SpeedButton2Click() {
    common::PickDate(DataE);
    DataEExit(DataE);
    GodE.SetFocus();
}

void TStornoForm::StornoBtnClick() {
    // The enabled state of the button does not cover the reason, so it is checked here, before the
    // server is asked; the form stays open for it.
    if (core::Trim(PrichinaMemo.Text()).empty()) {
        ui::ShowMessageDialog("Не е посочена причина за сторнирането!\r\nМоля, попълнете полето "
                              "за да продължите!",
                              ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
        PrichinaMemo.SetFocus();
        return;
    }
    // A NEDL without a valid number goes to the check as 0.
    const auto ned = core::TryStrToInt(core::Trim(NEDL.Text())).value_or(0);
    std::int32_t check = 0;
    try {
        check = CheckStorno(static_cast<std::int32_t>(Number(GodE).value_or(0)), ned,
                            Number(ANE1).value_or(0), Number(ANE2).value_or(0));
    } catch (const net::SessionError&) {
        throw; // the connection is gone: the shell ends the program
    } catch (const net::RemoteError& e) {
        // The server refused the check and says why.
        ui::ShowMessageDialog(e.what(), ui::mtError, ui::kProgramCaption, {ui::mbOK});
        // A refusal closes the form with the same result as OtkazBtn, so the caller goes on only
        // after mrOk.
        SetModalResult(ui::mrCancel);
        return;
    }
    // Only a positive code refuses; 0 lets the reversal go on.
    if (check > 0) {
        ui::ShowMessageDialog(StornoCheckMessage(check), check == 1 ? ui::mtError : ui::mtWarning,
                              ui::kProgramCaption, {ui::mbOK});
        SetModalResult(ui::mrCancel);
        return;
    }
    // mrOk means that the checks passed. Nothing is posted in this handler, and the fields keep
    // their values for the caller.
    SetModalResult(ui::mrOk);
}

void TStornoForm::OtkazBtnClick() {
    SetModalResult(ui::mrCancel);
}

} // namespace documents
