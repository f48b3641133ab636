// The two prints shown on server-stored templates: the weighbridge note of a weighed transfer
// (301) or purchase (9713), whose head and rows go into Table1 and Table2 of the template
// preview, and the packaging sheet of a client, one read statement over the quantity turnovers
// and the journal of the packaging account.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/DateTime.h"

namespace data {
class MemTable;
}

namespace printing {

// The weighbridge note of the transfer (NED 301) or purchase (NED 9713) of the date.
void PrintWeighbridgeNote(int NED, core::DateTime DocDate, std::int64_t Sar1, std::int64_t Sar2);

// The time of a weighing line: its second blank-separated part cut to 5 characters
// ("12.03.2014 08:15:40" gives "08:15"); "" when the line has no second part.
std::string WeighingTime(const std::string& line);

// The packaging sheet of one analytic code: each packaging material per warehouse at the start
// of the working year, received, issued and at its end; the account is setting 1/703/789/943.
void PrintPackagingSheet(const std::string& code);

// The rows of the packaging sheet (ID_Sklad, ImeSklad, ID_Mat, ImeMat, NKol, PrK, RzK, KKol)
// through the operations interface: the opening balances of `year` and the movements from
// 01.01 to 31.12 of that year. False when the statement fails or its rows do not load.
bool ReadPackagingSheet(const std::string& account, const std::string& code, int year,
                        std::unique_ptr<data::MemTable>& rows);

} // namespace printing
