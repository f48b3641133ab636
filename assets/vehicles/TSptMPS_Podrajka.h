// The maintenance due report (3/910/9102): the latest record of every fee or service kind of
// every vehicle, or only what has fallen due by a date or falls due within a mileage.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace assets {

// A tolerance as typed: a whole number of km, 0 or more; nothing when it is not one.
std::optional<int> ReadTolerance(const std::string& text);

class TSptMPS_Podrajka : public ui::Form {
public:
    explicit TSptMPS_Podrajka(ui::Component* owner);
    ~TSptMPS_Podrajka() override;

    ui::Label lbBdate{this, "lbBdate"};
    ui::MaskEdit Bdate{this, "Bdate"};
    ui::Label lbPlus{this, "lbPlus"};
    ui::Edit Edit1{this, "Edit1"};
    ui::Label lbKm{this, "lbKm"};
    ui::Label lbEdit2{this, "lbEdit2"};
    ui::Edit Edit2{this, "Edit2"};
    ui::Label LB_Edit2{this, "LB_Edit2"};
    ui::Label lbEdit3{this, "lbEdit3"};
    ui::Edit Edit3{this, "Edit3"};
    ui::Label LB_Edit3{this, "LB_Edit3"};
    ui::Label lbEdit4{this, "lbEdit4"};
    ui::Edit Edit4{this, "Edit4"};
    ui::Label LB_Edit4{this, "LB_Edit4"};
    ui::CheckBox CheckBox1{this, "CheckBox1"};
    ui::Button BitBtnSpr{this, "BitBtnSpr"};
    ui::DBGrid DBGrid1{this, "DBGrid1"};

    void BitBtnSprClick();
    // The rows shown; nullptr while the grid is closed.
    data::MemTable* Result() { return result_.get(); }

private:
    void ParamsChanged();
    void ShowNames();
    std::unique_ptr<data::MemTable> result_;
    core::DateTime reportDate_{};
};

} // namespace assets
