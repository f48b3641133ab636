// The exclusions window "Изключения": the assets and the work units that the monthly
// depreciation leaves out, each beside the ones it does not. A move is written at once.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace assets {

class TfmDA_Izkl : public ui::Form {
public:
    explicit TfmDA_Izkl(ui::Component* owner);
    ~TfmDA_Izkl() override;

    ui::GroupBox gbInv{this, "gbInv"};
    ui::Label lbInvLeft{this, "lbInvLeft", &gbInv};
    ui::Label lbInvRight{this, "lbInvRight", &gbInv};
    ui::DBGrid grInv{this, "grInv", &gbInv};
    ui::DBGrid grInvIzkl{this, "grInvIzkl", &gbInv};
    ui::Button btnInvToIzkl{this, "btnInvToIzkl", &gbInv};
    ui::Button btnInvFromIzkl{this, "btnInvFromIzkl", &gbInv};
    ui::GroupBox gbZv{this, "gbZv"};
    ui::Label lbZvLeft{this, "lbZvLeft", &gbZv};
    ui::Label lbZvRight{this, "lbZvRight", &gbZv};
    ui::DBGrid grZv{this, "grZv", &gbZv};
    ui::DBGrid grZvIzkl{this, "grZvIzkl", &gbZv};
    ui::Button btnZvToIzkl{this, "btnZvToIzkl", &gbZv};
    ui::Button btnZvFromIzkl{this, "btnZvFromIzkl", &gbZv};
    ui::Button OKBtn{this, "OKBtn"};

    // The lists: assets and units not excluded, and the excluded ones.
    std::unique_ptr<data::MemTable> DA_INV_TMP, DA_Izkl, DA_ZV_TMP, DA_ZvenaIzkl;

    void FormCreate();
    // Moves the selected rows (the current one when none is selected) of a list to the other.
    void MoveInv(bool exclude);
    void MoveZv(bool exclude);

private:
    void Reload();
    void Move(int kind, bool exclude, ui::DBGrid& from);
};

} // namespace assets
