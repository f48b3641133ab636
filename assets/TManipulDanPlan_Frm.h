// The tax depreciation plan of a year (DA_DanPlan): its rows in an editable grid, the year
// chosen between 2003 and the year after the current one, saved as a whole for the year.
#pragma once
#include <memory>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace assets {

class TManipulDanPlan_Frm : public ui::Form {
public:
    explicit TManipulDanPlan_Frm(ui::Component* owner);
    ~TManipulDanPlan_Frm() override;

    ui::Label lbYear{this, "lbYear"};
    ui::Edit edYear{this, "edYear"};
    ui::Button btnUp{this, "btnUp"};
    ui::Button btnDown{this, "btnDown"};
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Button btnSave{this, "btnSave"};
    ui::Button btnExit{this, "btnExit"};

    std::unique_ptr<data::MemTable> DA_DanPlan;

    void FormCreate();
    // The year's rows, read again.
    void LoadYear();
    void btnSaveClick();
    int Year() const { return year_; }
    void SetYear(int year);
    static int MaxYear();

private:
    int year_ = 0;
};

} // namespace assets
