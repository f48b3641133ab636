// The customers' receivables not offset (3/313/3158): per customer, for a period, the receivable
// at its start, the sales, the credit notes and the payments on the customer accounts, printed
// by the server's template.
#pragma once
#include <memory>

#include "platform/core/DateTime.h"

namespace data {
class MemTable;
}

namespace trade {

// The period and the confirmation under the summary window; Back asks the period again.
void ReportUncompensatedReceivables();

// IDKl, ImeKl, NS, Prod, Kredit, Plateno per customer with at least one figure, ordered by
// name; reversed postings left out. Null when the server refused the read.
std::unique_ptr<data::MemTable> ReadUncompensatedReceivables(core::DateTime From,
                                                             core::DateTime To);

// The rows under the server's template; false after "Няма  данни" when there are none.
bool PreviewUncompensatedReceivables(core::DateTime From, core::DateTime To);

} // namespace trade
