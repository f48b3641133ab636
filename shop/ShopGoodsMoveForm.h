// The delivery into a shop and the return from it share this window: the giving and the
// receiving groups (a warehouse or a shop, each with its MOL), the material kind, the row buttons
// and the row lines sent with the shop's accounts; each document names its sides and adds its
// own fields, checks and records.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/Controls.h"
#include "shop/ShopDocumentFrame.h"

namespace data {
class MemTable;
}
namespace ui {
class RowLayout;
}

namespace shop {

// The place each side of the move names, and its catalogue.
struct GoodsMoveSides {
    const char* Giving;
    ShopCatalogue GivingCatalogue;
    const char* Receiving;
    ShopCatalogue ReceivingCatalogue;
};

class ShopGoodsMoveForm : public ShopDocumentFrame {
public:
    ShopGoodsMoveForm(ui::Component* owner, const std::string& name, int ned,
                      std::string registerTable, GoodsMoveSides sides);

    ui::GroupBox GroupBox1{this, "GroupBox1"}; // "Предал"
    ui::Label Label5{this, "Label5", &GroupBox1};
    ui::Edit Edit3{this, "Edit3", &GroupBox1}; // the giving warehouse or shop
    ui::Label Label15{this, "Label15", &GroupBox1};
    ui::Label Label6{this, "Label6", &GroupBox1};
    ui::Edit Edit1{this, "Edit1", &GroupBox1}; // the giving MOL
    ui::Label Label16{this, "Label16", &GroupBox1};
    ui::GroupBox GroupBox2{this, "GroupBox2"}; // "Получил"
    ui::Label Label7{this, "Label7", &GroupBox2};
    ui::Edit Edit8{this, "Edit8", &GroupBox2}; // the receiving shop or warehouse
    ui::Label Label17{this, "Label17", &GroupBox2};
    ui::Label Label8{this, "Label8", &GroupBox2};
    ui::Edit Edit10{this, "Edit10", &GroupBox2}; // the receiving MOL
    ui::Label Label18{this, "Label18", &GroupBox2};
    ui::RadioGroup matOrStok{this, "matOrStok"};

    void BitBtn3Click();
    void BitBtn5Click();
    void BitBtn4Click();

protected:
    // The header, the rows `between` places (from the row given, returning the next free one),
    // the two groups, the material kind, the grid and the buttons.
    void BuildMoveControls(const std::function<int(ui::RowLayout&, int)>& between = nullptr);
    // The four catalogue fields and the row buttons.
    void BindMoveEvents();
    bool Products() const { return matOrStok.ItemIndex() == 1; }
    const char* MatKindText() const { return Products() ? "Готова продукция" : "Стокa"; }
    // The row editor on the current row (correction) or on a new one; the row written on OK.
    virtual void EditRow(bool correction) = 0;

private:
    GoodsMoveSides sides_;
};

} // namespace shop
