// The transport report's settings (4/960/961): per setting the cost and revenue accounts of
// transport, the analytic levels that hold the kind of transport, the trip date, the performer
// and the final customer, and the codes that take part.
#pragma once
#include <string>

#include "catalogs/TFmKart.h"
#include "platform/ui/Controls.h"

namespace assets {

class TValTransNastr_Frm : public catalogs::TFmKart {
public:
    explicit TValTransNastr_Frm(ui::Component* owner);

    ui::Label lbName{this, "lbName"};
    ui::Edit edName{this, "edName"};
    ui::Label lbRSmetka{this, "lbRSmetka"};
    ui::Edit RSmetka{this, "RSmetka"};
    ui::Label RSm_Text{this, "RSm_Text"};
    ui::Label lbRTrAn{this, "lbRTrAn"};
    ui::Edit RTrAn{this, "RTrAn"};
    ui::Label lbRDataAn{this, "lbRDataAn"};
    ui::Edit RDataAn{this, "RDataAn"};
    ui::Label lbPrSmetka{this, "lbPrSmetka"};
    ui::Edit PrSmetka{this, "PrSmetka"};
    ui::Label PrSm_TExt{this, "PrSm_TExt"};
    ui::Label lbPrTrAn{this, "lbPrTrAn"};
    ui::Edit PrTrAn{this, "PrTrAn"};
    ui::Label lbPRDataAn{this, "lbPRDataAn"};
    ui::Edit PRDataAn{this, "PRDataAn"};
    ui::Label lbPrIzpAn{this, "lbPrIzpAn"};
    ui::Edit PrIzpAn{this, "PrIzpAn"};
    ui::Label lbPrKlientAn{this, "lbPrKlientAn"};
    ui::Edit PrKlientAn{this, "PrKlientAn"};
    ui::Label lbTrFilt{this, "lbTrFilt"};
    ui::Edit TrFilt{this, "TrFilt"};
    ui::Label lbDataFilt{this, "lbDataFilt"};
    ui::Edit DataFilt{this, "DataFilt"};
    ui::Label lbIzpFilt{this, "lbIzpFilt"};
    ui::Edit IzpFilt{this, "IzpFilt"};

    void tbKartAfterScroll() override;
    // Inserting or editing a setting shows the trip-date codes in red.
    void btnNewClick() override;
    void btnEditClick() override;
    // A code of the level of the account offered and appended to the list after a comma.
    void FTrDblClick(ui::Edit& list, const std::string& account, const std::string& level);
};

// The list with the code appended after a comma, or the code alone for an empty list.
std::string AppendCode(const std::string& list, const std::string& code);

} // namespace assets
