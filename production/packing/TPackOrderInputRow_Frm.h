// The line dialog of the packing order "Избор на продукт": the customer, the customer's order
// whose one open line fills the product, the quantity turned into reels, the maximum on a pallet
// and the pallets, the packaging article and its packing recipe.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace production {

class TPackOrderInputRow_Frm : public ui::Form {
public:
    explicit TPackOrderInputRow_Frm(ui::Component* owner);

    ui::Label CustIdC{this, "CustIdC"};
    ui::Edit CustId_ed{this, "CustId_ed"};
    ui::Label CustName{this, "CustName"};
    ui::Label ZNumC{this, "ZNumC"};
    ui::Edit ZNum{this, "ZNum"};
    ui::Label ZInfo{this, "ZInfo"};
    ui::Label MatIDC{this, "MatIDC"};
    ui::Edit MatID_ed{this, "MatID_ed"};
    ui::Label MatName{this, "MatName"};
    ui::Label BBCountC{this, "BBCountC"};
    ui::Edit BBCount_ed{this, "BBCount_ed"};
    ui::Label MaxOnPaletC{this, "MaxOnPaletC"};
    ui::Edit MaxOnPalet{this, "MaxOnPalet"};
    ui::Label PaletCountC{this, "PaletCountC"};
    ui::Edit PaletCount{this, "PaletCount"};
    ui::Label PackIDC{this, "PackIDC"};
    ui::Edit PackID_ed{this, "PackID_ed"};
    ui::Label PackName{this, "PackName"};
    ui::Label RecNumC{this, "RecNumC"};
    ui::Edit RecNum{this, "RecNum"};
    ui::Label RecName{this, "RecName"};
    ui::Button OKBtn{this, "OKBtn"};
    ui::Button CancelBtn{this, "CancelBtn"};

    // The order's date and its delivery date, as shown.
    std::string ZDate, DDate;

    void CustId_edDblClick();
    bool CustId_edExit();
    void ZNumDblClick();
    // The order checked and, when it changed, its one open line taken into the product, the
    // quantity and the packaging article.
    bool ZNumExit();
    // The product checked; a quantity of a "T" or "V" product turned into reels once per product.
    bool MatID_edExit();
    bool BBCount_edExit();
    bool MaxOnPaletExit();
    void PackID_edDblClick();
    bool PackID_edExit();
    void RecNumDblClick();
    bool RecNumExit();
    // Every field checked in order; closes with OK when all pass.
    bool OKBtnClick();

private:
    bool Refuse(ui::Edit& field, const std::string& text, bool clear = false);
    void Recount();
    std::string loadedOrder_, convertedProduct_;
};

} // namespace production
