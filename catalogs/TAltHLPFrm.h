// The search of a material by its alternative code, its name or a price list: the matching
// materials in a grid; after OK the table MatTB stands on the chosen material (field ID).
#pragma once
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace catalogs {

// The caller sets the caption and shows it modally. "Търсене" (and Enter in edSearch) fills
// MatTB with the materials whose alternative code starts with the text, whose name holds it,
// or that are in the price list of that code, by rgKind. OK needs a row ("Няма избран
// материал!" otherwise).
class TAltHLPFrm : public ui::Form {
public:
    explicit TAltHLPFrm(ui::Component* owner);

    data::MemTable MatTB;

    ui::RadioGroup rgKind{this, "rgKind"};
    ui::Label lbSearch{this, "lbSearch"};
    ui::Edit edSearch{this, "edSearch"};
    ui::Button btnSearch{this, "btnSearch"};
    ui::DBGrid MatGrid{this, "MatGrid"};
    ui::Button OKBtn{this, "OKBtn"};
    ui::Button CancelBtn{this, "CancelBtn"};

    void btnSearchClick();
    void OKBtnClick();
    void edSearchKeyPress(ui::Component& sender, char32_t& key);
};

} // namespace catalogs
