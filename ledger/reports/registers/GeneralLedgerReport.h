// The general ledger of a month (835): its entry with the parameter steps and the report built
// from the server's ledger lines and balances (GlavnaKniga).
#pragma once
#include <string>

namespace ledger {

void AskGeneralLedger(const std::string& Title);
// The cut-off date sent is the last day of the month ("dd.MM.yyyy").
void BuildGeneralLedgerReport(int Year, int Month, const std::string& Account);
std::string MonthEndDateText(int Year, int Month);

} // namespace ledger
