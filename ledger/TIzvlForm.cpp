// The extraction dialog.
#include "ledger/TIzvlForm.h"

#include "common/KeyboardHelpers.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace ledger {

// Collects four texts in a modal dialog and keeps the confirming button disabled until all of them
// parse as whole numbers. The field exits and the form's Tab and Enter handlers all end up in
// DataEExit, which sets the button's state and may move the focus to it.
// AskExtractedDocumentNumbers fills the fields, sets the button's first state itself, runs the
// dialog and copies the texts back only when it is confirmed.
TIzvlForm::TIzvlForm(ui::Component* owner) : ui::Form(owner, "IzvlForm") {
    SetCaption("Извличане на документи");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetBorderIcons(ui::biSystemMenu);
    SetPosition(ui::FormPosition::ScreenCenter);
    // With key preview the form sees a key before the focused control does, which FormKeyDown and
    // FormKeyPress need in order to swallow Tab and Enter.
    SetKeyPreview(true);
    SetBounds(0, 0, 360, 210);

    Label1.SetCaption("Данни на документа за извличане");
    Label1.SetBounds(16, 8, 320, 16);
    Label2.SetCaption("Номер екранен документ");
    Label2.SetBounds(16, 34, 160, 16);
    NEDL.SetBounds(184, 34, 80, 16);
    Label3.SetCaption("Година");
    Label3.SetBounds(16, 62, 60, 16);
    GodE.SetBounds(16, 80, 70, 21);
    Label4.SetCaption("Месец");
    Label4.SetBounds(96, 62, 50, 16);
    MesE.SetBounds(96, 80, 50, 21);
    Label5.SetCaption("Архивен N документ");
    Label5.SetBounds(160, 62, 180, 16);
    ANE1.SetBounds(160, 80, 80, 21);
    Label6.SetCaption("-");
    Label6.SetBounds(244, 82, 8, 16);
    ANE2.SetBounds(256, 80, 80, 21);
    IzvlB.SetCaption("Извличане");
    IzvlB.SetModalResult(ui::mrOk);
    IzvlB.SetEnabled(false);
    IzvlB.SetBounds(96, 136, 100, 27);
    OtkazB.SetCaption("Отказ");
    OtkazB.SetModalResult(ui::mrCancel);
    OtkazB.SetCancel(true);
    OtkazB.SetBounds(208, 136, 100, 27);

    for (int year = 1998; year <= 2005; ++year)
        GodE.Items().Add(std::to_string(year));
    for (int month = 1; month <= 12; ++month)
        MesE.Items().Add(std::to_string(month));

    for (ui::Control* field : {static_cast<ui::Control*>(&GodE), static_cast<ui::Control*>(&MesE),
                               static_cast<ui::Control*>(&ANE1), static_cast<ui::Control*>(&ANE2)})
        field->OnExit = ui::Bind(this, &TIzvlForm::DataEExit);
    ANE1.OnKeyPress = ui::Bind(this, &TIzvlForm::ANE1KeyPress);
    OnKeyDown = ui::Bind(this, &TIzvlForm::FormKeyDown);
    OnKeyPress = ui::Bind(this, &TIzvlForm::FormKeyPress);
    OnShow = ui::Bind(this, &TIzvlForm::FormShow);
}

bool TIzvlForm::NumbersGiven() const {
    // Year and month have to fit an int, the archive numbers 64 bits. Only the parse is tested,
    // not the range.
    return core::TryStrToInt(GodE.Text()) && core::TryStrToInt(MesE.Text()) &&
           core::TryStrToInt64(ANE1.Text()) && core::TryStrToInt64(ANE2.Text());
}

void TIzvlForm::DataEExit(ui::Component&) {
    const bool given = NumbersGiven();
    IzvlB.SetEnabled(given);
    // The button has to be enabled first, since a disabled control cannot take the focus.
    if (given && IzvlB.CanFocus())
        IzvlB.SetFocus();
}

void TIzvlForm::ANE1KeyPress(ui::Component&, char32_t& key) {
    if (key != U'-')
        return;
    // Clearing the key keeps the dash out of the first number: with both fields empty, typing
    // 12-34 leaves 12 here and 34 in ANE2.
    key = 0;
    ANE2.SetFocus();
}

bool TIzvlForm::CheckBeforeLeaving() {
    ui::Control* field = ActiveControl();
    // On a button there is nothing to check, so Tab and Enter keep their usual effect there.
    if (field != &GodE && field != &MesE && field != &ANE1 && field != &ANE2)
        return false;
    DataEExit(*field);
    // DataEExit returns nothing, so its outcome is read from where the focus is now.
    return ActiveControl() == &IzvlB;
}

void TIzvlForm::FormKeyDown(ui::Component&, int& key, ui::ShiftState) {
    if (key == ui::VK_TAB && CheckBeforeLeaving())
        key = 0;
}

void TIzvlForm::FormKeyPress(ui::Component& sender, char32_t& key) {
    if (key == 13 && CheckBeforeLeaving()) {
        // The key is used up and EnterAsTab is skipped, so the focus stays on the button it has
        // just reached.
        key = 0;
        return;
    }
    common::EnterAsTab(sender, key);
}

void TIzvlForm::FormShow(ui::Component&) {
    // Focus is given here because a control cannot take it before the form is shown.
    if (IzvlB.Enabled() && IzvlB.CanFocus())
        IzvlB.SetFocus();
}

bool AskExtractedDocumentNumbers(std::int64_t NED, std::string& Year, std::string& Month,
                                 std::string& Sar1, std::string& Sar2) {
    auto f = ui::MakeForm<TIzvlForm>();
    f->NEDL.SetCaption(std::to_string(NED));
    f->GodE.SetText(Year);
    f->MesE.SetText(Month);
    f->ANE1.SetText(Sar1);
    f->ANE2.SetText(Sar2);
    // Filling the fields from code leaves none of them, so the button's state is set by hand
    // before FormShow reads it.
    f->IzvlB.SetEnabled(!core::Trim(Sar2).empty() && f->NumbersGiven());
    if (f->ShowModal() != ui::mrOk)
        return false;
    // The caller's strings are written only past this point; a cancelled dialog leaves them as
    // they were.
    Year = f->GodE.Text();
    Month = f->MesE.Text();
    Sar1 = f->ANE1.Text();
    Sar2 = f->ANE2.Text();
    return true;
}

} // namespace ledger
