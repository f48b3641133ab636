// The payment history: the payments received from customers or made to suppliers in a period,
// each with the invoice it settles, the counterparty and its group.
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

namespace trade {

// Which payments: all, in cash, by bank, through accountable persons, the others.
enum class PaymentKind { All = 1, Cash = 2, Bank = 3, Accountables = 4, Other = 5 };

struct PaymentHistoryQuery {
    core::DateTime From{}, To{};
    bool Suppliers = false; // payments made to suppliers (40x) instead of received (41x)
    PaymentKind Kind = PaymentKind::All;
    std::string AccountablesAccount; // the accountable persons' account (kinds 4 and 5)
    std::string ExcludedAccount;     // suppliers, kind 1: payments against it are left out
    std::string Warehouse;           // customers: the third analytic level; empty: all
    std::string Counterparty;        // empty: all
    std::string Group, SubGroup;     // empty: all
};

// The longest code a filter takes (counterparty, group, subgroup, warehouse, account).
inline constexpr int kMaxPaymentFilterCode = 30;

// The payments: DataDoc, NDoc, NED, An1, An2, KorAn1, KorAn2, Text_Text, OtData, SrokPL,
// ObSuma, SumKt, Grupa, GrpName, SubGr, SubGrName. Every filter is a bound value; a code longer
// than kMaxPaymentFilterCode is refused (core::Error).
std::unique_ptr<data::MemTable> PaymentHistory(data::Session& db, const PaymentHistoryQuery& q);

// The payment document's kind as the history prints it, by its document type.
std::string PaymentDocumentText(int ned);

} // namespace trade
