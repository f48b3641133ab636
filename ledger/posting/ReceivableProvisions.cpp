// CalcProvizii: the month's provisions on overdue receivables from the settings of 6/67/700 and
// the accumulated turnovers (S_AMS) of both arrays.
#include "ledger/posting/ReceivableProvisions.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"

namespace ledger {

namespace {

// Works out what a month's provisions on overdue documents should be and sets them against what
// was booked before. CalcReceivableProvisions reads the settings, ages the remainder of each
// customer and document pair at the month's end, and picks a group and percent by the days
// overdue. Earlier provisions are taken out of a shared map as their pairs turn up, and what is
// left there becomes rows of its own. CalcProvizii checks the right, runs the calculation and
// packs rows and balances into two streams.
struct Range {
    int Grupa = 0, OtDni = 0, DoDni = 0;
};
// Percent is in whole percents, 25 for a quarter. AnNivo is the level-3 code under which the
// group's provisions are kept, and it leads from a booked provision back to its group.
struct Group {
    double Percent = 0;
    std::string AnNivo;
};
// AnDost and AnDoc are level numbers, not codes: they say which of the An1 to An5 columns hold the
// customer and the document in this account.
struct Account {
    std::string Smetka;
    int AnDost = 0, AnDoc = 0;
};
// First is the earliest posting date seen for the pair and stays empty when no row has one.
struct Sums {
    core::Currency Dt, Kt;
    std::optional<core::DateTime> First;
};

std::string Text(const data::Value& v) {
    return v.IsNull() ? std::string() : core::Trim(v.AsString());
}

std::optional<core::DateTime> Day(const std::string& iso) {
    return core::FromIso(core::Trim(iso));
}

// "DtNach + DtM1 + ... + DtM<last>" for one side; the opening only when asked.
std::string SideSum(const char* side, bool opening, int firstMonth, int lastMonth) {
    // Starting from "0" keeps the expression valid when there is neither an opening nor a month to
    // add, as for months 1 to 0.
    std::string sum = opening ? std::string(side) + "Nach" : std::string("0");
    for (int m = firstMonth; m <= lastMonth; ++m)
        sum += std::string(" + ") + side + "M" + std::to_string(m);
    return sum;
}

// The turnovers of an account in the year grouped by two analytic levels (1..5, the program's),
// over both arrays, with the first posting date of each pair.
std::map<std::pair<std::string, std::string>, Sums>
PairTurnovers(data::Session& db, const std::string& account, int year, int levelA, int levelB,
              bool opening, int firstMonth, int lastMonth, int decimals) {
    // The level numbers go straight into column names, so the caller must pass only 1 to 5.
    const std::string a = "An" + std::to_string(levelA), b = "An" + std::to_string(levelB);
    std::map<std::pair<std::string, std::string>, Sums> out;
    for (const auto array : {DocumentArray::Archive, DocumentArray::Daily}) {
        auto st = db.Db().Prepare(
            "SELECT " + a + ", " + b + ", SUM(" + SideSum("Dt", opening, firstMonth, lastMonth) +
            "), SUM(" + SideSum("Kt", opening, firstMonth, lastMonth) + "), MIN(FDate) FROM " +
            ArrayTable(array, "S_AMS") + " WHERE Godina = ? AND Smetka = ? AND BelS = 0 GROUP BY " +
            a + ", " + b);
        st.Bind({data::Value(year), data::Value(account)});
        while (st.Step()) {
            // A pair found in both arrays lands in one entry. Trimming the codes first also joins
            // keys that differ only by outer spaces.
            Sums& s = out[{core::Trim(st.ColumnText(0)), core::Trim(st.ColumnText(1))}];
            // Each grouped sum is rounded before it is added, so the total is made of already
            // rounded parts.
            s.Dt += core::Currency::FromDouble(st.ColumnDouble(2)).Round(decimals);
            s.Kt += core::Currency::FromDouble(st.ColumnDouble(3)).Round(decimals);
            const auto first = st.ColumnIsNull(4) ? std::nullopt : Day(st.ColumnText(4));
            if (first && (!s.First || *first < *s.First))
                s.First = first;
        }
    }
    return out;
}

// Largest serves only to choose Code while the parts are being added up; Amount is the total over
// all of them.
struct PreviousProvision {
    core::Currency Amount;
    std::string Code; // the level-3 code of the largest part
    core::Currency Largest;
};

// The provisions at (customer, document) at the end of the month before: credit minus debit of
// the opening and the months before, per level-3 code (the group's AnNivo).
std::map<std::pair<std::string, std::string>, PreviousProvision>
PreviousProvisions(data::Session& db, const std::string& account, int year, int month,
                   int decimals) {
    std::map<std::pair<std::string, std::string>, PreviousProvision> out;
    // For March this is (KtNach + KtM1 + KtM2) - (DtNach + DtM1 + DtM2); for January the opening
    // alone counts.
    const std::string balance = "SUM((" + SideSum("Kt", true, 1, month - 1) + ") - (" +
                                SideSum("Dt", true, 1, month - 1) + "))";
    for (const auto array : {DocumentArray::Archive, DocumentArray::Daily}) {
        auto st = db.Db().Prepare("SELECT An1, An2, An3, " + balance + " FROM " +
                                  ArrayTable(array, "S_AMS") +
                                  " WHERE Godina = ? AND Smetka = ? AND BelS = 0"
                                  " GROUP BY An1, An2, An3");
        st.Bind({data::Value(year), data::Value(account)});
        while (st.Step()) {
            const auto amount = core::Currency::FromDouble(st.ColumnDouble(3)).Round(decimals);
            // Parts that were fully released leave no trace, so their code cannot decide the
            // earlier group.
            if (amount.Raw() == 0)
                continue;
            PreviousProvision& p =
                out[{core::Trim(st.ColumnText(0)), core::Trim(st.ColumnText(1))}];
            p.Amount += amount;
            // With 30 under one code and 50 under another, the second code stays and Amount is 80.
            // An empty code gives way to the next part whatever its size.
            if (p.Code.empty() || amount > p.Largest) {
                p.Code = core::Trim(st.ColumnText(2));
                p.Largest = amount;
            }
        }
    }
    return out;
}

// The account that holds the provisions themselves; an empty result ends the calculation with
// kProvisionsNoAccount.
std::string Setting(data::Session& db) {
    return Text(db.Db().QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 6 AND SubRab = 67 "
                                   "AND Nomer = 700 AND VidNastr = 0",
                                   {}));
}

// One stored value of a table another subsystem keeps, or "" when the table is not there.
std::string Lookup(data::Session& db, const char* schema, const char* table, const std::string& sql,
                   const std::vector<data::Value>& params) {
    if (!db.TableExists(schema, table))
        return {};
    // A missing row and a null value both come back as an empty string, so callers test just for
    // that.
    return Text(db.Db().QueryValue(sql, params));
}

} // namespace

int CalcReceivableProvisions(data::Session& db, int year, int month,
                             std::vector<ProvisionRow>& rows,
                             std::vector<ProvisionBalance>& balances) {
    // Cleared before the first check, so the early returns below leave both lists empty.
    rows.clear();
    balances.clear();
    if (year < 1900 || year > 9999 || month < 1 || month > 12)
        return kProvisionsBadPeriod;
    // The last day of the month serves twice: it selects the setting in force and it is the day up
    // to which delays are counted.
    const core::DateTime last = core::EndOfMonth(core::EncodeDate(year, month, 1));
    const std::string lastIso = core::ToIsoDate(last);

    // When several settings cover that day, the one with the lowest number is taken.
    const data::Value setting = db.Db().QueryValue(
        "SELECT NastrNum FROM DBSys.Proviz_1 WHERE OtDate <= ? AND DoDate >= ? ORDER BY NastrNum "
        "LIMIT 1",
        {lastIso, lastIso});
    if (setting.IsNull())
        return kProvisionsNoSetting;
    std::vector<Range> ranges;
    {
        // The order by group matters: where day ranges overlap, the search below stops at the
        // first match, which is the lowest group.
        auto st = db.Db().Prepare("SELECT Grupa, OtDni, DoDni FROM DBSys.Proviz_2 WHERE NastrNum "
                                  "= ? ORDER BY Grupa");
        st.Bind({setting});
        while (st.Step())
            ranges.push_back({static_cast<int>(st.ColumnInt(0)), static_cast<int>(st.ColumnInt(1)),
                              static_cast<int>(st.ColumnInt(2))});
    }
    if (ranges.empty())
        return kProvisionsNoGroups;
    const std::string provisions = Setting(db);
    if (provisions.empty())
        return kProvisionsNoAccount;

    std::map<int, Group> groups;
    {
        auto st = db.Db().Prepare("SELECT Grupa, Percent, AnNivo FROM DBSys.Proviz_GRP");
        while (st.Step())
            groups[static_cast<int>(st.ColumnInt(0))] = {st.ColumnDouble(1),
                                                         core::Trim(st.ColumnText(2))};
    }
    std::vector<Account> accounts;
    {
        auto st =
            db.Db().Prepare("SELECT Smetka, AnDost, AnDoc FROM DBSys.Proviz_4 ORDER BY Smetka");
        while (st.Step()) {
            Account a{core::Trim(st.ColumnText(0)), static_cast<int>(st.ColumnInt(1)),
                      static_cast<int>(st.ColumnInt(2))};
            // The levels become column names: only 1..5, and two different ones.
            if (!a.Smetka.empty() && a.AnDost >= 1 && a.AnDost <= 5 && a.AnDoc >= 1 &&
                a.AnDoc <= 5 && a.AnDost != a.AnDoc)
                accounts.push_back(a);
        }
    }

    const int decimals = ReadDecimals(db).Amount;
    // This map is consumed: fill removes each pair it finds, and the remainder is handled after
    // the accounts.
    auto previous = PreviousProvisions(db, provisions, year, month, decimals);
    // Gives the lowest group number with this level-3 code, or 0 when the code is empty or belongs
    // to no group.
    auto groupOfCode = [&](const std::string& code) {
        for (const auto& [g, group] : groups)
            if (!code.empty() && group.AnNivo == code)
                return g;
        return 0;
    };

    // Completes a row whose NDost and NDoc are already set; they are the keys of the lookups and
    // of the earlier provision.
    auto fill = [&](ProvisionRow& r) {
        r.CustName = Lookup(db, "DBKart", "Klienty",
                            "SELECT Text_Text FROM DBKart.Klienty WHERE ID = ?", {r.NDost});
        // The newest year and period decide when the document has several entries.
        r.Klon = Lookup(db, "DBSys", "DDSPROD_EURO",
                        "SELECT Klon FROM DBSys.DDSPROD_EURO WHERE Vid = 1 AND NDoc = ? ORDER BY "
                        "Godina DESC, Period DESC LIMIT 1",
                        {r.NDoc});
        const auto it = previous.find({r.NDost, r.NDoc});
        if (it != previous.end()) {
            r.PredhProv = it->second.Amount;
            r.OtGrupa = groupOfCode(it->second.Code);
            // Taken out once used, so a pair that appears under a second account does not count
            // the same earlier provision twice.
            previous.erase(it);
        }
    };

    for (const Account& a : accounts) {
        const auto docs =
            PairTurnovers(db, a.Smetka, year, a.AnDost, a.AnDoc, true, 1, month, decimals);
        for (const auto& [key, sums] : docs) {
            ProvisionRow r;
            r.Smetka = a.Smetka;
            r.NDost = key.first;
            r.NDoc = key.second;
            r.Suma = sums.Dt;
            r.Plateno = sums.Kt;
            // Negative when more was paid than charged; such a row gets no group and no provision.
            r.Ostatak = sums.Dt - sums.Kt;
            const std::string issued = Lookup(
                db, "DBSys", "F_PROD", "SELECT OtData FROM DBSys.F_PROD WHERE NDoc = ?", {r.NDoc});
            // The invoice date comes first; without one the pair's earliest posting date stands
            // in.
            r.FDate = issued.empty() ? sums.First : Day(issued);
            const std::string due = Lookup(
                db, "DBSys", "F_PROD", "SELECT SrokPL FROM DBSys.F_PROD WHERE NDoc = ?", {r.NDoc});
            // Without a due date the document is due on its own date.
            r.SrokPl = due.empty() ? r.FDate : Day(due);
            // Days from the due date to the month's end: due on 10 March, the delay for March is
            // 21. A date still ahead gives 0 rather than a negative number.
            if (r.SrokPl)
                r.Zakasn = std::max(0, static_cast<int>(last.value - r.SrokPl->value));
            if (r.Ostatak.Raw() > 0) {
                // Both ends of a range are inclusive. A delay that fits no range leaves the row
                // without a group and so without a provision.
                for (const Range& g : ranges)
                    if (r.Zakasn >= g.OtDni && r.Zakasn <= g.DoDni) {
                        r.Grupa = g.Grupa;
                        break;
                    }
            }
            if (r.Grupa != 0) {
                const auto g = groups.find(r.Grupa);
                // A group that has day ranges but no entry in Proviz_GRP counts as 0 percent.
                r.Percent = g != groups.end() ? g->second.Percent : 0;
                // A remainder of 1200.00 at 25 percent gives 300.00, rounded to the firm's
                // decimals for amounts.
                r.Provizia = r.Ostatak.Mul(r.Percent / 100).Round(decimals);
            }
            // Has to run before the test below, which needs the earlier amount and group. It also
            // takes the pair out of the map when the row is then dropped; otherwise the pair would
            // come back as a leftover.
            fill(r);
            // Drops rows with nothing to book. A row with both amounts zero still stays when its
            // group differs from the earlier one.
            if (r.Provizia.Raw() == 0 && r.PredhProv.Raw() == 0 && r.Grupa == r.OtGrupa)
                continue;
            rows.push_back(std::move(r));
        }
    }
    // Provisions of documents no account to provision holds any more: all of it comes off.
    while (!previous.empty()) {
        // The key is copied from the map's first entry, so fill is sure to find and erase that
        // entry; this is what ends the loop.
        ProvisionRow r;
        r.NDost = previous.begin()->first.first;
        r.NDoc = previous.begin()->first.second;
        fill(r);
        rows.push_back(std::move(r));
    }
    // Stable, so one pair held in several accounts keeps the account order in which its rows were
    // made.
    std::stable_sort(rows.begin(), rows.end(), [](const ProvisionRow& x, const ProvisionRow& y) {
        return std::tie(x.NDost, x.NDoc) < std::tie(y.NDost, y.NDoc);
    });

    // The turnovers of the provisions account from January to the month before, without the
    // opening. For January no month is left to add, so the pairs found are listed with zero sums.
    // DtM2 and KtM2 thus carry a running total, not the figures of February.
    const auto turnovers = PairTurnovers(db, provisions, year, 1, 2, false, 1, month - 1, decimals);
    for (const auto& [key, sums] : turnovers)
        balances.push_back({provisions, key.first, key.second, sums.Dt, sums.Kt});
    return kProvisionsDone;
}

void ProvisionRowsTable(const std::vector<ProvisionRow>& rows, int year, int month,
                        data::MemTable& out) {
    // Drops the table's earlier structure first, so a table that was already in use can be filled
    // again.
    out.Close();
    out.FieldDefs().clear();
    out.AddFieldDef("NDost", data::FieldType::String, 20);
    out.AddFieldDef("NDoc", data::FieldType::String, 20);
    out.AddFieldDef("SrokPl", data::FieldType::Date);
    out.AddFieldDef("Zakasn", data::FieldType::Integer);
    out.AddFieldDef("Grupa", data::FieldType::Integer);
    out.AddFieldDef("OtGrupa", data::FieldType::Integer);
    out.AddFieldDef("Percent", data::FieldType::Float);
    out.AddFieldDef("PredhProv", data::FieldType::Float);
    out.AddFieldDef("Provizia", data::FieldType::Float);
    out.AddFieldDef("Suma", data::FieldType::Float);
    out.AddFieldDef("Plateno", data::FieldType::Float);
    out.AddFieldDef("Ostatak", data::FieldType::Float);
    out.AddFieldDef("Godina", data::FieldType::Integer);
    out.AddFieldDef("Mesec", data::FieldType::Integer);
    out.AddFieldDef("Smetka", data::FieldType::String, 6);
    out.AddFieldDef("FDate", data::FieldType::Date);
    out.AddFieldDef("Klon", data::FieldType::String, 20);
    out.AddFieldDef("CustName", data::FieldType::String, 80);
    out.CreateDataSet();
    // A missing date becomes a null field.
    auto day = [](const std::optional<core::DateTime>& d) {
        return d ? data::Value(*d) : data::Value();
    };
    // Values are matched to the fields by position, so a field added above needs its value at the
    // same place here. Klon and CustName are cut to the sizes declared for them, 20 and 80.
    for (const ProvisionRow& r : rows)
        out.AppendRecord({r.NDost, r.NDoc, day(r.SrokPl), r.Zakasn, r.Grupa, r.OtGrupa, r.Percent,
                          r.PredhProv.ToDouble(), r.Provizia.ToDouble(), r.Suma.ToDouble(),
                          r.Plateno.ToDouble(), r.Ostatak.ToDouble(), year, month, r.Smetka,
                          day(r.FDate), core::Copy(r.Klon, 1, 20), core::Copy(r.CustName, 1, 80)});
    // Appending moves the cursor, so it is put back on the first record for the reader.
    out.First();
}

void ProvisionBalancesTable(const std::vector<ProvisionBalance>& balances, data::MemTable& out) {
    out.Close();
    out.FieldDefs().clear();
    out.AddFieldDef("Smetka", data::FieldType::String, 20);
    out.AddFieldDef("An1", data::FieldType::String, 30);
    out.AddFieldDef("An2", data::FieldType::String, 30);
    out.AddFieldDef("DtM2", data::FieldType::Float);
    out.AddFieldDef("KtM2", data::FieldType::Float);
    out.CreateDataSet();
    // The order is that of the map the balances come from: by the first code, then by the second.
    for (const ProvisionBalance& b : balances)
        out.AppendRecord({b.Smetka, b.An1, b.An2, b.DtM2.ToDouble(), b.KtM2.ToDouble()});
    out.First();
}

namespace {

std::int32_t CalcProvizii(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                          const std::int32_t& God, const std::int32_t& Mes, data::Bytes& RStream,
                          std::int64_t& RsSize, std::int64_t& RsIdx, data::Bytes& SLStream,
                          std::int64_t& SlSize, std::int64_t& SLIdx) {
    // Every output is reset before the right is checked, so a refusal or an error code leaves
    // empty streams and zero sizes. The two index values stay 0 on success as well.
    RStream.clear();
    SLStream.clear();
    RsSize = SlSize = RsIdx = SLIdx = 0;
    if (!firm.IsAdmin() && !firm.HasRight(2, 891, 895))
        throw core::Error("Липсват права за работа с този документ!");
    std::vector<ProvisionRow> rows;
    std::vector<ProvisionBalance> balances;
    const int code = CalcReceivableProvisions(firm.Data(), God, Mes, rows, balances);
    // The code itself is the answer for a bad period or missing settings; it is returned as a
    // result, not thrown.
    if (code != kProvisionsDone)
        return code;
    data::MemTable r, s;
    ProvisionRowsTable(rows, God, Mes, r);
    ProvisionBalancesTable(balances, s);
    RStream = data::SaveDataSetToBytes(r);
    RsSize = static_cast<std::int64_t>(RStream.size());
    SLStream = data::SaveDataSetToBytes(s);
    SlSize = static_cast<std::int64_t>(SLStream.size());
    return kProvisionsDone;
}

} // namespace

void RegisterProvisionOperations(server::TServerMethods1Registry& registry,
                                 server::TableWriteRights& writes) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::CalcProvizii>(&CalcProvizii,
                                        server::RightsOfFeatures({"ShowReceivablesProvisioning"}));
    // Writing any of these tables is tied to feature 6/67/700, the same numbers under which the
    // provisions account is stored.
    writes.Allow({
        {"DBSys", "Proviz_1", 6, 67, 700},
        {"DBSys", "Proviz_2", 6, 67, 700},
        {"DBSys", "Proviz_GRP", 6, 67, 700},
        {"DBSys", "Proviz_4", 6, 67, 700},
        {"DBSys", "Proviz_3", 6, 67, 700},
    });
    // A setting keeps its day ranges: it goes only without them.
    writes.GuardDeletes(
        "DBSys", "Proviz_1",
        [](data::Session& db, const std::vector<data::Value>& key) -> std::string {
            // Without a setting number there is nothing to count, and the empty text raises no
            // objection to the delete.
            if (key.empty() || key.front().IsNull())
                return {};
            const data::Value n = db.Db().QueryValue(
                "SELECT COUNT(*) FROM DBSys.Proviz_2 WHERE NastrNum = ?", {key.front()});
            // One day range is enough to refuse; the text returned is the reason.
            return n.AsInteger() > 0 ? "Има настроени групи провизии за този номер настройка!"
                                     : std::string();
        });
}

} // namespace ledger
