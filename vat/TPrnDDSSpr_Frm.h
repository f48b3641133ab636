// The print of the closed VAT months: per month the VAT of purchases and sales, the result to
// pay or to refund, the balance of 4538, the offset and what remains; totals in the summary.
#pragma once
#include "platform/data/MemTable.h"
#include "vat/VatLayoutBase.h"

namespace vat {

class TPrnDDSSpr_Frm : public VatLayoutBase {
public:
    explicit TPrnDDSSpr_Frm(ui::Component* owner);

    // Data, NDoc, Pokupki, Prodajbi, SL4538, PRSum, OSTSUM; filled by the caller.
    data::MemTable QR;

    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRLabel Title{this, "Title", &QRBand1};
    report::QRLabel Period{this, "Period", &QRBand1};
    report::QRLabel VnCap{this, "VnCap", &Summary};
    report::QRLabel VSCap{this, "VSCap", &Summary};
    report::QRLabel OstCap{this, "OstCap", &Summary};

    // The running totals: payable, refundable, remaining payable.
    double Payable = 0, Refundable = 0, Remaining = 0;

    void DetailBeforePrint();
    void SummaryBeforePrint();
};

} // namespace vat
