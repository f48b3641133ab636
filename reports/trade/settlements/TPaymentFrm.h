// TPaymentFrm: the late payments of each partner by currency: the current remainder and the
// remainders overdue up to 30, 60, 90 and over 90 days, with their total, and the sums of each
// currency.
#pragma once
#include <array>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TPaymentFrm : public report::TFormR_M {
public:
    explicit TPaymentFrm(ui::Component* owner);

    // Cust, VidVal, ImeKl, ImeVal, Zapl0, Zapl30, Zapl60, Zapl90, Zapl100.
    data::MemTable CDS;

    report::QRLabel QRLabel11{this, "QRLabel11", &QRBand2};
    report::QRLabel TitleL{this, "TitleL", &QRBand1};
    report::QRLabel Data{this, "Data", &QRBand1};

    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRLabel QRLabel1{this, "QRLabel1", &ColumnHeader};
    report::QRLabel QRLabel2{this, "QRLabel2", &ColumnHeader};
    report::QRGroup Val{this, "Val", &R833};
    report::QRLabel ValL{this, "ValL", &Val};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand QRBand6{this, "QRBand6", &R833, report::BandType::GroupFooter};
    report::QRLabel TotalL{this, "TotalL", &QRBand6};

    // The rows in leva: no currency group.
    void WithoutCurrencyGroup();

private:
    std::vector<std::unique_ptr<report::QRLabel>> heads_;
    std::array<report::QRLabel*, 8> cells_{}; // code, name, the five columns, the total
    std::array<report::QRLabel*, 6> totals_{};
    std::array<double, 6> sums_{};
};

} // namespace trade
