// TQ3137: the partners with the largest balances at a month's end: code, name and balance, with
// the total; the customers' ranking (3137) or, after ShowSuppliers, the suppliers' (3138).
#pragma once
#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TQ3137 : public report::TFormR_M {
public:
    explicit TQ3137(ui::Component* owner);

    // Klient, Suma, Name.
    data::MemTable Query1;

    report::QRLabel mainlabel{this, "mainlabel", &QRBand1};
    report::QRLabel SCap{this, "SCap", &QRBand1};
    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand SummaryBnd{this, "SummaryBnd", &R833, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &SummaryBnd};
    report::QRExpr TotalSum{this, "TotalSum", &SummaryBnd};

    // The suppliers' captions.
    void ShowSuppliers();
};

} // namespace trade
