// The cash payment order in leva (7077), drawn in red: the cash order window with the power
// of attorney and the two-pass mode, in which orders are saved as preliminary orders and
// posted later.
#pragma once
#include "cash/CashOrderWindow.h"

namespace cash {

class TRKO1Form : public CashOrderWindow {
public:
    explicit TRKO1Form(ui::Component* owner);

    ui::Panel OSCPanel{this, "OSCPanel"};
    ui::CheckBox OSC_CB{this, "OSC_CB", &OSCPanel};
    ui::Label Label13{this, "Label13", &OSCPanel};
    ui::Edit OldDocE{this, "OldDocE", &OSCPanel};
    ui::GroupBox GroupBox1{this, "GroupBox1"};
    ui::Label Label14{this, "Label14", &GroupBox1};
    ui::Edit PMNum{this, "PMNum", &GroupBox1};
    ui::Label Label15{this, "Label15", &GroupBox1};
    ui::MaskEdit PMDate{this, "PMDate", &GroupBox1};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2", &GroupBox1};
    ui::Label Label16{this, "Label16", &GroupBox1};
    ui::Edit PMOt{this, "PMOt", &GroupBox1};

    // Two-pass mode is on (1/707/7077/1 "1"); the window holds a preliminary order loaded for
    // posting.
    bool Two_Passes = false, Izvlecheno = false;
    // The order table and the counter of the number.
    std::string masiv = "RKOLv", masiv_Count;

    // After the cash settings: the two-pass panel shown in two-pass mode, "Осчетоводяване"
    // ticked without it.
    void SetUpTwoPasses();
    void OldDocEDblClick();
    void OldDocEExit();
    void PMDateExit();
    void PMOtExit();
    void OkBtnClick() override;

protected:
    std::string Masiv() const override;
    std::string Counter() const override;
    bool Posted() const override { return OSC_CB.Checked(); }
    void FillPaymentHead(LevaOrderEntry& o) const override;
    void ShowStoredPaymentHead(const LevaOrderEntry& o) override;
};

} // namespace cash
