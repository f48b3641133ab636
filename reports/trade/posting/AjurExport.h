// The sales invoices of a period as the import file of the Ajur accounting program: one record
// per cash payment, goods row, service row and VAT-ledger row, in Windows-1251 with CR LF.
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace data {
class Session;
}

namespace trade {

struct AjurExport {
    std::string Bytes; // the file as written
    int Documents = 0; // invoices included
};

// CounterFilter 1: every invoice; 2: the first counter only (value "0"); 0 (the question left
// unanswered) as 2, but an invoice without a counter is left out too.
AjurExport BuildAjurExport(data::Session& db, core::DateTime from, core::DateTime to,
                           int counterFilter);

// The analytic field of level (1..5) of an account, in UTF-8: the value, "#" in front from
// level 2 on, "$" and the code's name (up to a "#" in it) when it has one, and for a customers
// level "$", the digits of the customer's BULSTAT, "$" and its VAT number. Empty for no account.
std::string AjurAnalyticField(data::Session& db, const std::string& account,
                              const std::string& value, int level);

} // namespace trade
