// The currency correspondent-line dialog: its entry order and checks, the value from the
// quantity and the rate, and the open items of settlement accounts.
#include "bank/TFBank22.h"

#include "bank/BankMessages.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/NumberHelpers.h"
#include "common/WorkSession.h"
#include "ledger/OpenItemFetch.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Session.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"

namespace bank {

namespace {

// Indexed by level minus one. checkFields shows these while the user moves between fields;
// BtnOkClick has its own set below.
const char* const kLevelNotEntered[5] = {
    "Не е зададено първо аналитично ниво!", "Не е зададено второ аналитично ниво!",
    "Не е зададено трето аналитично ниво!", "Не е зададено четвърто аналитично ниво!",
    "Не е зададено пето аналитично ниво!"};
const char* const kLevelMissingOnOk[5] = {"Не е зададено първо ниво на кореспондиращата сметка!",
                                          "Не е зададено второ ниво на кореспондиращата сметка!",
                                          "Не е зададено трето ниво на кореспондиращата сметка!",
                                          "Не е зададено четвърто ниво на кореспондиращата сметка!",
                                          "Не е зададено пето ниво на кореспондиращата сметка!"};

} // namespace

// The body runs after the base constructor, so the captions, bounds and handlers assigned here are
// the ones in force when the dialog opens.
TFBank22::TFBank22(ui::Component* owner) : cash::TFBank22Lv(owner) {
    SetName("FBank22");
    SetCaption(" ");
    KursL.SetCaption("Курс:");
    KursL.SetBounds(300, 32, 40, 16);
    Kurs.SetBounds(344, 32, 120, 16);
    STL.SetAlignment(ui::TextAlignment::Right);
    STL.SetBounds(470, 32, 70, 16);
    Edit6L.SetCaption("Количество валута:");
    Edit6L.SetBounds(8, 288, 130, 16);
    Edit6.SetBounds(140, 284, 100, 21);
    // A tag this high lies past every threshold in checkFields, so entering this field checks the
    // account, all visible levels and the quantity.
    Edit6.SetTag(1000);
    EditT.SetBounds(140, 256, 400, 21);
    ui::ArrangeTabOrder({&EditT, &Edit6, &BtnOk});
    // The rate is the statement's: the leva dialog's own rate field stays hidden.
    ValFl = false;
    VKurs.SetVisible(false);
    KursCap.SetVisible(false);
    for (int n = 1; n <= 5; ++n) {
        ED(n).OnEnter = ui::Bind(this, &TFBank22::checkFields);
        ED(n).OnKeyUp = ui::Bind(this, &TFBank22::Edit1KeyUp);
    }
    for (ui::Control* c : {static_cast<ui::Control*>(&KolEdit), static_cast<ui::Control*>(&VEdit),
                           static_cast<ui::Control*>(&EditT), static_cast<ui::Control*>(&Edit6),
                           static_cast<ui::Control*>(&BtnOk)})
        c->OnEnter = ui::Bind(this, &TFBank22::checkFields);
    KolEdit.OnExit = [this](ui::Component&) { KolEditExit(); };
    Edit6.OnExit = [this](ui::Component&) { Edit6Exit(); };
    BtnOk.OnClick = [this](ui::Component&) { BtnOkClick(); };
}

// A hidden or disabled field still gets its message, but the focus stays where it is.
void TFBank22::Warn(const std::string& text, ui::Control& focus) {
    ui::ShowMessageDialog(text, ui::mtWarning, kBankCaption, {ui::mbOK});
    if (focus.Visible() && focus.Enabled())
        focus.SetFocus();
}

// Runs when the focus enters a field. The field's tag is its place in the entry order, and
// whatever comes before that place must be filled. The check stops at the first gap and sends the
// focus back there, so the user sees one warning at a time.
void TFBank22::checkFields(ui::Component& sender) {
    const int t = sender.Tag();
    if (t > 9 && core::Trim(Accnt.Text()).empty()) {
        Warn("Въведете кореспондираща сметка!", Accnt);
        return;
    }
    // Level n is required from tag 10 * (n + 1) up: a field tagged 30 needs levels 1 and 2 but not
    // yet 3. Hidden levels are not asked for.
    for (int n = 1; n <= 5; ++n)
        if (t >= 10 * (n + 1) && ED(n).Visible() && core::Trim(ED(n).Text()).empty()) {
            Warn(kLevelNotEntered[n - 1], ED(n));
            return;
        }
    if (t > 60 && KolEdit.Visible() && core::Trim(KolEdit.Text()).empty())
        Warn("Не е въведено количество за кореспондиращата сметка!", KolEdit);
}

// An empty quantity stays empty on screen but counts as 0 in the product, so the value is then
// shown as zero.
void TFBank22::KolEditExit() {
    const std::string& qty = common::CurrentSession().QuantityMask;
    const std::string& amount = common::CurrentSession().AmountMask;
    if (!core::Trim(KolEdit.Text()).empty())
        KolEdit.SetText(core::FormatFloat(qty, core::ParseAmountDef(KolEdit.Text(), 0)));
    // Copied after the reformatting, so both fields hold the same text. This replaces anything
    // typed in Edit6 before, and a later change in Edit6 is not carried back.
    Edit6.SetText(KolEdit.Text());
    // The rate is taken from the label's caption, which must be filled before the user leaves the
    // quantity. A quantity of 100 at a rate of 1.5 gives 150.
    const double value =
        core::ParseAmountDef(KolEdit.Text(), 0) * core::ParseAmountDef(Kurs.Caption(), 0);
    VEdit.SetText(core::FormatFloat(amount, core::ParseAmountDef(core::FloatToStr(value), 0)));
}

void TFBank22::Edit6Exit() {
    if (!core::Trim(Edit6.Text()).empty())
        Edit6.SetText(core::FormatFloat(common::CurrentSession().QuantityMask,
                                        core::ParseAmountDef(Edit6.Text(), 0)));
}

// The level comes from the tag by whole division: 30 gives level 3. Tags outside 10 to 59 belong
// to no level and are ignored.
void TFBank22::Edit1KeyUp(ui::Component& sender, int& key, ui::ShiftState) {
    const int n = sender.Tag() / 10;
    if (n < 1 || n > 5)
        return;
    // The key is zeroed before the list opens, which marks it as handled.
    if (key == ui::VK_F9) {
        key = 0;
        PickOpenItemForLevel(n);
    } else if (key == ui::VK_F10) {
        key = 0;
        PickLevelCode(n);
    }
}

void TFBank22::PickOpenItemForLevel(int n) {
    if (AccRazL() == 0)
        return;
    const std::string account = core::Trim(Accnt.Text());
    if (ledger::IsOpenItemAccount(account, n)) {
        ledger::OpenItemLevels above;
        // Only the levels before n narrow the fetch: for n = 3 the first two slots are filled, for
        // n = 1 none.
        for (int i = 1; i < n; ++i)
            above[static_cast<std::size_t>(i - 1)] = core::Trim(ED(i).Text());
        ledger::FetchOpenItems(account, above, sDate, n);
    }
    if (!common::WorkSession().TableExists("Temp", ledger::kOpenItemsTable))
        return;
    std::string chosen, ost;
    common::ShowHelpListEx("", "Temp", ledger::kOpenItemsTable, "Id", "Text,zad,pl,ost", "", "ost",
                           ost, 999, 999, 999, "Разчетни взаимоотношения", 800, 350, -2, -2, true,
                           "№@наименование@задължение@платено@остатък", "", "", "", false, "", "",
                           nullptr, chosen);
    // Closing the list without a choice leaves the level as it was.
    if (!chosen.empty())
        ED(n).SetText(chosen);
}

// The final gate, independent of the tags and of the path the focus took. Each failed check
// returns without a modal result, so the dialog stays open for correction.
void TFBank22::BtnOkClick() {
    if (core::Trim(Accnt.Text()).empty()) {
        Warn("Не е въведена кореспондираща сметка!", Accnt);
        return;
    }
    for (int n = 1; n <= 5; ++n)
        if (ED(n).Visible() && core::Trim(ED(n).Text()).empty()) {
            Warn(kLevelMissingOnOk[n - 1], ED(n));
            return;
        }
    // One non-zero amount is enough: quantity 0 with value 50 passes. Text that does not parse
    // counts as 0.
    if (core::ParseAmountDef(KolEdit.Text(), 0) == 0 &&
        core::ParseAmountDef(VEdit.Text(), 0) == 0) {
        Warn("Количество и стойност са 0!", KolEdit.Visible() ? static_cast<ui::Control&>(KolEdit)
                                                              : static_cast<ui::Control&>(VEdit));
        return;
    }
    SetModalResult(ui::mrOk);
}

} // namespace bank
