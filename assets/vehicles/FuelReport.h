// The fuel settings window (4/572/5721) and the month's fuel report "Налично гориво"
// (3/312/694 with the settings' accounts and codes, 3/312/695 with the fixed ones).
#pragma once
#include <string>
#include <vector>

#include "catalogs/KartRows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace assets {

inline constexpr const char* kFuelSettingsMissing =
    "Липсва или не пълна настройка - 4.572.5721 !!!";

// The settings record (key "1"): accounts, own, Bulgarian and abroad codes; empty texts when
// there is none.
struct FuelSettings {
    std::string Sm, OwnF, BGF, NOBG;
};
FuelSettings ReadFuelSettings();

class TSprGorivoNastr : public ui::Form {
public:
    explicit TSprGorivoNastr(ui::Component* owner);

    ui::Label lbSm{this, "lbSm"};
    ui::Edit Sm{this, "Sm"};
    ui::Label lbOwnF{this, "lbOwnF"};
    ui::Edit OwnF{this, "OwnF"};
    ui::Label lbBGF{this, "lbBGF"};
    ui::Edit BGF{this, "BGF"};
    ui::Label lbNOBG{this, "lbNOBG"};
    ui::Edit NOBG{this, "NOBG"};
    ui::Button SaveBtn{this, "SaveBtn"};
    ui::Button ExitBtn{this, "ExitBtn"};

    // Checks the lists (accounts in the chart, codes of the first level) and posts the record;
    // false after the message.
    bool SaveBtnClick();

private:
    catalogs::KartRows table_;
};

void RunFuelReport(const std::string& Caption);
void RunFuelReportFixedAccounts(const std::string& Caption);

void RegisterFuelFeatures();

} // namespace assets
