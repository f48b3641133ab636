// The print data of posted cash orders, read from their screen-document records: the head,
// rows and posting lines of the orders in leva (7073 receipt, 7077 payment), the head and rows
// of the currency orders (7072, 7076), and the one-row table of a payment order 7075. The
// workstation's prints and the server's print operations share them.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"

namespace cash {

// "DD.MM.YYYY" of a stored date ("dd.MM.yyyy" or ISO); "" for an empty text, the text itself
// when it is no date.
std::string OrderDate(const std::string& text);
// The order number left-padded with "0" to 10 characters.
std::string OrderNumber(const std::string& number);
// Sar1 + "-" + Sar2.
std::string ArchiveText(std::int64_t sar1, std::int64_t sar2);

// Field lists of the print datasets.
void MakeLevaOrderHead(data::MemTable& t, bool paymentOrder);
void MakeLevaOrderRows(data::MemTable& t);
void MakePostingLines(data::MemTable& t);
void MakeCurrencyOrderHead(data::MemTable& t);
void MakeCurrencyOrderRows(data::MemTable& t);
void MakePaymentOrderTable(data::MemTable& t); // RPrintRKO

// Which posted order the records are.
struct OrderKey {
    int Godina = 0, Mesec = 0, Ned = 0;
    std::int64_t Sar1 = 0, Sar2 = 0;
};

// What the fills need from outside: the amount in words in the local currency, the amount
// mask, and the names of a document kind (MD) and of a currency (Wid_Valuta); each may be
// empty (then its text stays empty, the mask "0.00").
struct OrderTexts {
    std::function<std::string(double)> Words;
    std::string AmountMask;
    std::function<std::string(const std::string&)> DocumentKindName;
    std::function<std::string(const std::string&)> CurrencyName;
};

struct FilledOrder {
    bool HasHead = false;
    double Total = 0;   // the head's amount
    std::string Number; // as printed, padded to 10
    std::string Plain;  // as stored
};

// A leva order (key.Ned 7073 or 7077) from its records (Godina, Mesec, NED, SAR1, SAR2, BelR,
// SUD), walked from the first while they belong to the order. Posting lines only with postings.
FilledOrder FillLevaOrder(data::DataSet& records, const OrderKey& key, const OrderTexts& texts,
                          data::MemTable& head, data::MemTable& rows, data::MemTable* postings);
// A currency order (key.Ned 7072 or 7076). Throws core::Error when the head's amount is no
// number.
FilledOrder FillCurrencyOrder(data::DataSet& records, const OrderKey& key, const OrderTexts& texts,
                              data::MemTable& head, data::MemTable& rows);
// A payment order 7075: one row of RPrintRKO for each head record (kind 70751).
FilledOrder FillPaymentOrderTable(data::DataSet& records, const OrderKey& key,
                                  const OrderTexts& texts, data::MemTable& table);

} // namespace cash
