// The proforma-number prompt.
#include "common/TFProfFakt.h"

#include "common/ServerAccess.h"
#include "common/Tokens.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"

namespace common {

namespace {

// Asks for a proforma number, checks it against the register and looks up its date and use. The
// number in NIzpE is typed or comes from PickList, and it is validated on leaving the field and
// again on closing. Closing also runs ShowProformaUse, which fills ProfDate, so ShowProformaPrompt
// can read the date once ShowModal returns. A prompt installed through SetProformaPrompt takes the
// place of the whole form.
constexpr const char* kCaption = "PELVA '98";
// One hook for the whole program; while it is empty, ShowProformaPrompt uses the built-in form.
ProformaPrompt g_prompt;

// A stored date as "dd.MM.yyyy".
std::string DateText(const std::string& stored) {
    // "2024-03-05" becomes "05.03.2024"; a text that is no ISO date is returned unchanged.
    if (const auto d = core::FromIso(stored))
        return core::FormatDateTime("dd.mm.yyyy", *d);
    return stored;
}

} // namespace

TFProfFakt::TFProfFakt(ui::Component* owner) : ui::Form(owner, "FProfFakt") {
    SetCaption(kCaption);
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetBounds(11, 111, 330, 114);
    NDostL.SetCaption("N проформа-фактура: ");
    NDostL.SetBounds(12, 16, 130, 16);
    NIzpE.SetBounds(146, 12, 80, 21);
    OnlyNotUsed.SetCaption("F10 покзва само не потвърдените");
    OnlyNotUsed.SetBounds(12, 44, 210, 17);
    OnlyNotUsed.Hide();
    BitBtn1.SetCaption("ОК");
    BitBtn1.SetDefault(true);
    BitBtn1.SetModalResult(ui::mrOk);
    BitBtn1.SetBounds(236, 8, 84, 25);
    BitBtn2.SetCaption("Изход");
    BitBtn2.SetCancel(true);
    BitBtn2.SetModalResult(ui::mrCancel);
    BitBtn2.SetBounds(236, 40, 84, 25);
    OnShow = ui::Bind(this, &TFProfFakt::FormShow);
    NIzpE.OnExit = ui::Bind(this, &TFProfFakt::NIzpEExit);
    NIzpE.OnDblClick = ui::Bind(this, &TFProfFakt::NIzpEDblClick);
    NIzpE.OnKeyDown = ui::Bind(this, &TFProfFakt::NIzpEKeyDown);
    OnClose = [this](ui::Component& s, ui::CloseAction& a) { FormClose(s, a); };
    SetActiveControl(&NIzpE);
}

void TFProfFakt::FormShow() {
    // The filter box is offered only for the default register, so TBL must be set before the form
    // is shown.
    if (TBL.empty()) {
        OnlyNotUsed.Show();
        OnlyNotUsed.SetChecked(true);
    }
}

void TFProfFakt::NIzpEExit() {
    ValidateProformaNumber();
}

void TFProfFakt::NIzpEDblClick() {
    if (!PickList)
        return;
    std::string number;
    if (!PickList(number, OnlyNotUsed.Checked(), TBL))
        return;
    NIzpE.SetText(number);
    // A blank choice leaves the form open; any other number closes it as if OK had been pressed.
    if (core::Trim(NIzpE.Text()).empty())
        return;
    if (BitBtn1.CanFocus())
        BitBtn1.SetFocus();
    SetModalResult(ui::mrOk);
}

void TFProfFakt::NIzpEKeyDown(ui::Component&, int& key, ui::ShiftState) {
    if (key != ui::VK_F10)
        return;
    key = 0;
    NIzpEDblClick();
}

void TFProfFakt::FormClose(ui::Component&, ui::CloseAction&) {
    ValidateProformaNumber();
    ShowProformaUse(NIzpE.Text());
}

bool TFProfFakt::ValidateProformaNumber() {
    const std::string number = core::Trim(NIzpE.Text());
    if (number.empty())
        return true;
    const std::string table = TBL.empty() ? "F_Proformi" : TBL;
    std::string res;
    // A table name cannot be a bound parameter, so it is checked as an identifier and quoted into
    // the text, while the number travels as :n. A failed query ends in the same warning as an
    // unknown number.
    if (data::IsValidIdentifier(table) &&
        ServerSqlFields("SELECT NDoc FROM " + data::QuoteIdentifier(table) + " WHERE NDoc = :n",
                        {{"n", data::Value(number)}}, "NDoc", res) &&
        !res.empty())
        return true;
    ui::ShowMessageDialog("Номер:" + number + " липсва в картотеката!", ui::mtWarning, kCaption,
                          {ui::mbOK});
    if (NIzpE.CanFocus())
        NIzpE.SetFocus();
    return false;
}

void TFProfFakt::ShowProformaUse(const std::string& number) {
    if (core::Trim(number).empty())
        return;
    std::string res;
    if (!ServerSqlFields("SELECT Used, UsedInFakt, Data FROM F_Proformi WHERE NDoc = :n",
                         {{"n", data::Value(core::Trim(number))}}, "Used,UsedInFakt,Data", res) ||
        res.empty())
        return;
    // The row comes back as one text with its values parted by character 0, in the order of the
    // field list: 0 is Used, 1 UsedInFakt, 2 Data.
    ProfDate = DateText(Qstr(res, 2, U'\0'));
    // An empty or non-numeric Used counts as 0 and gives no warning.
    if (core::TryStrToInt(Qstr(res, 0, U'\0')).value_or(0) > 0)
        ui::ShowMessageDialog("Проформа-фактура N:" + number + "\r\n е използвана за издаването " +
                                  "на фактура " + Qstr(res, 1, U'\0') + "!",
                              ui::mtWarning, kCaption, {ui::mbOK});
}

void SetProformaPrompt(ProformaPrompt prompt) {
    g_prompt = std::move(prompt);
}

int ShowProformaPrompt(const std::string& caption, std::string& number, std::string& date) {
    if (g_prompt)
        return g_prompt(caption, number, date);
    auto f = ui::MakeForm<TFProfFakt>();
    f->SetCaption(caption);
    f->NIzpE.SetText(number);
    const int r = f->ShowModal();
    // Read whatever the result, so the caller gets the typed text even after a cancel.
    number = f->NIzpE.Text();
    date = f->ProfDate;
    return r;
}

} // namespace common
