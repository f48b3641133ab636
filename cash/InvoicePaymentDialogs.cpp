// The invoice dialogs of the cash orders in leva: the receipt's customer invoice, the payment's
// supplier invoice from the open items, and the older supplier-invoice chooser.
#include "cash/InvoicePaymentDialogs.h"

#include <array>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>

#include "cash/OpenItemPicks.h"
#include "cash/PostedInvoiceRecords.h"
#include "cash/SessionMasks.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/PostingSchemes.h"
#include "common/ServerAccess.h"
#include "common/WorkSession.h"
#include "ledger/LedgerBalances.h"
#include "ledger/OpenItemFetch.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"
#include "sales/posting/InvoiceRowViews.h"

namespace cash {

namespace {

// Lets the user pick an invoice and the amount to pay on a cash order in leva, through three modal
// choosers: one for customer invoices and two for supplier invoices. The date (SchData or AData)
// and, where open items are fetched, the account in NaprSm have to be set before the fields are
// used, since balances and items are computed from them. Leaving a field or picking from a list
// fills the amount and its limit, and the OK click checks again before it closes the form. The
// account path is left in RSmet for the order. Open items pass through one shared work table,
// emptied before each fetch.
constexpr const char* kInvoiceCaption = "PELVA '98";
constexpr const char* kTooMuch = "Сумата е по-голяма от тази във фактурата!";
constexpr const char* kNoCustomer = "Липсва в картотеката на контрагентите!";
constexpr const char* kNoItems = "Няма  данни за справката!\r\n(отговарящи на посочените критерии)";

void InvoiceWarn(const std::string& text, ui::MsgDlgType type = ui::mtWarning) {
    ui::ShowMessageDialog(text, type, kInvoiceCaption, {ui::mbOK});
}

std::string InvoiceAmountText(double v) {
    return core::FormatFloat(SessionAmountMask(), v);
}

double RoundedUp(double v) {
    return common::RoundUpByMask(SessionAmountMask(), v);
}

void PlaceInvoiceLabel(ui::Label& l, const char* text, int x, int y, int w) {
    l.SetCaption(text);
    l.SetBounds(x, y, w, 18);
}

// Only the quit button carries a modal result. OK gets none, because its click handler has to
// check the input first and sets mrOk itself; a result given here would bypass those checks.
void InvoiceButtons(ui::Form& f, ui::Button& ok, ui::Button& quit, int y) {
    ok.SetCaption("ОК");
    ok.SetBounds(150, y, 90, 28);
    quit.SetCaption("Изход");
    quit.SetBounds(246, y, 90, 28);
    quit.SetModalResult(ui::mrCancel);
    quit.SetCancel(true);
    f.SetKeyPreview(true);
    f.SetPosition(ui::FormPosition::MainFormCenter);
    f.OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };
}

// The rows of a bound read through the server; nullptr when refused or empty.
std::unique_ptr<data::MemTable> InvoiceRows(const std::string& sql, const common::SqlValues& v) {
    std::unique_ptr<data::MemTable> rows;
    try {
        // A refused call, a missing table, an empty one and an exception all end as nullptr, so
        // callers treat a failed read like a row that was not found.
        if (!common::ServerSqlTable(sql, v, 1, rows) || !rows || rows->IsEmpty())
            return nullptr;
    } catch (const ui::ScriptError&) {
        throw;
    } catch (const std::exception&) {
        return nullptr;
    }
    // Stands on the first row, so that callers can read its fields at once.
    rows->First();
    return rows;
}

// A column that is absent and one that is null both read as "", so callers need no check of their
// own before using the text.
std::string RowText(data::DataSet& ds, const char* field) {
    const data::Field* f = ds.FindField(field);
    return f == nullptr || f->IsNull() ? std::string() : core::Trim(f->AsString());
}

// A stored ISO day as the messages show it.
std::string ShownDay(const std::string& iso) {
    // Text that is not an ISO date is shown unchanged instead of being dropped.
    const auto day = core::FromIso(iso);
    return day ? core::DateToStr(*day) : iso;
}

// The account and its five levels joined by "/", the empty levels at the end left out.
std::string JoinedPath(const data::RowAccount& a) {
    // Empty levels wait in pending and are written only when a filled level follows, which keeps
    // inner gaps in their place. "411" with the levels "15", "", "7", "", "" becomes "411/15//7";
    // the last two slashes are never added.
    std::string path = core::Trim(a.Sm);
    std::string pending;
    for (const auto& level : a.An) {
        pending += "/" + core::Trim(level);
        if (!core::Trim(level).empty()) {
            path += pending;
            pending.clear();
        }
    }
    return path;
}

std::array<std::string, 6> PathParts(const std::string& path) {
    std::array<std::string, 6> parts;
    const auto split = core::Split(path, '/');
    for (std::size_t i = 0; i < split.size() && i < parts.size(); ++i) {
        parts[i] = core::Trim(split[i]);
        if (parts[i] == "*")
            parts[i].clear();
    }
    return parts;
}

// Debit minus credit of the path to the month of the date.
double PathBalance(const std::string& path, core::DateTime date) {
    // The path is first cut to the levels the account really has, so that filler such as "0" in
    // deeper levels does not take part in the search. Only the year and month of the date are
    // passed on; the day plays no role.
    const auto p = PathParts(PathOfAccountLevels(path));
    const auto d = core::DecodeDate(date);
    return ledger::GetSaldS(d.year, d.month, p[0], p[1], p[2], p[3], p[4], p[5]);
}

// The customer pick list of the supplier fields.
void PickSupplier(ui::Edit& code, ui::Label& name) {
    std::string res;
    common::ShowHelpList(code.Text(), "FBDATA", "Klienty", "ID", "Text_text", "", "", "", 4, 702,
                         777, "777. Картотека - Контрагенти", "№ Контрагент#100@Наименование", 320,
                         res);
    // An empty result means nothing was picked, and both fields stay as they were.
    if (res.empty())
        return;
    // The code goes in before the name: the choosers clear the name label when the code field
    // changes, so a name written first could be wiped.
    code.SetText(res);
    std::string text;
    common::KartNoToName("DBKart", "Klienty", "Text_text", res, text, true);
    name.SetCaption(text);
}

// The name of a counterparty; nullopt when it is not in the catalogue.
std::optional<std::string> CounterpartyName(const std::string& code) {
    std::string text;
    if (!common::KartNoToName("DBKart", "Klienty", "Text_text", code, text, true))
        return std::nullopt;
    return text;
}

// Whether the register of purchase invoices holds the supplier's invoice.
bool PurchaseInvoiceKnown(const std::string& supplier, const std::string& number) {
    // The number counts only together with its supplier, as two suppliers can use the same number.
    // A failed read also answers false.
    return InvoiceRows("SELECT NDoc FROM DBSys.F_Dost WHERE NDost = :s AND NDoc = :n",
                       {{"s", core::Trim(supplier)}, {"n", core::Trim(number)}}) != nullptr;
}

// The amount field checked against the limit: false after the message, the focus kept there.
bool AmountWithinLimit(ui::Form& f, ui::Edit& amount, double limit, bool tolerant) {
    // An empty amount passes, so the user can leave the field without typing; refusing a missing
    // amount on confirmation is the task of AmountGiven.
    if (core::Trim(amount.Text()).empty())
        return true;
    // The field is put into the amount format before it is read, so the check works on the value
    // the user then sees.
    common::FormatEditAmount(amount);
    const double typed =
        tolerant ? core::ParseAmount(amount.Text()) : core::ParseAmountDef(amount.Text(), 0);
    // Both sides are rounded by the same mask, so a tiny binary remainder in the limit does not
    // refuse the very amount that is shown. With a limit of 100, 100 passes and 150 is refused
    // with the limit in the message.
    if (RoundedUp(typed) <= RoundedUp(limit))
        return true;
    InvoiceWarn(std::string(kTooMuch) + "\r\nПо фактурата:" + InvoiceAmountText(limit) + " !");
    f.SetActiveControl(&amount);
    return false;
}

void BindInvoiceF10(ui::Edit& e) {
    e.OnKeyDown = [](ui::Component& sender, int& key, ui::ShiftState shift) {
        // F9 is changed to F10 before the shared helper sees it, so both keys act as a double
        // click on the field.
        if (key == ui::VK_F9)
            key = ui::VK_F10;
        common::F10AsDblClick(sender, key, shift);
    };
}

// The open items in the work table; none when the table is missing or empty.
bool OpenItemsLoaded() {
    auto& work = common::WorkSession();
    // The existence test has to come first: counting the rows of a table that is not there would
    // fail instead of giving 0.
    return work.TableExists("Temp", ledger::kOpenItemsTable) &&
           work.Db()
                   .QueryValue(std::string("SELECT COUNT(*) FROM Temp.") + ledger::kOpenItemsTable)
                   .AsLargeInt() > 0;
}

void ClearOpenItems() {
    auto& work = common::WorkSession();
    // Deletes the rows but keeps the table. It may not exist before the first fetch, and then
    // there is nothing to clear.
    if (work.TableExists("Temp", ledger::kOpenItemsTable))
        work.Db().Execute(std::string("DELETE FROM Temp.") + ledger::kOpenItemsTable);
}

} // namespace

std::string PathOfAccountLevels(const std::string& path) {
    auto parts = PathParts(path);
    // Levels past the account's own count are dropped, and a negative count keeps all five. For an
    // account with two levels "401/15/1001/0/0/0" becomes "401/15/1001"... with only the first two
    // kept, that is "401/15/1001".
    const int levels = common::AccountLevelCount(parts[0]);
    data::RowAccount a;
    a.Sm = parts[0];
    for (int i = 0; i < 5; ++i)
        if (levels < 0 || i < levels)
            a.An[static_cast<std::size_t>(i)] = parts[static_cast<std::size_t>(i + 1)];
    return JoinedPath(a);
}

// The events the supplier-invoice choosers share: the supplier (pick, keys, name), the invoice
// number, the amount and the confirmation.
template <class Chooser> void BindSupplierInvoice(Chooser& f) {
    // Chooser may be any form with these controls and handlers. The lambdas hold the form by
    // reference, which holds good because they belong to its own controls.
    f.Edit0.OnDblClick = [&f](ui::Component&) { f.Edit0DblClick(); };
    f.Edit0.OnKeyUp = [&f](ui::Component&, int& key, ui::ShiftState) { f.Edit0KeyUp(key); };
    // Any change of the code removes the name beside it, so an old name does not stand next to a
    // new code; leaving the field looks the name up again.
    f.Edit0.OnChange = [&f](ui::Component&) { f.LDost.SetCaption(""); };
    f.Edit0.OnExit = [&f](ui::Component&) { f.Edit0Exit(); };
    f.Edit1.OnEnter = [&f](ui::Component&) { f.Edit1Enter(); };
    f.Edit1.OnDblClick = [&f](ui::Component&) { f.Edit1DblClick(); };
    BindInvoiceF10(f.Edit1);
    f.Edit2.OnExit = [&f](ui::Component&) { f.Edit2Exit(); };
    f.BitBtn1.OnEnter = [&f](ui::Component&) { f.BitBtn1Enter(); };
    f.BitBtn1.OnClick = [&f](ui::Component&) { f.BitBtn1Click(); };
}

// The counterparty typed into code and its name; false after the refusal that clears it.
bool TakeCounterparty(ui::Form& f, ui::Edit& code, std::string& name) {
    // On refusal name is not touched, the code is emptied and the focus returns to it, so callers
    // can simply stop.
    const auto found = CounterpartyName(core::Trim(code.Text()));
    if (!found) {
        InvoiceWarn(kNoCustomer);
        code.SetText("");
        f.SetActiveControl(&code);
        return false;
    }
    name = *found;
    return true;
}

// Whether the supplier is typed before the invoice; otherwise the refusal and the focus on it.
bool SupplierFirst(ui::Form& f, ui::Edit& supplier) {
    if (!core::Trim(supplier.Text()).empty())
        return true;
    InvoiceWarn(kNoCustomer);
    f.SetActiveControl(&supplier);
    return false;
}

// A confirmation of an amount of 0 is refused with the message, the focus on the amount.
bool AmountGiven(ui::Form& f, ui::Edit& amount, const std::string& message) {
    // Empty or unreadable text reads as 0 and is refused in the same way as a typed 0.
    if (core::ParseAmountDef(amount.Text(), 0) != 0)
        return true;
    InvoiceWarn(message);
    f.SetActiveControl(&amount);
    return false;
}

// --- the receipt's customer invoice ---

TPKO1FaktF::TPKO1FaktF(ui::Component* owner) : ui::Form(owner, "PKO1FaktF") {
    SetCaption("Избор на фактура:");
    SetBounds(0, 0, 350, 140);
    PlaceInvoiceLabel(Label1, "Фактура №:", 8, 14, 100);
    Edit1.SetBounds(110, 12, 120, 22);
    Edit1.SetMaxLength(10);
    PlaceInvoiceLabel(Label2, "Сума:", 8, 44, 100);
    Edit2.SetBounds(110, 42, 120, 22);
    InvoiceButtons(*this, BitBtn1, BitBtn2, 90);
    Edit1.OnDblClick = [this](ui::Component&) { Edit1DblClick(); };
    BindInvoiceF10(Edit1);
    // Leaving the number field is what loads the invoice: it fills the person's data, RSmet and
    // MaxSum, on which the amount check and the confirmation depend.
    Edit1.OnExit = [this](ui::Component&) { Edit1Exit(); };
    Edit2.OnExit = [this](ui::Component&) { Edit2Exit(); };
    BitBtn1.OnEnter = [this](ui::Component&) { BitBtn1Enter(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    FormCreate();
}

void TPKO1FaktF::FormCreate() {
    RName.clear();
    RAddr.clear();
    REgn.clear();
    RPass.clear();
    RKontrag.clear();
}

void TPKO1FaktF::Edit1DblClick() {
    std::string invoice, remainder;
    if (!PickUnpaidCustomerInvoice(invoice, remainder, SchData))
        return;
    // Only the number and the amount are set here. The person and the account follow when the
    // field is left, and Edit1Exit keeps this amount because it replaces only a zero one.
    Edit1.SetText(invoice);
    Edit2.SetText(InvoiceAmountText(core::ParseAmountDef(remainder, 0)));
}

void TPKO1FaktF::Edit1Exit() {
    // The person's data is cleared before any check, so an emptied or refused number does not
    // leave the previous invoice's person behind.
    RName.clear();
    RAddr.clear();
    REgn.clear();
    RPass.clear();
    RPolu.clear();
    RKontrag.clear();
    const std::string number = core::Trim(Edit1.Text());
    if (number.empty())
        return;
    // Shared ending of the refusals: the message, the number emptied, and the focus back on it for
    // another try.
    const auto reject = [this](const std::string& text, ui::MsgDlgType type) {
        InvoiceWarn(text, type);
        Edit1.SetText("");
        SetActiveControl(&Edit1);
    };
    // The register row gives only the date and the keys of the posted record; the person and the
    // account are read from that record's header.
    auto found = InvoiceRows(
        "SELECT Godina, Mesec, Ned, Sar1, Sar2, OtData FROM DBSys.F_PROD WHERE NDoc = :n",
        {{"n", number}});
    if (!found) {
        reject("Не съществува фактура " + number, ui::mtWarning);
        return;
    }
    auto& r = *found;
    invoiceDate_ = ShownDay(RowText(r, "OtData"));
    std::int64_t tipRec = 0, no = 0;
    std::string sud;
    bool fetched =
        FetchPostedRecord(r.FieldByName("Godina").AsInteger(), r.FieldByName("Mesec").AsInteger(),
                          r.FieldByName("Ned").AsInteger(), r.FieldByName("Sar1").AsLargeInt(),
                          r.FieldByName("Sar2").AsLargeInt(), tipRec, no, sud);
    double balance = 0;
    if (fetched) {
        try {
            const auto h = sales::invoice_rows::HeaderRow::FromSud(tipRec, no, sud);
            RKontrag = h.CustName();
            RName = h.CustMol();
            RAddr = h.PoluAddr();
            REgn = h.PoluEGN();
            RPass = h.PoluPass();
            RPolu = h.CustReceiver();
            RSmet = JoinedPath(h.GSmetkaPath());
        } catch (const std::exception&) {
            // A header that cannot be read counts as a record that was not found, so both lead to
            // the same message below.
            fetched = false;
        }
    }
    if (!fetched) {
        reject("Няма данни за фактура " + number + "?!?", ui::mtWarning);
        return;
    }
    // Compares the invoice's account path with the credit path of each row already in the order,
    // as exact text apart from outer spaces. Without open rows there is nothing to compare and the
    // invoice goes on.
    bool duplicate = false;
    if (PKORows != nullptr && PKORows->Active())
        for (PKORows->First(); !PKORows->Eof() && !duplicate; PKORows->Next())
            duplicate = core::Trim(PKORows->FieldByName("SmKt").AsString()) == RSmet;
    if (duplicate) {
        reject("ВНИМАНИЕ! Дублирате плащането по ф-ра№: " + number + " от " + invoiceDate_ + " !",
               ui::mtError);
        return;
    }
    // A customer's debt is a debit balance, so the sign is used as it comes; the supplier choosers
    // turn it round.
    balance = PathBalance(RSmet, SchData);
    MaxSum = RoundedUp(balance);
    // The balance is a double, so it is compared with a small tolerance: a leftover of 0.0000001
    // counts as paid, while 0.01 is still owed.
    if (std::abs(balance) < 0.000001) {
        reject("Посочената ф-ра №: " + number + " от " + invoiceDate_ +
                   " вече е платена (няма салдо по нея)!",
               ui::mtWarning);
        return;
    }
    // The balance is only a proposal for an empty or zero amount. A partial payment typed or
    // picked earlier stays, and is held to MaxSum when the amount is left or confirmed.
    if (core::ParseAmountDef(Edit2.Text(), 0) == 0)
        Edit2.SetText(InvoiceAmountText(balance));
}

void TPKO1FaktF::Edit2Exit() {
    AmountWithinLimit(*this, Edit2, MaxSum, true);
}

void TPKO1FaktF::BitBtn1Enter() {
    // A first check when the focus reaches the button, which sends the user back to the number. It
    // decides nothing by itself; the click makes its own checks.
    const std::string number = core::Trim(Edit1.Text());
    if (number.empty()) {
        SetActiveControl(&Edit1);
        return;
    }
    if (!InvoiceRows("SELECT NDoc FROM DBSys.F_PROD WHERE NDoc = :n", {{"n", number}})) {
        InvoiceWarn("Не съществува фактура № " + number);
        SetActiveControl(&Edit1);
    }
}

void TPKO1FaktF::BitBtn1Click() {
    // A click does not pass through the number field: the invoice and the amount are checked
    // here again, so that nothing unchecked reaches the order.
    if (core::Trim(Edit1.Text()).empty() || RSmet.empty()) {
        SetActiveControl(&Edit1);
        return;
    }
    // The zero check has to accompany the limit check, because the latter lets an empty amount
    // through.
    if (!AmountGiven(*this, Edit2, "Сума = 0 ! Невалидна стойност!"))
        return;
    if (!AmountWithinLimit(*this, Edit2, MaxSum, true))
        return;
    SetModalResult(ui::mrOk);
}

// --- the payment's supplier invoice from the open items ---

TRKO1FaktF::TRKO1FaktF(ui::Component* owner) : ui::Form(owner, "RKO1FaktF") {
    SetCaption("Избор на фактура:");
    SetBounds(0, 0, 420, 200);
    PlaceInvoiceLabel(Label0, "Доставчик:", 8, 14, 100);
    Edit0.SetBounds(110, 12, 90, 22);
    LDost.SetBounds(206, 14, 200, 18);
    PlaceInvoiceLabel(Label1, "Фактура №:", 8, 44, 100);
    Edit1.SetBounds(110, 42, 120, 22);
    Edit1.SetMaxLength(20);
    PlaceInvoiceLabel(Vpl, "Вид плащане", 8, 74, 100);
    VidPl.SetBounds(110, 72, 90, 22);
    PlaceInvoiceLabel(Label2, "Сума:", 8, 104, 100);
    Edit2.SetBounds(110, 102, 120, 22);
    InvoiceButtons(*this, BitBtn1, BitBtn2, 150);
    BindSupplierInvoice(*this);
    VidPl.OnDblClick = [this](ui::Component&) { VidPlDblClick(); };
    VidPl.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F9) {
            // The key is used up here, so that nothing after this handler acts on it as well.
            key = 0;
            VidPlDblClick();
        }
    };
    // The visibility of VidPl depends on the account in NaprSm, which the constructor does not
    // receive; it can be worked out only when the form is shown.
    OnShow = [this](ui::Component&) { FormShow(); };
    FormCreate();
}

void TRKO1FaktF::FormCreate() {
    RName.clear();
    RAddr.clear();
    REgn.clear();
    RPass.clear();
    RPolu.clear();
}

void TRKO1FaktF::FormShow() {
    bool shown = false;
    std::string caption = "Вид плащане";
    std::string levels;
    if (!core::Trim(NaprSm).empty() &&
        common::KartNoToName("FBDATA", "MS", "MS_Levels,MS_L1,MS_L2,MS_L3,MS_L4,MS_L5",
                             core::Trim(NaprSm), levels, true)) {
        // The catalogue returns the requested columns in one string separated by a zero character:
        // f[0] is the number of levels, f[1] to f[5] the level codes. Resizing to six keeps the
        // indexes below valid when fewer come back.
        auto f = core::Split(levels, '\0');
        f.resize(6);
        bool kind555 = false;
        for (int i = 1; i <= 5; ++i)
            kind555 = kind555 || core::Trim(f[static_cast<std::size_t>(i)]) == "555";
        // The third level gets a field in two cases. A level of kind "555" shows it with the
        // standard caption; otherwise more than two levels show it, named after the third level's
        // code. With a count of 3 and no "555" the caption comes from f[3]; with 2 the field stays
        // hidden.
        if (kind555) {
            shown = true;
        } else if (core::ParseAmountDef(f[0], 0) > 2) {
            shown = true;
            std::string text;
            common::KartNoToName("FBDATA", "MA", "MA_Text", core::Trim(f[3]), text, true);
            caption = text;
            Vpl.SetAlignment(ui::TextAlignment::Right);
        }
    }
    Vpl.SetCaption(caption);
    Vpl.SetVisible(shown);
    VidPl.SetVisible(shown);
    // RSmet takes its third level from this text even when the field is hidden, and the "0" fills
    // that place.
    if (!shown)
        VidPl.SetText("0");
}

void TRKO1FaktF::Edit0DblClick() {
    PickSupplier(Edit0, LDost);
}

bool TRKO1FaktF::LoadItems(int level) {
    // Rows of an earlier fetch have to go first; otherwise a fetch that finds nothing would still
    // look successful to OpenItemsLoaded.
    ClearOpenItems();
    ledger::OpenItemLevels levels;
    // Passes what is typed so far as levels one to three. The level argument tells which one the
    // user is picking: 1 the supplier, 2 the invoice, 3 the kind. A hidden VidPl is passed as
    // empty, not as its "0".
    levels[0] = core::Trim(Edit0.Text());
    levels[1] = core::Trim(Edit1.Text());
    levels[2] = VidPl.Visible() ? core::Trim(VidPl.Text()) : std::string();
    ledger::FetchOpenItems(NaprSm, levels, AData, level);
    return OpenItemsLoaded();
}

void TRKO1FaktF::Edit0KeyUp(int& key) {
    if (key == ui::VK_F10) {
        key = 0;
        Edit0DblClick();
        return;
    }
    if (key != ui::VK_F9)
        return;
    key = 0;
    if (!LoadItems(1)) {
        ui::ShowPlainMessage(kNoItems);
        return;
    }
    double remainder = 0;
    // The pick starts from the current account and may bring back another. It is stored in NaprSm
    // only with a real choice, since the later fetches, the balance and RSmet all build on NaprSm.
    std::string account = NaprSm, id;
    PickOpenItemWithAccount(remainder, account, id);
    if (id.empty())
        return;
    Edit0.SetText(id);
    NaprSm = account;
    if (auto name = CounterpartyName(id))
        LDost.SetCaption(*name);
    SetActiveControl(&Edit1);
}

void TRKO1FaktF::Edit0Exit() {
    std::string name;
    // An empty code may be left without a message; the number field and the confirmation ask for
    // the supplier later.
    if (!core::Trim(Edit0.Text()).empty() && TakeCounterparty(*this, Edit0, name))
        LDost.SetCaption(name);
}

void TRKO1FaktF::Edit1Enter() {
    SupplierFirst(*this, Edit0);
}

void TRKO1FaktF::Edit1DblClick() {
    if (!LoadItems(2)) {
        ui::ShowPlainMessage(kNoItems);
        return;
    }
    double remainder = 0;
    std::string account = NaprSm, id;
    PickOpenItemWithAccount(remainder, account, id);
    if (id.empty())
        return;
    Edit1.SetText(id);
    NaprSm = account;
    // With VidPl visible the invoice is not yet the last level, so no amount or limit is taken
    // here; they come from the pick in VidPl.
    if (VidPl.Visible()) {
        SetActiveControl(&VidPl);
        return;
    }
    Edit2.SetText(InvoiceAmountText(remainder));
    // MaxSum and chosen_ belong together: chosen_ says that MaxSum holds the remainder of a picked
    // item. Setting one without the other would check the amount against the wrong limit.
    MaxSum = remainder;
    chosen_ = true;
    SetActiveControl(&Edit2);
}

void TRKO1FaktF::VidPlDblClick() {
    if (!LoadItems(3)) {
        ui::ShowPlainMessage(kNoItems);
        return;
    }
    double remainder = 0;
    std::string account = NaprSm, id;
    PickOpenItemWithAccount(remainder, account, id);
    if (id.empty())
        return;
    VidPl.SetText(id);
    // The remainder of the picked kind becomes the limit, unrounded; the rounding takes place when
    // the amount is compared.
    MaxSum = remainder;
    chosen_ = true;
    Edit2.SetText(InvoiceAmountText(remainder));
    SetActiveControl(&Edit2);
}

double TRKO1FaktF::TypedRemainder() const {
    const std::string kind = VidPl.Visible() ? core::Trim(VidPl.Text()) : std::string();
    // A debt to a supplier is a credit balance, so debit minus credit is negative and the sign is
    // turned. With 120 credited and 20 debited the balance is -100 and the remainder 100.
    return -PathBalance(core::Trim(NaprSm) + "/" + core::Trim(Edit0.Text()) + "/" +
                            core::Trim(Edit1.Text()) + "/" + kind,
                        AData);
}

void TRKO1FaktF::Edit2Exit() {
    // An invoice typed without the open items is held to what it still owes.
    AmountWithinLimit(*this, Edit2, chosen_ ? MaxSum : TypedRemainder(), false);
}

void TRKO1FaktF::BitBtn1Enter() {
    const std::string number = core::Trim(Edit1.Text());
    if (number.empty()) {
        SetActiveControl(&Edit1);
        return;
    }
    // Here an unknown invoice only brings a warning and the focus stays; the click is what refuses
    // it.
    if (!PurchaseInvoiceKnown(Edit0.Text(), number))
        InvoiceWarn("Не съществува фактура № " + number);
}

void TRKO1FaktF::BitBtn1Click() {
    const std::string number = core::Trim(Edit1.Text());
    if (core::Trim(Edit0.Text()).empty() || number.empty()) {
        // The focus goes to the first of the two fields that is empty, the supplier before the
        // number.
        SetActiveControl(core::Trim(Edit0.Text()).empty() ? &Edit0 : &Edit1);
        return;
    }
    if (!PurchaseInvoiceKnown(Edit0.Text(), number)) {
        InvoiceWarn("Не съществува фактура № " + number);
        SetActiveControl(&Edit1);
        return;
    }
    // The path always has six parts, filled up with "0". For NaprSm "401", supplier "15", invoice
    // "1001" and a hidden VidPl it is "401/15/1001/0/0/0".
    RSmet = core::Trim(NaprSm) + "/" + core::Trim(Edit0.Text()) + "/" + number + "/" +
            core::Trim(VidPl.Text()) + "/0/0";
    if (!AmountGiven(*this, Edit2, "Сума = 0 ! Не може!"))
        return;
    // Uses the same limit as leaving the amount field, because a click may come without that field
    // having been left since the last change.
    if (!AmountWithinLimit(*this, Edit2, chosen_ ? MaxSum : TypedRemainder(), false))
        return;
    SetModalResult(ui::mrOk);
}

// --- the older supplier-invoice chooser ---

TRKO1FaktF_OLD::TRKO1FaktF_OLD(ui::Component* owner) : ui::Form(owner, "RKO1FaktF_OLD") {
    SetCaption("Избор на фактура:");
    SetBounds(0, 0, 420, 170);
    PlaceInvoiceLabel(Label0, "Доставчик:", 8, 14, 100);
    Edit0.SetBounds(110, 12, 90, 22);
    LDost.SetBounds(206, 14, 200, 18);
    PlaceInvoiceLabel(Label1, "Фактура №:", 8, 44, 100);
    Edit1.SetBounds(110, 42, 120, 22);
    Edit1.SetMaxLength(20);
    PlaceInvoiceLabel(Label2, "Сума:", 8, 74, 100);
    Edit2.SetBounds(110, 72, 120, 22);
    InvoiceButtons(*this, BitBtn1, BitBtn2, 120);
    BindSupplierInvoice(*this);
    // Bound apart from the shared events, since of the two supplier choosers only this one reads
    // the posted invoice when its number is left.
    Edit1.OnExit = [this](ui::Component&) { Edit1Exit(); };
    FormCreate();
}

void TRKO1FaktF_OLD::FormCreate() {
    RName.clear();
    RAddr.clear();
    REgn.clear();
    RPass.clear();
    RPolu.clear();
}

void TRKO1FaktF_OLD::Edit0DblClick() {
    PickSupplier(Edit0, LDost);
}

void TRKO1FaktF_OLD::Edit0KeyUp(int& key) {
    if (key == ui::VK_F10) {
        key = 0;
        Edit0DblClick();
        return;
    }
    if (key != ui::VK_F9)
        return;
    key = 0;
    // The work table is emptied before the fetch, so the test below sees only the items of this
    // supplier search, and the pick opens only if there are some.
    ClearOpenItems();
    ledger::FetchOpenItems(NaprSm, {core::Trim(Edit0.Text()), core::Trim(Edit1.Text())}, AData, 1);
    double remainder = 0;
    std::string account = NaprSm, id;
    if (OpenItemsLoaded())
        PickOpenItemWithAccount(remainder, account, id);
    Edit0.SetText(id);
    if (Edit1.Visible())
        SetActiveControl(&Edit1);
}

void TRKO1FaktF_OLD::Edit0Exit() {
    const std::string code = core::Trim(Edit0.Text());
    std::string name;
    // TakeCounterparty has already given the message and moved the focus when it answers false, so
    // nothing more is needed here.
    if (code.empty() || !TakeCounterparty(*this, Edit0, name))
        return;
    // A catalogue without the blocking flag blocks nobody.
    std::string blocked;
    // The flag may be stored as text or as a number: "True" in any letter case and "1" both block.
    // The name is shown only after this check, so a blocked supplier never gets one.
    if (common::KartNoToName("DBKart", "Klienty", "BlockFL", code, blocked, true) &&
        (core::SameText(core::Trim(blocked), "True") || core::Trim(blocked) == "1")) {
        ui::ShowPlainMessage("Избраният доставчик е БЛОКИРАН !");
        Edit0.SetText("");
        SetActiveControl(&Edit0);
        return;
    }
    LDost.SetCaption(name);
}

void TRKO1FaktF_OLD::Edit1Enter() {
    SupplierFirst(*this, Edit0);
}

void TRKO1FaktF_OLD::Edit1DblClick() {
    std::string remainder, invoice, code;
    if (!PickUnpaidInvoice(core::Trim(Edit0.Text()), 3, AData, remainder, invoice, code))
        return;
    // The supplier stays the one typed; only the number and the remainder come from the pick. The
    // account path follows when the number field is left.
    SetInvoiceChoice(core::Trim(Edit0.Text()), LDost.Caption(), remainder, invoice);
}

void TRKO1FaktF_OLD::SetInvoiceChoice(const std::string& supplier, const std::string& name,
                                      const std::string& amount, const std::string& number) {
    // The code is written before the name for the sake of the change event, which clears the
    // label.
    Edit0.SetText(supplier);
    LDost.SetCaption(name);
    Edit1.SetText(number);
    Edit2.SetText(amount);
    // The limit is read from the same text that is shown, so it equals the visible amount. Text
    // that cannot be read gives a limit of 0, which refuses every positive amount.
    MaxSum = core::ParseAmountDef(amount, 0);
}

void TRKO1FaktF_OLD::Edit1Exit() {
    // Keeps the typed amount, because the last line writes it back in the amount format whichever
    // way the number check went, apart from an unknown invoice.
    double current = core::ParseAmountDef(Edit2.Text(), 0);
    RName.clear();
    RAddr.clear();
    REgn.clear();
    RPass.clear();
    RPolu.clear();
    const std::string number = core::Trim(Edit1.Text());
    if (!number.empty()) {
        auto found = InvoiceRows("SELECT Godina, Mesec, Sar1, Sar2, DataSch FROM DBSys.F_Dost "
                                 "WHERE NDost = :s AND NDoc = :n",
                                 {{"s", core::Trim(Edit0.Text())}, {"n", number}});
        if (!found) {
            InvoiceWarn("Не съществува фактура " + number);
            Edit1.SetText("");
            SetActiveControl(&Edit1);
            return;
        }
        auto& r = *found;
        std::int64_t tipRec = 0, no = 0;
        std::string sud;
        if (FetchPostedRecord(
                r.FieldByName("Godina").AsInteger(), r.FieldByName("Mesec").AsInteger(), 725,
                r.FieldByName("Sar1").AsLargeInt(), r.FieldByName("Sar2").AsLargeInt(), tipRec, no,
                sud, purchases::invoice_rows::kHeader)) {
            LoadInvoiceAccount(sud);
            // LoadInvoiceAccount may have put the open balance into the field. Without reading it
            // again, the last line would overwrite that balance with the earlier amount.
            current = core::ParseAmountDef(Edit2.Text(), 0);
        } else {
            InvoiceWarn("Няма данни за фактура " + number + "?!?");
        }
    }
    Edit2.SetText(InvoiceAmountText(current));
}

void TRKO1FaktF_OLD::LoadInvoiceAccount(const std::string& header) {
    data::RowAccount path;
    try {
        path =
            purchases::invoice_rows::HeaderRow::FromSud(purchases::invoice_rows::kHeader, 1, header)
                .GSmetkaPath();
    } catch (const std::exception&) {
        // An unreadable header changes nothing: the path, the amount and the limit stay as they
        // were.
        return;
    }
    // Empty levels are written as "0", so the path always has six parts: "401" with "15" and
    // "1001" becomes "401/15/1001/0/0/0". PathBalance cuts the filler off again for levels the
    // account does not have.
    RSmet = core::Trim(path.Sm);
    for (const auto& level : path.An)
        RSmet += "/" + (core::Trim(level).empty() ? std::string("0") : core::Trim(level));
    // The sign is turned because the debt to a supplier is a credit balance; the result is both
    // the proposed amount and its limit.
    const double amount = -PathBalance(RSmet, AData);
    SetInvoiceChoice(Edit0.Text(), LDost.Caption(), InvoiceAmountText(amount), Edit1.Text());
}

void TRKO1FaktF_OLD::Edit2Exit() {
    AmountWithinLimit(*this, Edit2, MaxSum, false);
}

void TRKO1FaktF_OLD::BitBtn1Enter() {
    const std::string number = core::Trim(Edit1.Text());
    if (number.empty()) {
        SetActiveControl(&Edit1);
        return;
    }
    if (!PurchaseInvoiceKnown(Edit0.Text(), number)) {
        InvoiceWarn("Не съществува фактура № " + number);
        SetActiveControl(&Edit1);
    }
}

void TRKO1FaktF_OLD::BitBtn1Click() {
    const std::string number = core::Trim(Edit1.Text());
    // An empty RSmet means that no invoice header has been read yet. The focus goes back to the
    // number, and leaving that field loads the header.
    if (number.empty() || RSmet.empty() || !PurchaseInvoiceKnown(Edit0.Text(), number)) {
        if (!number.empty() && !PurchaseInvoiceKnown(Edit0.Text(), number))
            InvoiceWarn("Не съществува фактура № " + number);
        SetActiveControl(&Edit1);
        return;
    }
    // Zero is refused first, as the limit check accepts an empty amount; mrOk is set only when
    // both checks pass.
    if (!AmountGiven(*this, Edit2, "Сума = 0 ! Не може!"))
        return;
    if (!AmountWithinLimit(*this, Edit2, MaxSum, false))
        return;
    SetModalResult(ui::mrOk);
}

} // namespace cash
