// The level rows of the account turnover analysis read from the posting lines of both arrays.
#include "analysis/accounts/posting/TurnoverLevelRows.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "analysis/accounts/posting/AnalyticBalanceRows.h"
#include "analysis/accounts/posting/PeriodLines.h"
#include "analysis/accounts/posting/TurnoverLevelDisplay.h"
#include "analysis/accounts/posting/TurnoverLevelQuery.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"

namespace analysis {

namespace {

using Units = WholeUnits;

struct AccountTotals {
    std::int64_t NgDt = 0, NgKt = 0, NpDt = 0, NpKt = 0, DvDt = 0, DvKt = 0, KpDt = 0, KpKt = 0;
    std::int64_t NpKolDt = 0, NpKolKt = 0, DvKolDt = 0, DvKolKt = 0;
    std::int64_t YtdDt = 0, YtdKt = 0;
    bool Ytd = false;
};

void Net(std::int64_t& dt, std::int64_t& kt) {
    if (kt < dt) {
        dt -= kt;
        kt = 0;
    } else {
        kt -= dt;
        dt = 0;
    }
}

// Whether an account's kind is one of the chosen; an account the chart lacks counts as a
// balance account, so that no posting drops out of the list.
class AccountKinds {
public:
    AccountKinds(data::Session& db, const std::vector<int>& kinds) : kinds_(kinds) {
        auto st = db.Db().Prepare("SELECT Ms_id, MS_Vid FROM DBPelva.MS");
        while (st.Step())
            chart_[st.ColumnText(0)] = static_cast<int>(st.ColumnValue(1).AsInteger());
    }
    bool count(const std::string& account) const {
        const auto it = chart_.find(account);
        const int kind = it == chart_.end() ? 0 : it->second;
        for (int k : kinds_)
            if (k == kind || (it == chart_.end() && k == 1))
                return true;
        return false;
    }

private:
    std::vector<int> kinds_;
    std::map<std::string, int> chart_;
};

void SetText(data::MemTable& t, const char* field, const std::string& v) {
    t.FieldByName(field).SetAsString(v);
}

// The opening before the period and the period's turnovers from the posting lines, read once:
// the year before the period of every account without the user filter, the period with both.
void AddPostingsOfPeriod(data::Session& db, const TurnoverSelection& s, const AccountKinds& chart,
                         std::map<std::string, AccountTotals>& rows) {
    for (auto& [a, r] : rows) {
        r.NpDt = r.NgDt;
        r.NpKt = r.NgKt;
    }
    PeriodLines lines;
    lines.From = s.From;
    lines.To = s.To;
    lines.Key = "Smetka";
    lines.KeySize = 1;
    UsersOf(s, lines.PeriodOnly);
    if (!s.Pattern.empty())
        lines.PeriodOnly.Where("Smetka LIKE ?", {data::Value(s.Pattern)});
    SumPeriodLines(db, lines,
                   [&](const std::string& a, const std::vector<std::string>&, bool before,
                       const LineSums& sums) {
                       if (!chart.count(a) || (before && sums.Zero()))
                           return;
                       AccountTotals& r = rows[a];
                       if (before) {
                           r.NpDt += sums.Dt;
                           r.NpKt += sums.Kt;
                           r.NpKolDt += sums.KolDt;
                           r.NpKolKt += sums.KolKt;
                           r.Ytd = true;
                       } else {
                           r.DvDt += sums.Dt;
                           r.DvKt += sums.Kt;
                           r.DvKolDt += sums.KolDt;
                           r.DvKolKt += sums.KolKt;
                       }
                   });
    for (auto& [a, r] : rows)
        if (r.Ytd)
            Net(r.NpDt, r.NpKt);
}

void BuildAccountList(data::Session& db, const TurnoverSelection& s, data::MemTable& t) {
    const Units money = AmountUnits(db), qty = QuantityUnits(db);
    const int year = core::DecodeDate(s.From).year;
    const AccountKinds chart(db, s.AccountKinds);
    std::map<std::string, AccountTotals> rows;
    // Whole months of one year without a user filter come from the accumulated turnovers, as
    // the turnover sheet reads them; any other period from the posting lines.
    const core::DateParts from = core::DecodeDate(s.From), to = core::DecodeDate(s.To);
    const bool months = from.day == 1 && from.year == to.year &&
                        to.day == core::DaysInMonth(to.year, to.month) && s.Users.empty();
    std::string sums = "SUM(DtNach), SUM(KtNach)";
    for (int m = 1; m <= 12; ++m)
        sums += ", SUM(DtM" + std::to_string(m) + "), SUM(KtM" + std::to_string(m) + ")";
    for (const char* table : {"DbSysA.S_OV_A", "DbSysD.S_OV_D"}) {
        std::string sql = "SELECT Smetka, " + sums + " FROM " + std::string(table) +
                          " WHERE Godina = ? AND BelS IN (0, 99999)";
        std::vector<data::Value> params{data::Value(year)};
        if (!s.Pattern.empty()) {
            sql += " AND Smetka LIKE ?";
            params.emplace_back(s.Pattern);
        }
        auto st = db.Db().Prepare(sql + " GROUP BY Smetka");
        st.Bind(params);
        while (st.Step()) {
            const std::string a = st.ColumnText(0);
            if (!chart.count(a))
                continue;
            AccountTotals& r = rows[a];
            r.NgDt += money.Of(st.ColumnValue(1).AsFloat());
            r.NgKt += money.Of(st.ColumnValue(2).AsFloat());
            if (!months)
                continue;
            for (int m = 1; m <= to.month; ++m) {
                const std::int64_t dt = money.Of(st.ColumnValue(2 * m + 1).AsFloat());
                const std::int64_t kt = money.Of(st.ColumnValue(2 * m + 2).AsFloat());
                if (m < from.month) {
                    r.YtdDt += dt;
                    r.YtdKt += kt;
                } else {
                    r.DvDt += dt;
                    r.DvKt += kt;
                }
            }
        }
    }
    if (months) {
        for (auto& [a, r] : rows) {
            r.NpDt = r.NgDt + r.YtdDt;
            r.NpKt = r.NgKt + r.YtdKt;
            if (r.YtdDt != 0 || r.YtdKt != 0)
                Net(r.NpDt, r.NpKt);
        }
    } else {
        AddPostingsOfPeriod(db, s, chart, rows);
    }
    for (auto& [a, r] : rows) {
        r.KpDt = r.NpDt + r.DvDt;
        r.KpKt = r.NpKt + r.DvKt;
        Net(r.KpDt, r.KpKt);
        t.Append();
        SetText(t, "Smetka", a);
        SetText(t, "Sklad", a.substr(0, 1));
        SetText(t, "Id", a.substr(0, std::min<std::size_t>(2, a.size())));
        const std::pair<const char*, double> values[] = {
            {"NG_DT_St", money.Back(r.NgDt)},
            {"NG_KT_St", money.Back(r.NgKt)},
            {"NG_DT_Kol", 0},
            {"NG_KT_Kol", 0},
            {"NP_DT_St", money.Back(r.NpDt)},
            {"NP_KT_St", money.Back(r.NpKt)},
            {"NP_DT_Kol", qty.Back(r.NpKolDt)},
            {"NP_KT_Kol", qty.Back(r.NpKolKt)},
            {"DV_DT_St", money.Back(r.DvDt)},
            {"DV_KT_St", money.Back(r.DvKt)},
            {"DV_DT_Kol", qty.Back(r.DvKolDt)},
            {"DV_KT_Kol", qty.Back(r.DvKolKt)},
            {"KP_DT_St", money.Back(r.KpDt)},
            {"KP_KT_St", money.Back(r.KpKt)},
            {"KP_DT_Kol", qty.Back(r.NpKolDt + r.DvKolDt)},
            {"KP_KT_Kol", qty.Back(r.NpKolKt + r.DvKolKt)}};
        for (const auto& [f, v] : values)
            t.FieldByName(f).SetAsFloat(v);
        t.Post();
    }
}

// Copies the statement's columns into the fields of the same names.
void AppendRows(data::Statement& st, data::MemTable& t) {
    const int n = st.ColumnCount();
    std::vector<int> fields;
    std::vector<bool> dates;
    for (int i = 0; i < n; ++i) {
        data::Field& f = t.FieldByName(st.ColumnName(i));
        fields.push_back(f.Index());
        dates.push_back(f.DataType() == data::FieldType::Date);
    }
    while (st.Step()) {
        CheckLevelRowCount(t.RecordCount() + 1);
        t.Append();
        for (int i = 0; i < n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            data::Field& f = t.Fields(fields[k]);
            if (dates[k]) {
                const auto d =
                    st.ColumnValue(i).IsNull() ? std::nullopt : core::FromIso(st.ColumnText(i));
                if (d)
                    f.SetAsDateTime(*d);
            } else {
                f.SetValue(st.ColumnValue(i));
            }
        }
        t.Post();
    }
}

// Copies the rows of the level's statement into the level's table.
void AppendLevelRows(data::Session& db, const TurnoverLevelQuery& q, data::MemTable& t) {
    auto st = db.Db().Prepare(q.Sql());
    st.Bind(q.Params());
    AppendRows(st, t);
}

// Levels 15 to 18 and 50: the expense lines of the period on whose entry a stock account (30x)
// is credited with a material of the catalogue, summed by the warehouse and material of that
// stock line (with the material's group and subgroup and their names); the display groups them
// by level. The
// lines of an entry are those of one document and entry number; a "%" in the account is compared
// as it stands. Level 50 takes the expense code (analytic level 1) of every line; level 18 keeps
// to the material group chosen, when one is.
void BuildIssuedMaterials(data::Session& db, const TurnoverSelection& s, data::MemTable& t) {
    std::vector<std::string> accounts = s.Accounts;
    if (!s.Pattern.empty())
        accounts = {s.Pattern};
    if (accounts.empty())
        return;
    std::string columns = "T1.Smetka AS Smetka", keys = "Smetka";
    std::string where = "T1.DataSch BETWEEN ? AND ? AND T1.Smetka IN (";
    std::vector<data::Value> values{data::Value(core::ToIsoDate(s.From)),
                                    data::Value(core::ToIsoDate(s.To))};
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        where += i ? ", ?" : "?";
        values.emplace_back(accounts[i]);
    }
    where += ") AND T2.KorSm LIKE '30%'";
    if (!s.Users.empty()) {
        where += " AND T1.SPOT IN (";
        for (std::size_t i = 0; i < s.Users.size(); ++i) {
            where += i ? ", ?" : "?";
            values.emplace_back(s.Users[i]);
        }
        where += ")";
    }
    if (s.Level == 50) {
        columns += ", T1.An1 AS An1";
        keys += ", An1";
    } else if (s.Flag & kFlagAnalytic) {
        for (int i : ChosenAnalyticLevels(s.Level, s.AnNivo)) {
            const std::string n = std::to_string(i);
            const auto k = static_cast<std::size_t>(i - 1);
            columns += ", T1.An" + n + " AS An" + n;
            keys += ", An" + n;
            where += " AND T1.An" + n + " = ?";
            values.emplace_back(k < s.AnCodes.size() ? s.AnCodes[k] : std::string());
        }
    }
    if (s.Level == 18 && !s.MaterialGroup.empty()) {
        where += " AND Mat.Gr = ?";
        values.emplace_back(s.MaterialGroup);
    }
    if ((s.Flag & kFlagDates) && s.Level != 50) {
        columns += ", MIN(T1.DataSch) AS DataSch";
        keys += ", DataSch";
    }
    columns += ", MIN(T2.KorAn1) AS IdSkl, MIN(T2.KorAn2) AS IdMat, MIN(Mat.Gr) AS IdGr, "
               "MIN(Mat.GrCh) AS IdGrCh, MIN(G.Text_Text) AS ImeGr, MIN(GC.Text_Text) AS ImeGrCh, "
               "MIN(T1.SumDt) AS SumDt, MIN(T1.KolDt) AS KolDt";
    // Each expense line once, whatever number of stock lines its entry has; then their sums by
    // warehouse and material.
    std::string lines;
    std::vector<data::Value> all;
    for (const char* table : {"DbSysA.S_MST_A", "DbSysD.S_MST_D"}) {
        lines += std::string(lines.empty() ? "" : " UNION ALL ") + "SELECT " + columns + " FROM " +
                 table + " T1 JOIN " + table +
                 " T2 ON T2.SAR1 = T1.SAR1 AND T2.SAR2 = T1.SAR2 AND T2.SARN = T1.SARN AND "
                 "T2.Godina = T1.Godina JOIN DBKart.Mat Mat ON Mat.Id = T2.KorAn2 LEFT JOIN "
                 "DBKart.MatGr G ON G.Id = Mat.Gr LEFT JOIN DBKart.MatGrCh GC ON GC.Id = Mat.Gr "
                 "AND GC.Id1 = Mat.GrCh WHERE " +
                 where +
                 " GROUP BY T1.Smetka, T1.An1, T1.An2, T1.An3, T1.An4, T1.An5, "
                 "T1.Godina, T1.Mesec, T1.\"No\"";
        all.insert(all.end(), values.begin(), values.end());
    }
    keys += ", IdSkl, IdMat, IdGr, IdGrCh";
    auto st = db.Db().Prepare("SELECT " + keys +
                              ", MIN(ImeGr) AS ImeGr, MIN(ImeGrCh) AS ImeGrCh, SUM(SumDt) AS "
                              "SumDt, SUM(KolDt) AS KolDt FROM (" +
                              lines + ") GROUP BY " + keys + " ORDER BY IdSkl");
    st.Bind(all);
    AppendRows(st, t);
    // The expense codes of level 50 carry their names whatever the path.
    if (s.Level == 50) {
        TurnoverSelection named = s;
        named.AnNivo = 1;
        NameAnalyticCodes(db, named, t);
    }
}

// Running balances kept in whole units, so that no float noise accumulates over the rows.
void RoundBalance(CarriedBalance& b, const Units& money, const Units& qty) {
    b.SDt = money.Back(money.Of(b.SDt));
    b.SKt = money.Back(money.Of(b.SKt));
    b.KDt = qty.Back(qty.Of(b.KDt));
    b.KKt = qty.Back(qty.Of(b.KKt));
}

// The grouped sums of the rows in whole units of the firm's decimals.
void RoundSums(data::Session& db, data::MemTable& t) {
    const Units money = AmountUnits(db), qty = QuantityUnits(db);
    const std::pair<data::Field*, const Units*> sums[] = {{t.FindField("SumDt"), &money},
                                                          {t.FindField("SumKt"), &money},
                                                          {t.FindField("KolDt"), &qty},
                                                          {t.FindField("KolKt"), &qty}};
    for (t.First(); !t.Eof(); t.Next()) {
        t.Edit();
        for (const auto& [f, u] : sums)
            f->SetAsFloat(u->Back(u->Of(f->AsFloat())));
        t.Post();
    }
}

// Levels 2 and 14: the turnovers per day or month (and account, and the path's columns) with the
// balance before and after each row. Level 2 nets by the account's side, level 14 by the
// balance; both keep whole units of the firm's decimals.
void BuildRunningBalances(data::Session& db, const TurnoverSelection& s, CarriedBalance& b,
                          data::MemTable& t) {
    AppendLevelRows(db, ComposeLevelQuery(s), t);
    RoundSums(db, t);
    const Units money = AmountUnits(db), qty = QuantityUnits(db);
    RoundBalance(b, money, qty);
    const bool debit = s.Level == 2 ? s.VidSm != 2 : false;
    for (t.First(); !t.Eof(); t.Next()) {
        t.Edit();
        t.FieldByName("NSumDt").SetAsFloat(b.SDt);
        t.FieldByName("NSumKt").SetAsFloat(b.SKt);
        t.FieldByName("NKolDt").SetAsFloat(b.KDt);
        t.FieldByName("NKolKt").SetAsFloat(b.KKt);
        b.SDt += t.FieldByName("SumDt").AsFloat();
        b.SKt += t.FieldByName("SumKt").AsFloat();
        b.KDt += t.FieldByName("KolDt").AsFloat();
        b.KKt += t.FieldByName("KolKt").AsFloat();
        RoundBalance(b, money, qty);
        if (s.Level == 2 ? debit : b.SDt > b.SKt) {
            b.SDt -= b.SKt;
            b.SKt = 0;
            b.KDt -= b.KKt;
            b.KKt = 0;
        } else {
            b.SKt -= b.SDt;
            b.SDt = 0;
            b.KKt -= b.KDt;
            b.KDt = 0;
        }
        RoundBalance(b, money, qty);
        t.FieldByName("KSumDt").SetAsFloat(b.SDt);
        t.FieldByName("KSumKt").SetAsFloat(b.SKt);
        t.FieldByName("KKolDt").SetAsFloat(b.KDt);
        t.FieldByName("KKolKt").SetAsFloat(b.KKt);
        t.Post();
    }
}

// Level 11: the correspondences with their analytic codes, summed over both arrays.
void BuildChronological(data::Session& db, const TurnoverSelection& s, data::MemTable& t) {
    AppendLevelRows(db, ComposeLevelQuery(s), t);
    RoundSums(db, t);
}

std::map<std::string, std::string> CodeNames(data::Session& db, const std::string& sql) {
    std::map<std::string, std::string> out;
    auto st = db.Db().Prepare(sql);
    while (st.Step())
        out[st.ColumnText(0)] = st.ColumnValue(1).IsNull() ? "" : st.ColumnText(1);
    return out;
}

// Level 10: the general ledger: per account and correspondent account, with the account's
// opening, turnover and closing of the period from the account list.
void BuildLedger(data::Session& db, const TurnoverSelection& s, data::MemTable& t) {
    AppendLevelRows(db, ComposeLevelQuery(s), t);
    RoundSums(db, t);
    TurnoverSelection whole = s;
    whole.Level = 1;
    whole.Users.clear();
    const auto list = NewTurnoverLevelTable();
    BuildAccountList(db, whole, *list);
    std::map<std::string, std::array<double, 6>> accounts;
    for (list->First(); !list->Eof(); list->Next()) {
        std::array<double, 6> v{};
        const char* const fields[] = {"NP_DT_St", "NP_KT_St", "KP_DT_St",
                                      "KP_KT_St", "DV_DT_St", "DV_KT_St"};
        for (std::size_t i = 0; i < 6; ++i)
            v[i] = list->FieldByName(fields[i]).AsFloat();
        accounts[list->FieldByName("Smetka").AsString()] = v;
    }
    const auto chart = CodeNames(db, "SELECT Ms_id, MS_Text FROM DBPelva.MS");
    const auto groups = CodeNames(db, "SELECT AGroup_Id, AGroup_Text FROM DBPelva.AGroup");
    for (t.First(); !t.Eof(); t.Next()) {
        t.Edit();
        const std::string a = t.FieldByName("Smetka").AsString();
        const std::string kor = t.FieldByName("KorSm").AsString();
        if (const auto it = accounts.find(a); it != accounts.end()) {
            const char* const fields[] = {"NachDt", "NachKt", "EndDt", "EndKt", "ObDt", "ObKt"};
            for (std::size_t i = 0; i < 6; ++i)
                t.FieldByName(fields[i]).SetAsFloat(it->second[i]);
        }
        if (const auto it = chart.find(kor); it != chart.end())
            t.FieldByName("ImeKorSm").SetAsString(it->second);
        if (s.Flag & kFlagGroups) {
            const std::string gr = a.substr(0, std::min<std::size_t>(2, a.size()));
            const std::string korGr = kor.substr(0, std::min<std::size_t>(2, kor.size()));
            t.FieldByName("Gr").SetAsString(gr);
            t.FieldByName("KorGr").SetAsString(korGr);
            if (const auto it = groups.find(gr); it != groups.end())
                t.FieldByName("ImeGr").SetAsString(it->second);
            if (const auto it = groups.find(korGr); it != groups.end())
                t.FieldByName("ImeKorGr").SetAsString(it->second);
        }
        t.Post();
    }
}

} // namespace

std::unique_ptr<data::MemTable> NewTurnoverLevelTable() {
    auto t = std::make_unique<data::MemTable>();
    const auto text = [&t](const std::string& name, int size) {
        t->AddFieldDef(name, data::FieldType::String, size);
    };
    const auto number = [&t](const std::string& name) {
        t->AddFieldDef(name, data::FieldType::Float);
    };
    const auto whole = [&t](const std::string& name) {
        t->AddFieldDef(name, data::FieldType::LargeInt);
    };
    text("Smetka", 20);
    text("Sklad", 1);
    text("Id", 2);
    for (const char* side : {"NG", "NP", "DV", "KP"})
        for (const char* kind : {"_DT_St", "_KT_St", "_DT_Kol", "_KT_Kol"})
            number(std::string(side) + kind);
    for (int i = 1; i <= 5; ++i) {
        const std::string n = std::to_string(i);
        text("An" + n, 30);
        text("OAn" + n, 30);
        text("ImeAn" + n, 50);
        text("KorAn" + n, 30);
        text("DtAn" + n, 30);
        text("KtAn" + n, 30);
    }
    text("KorSm", 20);
    text("ImeKorSm", 50);
    text("IdSkl", 30);
    text("IdMat", 30);
    text("IdGr", 20);
    text("IdGrCh", 20);
    text("ImeGrCh", 80);
    text("Gr", 2);
    text("KorGr", 2);
    text("ImeGr", 50);
    text("ImeKorGr", 50);
    t->AddFieldDef("DataSch", data::FieldType::Date);
    whole("Godina");
    whole("Mesec");
    whole("NED");
    text("NDoc", 20);
    whole("Sar1");
    whole("Sar2");
    whole("SarN");
    whole("BelStorno");
    text("DtSm", 20);
    text("KtSm", 20);
    for (const char* f : {"SumDt",   "SumKt",  "KolDt",  "KolKt",  "NSumDt", "NSumKt", "NKolDt",
                          "NKolKt",  "KSumDt", "KSumKt", "KKolDt", "KKolKt", "NachDt", "NachKt",
                          "EndDt",   "EndKt",  "ObDt",   "ObKt",   "DtNach", "KtNach", "DtNachK",
                          "KtNachK", "DtEnd",  "KtEnd",  "DtEndK", "KtEndK"})
        number(f);
    t->CreateDataSet();
    return t;
}

int AccountSide(data::Session& db, const std::string& account) {
    auto st = db.Db().Prepare("SELECT MS_Status FROM DBPelva.MS WHERE Ms_id = ?");
    st.Bind({data::Value(account)});
    return st.Step() ? static_cast<int>(st.ColumnValue(0).AsInteger()) : 0;
}

std::unique_ptr<data::MemTable>
BuildTurnoverLevelRows(data::Session& db, const TurnoverSelection& s, CarriedBalance& balance) {
    auto t = NewTurnoverLevelTable();
    switch (s.Level) {
    case 1:
    case 20:
    case 21:
        BuildAccountList(db, s, *t);
        break;
    case 2:
    case 14:
        BuildRunningBalances(db, s, balance, *t);
        break;
    case 3:
    case 4:
    case 5:
        AppendLevelRows(db, ComposeLevelQuery(s), *t);
        break;
    case 10:
        BuildLedger(db, s, *t);
        break;
    case 11:
        BuildChronological(db, s, *t);
        break;
    case 12:
    case 13:
        BuildAnalyticBalances(db, s, *t);
        break;
    case 15:
    case 16:
    case 17:
    case 18:
    case 50:
        BuildIssuedMaterials(db, s, *t);
        break;
    default:
        break;
    }
    // The codes of the chosen analytic levels carry their names.
    const bool coded = s.Level == 2 || s.Level == 3 || s.Level == 5 || s.Level == 10 ||
                       s.Level == 11 || s.Level == 14 || (s.Level >= 15 && s.Level <= 18);
    if (coded && (s.Flag & kFlagAnalytic))
        NameAnalyticCodes(db, s, *t);
    t->First();
    return t;
}

} // namespace analysis
