// The balances of the advance accounts per partner at a date: advances received from customers,
// given to suppliers, held by accountable persons and paid on salaries.
#pragma once
#include <memory>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

namespace trade {

// Whose advances: customers, suppliers, accountable persons, salaries.
enum class AdvancePartners { Customers = 1, Suppliers = 2, Accountables = 3, Salaries = 4 };
// The accounts read: in leva, in currency (a line per currency), or both in one amount.
enum class AdvanceAmounts { Leva = 1, Currency = 2, Total = 3 };

struct AdvanceQuery {
    core::DateTime Date{};
    AdvancePartners Partners = AdvancePartners::Customers;
    AdvanceAmounts Amounts = AdvanceAmounts::Leva;
    bool ByCode = false; // order by the partner's code instead of its name
};

// The message when the needed advance accounts are not set up.
inline constexpr const char* kAdvanceAccountsMissing = "Не е настроена сметка в 6.75.755";

// One row per partner (and currency for AdvanceAmounts::Currency): IdKl, ImeKl, Val, ImeVal,
// Suma (the balance in leva, credit positive for customers and salaries, debit positive for
// suppliers and accountable persons) and Kol (the balance in currency). Partners missing from
// their catalogue and groups whose Suma is 0 are left out. Throws core::Error with
// kAdvanceAccountsMissing when the formula the query needs is empty.
std::unique_ptr<data::MemTable> AdvanceBalances(data::Session& db, const AdvanceQuery& query);

} // namespace trade
