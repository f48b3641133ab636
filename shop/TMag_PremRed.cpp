// The row editor of the transfer between shops.
#include "shop/TMag_PremRed.h"

#include <utility>

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KeyboardHelpers.h"
#include "ledger/AccountLookups.h"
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

constexpr const char* kNumeric = "Полето е числово!";

} // namespace

// The base class is initialised before the members, so context.Sale is still readable there; the
// context is moved into context_ only afterwards. The flag also selects the component name, so the
// two uses of the editor have different names.
TMag_PremRed::TMag_PremRed(ui::Component* owner, TransferRowContext context)
    : ShopRowEditor(owner, context.Sale ? "Mag_OTCRed" : "Mag_PremRed"),
      context_(std::move(context)) {
    BuildControls();
    OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };
    Edit1.OnExit = [this](ui::Component&) { Edit1Exit(); };
    BindPickKeys(Edit1, [this] { Edit1DblClick(); });
    Edit2.OnExit = [this](ui::Component&) { Edit2Exit(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    OnShow = [this](ui::Component&) { SetActiveControl(&Edit1); };
}

void TMag_PremRed::BuildControls() {
    SetCaption("Стока");
    // These amounts are computed from the shop's balances and the quantity. They are locked and
    // left out of the tab order, which leads from the material to the quantity and on to the
    // buttons.
    for (ui::Edit* e : {&Edit3, &Edit8, &Edit4, &Edit5, &Edit6, &Edit7}) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
    }
    PlaceStockLine(Panel1, Label10, "Наличност в магазина:", Label11, Label12, Label13);
    // The stock line stays hidden until LookUpMaterial has found a material and there are balances
    // to show.
    Panel1.SetVisible(false);

    ui::RowLayout rows(*this);
    const int row = PlaceMaterialRows(rows, "Стока", {{&Label4, 8}});
    rows.Place(Label8, "Чиста сума", Edit3, 12, row + 1);
    rows.Place(Label9, "Надценка %", Edit8, 12, row + 2);
    rows.Place(Label14, "Надценка", Edit4, 12, row, 1);
    rows.Place(Label15, "Дан. основа", Edit5, 12, row + 1, 1);
    rows.Place(Label16, "ДДС", Edit6, 12, row + 2, 1);
    rows.Place(Label17, "Продажна стойност", Edit7, 12, row + 3, 1);
    rows.PlaceButtons({&BitBtn1, &BitBtn2}, row + 4);
    SetClientWidth(rows.Width());
    SetClientHeight(rows.Height());
}

void TMag_PremRed::Edit1Exit() {
    MaterialFieldLeft(row_, "Няма такъв материал!");
}

// An unknown code returns before row_ and balances_ are touched here. For a known one the giving
// shop's levels must be resolved before the stock is read, because the balances are looked up by
// them.
bool TMag_PremRed::LookUpMaterial(const std::string& code) {
    const auto m = ReadMaterial(code, context_.Sale ? 2 : 0);
    if (!m)
        return false;
    ShowMaterial(code, *m, row_);
    row_.ShopAn = ResolveShopAnalytics(context_.Layout, context_.Shop, context_.Mol, code);
    // A transfer takes its second set of levels from the receiving shop and MOL. A sale takes the
    // account and levels from the material's own account and scheme, and if the material has no
    // account, this step sets neither.
    if (!context_.Sale) {
        row_.An = ResolveShopAnalytics(context_.Layout, context_.ShopPol, context_.MolPol, code);
    } else if (!m->Account.empty()) {
        const RowPostingAccount p =
            ResolveRowPostingAccount(m->Account, m->Scheme, context_.Shop, code);
        row_.Smetka = p.Smetka;
        row_.An = p.An;
    }
    // The VAT state depends on the accounting date and the firm's registration dates. It is
    // settled before the stock is read, since the balances are shown with or without VAT
    // accordingly, and it is stored with the row at the end.
    rowVat_ = VatApplies(setup_.Vat.Registered, context_.AccountingDate, setup_.Vat.RegisteredOn,
                         setup_.Vat.DeregisteredOn);
    // The balances are kept, because Edit2Exit works out the amounts from them each time the
    // quantity changes.
    balances_ = ShowShopStock(context_.AccountingDate, row_.ShopAn, rowVat_, Label11, Label13);
    Panel1.SetVisible(true);
    return true;
}

// The amounts are worked out again from the balances held by the editor, so a corrected row can
// show other values than it was stored with.
void TMag_PremRed::Load(const TransferRowValues& row) {
    LoadRow(row, row_);
    Edit2Exit();
}

void TMag_PremRed::Edit1DblClick() {
    if (!PickDealMaterial(Edit1))
        return;
    // Setting the text by code does not replace leaving the field, so the lookup is run here
    // before the focus moves to the quantity.
    Edit1Exit();
    SetActiveControl(&Edit2);
}

// An empty quantity is accepted silently, so that the user can leave the field; BitBtn1Click
// refuses it later. A valid one is rewritten with the set number of decimals, and the amounts
// follow from it and the balances.
void TMag_PremRed::Edit2Exit() {
    const std::string text = core::Trim(Edit2.Text());
    if (text.empty())
        return;
    if (!IsNumberText(text)) {
        Refuse(kNumeric, Edit2);
        return;
    }
    const double quantity = core::ParseAmount(text);
    Edit2.SetText(PlainNumber(quantity, setup_.QuantityDecimals));
    ShowReturnAmounts(ReturnFromBalances(balances_, quantity));
}

void TMag_PremRed::BitBtn1Click() {
    // The result is cleared first and set to OK only at the very end, so each refusal in between
    // leaves the dialog open with the focus on the field concerned.
    SetModalResult(ui::mrNone);
    if (row_.MatDesc.empty()) {
        Refuse("Няма такъв материал!", Edit1);
        return;
    }
    if (core::Trim(Edit2.Text()).empty()) {
        Refuse("Липсва количество!", Edit2);
        return;
    }
    if (!IsNumberText(Edit2.Text())) {
        Refuse(kNumeric, Edit2);
        return;
    }
    const double quantity = core::ParseAmount(core::Trim(Edit2.Text()));
    // Refuses zero and negative quantities, which also keeps the division for the price below from
    // dividing by zero.
    if (quantity <= 0) {
        Refuse("Липсва количество!", Edit2);
        return;
    }
    // A material the giving shop holds none of has no sale value to move.
    if (balances_.ShopQty <= 0) {
        Refuse("Няма наличност в магазина за този материал!", Edit1);
        return;
    }
    // The amounts are refreshed from the quantity just read, because the button may be reached
    // without the field's exit handler having run for the last text.
    Edit2Exit();
    const auto number = [](const ui::Edit& e) {
        return core::ParseAmountDef(core::Trim(e.Text()), 0);
    };
    // Value, VAT and markup are rounded separately, and the net is their remainder. With two
    // decimals, 10.00 less VAT 1.67 and markup 2.50 leaves 5.83.
    row_.Amount = quantity;
    row_.Value = RoundTo(number(Edit7), setup_.AmountDecimals);
    row_.DDS = RoundTo(number(Edit6), setup_.AmountDecimals);
    row_.Nadcenka = RoundTo(number(Edit4), setup_.AmountDecimals);
    // The net value takes what is left, so that the row balances to the stotinka.
    row_.Sklad_st = RoundTo(row_.Value - row_.DDS - row_.Nadcenka, setup_.AmountDecimals);
    // The price is derived from the rounded value and always has two decimals, whatever the amount
    // setting: 10.00 for 3 units gives 3.33. Multiplying it back gives 9.99, so Value is the
    // figure to rely on.
    row_.Price = RoundTo(row_.Value / quantity, 2);
    row_.Sm4532 = setup_.VatAccount;
    row_.RegDDS = rowVat_;
    SetModalResult(ui::mrOk);
}

} // namespace shop
