// The chronological register II of an account path for a month (3/308/857): its questions, the
// session's work tables RHO (the lines) and RHOShort (the month's balances) and the print.
#pragma once
#include <string>

#include "ledger/reports/registers/ChronoRegisterRows.h"

namespace ledger {

// Year, month, account with its levels ("Липсва сметка!" asks again), date kind, confirmation.
void AskChronologicalRegister(const std::string& Caption);

// RHO and RHOShort made anew in Temp from the month's lines and balances, then previewed;
// "Няма  данни за <month> <year> година" when the month has no lines. False when nothing was
// previewed.
bool BuildChronologicalRegister(const std::string& Caption, int Year, int Month, bool ByEntryDate,
                                const std::string& Account, const ChronoAnalytics& An);

} // namespace ledger
