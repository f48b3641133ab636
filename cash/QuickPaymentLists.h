// The invoice lists of the quick payment of liabilities: the customers' and the supplier's open
// invoices built from the account's month balances, the payment spread over a list in its order,
// and the screen-document rows of the save.
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Currency.h"
#include "platform/data/DataForward.h"

namespace cash {

// What the register of invoices holds of one invoice.
struct InvoiceFacts {
    std::string NachPl; // the payment method
    std::string OtData; // the invoice date, "dd.MM.yyyy" or ISO
};
using InvoiceFactsLookup = std::function<std::optional<InvoiceFacts>(const std::string& invoice)>;

// The lists' structures as their tables give them, keyed and ordered by "Pk": customers
// (Klient, Fakt, Suma, Plateno, OtData; Klient;Fakt) and the supplier (Fakt, Suma, Plateno; Fakt).
void PrepareCustomerInvoiceList(data::MemTable& list);
void PrepareSupplierInvoiceList(data::MemTable& list);

// The customers' list from the balance rows (Smetka, AN1..AN5, DtNach, KtNach, DtM1..KtM12):
// per row the balance at the end of month, rows of one customer and invoice added together, each
// rounded up by the mask; with a payment method only the invoices the lookup gives with that
// method. Rows whose rounded amount is 0 are left out. Balance rows without rows leave the list.
void FillCustomerInvoices(data::DataSet& balances, int month, const std::string& amountMask,
                          const std::optional<std::string>& method,
                          const InvoiceFactsLookup& lookup, data::MemTable& list);
// The supplier's list: the credit balance per invoice, the number padded on the left to ten.
void FillSupplierInvoices(data::DataSet& balances, int month, const std::string& amountMask,
                          data::MemTable& list);

// The sum of Suma of the list.
double InvoiceListTotal(data::MemTable& list);

// Spreads the amount over the list in its order: each row gets at most its Suma, the rows after
// the money is used get 0.
void SpreadPayment(data::MemTable& list, core::Currency amount);

// What the save sends.
struct QuickPaymentEntry {
    std::string SchData, NDoc, DataDoc; // as shown
    std::string Receiving;              // smE
    std::array<std::string, 5> ReceivingLevels;
    std::string Customers; // Edit1
    std::string An3;
    std::string Paying; // smEKt
    std::array<std::string, 5> PayingLevels;
    std::string Suppliers; // Edit11
    std::string Supplier;  // DostEdit
};
// The head, then a row per customer invoice with a payment, then a row per supplier invoice
// with a payment, numbered from 1 on.
void AppendQuickPaymentRecords(const QuickPaymentEntry& e, data::MemTable& customers,
                               data::MemTable& suppliers, data::DataSet& records);
// Whether any row of the list holds a payment.
bool AnyPayment(data::MemTable& list);

} // namespace cash
