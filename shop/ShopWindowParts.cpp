// The parts the shop windows share.
#include "shop/ShopWindowParts.h"

#include <utility>

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "platform/core/Format.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "shop/ShopMaterialLookups.h"

namespace shop {

// Holds the small pieces the shop windows are built from: the refusal message, the pick keys, the
// party groups, the OK and cancel pair and the stock line. The placing functions size each box to
// its contents, and the layouts around them count rows from that height, so a box must be filled
// before it is placed. `ShowShopStock` both fills the labels and returns the figures for later
// calculation.
bool RefuseOn(ui::Form& form, const std::string& text, ui::Control& focus) {
    ui::ShowMessageDialog(text, ui::mtWarning, kShopCaption, {ui::mbOK});
    form.SetActiveControl(&focus);
    return false;
}

void BindPickKeys(ui::Edit& field, std::function<void()> pick, std::function<void()> second) {
    // This handler copies `pick` and must be set first, since the next one moves it away.
    field.OnDblClick = [pick](ui::Component&) { pick(); };
    field.OnKeyUp = [pick = std::move(pick), second = std::move(second)](ui::Component&, int& key,
                                                                         ui::ShiftState) {
        // Both keys are tested before `key` is zeroed, as it is a reference. Without a `second`
        // action F9 does nothing but is still consumed.
        const bool f10 = key == ui::VK_F10, f9 = key == ui::VK_F9 && second;
        key = 0; // every key released in a lookup field stays there
        if (f10)
            pick();
        else if (f9)
            second();
    };
}

void PlaceParty(ui::GroupBox& box, const char* caption, const PartyRow& place,
                const PartyRow& mol) {
    box.SetCaption(caption);
    ui::RowLayout rows(box, 20);
    rows.Place(*place.Caption, place.Text, {{place.Field, 8}, {place.Name, 30}}, 0);
    rows.Place(*mol.Caption, mol.Text, {{mol.Field, 8}, {mol.Name, 30}}, 1);
    rows.SizeToFit(box);
}

int PlaceParties(ui::RowLayout& rows, int row, ui::GroupBox& giving, ui::GroupBox& receiving) {
    // The height of the giving group alone sets the rows for both, so the two should be equally
    // high, as two `PlaceParty` rows make them. From row 3, groups two rows high return 5.
    const int groupRows = rows.RowsFor(giving.Height());
    rows.PlaceFree({{&giving, ui::RowLayout::kOwnSize}, {&receiving, ui::RowLayout::kOwnSize}}, row,
                   0, groupRows);
    return row + groupRows;
}

// Only the cancel button gets a modal result here; OK is left without one, so that the editor can
// check the row first.
void SetOkCancel(ui::Button& ok, ui::Button& cancel) {
    ok.SetCaption("ОК");
    cancel.SetCaption("Отказ");
    cancel.SetCancel(true);
    cancel.SetModalResult(ui::mrCancel);
}

void PlaceStockLine(ui::Panel& panel, ui::Label& caption, const std::string& text,
                    ui::Label& quantity, ui::Label& valueCaption, ui::Label& value) {
    ui::RowLayout stock(panel, 4);
    valueCaption.SetCaption("Стойност     :");
    stock.Place(caption, text, {{&quantity, 12}, {&valueCaption}, {&value, 14}}, 0);
    // The panel gets its height here, which `PlaceMaterialRows` later turns into a number of rows.
    stock.SizeToFit(panel);
}

ShopBalanceFigures ShowShopStock(core::DateTime accounting, const ShopLevels& levels, bool vat,
                                 ui::Label& quantity, ui::Label& value) {
    ShopBalanceFigures b = FetchShopBalances(accounting, levels);
    // Only the VAT figures are dropped; the quantity and value shown stay as the server gave them,
    // and are 0 if it refused.
    if (!vat)
        b.VatValue = b.VatQty = 0;
    const common::ClientSession& s = common::CurrentSession();
    quantity.SetCaption(core::FormatFloat(s.QuantityMask, b.ShopQty));
    value.SetCaption(core::FormatFloat(s.AmountMask, b.ShopValue));
    return b;
}

bool PickDealMaterial(ui::Edit& field) {
    std::string res;
    common::ShowHelpList(core::Trim(field.Text()), "DBKart", "mat", "Id", "Text_Text", "", "", "",
                         999, 999, 999, "874. Сделки по ЗДДС", "", 320, res);
    // An empty result means nothing was picked, and the typed code stays in the field.
    if (res.empty())
        return false;
    field.SetText(res);
    return true;
}

} // namespace shop
