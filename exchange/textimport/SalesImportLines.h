// The lines of one document of the sales import: the line table of the sales documents' line
// columns, a file line added to it (articles, services, text lines, merged by code), the VAT of
// each row and the totals, and the discount scheme of the cash documents.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace data {
class MemTable;
}

namespace exchange::sales_import {

// The settings the sales import reads once per run.
struct SalesImportSettings {
    bool Orders = false;          // (262, 0, 3, 4)
    bool PerDocument = false;     // (262, 0, 1, 16)
    bool Renumber = false;        // (262, 0, 3, 5)
    bool CreateCustomers = false; // (262, 0, 1, 9)
    bool DivideByRate = false;    // (262, 0, 1, 12)
    bool KeepPrice = false;       // (262, 0, 1, 17)
    bool Apart = false;           // (262, 0, 1, 18)
    bool DueByTerm = false;       // (262, 0, 1, 19)
    bool TaxDateField21 = false;  // (262, 0, 1, 20)
    bool DueField23 = false;      // (262, 0, 1, 23)
    bool NoCashRow = false;       // (262, 0, 1, 25)
    bool DealerField24 = false;   // (262, 0, 1, 26)
    bool CashFromVariant = false; // (262, 0, 1, 27)
    bool RefField25 = false;      // (262, 0, 1, 28)
    bool Factoring = false;       // (955, 0, 0, 22)
    bool Scheme = false;          // (1, 703, 789, 4011)
    bool NoLineDiscounts = false; // (262, 0, 1, 15)
    bool StockValue = false;      // (262, 0, 1, 22)
    bool ArchiveDigit = false;    // (1, 703, 789, 4019)
    bool OrderBatches = false;    // (1, 703, 789, 3014)
    bool Interactive = false;     // a missing card is asked for
    std::string Basis, Description, DealPlace, CashAccount, VatSuffix, Setting880;
    // Renumbered orders: the articles' line type (262, 0, 3, 8: 0 "S", 1 "M", 2 "P") and the
    // article groups always "S" (262, 0, 3, 11).
    std::string OrderType, OrderGroups;
    std::string AmountMask, PriceMask, RateMask;
};
SalesImportSettings ReadSalesImportSettings();

// A new line table of the sales documents' line columns.
std::unique_ptr<data::MemTable> NewSalesLineTable();

// What a document's lines tell its header and VAT ledger row.
struct SalesLineFacts {
    bool RenumberedOrder = false;  // the document is an order given a number of the counter
    bool OrderBatches = false;     // an order whose goods take the article's batch
    bool SecondVatAccount = false; // a line's VAT began with "E"
};

// Adds file line f (its 1-based number lineNo) of document number to the table; nothing when
// added, else why the document is left out.
std::optional<std::string> AddSalesLine(data::MemTable& t, const std::vector<std::string>& f,
                                        int lineNo, const std::string& number,
                                        const SalesImportSettings& s, SalesLineFacts& facts);

// The closing step of a converted file's document under (262, 0, 1, 15): the amount of field 10
// of its last line as one more row of service 999 (quantity 1, that amount as price and sum, the
// VAT of that line, the analytics of the line's code after its "/"), on the service's account.
// Nothing when field 10 is 0; false when service 999 or its account is missing.
bool AppendClosingService(data::MemTable& t, const std::vector<std::string>& last,
                          const SalesImportSettings& s);

struct SalesTotals {
    double Net = 0, Vat = 0, Total = 0;
};
// The rows' VAT from their rates, rounded once each, and the document's totals.
SalesTotals SalesLineTotals(data::MemTable& t, const SalesImportSettings& s);

// The discounts of the scheme on a cash document's net of lines goods lines: the cash discount
// (2 %), the line-count and the turnover discounts with their percents; at a turnover percent of
// 10 or more the first two are dropped and the turnover's taken on the whole net. vatOf gives
// the VAT of a net, rounded.
struct SchemeDiscounts {
    double Cash = 0, Count = 0, Turnover = 0;
    int LinePercent = 0, TurnoverPercent = 0;
};
SchemeDiscounts ComputeSchemeDiscounts(double net, int lines,
                                       const std::function<double(double)>& vatOf,
                                       const std::string& amountMask);

// The discount scheme of a cash document: the cash, line-count and turnover discounts as
// service lines, each one's VAT at the rates of the document's lines; the totals after them.
void AppendSchemeDiscounts(data::MemTable& t, SalesTotals& totals, const SalesImportSettings& s);

// Under (262, 0, 1, 22): each article row's book value, its quantity at the average price of its
// stock account path (account, warehouse, code) at the document's date.
void SetStockValues(data::MemTable& t, core::DateTime date, const SalesImportSettings& s);

// A document in another currency under (262, 0, 1, 12): the file's amounts in leva, every
// row's prices and amounts divided by the rate, and the totals of the rows.
void DivideByRate(data::MemTable& t, SalesTotals& totals, double rate,
                  const SalesImportSettings& s);

} // namespace exchange::sales_import
