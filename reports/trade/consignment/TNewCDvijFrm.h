// TNewCDvijFrm: the movement of goods received on consignment per supplier and protocol (or
// article group): received, returned, sold, bought, given and given back on consignment, what is
// available, its price and value, with each group's totals.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TNewCDvijFrm : public report::TFormR_M {
public:
    explicit TNewCDvijFrm(ui::Component* owner);

    // The columns of the work table RForValProt (or TBNewMove).
    data::MemTable Table1;

    report::QRGroup CustGroup{this, "CustGroup", &R833};
    report::QRLabel CustL{this, "CustL", &CustGroup};
    report::QRLabel CustCap{this, "CustCap", &CustGroup};
    report::QRGroup ProtGroup{this, "ProtGroup", &R833};
    report::QRChildBand ProtChild{this, "ProtChild", &R833, &ProtGroup};
    report::QRLabel ProtL{this, "ProtL", &ProtChild};
    report::QRLabel ProtCap{this, "ProtCap", &ProtChild};
    report::QRLabel ValL{this, "ValL", &ProtChild};
    report::QRLabel ValCap{this, "ValCap", &ProtChild};
    std::array<std::unique_ptr<report::QRLabel>, 14> Heads;
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    std::array<std::unique_ptr<report::QRLabel>, 12> Cells;
    report::QRBand ProtFooter{this, "ProtFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel ProtTotalL{this, "ProtTotalL", &ProtFooter};
    std::array<std::unique_ptr<report::QRLabel>, 8> Totals;

    std::string PreviewCaption;

    // 5071: the groups are the articles' groups, headed "Група ", without the currency.
    void SetByGroups();
    void SetRows(const data::DataSet& rows);

private:
    std::array<double, 8> sums_{};
    bool groups_ = false;
    // received, returned, sold, bought, given, given back, available, value.
    std::array<double, 8> Current();
};

} // namespace trade
