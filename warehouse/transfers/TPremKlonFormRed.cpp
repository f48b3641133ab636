// The line dialog of the transfer between branches: the article, its stock less what the
// document's other lines take, the quantity and value checks and the line written on OK.
#include "warehouse/transfers/TPremKlonFormRed.h"

#include <initializer_list>

#include "catalogs/StockLookup.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/Settings.h"
#include "documents/LineEntry.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/RowLayout.h"
#include "warehouse/transfers/TPremFormRed.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

// ParseAmount gives kNotANumber for text it cannot read, so a caller that has not asked IsNumber
// first has to compare the result itself, as Edit2Exit does with the caption of Label11.
double Number(const std::string& text) {
    return core::ParseAmount(core::Trim(text));
}

bool IsNumber(const std::string& text) {
    return Number(text) != core::kNotANumber;
}

} // namespace

TPremKlonFormRed::TPremKlonFormRed(ui::Component* owner) : ui::Form(owner, "PremKlonFormRed") {
    SetCaption("Материал");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetKeyPreview(true);
    Edit1.SetMaxLength(20);
    for (ui::Label* l : {&Label11, &Label13, &Label6})
        l->SetAlignment(ui::TextAlignment::Right);
    BitBtn1.SetCaption("ОК");
    SpeedButton1.SetCaption("Отказ");
    SpeedButton1.SetCancel(true);
    SpeedButton1.SetModalResult(ui::mrCancel);
    // The stock under the entry fields.
    Label9.SetCaption("Складова наличност :");
    ui::RowLayout stock(Panel1, 2);
    stock.PlaceFree({{&Label9}}, 0);
    stock.Place(Label10, "Количество", Label11, 14, 1);
    stock.Place(Label12, "Стойност", Label13, 14, 1, 1);
    stock.Place(Label14, "Цена", Label6, 14, 2);
    // Panel1 gets its height here, before the form is laid out: RowsFor turns that height into
    // rows and the buttons go below them. A panel taking 4 rows from row 5 puts the buttons on row
    // 9.
    stock.SizeToFit(Panel1);
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&Label1, 44}}, 0);
    rows.Place(Label3, "Код", Edit1, 20, 1);
    rows.PlaceFree({{&Label2, 60}}, 2);
    rows.Place(Label7, "Количество", Edit2, 14, 3);
    rows.Place(Label5, "Мярка", Label4, 14, 3, 1);
    rows.Place(Label8, "Стойност", Edit3, 14, 4);
    const int stockRows = rows.RowsFor(Panel1.Height());
    rows.PlaceFree({{&Panel1, ui::RowLayout::kOwnSize}}, 5, 0, stockRows);
    rows.PlaceButtons({&BitBtn1, &SpeedButton1}, 5 + stockRows);
    rows.SizeToFit(*this);

    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    // The three exit handlers share inExit_. A handler that shows a message or moves the focus
    // causes another exit while it is still running; the guard drops that nested call, so one
    // wrong entry does not set off a chain of messages.
    const auto once = [this](void (TPremKlonFormRed::*f)()) {
        return [this, f](ui::Component&) {
            const ui::ReentryGuard guard(inExit_);
            if (guard.Again())
                return;
            (this->*f)();
        };
    };
    Edit1.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { Edit1KeyDown(key); };
    Edit1.OnDblClick = [this](ui::Component&) { Edit1DblClick(); };
    Edit1.OnExit = once(&TPremKlonFormRed::Edit1Exit);
    Edit2.OnEnter = [this](ui::Component&) { Edit2Enter(); };
    Edit2.OnExit = once(&TPremKlonFormRed::Edit2Exit);
    Edit3.OnEnter = [this](ui::Component&) { Edit3Enter(); };
    Edit3.OnExit = once(&TPremKlonFormRed::Edit3Exit);
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    SpeedButton1.OnClick = [this](ui::Component&) { SpeedButton1Click(); };

    // The work-in-progress account of the settings.
    WipAccount = core::Trim(common::GetNastr(6, 30, 311, 11));
    // The text "_30" is no usable account here; it sends the read to the setting that differs in
    // its last number, 13 instead of 11.
    if (WipAccount == "_30")
        WipAccount = core::Trim(common::GetNastr(6, 30, 311, 13));
}

TPremKlonFormRed::~TPremKlonFormRed() = default;

// The panel stays hidden until Edit1Exit finds an article. Its visibility also switches the stock
// check in BitBtn1Click, so showing it earlier would compare the quantity with a stock not yet
// read.
void TPremKlonFormRed::FormShow() {
    Panel1.Hide();
    SetActiveControl(&Edit1);
}

void TPremKlonFormRed::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

// Index 1 gives "S"; an index outside 0 to 2, the work-in-progress kind 3 among them, gives the
// account itself as the key.
std::string TPremKlonFormRed::StockKind() const {
    static const char* const kinds[] = {"M", "S", "GP"};
    if (ItmIdx >= 0 && ItmIdx <= 2)
        return kinds[ItmIdx];
    return WipAccount;
}

// F10 opens the article list and F9 the stock list of the source warehouse. The key is zeroed so
// that it is not handled again after this, F10 being the Windows menu key.
void TPremKlonFormRed::Edit1KeyDown(int& key) {
    if (key == ui::VK_F10) {
        key = 0;
        Edit1DblClick();
        return;
    }
    if (key != ui::VK_F9)
        return;
    key = 0;
    catalogs::StockAvailabilityRequest r;
    r.Kind = StockKind();
    const auto d = core::DecodeDate(DateSch);
    r.Year = d.year;
    r.Month = d.month;
    r.Warehouse = FSklad;
    std::string name;
    const std::string code = catalogs::ShowStockLookup(r, core::Trim(Edit1.Text()), name);
    if (code.empty()) {
        Warn("Няма  данни за справката!\n(отговарящи на посочените критерии)");
        return;
    }
    Edit1.SetText(code);
    Label2.SetCaption(name);
    // Moving on leaves Edit1, and Edit1Exit then reads the card and the stock, so a picked code
    // passes the same checks as a typed one.
    SetActiveControl(&Edit2);
}

void TPremKlonFormRed::Edit1DblClick() {
    std::string result;
    common::ShowHelpList(Edit1.Text(), "DBKart", "mat", "Id", "Text_Text", "", "", "", 4, 702, 755,
                         "755. Картотека - материали и стоки", "Код#100@Наименование#500", 320,
                         result);
    Edit1.SetText(result);
    SetActiveControl(&Edit2);
}

void TPremKlonFormRed::MissingCode() {
    ui::ShowPlainMessage("Липсва номер на материал");
    SetActiveControl(&Edit1);
}

// The unit takes two reads: the card's FirstMr holds the unit's code, and Mrka turns that code
// into its short text. An article without a unit is still accepted, with unit left as the caller
// passed it.
bool TPremKlonFormRed::FindArticle(const std::string& code, std::string& name, std::string& unit) {
    if (!common::KartNoToName("FBDATA", "Mat", "Text_text", code, name, true)) {
        ui::ShowPlainMessage("Няма такъв материал!");
        return false;
    }
    std::string first;
    common::KartNoToName("FBDATA", "Mat", "FirstMr", code, first, true);
    if (!core::Trim(first).empty())
        common::KartNoToName("FBDATA", "Mrka", "TextS_text", core::Trim(first), unit, true);
    return true;
}

void TPremKlonFormRed::Edit1Exit() {
    const std::string code = core::Trim(Edit1.Text());
    if (code.empty()) {
        MissingCode();
        return;
    }
    // Cleared before the search, so that a code that is not found does not stand beside the name
    // and unit of the previous article; BitBtn1Click stores both captions in the line.
    Label2.SetCaption("");
    Label4.SetCaption("");
    std::string name, unit;
    if (!FindArticle(code, name, unit)) {
        SetActiveControl(&Edit1);
        return;
    }
    Label2.SetCaption(name);
    Panel1.Show();
    Label4.SetCaption(unit);
    TakeKindAndStock(code);
}

// Fills the posting context of the session, which BitBtn1Click later copies into the line. Levels
// 3 to 5 are emptied first because the context outlives the line and may hold the previous one's
// values; PostingLevels may then fill them. The method is asked for only when the article has no
// variant of its own.
void TPremKlonFormRed::PrepareLinePosting(const std::string& code) {
    auto& p = common::CurrentPostingContext();
    p.Acc = LineKindAccount;
    p.An1 = FSklad;
    p.An2 = code;
    p.An3.clear();
    p.An4.clear();
    p.An5.clear();
    PostingLevels();
    std::string res;
    if (LineKindVariant.empty())
        documents::line_entry::AskMethod(res, "склад-източник " + FSklad);
}

// Levels 3 to 5 stay empty in this dialog; a descendant fills its own here.
void TPremKlonFormRed::PostingLevels() {}

void TPremKlonFormRed::TakeKindAndStock(const std::string& code) {
    if (ItmIdx == 3) {
        WipLineMode = true;
        ShowStock(WipAccount + "/" + FSklad + "/" + code + "/*/*/*", WipAccount, code);
        return;
    }
    WipLineMode = false;
    // Several articles can be tried in one dialog, so the account and variant of the one before
    // must not remain when this card has none.
    LineKindAccount.clear();
    LineKindVariant.clear();
    if (ItmIdx >= 0 && ItmIdx <= 2) {
        common::KartNoToName("FBDATA", "Mat", KindAccountField(ItmIdx), code, LineKindAccount,
                             true);
        LineKindAccount = core::Trim(LineKindAccount);
        if (!LineKindAccount.empty()) {
            common::KartNoToName("FBDATA", "Mat", KindVariantField(ItmIdx), code, LineKindVariant,
                                 true);
            LineKindVariant = core::Trim(LineKindVariant);
            PrepareLinePosting(code);
        }
    }
    ShowStock(LineKindAccount + "/" + FSklad + "/" + code + "/*/*/*", LineKindAccount, code);
}

// Sums the rows with the same article, account and warehouse. They are read through RowAt, which
// takes a position, so the line being filled stays the current record.
void TPremKlonFormRed::TakenByOtherLines(const std::string& account, const std::string& an1,
                                         const std::string& code, double& q, double& v) const {
    q = v = 0;
    if (TCDS == nullptr || !TCDS->Active())
        return;
    const auto index = [this](const char* f) { return TCDS->FieldByName(f).Index(); };
    const int matNo = index("MatNo"), smetka = index("Smetka"), an = index("AN1"),
              amount = index("Amount"), value = index("Value");
    for (int i = 0; i < TCDS->RecordCount(); ++i) {
        // RecNo counts from 1 and i from 0: EditedRecNo 3 skips i = 2, and 0 skips no row.
        if (i + 1 == EditedRecNo)
            continue;
        const auto& row = TCDS->RowAt(i);
        if (core::Trim(row[matNo].AsString()) != code ||
            core::Trim(row[smetka].AsString()) != account || core::Trim(row[an].AsString()) != an1)
            continue;
        q += row[amount].IsNull() ? 0 : row[amount].AsFloat();
        v += row[value].IsNull() ? 0 : row[value].AsFloat();
    }
}

// With 10 pieces worth 50 in stock and 4 worth 18 on other lines, 6 worth 32 remain and the price
// becomes 5.33. When no quantity is taken the reader's own price stays; a remainder of zero gives
// price 0 instead of a division by zero. An empty account skips the ledger.
void TPremKlonFormRed::ShowStock(const std::string& path, const std::string& account,
                                 const std::string& code) {
    double q = 0, v = 0, p = 0;
    if (!account.empty() && TransferStock())
        TransferStock()(path, DateSch, q, v, p);
    double takenQ = 0, takenV = 0;
    TakenByOtherLines(account, FSklad, code, takenQ, takenV);
    q -= takenQ;
    v -= takenV;
    if (takenQ != 0)
        p = q == 0 ? 0 : v / q;
    const auto& s = common::CurrentSession();
    // Kept unformatted for the check on OK. There 0.3 less 0.1 is 0.19999999999999998, and the
    // margin of 1e-9 still lets 0.2 through.
    shownQty_ = q;
    Label6.SetCaption(Fmt(s.PriceMask, p));
    Label11.SetCaption(Fmt(s.QuantityMask, q));
    Label13.SetCaption(Fmt(s.AmountMask, v));
}

void TPremKlonFormRed::Edit2Enter() {
    Edit2.SelectAll();
}

// An empty field may be left, so the user can move about freely; BitBtn1Click is what insists on a
// number.
void TPremKlonFormRed::Edit2Exit() {
    const std::string text = core::Trim(Edit2.Text());
    if (text.empty())
        return;
    if (!IsNumber(text)) {
        ui::ShowPlainMessage("Полето е числово!");
        SetActiveControl(&Edit2);
        return;
    }
    const double shown = Number(Label11.Caption());
    if (shown != core::kNotANumber && Number(text) > shown + 1e-9) {
        ui::ShowPlainMessage("Наличното количество е по-малко !");
        SetActiveControl(&Edit2);
        return;
    }
    Edit2.SetText(Fmt(common::CurrentSession().QuantityMask, Number(text)));
}

// The proposal uses the price as shown: 5.33 by 3 gives 15.99. It is made again at every entry,
// replacing what stood in Edit3 when price and quantity are numbers.
void TPremKlonFormRed::Edit3Enter() {
    const std::string q = core::Trim(Edit2.Text());
    if (IsNumber(q) && !core::Trim(Label6.Caption()).empty() && IsNumber(Label6.Caption()))
        Edit3.SetText(
            Fmt(common::CurrentSession().AmountMask, Number(Label6.Caption()) * Number(q)));
    Edit3.SelectAll();
}

void TPremKlonFormRed::Edit3Exit() {
    const std::string text = core::Trim(Edit3.Text());
    if (text.empty())
        return;
    if (!IsNumber(text)) {
        ui::ShowPlainMessage("Полето е числово!");
        SetActiveControl(&Edit3);
        return;
    }
    Edit3.SetText(Fmt(common::CurrentSession().AmountMask, Number(text)));
}

// TakeKindAndStock leaves the context untouched for kind 3, so all six values are set here, just
// before the line is written.
void TPremKlonFormRed::CompleteWipPosting() {
    auto& p = common::CurrentPostingContext();
    p.Acc = WipAccount;
    p.An1 = FSklad;
    p.An2 = core::Trim(Edit1.Text());
    p.An3 = FKlon;
    // A work-in-progress line carries no levels 4 and 5.
    p.An4.clear();
    p.An5.clear();
}

void TPremKlonFormRed::BitBtn1Click() {
    const struct {
        ui::Edit& E;
        const char* Missing;
    } fields[] = {{Edit2, "Липсва количество!"}, {Edit3, "Липсва стойност!"}};
    for (const auto& f : fields) {
        const std::string text = core::Trim(f.E.Text());
        if (text.empty() || !IsNumber(text)) {
            ui::ShowPlainMessage(text.empty() ? f.Missing : "Полето е числово!");
            SetActiveControl(&f.E);
            return;
        }
    }
    // The quantity is checked against the stock once more: it may have been typed last.
    if (Number(Edit2.Text()) > shownQty_ + 1e-9 && Panel1.Visible()) {
        ui::ShowPlainMessage("Наличното количество е по-малко !");
        SetActiveControl(&Edit2);
        return;
    }
    if (TCDS == nullptr)
        return;
    if (WipLineMode)
        CompleteWipPosting();
    const auto& p = common::CurrentPostingContext();
    // A new line arrives already appended by the caller; a corrected one arrives in Browse and is
    // opened for editing only now, after the checks.
    if (TCDS->State() == data::DataSetState::Browse)
        TCDS->Edit();
    const auto set = [this](const char* f, const std::string& v) {
        TCDS->FieldByName(f).SetAsString(v);
    };
    set("MatNo", core::Trim(Edit1.Text()));
    set("MatDesc", Label2.Caption());
    set("Mesure", Label4.Caption());
    const double price = Number(Label6.Caption());
    TCDS->FieldByName("Price").SetAsFloat(price == core::kNotANumber ? 0 : price);
    TCDS->FieldByName("Amount").SetAsFloat(Number(Edit2.Text()));
    TCDS->FieldByName("Value").SetAsFloat(Number(Edit3.Text()));
    set("Smetka", p.Acc);
    set("AN1", p.An1);
    set("AN2", p.An2);
    set("AN3", p.An3);
    set("AN4", p.An4);
    set("AN5", p.An5);
    // The caller cancels an open row unless it gets mrOk, so the row is posted before the result
    // is set.
    TCDS->Post();
    SetModalResult(ui::mrOk);
}

void TPremKlonFormRed::SpeedButton1Click() {
    SetModalResult(ui::mrCancel);
}

} // namespace warehouse
