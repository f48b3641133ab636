// The six set builders of account terms over the archive and the daily array, for one account
// or for many in one grouped pass.
#include "designer/posting/TermSets.h"

#include "ledger/posting/ArrayTables.h"
#include "platform/core/Text.h"
#include "platform/data/Collation.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace designer {

namespace {

// A list longer than this is read in one pass over each table without counting its lines.
constexpr std::size_t kMaxListedAccounts = 500;
// A line read through the account index costs about six lines of a pass over the table (a disk
// read a line), so the index serves lists that hold less than an eighth of a table's lines.
constexpr std::int64_t kIndexShare = 8;

bool IsPattern(std::string_view code) {
    return code.find_first_of("%_") != std::string_view::npos;
}

struct BgLess {
    bool operator()(const std::string& a, const std::string& b) const {
        return data::CompareBg(a, b) < 0;
    }
};

// Whether the accounts hold less than an eighth of the lines of table: the lines are counted
// through the account index, up to that eighth.
bool FewLinesOf(data::Database& db, const std::string& table,
                const std::vector<data::Value>& accounts) {
    if (accounts.size() > kMaxListedAccounts)
        return false;
    const std::int64_t lines = db.QueryValue("SELECT COUNT(*) FROM " + table).AsInteger();
    const std::int64_t bound = lines / kIndexShare;
    std::string list;
    for (std::size_t i = 1; i <= accounts.size(); ++i)
        list += (i == 1 ? "?" : ", ?") + std::to_string(i);
    std::vector<data::Value> params = accounts;
    params.emplace_back(bound + 1);
    auto st = db.Prepare("SELECT COUNT(*) FROM (SELECT 1 FROM " + table + " WHERE Smetka IN (" +
                         list + ") LIMIT ?" + std::to_string(params.size()) + ")");
    st.Bind(params);
    return st.Step() && st.ColumnInt(0) <= bound;
}

// One grouped read: the key columns, their conditions and the summed values. The account is a
// condition like the codes, or a list of exact accounts whose rows are split after the read.
class GroupedRead {
public:
    void Key(const std::string& column) { keys_.push_back(column); }
    // "column = ?n", or "LIKE ?n" for a pattern.
    void Match(const std::string& column, const std::string& value, bool pattern) {
        conditions_ += " AND " + column + (pattern ? " LIKE ?" : " = ?") + Bind(value);
    }
    void Where(const std::string& column, data::Value value) {
        conditions_ += " AND " + column + " = ?" + Bind(std::move(value));
    }
    void Between(const std::string& column, const std::string& from, const std::string& to) {
        conditions_ += " AND " + column + " BETWEEN ?" + Bind(from);
        conditions_ += " AND ?" + Bind(to);
    }
    // The first key, Smetka, is one of these accounts.
    void Accounts(const std::vector<std::string>& accounts) { accounts_ = &accounts; }

    // Reads stem's archive and daily tables; `amounts` are summed in stotinki into Dt/Kt,
    // `quantities` into QDt/QKt (each a debit and a credit column, or empty). One set, or one a
    // listed account.
    std::vector<TermSet> Run(data::Session& db, std::string_view stem,
                             const std::array<std::string, 2>& amounts,
                             const std::array<std::string, 2>& quantities) const {
        std::string keyList;
        for (const auto& k : keys_)
            keyList += (keyList.empty() ? "" : ", ") + k;
        std::string inner = keyList;
        std::string outer = keyList;
        for (const auto& c : amounts)
            if (!c.empty()) {
                inner += ", " + c;
                outer += ", SUM(CAST(ROUND(" + c + " * 100) AS INTEGER))";
            }
        for (const auto& c : quantities)
            if (!c.empty()) {
                inner += ", " + c;
                outer += ", SUM(" + c + ")";
            }
        std::vector<data::Value> params = params_;
        std::array<bool, 2> byIndex{};
        const std::string listed = AccountCondition(db, stem, params, byIndex);
        auto part = [&](ledger::DocumentArray array) {
            const bool archive = array == ledger::DocumentArray::Archive;
            return "SELECT " + inner + " FROM " + ledger::ArrayTable(array, stem) +
                   " WHERE Smetka IS NOT NULL AND Smetka <> 'Nul'" + conditions_ +
                   (byIndex[archive ? 0 : 1] ? listed : std::string());
        };
        const std::string sql = "SELECT " + outer + " FROM (" +
                                part(ledger::DocumentArray::Archive) + " UNION ALL " +
                                part(ledger::DocumentArray::Daily) + ") GROUP BY " + keyList;
        auto st = db.Db().Prepare(sql);
        st.Bind(params);
        return Collect(st, amounts, quantities);
    }

private:
    std::string Bind(data::Value v) {
        params_.push_back(std::move(v));
        return std::to_string(params_.size());
    }

    // For a list: decides for the archive and the daily table whether the index serves it and
    // returns the condition those tables take, its accounts added to params (nothing when no
    // table takes it).
    std::string AccountCondition(data::Session& db, std::string_view stem,
                                 std::vector<data::Value>& params,
                                 std::array<bool, 2>& byIndex) const {
        if (accounts_ == nullptr)
            return {};
        std::vector<data::Value> accounts(accounts_->begin(), accounts_->end());
        byIndex[0] =
            FewLinesOf(db.Db(), ledger::ArrayTable(ledger::DocumentArray::Archive, stem), accounts);
        byIndex[1] =
            FewLinesOf(db.Db(), ledger::ArrayTable(ledger::DocumentArray::Daily, stem), accounts);
        if (!byIndex[0] && !byIndex[1])
            return {};
        std::string list;
        for (auto& a : accounts) {
            params.push_back(std::move(a));
            list += (list.empty() ? "?" : ", ?") + std::to_string(params.size());
        }
        return " AND Smetka IN (" + list + ")";
    }

    // The rows of the statement: one set, or for a list each row in the sets of its account
    // (rows of other accounts dropped).
    std::vector<TermSet> Collect(data::Statement& st, const std::array<std::string, 2>& amounts,
                                 const std::array<std::string, 2>& quantities) const {
        std::map<std::string, std::vector<std::size_t>, BgLess> at;
        if (accounts_ != nullptr)
            for (std::size_t i = 0; i < accounts_->size(); ++i)
                at[(*accounts_)[i]].push_back(i);
        std::vector<TermSet> sets(accounts_ == nullptr ? 1 : accounts_->size());
        const int n = static_cast<int>(keys_.size());
        while (st.Step()) {
            const std::vector<std::size_t>* into = nullptr;
            if (accounts_ != nullptr) {
                const auto it = at.find(st.ColumnText(0));
                if (it == at.end())
                    continue;
                into = &it->second;
            }
            SetRow r;
            for (int i = 0; i < n; ++i)
                r.Key.push_back(st.ColumnText(i));
            int col = n;
            if (!amounts[0].empty())
                r.Dt = st.ColumnInt(col++);
            if (!amounts[1].empty())
                r.Kt = st.ColumnInt(col++);
            if (!quantities[0].empty())
                r.QDt = st.ColumnValue(col++).AsFloat();
            if (!quantities[1].empty())
                r.QKt = st.ColumnValue(col++).AsFloat();
            if (into == nullptr) {
                sets[0].push_back(std::move(r));
                continue;
            }
            for (std::size_t i = 1; i < into->size(); ++i)
                sets[(*into)[i]].push_back(r);
            sets[into->front()].push_back(std::move(r));
        }
        return sets;
    }

    std::vector<std::string> keys_;
    std::string conditions_;
    std::vector<data::Value> params_;
    const std::vector<std::string>* accounts_ = nullptr;
};

// The path's columns as keys and conditions; the account from accounts when given.
void AddPath(GroupedRead& read, const TermPath& path, const char* account, const char* level,
             const std::vector<std::string>* accounts = nullptr) {
    read.Key(account);
    if (accounts != nullptr)
        read.Accounts(*accounts);
    else
        read.Match(account, path.Account, IsPattern(path.Account));
    for (int i = 0; i < 5; ++i)
        if (path.Requested[i]) {
            const std::string column = level + std::to_string(i + 1);
            read.Key(column);
            read.Match(column, path.Codes[i], IsPattern(path.Codes[i]));
        }
}

bool IsYearStart(core::DateTime date) {
    const auto p = core::DecodeDate(date);
    return p.month == 1 && p.day == 1;
}

int YearOf(core::DateTime date) {
    return core::DecodeDate(date).year;
}

TermPath PlainPath(const std::string& account) {
    TermPath p;
    p.Account = account;
    return p;
}

enum class Sums { Both, Amounts, Quantities };

// The turnovers of the request's path (and correspondent) from `from` through `to`.
std::vector<TermSet> Turnovers(data::Session& db, const SetRequest& q,
                               const std::vector<std::string>* accounts, core::DateTime from,
                               core::DateTime to, Sums sums) {
    GroupedRead read;
    read.Where("BelS", q.BelS);
    read.Where("BelK", 0);
    read.Between("DataSch", core::ToIsoDate(from), core::ToIsoDate(to));
    AddPath(read, q.Path, "Smetka", "An", accounts);
    if (q.WithCorrespondent)
        AddPath(read, q.Correspondent, "KorSm", "KorAn");
    if (sums == Sums::Amounts)
        return read.Run(db, "S_MST", {"SumDt", "SumKt"}, {});
    if (sums == Sums::Quantities)
        return read.Run(db, "S_MST", {}, {"KolDt", "KolKt"});
    return read.Run(db, "S_MST", {"SumDt", "SumKt"}, {"KolDt", "KolKt"});
}

// The opening rows plus the year's turnovers through the date, merged on the key.
TermSet AddYearTurnovers(TermSet opening, const TermSet& turnovers, bool qty) {
    std::map<std::vector<std::string>, std::size_t> at;
    for (std::size_t i = 0; i < opening.size(); ++i)
        at.emplace(opening[i].Key, i);
    for (const auto& t : turnovers) {
        auto it = at.find(t.Key);
        if (it == at.end()) {
            it = at.emplace(t.Key, opening.size()).first;
            SetRow fresh;
            fresh.Key = t.Key;
            opening.push_back(std::move(fresh));
        }
        SetRow& r = opening[it->second];
        if (qty) {
            r.QDt += t.QDt;
            r.QKt += t.QKt;
        } else {
            r.Dt += t.Dt;
            r.Kt += t.Kt;
        }
    }
    return opening;
}

// A balance set: the openings of the year of the request's date in the kind's table, plus the
// year's turnovers through the date.
std::vector<TermSet> Balances(data::Session& db, const SetRequest& q,
                              const std::vector<std::string>* accounts) {
    const bool qty = q.Kind == SetKind::AccountQtyBalance || q.Kind == SetKind::AnalyticQtyBalance;
    SetRequest plain = q; // the request as the kind reads it
    if (q.Kind == SetKind::AccountBalance || q.Kind == SetKind::AccountQtyBalance ||
        q.Kind == SetKind::CorrespondenceBalance)
        plain.Path = PlainPath(q.Path.Account);
    plain.WithCorrespondent = q.Kind == SetKind::CorrespondenceBalance;
    plain.Correspondent = PlainPath(q.Correspondent.Account);
    GroupedRead read;
    read.Where(qty ? "BelK" : "BelS", qty ? 0 : q.BelS);
    read.Where("Godina", YearOf(q.To));
    AddPath(read, plain.Path, "Smetka", "An", accounts);
    if (plain.WithCorrespondent)
        AddPath(read, plain.Correspondent, "KorSm", "KorAn");
    const char* stem = plain.WithCorrespondent ? "S_GK" : qty ? "S_AMK" : "S_AMS";
    std::vector<TermSet> sets = qty ? read.Run(db, stem, {}, {"DtNach", "KtNach"})
                                    : read.Run(db, stem, {"DtNach", "KtNach"}, {});
    if (IsYearStart(q.To))
        return sets;
    if (qty)
        plain.BelS = 0;
    const auto turnovers = Turnovers(db, plain, accounts, core::EncodeDate(YearOf(q.To), 1, 1),
                                     q.To, qty ? Sums::Quantities : Sums::Amounts);
    for (std::size_t i = 0; i < sets.size(); ++i)
        sets[i] = AddYearTurnovers(std::move(sets[i]), turnovers[i], qty);
    return sets;
}

std::vector<TermSet> Build(data::Session& db, const SetRequest& q,
                           const std::vector<std::string>* accounts) {
    if (q.Kind == SetKind::Turnover)
        return Turnovers(db, q, accounts, q.From, q.To, Sums::Both);
    return Balances(db, q, accounts);
}

} // namespace

TermPath SplitTermPath(std::string_view path) {
    TermPath p;
    const auto parts = core::Split(path, '/');
    if (parts.empty())
        return p;
    p.Account = parts[0];
    for (std::size_t i = 1; i < parts.size() && i <= 5; ++i) {
        std::string code = parts[i];
        if (code.empty() && i + 1 == parts.size() && path.ends_with('/'))
            code = " ";
        if (code.empty() || code == "*")
            continue;
        p.Codes[i - 1] = code;
        p.Requested[i - 1] = true;
    }
    return p;
}

TermSet BuildSet(data::Session& db, const SetRequest& request) {
    return std::move(Build(db, request, nullptr).front());
}

std::vector<TermSet> BuildSets(data::Session& db, const SetRequest& request,
                               const std::vector<std::string>& accounts) {
    if (accounts.empty())
        return {};
    return Build(db, request, &accounts);
}

const TermSet* TermSetCache::Find(const std::string& key) const {
    const auto it = sets_.find(key);
    return it == sets_.end() ? nullptr : &it->second;
}

const TermSet& TermSetCache::Keep(const std::string& key, TermSet set) {
    return sets_.insert_or_assign(key, std::move(set)).first->second;
}

} // namespace designer
