// What is left to issue on sales invoices 9721: the posted invoices a protocol of goods issued by
// invoice can pick from, the sale prices of one invoice, and the goods still to be handed over
// on an invoice with the warehouse's stock. Read through the server on both roads.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

namespace warehouse {

// The posted, not reversed invoices 9721 of both arrays, one row each: Godina, Mesec, Sar1, Sar2,
// NCust, NDoc, OtData, Osn, DDS, ObSum, CustName, AvansFL ("" when the invoice has no advance
// mark), Mas ("A" archive, "D" daily). At most kInvoiceListLimit rows.
constexpr int kInvoiceListLimit = 20000;
std::unique_ptr<data::MemTable> PostedInvoices9721();

// The sale price (the goods rows' unit price) of each article of the invoice of the client with
// the number; empty when there is no such invoice.
std::map<std::string, double> InvoiceSalePrices(const std::string& client,
                                                const std::string& invoice);

// The accounts the goods list reads: the settlement accounts of parameters 30, 33 and 35
// (materials, goods, finished products; empty ones skipped) and the correction account of 39.
struct IssueAccounts {
    std::string Settlement[3];
    std::string Correction;
};
IssueAccounts ReadIssueAccounts();

// One article left to issue on the invoice.
struct IssuableGoods {
    std::string Article, Name, SettlementAccount, StockAccount, SaleAccount;
    double ToIssue = 0;  // invoiced and not issued, up to the end of the date's month
    double Stock = 0;    // in the warehouse at the date
    double AvgPrice = 0; // the warehouse's average price at the date
};

// The quantity balances of the settlement accounts for the client and the invoice up to the end
// of the date's month, with each article's stock account from its card (the settlement of
// parameter 30 the card's Smetka, 33 Smetka304, 35 Smetka303) and its stock. An article missing
// from the card is named in Missing and left out.
std::vector<IssuableGoods> GoodsLeftToIssue(const IssueAccounts& accounts, core::DateTime date,
                                            const std::string& warehouse, const std::string& client,
                                            const std::string& invoice,
                                            std::vector<std::string>& Missing);

} // namespace warehouse
