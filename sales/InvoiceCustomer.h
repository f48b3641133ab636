// The customer, receiver and dealer of the sales invoice: loading the customer's card with its
// terms and running the dependent header handlers, the contract number, the country and the
// dealer fields. The handlers work on the base document form and the invoice's context.
#pragma once
#include <memory>
#include <string>

#include "platform/net/WireBatch.h"
#include "sales/InvoiceFieldContext.h"

namespace data {
class MemTable;
}
namespace documents {
class TFmCust_M;
}

namespace sales {

// The customer's card row by its number, else the first customer whose barcode is that text;
// the text is a bound value on both roads. False when neither finds a row.
bool FindInvoiceCustomer(const std::string& number, std::unique_ptr<data::MemTable>& row);

// The receiver's address from the card: with joinBy1 the three parts apart by #1; otherwise
// the address alone when it has at most 2 characters, else the three apart by ", ".
std::string ReceiverAddress(const std::string& addr, const std::string& town,
                            const std::string& country, bool joinBy1);

// The number of the customer's branches; False when the server did not answer.
bool CountCustomerBranches(const std::string& number, int& count);

// Writes the customer's own price list (keyed by its number) through the server's checked
// write when the catalogue has none; True when it exists afterwards.
bool EnsureCustomerPriceList(const std::string& number, const std::string& name);

// The customer has discounts by goods groups (a row in OtsPoStoki_kart).
bool HasGroupDiscounts(const std::string& number);
// Its read, to be asked ahead.
net::BatchedCall GroupDiscountsRead(const std::string& number);

// The place of the deal of the user's archive counter; "" when none is set.
std::string PlaceOfDeal();

// The contract number typed in edPoluEGN: outside silent mode "0" or a contract of the
// customer, else the message and the focus kept (False); then ContractNom takes it.
bool AcceptContractNumber(documents::TFmCust_M& form);

// Handlers of the invoice (exit of edID, the contract number, the country, the dealer).
void InvoiceCustomerExit(documents::TFmCust_M& form, InvoiceFieldContext& ctx);
void InvoiceContractDblClick(documents::TFmCust_M& form);
void InvoiceContractKeyDown(documents::TFmCust_M& form, int& key);
void InvoiceContractExit(documents::TFmCust_M& form, InvoiceFieldContext& ctx);
void InvoiceStranaExit(InvoiceFieldContext& ctx);
void InvoiceDealerDblClick(documents::TFmCust_M& form, InvoiceFieldContext& ctx);
void InvoiceDealerKeyDown(documents::TFmCust_M& form, InvoiceFieldContext& ctx, int& key);
void InvoiceDealerExit(documents::TFmCust_M& form, InvoiceFieldContext& ctx);

} // namespace sales
