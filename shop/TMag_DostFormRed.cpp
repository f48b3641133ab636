// The row editor of the delivery into a shop.
#include "shop/TMag_DostFormRed.h"

#include <cmath>
#include <utility>

#include "catalogs/StockLookup.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KeyboardHelpers.h"
#include "common/PostingSchemes.h"
#include "common/ServerAccess.h"
#include "ledger/AccountLookups.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "shop/DeliveryRowAmounts.h"
#include "shop/RowEditorSetup.h"
#include "shop/ShopMaterialLookups.h"
#include "shop/ShopVatState.h"
#include "shop/ShopWindowParts.h"

namespace shop {

namespace {

constexpr const char* kNoData = "Няма  данни за справката!\r\n(отговарящи на посочените критерии)";

} // namespace

// The context is stored before the controls are built, since the caption and the material rows
// take their text from it. The amounts can be worked out in two directions: forward from the
// warehouse value and markup (Edit3, Edit8, Edit9), or back from the sale price or sale value
// (Edit4, Edit7). BitBtn1Click accepts the result only when the amounts balance.
TMag_DostFormRed::TMag_DostFormRed(ui::Component* owner, DeliveryRowContext context)
    : ShopRowEditor(owner, "Mag_DostFormRed"), context_(std::move(context)) {
    BuildControls();
    BindEvents();
    OnShow = [this](ui::Component&) { FormShow(); };
}

void TMag_DostFormRed::BuildControls() {
    SetCaption(context_.KindText);
    // The tax base can be stepped on, not typed; the VAT is only shown.
    for (ui::Edit* e : {&Edit5, &Edit6})
        e->SetReadOnly(true);
    Edit6.SetTabStop(false);

    PlaceStockLine(Panel1, Label10, "Складова наличност :  Количество :", Label11, Label12,
                   Label13);

    ui::RowLayout rows(*this);
    Label5.SetCaption("Цена");
    const int row =
        PlaceMaterialRows(rows, context_.KindText, {{&Label4, 8}, {&Label5}, {&Label6, 14}});
    rows.Place(Label8, "Стойност", Edit3, 12, row + 1);
    rows.Place(Label9, "Надценка %", Edit8, 12, row + 2);
    rows.Place(Label14, "Надценка", Edit9, 12, row + 3);
    rows.Place(Label17, "Продажна eд. цена", Edit4, 12, row, 1);
    rows.Place(Label15, "Дан. основа", Edit5, 12, row + 1, 1);
    rows.Place(Label16, "ДДС", Edit6, 12, row + 2, 1);
    rows.Place(Label18, "Продажна стойност", Edit7, 12, row + 3, 1);
    rows.PlaceButtons({&BitBtn1, &BitBtn2}, row + 4);
    // The sale value follows the markup, then "ОК"; the unit price and the base come after it.
    ui::ArrangeTabOrder(
        {&Edit1, &Edit2, &Edit3, &Edit8, &Edit9, &Edit7, &BitBtn1, &Edit4, &Edit5, &BitBtn2});
    SetClientWidth(rows.Width());
    SetClientHeight(rows.Height());
}

void TMag_DostFormRed::BindEvents() {
    OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };
    Edit1.OnExit = [this](ui::Component&) { Edit1Exit(); };
    BindPickKeys(
        Edit1, [this] { Edit1DblClick(); }, [this] { Edit1F9(); });
    Edit2.OnExit = [this](ui::Component&) { Edit2Exit(); };
    Edit3.OnEnter = [this](ui::Component&) { Edit3Enter(); };
    Edit3.OnExit = [this](ui::Component&) { Edit3Exit(); };
    Edit8.OnExit = [this](ui::Component&) { Edit8Exit(); };
    Edit9.OnExit = [this](ui::Component&) { Edit9Exit(); };
    Edit4.OnExit = [this](ui::Component&) { Edit4Exit(); };
    Edit7.OnEnter = [this](ui::Component&) { Edit7Enter(); };
    Edit7.OnExit = [this](ui::Component&) { Edit7Exit(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
}

// The panel shows only for a material that was found, as after Load; a code alone is not enough.
void TMag_DostFormRed::FormShow() {
    Panel1.SetVisible(!core::Trim(Edit1.Text()).empty() && !row_.MatDesc.empty());
    if (core::Trim(Edit1.Text()).empty())
        SetActiveControl(&Edit1);
}

// Besides filling the row, this leaves three values for later steps: row_.Price for the value
// proposed in Edit3Enter, stockQuantity_ for the check in BitBtn1Click, and rate_ for the VAT in
// both directions. An unknown code returns false before any of them change.
bool TMag_DostFormRed::LookUpMaterial(const std::string& code) {
    const auto m = ReadMaterial(code, context_.MatKind);
    if (!m)
        return false;
    ShowMaterial(code, *m, row_);
    materialGroup_ = m->Group;
    double quantity = 0, value = 0, price = 0;
    ledger::GetMaterialStockOnAccount(context_.Warehouse, code, quantity, context_.AccountingDate,
                                      value, price, context_.MatKind == 1 ? 210 : 205);
    stockQuantity_ = quantity;
    // This is the price of the goods in the warehouse, not the sale price, which is kept in Edit4
    // and never written to the row's Price.
    row_.Price = price;
    const common::ClientSession& s = common::CurrentSession();
    Label6.SetCaption(core::FormatFloat(s.PriceMask, price));
    Label11.SetCaption(core::FormatFloat(s.QuantityMask, quantity));
    Label13.SetCaption(core::FormatFloat(s.AmountMask, value));
    Panel1.SetVisible(true);
    // With a rate of 0 the same calculations serve a firm without VAT on the accounting date.
    rate_ = VatApplies(setup_.Vat.Registered, context_.AccountingDate, setup_.Vat.RegisteredOn,
                       setup_.Vat.DeregisteredOn)
                ? m->Rate
                : 0;
    // A material without an account keeps whatever account and levels the row already has.
    if (!m->Account.empty())
        SetRowPostingAccount(m->Account, m->Scheme, code);
    return true;
}

void TMag_DostFormRed::SetRowPostingAccount(const std::string& account, const std::string& scheme,
                                            const std::string& material) {
    const RowPostingAccount p =
        ResolveRowPostingAccount(account, scheme, context_.Warehouse, material);
    row_.Smetka = p.Smetka;
    row_.An = p.An;
}

void TMag_DostFormRed::Edit1Exit() {
    MaterialFieldLeft(row_, "Липсва в картотеката!");
}

void TMag_DostFormRed::Edit1DblClick() {
    if (!PickDealMaterial(Edit1))
        return;
    Edit1Exit();
    SetActiveControl(&Edit2);
}

// Offers the stock of the warehouse for the month of the accounting date; the day itself is not
// passed. No data gets a message, while leaving the list without a choice is silent and keeps the
// typed code.
void TMag_DostFormRed::Edit1F9() {
    catalogs::StockAvailabilityRequest request;
    request.Kind = context_.MatKind == 1 ? "GP" : "S";
    const core::DateParts day = core::DecodeDate(context_.AccountingDate);
    request.Year = day.year;
    request.Month = day.month;
    request.Warehouse = context_.Warehouse;
    const auto chosen = catalogs::ShowStockLookupEx(request, core::Trim(Edit1.Text()));
    if (chosen.Status == catalogs::StockLookupStatus::NoData) {
        ui::ShowMessageDialog(kNoData, ui::mtInformation, kShopCaption, {ui::mbOK});
        return;
    }
    if (chosen.Status != catalogs::StockLookupStatus::Chosen)
        return;
    Edit1.SetText(chosen.Code);
    Edit1Exit();
    SetActiveControl(&Edit2);
}

// Only checks and formats the quantity. The value is recalculated when Edit3 is entered, which is
// the next field in the tab order.
void TMag_DostFormRed::Edit2Exit() {
    const std::string text = core::Trim(Edit2.Text());
    if (text.empty())
        return;
    if (!IsNumberText(text)) {
        Refuse(kNotANumberText, Edit2);
        return;
    }
    Edit2.SetText(PlainNumber(core::ParseAmount(text), setup_.QuantityDecimals));
}

// Proposes price times quantity each time the field is entered: 2.5 for 4 pieces gives 10. A value
// typed by hand is therefore replaced on the next entry, unless the price or the quantity is 0, in
// which case it stays.
void TMag_DostFormRed::Edit3Enter() {
    const std::string text = core::Trim(Edit3.Text());
    if (!text.empty() && !IsNumberText(text)) {
        Refuse(kNotANumberText, Edit3);
        return;
    }
    const double quantity = Number(Edit2);
    if (row_.Price != 0 && quantity != 0)
        Edit3.SetText(Amount(row_.Price * quantity));
    Edit3.SelectAll();
}

// After the value is accepted, the markup is proposed from the material's own row, or from its
// group's when the material has none. A percent goes into Edit8 and the entry continues forward. A
// fixed unit price goes into Edit4 with the focus, so that leaving that field works the markup out
// backwards. With neither, the fields stay as they are.
void TMag_DostFormRed::Edit3Exit() {
    const std::string text = core::Trim(Edit3.Text());
    if (!IsNumberText(text)) {
        Refuse(kNotANumberText, Edit3);
        return;
    }
    Edit3.SetText(Amount(core::ParseAmount(text)));
    const auto material = ReadMarkupRow("mag_procenti", "Stoka", row_.MatNo);
    const auto group =
        material ? std::nullopt : ReadMarkupRow("mag_Gr_Stoki", "Gr", materialGroup_);
    const MarkupProposal p = ProposeMarkup(material, group);
    if (p.Percent) {
        Edit8.SetText(core::DotFloatToStr(*p.Percent));
    } else if (p.UnitPrice) {
        Edit4.SetText(PlainNumber(*p.UnitPrice, setup_.PriceDecimals));
        SetActiveControl(&Edit4);
    }
}

// Turns the percent into a markup amount in Edit9 and nothing more; the sale value follows when
// Edit9 is left. Below -100 the markup would take away more than the whole warehouse value, so it
// is refused, while -100 itself passes. A percent of 0 does not touch Edit9, so an amount already
// there stands.
void TMag_DostFormRed::Edit8Exit() {
    const std::string text = core::Trim(Edit8.Text());
    if (!IsNumberText(text)) {
        Edit8.SetText("");
        Refuse(kNotANumberText, Edit8);
        return;
    }
    const double percent = core::ParseAmount(text);
    if (percent < -100) {
        Edit8.SetText("");
        Refuse("Невалиден процент!", Edit8);
        return;
    }
    if (percent != 0)
        Edit9.SetText(Amount(MarkupOfPercent(Number(Edit3), percent, setup_.AmountDecimals)));
}

// The forward direction: warehouse value plus markup gives the base, then the VAT, the sale value
// and the unit price. Edit9 is reformatted last, after its typed number has gone into the
// calculation. When no unit price comes back, Edit4 keeps its text.
void TMag_DostFormRed::ShowSaleFromMarkup() {
    const SaleAmounts a = SaleFromMarkup(Number(Edit3), Number(Edit9), rate_, Number(Edit2),
                                         setup_.AmountDecimals, setup_.PriceDecimals);
    Edit5.SetText(Amount(a.Base));
    Edit6.SetText(Amount(a.Vat));
    Edit7.SetText(Amount(a.Sale));
    if (a.UnitPrice)
        Edit4.SetText(PlainNumber(*a.UnitPrice, setup_.PriceDecimals));
    Edit9.SetText(Amount(Number(Edit9)));
}

void TMag_DostFormRed::Edit9Exit() {
    if (!IsNumberText(Edit9.Text())) {
        Refuse(kNotANumberText, Edit9);
        return;
    }
    ShowSaleFromMarkup();
    // The focus moves only after the new sale value is in Edit7, because Edit7Enter remembers that
    // text as the one to compare with.
    SetActiveControl(&Edit7);
}

void TMag_DostFormRed::Edit4Exit() {
    const std::string text = core::Trim(Edit4.Text());
    if (!IsNumberText(text)) {
        Edit4.SetText("");
        Refuse(kNotANumberText, Edit4);
        return;
    }
    // The price is rounded before it is multiplied, so the sale value belongs to the price as
    // rounded: 1.23456 becomes 1.2346, and 10 pieces make 12.346 before the amount is formatted.
    const double price = RoundTo(core::ParseAmount(text), 4);
    Edit7.SetText(Amount(price * Number(Edit2)));
    SplitSaleBack();
    SetActiveControl(&BitBtn1);
}

// The backward direction, shared by Edit4Exit, Edit7Exit and Load. It reads the sale value in
// Edit7 and the warehouse value in Edit3, so both have to be set before the call. With a sale of
// 120, VAT 20 and a warehouse value of 80, the markup has to come out as 20, or BitBtn1Click
// refuses the row. The unit price in Edit4 is not changed here.
void TMag_DostFormRed::SplitSaleBack() {
    const SplitAmounts a = SplitSale(Number(Edit7), rate_, Number(Edit3), setup_.AmountDecimals);
    Edit6.SetText(Amount(a.Vat));
    Edit5.SetText(Amount(a.Base));
    Edit9.SetText(Amount(a.Markup));
    // The percent of a warehouse value of 0 is undefined: left empty.
    Edit8.SetText(a.Percent ? core::DotFloatToStr(*a.Percent) : "");
}

// Keeps both the text and its number: the text tells Edit7Exit whether anything was edited, and
// the number is what it puts back after invalid input.
void TMag_DostFormRed::Edit7Enter() {
    saleTextOnEnter_ = Edit7.Text();
    const std::string text = core::Trim(Edit7.Text());
    saleOnEnter_ = IsNumberText(text) ? core::ParseAmount(text) : 0;
}

void TMag_DostFormRed::Edit7Exit() {
    // Merely passing through the field must not split the sale back, or the typed markup and
    // percent would be replaced by ones derived from rounded amounts.
    if (Edit7.Text() == saleTextOnEnter_)
        return;
    if (!IsNumberText(Edit7.Text())) {
        Edit7.SetText(Amount(saleOnEnter_));
        // The restored text becomes the new reference, so leaving the field again without an edit
        // is accepted.
        saleTextOnEnter_ = Edit7.Text();
        Refuse("Невалидна стойност!", Edit7);
        return;
    }
    Edit7.SetText(Amount(Number(Edit7)));
    saleTextOnEnter_ = Edit7.Text();
    SplitSaleBack();
}

// LoadRow comes first, since SplitSaleBack works from the fields and the rate. The VAT, base,
// markup and percent shown are thus worked out again from the sale and warehouse values, not taken
// from the stored row.
void TMag_DostFormRed::Load(const DeliveryRowValues& row) {
    LoadRow(row, row_);
    if (row.Amount != 0)
        Edit4.SetText(PlainNumber(row.Value / row.Amount, setup_.PriceDecimals));
    SplitSaleBack();
}

// Text checks come before any arithmetic, then the balance of the amounts, then the stock. The
// row's amounts are written only after all of them pass.
void TMag_DostFormRed::BitBtn1Click() {
    if (!MaterialChosen(row_))
        return;
    for (auto [edit, missing] :
         {std::pair{&Edit2, "Липсва количество!"}, std::pair{&Edit3, "Липсва стойност!"}}) {
        if (core::Trim(edit->Text()).empty()) {
            Refuse(missing, *edit);
            return;
        }
        if (!IsNumberText(edit->Text())) {
            Refuse(kNotANumberText, *edit);
            return;
        }
    }
    for (ui::Edit* e : {&Edit9, &Edit6, &Edit7})
        if (!IsNumberText(e->Text())) {
            Refuse(kNotANumberText, *e);
            return;
        }
    // The four amounts balance to the stotinka, as the server checks them.
    const auto cents = [this](const ui::Edit& e) {
        return std::llround(RoundTo(Number(e), setup_.AmountDecimals) * 100.0);
    };
    if (cents(Edit7) != cents(Edit3) + cents(Edit9) + cents(Edit6)) {
        Refuse("Продажната стойност не е равна на стойността, надценката и ДДС! Въведете отново "
               "надценката или продажната стойност.",
               Edit7);
        return;
    }
    const double quantity = Number(Edit2);
    // The stock is a soft limit here: the user may confirm a larger quantity, whereas the return's
    // editor refuses it outright. Any answer but Yes goes back to the quantity.
    if (quantity > stockQuantity_ &&
        ui::ShowMessageDialog(
            "Количеството е по-голямо от наличното в склада! Желаете ли да продължите?",
            ui::mtConfirmation, kShopCaption, {ui::mbYes, ui::mbNo}) != ui::mrYes) {
        SetActiveControl(&Edit2);
        return;
    }
    // The amounts are rounded the same way as in the balance check, so what was compared is what
    // is stored. Price is left as LookUpMaterial set it.
    row_.Amount = quantity;
    row_.Sklad_st = RoundTo(Number(Edit3), setup_.AmountDecimals);
    row_.Nadcenka = RoundTo(Number(Edit9), setup_.AmountDecimals);
    row_.DDS = RoundTo(Number(Edit6), setup_.AmountDecimals);
    row_.Value = RoundTo(Number(Edit7), setup_.AmountDecimals);
    row_.Sm4532 = setup_.VatAccount;
    row_.RegDDS = setup_.Vat.Registered;
    SetModalResult(ui::mrOk);
}

} // namespace shop
