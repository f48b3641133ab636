// TFormR847: the layout of the chronological register of an account path for a month (847):
// the account, its levels and the month's totals under the title, one group per archive number
// with its user and date, a line per posting and the sums per document and of the report.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ledger/reports/registers/ChronoRegisterRows.h"
#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace ledger {

class TFormR847 : public report::TFormR_M {
public:
    explicit TFormR847(ui::Component* owner);

    // The lines (the fields of RHO), named RHO.
    data::MemTable RHO;

    report::QRLabel AccL{this, "AccL", &QRBand1};
    report::QRLabel AccZ{this, "AccZ", &QRBand1};
    report::QRLabel AccT{this, "AccT", &QRBand1};
    report::QRLabel dataCh{this, "dataCh", &QRBand1};
    report::QRChildBand TitleChild{this, "TitleChild", &R833, &QRBand1};
    std::array<std::unique_ptr<report::QRLabel>, 5> An;
    std::array<std::unique_ptr<report::QRLabel>, 3> TotalCaptions;
    std::array<std::unique_ptr<report::QRLabel>, 6> Totals; // Dt, Kt of each total row
    report::QRChildBand Antet{this, "Antet", &R833, &QRBand2};

    report::QRGroup ArhGroup{this, "ArhGroup", &R833};
    report::QRLabel ArhL{this, "ArhL", &ArhGroup};
    report::QRDBText Arh{this, "Arh", &ArhGroup};
    report::QRLabel PotrL{this, "PotrL", &ArhGroup};
    report::QRDBText NPotr{this, "NPotr", &ArhGroup};
    report::QRLabel GroupDataCh{this, "GroupDataCh", &ArhGroup};
    report::QRDBText RepData{this, "RepData", &ArhGroup};

    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    std::array<std::unique_ptr<report::QRDBText>, 8> Cells;
    report::QRBand ArhFooter{this, "ArhFooter", &R833, report::BandType::GroupFooter};
    std::array<std::unique_ptr<report::QRExpr>, 4> GroupSums;
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    std::array<std::unique_ptr<report::QRExpr>, 4> ReportSums;

    // Takes the lines, the totals and the texts of the account, and applies the number masks.
    void SetRows(const std::vector<ChronoLine>& lines, const ChronoTotals& totals);
    void SetDateKind(bool byEntryDate);

private:
    void Headings(report::QRBand& band, int top, const std::string& prefix);
    std::vector<std::unique_ptr<report::QRLabel>> heads_;
};

} // namespace ledger
