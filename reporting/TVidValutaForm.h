// The currency dialog: a currency code with its name and, when asked, its rate, which a foreign
// currency takes from today's rates when it is typed as 0 and the base currency always has as 1.
#pragma once
#include <string>

#include "reporting/StepDialog.h"

namespace reporting {

class TVidValutaForm : public StepDialog {
public:
    explicit TVidValutaForm(ui::Component* owner);

    ui::Label VidValL{this, "VidValL"};
    ui::Edit VidValutaE{this, "VidValutaE"};
    ui::Label VVE{this, "VVE"};
    ui::Label L1{this, "L1"};
    ui::Edit Vk{this, "Vk"};
    ui::BitBtn OkBtn{this, "OkBtn"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    ui::BitBtn BackBtn{this, "BackBtn"};

    // The short text of the currency (SText of its card).
    std::string STxt;

    // With the rate shown, Enter moves between the fields instead of pressing OK.
    void ShowRate(bool on);
    void CodeDblClick();
    void CodeKeyDown(ui::Component& sender, int& key, ui::ShiftState shift);
    void CodeExit();
    void FormKeyPress(ui::Component& sender, char32_t& key);
};

// The rate of a currency for today from the daily rates, in the rate format; the base currency
// has 1. A currency without today's rate gives 0.
std::string TodayRateText(const std::string& code);

} // namespace reporting
