// TFormR849: the layout of the partial chronological register (849): the period, the account
// with its levels, user and correspondent account, the period's totals, a group per date and a
// line per posting that passes the amount filter.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ledger/reports/registers/ChronoRegisterRows.h"
#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace ledger {

class TFormR849 : public report::TFormR_M {
public:
    explicit TFormR849(ui::Component* owner);

    // The lines (the fields of RHOS), named RHOS.
    data::MemTable RHOS;
    // The amount bounds; the filter is on when either is not 0.
    double FSuma1 = 0, FSuma2 = 0;

    report::QRLabel PeriodL{this, "PeriodL", &QRBand1};
    report::QRLabel Period{this, "Period", &QRBand1};
    report::QRLabel ZaSuma{this, "ZaSuma", &QRBand1};
    report::QRChildBand Head{this, "Head", &R833, &QRBand1};
    report::QRLabel AccL{this, "AccL", &Head};
    report::QRLabel AccZ{this, "AccZ", &Head};
    report::QRLabel AccT{this, "AccT", &Head};
    report::QRLabel QRLPtr{this, "QRLPtr", &Head};
    report::QRLabel QRPtr{this, "QRPtr", &Head};
    report::QRLabel QRK{this, "QRK", &Head};
    report::QRLabel KAccZ{this, "KAccZ", &Head};
    report::QRLabel KAccT{this, "KAccT", &Head};
    std::array<std::unique_ptr<report::QRLabel>, 5> AN, KAN;
    std::array<std::unique_ptr<report::QRLabel>, 12> Totals; // value Dt, Kt, qty Dt, Kt per row

    report::QRGroup DateGroup{this, "DateGroup", &R833};
    report::QRLabel dateCh{this, "dateCh", &DateGroup};
    report::QRDBText RepData{this, "RepData", &DateGroup};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    std::array<std::unique_ptr<report::QRDBText>, 10> Cells;
    report::QRBand DateFooter{this, "DateFooter", &R833, report::BandType::GroupFooter};
    std::array<std::unique_ptr<report::QRExpr>, 4> DateSums;
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    std::array<std::unique_ptr<report::QRExpr>, 4> ReportSums;

    // Keeps the lines that pass the amount filter; applies the totals and the number masks.
    void SetRows(const std::vector<ChronoLine>& lines, const ChronoTotals& totals);
    void SetDateKind(bool byEntryDate);

private:
    std::vector<std::unique_ptr<report::QRLabel>> heads_;
};

} // namespace ledger
