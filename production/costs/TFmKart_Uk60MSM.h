// The intermediate accounts of group 60 per expense kind (features 4/337/3363 on Ukaz60MSM for
// main production, 3364 on Ukaz60MSMSP for auxiliary production, modal): a plain card file
// whose new row takes over the expense kind and account of the row shown.
#pragma once
#include <string>

#include "catalogs/TFmKart.h"

namespace production {

class TFmKart_Uk60MSM : public catalogs::TFmKart {
public:
    // Table: "Ukaz60MSM" or "Ukaz60MSMSP".
    TFmKart_Uk60MSM(ui::Component* owner, const std::string& table);

    ui::Label lbVidRazhod{this, "lbVidRazhod"};
    ui::Edit VidRazhod{this, "VidRazhod"};
    ui::Label lbRazhodText{this, "lbRazhodText"};
    ui::Edit RazhodText{this, "RazhodText"};
    ui::Label lbMSmetka{this, "lbMSmetka"};
    ui::Edit MSmetka{this, "MSmetka"};
    ui::Label lbSmetkaText{this, "lbSmetkaText"};
    ui::Edit SmetkaText{this, "SmetkaText"};

    // The first analytic level of the production account: the expense kinds offered.
    std::string MSL1;

    void NumExit() override;
    void VidRazhodDblClick();
    void VidRazhodExit();
    void MSmetkaDblClick();
    void MSmetkaExit();
};

// Features 4/337/3363 and 3364: the production account of setting (6, 30, 311, 12) and its first
// analytic level from the chart; without them "Липсва сметка " + the account and no window.
void OpenExpenseKindAccountsCard(const std::string& caption, const std::string& table);

} // namespace production
