// The transfer between shops and the shop's sales report share this window: the shop and its
// MOL, a second group with the other MOL, the total typed in "Обща сума" and, with the shop
// account kept by MOL only, the total-only panel of the MOL's balances in place of the rows.
#pragma once
#include "platform/core/DotFormat.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "shop/ReturnRowAmounts.h"
#include "shop/ShopDocumentFrame.h"

namespace ui {
class RowLayout;
}

namespace shop {

class ShopCashTotalForm : public ShopDocumentFrame {
public:
    ShopCashTotalForm(ui::Component* owner, const std::string& name, int ned,
                      std::string registerTable);

    ui::GroupBox GroupBox1{this, "GroupBox1"};
    ui::Label Label5{this, "Label5", &GroupBox1};
    ui::Edit Edit8{this, "Edit8", &GroupBox1}; // the (giving) shop
    ui::Label Label17{this, "Label17", &GroupBox1};
    ui::Label Label6{this, "Label6", &GroupBox1};
    ui::Edit Edit10{this, "Edit10", &GroupBox1}; // its MOL
    ui::Label Label18{this, "Label18", &GroupBox1};
    ui::GroupBox GroupBox2{this, "GroupBox2"};
    ui::Label Label7{this, "Label7", &GroupBox2};
    ui::Label Label8{this, "Label8", &GroupBox2};
    ui::Edit Edit1{this, "Edit1", &GroupBox2}; // the other MOL
    ui::Label Label16{this, "Label16", &GroupBox2};
    ui::Label Label4{this, "Label4"};
    ui::Edit Edit5{this, "Edit5"}; // the total
    // The total-only panel: each value after its caption.
    ui::Panel Panel1{this, "Panel1"};
    ui::Label Label30{this, "Label30", &Panel1};
    ui::Label Label10{this, "Label10", &Panel1}; // the shop total
    ui::Label Label31{this, "Label31", &Panel1};
    ui::Label Label11{this, "Label11", &Panel1}; // the markup total
    ui::Label Label32{this, "Label32", &Panel1};
    ui::Label Label14{this, "Label14", &Panel1}; // the VAT total
    ui::Label Label33{this, "Label33", &Panel1};
    ui::Label Label19{this, "Label19", &Panel1}; // the average markup percent
    ui::Label Label34{this, "Label34", &Panel1};
    ui::Label Label23{this, "Label23", &Panel1}; // the average VAT percent
    ui::Label Label35{this, "Label35", &Panel1};
    ui::Label Label24{this, "Label24", &Panel1}; // the markup sum
    ui::Label Label36{this, "Label36", &Panel1};
    ui::Label Label25{this, "Label25", &Panel1}; // the VAT sum

    void Edit10Exit();
    void Edit5Exit();
    void BitBtn3Click();
    void BitBtn4Click();

    bool TotalOnly() const { return totalOnly_; }

protected:
    // "Обща сума" on row `row`; the next free row.
    int PlaceTotal(ui::RowLayout& rows, int row);
    // The total-only panel from row `row`, `beside` (when given) next to it; the next free row.
    int PlacePanel(ui::RowLayout& rows, int row, ui::Control* beside = nullptr);
    // The shop's and the two MOLs' fields, the total and the row buttons.
    void BindTotalEvents();
    // On showing: the layout of the shop's accounts (the rows, or the total-only panel), the
    // total cleared.
    void ShowLayout();
    // The save's checks of the fields, `fields` required in that order, the total, the number,
    // the VAT period inside the VAT window and the rows.
    bool CheckTotalFields(std::initializer_list<ui::Edit*> fields);
    // The row editor on the current row (correction) or on a new one; the row written on OK.
    virtual void EditRow(bool correction) = 0;
    // The dates, the number, the shop, the two MOLs, the panel's values and the total into a
    // head record.
    template <class Head> void SetHead(Head& h) const {
        const auto plain = [](double v) { return core::DotFloatToStr(v); };
        h.SetSchDate(core::Trim(MaskEdit2.Text()))
            .SetNDoc(core::Trim(Edit2.Text()))
            .SetDocDate(core::Trim(MaskEdit1.Text()))
            .SetMag(core::Trim(Edit8.Text()))
            .SetMagName(Label17.Caption())
            .SetMol(core::Trim(Edit10.Text()))
            .SetMolName(Label18.Caption())
            .SetMolPol(core::Trim(Edit1.Text()))
            .SetMolPolName(Label16.Caption());
        h.SetLabel10Text(plain(panel_.ShopTotal))
            .SetLabel11Text(plain(panel_.MarkupTotal))
            .SetLabel14Text(plain(panel_.VatTotal))
            .SetLabel19Text(plain(panel_.MarkupPercent))
            .SetLabel23Text(plain(panel_.VatPercent))
            .SetLabel24Text(plain(panel_.MarkupSum))
            .SetLabel25Text(plain(panel_.VatSum))
            .SetRealSumText(plain(total_));
    }
    const char* RegDds() const { return RowsCarryVat() ? "Регистрирана" : "Нерегистрирана"; }

    double total_ = 0;
    TotalOnlyPanel panel_;

private:
    void BuildPanel();
    void ShowPanel();

    bool totalOnly_ = false;
    bool molChanged_ = true;
    double shopTotal_ = 0, markupTotal_ = 0, vatTotal_ = 0;
};

} // namespace shop
