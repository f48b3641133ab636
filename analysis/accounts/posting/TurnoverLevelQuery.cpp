// Each level's statement from its selection: the period, the accounts as bound values or one
// LIKE pattern, the conditions of the drill-down path and the level's columns.
#include "analysis/accounts/posting/TurnoverLevelQuery.h"

#include "platform/core/DateTime.h"
#include "platform/core/Error.h"

namespace analysis {

namespace {

const char* const kLineColumns =
    "Smetka, An1, An2, An3, An4, An5, KorSm, KorAn1, KorAn2, KorAn3, KorAn4, KorAn5, DataSch, "
    "Godina, Mesec, NED, NDoc, SAR1, SAR2, SARN, SumDt, SumKt, KolDt, KolKt, BelStorno";

const char* const kEntryColumns =
    "NED, SAR1, SAR2, SARN, DtSm, DtAN1, DtAN2, DtAN3, DtAN4, DtAn5, SumDt, KolDt, KtSm, KtAn1, "
    "KtAn2, KtAn3, KtAn4, KtAn5, SumKt, KolKt, Godina, Mesec";

const char* const kSums =
    ", SUM(SumDt) AS SumDt, SUM(SumKt) AS SumKt, SUM(KolDt) AS KolDt, SUM(KolKt) AS KolKt";

std::string Marks(std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i)
        out += i ? ", ?" : "?";
    return out;
}

std::string No(int i) {
    return std::to_string(i);
}

// The period; across years the years too.
void Period(const TurnoverSelection& s, TurnoverLevelQuery& q) {
    const int y1 = core::DecodeDate(s.From).year, y2 = core::DecodeDate(s.To).year;
    if (y1 < y2)
        q.Where("Godina BETWEEN ? AND ?", {data::Value(y1), data::Value(y2)});
    q.Where("DataSch BETWEEN ? AND ?",
            {data::Value(core::ToIsoDate(s.From)), data::Value(core::ToIsoDate(s.To))});
}

// The selected account(s) in `columns` (one of them matching): a bound list or the pattern.
void Accounts(const TurnoverSelection& s, TurnoverLevelQuery& q,
              const std::vector<std::string>& columns) {
    // The ledger takes the accounts marked at level 1 over the one account of the current row.
    const bool marked =
        s.Accounts.empty() || (s.Level == 10 && s.Accounts.size() == 1 && s.Marked.size() > 1);
    const std::vector<std::string>& accounts = marked ? s.Marked : s.Accounts;
    std::string condition;
    std::vector<data::Value> values;
    for (const std::string& column : columns) {
        condition += condition.empty() ? "" : " OR ";
        if (!s.Pattern.empty()) {
            condition += column + " LIKE ?";
            values.emplace_back(s.Pattern);
        } else if (!accounts.empty()) {
            condition += column + " IN (" + Marks(accounts.size()) + ")";
            for (const std::string& a : accounts)
                values.emplace_back(a);
        } else {
            return;
        }
    }
    q.Where(columns.size() > 1 ? "(" + condition + ")" : condition, values);
}

void Correspondent(const TurnoverSelection& s, TurnoverLevelQuery& q) {
    if (s.KorSm.empty())
        return;
    q.Where(s.KorSm.find('%') != std::string::npos ? "KorSm LIKE ?" : "KorSm = ?",
            {data::Value(s.KorSm)});
}

// The codes taken on the way down; an empty code of a chosen level keeps the rows without one,
// except at level 12, which lets it be any.
void AnalyticCodes(const TurnoverSelection& s, TurnoverLevelQuery& q) {
    for (int i : ChosenAnalyticLevels(s.Level, s.AnNivo)) {
        const auto k = static_cast<std::size_t>(i - 1);
        const std::string code = k < s.AnCodes.size() ? s.AnCodes[k] : std::string();
        if (s.Level != 12 || !code.empty())
            q.Where("An" + No(i) + " = ?", {data::Value(code)});
    }
}

void CorrespondentCodes(const TurnoverSelection& s, TurnoverLevelQuery& q) {
    for (int i = 1; i <= 5; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        q.Where("KorAn" + No(i) + " = ?",
                {data::Value(k < s.KorAnCodes.size() ? s.KorAnCodes[k] : std::string())});
    }
}

void Month(const TurnoverSelection& s, TurnoverLevelQuery& q) {
    if (s.God > 0)
        q.Where("Godina = ? AND Mesec = ?", {data::Value(s.God), data::Value(s.Mes)});
}

// The kinds of accounts chosen (MS_Vid, the off-balance choice); an account the chart lacks
// counts as a balance account, so that no posting drops out.
void Kinds(const TurnoverSelection& s, TurnoverLevelQuery& q) {
    std::vector<data::Value> values;
    bool balance = false;
    for (int k : s.AccountKinds) {
        values.emplace_back(k);
        balance = balance || k == 1;
    }
    if (values.empty())
        return;
    std::string condition =
        "(Smetka IN (SELECT Ms_id FROM DBPelva.MS WHERE MS_Vid IN (" + Marks(values.size()) + "))";
    if (balance)
        condition += " OR Smetka NOT IN (SELECT Ms_id FROM DBPelva.MS)";
    q.Where(condition + ")", values);
}

// The conditions of the path in the order of its bits; `own` are the bits whose condition the
// level leaves out (the level's own grouping).
void Path(const TurnoverSelection& s, TurnoverLevelQuery& q, int own) {
    const int flag = s.Flag & ~own;
    if (flag & kFlagLedger)
        Correspondent(s, q);
    if (flag & kFlagAnalytic)
        AnalyticCodes(s, q);
    if (flag & kFlagChrono)
        CorrespondentCodes(s, q);
    if (flag & kFlagMonths)
        Month(s, q);
}

// The grouping columns the path adds at a level: dates, correspondent, codes.
std::string PathColumns(const TurnoverSelection& s, int bits) {
    std::string out;
    const int flag = s.Flag & bits;
    if (flag & kFlagDates)
        out += ", DataSch";
    if (flag & kFlagLedger)
        out += ", KorSm";
    if (flag & kFlagAnalytic)
        for (int i : ChosenAnalyticLevels(s.Level, s.AnNivo))
            out += ", An" + No(i);
    if (flag & kFlagChrono)
        for (int i = 1; i <= 5; ++i)
            out += ", KorAn" + No(i);
    return out;
}

void Grouped(TurnoverLevelQuery& q, const std::string& key) {
    q.Columns = key + kSums;
    q.Group = key;
    q.Order = key;
}

} // namespace

void UsersOf(const TurnoverSelection& s, TurnoverLevelQuery& q) {
    if (s.Users.empty())
        return;
    std::vector<data::Value> values;
    for (int u : s.Users)
        values.emplace_back(u);
    q.Where("SPOT IN (" + Marks(values.size()) + ")", values);
}

void TurnoverLevelQuery::Where(const std::string& condition,
                               const std::vector<data::Value>& values) {
    where_ += " AND " + condition;
    values_.insert(values_.end(), values.begin(), values.end());
}

std::string TurnoverLevelQuery::Sql() const {
    std::string lines;
    static const char* const kEntries[] = {"DbSysA.SYS_VS_A", "DbSysD.SYS_VS_D"};
    static const char* const kPostings[] = {"DbSysA.S_MST_A", "DbSysD.S_MST_D"};
    for (const char* table : Entries ? kEntries : kPostings)
        lines += (lines.empty() ? "SELECT " : " UNION ALL SELECT ") +
                 std::string(Entries ? kEntryColumns : kLineColumns) + " FROM " + table +
                 " WHERE BelS = 0" + where_;
    std::string sql = "SELECT " + Columns + " FROM (" + lines + ")";
    if (!Group.empty())
        sql += " GROUP BY " + Group;
    if (!Order.empty())
        sql += " ORDER BY " + Order;
    return sql;
}

std::vector<data::Value> TurnoverLevelQuery::Params() const {
    std::vector<data::Value> out = ColumnValues;
    out.insert(out.end(), values_.begin(), values_.end());
    out.insert(out.end(), values_.begin(), values_.end());
    return out;
}

TurnoverLevelQuery ComposeLevelQuery(const TurnoverSelection& s) {
    TurnoverLevelQuery q;
    switch (s.Level) {
    case 1:
        Period(s, q);
        UsersOf(s, q);
        if (!s.Pattern.empty())
            q.Where("Smetka LIKE ?", {data::Value(s.Pattern)});
        q.Columns = "Smetka" + std::string(kSums);
        q.Group = "Smetka";
        break;
    case 2:
        Period(s, q);
        Accounts(s, q, {"Smetka"});
        Path(s, q, 0);
        UsersOf(s, q);
        Grouped(q, "DataSch, Smetka" + PathColumns(s, kFlagLedger | kFlagAnalytic | kFlagChrono));
        break;
    case 3:
    case 5:
        Period(s, q);
        Accounts(s, q, {"Smetka"});
        Path(s, q, 0);
        UsersOf(s, q);
        if (s.Ned > 0)
            q.Where("NED = ?", {data::Value(s.Ned)});
        q.Columns = "Smetka, An1, An2, An3, An4, An5, DataSch, NED, NDoc, SAR1 AS Sar1, SAR2 AS "
                    "Sar2, SARN AS SarN, SumDt, SumKt, KolDt, KolKt, Godina, Mesec, KorSm, "
                    "KorAn1, KorAn2, KorAn3, KorAn4, KorAn5, BelStorno";
        q.Order = "SAR1, SAR2, SARN";
        break;
    case 4:
        q.Entries = true;
        q.Where("NED = ? AND SAR1 = ? AND SAR2 = ?",
                {data::Value(s.Ned), data::Value(s.Sar1), data::Value(s.Sar2)});
        Accounts(s, q, {"DtSm", "KtSm"});
        q.Columns = "NED, SAR1 AS Sar1, SAR2 AS Sar2, SARN AS SarN, DtSm, DtAN1 AS DtAn1, DtAN2 AS "
                    "DtAn2, DtAN3 AS DtAn3, DtAN4 AS DtAn4, DtAn5, SumDt, KolDt, KtSm, KtAn1, "
                    "KtAn2, KtAn3, KtAn4, KtAn5, SumKt, KolKt, Godina, Mesec";
        q.Order = "SAR1, SAR2, SARN";
        break;
    case 10:
        Period(s, q);
        Accounts(s, q, {"Smetka"});
        Path(s, q, kFlagLedger);
        // A correspondent chosen outside the ledger's own path (a group's accounts).
        if ((s.Flag & kFlagLedger) == 0)
            Correspondent(s, q);
        Grouped(q, "Smetka, KorSm" + PathColumns(s, kFlagDates | kFlagAnalytic | kFlagChrono));
        break;
    case 11:
        Period(s, q);
        Accounts(s, q, {"Smetka"});
        Path(s, q, kFlagLedger | kFlagChrono);
        Correspondent(s, q);
        Grouped(q, "Smetka, KorSm, KorAn1, KorAn2, KorAn3, KorAn4, KorAn5" +
                       PathColumns(s, kFlagDates | kFlagAnalytic));
        break;
    case 12:
        Accounts(s, q, {"Smetka"});
        Path(s, q, kFlagMonths);
        break;
    case 13:
        Kinds(s, q);
        break;
    case 14:
        Period(s, q);
        Accounts(s, q, {"Smetka"});
        Path(s, q, kFlagMonths);
        Grouped(q, "Godina, Mesec, Smetka" +
                       PathColumns(s, kFlagLedger | kFlagAnalytic | kFlagChrono));
        break;
    default:
        throw core::Error("Непознато ниво на справката: " + std::to_string(s.Level));
    }
    return q;
}

} // namespace analysis
