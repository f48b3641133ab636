// The rows of the chart of accounts' print, short (one row per account) or detailed (kind,
// levels, year code, quantities and a separator), read through one bound statement on either road.
#pragma once
#include <string>
#include <vector>

namespace ledger {

struct ChartReportRow {
    std::string Text;
    std::string Zip;
    std::string Text_Text;
};

// 1 short, 2 detailed; throws core::Error when the server refuses the read.
std::vector<ChartReportRow> ChartReportRows(int variant);

// The print text of a year code (MS_Year); empty for a code the chart does not know.
std::string YearCodePrintText(int code);

} // namespace ledger
