// Parse, period, set, aggregate and sign of one account term.
#include "designer/posting/AccountTermCalc.h"

#include <map>
#include <optional>
#include <set>
#include <string>

#include "designer/posting/AccountTerm.h"
#include "platform/core/Error.h"
#include "platform/data/Session.h"

namespace designer {

namespace {

const TermSet& SharedSet(TermCalcOptions const& options, TermSet& own, const std::string& key,
                         data::Session& db, const SetRequest& request) {
    if (options.Sets == nullptr) {
        own = BuildSet(db, request);
        return own;
    }
    if (const TermSet* found = options.Sets->Find(key))
        return *found;
    return options.Sets->Keep(key, BuildSet(db, request));
}

// A term taken apart: its set and the set's key, and the shape the terms that differ from it
// only by their account share.
struct TermPlan {
    AccountTerm Term;
    TermDates Dates;
    SetRequest Request;
    std::string Key, Shape;
    bool Listable = false; // an exact account, so that its set can be read with others
};

// Nothing for an invalid term, a term without a kind and a shift outside the calendar.
std::optional<TermPlan> PlanTerm(std::string_view text, core::DateTime p1, core::DateTime p2,
                                 const TermCalcOptions& options) {
    TermPlan plan;
    const AccountTerm& term = plan.Term = ParseAccountTerm(text, options.HyphensAllowed);
    if (!term.Valid() || term.Kind.empty())
        return std::nullopt;
    try {
        plan.Dates = TermPeriod(term, p1, p2);
    } catch (const core::Error&) {
        return std::nullopt; // a shift or month outside the calendar
    }
    const TermDates& dates = plan.Dates;
    SetRequest& q = plan.Request;
    // An empty correspondent part sets no condition.
    const bool withKor = term.HasCorrespondent && !term.CorrespondentPath.empty();
    const bool analytic = term.AccountPath.find('/') != std::string::npos;
    q.Path = SplitTermPath(term.AccountPath);
    q.Correspondent = SplitTermPath(term.CorrespondentPath);
    q.BelS = options.BelS;
    q.From = dates.From;
    q.To = dates.Turnover ? dates.To : dates.BalanceDate;
    std::string kind;
    if (dates.Turnover) {
        kind = "T";
        q.Kind = SetKind::Turnover;
        q.WithCorrespondent = withKor;
    } else if (withKor) {
        kind = "GK";
        q.Kind = SetKind::CorrespondenceBalance;
        q.WithCorrespondent = true;
    } else if (analytic) {
        kind = term.Quantity ? "AQ" : "A";
        q.Kind = term.Quantity ? SetKind::AnalyticQtyBalance : SetKind::AnalyticBalance;
    } else if (term.Quantity) {
        kind = "Q";
        q.Kind = SetKind::AccountQtyBalance;
    } else if (term.Kind[0] == '@') {
        kind = "A1";
        q.Kind = SetKind::AnalyticBalance;
        q.Path = SplitTermPath(term.AccountPath + "/%");
    } else {
        kind = "B";
        q.Kind = SetKind::AccountBalance;
    }
    const std::string dateKey = dates.Turnover
                                    ? core::ToIsoDate(dates.From) + ".." + core::ToIsoDate(dates.To)
                                    : core::ToIsoDate(dates.BalanceDate);
    const std::string tail =
        '\n' + (withKor ? term.CorrespondentPath : std::string()) + '\n' + dateKey;
    const std::string head = kind + '\n' + std::to_string(q.BelS) + '\n';
    plan.Key = head + term.AccountPath + tail;
    const std::string& account = q.Path.Account;
    plan.Listable = !account.empty() && account.find_first_of("%_") == std::string::npos &&
                    term.AccountPath.starts_with(account);
    if (plan.Listable)
        plan.Shape = head + term.AccountPath.substr(account.size()) + tail;
    return plan;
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
    const std::optional<TermPlan> plan = PlanTerm(text, p1, p2, options);
    if (!plan)
        return 0;
    const AccountTerm& term = plan->Term;
    TermSet own;
    const TermSet& set = SharedSet(options, own, plan->Key, db, plan->Request);
    // A correspondence balance is kept in amounts only: "#" changes nothing there.
    const bool quantities =
        term.Quantity && (plan->Dates.Turnover || !plan->Request.WithCorrespondent);
    return term.Sign * AggregateSet(set, term, plan->Dates.Turnover, quantities);
}

void PrefetchAccountTerms(data::Session& db, const std::vector<std::string>& terms,
                          core::DateTime p1, core::DateTime p2, const TermCalcOptions& options) {
    if (options.Sets == nullptr)
        return;
    struct Group {
        SetRequest Request;
        std::vector<std::string> Accounts, Keys;
    };
    std::map<std::string, Group> groups;
    std::set<std::string> planned;
    for (const std::string& text : terms) {
        std::optional<TermPlan> plan;
        try {
            plan = PlanTerm(text, p1, p2, options);
        } catch (const std::exception&) {
            continue; // the term's own calculation reports it
        }
        if (!plan || !plan->Listable || options.Sets->Find(plan->Key) != nullptr ||
            !planned.insert(plan->Key).second)
            continue;
        Group& g = groups[plan->Shape];
        if (g.Keys.empty())
            g.Request = plan->Request;
        g.Accounts.push_back(plan->Request.Path.Account);
        g.Keys.push_back(plan->Key);
    }
    for (auto& [shape, g] : groups) {
        if (g.Accounts.size() < 2)
            continue; // built by its term alone
        std::vector<TermSet> sets;
        try {
            sets = BuildSets(db, g.Request, g.Accounts);
        } catch (const std::exception&) {
            continue; // each term then reads its own set and reports what fails
        }
        for (std::size_t i = 0; i < sets.size(); ++i)
            options.Sets->Keep(g.Keys[i], std::move(sets[i]));
    }
}

} // namespace designer
