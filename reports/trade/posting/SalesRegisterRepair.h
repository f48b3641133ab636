// The sales register's document types and payment ways set again from the posted invoices: each
// register row's document found by its full key, the archive before the daily array.
#pragma once
#include <string>

namespace data {
class Session;
}

namespace trade {

struct SalesRegisterRepair {
    int Written = 0;
    std::string Failed; // the refusal naming the invoice; empty when every row was written
};

// One transaction over F_PROD (NED and NachPl); after a failure nothing is kept.
SalesRegisterRepair FillSalesNedAndPaymentFromDocuments(data::Session& db);

} // namespace trade
