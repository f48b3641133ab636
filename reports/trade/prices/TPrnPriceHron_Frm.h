// TPrnPriceHron_Frm: the price-change history, landscape: date of change, price list, material,
// new price, valid from, and the author under PotrCap (a user, or the supplier of the delivery
// price list).
#pragma once
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TPrnPriceHron_Frm : public report::TFormR_M {
public:
    explicit TPrnPriceHron_Frm(ui::Component* owner);

    // The rows of PriceHistoryRows.
    data::MemTable QR;

    report::QRLabel Title{this, "Title", &QRBand1};
    report::QRLabel Period{this, "Period", &QRBand1};
    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};

    // The author's column heading.
    void SetPotrCap(const std::string& caption);
    // The preview window; returns when it is closed.
    void Preview();

private:
    std::vector<report::QRLabel*> cells_;
};

} // namespace trade
