// The open-item pickers of the ledger's entry windows over the open-items window, and the
// unpaid-invoice pickers of the cash orders over the unpaid-invoices window.
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace data {
class DataSet;
}

namespace cash {

// The open-items window over ds (RForF9F when null), with the date columns when the rows carry
// them. OK: Key the first field of the chosen row, Remainder its Ost (tolerant reading, 0 when
// empty); otherwise "" and 0.
void PickOpenItem(double& Remainder, data::DataSet* ds, std::string& Key);
// The same without the date columns; Key only.
void PickOpenItemKey(data::DataSet* ds, std::string& Key);
// Over RForF9F with the rows of several accounts: OK gives Smetka, Id and Ost of the chosen row;
// otherwise Id "" and Remainder 0, Account unchanged.
void PickOpenItemWithAccount(double& Remainder, std::string& Account, std::string& Id);

// The unpaid invoices of the counterparty ("" all) of the kind at the date from the server, in
// the unpaid-invoices window. True on OK with the chosen row's Ost, NFakt and Id as plain texts;
// False (texts unchanged) with a message when there are none, and when the window is left
// otherwise.
bool PickUnpaidInvoice(const std::string& Counterparty, int Kind, core::DateTime Date,
                       std::string& Remainder, std::string& Invoice, std::string& Code);
// PickUnpaidInvoice of every customer's invoices (kind 4): the invoice number and remainder.
bool PickUnpaidCustomerInvoice(std::string& Invoice, std::string& Remainder, core::DateTime Date);

} // namespace cash
