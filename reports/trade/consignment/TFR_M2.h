// TFR_M2: the goods of the purchase protocols per supplier and protocol: received, invoiced and
// remaining quantity with the protocol price and the value, and each protocol's totals.
#pragma once
#include <array>
#include <memory>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TFR_M2 : public report::TFormR_M {
public:
    explicit TFR_M2(ui::Component* owner);

    // Cust, CustName, NProt, Stoka, StokaName, MrkName, ValutaName, VALCena, OBdT, ObKt.
    data::MemTable Table1;

    report::QRGroup CustGroup{this, "CustGroup", &R833};
    report::QRLabel CustL{this, "CustL", &CustGroup};
    report::QRLabel CustCap{this, "CustCap", &CustGroup};
    report::QRGroup ProtGroup{this, "ProtGroup", &R833};
    report::QRLabel ProtL{this, "ProtL", &ProtGroup};
    report::QRLabel ValL{this, "ValL", &ProtGroup};
    report::QRLabel ValCap{this, "ValCap", &ProtGroup};
    report::QRLabel KolHead{this, "KolHead", &ProtGroup};
    std::array<std::unique_ptr<report::QRLabel>, 8> Heads;
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    std::array<std::unique_ptr<report::QRLabel>, 8> Cells;
    report::QRBand ProtFooter{this, "ProtFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel ProtTotalL{this, "ProtTotalL", &ProtFooter};
    std::array<std::unique_ptr<report::QRLabel>, 4> Totals;

    void SetRows(const data::DataSet& rows);

private:
    std::array<double, 4> sums_{};
};

} // namespace trade
