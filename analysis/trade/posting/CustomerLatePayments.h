// The customers' late payments at a date: the sales invoices up to the date with what was
// debited and credited on them on the customer accounts, per invoice (overdue invoices) or per
// customer and currency spread over five age columns.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

namespace analysis {

struct CustomerLatePaymentsQuery {
    core::DateTime AtDate{};
    std::string Customer;    // empty: all
    std::string Group;       // the customers' group (Klienty.Grupa); empty: all
    int Kind = 1;            // 1 overdue invoices, 2 age columns
    bool WithoutPaid = true; // invoices with nothing left to pay left out
    int ValueKind = 1;       // 1 in leva, 2 in the invoice's currency
};

// Whether a customer may be listed (the session user's groups); empty: every one.
using CustomerPermitted = std::function<bool(const std::string& customer)>;

// Kind 1: Cust, Fakt, FData, Padej, FSuma, DDS, PlSuma, ZaPl, VidVal, VCurs, VSuma, Late, VKol,
// ImeKlient, ImeVal of the invoices due by the date, by customer and currency (in leva) or by
// customer, invoice date and due date. Kind 2: Cust, VidVal, ImeKl, ImeVal, Zapl0, Zapl30,
// Zapl60, Zapl90, Zapl100 of every invoice up to the date, by currency and customer. The invoice
// types are those of setting 1/313/3139/1; the value is what was debited to the customer's
// document on the accounts of ForFakt rows 4 (in leva) and 6 (with the currency level), the paid
// part what was credited, reversed documents and postings after the date left out. A customer
// or currency the catalogues lack keeps its rows with an empty name.
std::unique_ptr<data::MemTable> CustomerLatePayments(data::Session& db,
                                                     const CustomerLatePaymentsQuery& q,
                                                     const CustomerPermitted& permitted = {});

} // namespace analysis
