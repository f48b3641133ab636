// The row editor of the return from a shop to a warehouse.
#include "shop/TMag_BackFormRed.h"

#include <utility>

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KeyboardHelpers.h"
#include "ledger/AccountLookups.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/RowLayout.h"
#include "shop/DeliveryRowAmounts.h"
#include "shop/ReturnRowAmounts.h"
#include "shop/RowEditorSetup.h"
#include "shop/ShopMaterialLookups.h"
#include "shop/ShopVatState.h"
#include "shop/ShopWindowParts.h"
#include "shop/posting/ShopAnalytics.h"

namespace shop {

namespace {

constexpr const char* kWrongType = "Невалиден тип на данните!";

} // namespace

// The order matters. BuildControls locks the amount fields, so the total-only layout can unlock
// its three only afterwards. rowVat_ has to be known before ReadBalances, which passes it on. In
// that layout the balances are read once, here, with an empty material; in the others
// LookUpMaterial reads them for the chosen material.
TMag_BackFormRed::TMag_BackFormRed(ui::Component* owner, ReturnRowContext context)
    : ShopRowEditor(owner, "Mag_BackFormRed"), context_(std::move(context)) {
    BuildControls();
    BindEvents();
    if (TotalOnly()) {
        rowVat_ = VatApplies(setup_.Vat.Registered, context_.AccountingDate,
                             setup_.Vat.RegisteredOn, setup_.Vat.DeregisteredOn);
        ReadBalances("");
        Label10.SetCaption("Обща наличност в магазина");
        for (ui::Edit* e : {&Edit9, &Edit8, &Edit4})
            e->SetReadOnly(false);
        Panel1.SetVisible(true);
    }
    OnShow = [this](ui::Component&) { FormShow(); };
}

void TMag_BackFormRed::BuildControls() {
    SetCaption(context_.KindText);
    // Locked by default, since the amounts normally come from the balances. The constructor
    // reopens Edit9, Edit8 and Edit4 for the total-only layout.
    for (ui::Edit* e : {&Edit9, &Edit7, &Edit5, &Edit6, &Edit8, &Edit4, &Edit3})
        e->SetReadOnly(true);

    PlaceStockLine(Panel1, Label10, "Наличност в магазина:", Label11, Label12, Label13);

    ui::RowLayout rows(*this);
    const int row = PlaceMaterialRows(rows, context_.KindText, {{&Label4, 8}});
    rows.Place(Label17, "Продажна ед.цена", Edit9, 12, row + 1);
    rows.Place(Label18, "Стойност", Edit7, 12, row + 2);
    rows.Place(Label15, "Дан. основа", Edit5, 12, row + 3);
    rows.Place(Label16, "ДДС", Edit6, 12, row, 1);
    rows.Place(Label9, "Надценка %", Edit8, 12, row + 1, 1);
    rows.Place(Label14, "Надценка", Edit4, 12, row + 2, 1);
    rows.Place(Label8, "Складова стойност", Edit3, 12, row + 3, 1);
    rows.PlaceButtons({&BitBtn1, &BitBtn2}, row + 4);
    ui::ArrangeTabOrder({&Edit1, &Edit2, &Edit9, &Edit8, &Edit4, &BitBtn1, &Edit7, &Edit5, &Edit6,
                         &Edit3, &BitBtn2});
    SetClientWidth(rows.Width());
    SetClientHeight(rows.Height());
}

void TMag_BackFormRed::BindEvents() {
    OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };
    Edit1.OnExit = [this](ui::Component&) { Edit1Exit(); };
    BindPickKeys(Edit1, [this] { Edit1DblClick(); });
    Edit2.OnExit = [this](ui::Component&) { Edit2Exit(); };
    Edit9.OnExit = [this](ui::Component&) { Edit9Exit(); };
    Edit8.OnExit = [this](ui::Component&) { Edit8Exit(); };
    Edit4.OnExit = [this](ui::Component&) { Edit4Exit(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
}

// Load runs before the form is shown, so a corrected row already has its description here and its
// stock panel appears at once. A new row starts with the panel hidden and the focus on the
// material.
void TMag_BackFormRed::FormShow() {
    if (!TotalOnly())
        Panel1.SetVisible(!row_.MatDesc.empty());
    if (core::Trim(Edit1.Text()).empty())
        SetActiveControl(&Edit1);
}

// Resolves the shop's levels into row_.ShopAn and reads the balances for exactly those levels, so
// the stored row names the same analytics its amounts were derived from. Edit2Exit and
// BitBtn1Click work from the balances_ left here.
void TMag_BackFormRed::ReadBalances(const std::string& material) {
    row_.ShopAn = ResolveShopAnalytics(context_.Layout, context_.Shop, context_.ShopMol, material);
    balances_ = ShowShopStock(context_.AccountingDate, row_.ShopAn, rowVat_, Label11, Label13);
}

// Returns false for an unknown code before touching the row. Otherwise it fills the row's material
// and account, then the VAT state, then the balances; that order is needed because ReadBalances
// uses rowVat_.
bool TMag_BackFormRed::LookUpMaterial(const std::string& code) {
    // The goods' account and scheme serve both material kinds.
    const auto m = ReadMaterial(code, 0);
    if (!m)
        return false;
    ShowMaterial(code, *m, row_);
    materialGroup_ = m->Group;
    // Without a scheme code the levels are asked, as the delivery's editor does.
    if (!m->Account.empty()) {
        const RowPostingAccount p =
            ResolveRowPostingAccount(m->Account, m->Scheme, context_.Warehouse, code);
        row_.Smetka = p.Smetka;
        row_.An = p.An;
    }
    rowVat_ = VatApplies(setup_.Vat.Registered, context_.AccountingDate, setup_.Vat.RegisteredOn,
                         setup_.Vat.DeregisteredOn);
    // A rate of 0 stands for no VAT on the accounting date, so the price split in Edit9Exit needs
    // no separate case.
    rate_ = rowVat_ ? m->Rate : 0;
    if (!TotalOnly()) {
        ReadBalances(code);
        Panel1.SetVisible(true);
    }
    return true;
}

void TMag_BackFormRed::Edit1Exit() {
    // The total-only layout keeps its panel of the shop's totals.
    MaterialFieldLeft(row_, "Липсва в картотеката!", !TotalOnly());
}

void TMag_BackFormRed::Edit1DblClick() {
    std::string res;
    common::ShowHelpList(core::Trim(Edit1.Text()), "DBKart", "mat", "Id", "Text_Text", "", "", "",
                         4, 702, 755, "755. Картотека - Материални ресурси", "", 320, res);
    if (res.empty())
        return;
    // Setting the text is not leaving the field, so the exit handler is called directly to look
    // the picked material up.
    Edit1.SetText(res);
    Edit1Exit();
    SetActiveControl(&Edit2);
}

// Outside the total-only layout the quantity settles everything: the amounts come from the
// balances and the focus goes straight to the OK button. In the total-only layout it only proposes
// a markup percent or a sale price, which the user then confirms field by field. An empty quantity
// is let through here and refused by BitBtn1Click.
void TMag_BackFormRed::Edit2Exit() {
    const std::string text = core::Trim(Edit2.Text());
    if (text.empty())
        return;
    if (!IsNumberText(text)) {
        Refuse(kWrongType, Edit2);
        return;
    }
    const double quantity = core::ParseAmount(text);
    Edit2.SetText(PlainNumber(quantity, setup_.QuantityDecimals));
    if (!TotalOnly()) {
        const ReturnAmounts a = ReturnFromBalances(balances_, quantity);
        ShowReturnAmounts(a);
        // The unit price is derived back from the sale amount: 30 for a quantity of 4 shows 7.5. A
        // quantity of 0 leaves it empty instead of dividing.
        Edit9.SetText(quantity != 0 ? PlainNumber(a.Sale / quantity, setup_.PriceDecimals) : "");
        SetActiveControl(&BitBtn1);
        return;
    }
    // The material's own markup row wins, and the group's is read only when the material has none.
    // A material row with Procent 0 and Suma 12.5 therefore still shuts the group out: Edit8 gets
    // the shop's average percent and Edit9 gets 12.5.
    const auto material = ReadMarkupRow("mag_procenti", "Stoka", row_.MatNo);
    const auto group =
        material ? std::nullopt : ReadMarkupRow("mag_Gr_Stoki", "Gr", materialGroup_);
    const MarkupRow chosen = material ? *material : group.value_or(MarkupRow{});
    if (chosen.Procent != 0) {
        Edit8.SetText(core::DotFloatToStr(chosen.Procent));
        return;
    }
    Edit8.SetText(Amount(AverageMarkupPercent(balances_)));
    if (chosen.Suma != 0) {
        Edit9.SetText(PlainNumber(chosen.Suma, setup_.PriceDecimals));
        SetActiveControl(&Edit9);
    }
}

// First step of the total-only chain: price and quantity give the base, VAT and sale value.
// Edit8Exit then takes the markup from the base, and Edit4Exit the warehouse value from the rest.
// Each step moves the focus to the next, because each reads what the previous one wrote.
void TMag_BackFormRed::Edit9Exit() {
    if (!TotalOnly())
        return;
    if (!IsNumberText(Edit9.Text())) {
        Refuse(kWrongType, Edit9);
        return;
    }
    const PriceSplit s = SplitSalePrice(Number(Edit9), Number(Edit2), rate_);
    Edit5.SetText(Amount(s.Base));
    Edit6.SetText(Amount(s.Vat));
    Edit7.SetText(Amount(s.Sale));
    SetActiveControl(&Edit8);
}

void TMag_BackFormRed::Edit8Exit() {
    if (!TotalOnly())
        return;
    if (!IsNumberText(Edit8.Text())) {
        Refuse(kWrongType, Edit8);
        return;
    }
    Edit4.SetText(Amount(MarkupWithin(Number(Edit5), Number(Edit8))));
    SetActiveControl(&Edit4);
}

void TMag_BackFormRed::Edit4Exit() {
    if (!TotalOnly())
        return;
    if (!IsNumberText(Edit4.Text())) {
        Refuse(kWrongType, Edit4);
        return;
    }
    // What remains of the sale value after VAT and markup: 120 - 20 - 25 shows 75. This is for
    // display; BitBtn1Click works the stored value out again from the same three fields.
    Edit3.SetText(Amount(Number(Edit7) - Number(Edit6) - Number(Edit4)));
    SetActiveControl(&BitBtn1);
}

// The base and the unit price are not taken from stored fields but derived: a value of 120 with
// VAT 20 and a quantity of 10 shows a base of 100 and a price of 12. A quantity of 0 leaves the
// price as it was.
void TMag_BackFormRed::Load(const ReturnRowValues& row) {
    LoadRow(row, row_);
    Edit6.SetText(Amount(row.DDS));
    Edit4.SetText(Amount(row.Nadcenka));
    Edit5.SetText(Amount(row.Value - row.DDS));
    if (row.Amount != 0)
        Edit9.SetText(PlainNumber(row.Value / row.Amount, setup_.PriceDecimals));
}

// Checks everything before it writes any amount, so a refusal leaves the row's amounts as they
// were and the dialog open. The modal result comes last, as the sign that Row() can be taken.
void TMag_BackFormRed::BitBtn1Click() {
    if (!MaterialChosen(row_))
        return;
    if (core::Trim(Edit2.Text()).empty()) {
        Refuse("Не е въведено количество!", Edit2);
        return;
    }
    for (ui::Edit* e : {&Edit2, &Edit7, &Edit6, &Edit4})
        if (!IsNumberText(e->Text())) {
            Refuse(kWrongType, *e);
            return;
        }
    const double quantity = Number(Edit2);
    if (quantity <= 0) {
        Refuse("Не е въведено количество!", Edit2);
        return;
    }
    // Outside the total-only layout the shop's stock of the material bounds the return.
    if (!TotalOnly() && balances_.ShopQty <= 0) {
        Refuse("Няма наличност в магазина за този материал!", Edit1);
        return;
    }
    if (!TotalOnly() && quantity > balances_.ShopQty) {
        Refuse("Количеството е по-голямо от наличното в магазина!", Edit2);
        return;
    }
    // Each amount is rounded before the warehouse value is taken from them, so 120 with VAT 20 and
    // markup 25 stores exactly 75. The quantity is above 0 by now, which keeps the price division
    // defined.
    row_.Amount = quantity;
    row_.Value = RoundTo(Number(Edit7), setup_.AmountDecimals);
    row_.DDS = RoundTo(Number(Edit6), setup_.AmountDecimals);
    row_.Nadcenka = RoundTo(Number(Edit4), setup_.AmountDecimals);
    // The warehouse value takes what is left, so that the row balances to the stotinka.
    row_.Sklad_st = RoundTo(row_.Value - row_.DDS - row_.Nadcenka, setup_.AmountDecimals);
    row_.Price = RoundTo(row_.Value / quantity, setup_.PriceDecimals);
    row_.Sm4532 = setup_.VatAccount;
    row_.RegDDS = rowVat_;
    SetModalResult(ui::mrOk);
}

} // namespace shop
