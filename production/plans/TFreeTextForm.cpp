// The free-text dialog: its controls by rows, the stored texts by pick list or by code, and the
// record it hands back.
#include "production/plans/TFreeTextForm.h"

#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "platform/core/Text.h"
#include "platform/ui/Keys.h"
#include "platform/ui/RowLayout.h"

namespace production {

// Lets the user type a free text or fetch a stored one, and hands it back through RetSud or
// straight from the memo. A caller that uses RetSud sets it and calls FillFields before showing
// the dialog; OK then writes it back through FillRetSud. A double click or F10 opens the pick
// list, and "+" looks up what is in the memo as a code. Both keys are set to 0 once handled, so
// the "+" never lands in the text.
TFreeTextForm::TFreeTextForm(ui::Component* owner) : ui::Form(owner, "FreeTextForm") {
    SetCaption("СВОБОДЕН ТЕКСТ");
    SetBorderStyle(ui::BorderStyle::Sizeable);
    SetPosition(ui::FormPosition::MainFormCenter);
    FreeTextE.SetWordWrap(true);
    OkBtn.SetCaption("OK");
    OkBtn.SetDefault(true);
    ExitBtn.SetCaption("&Изход");
    ExitBtn.SetCancel(true);
    ExitBtn.SetModalResult(ui::mrCancel);
    ui::RowLayout rows(*this);
    rows.Place(NRC, "Номер ред:", NRL, 6, 0);
    rows.PlaceFree({{&TextC}}, 1);
    rows.PlaceFree({{&FreeTextE, 70}}, 2, 0, 8);
    rows.PlaceButtons({&OkBtn, &ExitBtn}, 10);
    rows.SizeToFit(*this);
    TextC.SetCaption("ТЕКСТ:");

    FreeTextE.OnDblClick = [this](ui::Component&) { FreeTextEDblClick(); };
    FreeTextE.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10) {
            key = 0;
            FreeTextEDblClick();
        }
    };
    FreeTextE.OnKeyPress = [this](ui::Component&, char32_t& key) {
        if (key == U'+') {
            key = 0;
            TakeTextByCode();
        }
    };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
    OnShow = [this](ui::Component&) { SetActiveControl(&FreeTextE); };
}

// Accepts a short record: entry 0 fills the row number and entry 1 the memo, and a missing entry
// leaves its control as it was.
void TFreeTextForm::FillFields() {
    if (RetSud == nullptr)
        return;
    if (!RetSud->empty())
        NRL.SetCaption((*RetSud)[0]);
    if (RetSud->size() > 1)
        FreeTextE.SetText((*RetSud)[1]);
}

// Replaces the whole vector with exactly two entries, whatever it held before. Without a RetSud it
// does nothing, and the caller reads the memo instead.
void TFreeTextForm::FillRetSud() {
    if (RetSud != nullptr)
        *RetSud = {NRL.Caption(), FreeTextE.Text()};
}

void TFreeTextForm::FreeTextEDblClick() {
    std::string text, code;
    common::ShowHelpListEx("", "DBKart", "SvobodenText", "Id", "Text_Text", "", "Text_Text", text,
                           4, 801, 876, "Основание", 573, 350, -1, -1, true, "Код@Текст", "", "",
                           "", false, "", "", nullptr, code);
    // The returned code decides whether something was chosen, so a stored text that is itself
    // empty can still replace the memo's.
    if (!core::Trim(code).empty())
        FreeTextE.SetText(text);
}

void TFreeTextForm::TakeTextByCode() {
    std::string text;
    if (common::KartNoToName("DBKart", "SvobodenText", "Text_Text", core::Trim(FreeTextE.Text()),
                             text, true))
        FreeTextE.SetText(text);
}

void TFreeTextForm::OkBtnClick() {
    // The record is written before the modal result is set, so the caller finds it filled when
    // ShowModal returns. Leaving by the exit button does not touch it.
    FillRetSud();
    SetModalResult(ui::mrOk);
}

} // namespace production
