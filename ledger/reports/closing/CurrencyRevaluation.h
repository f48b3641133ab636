// What the month-end revaluation of currency accounts computes: each path's balance in currency
// and in leva at the month's end, the old rate, the difference at the new rate, and the monthly
// posting records (kind 1030) that book the differences and clear the residuals.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ledger/posting/MonthPostingRecords.h"
#include "ledger/reports/debts/OffsettingDistribution.h"
#include "platform/core/Currency.h"

namespace ledger {

inline constexpr const char* kRevaluationKind = "1030";

// A row of the register Val_Smetki.
struct CurrencyAccount {
    std::string Smetka;
    int NivoValuta = 1; // the level whose code is the currency
    std::string Type;   // "Актив" or "Пасив"
    bool Asset() const { return Type == "Актив"; }
};

// One path of a currency account: balances in currency (Kol) and in leva (Sum), credit balances
// counted positive on a liability; the rates and the difference. A currency without a rate has
// neither a new rate nor a difference.
struct RevaluationPath {
    std::string Smetka;
    OffsetCodes An;
    core::Currency Kol, Sum;
    std::string VidValuta, VidValutaIme;
    double StarKurs = 0;
    std::optional<double> NovKurs;
    std::optional<core::Currency> Razlika;
    std::string SmIme;
    // Balances in leva with no currency left: cleared instead of revalued.
    bool Residual() const { return Kol == core::Currency(); }
};

struct Revaluation {
    std::vector<RevaluationPath> Rows; // by account and codes
    core::Currency Total;              // of the differences computed
    std::vector<std::string> MissingRates;
};

// The paths of the registered accounts from the quantity and value balances (rows of the
// monthly balances) summed over the opening pair and months 1 to `month`; a path in the local
// currency is left out, and so is one with both balances 0. The difference is the balance in
// currency at the new rate less the balance in leva, computed in ten-thousandths and rounded up
// to `decimals`; 0 for a residual.
Revaluation RevaluePaths(const std::vector<CurrencyAccount>& accounts,
                         const std::vector<MonthlyBalanceRow>& quantities,
                         const std::vector<MonthlyBalanceRow>& values, int month,
                         const std::string& localCurrency,
                         const std::map<std::string, double>& rates, int decimals);

// The account and codes that take the other side of a record.
struct RevaluationAccount {
    std::string Account;
    OffsetCodes Codes{"0", "0", "0", "0", "0"};
};

// The records of kind 1030 in list order, NStat from 1: a difference against the income account
// (the currency account debited) or the expense account (credited), a residual cleared the
// opposite way; paths without a rate or with a zero amount give none.
std::vector<MonthPostingRecord> RevaluationRecords(const std::vector<RevaluationPath>& rows,
                                                   const std::vector<CurrencyAccount>& accounts,
                                                   const RevaluationAccount& income,
                                                   const RevaluationAccount& expense, int decimals);

// The monthly balances of the accounts (one a line) of the year from the server, in currency
// units or in leva; none when the call or its load fails.
std::vector<MonthlyBalanceRow> FetchAccountBalances(int year, const std::string& accounts,
                                                    bool quantities);

// The account with the codes its posting variant gives from the context "1030", "0", "0", "0",
// "0" (all "0" without a variant).
RevaluationAccount ResolveRevaluationAccount(const std::string& account,
                                             const std::string& variant);

// "Липсва курс за валута: " and the currencies, or "" when every rate is there.
std::string MissingRatesText(const Revaluation& r);

} // namespace ledger
