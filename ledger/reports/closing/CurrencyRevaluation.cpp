// The month-end revaluation of currency accounts: the paths, their differences and records.
#include "ledger/reports/closing/CurrencyRevaluation.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "common/ClientSession.h"
#include "common/PostingSchemes.h"
#include "common/ServerAccess.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/FrontEnd.h"
#include "server/TServerMethods1Client.h"

namespace ledger {

namespace {

// Revalues the month-end balances of the registered currency accounts and turns the differences
// into posting records. RevaluePaths merges the quantity and leva balances, as
// FetchAccountBalances loads them, into one row per path and then sets its rates and rounded
// difference. RevaluationRecords works on those rows afterwards, since it needs the new rate and
// the difference, and books against accounts whose codes ResolveRevaluationAccount gets through
// the shared posting context. A path without a usable rate stays in the rows but gives no record.
const CurrencyAccount* Registered(const std::vector<CurrencyAccount>& accounts,
                                  const std::string& account) {
    for (const auto& a : accounts)
        if (core::SameText(a.Smetka, account))
            return &a;
    return nullptr;
}

// The balance of a row at the month's end in ten-thousandths, a liability's negated.
core::Currency Balance(const MonthlyBalanceRow& row, int month, bool asset) {
    // Pairs[0] is the opening pair and Pairs[month] the last one counted; a shorter row ends the
    // sum early. An opening 100 / 0 followed by 20 / 50 in month 1 gives 70 for an asset and -70
    // for a liability.
    double b = 0;
    for (std::size_t i = 0; i <= static_cast<std::size_t>(month) && i < row.Pairs.size(); ++i)
        b += row.Pairs[i].first - row.Pairs[i].second;
    const core::Currency c = core::Currency::FromDouble(b);
    return asset ? c : -c;
}

std::string CodeOrZero(const std::string& code) {
    return code.empty() ? "0" : code;
}

} // namespace

Revaluation RevaluePaths(const std::vector<CurrencyAccount>& accounts,
                         const std::vector<MonthlyBalanceRow>& quantities,
                         const std::vector<MonthlyBalanceRow>& values, int month,
                         const std::string& localCurrency,
                         const std::map<std::string, double>& rates, int decimals) {
    Revaluation r;
    // Accounts compare without regard to case, codes exactly. The rows added below carry the
    // register's spelling, so a row in another case still finds its path.
    const auto find = [&r](const MonthlyBalanceRow& row) {
        return std::find_if(r.Rows.begin(), r.Rows.end(), [&](const RevaluationPath& p) {
            return core::SameText(p.Smetka, row.Smetka) && p.An == row.An;
        });
    };
    const auto currency = [](const MonthlyBalanceRow& row, const CurrencyAccount& a) {
        // NivoValuta counts from 1 and is clamped so that the index stays within the five codes:
        // level 0 reads the first, level 7 the fifth.
        return row.An[static_cast<std::size_t>(std::clamp(a.NivoValuta, 1, 5) - 1)];
    };
    const std::string local = core::Trim(localCurrency);
    for (const auto& row : quantities) {
        const CurrencyAccount* a = Registered(accounts, row.Smetka);
        if (!a || currency(row, *a) == local)
            continue;
        const core::Currency q = Balance(row, month, a->Asset());
        if (auto it = find(row); it != r.Rows.end()) {
            it->Kol += q;
            continue;
        }
        RevaluationPath p;
        p.Smetka = a->Smetka;
        p.An = row.An;
        p.Kol = q;
        p.VidValuta = currency(row, *a);
        r.Rows.push_back(std::move(p));
    }
    // Not limited to the paths found above: one with leva but no quantity is a residual that has
    // to be cleared, and it enters the rows here with Kol 0.
    for (const auto& row : values) {
        const CurrencyAccount* a = Registered(accounts, row.Smetka);
        if (!a || currency(row, *a) == local)
            continue;
        const core::Currency s = Balance(row, month, a->Asset());
        if (auto it = find(row); it != r.Rows.end()) {
            it->Sum += s;
            continue;
        }
        RevaluationPath p;
        p.Smetka = a->Smetka;
        p.An = row.An;
        p.Sum = s;
        p.VidValuta = currency(row, *a);
        r.Rows.push_back(std::move(p));
    }
    // Runs after both passes, when Kol and Sum are complete, and before the rates, so that an
    // empty path does not report a missing rate.
    std::erase_if(r.Rows, [](const RevaluationPath& p) {
        return p.Kol == core::Currency() && p.Sum == core::Currency();
    });
    std::sort(r.Rows.begin(), r.Rows.end(), [](const RevaluationPath& a, const RevaluationPath& b) {
        return std::tie(a.Smetka, a.An) < std::tie(b.Smetka, b.An);
    });
    for (auto& p : r.Rows) {
        // A residual has Kol 0, so the division is skipped for it. Otherwise 1000 units carried at
        // 1950 leva give 1.95.
        p.StarKurs = p.Residual() ? 0 : p.Sum.ToDouble() / p.Kol.ToDouble();
        const auto rate = rates.find(p.VidValuta);
        // An absent, non-finite or near-zero rate leaves NovKurs and Razlika empty and lists the
        // currency once, however many paths use it. Residuals pass through this test too, so they
        // also need a rate to be cleared.
        if (rate == rates.end() || !std::isfinite(rate->second) ||
            std::fabs(rate->second) < 0.000001) {
            if (std::find(r.MissingRates.begin(), r.MissingRates.end(), p.VidValuta) ==
                r.MissingRates.end())
                r.MissingRates.push_back(p.VidValuta);
            continue;
        }
        p.NovKurs = rate->second;
        // Kol × (new − Sum / Kol) is Kol × new − Sum; the product is taken to ten-thousandths
        // first, so that a binary remainder never rounds a whole hundredth up.
        const core::Currency diff =
            p.Residual() ? core::Currency()
                         : core::Currency::FromDouble(p.Kol.ToDouble() * rate->second) - p.Sum;
        // With Kol 123.45, a new rate of 1.95583 and Sum 241, the product is 241.4472, the
        // difference 0.4472 and, to two decimals, 0.45. Total adds the rounded values, so it
        // agrees with the rows.
        p.Razlika = diff.Round(decimals, core::Rounding::Up);
        r.Total += *p.Razlika;
    }
    return r;
}

std::vector<MonthPostingRecord> RevaluationRecords(const std::vector<RevaluationPath>& rows,
                                                   const std::vector<CurrencyAccount>& accounts,
                                                   const RevaluationAccount& income,
                                                   const RevaluationAccount& expense,
                                                   int decimals) {
    std::vector<MonthPostingRecord> out;
    for (const auto& p : rows) {
        if (!p.NovKurs || std::fabs(*p.NovKurs) < 0.000001)
            continue;
        const bool residual = p.Residual();
        // A residual is cleared by its whole leva balance, as its Razlika is 0. An amount that
        // rounds to 0 gives no record.
        const core::Currency a = (residual ? p.Sum : p.Razlika.value_or(core::Currency()))
                                     .Round(decimals, core::Rounding::Up);
        if (a == core::Currency())
            continue;
        const CurrencyAccount* reg = Registered(accounts, p.Smetka);
        const bool asset = reg && reg->Asset();
        const bool positive = a > core::Currency();
        // A gain of 5 on an asset debits the account against income; a rise of 5 on a liability
        // credits it against expense. Clearing reverses the side: an asset's residual of 5 is
        // credited, one of -5 debited.
        const bool debit = residual ? (positive != asset) : (positive == asset);
        MonthPostingRecord m;
        m.GroupInf = residual ? "2" : "1";
        // Counted from the records written, so skipped paths leave no gap.
        m.NStat = static_cast<int>(out.size()) + 1;
        m.TextInf = "От преоценка на валута";
        m.TextGroup = residual ? "Остатъци" : "Разлики";
        m.StopOp = residual ? "Изчистване на остатък" : "Начисляване на разликата";
        const auto own = [&](std::string& account, std::string* codes) {
            account = p.Smetka;
            for (std::size_t i = 0; i < 5; ++i)
                codes[i] = CodeOrZero(p.An[i]);
        };
        const auto other = [](const RevaluationAccount& o, std::string& account,
                              std::string* codes) {
            account = o.Account;
            for (std::size_t i = 0; i < 5; ++i)
                codes[i] = CodeOrZero(o.Codes[i]);
        };
        if (debit) {
            own(m.SmDt, m.DtAn);
            other(income, m.SmKt, m.KtAn);
        } else {
            other(expense, m.SmDt, m.DtAn);
            own(m.SmKt, m.KtAn);
        }
        const core::Currency amount = a < core::Currency() ? -a : a;
        m.SumDt = m.SumKt = amount.ToDouble();
        out.push_back(std::move(m));
    }
    return out;
}

std::vector<MonthlyBalanceRow> FetchAccountBalances(int year, const std::string& accounts,
                                                    bool quantities) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> rows;
    try {
        if (!common::ConnectedServer().Get12SaldaForSmetki(year, accounts, quantities, false, "",
                                                           stream, size, idx) ||
            !stream || !data::StreamToClientDataSet(stream, rows, size, idx, true, 65536, 3) ||
            !rows)
            return {};
    } catch (const ui::ScriptError&) {
        throw;
    } catch (const std::exception&) {
        return {};
    }
    return MonthlyBalanceRows(*rows);
}

RevaluationAccount ResolveRevaluationAccount(const std::string& account,
                                             const std::string& variant) {
    RevaluationAccount out;
    out.Account = core::Trim(account);
    if (core::Trim(variant).empty())
        return out;
    // The scheme is resolved through the shared context: the codes go in first and are read back
    // after the call. They stay there afterwards, so a caller that needs its earlier codes has to
    // keep them itself.
    auto& c = common::CurrentPostingContext();
    c.An1 = "1030";
    c.An2 = c.An3 = c.An4 = c.An5 = "0";
    std::string res;
    common::ResolvePostingScheme(core::Trim(variant), res);
    out.Codes = {c.An1, c.An2, c.An3, c.An4, c.An5};
    return out;
}

std::string MissingRatesText(const Revaluation& r) {
    if (r.MissingRates.empty())
        return "";
    std::string out = "Липсва курс за валута: ";
    for (std::size_t i = 0; i < r.MissingRates.size(); ++i)
        out += (i ? ", " : "") + r.MissingRates[i];
    return out;
}

} // namespace ledger
