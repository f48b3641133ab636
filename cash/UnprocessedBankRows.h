// The reports of the bank statement rows entered and not yet posted, in leva (3/351/3511) and in
// currency (3/351/3512): their questions, the bound statement and the preview.
#pragma once
#include <string>

#include "common/ServerAccess.h"
#include "platform/core/DateTime.h"

namespace cash {

void ReportUnprocessedBankRowsLv(const std::string& Caption);
void ReportUnprocessedBankRows(const std::string& Caption);

// The statement of the rows not done ("0" or empty) of the period and, when Bank is not empty,
// of that bank; the period's days and the bank bound as values.
std::string UnprocessedBankRowsSql(bool Currency, const std::string& Bank,
                                   common::SqlValues& Values, core::DateTime From,
                                   core::DateTime To);

// The report of the period and bank built and previewed; "Няма  данни за справката!" when
// nothing is left unprocessed. False when there was nothing to preview.
bool BuildUnprocessedBankRows(bool Currency, const std::string& Caption, core::DateTime From,
                              core::DateTime To, const std::string& Bank);

} // namespace cash
