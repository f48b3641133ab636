// The year closing (2/898/899): after two questions and the day-state check the server carries
// the year's balances into the next (EndYear), and the accounting period moves to January of
// the next year in the session and in SchYearMon and SchPer.
#pragma once

namespace ledger {

void CloseAccountingYear();

} // namespace ledger
