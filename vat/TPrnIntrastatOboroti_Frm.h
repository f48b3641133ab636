// The turnover of intra-Community acquisitions and supplies: one line per VAT period with its
// running number, "year - period" and the two cells of the period's return, and their totals.
#pragma once
#include "platform/data/MemTable.h"
#include "vat/VatLayoutBase.h"

namespace vat {

class TPrnIntrastatOboroti_Frm : public VatLayoutBase {
public:
    explicit TPrnIntrastatOboroti_Frm(ui::Component* owner);

    // Godina, Period, K_12, K_15, Datata in date order; filled by the caller.
    data::MemTable Qr;

    report::QRLabel F_DN{this, "F_DN", &QRBand1};
    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRLabel Mnum{this, "Mnum", &Detail};
};

} // namespace vat
