// TPrnZaiakvi2Fakturi_Frm: the orders and their invoices side by side (or the invoices and
// their orders), a row in red where the invoice was reversed, is missing or differs in amount;
// with the totals of each customer group and of the period.
#pragma once
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TPrnZaiakvi2Fakturi_Frm : public report::TFormR_M {
public:
    explicit TPrnZaiakvi2Fakturi_Frm(ui::Component* owner);

    // The rows of ReadOrdersAndInvoices.
    data::MemTable Fqr;

    report::QRLabel Spr{this, "Spr", &QRBand2};
    report::QRLabel Titl{this, "Titl", &QRBand1};
    report::QRLabel Per{this, "Per", &QRBand1};
    report::QRBand Captions{this, "Captions", &R833, report::BandType::ColumnHeader};
    report::QRLabel ZCap{this, "ZCap", &Captions};
    report::QRLabel FCap{this, "FCap", &Captions};
    report::QRGroup CUBnd{this, "CUBnd", &R833};
    report::QRLabel CGroupCap{this, "CGroupCap", &CUBnd};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand FTBnd{this, "FTBnd", &R833, report::BandType::GroupFooter};
    report::QRLabel FTotal{this, "FTotal", &FTBnd};
    report::QRBand SummaryBnd{this, "SummaryBnd", &R833, report::BandType::Summary};
    report::QRLabel STotal{this, "STotal", &SummaryBnd};

    // The ten detail texts: Ndoc, Data, Cust, Suma, Arh, PoFakt, FData, FCust, FSum, FArh.
    std::vector<report::QRLabel*> Cells;

    // Grouped by customer group, the group captioned with the firm's word for it (or the
    // default caption when it is blank).
    void SetGrouping(bool byGroup, const std::string& groupWord);
    void SetRows(const data::DataSet& rows);

private:
    std::string groupWord_;
};

} // namespace trade
