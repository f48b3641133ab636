// The print of the annual return's forming: one row per cell with its amount in each month and
// the year's sum.
#pragma once
#include "platform/data/MemTable.h"
#include "vat/VatLayoutBase.h"

namespace vat {

class TCheckDDS_Frm : public VatLayoutBase {
public:
    explicit TCheckDDS_Frm(ui::Component* owner);

    // Kletka, M1 ... M12, MSum; filled by the caller.
    data::MemTable TmpCDS;

    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
};

} // namespace vat
