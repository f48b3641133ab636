// The renumbering of one period and kind of the older VAT ledger S_DDDS (years up to 2006),
// which precedes the older VAT files; the server operation ReNumOlderDDS runs it.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "server/api/TServerMethods1Ops.h"

namespace data {
class Session;
}

namespace vat {

// The document number as a number without leading zeros ("0012" gives "12", "000" gives "0");
// nullopt when it is not all digits.
std::optional<std::string> NumericDocumentNumber(std::string_view NDoc);

// Kind 1 sales, 2 purchases; Method 1 chronological (the table's key order), 2 by the numeric
// document number (the rows then carry it without leading zeros). The rows with FlagStorno 5
// are removed, the others numbered 1, 2, 3 ... in one transaction. Throws core::Error for a bad
// kind or method, or a document number that is not a number under method 2; nothing changes then.
void RenumberOlderLedgerPeriod(data::Session& db, int Year, int Period, int Kind, int Method);

void RegisterOlderLedgerRenumbering(server::TServerMethods1Registry& registry);

} // namespace vat
