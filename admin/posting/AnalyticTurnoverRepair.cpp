// The journal of one account and month grouped by its analytic levels, set against the month
// columns of S_AMS_A and S_AMK_A; the correction writes the journal's sums into them.
#include "admin/posting/AnalyticTurnoverRepair.h"

#include <cmath>
#include <memory>

#include "platform/core/Error.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"
#include "server/api/TServerMethods1Ops.h"

namespace admin {

namespace {

// Sums one account's journal for a month by mark and analytic levels, sets each combination
// against its stored turnovers, and lists or corrects those that differ. Both operations rest on
// the same comparison: one turns its list into a data set for the window, the other runs it inside
// a transaction and writes the journal's sums back. The SQL helpers share one numbering of
// parameters, so the order of the key values and the placeholders must change together.
constexpr int kMaxLevels = 5;

// The level count decides how finely the journal is grouped and is held to 0-5, the room in
// TurnoverDifference::An. A stored 7 counts as 5; a null or a negative number counts as 0, which
// groups by the mark alone.
int LevelsOfAccount(data::Database& d, const std::string& account) {
    const data::Value v =
        d.QueryValue("SELECT MS_Levels FROM DBPelva.MS WHERE Ms_id = ?", {data::Value(account)});
    const std::int64_t n = v.IsNull() ? 0 : v.AsLargeInt();
    return n < 0 ? 0 : (n > kMaxLevels ? kMaxLevels : static_cast<int>(n));
}

// ", An1, An2" for the first n levels.
std::string LevelList(int n, const std::string& prefix = "") {
    // The leading comma lets the list follow BelK directly in SELECT, GROUP BY and ORDER BY; for 0
    // levels it is empty and the SQL stays valid.
    std::string out;
    for (int i = 1; i <= n; ++i)
        out += ", " + prefix + "An" + std::to_string(i);
    return out;
}

// Both sides are rounded to hundredths first, so the noise of summed doubles is no difference:
// 10.001 and 10.004 both become 1000 and agree, while 10.004 and 10.006 become 1000 and 1001 and
// do not.
bool Same(double a, double b) {
    return std::fabs(std::round(a * 100) - std::round(b * 100)) < 1;
}

// With mark 2 a difference in the values alone does not list the combination; another mark, such
// as 1, is listed even when all the sums are equal.
bool Agrees(const TurnoverDifference& r) {
    const bool kol = Same(r.KolDt, r.AmkDt) && Same(r.KolKt, r.AmkKt);
    if (r.BelK == 0)
        return kol && Same(r.SDt, r.AmsDt) && Same(r.SKt, r.AmsKt);
    return r.BelK == 2 && kol;
}

// The month's turnover columns, chosen by the program from 1-12.
std::string MonthColumn(const char* side, int month) {
    // A column name cannot be bound as a parameter and enters the SQL as text, so this check keeps
    // out a name like DTM13; month 3 gives DTM3.
    if (month < 1 || month > 12)
        throw core::Error("Невалиден месец: " + std::to_string(month));
    return std::string(side) + std::to_string(month);
}

// The record's condition: year, account, the five levels and the mark (?1..?8).
std::string RecordWhere(const char* alias, const char* mark) {
    // Level i is bound at ?(i + 2), An1 at ?3 and An5 at ?7. The numbers end at ?8, which leaves
    // ?9 and ?10 to the new sums of the correction's UPDATE.
    std::string w = std::string(" WHERE ") + alias + ".Godina = ?1 AND " + alias + ".Smetka = ?2";
    for (int i = 1; i <= kMaxLevels; ++i)
        w += std::string(" AND ") + alias + ".An" + std::to_string(i) + " = ?" +
             std::to_string(i + 2);
    return w + " AND " + alias + "." + mark + " = ?8";
}

// The eight values must stand in the order RecordWhere numbers them; a swapped pair would look for
// another record.
std::vector<data::Value> RecordKey(int year, const std::string& account,
                                   const TurnoverDifference& r) {
    std::vector<data::Value> key;
    key.reserve(r.An.size() + 3);
    key.emplace_back(std::int64_t{year});
    key.emplace_back(account);
    for (const std::string& a : r.An)
        key.push_back(data::Value(a));
    key.push_back(data::Value(r.BelK));
    return key;
}

// The turnovers of the record: S_AMS_A's values, S_AMK_A's quantities (0 when missing).
void ReadTurnovers(data::Database& d, int year, int month, const std::string& account,
                   TurnoverDifference& r) {
    const std::vector<data::Value> key = RecordKey(year, account, r);
    const std::string dt = MonthColumn("DTM", month), kt = MonthColumn("KTM", month);
    auto ams = d.Prepare("SELECT s." + dt + ", s." + kt + " FROM DBSysA.S_AMS_A s" +
                         RecordWhere("s", "BelS"));
    ams.Bind(key);
    // Without a record the two fields keep their initial 0, so a missing record compares like one
    // with no turnover.
    if (ams.Step()) {
        r.AmsDt = ams.ColumnDouble(0);
        r.AmsKt = ams.ColumnDouble(1);
    }
    auto amk = d.Prepare("SELECT k." + dt + ", k." + kt + " FROM DBSysA.S_AMK_A k" +
                         RecordWhere("k", "BelK"));
    amk.Bind(key);
    if (amk.Step()) {
        r.AmkDt = amk.ColumnDouble(0);
        r.AmkKt = amk.ColumnDouble(1);
    }
}

} // namespace

std::vector<TurnoverDifference> CompareAnalyticTurnovers(data::Session& db, int year, int month,
                                                         const std::string& account) {
    data::Database& d = db.Db();
    const int n = LevelsOfAccount(d, account);
    // Called only for its exception: with no journal rows ReadTurnovers never runs, and month 13
    // would give an empty list instead of an error.
    MonthColumn("DTM", month);
    auto st = d.Prepare("SELECT BelK" + LevelList(n) +
                        ", SUM(SumDt), SUM(SumKt), SUM(KolDt), SUM(KolKt) FROM DBSysA.S_MST_A "
                        "WHERE Godina = ?1 AND Mesec = ?2 AND Smetka = ?3 GROUP BY BelK" +
                        LevelList(n) + " ORDER BY BelK" + LevelList(n));
    st.Bind(
        {data::Value(std::int64_t{year}), data::Value(std::int64_t{month}), data::Value(account)});
    std::vector<TurnoverDifference> rows;
    while (st.Step()) {
        TurnoverDifference r;
        r.BelK = st.ColumnInt(0);
        for (int i = 0; i < kMaxLevels; ++i)
            r.An[i] = i < n ? st.ColumnText(1 + i) : "0";
        // The sums come after the mark and the n levels: columns 3 to 6 for two levels, 1 to 4 for
        // none.
        r.SDt = st.ColumnDouble(1 + n);
        r.SKt = st.ColumnDouble(2 + n);
        r.KolDt = st.ColumnDouble(3 + n);
        r.KolKt = st.ColumnDouble(4 + n);
        rows.push_back(r);
    }
    st.Reset();
    std::vector<TurnoverDifference> out;
    for (TurnoverDifference& r : rows) {
        ReadTurnovers(d, year, month, account, r);
        if (!Agrees(r))
            out.push_back(r);
    }
    return out;
}

int RepairAnalyticTurnovers(data::Session& db, int year, int month, const std::string& account) {
    data::Database& d = db.Db();
    // Immediate takes the write lock before the comparison, so no other connection can change the
    // journal or the turnovers between the reading of the sums and their writing.
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    const std::string dt = MonthColumn("DTM", month), kt = MonthColumn("KTM", month);
    int fixed = 0;
    for (const TurnoverDifference& r : CompareAnalyticTurnovers(db, year, month, account)) {
        std::vector<data::Value> key = RecordKey(year, account, r);
        std::int64_t changed = 0;
        if (r.BelK == 0) {
            // Copied before the quantities are appended to key below, so that ?9 and ?10 are
            // values in this UPDATE and quantities in the next.
            std::vector<data::Value> values = key;
            values.push_back(data::Value(r.SDt));
            values.push_back(data::Value(r.SKt));
            changed += d.Execute("UPDATE DBSysA.S_AMS_A SET " + dt + " = ?9, " + kt + " = ?10" +
                                     RecordWhere("S_AMS_A", "BelS"),
                                 values);
        }
        key.push_back(data::Value(r.KolDt));
        key.push_back(data::Value(r.KolKt));
        changed += d.Execute("UPDATE DBSysA.S_AMK_A SET " + dt + " = ?9, " + kt + " = ?10" +
                                 RecordWhere("S_AMK_A", "BelK"),
                             key);
        // A combination counts once even when both tables had a record for it, and not at all when
        // neither had.
        if (changed > 0)
            ++fixed;
    }
    tx.Commit();
    return fixed;
}

namespace {

bool RepairOperation(const server::CallContext&, server::FirmSession& firm,
                     const std::int32_t& Year, const std::int32_t& Month,
                     const std::string& Account, std::int32_t& Fixed, std::string& Msg) {
    Fixed = 0;
    Msg.clear();
    if (!firm.LoggedIn())
        return false;
    if (!firm.IsAdmin() && !firm.HasRight(2, 850, 875)) {
        Msg = "Нямате права за корекция на оборотите!";
        return false;
    }
    // Checked ahead of the call so that the user sees which month was wrong; an exception from
    // MonthColumn would reach him only as the general text of the catch below.
    if (Month < 1 || Month > 12) {
        Msg = "Невалиден месец: " + std::to_string(Month);
        return false;
    }
    try {
        const auto writer = firm.TakeWriter(true);
        Fixed = RepairAnalyticTurnovers(writer->Data(), Year, Month, Account);
        writer->Commit();
    } catch (const core::Error& e) {
        firm.LogEvent("RepairAnalyticTurnovers", e.what());
        Msg = "Грешка!!!";
        return false;
    }
    firm.LogEvent("RepairAnalyticTurnovers",
                  Account + " " + std::to_string(Month) + "." + std::to_string(Year));
    return true;
}

// The differences as the repair window's grid shows them.
std::unique_ptr<data::MemTable> DifferenceRows(int year, int month, const std::string& account,
                                               const std::vector<TurnoverDifference>& rows) {
    auto t = std::make_unique<data::MemTable>();
    t->AddFieldDef("Godina", data::FieldType::Integer);
    t->AddFieldDef("Mesec", data::FieldType::Integer);
    t->AddFieldDef("Smetka", data::FieldType::String, 20);
    for (int i = 1; i <= kMaxLevels; ++i)
        t->AddFieldDef("An" + std::to_string(i), data::FieldType::String, 30);
    t->AddFieldDef("BelK", data::FieldType::Integer);
    for (const char* f : {"SDt", "SKt", "KolDt", "KolKt", "AmsDt", "AmsKt", "AmkDt", "AmkKt"})
        t->AddFieldDef(f, data::FieldType::Float);
    t->CreateDataSet();
    for (const TurnoverDifference& r : rows) {
        std::vector<data::Value> v;
        // Seventeen values by position: year, month, account, five levels, the mark and eight
        // sums. They must keep the order of the field definitions above.
        v.reserve(r.An.size() + 12);
        v.emplace_back(std::int64_t{year});
        v.emplace_back(std::int64_t{month});
        v.emplace_back(account);
        for (const std::string& a : r.An)
            v.push_back(data::Value(a));
        v.push_back(data::Value(r.BelK));
        for (double x : {r.SDt, r.SKt, r.KolDt, r.KolKt, r.AmsDt, r.AmsKt, r.AmkDt, r.AmkKt})
            v.push_back(data::Value(x));
        t->AppendRecord(v);
    }
    t->First();
    return t;
}

bool CompareOperation(const server::CallContext&, server::FirmSession& firm,
                      const std::int32_t& Year, const std::int32_t& Month,
                      const std::string& Account, data::Bytes& ResCDS, std::int64_t& ResSize,
                      std::string& Msg) {
    ResCDS.clear();
    ResSize = 0;
    Msg.clear();
    if (Month < 1 || Month > 12) {
        Msg = "Невалиден месец: " + std::to_string(Month);
        return false;
    }
    const auto rows = CompareAnalyticTurnovers(firm.Data(), Year, Month, Account);
    ResCDS = data::SaveDataSetToBytes(*DifferenceRows(Year, Month, Account, rows));
    ResSize = static_cast<std::int64_t>(ResCDS.size());
    return true;
}

} // namespace

// The correction checks the login and the right in its own body; the comparison does not, and is
// registered with the rights of the ShowRepairForm feature instead.
void RegisterAnalyticTurnoverRepair(server::TServerMethods1Registry& registry) {
    registry.Register<server::TServerMethods1Ops::RepairAnalyticTurnovers>(&RepairOperation);
    registry.Register<server::TServerMethods1Ops::CompareAnalyticTurnovers>(
        &CompareOperation, server::RightsOfFeatures({"ShowRepairForm"}));
}

} // namespace admin
