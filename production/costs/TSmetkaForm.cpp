// The account-row dialog of the production settings.
#include "production/costs/TSmetkaForm.h"

#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace production {

namespace {

// An empty result covers both a blank account and one the lookup does not find, so callers treat
// an empty name as "no such account".
std::string AccountName(const std::string& account) {
    std::string name;
    if (account.empty() || !common::KartNoToName("FBDATA", "MS", "MS_Text", account, name, true))
        return {};
    return name;
}

} // namespace

TSmetkaForm::TSmetkaForm(ui::Component* owner, int kind)
    : ui::Form(owner, "SmetkaForm"), kind_(kind) {
    SetCaption("Сметки");
    SetPosition(ui::FormPosition::ScreenCenter);
    SetKeyPreview(true);
    ui::RowLayout rows(*this);
    rows.Place(Label1, "Сметка:", {{&SmetkaE, 12}, {&SmetkaL, 36}}, 0);
    rows.Place(Label2, "Текст:", TextE, 54, 1);
    rows.Place(Label3, "Закрива се в:", ZakrivaE, 12, 2);
    OKBtn.SetCaption("OK");
    ExitBtn.SetCaption("&Изход");
    rows.PlaceButtons({&OKBtn, &ExitBtn}, 4);
    SetBounds(0, 0, rows.Width(), rows.Height());
    SmetkaE.SetMaxLength(30);
    SmetkaE.SetTag(10);
    TextE.SetMaxLength(100);
    TextE.SetTag(20);
    ZakrivaE.SetMaxLength(30);
    ZakrivaE.SetTag(30);
    // Kind 1 rows have no closing account. CheckFields tests the kind again, so the hidden field
    // is never demanded.
    Label3.SetVisible(kind == 2);
    ZakrivaE.SetVisible(kind == 2);
    OKBtn.SetTag(100);
    ExitBtn.SetTag(1001);
    ExitBtn.SetModalResult(ui::mrCancel);
    ExitBtn.SetCancel(true);

    // SmetkaE has no entry check, since at its level 10 no field lies below it. ExitBtn has none
    // either, so leaving is possible with bad input.
    for (ui::Control* c : {static_cast<ui::Control*>(&TextE), static_cast<ui::Control*>(&ZakrivaE),
                           static_cast<ui::Control*>(&OKBtn)})
        c->OnEnter = [this, c](ui::Component&) { CheckFields(c->Tag()); };
    OKBtn.OnClick = [this](ui::Component&) { OKBtnClick(); };
    SmetkaE.OnDblClick = [this](ui::Component&) { SmetkaEDblClick(); };
    ZakrivaE.OnDblClick = [this](ui::Component&) { ZakrivaEDblClick(); };
    // With a button focused, Enter is left to that button instead of moving the focus on.
    OnKeyPress = [this](ui::Component& sender, char32_t& key) {
        if (dynamic_cast<ui::Button*>(ActiveControl()) == nullptr)
            common::EnterAsTab(sender, key);
    };
}

void TSmetkaForm::SetRow(const std::string& smetka, const std::string& text,
                         const std::string& zakriva) {
    SmetkaE.SetText(smetka);
    TextE.SetText(text);
    // A stored "+" is shown as blank, so for kind 2 the check below reports the closing account as
    // missing and puts the focus there.
    ZakrivaE.SetText(zakriva == "+" ? "" : zakriva);
    SmetkaL.SetCaption(AccountName(core::Trim(smetka)));
    CheckFields(OKBtn.Tag());
}

// Comparisons are strict, so a control never checks itself: entering ZakrivaE (30) tests the
// account and the text, while OK (100) also tests ZakrivaE. Checking stops at the first failure.
bool TSmetkaForm::CheckFields(int level) {
    if (level >= 1000)
        return true;
    if (level > 10) {
        const std::string account = core::Trim(SmetkaE.Text());
        const std::string name = AccountName(account);
        if (name.empty()) {
            ui::ShowPlainMessage("Несъществуваща сметка " + account + "?!?");
            SetActiveControl(&SmetkaE);
            return false;
        }
        SmetkaL.SetCaption(name);
        // The account name fills only a blank text; wording the user typed is kept.
        if (core::Trim(TextE.Text()).empty())
            TextE.SetText(name);
    }
    if (level > 20 && core::Trim(TextE.Text()).empty()) {
        ui::ShowPlainMessage("Липсва пояснителен текст.");
        SetActiveControl(&TextE);
        return false;
    }
    if (kind_ == 2 && level > 30 && core::Trim(ZakrivaE.Text()).empty()) {
        ui::ShowPlainMessage("Липсва направление за закриване.");
        SetActiveControl(&ZakrivaE);
        return false;
    }
    return true;
}

// Repeats all the checks, because fields can change after their entry checks ran. Without mrOk the
// dialog stays open.
void TSmetkaForm::OKBtnClick() {
    if (CheckFields(OKBtn.Tag()))
        SetModalResult(ui::mrOk);
}

// Unlike CheckFields, a choice from the list replaces the text even if one was typed. Cancelling
// with nothing chosen leaves the fields as they were.
void TSmetkaForm::SmetkaEDblClick() {
    std::string chosen;
    common::ShowHelpList(SmetkaE.Text(), "FBDATA", "MS", "MS_Id", "MS_Text", "", "", "", 4, 802,
                         804, "804. Счетоводни сметки", "Сметка#80@Наименование#300", 320, chosen);
    if (chosen.empty())
        return;
    SmetkaE.SetText(chosen);
    const std::string name = AccountName(chosen);
    SmetkaL.SetCaption(name);
    TextE.SetText(name);
    SetActiveControl(&TextE);
}

void TSmetkaForm::ZakrivaEDblClick() {
    std::string chosen;
    common::ShowHelpList(ZakrivaE.Text(), "FBDATA", "MS", "MS_Id", "MS_Text", "", "", "", 4, 802,
                         804, "804. Счетоводни сметки", "Сметка#80@Наименование#300", 320, chosen);
    if (chosen.empty())
        return;
    ZakrivaE.SetText(chosen);
    SetActiveControl(&OKBtn);
}

// An empty account means a new row: SetRow is skipped, so no check message appears before the
// dialog opens. The three references change only on OK, and kind 1 always returns an empty closing
// account.
bool EditAccountRow(int kind, std::string& smetka, std::string& text, std::string& zakriva) {
    auto f = ui::MakeForm<TSmetkaForm>(kind);
    if (!smetka.empty())
        f->SetRow(smetka, text, zakriva);
    if (f->ShowModal() != ui::mrOk)
        return false;
    smetka = core::Trim(f->SmetkaE.Text());
    text = core::Trim(f->TextE.Text());
    zakriva = kind == 2 ? core::Trim(f->ZakrivaE.Text()) : std::string();
    return true;
}

} // namespace production
