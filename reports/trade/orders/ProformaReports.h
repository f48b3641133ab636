// The proforma invoice reports of 3/313: the proformas issued in a period (820, TFSpr820) and the
// invoices issued against proformas with the proforma's amount at its rate, the invoice's total
// and the difference (821, TFSpr821); the proformas' currency repair (2/810/950).
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

// Rows ndoc, fcust, ImeKl, vidval, ValName, SumaProf (Suma / ValKurs, a rate of 0 taken as 1),
// fdoc, DataFakt, SumaFakt of the invoices of the period's months whose own date lies in the
// period, ordered by vidval, fcust. Null when the server refused the read.
struct IssuedProformasQuery {
    core::DateTime From{}, To{};
    bool OnlyUnconfirmed = true;
    std::string Customer; // empty: all
    int Sort = 1;         // 1 by date, 2 by customer and date, 3 by currency and date
};
// Rows NDoc, DataDoc, NCust, ImeKl, VidVal, Suma (at the rate, 0 taken as 1), SText, UsedInFakt
// in the order of the sort. Null when the server refused the read.
std::unique_ptr<data::MemTable> IssuedProformasRows(const IssuedProformasQuery& q);

class TFSpr820 : public report::TFormR_M {
public:
    explicit TFSpr820(ui::Component* owner);

    data::MemTable MemTb;

    report::QRLabel Label3{this, "Label3", &QRBand1};
    report::QRLabel per2{this, "per2", &QRBand1};
    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRGroup GRBand{this, "GRBand", &R833};
    report::QRLabel LVV{this, "LVV", &GRBand};
    report::QRLabel GRExpr{this, "GRExpr", &GRBand};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand GrFooter{this, "GrFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel Total{this, "Total", &GrFooter};

    // The group of the sort (1 to 3).
    void SetSort(int sort);

private:
    std::vector<report::QRLabel*> cells_;
    int sort_ = 1;
    double total_ = 0;
};

void ReportClientOrders820(const std::string& Title);

std::unique_ptr<data::MemTable> InvoicesFromProformasRows(core::DateTime from, core::DateTime to);

class TFSpr821 : public report::TFormR_M {
public:
    explicit TFSpr821(ui::Component* owner);

    data::MemTable Query1;

    report::QRLabel Title{this, "Title", &QRBand1};
    report::QRLabel per2{this, "per2", &QRBand1};
    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRGroup ValBnd{this, "ValBnd", &R833};
    report::QRLabel ValText{this, "ValText", &ValBnd};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand ValFooter{this, "ValFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel TotalProf{this, "TotalProf", &ValFooter};
    report::QRLabel TotalFakt{this, "TotalFakt", &ValFooter};

private:
    std::vector<report::QRLabel*> cells_;
    double prof_ = 0, fakt_ = 0;
};

void ReportInvoicesFromProformas(const std::string& Title);

// Feature 2/810/950: the proformas' currency set from their posted documents on the server; the
// proformas whose document gives none are named.
void SetProformaCurrencyKinds();

} // namespace trade
