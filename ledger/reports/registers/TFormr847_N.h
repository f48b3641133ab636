// TFormr847_N: the portrait layout of the summary chronological register (846): one line per
// date, archive number and screen document with the sums of its postings, under the account,
// its levels and the month's value totals.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ledger/reports/registers/ChronoRegisterRows.h"
#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace ledger {

// The month's lines summed per date, archive number and screen document, in that order.
std::vector<ChronoLine> SummarizeChronoLines(const std::vector<ChronoLine>& lines);

class TFormr847_N : public report::TFormR_M {
public:
    explicit TFormr847_N(ui::Component* owner);

    data::MemTable RHO;

    report::QRLabel AccL{this, "AccL", &QRBand1};
    report::QRLabel AccZ{this, "AccZ", &QRBand1};
    report::QRLabel AccT{this, "AccT", &QRBand1};
    report::QRChildBand TitleChild{this, "TitleChild", &R833, &QRBand1};
    std::array<std::unique_ptr<report::QRLabel>, 5> An;
    std::array<std::unique_ptr<report::QRLabel>, 6> Totals;
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    std::array<std::unique_ptr<report::QRDBText>, 7> Cells;
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    std::array<std::unique_ptr<report::QRExpr>, 4> ReportSums;

    void SetRows(const std::vector<ChronoLine>& summarized, const ChronoTotals& totals);

private:
    std::vector<std::unique_ptr<report::QRLabel>> heads_;
};

} // namespace ledger
