// The price-change document window (feature 1/703/605): the date and number, the grid of the
// new prices and its buttons. Only closing does anything yet: its lines have no table.
#pragma once
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace warehouse {

class TChangePrice_Frm : public ui::Form {
public:
    explicit TChangePrice_Frm(ui::Component* owner);
    ~TChangePrice_Frm() override;

    ui::Panel Panel1{this, "Panel1"};
    ui::Label Label1{this, "Label1", &Panel1};
    ui::MaskEdit MaskEdit1{this, "MaskEdit1", &Panel1};
    ui::Label Label2{this, "Label2", &Panel1};
    ui::Edit Edit1{this, "Edit1", &Panel1};
    ui::BitBtn BitBtn3{this, "BitBtn3", &Panel1};
    ui::BitBtn BitBtn7{this, "BitBtn7", &Panel1};
    ui::BitBtn BitBtn8{this, "BitBtn8", &Panel1};
    data::MemTable Table1;
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Panel Panel2{this, "Panel2"};
    ui::BitBtn BitBtn1{this, "BitBtn1", &Panel2};
    ui::BitBtn BitBtn2{this, "BitBtn2", &Panel2};
    ui::BitBtn BitBtn4{this, "BitBtn4", &Panel2};
    ui::BitBtn BitBtn5{this, "BitBtn5", &Panel2};
    ui::BitBtn BitBtn6{this, "BitBtn6", &Panel2};
};

// Registers the window under its feature target.
void RegisterPriceChangeWindow();

} // namespace warehouse
