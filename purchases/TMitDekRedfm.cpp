// The goods-line dialog of the temporary customs declaration.
#include "purchases/TMitDekRedfm.h"

#include "catalogs/StockLookup.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/PostingSchemes.h"
#include "documents/DocumentServices.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "purchases/ProtocolFieldHelpers.h"

namespace purchases {

namespace {

constexpr const char* kCaption = "PELVA '98";

// Formats an amount by the given session mask, or by two decimals when the mask is empty.
std::string Masked(const std::string& mask, double v) {
    return core::FormatFloat(mask.empty() ? "0.00" : mask, v);
}

} // namespace

TMitDekRedfm::TMitDekRedfm(ui::Component* owner) : ui::Form(owner, "MitDekRedfm") {
    SetCaption("Стока");
    BuildControls();
    BindEvents();
}

// Panel1 is laid out and sized first, because the outer layout places it at its own size and
// reserves rows by its height. The form takes its size last, from the finished layout.
void TMitDekRedfm::BuildControls() {
    SetPosition(ui::FormPosition::ScreenCenter);
    SetKeyPreview(true);
    // Edit6 is calculated by Edit3Exit from price, quantity and rate, so it cannot be typed into.
    Edit6.SetReadOnly(true);
    // The availability in the bonded warehouse, its captions beside their values.
    ui::RowLayout held(Panel1, 4);
    Label10.SetCaption("Наличност в безмитния склад:");
    held.PlaceFree({{&Label10}}, 0);
    held.Place(Label12, "Количество:", Label11, 18, 1);
    held.Place(Label14, "Стойност:", Label13, 18, 2);
    held.Place(Label15, "Цена:", Label6, 18, 3);
    Panel1.SetBounds(0, 0, held.Width(), held.Height());

    ui::RowLayout rows(*this);
    rows.Place(Label18, "В склад", {{&Edit4, 11}, {&Label19, 22}}, 0);
    rows.Place(Label20, "№ фактура", Edit5, 11, 1);
    rows.Place(Label1, "Стока", {{&Edit1, 11}, {&Label2, 22}}, 2);
    rows.Place(Label3, "Количество", Edit2, 11, 3);
    rows.Place(Label5, "Цена във валута", Edit3, 11, 4);
    rows.Place(Label7, "Стойност", Edit6, 11, 5);
    rows.Place(Label8, "Курс", KursLabel, 14, 6);
    rows.Place(Label9, "Стойност по Invoice фактура", Label4, 14, 7);
    rows.PlaceFree({{&Panel1, ui::RowLayout::kOwnSize}}, 3, 1, rows.RowsFor(Panel1.Height()));
    BitBtn1.SetCaption("ОК");
    SpeedButton1.SetCaption("Отказ");
    rows.PlaceButtons({&BitBtn1, &SpeedButton1}, 8);
    SetBounds(0, 0, rows.Width(), rows.Height());
}

void TMitDekRedfm::BindEvents() {
    // The inner lambda copies this and the method pointer, so the handlers stay valid after the
    // local helpers are gone.
    const auto on = [this](void (TMitDekRedfm::*f)()) {
        return [this, f](ui::Component&) { (this->*f)(); };
    };
    // Builds a key handler for F10 and F9. A null method means that the field has no action for
    // that key, which is then left alone; a handled key is set to 0 so that it is not processed
    // further.
    const auto keys = [this](void (TMitDekRedfm::*f10)(), void (TMitDekRedfm::*f9)()) {
        return [this, f10, f9](ui::Component&, int& key, ui::ShiftState) {
            if (key == ui::VK_F10 && f10 != nullptr) {
                key = 0;
                (this->*f10)();
            } else if (key == ui::VK_F9 && f9 != nullptr) {
                key = 0;
                (this->*f9)();
            }
        };
    };
    OnShow = on(&TMitDekRedfm::FormShow);
    Edit4.OnExit = on(&TMitDekRedfm::Edit4Exit);
    Edit4.OnDblClick = on(&TMitDekRedfm::PickWarehouse);
    Edit4.OnKeyDown = keys(&TMitDekRedfm::PickWarehouse, nullptr);
    Edit5.OnDblClick = on(&TMitDekRedfm::PickInvoice);
    Edit5.OnKeyDown = keys(&TMitDekRedfm::PickInvoice, &TMitDekRedfm::PickInvoice);
    Edit1.OnExit = on(&TMitDekRedfm::Edit1Exit);
    Edit1.OnDblClick = on(&TMitDekRedfm::PickMaterial);
    Edit1.OnKeyDown = keys(&TMitDekRedfm::PickMaterial, &TMitDekRedfm::PickStock);
    Edit2.OnExit = on(&TMitDekRedfm::Edit2Exit);
    Edit3.OnExit = on(&TMitDekRedfm::Edit3Exit);
    // Leaving the calculated value works it out again, which picks up a quantity changed after the
    // price was entered.
    Edit6.OnExit = on(&TMitDekRedfm::Edit3Exit);
    BitBtn1.OnClick = on(&TMitDekRedfm::BitBtn1Click);
    SpeedButton1.OnClick = [this](ui::Component&) { SetModalResult(ui::mrCancel); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { common::EnterAsTab(*this, key); };
}

void TMitDekRedfm::Focus(ui::Control& c) {
    if (c.CanFocus())
        SetActiveControl(&c);
}

// The setting holds the bonded warehouse's account and its first analytic level, parted by a
// slash: "304/1" gives account_ "304" and analytic_ "1". Missing parts become empty. Both are
// needed later for the stock list and the balance. The availability panel stays hidden until a
// material is found.
void TMitDekRedfm::FormShow() {
    const auto parts = core::Split(common::CurrentSession().Nastr_1_704_736_1, '/');
    account_ = parts.empty() ? std::string() : core::Trim(parts[0]);
    analytic_ = parts.size() > 1 ? core::Trim(parts[1]) : std::string();
    Panel1.SetVisible(false);
    Focus(Edit4);
}

// An empty warehouse may be left here, so the user can move around freely; BitBtn1Click insists on
// it. An unknown number brings the focus back.
void TMitDekRedfm::Edit4Exit() {
    const std::string number = core::Trim(Edit4.Text());
    if (number.empty()) {
        Label19.SetCaption("");
        return;
    }
    std::string name;
    if (!common::KartNoToName("DbKart", "Skld", "Text_text", number, name, true)) {
        ui::ShowPlainMessage("Няма такъв склад!");
        Focus(Edit4);
        return;
    }
    Label19.SetCaption(name);
}

void TMitDekRedfm::PickWarehouse() {
    std::string res;
    common::ShowHelpList(Edit4.Text(), "DBKart", "Skld", "ID", "Text_text", "", "", "", 4, 702, 756,
                         "756. Списък на складовете", "", 320, res);
    if (core::Trim(res).empty())
        return;
    Edit4.SetText(core::Trim(res));
    // Setting the text does not by itself look up the name, so the exit check is called directly.
    Edit4Exit();
    Focus(Edit5);
}

// Only the invoice number is used; the remainder and the code are received because the call
// returns them.
void TMitDekRedfm::PickInvoice() {
    std::string remainder, invoice, code;
    if (!documents::PickUnpaidInvoice(MyForm.Deal, 13, MyForm.Date, remainder, invoice, code))
        return;
    Edit5.SetText(invoice);
    Focus(Edit1);
}

void TMitDekRedfm::PickMaterial() {
    std::string res;
    common::ShowHelpList(Edit1.Text(), "DBKart", "mat", "Id", "Text_Text", "", "", "", 4, 702, 755,
                         "755. Картотека - материали и стоки", "", 320, res);
    if (core::Trim(res).empty())
        return;
    Edit1.SetText(core::Trim(res));
    // Moving on to Edit2 leaves Edit1, and its exit handler then loads the name and the
    // availability.
    Focus(Edit2);
}

// Lists the stock of the account and warehouse taken from the settings, for the month of the
// declaration's date. An empty list is reported, whereas closing the list without a choice changes
// nothing.
void TMitDekRedfm::PickStock() {
    catalogs::StockAvailabilityRequest r;
    r.Kind = account_;
    r.Warehouse = analytic_;
    const auto d = core::DecodeDate(MyForm.Date);
    r.Year = d.year;
    r.Month = d.month;
    r.TbName = "Mat";
    const auto found = catalogs::ShowStockLookupEx(r, core::Trim(Edit1.Text()));
    if (found.Status == catalogs::StockLookupStatus::NoData) {
        ui::ShowMessageDialog("Няма  данни за справката!\n(отговарящи на посочените критерии)",
                              ui::mtWarning, kCaption, {ui::mbOK});
        return;
    }
    if (found.Status != catalogs::StockLookupStatus::Chosen)
        return;
    Edit1.SetText(found.Code);
    Label2.SetCaption(found.Name);
    Focus(Edit2);
}

// Looks up the material, shows its availability and prepares the posting account of the line. It
// fills qty_ and value_, which Edit2Exit relies on, so the material has to be entered before the
// quantity.
void TMitDekRedfm::Edit1Exit() {
    const std::string number = core::Trim(Edit1.Text());
    if (number.empty()) {
        ui::ShowMessageDialog("Липсва номер!", ui::mtWarning, kCaption, {ui::mbOK});
        return;
    }
    // Cleared before the lookup, so that an unknown number does not leave the name and value of
    // the previous material on screen.
    Label2.SetCaption("");
    Label4.SetCaption("");
    std::string res;
    if (!common::KartNoToName("DBKart", "Mat", "Text_text,Smetka304,Vari304", number, res, true)) {
        ui::ShowPlainMessage("Няма такъв материал!");
        Focus(Edit1);
        return;
    }
    // The three requested columns come back in one string separated by zero characters. The helper
    // below returns empty text for a missing part instead of reading past the end.
    const auto v = core::Split(res, '\0');
    const auto at = [&v](std::size_t i) { return i < v.size() ? core::Trim(v[i]) : std::string(); };
    Label2.SetCaption(at(0));
    Panel1.SetVisible(true);
    const auto& s = common::CurrentSession();
    double avg = 0;
    qty_ = value_ = 0;
    ledger::GetAccountQtyValuePrice(account_ + "/" + analytic_ + "/" + number + "/" +
                                        core::Trim(Edit5.Text()) + "/*",
                                    qty_, value_, MyForm.Date, avg, false, false);
    Label11.SetCaption(Masked(s.QuantityMask, qty_));
    Label13.SetCaption(Masked(s.AmountMask, value_));
    Label6.SetCaption(Masked(s.PriceMask, avg));
    const std::string account = at(1), scheme = at(2);
    if (!account.empty() && !scheme.empty()) {
        // The context is shared by the session and outlives this method: BitBtn1Click copies the
        // account and analytics of the line from it. An3 to An5 are cleared first, so that nothing
        // from an earlier posting enters the scheme.
        auto& c = common::CurrentPostingContext();
        c.Acc = account;
        c.An1 = core::Trim(Edit4.Text());
        c.An2 = number;
        c.An3.clear();
        c.An4.clear();
        c.An5.clear();
        std::string path;
        common::ResolvePostingScheme(scheme, path);
    }
}

// Checks the quantity against the stock found by Edit1Exit and values it at the average price.
// With 10 in stock worth 50.00, a quantity of 4 shows 20.00, and 11 is refused.
void TMitDekRedfm::Edit2Exit() {
    const double quantity = core::ParseAmount(core::Trim(Edit2.Text()));
    if (quantity == kAmountNotANumber) {
        ui::ShowPlainMessage("Полето \"Количество\" е числово !");
        Focus(Edit2);
        return;
    }
    if (quantity > qty_) {
        ui::ShowMessageDialog("Наличното количество е по-малко !", ui::mtError, kCaption,
                              {ui::mbOK});
        Focus(Edit2);
        return;
    }
    const auto& s = common::CurrentSession();
    Edit2.SetText(Masked(s.QuantityMask, quantity));
    // Without stock there is no average to value the quantity at.
    if (qty_ != 0)
        Label4.SetCaption(Masked(s.AmountMask, quantity * (value_ / qty_)));
}

// Works out the line's value as price times quantity times rate: 2.50 * 4 * 2 = 20.00. The
// quantity and the rate count as 0 when they cannot be read, and the value is then 0 too.
void TMitDekRedfm::Edit3Exit() {
    const double price = core::ParseAmount(core::Trim(Edit3.Text()));
    if (price == kAmountNotANumber) {
        ui::ShowPlainMessage("Полето \"Стойност\" е числово !");
        Focus(Edit3);
        return;
    }
    const auto& s = common::CurrentSession();
    const double quantity = core::ParseAmountDef(core::Trim(Edit2.Text()), 0);
    const double rate = core::ParseAmountDef(core::Trim(KursLabel.Caption()), 0);
    Edit6.SetText(Masked(s.AmountMask, price * quantity * rate));
    Edit3.SetText(Masked(s.AmountMask, price));
}

// Adds the line to the caller's table and closes the dialog. Only quantity and warehouse are
// required here. Without a table to write to, nothing is added and the dialog stays open.
void TMitDekRedfm::BitBtn1Click() {
    if (core::Trim(Edit2.Text()).empty()) {
        ui::ShowPlainMessage("Липсва количество!");
        Focus(Edit2);
        return;
    }
    if (core::Trim(Edit4.Text()).empty()) {
        ui::ShowPlainMessage("Има непопълнени полета!");
        Focus(Edit4);
        return;
    }
    if (MyForm.Lines == nullptr)
        return;
    auto& t = *MyForm.Lines;
    const auto& c = common::CurrentPostingContext();
    const double quantity = core::ParseAmountDef(core::Trim(Edit2.Text()), 0);
    const double price = core::ParseAmountDef(core::Trim(Edit3.Text()), 0);
    t.Append();
    t.FieldByName("Nmat").SetAsString(core::Trim(Edit1.Text()));
    t.FieldByName("NFaktura").SetAsString(core::Trim(Edit5.Text()));
    t.FieldByName("Sklad").SetAsString(core::Trim(Edit4.Text()));
    t.FieldByName("Suma").SetAsFloat(core::ParseAmountDef(core::Trim(Edit6.Text()), 0));
    t.FieldByName("Kol").SetAsFloat(quantity);
    // The value at average stock price is read back from its label; an empty label gives 0.
    t.FieldByName("StaraSuma").SetAsFloat(core::ParseAmountDef(core::Trim(Label4.Caption()), 0));
    // This is the value in foreign currency, without the rate, whereas Suma above already includes
    // it.
    t.FieldByName("KolValuta").SetAsFloat(price * quantity);
    t.FieldByName("Sm304").SetAsString(c.Acc);
    t.FieldByName("An1").SetAsString(c.An1);
    t.FieldByName("An2").SetAsString(c.An2);
    t.FieldByName("An3").SetAsString(c.An3);
    t.FieldByName("An4").SetAsString(c.An4);
    t.FieldByName("An5").SetAsString(c.An5);
    t.FieldByName("MatName").SetAsString(Label2.Caption());
    t.Post();
    SetModalResult(ui::mrOk);
}

// The declaration is copied into the form, but Lines is a pointer, so the new row lands in the
// caller's own table. The rate is set before the dialog opens because Edit3Exit reads it from the
// label. True means that a line was added.
bool EditTemporaryDeclarationLine(const TemporaryDeclarationLines& declaration,
                                  const std::string& rate) {
    auto f = ui::MakeForm<TMitDekRedfm>();
    f->MyForm = declaration;
    f->KursLabel.SetCaption(rate);
    return f->ShowModal() == ui::mrOk;
}

} // namespace purchases
