// TKlientiValObRF: the customers' totals in currency: per customer and currency the debt, the
// paid and the remainder, each in currency (DostObTbSum) and in leva (DostObTb).
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "reports/trade/settlements/TKlientiObRF.h"

namespace trade {

class TKlientiValObRF : public TKlientiObRF {
public:
    explicit TKlientiValObRF(ui::Component* owner);

    // Godina, NDost, VidValuta, the 28 amounts and ValutaIme, Text_Text: DostObTb in leva,
    // DostObTbSum in currency, one row per customer and currency each.
    data::MemTable DostObTbSum;

    report::QRGroup QRGroup1{this, "QRGroup1", &R833};
    report::QRLabel CustomerName{this, "CustomerName", &QRGroup1};
    report::QRGroup QRGroup2{this, "QRGroup2", &R833};
    report::QRBand QRBand7{this, "QRBand7", &R833, report::BandType::GroupFooter};
    report::QRLabel CurrencyL{this, "CurrencyL", &QRBand7};
    // Debt, paid and remainder in currency, then in leva.
    std::array<std::unique_ptr<report::QRLabel>, 6> Pairs;

private:
    std::vector<std::unique_ptr<report::QRLabel>> valCaptions_;
    std::array<double, 6> Current();
};

} // namespace trade
