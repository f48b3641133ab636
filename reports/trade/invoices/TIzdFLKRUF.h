// TIzdFLKRUF: the sales invoices issued in a period with the part paid in cash, the part paid by
// payment order, the remainder and the paying documents, at a date; the period's totals and the
// remainders of the invoices paid in part each way.
#pragma once
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TIzdFLKRUF : public report::TFormR_M {
public:
    explicit TIzdFLKRUF(ui::Component* owner);

    // The rows of IzdadeniFaktLK: NDoc, Data, Klient, Broi, PN, Ostatak, PlatenoPo.
    data::MemTable FLKTb;

    report::QRLabel TitleLabel{this, "TitleLabel", &QRBand1};
    report::QRLabel OtDoLabel{this, "OtDoLabel", &QRBand1};
    report::QRBand ColumnHeads{this, "ColumnHeads", &R833, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &Summary};
    report::QRExpr TotalBroi{this, "TotalBroi", &Summary};
    report::QRExpr TotalPN{this, "TotalPN", &Summary};
    report::QRExpr TotalOstatak{this, "TotalOstatak", &Summary};
    report::QRLabel AccountantL{this, "AccountantL", &Summary};
    report::QRLabel CashierL{this, "CashierL", &Summary};
    report::QRLabel OstBrojL{this, "OstBrojL", &Summary};
    report::QRLabel OstatakPNL{this, "OstatakPNL", &Summary};

    // The detail's cells in column order.
    std::vector<report::QRLabel*> Cells;

    std::string PreviewCaption;

    // The rows ordered by invoice number, and the two remainders of the summary.
    void SetRows(const data::DataSet& rows);
};

// The sum of Ostatak over the rows whose FieldName is not 0.
double SumRemainderWherePaid(const std::string& FieldName, data::DataSet& Rows);

} // namespace trade
