// TFormRMS2: the layout of the chart of accounts' print: the firm and page number, the title
// "ИНДИВИДУАЛЕН СМЕТКОПЛАН" and one line of three texts per row.
#pragma once
#include <vector>

#include "ledger/reports/registers/ChartReportRows.h"
#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace ledger {

class TFormRMS2 : public report::TFormR_M {
public:
    explicit TFormRMS2(ui::Component* owner);

    // The rows shown: the string fields Text, Zip and Text_Text.
    data::MemTable Rep;

    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRDBText Text{this, "Text", &Detail};
    report::QRDBText Zip{this, "Zip", &Detail};
    report::QRDBText Text_Text{this, "Text_Text", &Detail};

    void FillRep(const std::vector<ChartReportRow>& rows);
};

// The print in the preview window captioned "ИНДИВИДУАЛЕН СМЕТКОПЛАН".
void ShowChartReport(const std::vector<ChartReportRow>& rows);

} // namespace ledger
