// The cost-correction blocks over the ledger lines, MesO and the stock turnovers.
#include "production/posting/CostCorrections.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "ledger/posting/PostingWriter.h"
#include "ledger/posting/Turnovers.h"
#include "platform/core/Currency.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"
#include "production/posting/AmountRounding.h"
#include "production/posting/CostRunSettings.h"
#include "production/posting/MonthlyPostingDocument.h"

namespace production {

namespace {

// ForEachPostingLine reads these columns by position, from 0 (Godina) to 24 (BelStorno), so a
// column added or moved here shifts the indexes there. An1..An5 lie at 3..7 and KorAn1..KorAn5 at
// 18..22.
constexpr const char* kLineColumns =
    "Godina, Mesec, Smetka, An1, An2, An3, An4, An5, \"No\", SAR1, SAR2, SARN, TextSt, SumDt,"
    " SumKt, KolDt, KolKt, KorSm, KorAn1, KorAn2, KorAn3, KorAn4, KorAn5, NED, BelStorno";

// The NStats the group's MesO rows of the month hold.
std::set<int> TakenNStats(data::Database& d, int year, int month, const MesoGroup& g) {
    auto st = d.Prepare("SELECT NStat FROM DBSys.MesO WHERE Godina = ?1 AND Mesec = ?2 AND"
                        " NInf = ?3 AND GroupInf = ?4");
    st.Bind({year, month, g.NInf, g.GroupInf});
    std::set<int> taken;
    while (st.Step())
        taken.insert(static_cast<int>(st.ColumnInt(0)));
    return taken;
}

// KolNM and StojnNM are the net quantity and value before the month, KolDt and StojnDt the month's
// debits.
struct Movement {
    double KolNM = 0, StojnNM = 0, KolDt = 0, StojnDt = 0;
};

// An unused level is "0" or empty alike.
using Levels = std::array<std::string, 5>;
using PathSums = std::map<Levels, double>;

// Brings a path to the form the keys of PathSums have, with "0" for an unused level; a lookup with
// empty levels would otherwise miss its sum.
Levels SameLevels(const Levels& an) {
    Levels out = an;
    for (auto& a : out)
        if (a.empty())
            a = "0";
    return out;
}

// The SumDt (debit) or SumKt of the MesO rows of the month and information whose debit (credit)
// side is the account, by the side's five levels, in one grouped pass.
PathSums MesoSumsByPath(data::Database& d, int year, int month, const std::string& nInf, bool debit,
                        const std::string& account) {
    // Picks the columns of one side, such as DtAn1, SumDt and SmDt. Just these two fixed words
    // enter the SQL text; the caller's values are bound.
    const std::string side = debit ? "Dt" : "Kt";
    std::string sql = "SELECT ";
    // NULL and empty levels are read as '0', and the grouping is by these results, so rows that
    // differ merely in how they leave a level unused fall into one sum.
    for (int i = 1; i <= 5; ++i)
        sql += "COALESCE(NULLIF(" + side + "An" + std::to_string(i) + ", ''), '0'), ";
    sql += "SUM(Sum" + side + ") FROM DBSys.MesO WHERE Godina = ?1 AND Mesec = ?2 AND NInf = ?3" +
           " AND Sm" + side + " = ?4 GROUP BY 1, 2, 3, 4, 5";
    auto st = d.Prepare(sql);
    st.Bind({year, month, nInf, account});
    PathSums sums;
    while (st.Step()) {
        Levels an;
        for (int i = 0; i < 5; ++i)
            an[static_cast<std::size_t>(i)] = st.ColumnText(i);
        sums[an] += st.ColumnDouble(5);
    }
    return sums;
}

// A path without MesO rows counts as 0.
double SumOf(const PathSums& sums, const Levels& an) {
    const auto s = sums.find(SameLevels(an));
    return s == sums.end() ? 0 : s->second;
}

// Expects unused levels as "0", not empty, since the third level is compared with "0" when the
// path is built. The MesO sums come from the caller, so that one read can serve many paths.
Movement PathMovement(data::Session& db, int year, int month, const std::string& account,
                      const Levels& an, const PathSums& meso) {
    // The third level joins the path just when it is used: account 303 with levels 1, 25, 0 gives
    // 303/1/25, and with 1, 25, 7 gives 303/1/25/7.
    const std::string tail = an[2] == "0" ? std::string() : "/" + an[2];
    const auto path = ledger::SplitAccountPath(account + "/" + an[0] + "/" + an[1] + tail);
    const auto qty = ledger::AnalyticTurnovers(db, path, true, year, false, false);
    const auto value = ledger::AnalyticTurnovers(db, path, false, year, false, false);
    Movement m;
    // Sums the entries below the month, entry 0 included: for month 3 these are 0, 1 and 2. The
    // month's own credits are not part of the movement.
    for (int e = 0; e < month; ++e) {
        m.KolNM += qty.Debit(e) - qty.Credit(e);
        m.StojnNM += value.Debit(e) - value.Credit(e);
    }
    m.KolDt = qty.Debit(month);
    // MesO adds to the value and not to the quantity, so a correction there moves the price of the
    // same units.
    m.StojnDt = value.Debit(month) + SumOf(meso, an);
    return m;
}

// An opening of 10 units worth 50 and debits of 30 units worth 190 give 240 / 40 = 6. A zero
// quantity or value gives 0, which also keeps the division from a zero divisor.
double AveragePriceOf(const AveragePrice& p) {
    const double kol = p.KolNM + p.KolDt, value = p.StojnNM + p.StojnDt;
    return kol != 0 && value != 0 ? value / kol : 0;
}

} // namespace

std::vector<LedgerLine> SelectPostingLines(data::Session& db, const PostingLineFilter& f) {
    return SelectPostingLines(db, f, [](const LedgerLine&) { return true; });
}

// The numbers taken per month, the last one given (the next free one lies above it), the insert
// and the copy's own transaction.
struct MesoCopy::State {
    State(data::Database& d, const MesoGroup& g, bool reversed)
        : d(d), g(g), reversed(reversed), tx(d),
          ins(d.Prepare(
              "INSERT INTO DBSys.MesO (Godina, Mesec, NInf, GroupInf, NStat, TextInf, TextGroup,"
              " StopOp, SmDt, DtAn1, DtAn2, DtAn3, DtAn4, DtAn5, KolDt, SumDt, SmKt, KtAn1, KtAn2,"
              " KtAn3, KtAn4, KtAn5, KolKt, SumKt) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10,"
              " ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23, ?24)")) {}
    // Held by reference, so the database must outlive the copy; the group is copied.
    data::Database& d;
    MesoGroup g;
    bool reversed;
    // Declared before the statement, so the statement is destroyed first and the transaction after
    // it.
    data::Transaction tx;
    data::Statement ins;
    // By year and month: the numbers that were in use when the month was first met, and the last
    // number given since.
    std::map<std::pair<int, int>, std::pair<std::set<int>, int>> months;
    std::vector<data::Value> values;
    // The month rounded, and per side what the rounding of its rows needs.
    struct Side {
        // exact adds the amounts as they came and spread the rounded ones; their gap is what
        // Finish has to place.
        core::Currency exact, spread;
        double largest = 0; // the rounded amount of largest absolute value, first met
        int largestRow = 0;
        bool any = false;
        // Rounds one amount and keeps the running sums, so the rows need not be held in memory.
        // The flag lets the first row be chosen even when its amount is 0; without it a side of
        // zeros would point to row 0, a number no row is given.
        double Round(double v, int n, int decimals) {
            const double r = RoundHalfAway(v, decimals);
            exact += core::Currency::FromDouble(v);
            spread += core::Currency::FromDouble(r);
            if (!any || std::fabs(r) > std::fabs(largest)) {
                largest = r;
                largestRow = n;
            }
            any = true;
            return r;
        }
        // The largest row's amount with the difference of the total on it.
        double Adjusted(int decimals) const {
            // Three amounts of 1.004 at 2 decimals are written as 1.00 each: exact is 3.012 and
            // rounds to 3.01, spread is 3.00, and the row chosen goes to 1.01.
            const core::Currency diff =
                core::Currency::FromDouble(RoundHalfAway(exact.ToDouble(), decimals)) - spread;
            return RoundHalfAway((core::Currency::FromDouble(largest) + diff).ToDouble(), decimals);
        }
    };
    // The year and month whose rows are rounded; when unset, amounts are written as they come.
    std::optional<std::pair<int, int>> rounded;
    int decimals = 0;
    Side dt, kt;
};

MesoCopy::MesoCopy(data::Session& db, const MesoGroup& group, bool reversed)
    : s_(std::make_unique<State>(db.Db(), group, reversed)) {}

// Lines of another month may be added too; they are written unrounded and stay out of the totals.
MesoCopy::MesoCopy(data::Session& db, const MesoGroup& group, bool reversed, int year, int month,
                   int decimals)
    : MesoCopy(db, group, reversed) {
    s_->rounded = std::make_pair(year, month);
    s_->decimals = decimals;
}

MesoCopy::~MesoCopy() = default; // a copy not finished is rolled back with its transaction

void MesoCopy::Add(const LedgerLine& l) {
    Write(l, l.KolDt, l.SumDt, l.KolKt, l.SumKt);
}

void MesoCopy::AddCorrection(const LedgerLine& l, double correction) {
    Write(l, 0, correction, 0, correction);
}

// Numbers the line within its month, rounds its amounts if the month is the rounded one, lays the
// accounts on their sides and inserts the row. A database error ends the whole copy, not just this
// line.
void MesoCopy::Write(const LedgerLine& l, double kolDt, double sumDt, double kolKt, double sumKt) {
    State& s = *s_;
    const MesoGroup& g = s.g;
    try {
        const auto month = std::make_pair(l.Year, l.Month);
        // The numbers in use are read from MesO at the first line of a month and kept, so later
        // lines of that month need no query.
        auto known = s.months.find(month);
        if (known == s.months.end())
            known = s.months.emplace(month, std::make_pair(TakenNStats(s.d, l.Year, l.Month, g), 0))
                        .first;
        auto& [taken, last] = known->second;
        // With 1, 2 and 4 in use the lines get 3, 5, 6 and so on. Given numbers need not be added
        // to the set, since the search starts above the last one.
        int n = last + 1;
        while (taken.count(n))
            ++n;
        last = n;
        // An unset optional equals no month, so a copy made without rounding never enters here.
        if (s.rounded == month) {
            sumDt = s.dt.Round(sumDt, n, s.decimals);
            sumKt = s.kt.Round(sumKt, n, s.decimals);
        }
        // Reversing swaps the accounts and their levels; the quantities and amounts keep their
        // debit and credit columns.
        const std::string& dt = s.reversed ? l.KorSm : l.Smetka;
        const auto& dtAn = s.reversed ? l.KorAn : l.An;
        const std::string& kt = s.reversed ? l.Smetka : l.KorSm;
        const auto& ktAn = s.reversed ? l.An : l.KorAn;
        // The order is that of ?1 to ?24 in the insert, with the line's TextSt going to StopOp.
        s.values.assign({l.Year,      l.Month,  g.NInf,  g.GroupInf, n,       g.TextInf,
                         g.TextGroup, l.TextSt, dt,      dtAn[0],    dtAn[1], dtAn[2],
                         dtAn[3],     dtAn[4],  kolDt,   sumDt,      kt,      ktAn[0],
                         ktAn[1],     ktAn[2],  ktAn[3], ktAn[4],    kolKt,   sumKt});
        s.ins.Reset();
        s.ins.Bind(s.values);
        s.ins.Run();
    } catch (const data::DatabaseError&) {
        // Rolled back before the error leaves, so the lines added earlier are gone by the time the
        // caller handles it.
        s.tx.Rollback();
        throw;
    }
}

void MesoCopy::Finish() {
    State& s = *s_;
    // Write rounds both sides of a row together, so the debit flag speaks for the credit side too.
    // With no row in the rounded month there is nothing to adjust.
    if (s.rounded && s.dt.any) {
        const auto& [year, month] = *s.rounded;
        const MesoGroup& g = s.g;
        for (const auto& [side, column] : {std::pair{&s.dt, "SumDt"}, {&s.kt, "SumKt"}}) {
            const double adjusted = side->Adjusted(s.decimals);
            // The row already holds the rounded amount, so it is updated just when the difference
            // changes it. The two sides may have their largest amounts on different rows.
            if (adjusted != side->largest)
                s.d.Execute(std::string("UPDATE DBSys.MesO SET ") + column +
                                " = ?5 WHERE Godina = ?1 AND Mesec = ?2 AND NInf = ?3 AND"
                                " GroupInf = ?4 AND NStat = ?6",
                            {year, month, g.NInf, g.GroupInf, adjusted, side->largestRow});
        }
    }
    // Must come after the adjustment, so that the rows and their corrected total are committed
    // together.
    s.tx.Commit();
}

// Builds one condition and one parameter list and runs them against both tables. Optional
// conditions take the next free parameter number, so a value has to be added in step with its
// text.
void ForEachPostingLine(data::Session& db, const PostingLineFilter& f,
                        const PostingLineNarrowing& n,
                        const std::function<void(const LedgerLine&)>& each) {
    std::string where = std::string(" WHERE Godina = ?1 AND Mesec = ?2 AND Smetka ") +
                        (f.AccountLike ? "LIKE ?3" : "= ?3");
    std::vector<data::Value> params{f.Year, f.Month, f.Account};
    // The prefix is compared literally, so % or _ in it has no special meaning, unlike in an
    // account given as a pattern. A prefix of 70 takes 701 and 702. ?4 appears twice but is bound
    // once.
    if (!f.KorSmPrefix.empty()) {
        where += " AND substr(KorSm, 1, length(?4)) = ?4";
        params.emplace_back(f.KorSmPrefix);
    }
    if (!n.Documents.empty()) {
        std::string in;
        // The value goes in first and the list's new size is its number: two types become ?4 and
        // ?5 without a prefix, ?5 and ?6 with one.
        for (const int ned : n.Documents) {
            params.emplace_back(ned);
            in += (in.empty() ? "?" : ", ?") + std::to_string(params.size());
        }
        where += " AND NED IN (" + in + ")";
    }
    if (!n.KorAn1.empty()) {
        params.emplace_back(n.KorAn1);
        where += " AND KorAn1 = ?" + std::to_string(params.size());
    }
    if (n.NoCredit)
        where += " AND SumKt = 0";
    LedgerLine l;
    // Two separate queries keep the archive lines ahead of the daily ones; DISTINCT and the order
    // hold within one table.
    for (const char* table : {"DbSysA.S_MST_A", "DbSysD.S_MST_D"}) {
        auto st = db.Db().Prepare(std::string("SELECT DISTINCT ") + kLineColumns + " FROM " +
                                  table + where + " ORDER BY Smetka, An1, An2, An3, An4, An5," +
                                  " Godina, Mesec, \"No\"");
        st.Bind(params);
        while (st.Step()) {
            l.Year = static_cast<int>(st.ColumnInt(0));
            l.Month = static_cast<int>(st.ColumnInt(1));
            l.Smetka.assign(st.ColumnTextView(2));
            // The two sets of levels lie 15 columns apart in kLineColumns.
            for (int i = 0; i < 5; ++i) {
                l.An[static_cast<std::size_t>(i)].assign(st.ColumnTextView(3 + i));
                l.KorAn[static_cast<std::size_t>(i)].assign(st.ColumnTextView(18 + i));
            }
            l.No = st.ColumnInt(8);
            l.Sar1 = st.ColumnInt(9);
            l.Sar2 = st.ColumnInt(10);
            l.Sarn = st.ColumnInt(11);
            l.TextSt.assign(st.ColumnTextView(12));
            l.SumDt = st.ColumnDouble(13);
            l.SumKt = st.ColumnDouble(14);
            l.KolDt = st.ColumnDouble(15);
            l.KolKt = st.ColumnDouble(16);
            l.KorSm.assign(st.ColumnTextView(17));
            l.Ned = static_cast<int>(st.ColumnInt(23));
            l.BelStorno = static_cast<int>(st.ColumnInt(24));
            each(l);
        }
    }
}

std::vector<LedgerLine> SelectPostingLines(data::Session& db, const PostingLineFilter& f,
                                           const std::function<bool(const LedgerLine&)>& keep) {
    std::vector<LedgerLine> out;
    // An empty narrowing adds no condition, so the filter alone decides what is read and keep what
    // is stored.
    ForEachPostingLine(db, f, {}, [&](const LedgerLine& l) {
        if (keep(l))
            out.push_back(l);
    });
    return out;
}

void CopyPostingsToMeso(data::Session& db, const std::vector<LedgerLine>& lines,
                        const MesoGroup& group) {
    // One copy for the whole list, so the numbering runs on from line to line and an error undoes
    // the lines before it.
    MesoCopy copy(db, group, false);
    for (const auto& l : lines)
        copy.Add(l);
    copy.Finish();
}

void CopyPostingsToMesoReversed(data::Session& db, const std::vector<LedgerLine>& lines,
                                const MesoGroup& group) {
    MesoCopy copy(db, group, true);
    for (const auto& l : lines)
        copy.Add(l);
    copy.Finish();
}

// Groups the account's whole month to answer for one path. For many paths it is cheaper to read
// the sums once and look them up, as the average prices do.
double SumMesoForPath(data::Session& db, int year, int month, const std::string& nInf, bool debit,
                      const std::string& account, const std::array<std::string, 5>& an) {
    return SumOf(MesoSumsByPath(db.Db(), year, month, nInf, debit, account), an);
}

// Works in two passes: first the warehouse and product pairs that moved in any of the accounts,
// then the movements of those pairs account by account.
std::vector<AveragePrice> BuildAveragePricesForAccounts(data::Session& db, int year, int month,
                                                        const std::vector<std::string>& accounts,
                                                        const std::string& branch,
                                                        const std::string& mesoInf) {
    std::vector<AveragePrice> rows;
    // The month becomes part of a column name below, so one outside 1..12 gives an empty result
    // before any query is built.
    if (month < 1 || month > 12)
        return rows;
    // Shared by the accounts and both tables, so a pair found in several places gets one row and
    // its movements are not added twice.
    std::set<std::pair<std::string, std::string>> seen;
    const std::string m = std::to_string(month);
    for (const auto& account : accounts) {
        try {
            for (const char* table : {"DbSysA.S_AMK_A", "DbSysD.S_AMK_D"}) {
                // Month 3 tests DtM3 and KtM3, and a turnover on either side is enough. An empty
                // branch switches the An3 condition off.
                auto st = db.Db().Prepare(std::string("SELECT DISTINCT An1, An2 FROM ") + table +
                                          " WHERE Godina = ?1 AND Smetka = ?2 AND (?3 = '' OR"
                                          " An3 = ?3) AND (DtM" +
                                          m + " <> 0 OR KtM" + m + " <> 0) ORDER BY An1, An2");
                st.Bind({year, account, branch});
                while (st.Step())
                    if (seen.insert({st.ColumnText(0), st.ColumnText(1)}).second)
                        rows.push_back({st.ColumnText(0), st.ColumnText(1)});
            }
        } catch (const std::exception& e) {
            // An error the store has its own message for passes through unchanged; another one is
            // wrapped with the account it arose in.
            if (data::StoreErrorMessage(e))
                throw; // told by its cause
            throw core::Error("Грешка при средните цени на " + account + ": " + e.what());
        }
    }
    // The queries are sorted one by one, but the rows of several tables and accounts follow each
    // other in the list and need one common order.
    std::sort(rows.begin(), rows.end(), [](const AveragePrice& a, const AveragePrice& b) {
        return std::tie(a.SkladID, a.IzdelieID) < std::tie(b.SkladID, b.IzdelieID);
    });
    // Runs over the full list for each account, so a pair found in one account also takes in its
    // movement in the others.
    for (const auto& account : accounts) {
        // Read inside the try of the first row, so a failure gets the same error text as the
        // turnovers, and not read at all when there are no rows. The later rows of the account
        // reuse it.
        std::optional<PathSums> meso; // read with the account's first row
        for (auto& r : rows) {
            try {
                if (!meso)
                    meso = MesoSumsByPath(db.Db(), year, month, mesoInf, true, account);
                // An empty branch is passed as "0", which leaves the path at two levels and looks
                // up the MesO sums that have no third level.
                const auto mv = PathMovement(
                    db, year, month, account,
                    {r.SkladID, r.IzdelieID, branch.empty() ? "0" : branch, "0", "0"}, *meso);
                r.KolNM += mv.KolNM;
                r.StojnNM += mv.StojnNM;
                r.KolDt += mv.KolDt;
                r.StojnDt += mv.StojnDt;
                // Taken anew from the running sums after each account, so the last pass leaves the
                // price over all the accounts, weighted by quantity and not a mean of their
                // prices.
                r.EdCena = AveragePriceOf(r);
            } catch (const std::exception& e) {
                if (data::StoreErrorMessage(e))
                    throw; // told by its cause
                throw core::Error("Грешка при средните цени на " + account + "/" + r.SkladID + "/" +
                                  r.IzdelieID + "/" + branch + ": " + e.what());
            }
        }
    }
    return rows;
}

std::vector<AveragePrice> BuildAveragePrices(data::Session& db, int year, int month,
                                             const std::string& account, const std::string& branch,
                                             const std::string& mesoInf) {
    return BuildAveragePricesForAccounts(db, year, month, {account}, branch, mesoInf);
}

// Reads the group into parallel vectors, rounds in memory and writes back the rows that changed.
// An empty group passes through with no updates.
void RoundMesoGroup(data::Session& db, int year, int month, const std::string& nInf,
                    const std::string& group, int decimals) {
    data::Database& d = db.Db();
    std::vector<int> nstat;
    std::vector<double> storedDt, storedKt, dt, kt;
    // Summed from the stored amounts, before rounding, as the total must come from these and not
    // from the rounded rows.
    core::Currency exactDt, exactKt;
    {
        // The block ends the reading statement before the updates of the same rows begin.
        auto st = d.Prepare("SELECT NStat, SumDt, SumKt FROM DBSys.MesO WHERE Godina = ?1 AND"
                            " Mesec = ?2 AND NInf = ?3 AND GroupInf = ?4 ORDER BY NStat");
        st.Bind({year, month, nInf, group});
        while (st.Step()) {
            nstat.push_back(static_cast<int>(st.ColumnInt(0)));
            storedDt.push_back(st.ColumnDouble(1));
            storedKt.push_back(st.ColumnDouble(2));
            exactDt += core::Currency::FromDouble(storedDt.back());
            exactKt += core::Currency::FromDouble(storedKt.back());
            dt.push_back(RoundHalfAway(storedDt.back(), decimals));
            kt.push_back(RoundHalfAway(storedKt.back(), decimals));
        }
    }
    // With 0 decimals three amounts of 0.4 round to 0, 0, 0, while their sum 1.2 rounds to 1; the
    // missing 1 goes to the first row, giving 1, 0, 0.
    PutDifferenceOnLargest(dt, RoundHalfAway(exactDt.ToDouble(), decimals), decimals);
    PutDifferenceOnLargest(kt, RoundHalfAway(exactKt.ToDouble(), decimals), decimals);
    data::Transaction tx(d);
    auto up = d.Prepare("UPDATE DBSys.MesO SET SumDt = ?5, SumKt = ?6 WHERE Godina = ?1 AND"
                        " Mesec = ?2 AND NInf = ?3 AND GroupInf = ?4 AND NStat = ?7");
    for (std::size_t i = 0; i < nstat.size(); ++i) {
        // A row is skipped when both its columns are unchanged; if one differs, both are written.
        if (dt[i] == storedDt[i] && kt[i] == storedKt[i])
            continue; // already rounded
        up.Reset();
        up.Bind({year, month, nInf, group, dt[i], kt[i], nstat[i]});
        up.Run();
    }
    tx.Commit();
}

namespace {

constexpr const char* kNoFinishedGoods = "Не е посочена сметка за готова продукция (в (6-30)№311)";
constexpr const char* kInf = "1333";
constexpr const char* kFromCosts = "От себестойност";

// A missing setting and a blank one both come back as an empty string, so callers test for empty
// alone.
std::string ProductionSetting(data::Database& d, int kind) {
    const data::Value v = d.QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 6 AND"
                                       " SubRab = 30 AND Nomer = 311 AND VidNastr = ?1",
                                       {kind});
    return v.IsNull() ? std::string() : core::Trim(v.AsString());
}

// The order of the fields is the order of the columns in GroupRows, which fills the row by
// position.
struct MesoRow {
    int NStat = 0;
    std::string SmKt, KtAn1, KtAn2, KtAn3;
    double KolDt = 0, SumDt = 0, KolKt = 0, SumKt = 0;
};

// Returns the rows as a list, so the caller can update or delete them in MesO while going through
// it. The amounts in the list stay those of the copied lines.
std::vector<MesoRow> GroupRows(data::Database& d, int year, int month, const char* group) {
    std::vector<MesoRow> rows;
    auto st = d.Prepare("SELECT NStat, COALESCE(SmKt, ''), COALESCE(KtAn1, ''),"
                        " COALESCE(KtAn2, ''), COALESCE(KtAn3, ''), KolDt, SumDt, KolKt, SumKt"
                        " FROM DBSys.MesO WHERE Godina = ?1 AND Mesec = ?2 AND NInf = ?3 AND"
                        " GroupInf = ?4 ORDER BY NStat");
    st.Bind({year, month, kInf, group});
    while (st.Step())
        rows.push_back({static_cast<int>(st.ColumnInt(0)), st.ColumnText(1), st.ColumnText(2),
                        st.ColumnText(3), st.ColumnText(4), st.ColumnDouble(5), st.ColumnDouble(6),
                        st.ColumnDouble(7), st.ColumnDouble(8)});
    return rows;
}

// The row's correction as both amounts, its quantities 0; the row removed when it is 0.
void SetCorrection(data::Database& d, int year, int month, const char* group, int nstat,
                   double correction) {
    // The copied amounts are replaced, not added to: the row ends up holding the correction alone.
    // One parameter serves both sums, which keeps debit and credit equal.
    if (correction == 0)
        d.Execute("DELETE FROM DBSys.MesO WHERE Godina = ?1 AND Mesec = ?2 AND NInf = ?3 AND"
                  " GroupInf = ?4 AND NStat = ?5",
                  {year, month, kInf, group, nstat});
    else
        d.Execute("UPDATE DBSys.MesO SET SumDt = ?6, SumKt = ?6, KolDt = 0, KolKt = 0 WHERE"
                  " Godina = ?1 AND Mesec = ?2 AND NInf = ?3 AND GroupInf = ?4 AND NStat = ?5",
                  {year, month, kInf, group, nstat, correction});
}

} // namespace

// The receipts are corrected and rounded before the sales are priced, because the average prices
// read the corrections of group 1 back from MesO. In both groups the ledger lines are first copied
// whole, then each copied row is turned into its correction.
void BuildMonthlyPostingData(data::Session& db, int year, int month) {
    CheckRunMonth(year, month);
    data::Database& d = db.Db();
    std::vector<std::string> accounts;
    // Spaces and empty parts are dropped: "303, 304," gives 303 and 304.
    for (const auto& a : core::Split(ProductionSetting(d, 15), ','))
        if (!core::Trim(a).empty())
            accounts.push_back(core::Trim(a));
    if (accounts.empty())
        throw core::Error(kNoFinishedGoods);
    // May be empty; the receipts then have no lines and group 1 stays empty.
    const std::string production = ProductionSetting(d, 12);
    const int decimals = ledger::ReadDecimals(db).Amount;
    // Opened before the check for a posted set, so the check, the deletion and the rebuilding
    // belong to one transaction and an error on the way leaves the earlier rows in place.
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    // Has to come before the deletion, which would otherwise remove the rows of a set already
    // posted.
    RefusePostedSet(db, year, month, kInf);
    d.Execute("DELETE FROM DBSys.MesO WHERE Godina = ?1 AND Mesec = ?2 AND NInf = ?3",
              {year, month, kInf});
    const MesoGroup receipts{kInf, "1", kFromCosts, "Допълв.съществ.стат.в dt303"};
    const MesoGroup sales{kInf, "2", kFromCosts, "Допълв.съществ.стат. в kt303"};
    // Receipts from production at the calculated unit cost.
    for (const auto& f : accounts) {
        auto lines = SelectPostingLines(db, {year, month, f, ""});
        // Keeps the lines without a credit amount whose corresponding account is the production
        // account, compared as text by SameText and not by the query.
        std::erase_if(lines, [&](const LedgerLine& l) {
            return production.empty() || l.SumKt != 0 || !core::SameText(l.KorSm, production);
        });
        CopyPostingsToMeso(db, lines, receipts);
    }
    // The copy is not reversed, so the credit side is the production account and its second and
    // third levels give the department and product of the unit cost.
    for (const auto& r : GroupRows(d, year, month, "1")) {
        const data::Value cost =
            d.QueryValue("SELECT Edenica FROM DBProd.SebStC WHERE Godina = ?1 AND Mesec = ?2 AND"
                         " ZvenoID = ?3 AND IzdelieID = ?4 AND StatID = 50",
                         {year, month, r.KtAn2, r.KtAn3});
        // For 10 units booked at 50.00 and a unit cost of 5.20 the correction is 52.00 - 50.00 =
        // 2.00. A product without a calculated cost gives 0, and its row is deleted.
        SetCorrection(d, year, month, "1", r.NStat,
                      cost.IsNull() ? 0 : r.KolDt * cost.AsFloat() - r.SumDt);
    }
    // Done before the prices are built, so that they take in the rounded corrections, the same
    // amounts that remain in MesO.
    RoundMesoGroup(db, year, month, kInf, "1", decimals);
    // Sales at the month's average price of their account.
    std::map<std::string, std::vector<AveragePrice>> prices;
    // Prices are built for one account at a time, as a sale is valued at the average of its own
    // account. The upper-case key makes the lookup by the row's account independent of case.
    for (const auto& f : accounts) {
        prices[core::UpperCase(f)] = BuildAveragePricesForAccounts(db, year, month, {f}, "", kInf);
        CopyPostingsToMesoReversed(db, SelectPostingLines(db, {year, month, f, "70"}), sales);
    }
    // These rows were copied reversed, so the stock account is on the credit side, with the
    // warehouse in KtAn1 and the product in KtAn2.
    for (const auto& r : GroupRows(d, year, month, "2")) {
        const auto of = prices.find(core::UpperCase(r.SmKt));
        if (of == prices.end())
            continue;
        const auto p = std::find_if(of->second.begin(), of->second.end(), [&](const auto& a) {
            return a.SkladID == r.KtAn1 && a.IzdelieID == r.KtAn2;
        });
        // A sale of 4 units booked at 20.00 with an average price of 6 gives 24.00 - 20.00 = 4.00.
        // A pair without a price gives 0, which removes the row.
        SetCorrection(d, year, month, "2", r.NStat,
                      p == of->second.end() ? 0 : r.KolKt * p->EdCena - r.SumKt);
    }
    RoundMesoGroup(db, year, month, kInf, "2", decimals);
    // Both groups become permanent together; an exception before this point leaves neither.
    tx.Commit();
}

} // namespace production
