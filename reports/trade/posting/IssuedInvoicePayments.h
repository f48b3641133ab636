// The sales invoices issued in a period with what was paid of each in cash and by payment order,
// and what was left, as known at a date.
#pragma once
#include <memory>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

namespace trade {

struct IssuedInvoicePaymentsQuery {
    core::DateTime From{}, To{}; // the invoices' dates
    core::DateTime At{};         // the postings up to this accounting date
};

// Rows NDoc, Data, Klient, Broi, PN, Ostatak, PlatenoPo, one per invoice of the sales register
// dated in the period, by number: the credits on the customer accounts of its customer and
// number by the cash orders or the invoice itself (Broi) and the bank documents (PN), the
// debits less all credits (Ostatak), the paying documents' numbers and dates.
std::unique_ptr<data::MemTable> IssuedInvoicePayments(data::Session& db,
                                                      const IssuedInvoicePaymentsQuery& q);

} // namespace trade
