// Parse, period, set, aggregate and sign of one account term.
#include "designer/posting/AccountTermCalc.h"

#include <functional>

#include "designer/posting/AccountTerm.h"
#include "platform/core/Error.h"
#include "platform/data/Session.h"

namespace designer {

namespace {

const TermSet& SharedSet(TermCalcOptions const& options, TermSet& own, const std::string& key,
                         const std::function<TermSet()>& build) {
    if (options.Sets == nullptr) {
        own = build();
        return own;
    }
    if (const TermSet* found = options.Sets->Find(key))
        return *found;
    return options.Sets->Keep(key, build());
}

// Sum over the rows: the turnover column, or the balance expression with its row filter.
double AggregateSet(const TermSet& set, const AccountTerm& term, bool turnover, bool quantities) {
    const bool credit = term.Kind == "K" || term.Kind == "SK" || term.Kind == "@SK";
    const bool signedBalance = term.Kind == "S";
    if (quantities) {
        double sum = 0;
        for (const auto& r : set) {
            const double d = credit ? r.QKt - r.QDt : r.QDt - r.QKt;
            if (turnover)
                sum += credit ? r.QKt : r.QDt;
            else if (signedBalance || d > 0)
                sum += d;
        }
        return sum;
    }
    std::int64_t cents = 0;
    for (const auto& r : set) {
        const std::int64_t d = credit ? r.Kt - r.Dt : r.Dt - r.Kt;
        if (turnover)
            cents += credit ? r.Kt : r.Dt;
        else if (signedBalance || d > 0)
            cents += d;
    }
    return static_cast<double>(cents) / 100.0;
}

} // namespace

double CalcAccountTerm(data::Session& db, std::string_view text, core::DateTime p1,
                       core::DateTime p2, const TermCalcOptions& options) {
    const AccountTerm term = ParseAccountTerm(text, options.HyphensAllowed);
    if (!term.Valid() || term.Kind.empty())
        return 0;
    TermDates dates;
    try {
        dates = TermPeriod(term, p1, p2);
    } catch (const core::Error&) {
        return 0; // a shift or month outside the calendar
    }
    // An empty correspondent part sets no condition.
    const bool withKor = term.HasCorrespondent && !term.CorrespondentPath.empty();
    const bool analytic = term.AccountPath.find('/') != std::string::npos;
    const TermPath account = SplitTermPath(term.AccountPath);
    const TermPath kor = SplitTermPath(term.CorrespondentPath);
    const int belS = options.BelS;
    const std::string dateKey = dates.Turnover
                                    ? core::ToIsoDate(dates.From) + ".." + core::ToIsoDate(dates.To)
                                    : core::ToIsoDate(dates.BalanceDate);
    std::string key;
    std::function<TermSet()> build;
    if (dates.Turnover) {
        key = "T";
        build = [&] {
            return BuildTurnoverSet(db, account, withKor ? &kor : nullptr, dates.From, dates.To,
                                    belS);
        };
    } else if (withKor) {
        key = "GK";
        build = [&] {
            return BuildCorrespondenceBalanceSet(db, account.Account, kor.Account,
                                                 dates.BalanceDate, belS);
        };
    } else if (analytic) {
        key = term.Quantity ? "AQ" : "A";
        build = [&] {
            return term.Quantity ? BuildAnalyticQtyBalanceSet(db, account, dates.BalanceDate)
                                 : BuildAnalyticBalanceSet(db, account, dates.BalanceDate, belS);
        };
    } else if (term.Quantity) {
        key = "Q";
        build = [&] { return BuildAccountQtyBalanceSet(db, account.Account, dates.BalanceDate); };
    } else if (term.Kind[0] == '@') {
        key = "A1";
        build = [&] {
            return BuildAnalyticBalanceSet(db, SplitTermPath(term.AccountPath + "/%"),
                                           dates.BalanceDate, belS);
        };
    } else {
        key = "B";
        build = [&] {
            return BuildAccountBalanceSet(db, account.Account, dates.BalanceDate, belS);
        };
    }
    key += '\n' + std::to_string(belS) + '\n' + term.AccountPath + '\n' +
           (withKor ? term.CorrespondentPath : std::string()) + '\n' + dateKey;
    TermSet own;
    const TermSet& set = SharedSet(options, own, key, build);
    // A correspondence balance is kept in amounts only: "#" changes nothing there.
    const bool quantities = term.Quantity && (dates.Turnover || !withKor);
    return term.Sign * AggregateSet(set, term, dates.Turnover, quantities);
}

} // namespace designer
