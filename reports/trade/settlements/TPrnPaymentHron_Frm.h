// TPrnPaymentHron_Frm: the payment history: per payment its date, number, document kind, the
// invoice it pays with the invoice's date, due date and total, and the amount; grouped by the
// caller's choice (invoice, counterparty, date, or customer group and subgroup) with the sums of
// each group and of the period.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TPrnPaymentHron_Frm : public report::TFormR_M {
public:
    explicit TPrnPaymentHron_Frm(ui::Component* owner);

    // The server's rows (PaymentHistory's columns).
    data::MemTable PayCDS;

    report::QRLabel Title{this, "Title", &QRBand1};
    report::QRLabel Period{this, "Period", &QRBand1};
    report::QRLabel CustFlt{this, "CustFlt", &QRBand1};

    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};

    report::QRGroup GrBnd{this, "GrBnd", &R833};
    report::QRLabel GrExpr{this, "GrExpr", &GrBnd};
    report::QRGroup SubGrBnd{this, "SubGrBnd", &R833};
    report::QRLabel SgrCap{this, "SgrCap", &SubGrBnd};

    report::QRBand QRBand3{this, "QRBand3", &R833, report::BandType::Detail};
    report::QRDBText DataDoc{this, "DataDoc", &QRBand3};
    report::QRDBText NDoc{this, "NDoc", &QRBand3};
    report::QRLabel VDoc{this, "VDoc", &QRBand3};
    report::QRDBText QRExpr2{this, "QRExpr2", &QRBand3};
    report::QRDBText OtData{this, "OtData", &QRBand3};
    report::QRDBText SrokPL{this, "SrokPL", &QRBand3};
    report::QRExpr ObSuma{this, "ObSuma", &QRBand3};
    report::QRExpr SumKt{this, "SumKt", &QRBand3};

    report::QRBand SubBand{this, "SubBand", &R833, report::BandType::GroupFooter};
    report::QRLabel SubSumL{this, "SubSumL", &SubBand};
    report::QRExpr SubSum{this, "SubSum", &SubBand};
    report::QRBand QRBand4{this, "QRBand4", &R833, report::BandType::GroupFooter};
    report::QRLabel CuSuma{this, "CuSuma", &QRBand4};
    report::QRExpr GroupSum{this, "GroupSum", &QRBand4};
    report::QRBand SummaryBnd{this, "SummaryBnd", &R833, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &SummaryBnd};
    report::QRExpr TotalSum{this, "TotalSum", &SummaryBnd};

    // The group on `field` with its caption per row; an empty field leaves the rows ungrouped.
    void SetGrouping(const std::string& field, std::function<std::string(data::DataSet&)> caption);
    // The subgroup band on SubGr (the customer groups' report).
    void EnableSubgroups();
    // The invoice column on the suppliers' invoice (KorAn2).
    void ShowSupplierInvoices();

private:
    std::function<std::string(data::DataSet&)> groupCaption_;
    std::array<std::unique_ptr<report::QRLabel>, 8> heads_;
};

} // namespace trade
