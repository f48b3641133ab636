// The choice of a year and a VAT period (catalogue DDS_Period) before a VAT export; the opener
// presets the year and the period and reads back GodCB, PeriodDDS and LDate after OK.
#pragma once
#include <optional>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace admin {

class TExportForm : public ui::Form {
public:
    explicit TExportForm(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::ComboBox GodCB{this, "GodCB"};
    ui::Label Label2{this, "Label2"};
    ui::Edit PeriodDDS{this, "PeriodDDS"};
    ui::Label Label3{this, "Label3"};
    ui::Label FDate{this, "FDate"}; // the first day of the period
    ui::Label Label4{this, "Label4"};
    ui::Label LDate{this, "LDate"}; // its last day
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn QuitBtn{this, "QuitBtn"};

    // The preset period looked up, so that its dates show.
    void FormShow();
    void GodCBExit();
    // F10: the pick list of the year's VAT periods.
    void PeriodDDSKeyDown(int& key);
    void PeriodDDSDblClick();
    // The period of the year looked up: its number and dates, or the three emptied.
    void PeriodDDSExit();

private:
    void PickPeriod();
    std::optional<int> Year() const;
};

} // namespace admin
