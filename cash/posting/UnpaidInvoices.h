// The unpaid invoices of a customer or a supplier at a date: what each invoice raised on its
// settlement path, what was paid and what is left, for the invoice pickers of the cash orders.
#pragma once
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "server/api/TServerMethods1Ops.h"

namespace data {
class MemTable;
class Session;
} // namespace data

namespace cash {

enum class UnpaidInvoiceKind {
    Supplier = 3, // the purchase invoices on the paths F_Dost keeps
    Customer = 4, // the sales invoices on the customer accounts of ForFakt row 4
};

struct UnpaidInvoicesQuery {
    core::DateTime Date;      // lines up to this accounting date
    std::string Counterparty; // empty: every customer or supplier
    UnpaidInvoiceKind Kind = UnpaidInvoiceKind::Customer;
};

// The customer accounts the sales invoices post to: the accounts of row 4 of ForFakt.
std::vector<std::string> CustomerInvoiceAccounts(data::Session& db);

// Rows Id, NFakt, FromDt, Zadalj, Plateno, Ost, Id_Text, one per invoice whose remainder is not 0.
void ListUnpaidInvoices(data::Session& db, const UnpaidInvoicesQuery& query, data::MemTable& rows);

void RegisterUnpaidInvoiceOperations(server::TServerMethods1Registry& registry);

} // namespace cash
