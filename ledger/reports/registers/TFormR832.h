// TFormR832: the layout of the turnover sheet by groups of accounts (832): one line per group
// with its name, balances netted over the group and plain turnover sums; "ОБЩО" sums every
// column plainly.
#pragma once
#include <array>
#include <map>
#include <string>

#include "ledger/reports/registers/TurnoverSheetLayout.h"

namespace ledger {

class TFormR832 : public TurnoverSheetLayout {
public:
    explicit TFormR832(ui::Component* owner);

    // The group line: the key, its name and the group's amounts, after the group's accounts.
    report::QRBand GroupFooter{this, "GroupFooter", &R833, report::BandType::GroupFooter};
    report::QRGroup GroupBand{this, "GroupBand", &R833};
    report::QRDBText Gr{this, "Gr", &GroupFooter};
    report::QRLabel T{this, "T", &GroupFooter};
    std::array<std::unique_ptr<report::QRLabel>, 10> GroupAmounts;

    // The group names (AGroup: Zip → AGroup_Text).
    std::map<std::string, std::string> GroupNames;

private:
    std::array<double, 10> sums_{};
};

} // namespace ledger
