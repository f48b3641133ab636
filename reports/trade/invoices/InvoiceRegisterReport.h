// The invoice registers: the sales (3/313/797) and purchase (3/330/345) invoices of a period from
// the server's register, and the sales invoices of a period within a number range (3/313/806);
// all print on TfmRepVavFakt.
#pragma once
#include <string>

#include "reports/trade/posting/InvoiceRegister.h"

namespace trade {

struct InvoiceRegisterParams {
    InvoiceRegisterQuery Query;
    bool WithoutStorno = false; // reversed invoices left out ("Без сторна")
    bool ByBranch = false;      // one counterparty's invoices grouped by its branches
};

// Title: the menu caption; Sales true for the sales invoices.
void ReportInvoiceRegister(const std::string& Title, bool Sales);
// The register from the server under the layout; false after "Няма  данни" when it is empty.
bool BuildInvoiceRegister(const InvoiceRegisterParams& P);

struct IssuedInvoicesParams {
    core::DateTime From{}, To{};
    std::string FromNo, ToNo; // applied when both are numbers above 0
    std::string Title;
};

void ReportIssuedInvoices(const std::string& Title);
bool BuildIssuedInvoices(const IssuedInvoicesParams& P);

} // namespace trade
