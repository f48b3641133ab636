// The six set builders of account terms over the archive and the daily array.
#include "designer/posting/TermSets.h"

#include "ledger/posting/ArrayTables.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace designer {

namespace {

bool IsPattern(std::string_view code) {
    return code.find_first_of("%_") != std::string_view::npos;
}

// One grouped read: the key columns, their conditions and the summed values.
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

    // Reads stem's archive and daily tables; `amounts` are summed in stotinki into Dt/Kt,
    // `quantities` into QDt/QKt (each a debit and a credit column, or empty).
    TermSet Run(data::Session& db, std::string_view stem, const std::array<std::string, 2>& amounts,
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
        auto part = [&](ledger::DocumentArray array) {
            return "SELECT " + inner + " FROM " + ledger::ArrayTable(array, stem) + " WHERE 1 = 1" +
                   conditions_;
        };
        const std::string sql =
            "SELECT " + outer + " FROM (" + part(ledger::DocumentArray::Archive) + " UNION ALL " +
            part(ledger::DocumentArray::Daily) +
            ") WHERE Smetka IS NOT NULL AND Smetka <> 'Nul' GROUP BY " + keyList;
        auto st = db.Db().Prepare(sql);
        st.Bind(params_);
        TermSet rows;
        const int n = static_cast<int>(keys_.size());
        while (st.Step()) {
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
            rows.push_back(std::move(r));
        }
        return rows;
    }

private:
    std::string Bind(data::Value v) {
        params_.push_back(std::move(v));
        return std::to_string(params_.size());
    }

    std::vector<std::string> keys_;
    std::string conditions_;
    std::vector<data::Value> params_;
};

void AddPath(GroupedRead& read, const TermPath& path, const char* account, const char* level) {
    read.Key(account);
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

// The opening rows plus the year's turnovers through the date, merged on the key.
TermSet AddYearTurnovers(data::Session& db, TermSet opening, const TermPath& path,
                         const TermPath* correspondent, core::DateTime date, int belS, bool qty) {
    if (IsYearStart(date))
        return opening;
    std::map<std::vector<std::string>, std::size_t> at;
    for (std::size_t i = 0; i < opening.size(); ++i)
        at.emplace(opening[i].Key, i);
    const core::DateTime from = core::EncodeDate(core::DecodeDate(date).year, 1, 1);
    for (auto& t : BuildTurnoverSet(db, path, correspondent, from, date, belS)) {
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

TermPath PlainPath(const std::string& account) {
    TermPath p;
    p.Account = account;
    return p;
}

int YearOf(core::DateTime date) {
    return core::DecodeDate(date).year;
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

TermSet BuildTurnoverSet(data::Session& db, const TermPath& account, const TermPath* correspondent,
                         core::DateTime from, core::DateTime to, int belS) {
    GroupedRead read;
    read.Where("BelS", belS);
    read.Where("BelK", 0);
    read.Between("DataSch", core::ToIsoDate(from), core::ToIsoDate(to));
    AddPath(read, account, "Smetka", "An");
    if (correspondent != nullptr)
        AddPath(read, *correspondent, "KorSm", "KorAn");
    return read.Run(db, "S_MST", {"SumDt", "SumKt"}, {"KolDt", "KolKt"});
}

TermSet BuildAccountBalanceSet(data::Session& db, const std::string& account, core::DateTime date,
                               int belS) {
    GroupedRead read;
    read.Where("BelS", belS);
    read.Where("Godina", YearOf(date));
    const TermPath path = PlainPath(account);
    AddPath(read, path, "Smetka", "An");
    return AddYearTurnovers(db, read.Run(db, "S_AMS", {"DtNach", "KtNach"}, {}), path, nullptr,
                            date, belS, false);
}

TermSet BuildAccountQtyBalanceSet(data::Session& db, const std::string& account,
                                  core::DateTime date) {
    GroupedRead read;
    read.Where("BelK", 0);
    read.Where("Godina", YearOf(date));
    const TermPath path = PlainPath(account);
    AddPath(read, path, "Smetka", "An");
    return AddYearTurnovers(db, read.Run(db, "S_AMK", {}, {"DtNach", "KtNach"}), path, nullptr,
                            date, 0, true);
}

TermSet BuildAnalyticBalanceSet(data::Session& db, const TermPath& path, core::DateTime date,
                                int belS) {
    GroupedRead read;
    read.Where("BelS", belS);
    read.Where("Godina", YearOf(date));
    AddPath(read, path, "Smetka", "An");
    return AddYearTurnovers(db, read.Run(db, "S_AMS", {"DtNach", "KtNach"}, {}), path, nullptr,
                            date, belS, false);
}

TermSet BuildAnalyticQtyBalanceSet(data::Session& db, const TermPath& path, core::DateTime date) {
    GroupedRead read;
    read.Where("BelK", 0);
    read.Where("Godina", YearOf(date));
    AddPath(read, path, "Smetka", "An");
    return AddYearTurnovers(db, read.Run(db, "S_AMK", {}, {"DtNach", "KtNach"}), path, nullptr,
                            date, 0, true);
}

TermSet BuildCorrespondenceBalanceSet(data::Session& db, const std::string& account,
                                      const std::string& correspondent, core::DateTime date,
                                      int belS) {
    GroupedRead read;
    read.Where("BelS", belS);
    read.Where("Godina", YearOf(date));
    const TermPath path = PlainPath(account);
    const TermPath kor = PlainPath(correspondent);
    AddPath(read, path, "Smetka", "An");
    AddPath(read, kor, "KorSm", "KorAn");
    return AddYearTurnovers(db, read.Run(db, "S_GK", {"DtNach", "KtNach"}, {}), path, &kor, date,
                            belS, false);
}

const TermSet* TermSetCache::Find(const std::string& key) const {
    const auto it = sets_.find(key);
    return it == sets_.end() ? nullptr : &it->second;
}

const TermSet& TermSetCache::Keep(const std::string& key, TermSet set) {
    return sets_.insert_or_assign(key, std::move(set)).first->second;
}

} // namespace designer
