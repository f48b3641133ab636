// TfRDalg_Ekotaxi: the eco-tax due on the sales invoices of a period, A4 landscape: per VAT
// sales ledger row its document, customer, amounts, eco-tax and archive number; the totals.
#pragma once
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TfRDalg_Ekotaxi : public report::TFormR_M {
public:
    explicit TfRDalg_Ekotaxi(ui::Component* owner);

    // The ledger rows: NDoc, DataDoc, SAR1, SAR2, IDCust, CustName, PazSum, DDSSum, ObSum,
    // FlagStorno, EkoTaxa.
    data::MemTable Q;
    report::QRLabel TitleLabel{this, "TitleLabel", &QRBand1};
    report::QRLabel OtDoLabel{this, "OtDoLabel", &QRBand1};
    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRExpr SumPaz{this, "SumPaz", &Summary};
    report::QRExpr SumDDS{this, "SumDDS", &Summary};
    report::QRExpr SumOb{this, "SumOb", &Summary};
    report::QRExpr SumEko{this, "SumEko", &Summary};

private:
    std::vector<report::QRLabel*> cells_;
};

} // namespace trade
