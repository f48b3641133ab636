// TPoValutiFRM: the remainders under protocols per customer, currency and article with the
// price and the value, and each currency's total quantity and value.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TPoValutiFRM : public report::TFormR_M {
public:
    explicit TPoValutiFRM(ui::Component* owner);

    // cust, CustName, stoka, StokaName, widval, ValutaName, ValCena, MrkName, kol.
    data::MemTable Query1;

    report::QRGroup CustGroup{this, "CustGroup", &R833};
    report::QRLabel CustL{this, "CustL", &CustGroup};
    report::QRLabel CustCap{this, "CustCap", &CustGroup};
    report::QRGroup ValGroup{this, "ValGroup", &R833};
    report::QRChildBand ValChild{this, "ValChild", &R833, &ValGroup};
    report::QRLabel ValL{this, "ValL", &ValChild};
    report::QRLabel ValCap{this, "ValCap", &ValChild};
    std::array<std::unique_ptr<report::QRLabel>, 6> Heads;
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    std::array<std::unique_ptr<report::QRLabel>, 6> Cells;
    report::QRBand ValFooter{this, "ValFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel ValTotalL{this, "ValTotalL", &ValFooter};
    report::QRLabel ValTotalKol{this, "ValTotalKol", &ValFooter};
    report::QRLabel ValTotalCur{this, "ValTotalCur", &ValFooter};
    report::QRLabel ValTotalSuma{this, "ValTotalSuma", &ValFooter};

    std::string PreviewCaption;

    // The rows of the work table summed per customer, currency, article and price: those with a
    // positive quantity, or with any non-zero one when NonZero.
    void SetRows(data::DataSet& rows, bool NonZero);

private:
    double kol_ = 0, suma_ = 0;
};

} // namespace trade
