// TZUQLatePay: the overdue invoices of each partner: per invoice its number, date, due date,
// currency, value, the part paid, the remainder and the days of delay, with the partner's and
// the report's sums.
#pragma once
#include <array>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TZUQLatePay : public report::TFormR_M {
public:
    explicit TZUQLatePay(ui::Component* owner);

    // Cust, Fakt, FData, Padej, FSuma, PlSuma, ZaPl, ImeKlient, ImeVal and the others of the
    // overdue invoices' rows.
    data::MemTable CDS;
    core::DateTime DoData{}; // the report's date

    report::QRLabel QRLabel10{this, "QRLabel10", &QRBand2};
    report::QRLabel TitleL{this, "TitleL", &QRBand1};
    report::QRLabel Data{this, "Data", &QRBand1};

    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRGroup QRGroup1{this, "QRGroup1", &R833};
    report::QRLabel QRLabel8{this, "QRLabel8", &QRGroup1};
    report::QRLabel QRExpr10{this, "QRExpr10", &QRGroup1};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRLabel Late{this, "Late", &Detail};
    report::QRBand CustSum{this, "CustSum", &R833, report::BandType::GroupFooter};
    report::QRLabel QRLabel9{this, "QRLabel9", &CustSum};
    report::QRDBText QRDBText12{this, "QRDBText12", &CustSum};
    report::QRGroup ValGrp{this, "ValGrp", &R833};
    report::QRBand ValFoot{this, "ValFoot", &R833, report::BandType::GroupFooter};
    report::QRShape Line{this, "Line", &ValFoot};
    report::QRLabel QRLabel15{this, "QRLabel15", &ValFoot};
    report::QRLabel QRExpr11{this, "QRExpr11", &ValFoot};
    report::QRBand SummaryBnd{this, "SummaryBnd", &R833, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &SummaryBnd};

    // The partner groups in place of the invoice lines: only the sums print.
    void ShowSummaryOnly();
    // The group by currency (values in the invoice's currency) in place of the partner footer.
    void GroupByCurrency();

private:
    std::vector<report::QRLabel*> cells_;
    std::array<report::QRExpr*, 9> sums_{};
};

} // namespace trade
