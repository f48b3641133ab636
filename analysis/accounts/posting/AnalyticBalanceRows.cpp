// Analytic balances from the analytic openings of the year (S_AMS_*, S_AMK_*) and the posting
// lines of both arrays, summed in whole units of the firm's decimals.
#include "analysis/accounts/posting/AnalyticBalanceRows.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analysis/accounts/posting/PeriodLines.h"
#include "analysis/accounts/posting/TurnoverLevelDisplay.h"
#include "analysis/accounts/posting/TurnoverLevelQuery.h"
#include "catalogs/posting/AnalyticCodeNames.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"

namespace analysis {

namespace {

struct AnalyticSums {
    std::string Smetka;
    std::int64_t DtNach = 0, KtNach = 0, DtNachK = 0, KtNachK = 0;
    std::int64_t SumDt = 0, SumKt = 0, KolDt = 0, KolKt = 0;
};

// One side keeps the difference, the other 0; the quantities follow the side of the amounts.
void NetToOneSide(std::int64_t& dt, std::int64_t& kt, std::int64_t& dtK, std::int64_t& ktK) {
    if (kt < dt) {
        dt -= kt;
        kt = 0;
        dtK -= ktK;
        ktK = 0;
    } else {
        kt -= dt;
        dt = 0;
        ktK -= dtK;
        dtK = 0;
    }
}

// A code right-aligned to 20 characters; a longer code stays as it is.
std::string RightAligned(const std::string& code) {
    const int n = core::Length(code);
    return n >= 20 ? code : std::string(static_cast<std::size_t>(20 - n), ' ') + code;
}

// What the rows are keyed by: at level 13 the account first, then the codes of the chosen
// levels, then at level 12 the grouping columns of the path, so that no row is lost.
struct AnalyticLayout {
    std::vector<int> Levels;
    std::vector<std::string> Grouping;
    bool ByAccount = false;

    std::string KeyColumns() const {
        std::string out = ByAccount ? "Smetka" : "";
        for (int i : Levels)
            out += (out.empty() ? "An" : ", An") + std::to_string(i);
        for (const auto& g : Grouping)
            out += (out.empty() ? "" : ", ") + g;
        return out;
    }
    std::size_t KeySize() const { return (ByAccount ? 1 : 0) + Levels.size() + Grouping.size(); }
};

class AnalyticBuilder {
public:
    AnalyticBuilder(data::Session& db, const TurnoverSelection& s)
        : db_(db), s_(s), money_(AmountUnits(db)), qty_(QuantityUnits(db)), names_(db) {
        layout_.Levels = ChosenAnalyticLevels(s.Level, s.AnNivo);
        layout_.ByAccount = s.Level == 13;
        if (s.Level == 12) {
            if (s.Flag & kFlagLedger)
                layout_.Grouping.push_back("KorSm");
            if (s.Flag & kFlagChrono)
                for (int i = 1; i <= 5; ++i)
                    layout_.Grouping.push_back("KorAn" + std::to_string(i));
            if (s.Flag & kFlagMonths)
                for (const char* c : {"Godina", "Mesec"})
                    layout_.Grouping.push_back(c);
        }
    }

    void Build(data::MemTable& t) {
        const int year = core::DecodeDate(s_.From).year;
        AddOpenings("S_AMS_A", "S_AMS_D", "BelS", year, false);
        AddOpenings("S_AMK_A", "S_AMK_D", "BelK", year, true);
        AddPostings();
        CheckLevelRowCount(static_cast<int>(rows_.size()));
        for (auto& [key, r] : rows_)
            Append(key, r, t);
    }

private:
    AnalyticSums& Row(const std::string& account, const std::vector<std::string>& key) {
        AnalyticSums& r = rows_[key];
        if (r.Smetka.empty() || account < r.Smetka)
            r.Smetka = account;
        return r;
    }

    AnalyticSums& Row(data::Statement& st) {
        std::vector<std::string> key;
        const std::size_t n = layout_.KeySize();
        for (std::size_t i = 0; i < n; ++i)
            key.push_back(st.ColumnValue(static_cast<int>(i) + 1).IsNull()
                              ? std::string()
                              : st.ColumnText(static_cast<int>(i) + 1));
        return Row(st.ColumnText(0), key);
    }

    // The analytic openings of the year of both arrays; the grouping columns of the path are
    // empty on them.
    void AddOpenings(const std::string& tableA, const std::string& tableD, const char* bel,
                     int year, bool quantities) {
        std::string codes;
        for (int i : layout_.Levels)
            codes += ", An" + std::to_string(i);
        std::string grouping;
        for (std::size_t i = 0; i < layout_.Grouping.size(); ++i)
            grouping += ", ''";
        // The accounts and the codes taken on the way down.
        TurnoverSelection opening = s_;
        opening.Flag = s_.Flag & kFlagAnalytic;
        const TurnoverLevelQuery chosen = ComposeLevelQuery(opening);
        const std::string where =
            " WHERE Godina = ? AND " + std::string(bel) + " = 0" + chosen.Conditions();
        std::vector<data::Value> params{data::Value(year)};
        params.insert(params.end(), chosen.Values().begin(), chosen.Values().end());
        std::string sql;
        std::vector<data::Value> all;
        for (const std::string& table : {"DbSysA." + tableA, "DbSysD." + tableD}) {
            sql += (sql.empty() ? "" : " UNION ALL ") + std::string("SELECT MIN(Smetka)") +
                   (layout_.ByAccount ? ", Smetka" : "") + codes + grouping +
                   ", SUM(DtNach), SUM(KtNach) FROM " + table + where + " GROUP BY Smetka" + codes;
            all.insert(all.end(), params.begin(), params.end());
        }
        auto st = db_.Db().Prepare(sql);
        st.Bind(all);
        const int first = static_cast<int>(layout_.KeySize()) + 1;
        const WholeUnits& scale = quantities ? qty_ : money_;
        while (st.Step()) {
            const double dt = st.ColumnValue(first).AsFloat();
            const double kt = st.ColumnValue(first + 1).AsFloat();
            if (dt == 0 && kt == 0)
                continue;
            AnalyticSums& r = Row(st);
            (quantities ? r.DtNachK : r.DtNach) += scale.Of(dt);
            (quantities ? r.KtNachK : r.KtNach) += scale.Of(kt);
        }
    }

    // The posting lines of both arrays of the year up to the period's end: those before the
    // period open the rows, the period's own (under the user filter; the balances stay whole)
    // are their turnover.
    void AddPostings() {
        PeriodLines lines;
        lines.Lines = ComposeLevelQuery(s_);
        UsersOf(s_, lines.PeriodOnly);
        lines.From = s_.From;
        lines.To = s_.To;
        lines.Key = layout_.KeyColumns();
        lines.KeySize = static_cast<int>(layout_.KeySize());
        SumPeriodLines(db_, lines,
                       [&](const std::string& account, const std::vector<std::string>& key,
                           bool before, const LineSums& sums) {
                           if (sums.Zero())
                               return;
                           AnalyticSums& r = Row(account, key);
                           (before ? r.DtNach : r.SumDt) += sums.Dt;
                           (before ? r.KtNach : r.SumKt) += sums.Kt;
                           (before ? r.DtNachK : r.KolDt) += sums.KolDt;
                           (before ? r.KtNachK : r.KolKt) += sums.KolKt;
                       });
    }

    void Append(const std::vector<std::string>& key, AnalyticSums& r, data::MemTable& t) {
        NetToOneSide(r.DtNach, r.KtNach, r.DtNachK, r.KtNachK);
        std::int64_t dtEnd = r.SumDt + r.DtNach, ktEnd = r.SumKt + r.KtNach;
        std::int64_t dtEndK = r.KolDt + r.DtNachK, ktEndK = r.KolKt + r.KtNachK;
        NetToOneSide(dtEnd, ktEnd, dtEndK, ktEndK);
        if ((s_.Level == 12 && (s_.AnNivo & kAnNoBalances) && r.DtNach == 0 && r.KtNach == 0 &&
             dtEnd == 0 && ktEnd == 0) ||
            (s_.Level == 12 && (s_.AnNivo & kAnNoTurnover) && r.SumDt == 0 && r.SumKt == 0))
            return;
        t.Append();
        t.FieldByName("Smetka").SetAsString(r.Smetka);
        // Level 12 names the codes by the first selected account, level 13 by the row's own.
        const std::string named =
            s_.Level == 12 && !s_.Accounts.empty() ? s_.Accounts.front() : r.Smetka;
        std::size_t k = layout_.ByAccount ? 1 : 0;
        for (int i : layout_.Levels) {
            const std::string n = std::to_string(i);
            const std::string& code = key[k++];
            t.FieldByName("ImeAn" + n).SetAsString(names_.Name(named, i, code));
            t.FieldByName("An" + n).SetAsString(layout_.ByAccount ? RightAligned(code) : code);
            t.FieldByName("OAn" + n).SetAsString(layout_.ByAccount ? code : RightAligned(code));
        }
        for (const auto& g : layout_.Grouping) {
            const std::string& v = key[k++];
            if (g == "Godina" || g == "Mesec") {
                if (!v.empty())
                    t.FieldByName(g).SetAsInteger(std::stoll(v));
            } else {
                t.FieldByName(g).SetAsString(v);
            }
        }
        if (s_.Level == 12 && (s_.Flag & kFlagDates))
            t.FieldByName("DataSch").SetAsDateTime(s_.From);
        const std::pair<const char*, double> values[] = {
            {"DtNach", money_.Back(r.DtNach)}, {"KtNach", money_.Back(r.KtNach)},
            {"DtNachK", qty_.Back(r.DtNachK)}, {"KtNachK", qty_.Back(r.KtNachK)},
            {"SumDt", money_.Back(r.SumDt)},   {"SumKt", money_.Back(r.SumKt)},
            {"KolDt", qty_.Back(r.KolDt)},     {"KolKt", qty_.Back(r.KolKt)},
            {"DtEnd", money_.Back(dtEnd)},     {"KtEnd", money_.Back(ktEnd)},
            {"DtEndK", qty_.Back(dtEndK)},     {"KtEndK", qty_.Back(ktEndK)}};
        for (const auto& [f, v] : values)
            t.FieldByName(f).SetAsFloat(v);
        t.Post();
    }

    data::Session& db_;
    const TurnoverSelection& s_;
    WholeUnits money_, qty_;
    AnalyticLayout layout_;
    std::map<std::vector<std::string>, AnalyticSums> rows_;
    AnalyticCodeTexts names_;
};

} // namespace

std::string AnalyticCodeTexts::Name(const std::string& account, int level,
                                    const std::string& code) {
    if (code.empty())
        return code;
    const auto levelKey = std::make_pair(account, level);
    auto lv = levelIds_.find(levelKey);
    if (lv == levelIds_.end()) {
        auto st = db_.Db().Prepare("SELECT MS_L" + std::to_string(level) +
                                   " FROM DBPelva.MS WHERE Ms_id = ?");
        st.Bind({data::Value(account)});
        std::string id;
        if (st.Step() && !st.ColumnValue(0).IsNull())
            id = core::Trim(st.ColumnText(0));
        lv = levelIds_.emplace(levelKey, id).first;
    }
    const auto nameKey = std::make_pair(lv->second, code);
    auto nm = names_.find(nameKey);
    if (nm == names_.end()) {
        std::string name;
        if (!lv->second.empty())
            name = catalogs::AnalyticCodeName(db_, lv->second, code).value_or("");
        nm = names_.emplace(nameKey, name.empty() ? code : name).first;
    }
    return nm->second;
}

void NameAnalyticCodes(data::Session& db, const TurnoverSelection& s, data::MemTable& t) {
    const std::vector<int> levels = ChosenAnalyticLevels(s.Level, s.AnNivo);
    if (levels.empty())
        return;
    AnalyticCodeTexts names(db);
    data::Field* account = t.FindField("Smetka");
    for (t.First(); !t.Eof(); t.Next()) {
        t.Edit();
        for (int i : levels) {
            const std::string n = std::to_string(i);
            const std::string code = t.FieldByName("An" + n).AsString();
            if (!code.empty())
                t.FieldByName("ImeAn" + n).SetAsString(names.Name(account->AsString(), i, code));
        }
        t.Post();
    }
}

void BuildAnalyticBalances(data::Session& db, const TurnoverSelection& s, data::MemTable& t) {
    if (s.Level == 12 && ChosenAnalyticLevels(12, s.AnNivo).empty())
        throw core::Error("Изберете аналитично ниво!");
    AnalyticBuilder(db, s).Build(t);
}

} // namespace analysis
