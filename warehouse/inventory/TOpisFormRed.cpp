// The inventory's line dialog: its controls, the article and its book stock, the quantity found
// and the difference it makes, and the row written on OK.
#include "warehouse/inventory/TOpisFormRed.h"

#include <cmath>
#include <memory>

#include "catalogs/StockLookup.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/PostingContext.h"
#include "common/ServerAccess.h"
#include "documents/LineEntry.h"
#include "ledger/AccountPaths.h"
#include "ledger/BalancesAtDate.h"
#include "ledger/StockAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "server/TServerMethods1Client.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

namespace le = documents::line_entry;

// A typed number; kOpisNoNumber when the text is none ("" is 0).
constexpr double kOpisNoNumber = 999999999;
// The number itself cannot signal failure, so callers compare with kOpisNoNumber before they
// calculate: "" gives 0 and passes, "abc" gives 999999999 and is refused.
double OpisTyped(const std::string& text) {
    double v = 0;
    return le::Number(core::Trim(text), v) ? v : kOpisNoNumber;
}

// The card fields of the account and the posting variant of each kind.
const char* const kOpisAccountField[] = {"Smetka", "Smetka304", "Smetka303", "Smetka"};
// Same index as kOpisAccountField, the kind in MatOrStokIdx; an entry moved in one array has to
// move in the other.
const char* const kOpisVariantField[] = {"Vari", "Vari304", "Vari303", "vari"};
// Has no entry for work in progress: MatIDExit reads that stock by account path and does not come
// to ReadStockAtDay.
const char* const kOpisStockSubject[] = {"M:", "S:", "GP:"};

} // namespace

// Reads up to three settings; "_30" in one sends the search on to the next. With "_30" in the
// first and "611" in the second the result is "611", and the third is not read. A "_30" in the
// third is returned as it is.
std::string InventoryWipAccount() {
    std::string account = core::Trim(SettingText(6, 30, 311, 11));
    if (account == "_30")
        account = core::Trim(SettingText(6, 30, 311, 13));
    if (account == "_30")
        account = core::Trim(SettingText(6, 30, 311, 611));
    return account;
}

// Lays out the controls and connects the handlers. The dialog then works by focus: leaving the
// code loads the article, leaving the quantity computes the difference, leaving the value goes on
// to OK.
TOpisFormRed::TOpisFormRed(ui::Component* owner) : ui::Form(owner, "OpisFormRed") {
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetKeyPreview(true);
    MatID.SetMaxLength(20);
    prodst.SetReadOnly(true);
    Label10.SetCaption("Счетоводна наличност :");
    BitBtn1.SetCaption("ОК");
    SpeedButton1.SetCaption("Отказ");
    ui::RowLayout balance(Panel1, 4);
    balance.PlaceFree({{&Label10}}, 0);
    balance.Place(Label11, "Количество :", NalKolCap, 14, 1);
    balance.Place(Label12, "Стойност     :", NalSumCap, 14, 2);
    balance.Place(Label5, "Цена            :", NalEdCena, 14, 3);
    balance.SizeToFit(Panel1);
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&Label1, 42}}, 0);
    rows.Place(Label3, "Код", {{&MatID, 16}, {&Label2, 40}}, 1);
    rows.Place(Label7, "Мярка", Label4, 16, 2);
    rows.Place(Label6, "Количество в склада", NamerenoKol, 14, 3);
    rows.Place(Label8, "Стойност", SumE, 14, 4);
    rows.Place(Label9, "Прод.стойност", {{&prodst, 14}, {&PrcEd, 28}}, 5);
    rows.Place(Label14, "Разлика", Label15, 28, 6);
    rows.Place(Label13, "Осчетоводяване", Label16, 60, 7, 0, 2);
    rows.PlaceFree({{&Panel1, ui::RowLayout::kOwnSize}}, 2, 1, rows.RowsFor(Panel1.Height()));
    rows.PlaceButtons({&BitBtn1, &SpeedButton1}, 9);
    rows.SizeToFit(*this);
    for (ui::Control* c : {static_cast<ui::Control*>(&SumE), static_cast<ui::Control*>(&prodst)})
        c->SetTabStop(false);
    SumE.SetReadOnly(true);

    // Wraps an exit handler so that it does not run inside another one. The handlers show messages
    // and move the focus themselves, which can raise further exits; without inExit_ these would
    // start a second check in the middle of the first.
    const auto exit = [this](void (TOpisFormRed::*f)()) {
        return [this, f](ui::Component&) {
            if (inExit_)
                return;
            // Cleared also when the handler fails, so that the later exits still run.
            struct Guard {
                // The assignment in the initializer yields inExit_ itself, so one step sets the
                // flag and binds the reference that the destructor clears.
                bool& on;
                ~Guard() { on = false; }
            } guard{inExit_ = true};
            (this->*f)();
        };
    };
    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { FormKeyDown(key); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    MatID.OnExit = exit(&TOpisFormRed::MatIDExit);
    MatID.OnDblClick = [this](ui::Component&) { MatIDDblClick(); };
    MatID.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { MatIDKeyUp(key); };
    NamerenoKol.OnExit = exit(&TOpisFormRed::NamerenoKolExit);
    SumE.OnExit = exit(&TOpisFormRed::SumEExit);
    SumE.OnEnter = [this](ui::Component&) { SumE.SelectAll(); };
    // Shares the handler of SumE, which tells the two fields apart by the active control.
    prodst.OnExit = exit(&TOpisFormRed::SumEExit);
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    SpeedButton1.OnClick = [this](ui::Component&) { SpeedButton1Click(); };

    WipAccount = InventoryWipAccount();
    for (ui::Label* l : {&NalKolCap, &NalSumCap, &NalEdCena})
        l->SetCaption("0");
}

// The read-only state of SumE is more than looks: it decides whether SumE holds the value of the
// difference (locked) or of the whole quantity found (open). NamerenoKolExit and BitBtn1Click
// calculate accordingly.
void TOpisFormRed::SetSumEditable(bool on) {
    SumE.SetReadOnly(!on);
    SumE.SetColor(on ? ui::clWindow : ui::clBtnFace);
}

// Empty levels keep their slash, so the positions stay fixed: 12, A5 and three empty levels give
// "/12/A5///".
std::string TOpisFormRed::Levels() const {
    std::string l;
    for (const auto& level : levels_)
        l += "/" + level;
    return l;
}

void TOpisFormRed::FormShow() {
    Panel1.Hide();
    // Sets the state it already has, so that the colour agrees with a read-only flag set before
    // the dialog was shown.
    SetSumEditable(!SumE.ReadOnly());
    SetActiveControl(&MatID);
}

void TOpisFormRed::FormKeyPress(char32_t& key) {
    // "+" in the quantity field means counted as booked: it copies the book quantity. The key is
    // cleared so that the sign is not typed as well.
    if (key == U'+' && ActiveControl() == &NamerenoKol) {
        key = 0;
        NamerenoKol.SetText(NalKolCap.Caption());
        return;
    }
    common::EnterAsTab(*this, key);
}

void TOpisFormRed::FormKeyDown(int& key) {
    if (key == ui::VK_ESCAPE) {
        key = 0;
        SetModalResult(ui::mrCancel);
    }
}

void TOpisFormRed::SpeedButton1Click() {
    SetModalResult(ui::mrCancel);
}

void TOpisFormRed::MatIDDblClick() {
    std::string result;
    common::ShowHelpList(core::Trim(MatID.Text()), "FBDATA", "mat", "Id", "Text_Text", "", "", "",
                         4, 702, 755, "755. Картотека - материали и стоки",
                         "Означение#150@Наименование#500", 320, result);
    MatID.SetText(result);
    // Moving the focus away from MatID is what brings the chosen code to MatIDExit for checking.
    SetActiveControl(&NamerenoKol);
}

// F10 opens the card list and F9 the stock lookup for the warehouse and month of the inventory.
// The key is cleared when it has been used.
void TOpisFormRed::MatIDKeyUp(int& key) {
    if (key == ui::VK_F10) {
        key = 0;
        MatIDDblClick();
        return;
    }
    if (key != ui::VK_F9)
        return;
    key = 0;
    catalogs::StockAvailabilityRequest r;
    static const char* const kinds[] = {"M", "S", "GP"};
    // Kinds 0 to 2 have a letter code; for others the work in progress account goes in its place.
    r.Kind = MatOrStokIdx >= 0 && MatOrStokIdx <= 2 ? kinds[MatOrStokIdx] : WipAccount;
    const auto d = core::DecodeDate(PDate);
    r.Year = d.year;
    r.Month = d.month;
    r.Warehouse = InvSklad;
    std::string name;
    const std::string code = catalogs::ShowStockLookup(r, core::Trim(MatID.Text()), name);
    if (code.empty()) {
        le::Warn("Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
        return;
    }
    MatID.SetText(code);
    Label2.SetCaption(name);
    SetActiveControl(&NamerenoKol);
}

// Loads everything that depends on the article: card, unit, sale price, posting path and book
// stock. The later handlers build on kol, cen, account_ and levels_ as left here, so this has to
// run before the quantity is worked out. An empty code returns at once and changes nothing.
void TOpisFormRed::MatIDExit() {
    const std::string code = core::Trim(MatID.Text());
    if (code.empty())
        return;
    const auto& s = common::CurrentSession();
    // 1. The card.
    Label2.SetCaption("");
    Label4.SetCaption("");
    // A kind outside 0 to 3 is handled as 0, which keeps the array indexes below in range.
    const int kind = MatOrStokIdx >= 0 && MatOrStokIdx <= 3 ? MatOrStokIdx : 0;
    std::unique_ptr<data::MemTable> card;
    // On failure Label2 stays cleared, and BitBtn1Click takes an empty Label2 as no accepted
    // article.
    if (!le::FindCardRow("Mat", code, 20, card)) {
        ui::ShowPlainMessage("Няма такъв материал!");
        SetActiveControl(&MatID);
        return;
    }
    // 2. An article counted before: its quantity found, corrected on OK.
    Label2.SetCaption(le::FieldText(*card, "Text_Text"));
    // Locate also moves MTable to the row found, which is why its Price, the quantity counted
    // earlier, can be read next. The row opened for correction is excepted, as it would otherwise
    // warn about itself.
    if (MTable != nullptr && code != CorrectedRow && MTable->Locate("MatNo", {data::Value(code)})) {
        le::Warn("Тази позиция вече е инвентаризирана!");
        NamerenoKol.SetText(Fmt(s.QuantityMask, MTable->FieldByName("Price").AsFloat()));
    }
    // 3. The unit and 4. the sale unit price.
    Panel1.Show();
    Label4.SetCaption(le::UnitName(le::FieldText(*card, "FirstMr")));
    bool promo = false;
    double ots = 0;
    ProdEdc = common::ConnectedServer().GetPrice_Stoka(core::FormatDateTime("dd.mm.yyyy", PDate),
                                                       code, VidCena, promo, ots, "", "", "", "");
    // A list without a price for the article counts 0.
    if (ProdEdc < 0)
        ProdEdc = 0;
    PrcEd.SetCaption("Прод. ед.цена: " + Fmt(s.PriceMask, ProdEdc));
    // Cleared first because ReadStockAtDay can return having set just the price, and figures of
    // the previous article would remain.
    kol = sto = cen = 0;
    auto& p = common::CurrentPostingContext();
    if (kind < 3) {
        // 5. The stock path of the kind's account and its book stock.
        const std::string account = le::FieldText(*card, kOpisAccountField[kind]);
        const std::string variant = le::FieldText(*card, kOpisVariantField[kind]);
        // The posting context is shared: it is filled with account, warehouse and article before
        // the variant is resolved or the user asked, and read back afterwards, so changes made to
        // it there take effect.
        p.Acc = account;
        p.An1 = InvSklad;
        p.An2 = code;
        p.An3.clear();
        p.An4.clear();
        p.An5.clear();
        std::string res;
        if (!variant.empty())
            le::ResolveScheme(variant, res);
        else
            le::AskMethod(res);
        account_ = p.Acc;
        if (!NewNalType) {
            ledger::GetAccountQtyValuePrice(
                ledger::MakeAccountPath(p.Acc, p.An1, p.An2, p.An3, p.An4, p.An5), kol, sto, PDate,
                cen, false, false);
        } else {
            ReadStockAtDay(account, code);
        }
    } else {
        // 6. Work in progress.
        ledger::GetAccountQtyValuePrice(WipAccount + "/" + InvSklad + "/" + code + "/*/*/*", kol,
                                        sto, PDate, cen, false, false);
        p.Acc = WipAccount;
        p.An1 = InvSklad;
        p.An2 = code;
        p.An3 = std::to_string(s.CurrentBranch);
        account_ = WipAccount;
    }
    // Copied out of the shared context, so that a later change to it does not reach the row
    // written on OK.
    levels_[0] = p.An1;
    levels_[1] = p.An2;
    levels_[2] = p.An3;
    levels_[3] = p.An4;
    levels_[4] = p.An5;
    // 7.
    NalEdCena.SetCaption(Fmt(s.PriceMask, cen));
    // These captions are data, not just display: NamerenoKolExit reads the unit price from
    // NalEdCena and BitBtn1Click the book value from NalSumCap, both as rounded by the mask.
    NalKolCap.SetCaption(Fmt(s.QuantityMask, kol));
    NalSumCap.SetCaption(Fmt(s.AmountMask, sto));
}

// Sets kol, sto and cen from the first stock row that matches account, warehouse and article.
// Without one it looks for a unit price: first the last delivery price, if GetLastPrice is on,
// then the debit turnovers.
void TOpisFormRed::ReadStockAtDay(const std::string& account, const std::string& code) {
    const auto& s = common::CurrentSession();
    data::MemTable rows;
    ledger::StockAtDateQuery q;
    q.Subject = kOpisStockSubject[MatOrStokIdx] + account;
    q.Warehouse = InvSklad;
    q.Article = code;
    q.Date = PDate;
    bool found = false;
    if (ledger::LoadStockAtDate(q, rows))
        for (rows.First(); !rows.Eof() && !found; rows.Next())
            if (le::FieldText(rows, "Smetka") == account &&
                le::FieldText(rows, "An1") == InvSklad && le::FieldText(rows, "An2") == code) {
                kol = rows.FieldByName("NalKol").AsFloat();
                sto = rows.FieldByName("NalSum").AsFloat();
                // A zero quantity would divide by zero, and a zero value gives no price either.
                // Value 150 for quantity 12 gives 12.5.
                cen = kol == 0 || sto == 0 ? 0 : common::RoundUpByMask(s.PriceMask, sto / kol);
                found = true;
            }
    if (found)
        return;
    // No stock: the last delivery price, else the debit turnovers up to the month.
    std::string price;
    if (GetLastPrice &&
        common::KartArrayNoToName(
            "DBKart", "PricesMat", "Price",
            {common::KeyValue::Unicode(code), common::KeyValue::Unicode(LPlst)}, price, 0)) {
        // There is a price but no book stock: kol and sto stay 0 from MatIDExit, and the value is
        // opened for typing.
        SetSumEditable(true);
        cen = core::ParseAmountDef(core::Trim(price), 0);
        return;
    }
    const auto date = core::DecodeDate(PDate);
    int year = date.year, month = date.month;
    int last = month;
    // January takes the whole year before, months 1 to 12. Other months stay in their year: a date
    // in May sums months 1 to 5.
    if (month == 1) {
        --year;
        last = 12;
    }
    const std::string path = account + Levels();
    const double qty = ledger::SumDebitMonths(path, 1, last, true, year);
    const double value = ledger::SumDebitMonths(path, 1, last, false, year);
    // Both sums are needed for a price; quantity 20 and value 100 give 5. If either is 0, the
    // figures are cleared and the price is left for SumEExit to work out from a typed value.
    if (qty != 0 && value != 0) {
        cen = common::RoundUpByMask(s.PriceMask, value / qty);
        const double f = OpisTyped(NamerenoKol.Text());
        SumE.SetText(Fmt(s.AmountMask, (f == kOpisNoNumber ? 0 : f) * cen));
    } else {
        kol = sto = cen = 0;
    }
    ManualPrc = true;
}

// Works out what the quantity found means: difference, sale value, value and a preview of the
// posting. It ends by opening the value field if the books offer no quantity or no price.
void TOpisFormRed::NamerenoKolExit() {
    const auto& s = common::CurrentSession();
    // 1.
    const double typed = OpisTyped(NamerenoKol.Text());
    if (typed == kOpisNoNumber) {
        ui::ShowPlainMessage("Невалидни данни за числово поле!");
        SetActiveControl(&NamerenoKol);
        return;
    }
    const double f = common::RoundUpByMask(s.QuantityMask, typed);
    // 2. The difference and its sale value.
    const double d = common::RoundUpByMask(s.QuantityMask, f - kol);
    Label15.SetCaption(Fmt(s.QuantityMask, f - kol) + "  " + Label4.Caption());
    // The sign is turned, so a shortage shows a positive sale value: book 10, found 8 and sale
    // price 3 give 6, while found 12 gives -6.
    prodst.SetText(Fmt(s.AmountMask, d * ProdEdc * -1));
    // 3. The value.
    const double unit = core::ParseAmountDef(core::Trim(NalEdCena.Caption()), 0);
    // Locked, the field shows the value of the difference; open, that of the whole quantity found.
    // With book 10, found 8 and price 5 that is 10 or 40.
    if (!SumEditable())
        SumE.SetText(Fmt(s.AmountMask, std::fabs(unit * d)));
    else
        SumE.SetText(Fmt(s.AmountMask, std::fabs(f * unit)));
    // 4. The posting lines.
    const std::string l = Levels();
    // Equality is tested first and with FloatEquals, so that a floating-point remainder does not
    // show up as a shortage or surplus.
    if (common::FloatEquals(kol, f)) {
        Label16.SetCaption("");
    } else if (kol > f) {
        std::string text = "DT " + LSmInvent + l + "   " + "KT " + account_ + l;
        // The extra posting line is shown for a shortage, not for a surplus.
        if (ExtStatFl)
            text += "\r\nDT " + ExtSM + "   KT " + LSmInvent + l;
        Label16.SetCaption(text);
    } else {
        Label16.SetCaption("DT " + account_ + l + "   " + "KT " + LSmInvent + l);
    }
    // 5, 6.
    NamerenoKol.SetText(Fmt(s.QuantityMask, f));
    // Comes after the value was computed, so the value just shown still follows the earlier mode;
    // the open mode counts from the next exit on.
    if (kol == 0 || cen == 0)
        SetSumEditable(true);
    // The visibility test keeps the warning and the focus change away while the dialog is not on
    // screen.
    if (SumEditable() && Visible()) {
        if (kol == 0 || unit == 0) {
            ManualPrc = true;
            le::Warn(
                "Моля, посочете стойност на която ще се заприходи намереното кол-во в склада!");
        }
        SetActiveControl(&SumE);
    }
}

void TOpisFormRed::SumEExit() {
    const auto& s = common::CurrentSession();
    // One handler serves both fields, and any active control other than prodst means SumE.
    ui::Edit& e = ActiveControl() == &prodst ? prodst : SumE;
    const double v = OpisTyped(e.Text());
    if (v == kOpisNoNumber) {
        ui::ShowPlainMessage("Невалидни данни за числово поле!");
        SetActiveControl(&e);
        return;
    }
    const double f = OpisTyped(NamerenoKol.Text());
    // Works the unit price out backwards when the books had none: value 40 for quantity 8 gives 5.
    // A price already shown is kept, and a zero value or quantity is passed over, the latter
    // because it would divide by zero.
    if (ManualPrc && core::ParseAmountDef(core::Trim(NalEdCena.Caption()), 0) == 0 && v != 0 &&
        f != kOpisNoNumber && f != 0) {
        cen = common::RoundUpByMask(s.PriceMask, v / f);
        NalEdCena.SetCaption(Fmt(s.PriceMask, cen));
    }
    SetActiveControl(&BitBtn1);
}

// Writes the row from what the exit handlers left in fields and captions, then ends the dialog
// with OK. On a failed check the dialog stays open and the table is not touched.
void TOpisFormRed::BitBtn1Click() {
    const auto& s = common::CurrentSession();
    // 1.
    if (core::Trim(NamerenoKol.Text()).empty()) {
        ui::ShowPlainMessage("Липсва количество!");
        SetActiveControl(&NamerenoKol);
        return;
    }
    if (MTable == nullptr)
        return;
    // No row without an accepted article.
    const std::string code = core::Trim(MatID.Text());
    if (code.empty() || Label2.Caption().empty()) {
        ui::ShowPlainMessage("Няма такъв материал!");
        SetActiveControl(&MatID);
        return;
    }
    // 2. The row of the article, or a new one.
    if (MTable->Locate("MatNo", {data::Value(code)}))
        MTable->Edit();
    else
        MTable->Append();
    data::MemTable& t = *MTable;
    // Like num below, skips a field the table does not have.
    const auto put = [&t](const char* name, const std::string& v) {
        if (data::Field* f = t.FindField(name))
            f->SetAsString(v);
    };
    const auto num = [&t](const char* name, double v) {
        if (data::Field* f = t.FindField(name))
            f->SetAsFloat(v);
    };
    const auto number = [](const std::string& text) {
        return core::ParseAmountDef(core::Trim(text), 0);
    };
    // 3.
    if (data::Field* f = t.FindField("MatORStok"))
        f->SetAsInteger(MatOrStokIdx);
    put("MatNo", code);
    put("MatDesc", Label2.Caption());
    put("Mesure", Label4.Caption());
    // Rounded again from the text, as the field may have changed since its exit handler ran.
    const double found = common::RoundUpByMask(s.QuantityMask, number(NamerenoKol.Text()));
    num("Price", found);
    num("Amount", kol);
    num("Razlika", common::RoundUpByMask(s.QuantityMask, found - kol));
    // 4, 5. The value and the book value.
    const double book = number(NalSumCap.Caption());
    const double typed = number(SumE.Text());
    // Value is to hold the difference in money. Locked, SumE already shows it; open, SumE holds
    // the value of everything found, so the book value is taken off: book 50 and typed 40 give 10.
    // ZSkl records which of the two it was.
    if (!SumEditable()) {
        num("Value", typed);
        put("ZSkl", "false");
    } else {
        put("ZSkl", "true");
        num("Value", std::fabs(book - typed));
    }
    // Without a book value the typed one takes its place.
    num("Price2", book != 0 ? book : typed);
    // 6. The posting paths.
    put("Smetka", account_);
    // Written the same way round for shortage and surplus; OpisLineOf exchanges the accounts when
    // a shortage is sent.
    put("Smetka60", LSmInvent);
    const char* const own[] = {"AN1", "AN2", "AN3", "AN4", "AN5"};
    const char* const inv[] = {"AN1_60", "AN2_60", "AN3_60", "AN4_60", "AN5_60"};
    for (int i = 0; i < 5; ++i) {
        put(own[i], levels_[i]);
        // Both sides get the same levels, which lets OpisLineOf exchange the accounts alone.
        put(inv[i], levels_[i]);
    }
    put("VidPrice2", VidCena);
    num("ProdSum", number(prodst.Text()));
    put("Mej_smetka", ExtSM);
    if (data::Field* f = t.FindField("IsPrice2"))
        f->SetAsBoolean(ExtStatFl);
    put("Mej_smetka60", CashSmetka);
    // "True" marks an article with no book quantity but with a unit price, whether that came from
    // ReadStockAtDay or from the typed value in SumEExit.
    put("IntrSndCntr",
        number(NalKolCap.Caption()) == 0 && number(NalEdCena.Caption()) > 0 ? "True" : "False");
    // 7.
    t.Post();
    SetModalResult(ui::mrOk);
}

} // namespace warehouse
