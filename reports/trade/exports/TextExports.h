// The text exports of the trade reports: the sales to the Ajur import file (5/50/563), the
// expense turnovers of a month (5/50/566, "Изход разходи") and the sales register's repair
// pass of document types and payment ways (2/810/820).
#pragma once
#include <string>
#include <vector>

namespace trade {

void ExportSalesToAjurText();
void ExportExpenseTurnovers();
void FillSalesNedAndPayment();

// The accounts of a comma list, trimmed, empty entries dropped.
std::vector<std::string> SplitAccountList(const std::string& list);

// The lines of the expense turnover file: "MM/YYYY;account;An1;An2;net" with a decimal comma,
// the net rounded up to the amount mask and zero nets left out.
struct ExpenseTurnover {
    std::string Account, An1, An2;
    double Debit = 0, Credit = 0;
};
std::string ExpenseTurnoverLines(int Year, int Month, const std::vector<ExpenseTurnover>& Rows,
                                 const std::string& AmountMask);

} // namespace trade
