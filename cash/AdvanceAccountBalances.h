// The advance account of an advance report: its path as the report windows show it, and what was
// given and reported on it up to the month of the accounting date, read from the server's
// twelve-month balances.
#pragma once
#include <array>
#include <optional>
#include <string>

namespace cash {

// The leva report's credit path by the analytics mode: 0 the person ("/МОЛ" when empty), 1 the
// person and the advance number ("/№ Аванс" when empty), 2 every analytic that is filled, any
// other mode the account alone.
std::string LevaAdvancePath(int mode, const std::string& account,
                            const std::array<std::string, 5>& an);

// The currency report's credit path: the account, analytics 1 to 3 where filled, analytic 4 or
// "/№ Ав.отчет", then "/Вид валута".
std::string CurrencyAdvancePath(const std::string& account, const std::array<std::string, 5>& an);

// The debits (advances) and credits (reported) of the pairs from the opening one to month M.
struct AdvanceTurnover {
    double Debit = 0, Credit = 0;
};

// The turnover of the account and its analytics (empty ones do not restrict) in the year, in
// leva or, with quantities, in the account's quantities; nullopt when the server gives none.
std::optional<AdvanceTurnover> ReadAdvanceTurnover(int year, int month, const std::string& account,
                                                   const std::array<std::string, 5>& an,
                                                   bool quantities);

} // namespace cash
