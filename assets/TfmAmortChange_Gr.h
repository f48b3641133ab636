// The change of the depreciation rate of every asset of a tax group from a year on. The group's
// assets are read by one joined SELECT into the window's own table, which no other window sees.
#pragma once
#include <string>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace assets {

class TfmAmortChange_Gr : public ui::Form {
public:
    explicit TfmAmortChange_Gr(ui::Component* owner);
    ~TfmAmortChange_Gr() override;

    ui::Label lbYear{this, "lbYear"};
    ui::Edit seYear{this, "seYear"};
    ui::Label lbGroup{this, "lbGroup"};
    ui::Edit edGroup{this, "edGroup"};
    ui::Label GroupName{this, "GroupName"};
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Label lbNewRate{this, "lbNewRate"};
    ui::Edit edNewRate{this, "edNewRate"};
    ui::Button btnSave{this, "btnSave"};
    ui::Button btnExit{this, "btnExit"};

    // The group's assets with their rates and the calculated Proc, Ost_Pr and Ost_God.
    data::MemTable AmortChange_Gr;

    void FormCreate();
    // The group of the year and its assets.
    void LoadGroup();
    void edGroupDblClick();
    void edNewRateExit();
    void btnSaveClick();
    int WorkYear() const;

private:
    void Recalculate();
};

} // namespace assets
