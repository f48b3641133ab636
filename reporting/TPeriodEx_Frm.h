// The period dialog with hours: "От дата" and "До дата", each with an hour. "+" fills today or
// the current time; "Назад" is the only cancel button. An incomplete date or hour is refused on
// "ОК".
#pragma once
#include "reporting/StepDialog.h"

namespace reporting {

class TPeriodEx_Frm : public StepDialog {
public:
    explicit TPeriodEx_Frm(ui::Component* owner);

    ui::Panel PerP{this, "PerP"};
    ui::Label Label8{this, "Label8", &PerP};
    ui::Label Label9{this, "Label9", &PerP};
    ui::MaskEdit Start{this, "Start", &PerP};
    ui::Label Label1{this, "Label1", &PerP};
    ui::MaskEdit STH{this, "STH", &PerP};
    ui::Label Label10{this, "Label10", &PerP};
    ui::MaskEdit Fin{this, "Fin", &PerP};
    ui::Label Label2{this, "Label2", &PerP};
    ui::MaskEdit STHE{this, "STHE", &PerP};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    ui::BitBtn BackBtn{this, "BackBtn"};

    void FormKeyPress(ui::Component& sender, char32_t& key);
    void DateKeyPress(ui::Component& sender, char32_t& key);
    void HourKeyPress(ui::Component& sender, char32_t& key);
    void BitBtn1Click();

    // The two moments as dates and times; nothing when a field does not convert.
    std::optional<core::DateTime> StartMoment() const;
    std::optional<core::DateTime> EndMoment() const;
};

} // namespace reporting
