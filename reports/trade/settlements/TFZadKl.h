// TFZadKl: the customers' overdue invoices by delay bracket and customer: per invoice its
// number, due date, amount, remainder and days overdue, with the sums of each customer, bracket
// and of all.
#pragma once
#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TFZadKl : public report::TFormR_M {
public:
    explicit TFZadKl(ui::Component* owner);

    // The server's rows: KtM5, GrName, DtM5, NDost, CustName, Godina, NDoc, SrokPl, DtM6, DtM4.
    data::MemTable Query1;

    report::QRLabel flabel{this, "flabel", &QRBand1};
    report::QRGroup GrBand{this, "GrBand", &R833};
    report::QRLabel GrName{this, "GrName", &GrBand};
    report::QRGroup ClBand{this, "ClBand", &R833};
    report::QRLabel ClName{this, "ClName", &ClBand};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand ClFooter{this, "ClFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel ClTotal{this, "ClTotal", &ClFooter};
    report::QRBand GrFooter{this, "GrFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel GrTotal{this, "GrTotal", &GrFooter};
    report::QRBand SummaryBnd{this, "SummaryBnd", &R833, report::BandType::Summary};
    report::QRLabel AllTotal{this, "AllTotal", &SummaryBnd};
};

} // namespace trade
