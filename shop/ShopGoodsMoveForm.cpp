// The window the delivery into a shop and the return from it share.
#include "shop/ShopGoodsMoveForm.h"

#include <utility>

#include "platform/data/MemTable.h"
#include "platform/ui/RowLayout.h"
#include "shop/ShopWindowParts.h"

namespace shop {

// Lays out and wires the window in which one side hands goods over and the other receives them.
// The two sides come from `sides_`, which supplies both the captions and the catalogues, so one
// layout serves either direction. `BuildMoveControls` threads a running row number through the
// placing steps, and `BindMoveEvents` ties fields and buttons to their handlers. The row buttons
// end in the derived class's `EditRow` or delete the grid's current row.
ShopGoodsMoveForm::ShopGoodsMoveForm(ui::Component* owner, const std::string& name, int ned,
                                     std::string registerTable, GoodsMoveSides sides)
    : ShopDocumentFrame(owner, name, ned, std::move(registerTable)), sides_(sides) {
    givingWarehouse_ = &Edit3;
}

void ShopGoodsMoveForm::BuildMoveControls(const std::function<int(ui::RowLayout&, int)>& between) {
    // The order of the items is fixed: `Products()` tests for index 1, the second line of this
    // text.
    matOrStok.Items().SetText("Стокa\nГотова продукция");
    matOrStok.SetItemIndex(0);
    matOrStok.SetColumns(2);
    PlaceParty(GroupBox1, "Предал", {&Label5, sides_.Giving, &Edit3, &Label15},
               {&Label6, "МОЛ", &Edit1, &Label16});
    PlaceParty(GroupBox2, "Получил", {&Label7, sides_.Receiving, &Edit8, &Label17},
               {&Label8, "МОЛ", &Edit10, &Label18});

    ui::RowLayout rows(*this);
    int row = PlaceHeader(rows);
    if (between)
        row = between(rows, row);
    row = PlaceParties(rows, row, GroupBox1, GroupBox2);
    rows.PlaceFree({{&matOrStok, 40}}, row++);
    PlaceRowsAndButtons(rows, row);
    // The size is taken last, once every control is placed, so that the width and height cover
    // them all.
    SetClientWidth(rows.Width());
    SetClientHeight(rows.Height());
}

void ShopGoodsMoveForm::BindMoveEvents() {
    BindCatalogueField(Edit3, Label15, sides_.GivingCatalogue);
    BindCatalogueField(Edit1, Label16, ShopCatalogue::Mol);
    BindCatalogueField(Edit8, Label17, sides_.ReceivingCatalogue);
    BindCatalogueField(Edit10, Label18, ShopCatalogue::Mol);
    BitBtn3.OnClick = [this](ui::Component&) { BitBtn3Click(); };
    BitBtn5.OnClick = [this](ui::Component&) { BitBtn5Click(); };
    BitBtn4.OnClick = [this](ui::Component&) { BitBtn4Click(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    DBGrid1.OnDblClick = [this](ui::Component&) { BitBtn5Click(); };
}

void ShopGoodsMoveForm::BitBtn3Click() {
    EditRow(false);
}

void ShopGoodsMoveForm::BitBtn5Click() {
    EditRow(true);
}

void ShopGoodsMoveForm::BitBtn4Click() {
    // An empty grid has no row to delete; the totals are shown again either way.
    if (!Rows().IsEmpty())
        Rows().Delete();
    ShowTotals();
}

} // namespace shop
