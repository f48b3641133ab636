// The analytic reports and cuts: their entries (837, 838, 839), the runner that has the server
// compute the cut (RazrezAN), names the codes and levels, and shows the heads and lines in
// TRazrezRUF or TRazrezRUSKF.
#pragma once
#include <array>
#include <memory>
#include <string>

namespace data {
class MemTable;
} // namespace data

namespace ledger {

void AskAnalyticReport();      // 837, "Аналитична справка"
void AskAnalyticCutByMonth();  // 838, "Аналитична справка - друг разрез"
void AskAnalyticCutByPeriod(); // 839, the same title

struct AnalyticCutArgs {
    int Year = 0, Month = 0;
    std::string Account;
    std::array<std::string, 5> Cut;   // "An1".."An5"
    std::array<std::string, 5> Codes; // the filter code of each level
    int Kind = 1, Filter = 1;
    int ReportType = 1; // 1 the cuts, 2 the analytic report
    bool Period = false;
    int MonthTo = 12;
    int Mode = 0; // 1: the rows only, nothing shown
};

// The heads and lines of a cut with the names of their levels and codes filled in; false (with
// the message shown) without a level, without rows, or when a stream does not load.
bool LoadAnalyticCut(const AnalyticCutArgs& Args, std::unique_ptr<data::MemTable>& Heads,
                     std::unique_ptr<data::MemTable>& Bodies);
// Loads the cut and, with Mode 0, previews it.
void RunAnalyticCutReport(const AnalyticCutArgs& Args);

} // namespace ledger
