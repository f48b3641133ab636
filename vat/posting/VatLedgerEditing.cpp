// The server's editing, renumbering and copies of a VAT period's ledgers.
#include "vat/posting/VatLedgerEditing.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <regex>
#include <set>
#include <tuple>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"
#include "server/api/FirmSession.h"
#include "server/api/SessionMark.h"
#include "server/api/SessionState.h"
#include "server/api/WriterTransaction.h"
#include "vat/posting/VatLedgerColumns.h"

namespace vat {

namespace {

// The manipulation feature, the backup and the restore (2/850/820, 818, 819).
constexpr int kMenu1 = 2, kMenu2 = 850;
constexpr int kManipulation = 820, kBackup = 818, kRestore = 819;
constexpr std::size_t kMaxChangedRows = 200000;

const std::vector<std::string> kKeyFields = {"Godina", "Period", "Vid",  "Klon",
                                             "VidDoc", "NDoc",   "Sar1", "Sar2"};

bool Allowed(server::FirmSession& firm, int feature) {
    return firm.IsAdmin() || firm.HasRight(kMenu1, kMenu2, feature);
}

// Which session edits a period of a firm: the public mark of the session, alive while it lasts.
struct PeriodLocks {
    std::mutex m;
    std::map<std::tuple<std::string, int, int>, std::string> holders;
};
PeriodLocks& Locks() {
    static PeriodLocks l;
    return l;
}

struct StagedRow {
    bool Deleted = false;
    std::map<std::string, data::Value> Values; // by lower-case field name
};

// The session's edit: the period and the changes staged for it.
struct LedgerEdit {
    std::mutex m;
    bool Open = false;
    std::string Firm;
    int Year = 0, Period = 0;
    std::vector<StagedRow> Staged;
};

std::string FirmKey(server::FirmSession& firm) {
    return firm.Data().Db().Path();
}

void Release(const std::string& firmKey, int year, int period, const std::string& mark) {
    auto& l = Locks();
    std::lock_guard<std::mutex> lock(l.m);
    const auto it = l.holders.find({firmKey, year, period});
    if (it != l.holders.end() && it->second == mark)
        l.holders.erase(it);
}

std::string LowerName(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The columns of a table of DBSys in table order.
std::vector<std::string> TableColumns(data::Session& db, const std::string& table) {
    data::CheckIdentifier(table);
    std::vector<std::string> out;
    auto st = db.Db().Prepare("SELECT name FROM pragma_table_info(?, 'DBSys')");
    st.Bind({data::Value(table)});
    while (st.Step())
        out.push_back(st.ColumnText(0));
    return out;
}

std::string QuotedColumnList(const std::vector<std::string>& cols, const std::string& prefix = "") {
    std::string s;
    for (const auto& c : cols) {
        if (!s.empty())
            s += ", ";
        s += prefix + data::QuoteIdentifier(c);
    }
    return s;
}

bool PeriodClosed(data::Session& db, int year, int period) {
    if (!db.TableExists("DBSys", "ASYS") || !db.TableExists("DBSys", "DDSFINISH"))
        return false;
    const auto on = db.Db().QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab ="
                                       " 802 AND Nomer = 880 AND VidNastr = 501");
    const std::string text =
        on.IsNull() ? std::string() : core::UpperCase(core::Trim(on.AsString()));
    if (text != "1" && text != "TRUE")
        return false;
    return db.Db()
               .QueryValue("SELECT COUNT(*) FROM DBSys.DDSFINISH WHERE God = ? AND Mes = ?",
                           {year, period})
               .AsInteger() > 0;
}

// The ledger and copy tables of a year, with the name of their period column.
struct LedgerTables {
    const char* Ledger;
    const char* Copy;
    const char* PeriodColumn;
};
LedgerTables TablesOf(int year) {
    if (year >= kFirstCurrentLedgerYear)
        return {"DDSPROD_EURO", "DDSPROD_BACKUP", "Period"};
    return {"S_DDDS", "S_DDDS_BACKUP", "NPeriod"};
}

std::string NowIso() {
    return core::ToIsoDateTime(core::Now());
}

} // namespace

std::optional<std::pair<int, int>> ParseLedgerFilter(const std::string& filter) {
    std::string s;
    for (char c : filter)
        if (!std::isspace(static_cast<unsigned char>(c)))
            s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const std::regex re(R"(\(godina=(\d{1,4})\)and\(period=(\d{1,2})\))");
    std::smatch m;
    if (!std::regex_match(s, m, re))
        return std::nullopt;
    return std::pair{std::stoi(m[1].str()), std::stoi(m[2].str())};
}

std::int64_t MarkReversedRows(data::Session& db, int year, int period) {
    return db.Db().Execute(
        "UPDATE DBSys.DDSPROD_EURO SET FlagStorno = 1 WHERE Godina = ?1 AND Period = ?2"
        " AND FlagStorno NOT IN (1, 9) AND EXISTS (SELECT 1 FROM DBSys.DDSPROD_EURO s"
        " WHERE s.Godina = ?1 AND s.Period = ?2 AND s.FlagStorno = 9"
        " AND s.Star1 = DDSPROD_EURO.Sar1 AND s.Star2 = DDSPROD_EURO.Sar2)",
        {year, period});
}

bool RenumberLedger(data::Session& db, int year, int period, int vid, int knd) {
    // The document number padded to ten places, and its value when it is digits only.
    const std::string padded = "substr('0000000000' || NDoc, -10, 10)";
    const std::string digitsFirst =
        "CASE WHEN NDoc <> '' AND NDoc NOT GLOB '*[^0-9]*' THEN 0 ELSE 1 END,"
        " CASE WHEN NDoc <> '' AND NDoc NOT GLOB '*[^0-9]*' THEN CAST(NDoc AS INTEGER) END, NDoc";
    std::string order;
    if (vid == kSalesLedger) {
        if (knd == 0 || knd == 2000)
            order = "DataDoc, " + padded + ", Sar1, Sar2";
        else if (knd == 3000)
            order = digitsFirst + ", DataDoc";
        else if (knd == 4000)
            order = "IdCust, " + padded + ", Sar1";
    } else if (vid == kPurchaseLedger) {
        if (knd == 1)
            order = "Sar1, Sar2";
        else if (knd == 2)
            order = "DataDoc, Sar1, Sar2";
        else if (knd == 3)
            order = "IdCust, " + padded + ", Sar1";
        else if (knd == 4)
            order = digitsFirst + ", IdCust";
    }
    if (order.empty())
        return false;
    db.Db().Execute("UPDATE DBSys.DDSPROD_EURO SET RNom = NULL WHERE Godina = ? AND Period = ? AND"
                    " Vid = ? AND FlagStorno = ?",
                    {year, period, vid, kDeletedRow});
    // The numbers are computed once and joined by row, so a large ledger takes one pass.
    db.Db().Execute("UPDATE DBSys.DDSPROD_EURO SET RNom = o.n FROM (SELECT rowid AS r, ROW_NUMBER()"
                    " OVER (ORDER BY " +
                        order +
                        ") AS n FROM DBSys.DDSPROD_EURO WHERE Godina = ?1 AND Period = ?2 AND Vid"
                        " = ?3 AND FlagStorno <> ?4) AS o WHERE DDSPROD_EURO.rowid = o.r",
                    {year, period, vid, kDeletedRow});
    return true;
}

bool OpenDDS(const server::CallContext&, server::FirmSession& firm, const std::string& Filter) {
    if (!Allowed(firm, kManipulation)) {
        firm.LogEvent("OpenDDSRefused", "без права за манипулиране на дневниците");
        return false;
    }
    const auto yp = ParseLedgerFilter(Filter);
    if (!yp)
        return false;
    const auto [year, period] = *yp;
    const std::string firmKey = FirmKey(firm);
    const std::string mark = server::SessionMarkOf(firm);
    auto& edit = firm.State().Get<LedgerEdit>();
    {
        auto& l = Locks();
        std::lock_guard<std::mutex> lock(l.m);
        auto& holder = l.holders[{firmKey, year, period}];
        if (!holder.empty() && holder != mark && server::SessionMark::Alive(holder))
            return false;
        holder = mark;
    }
    {
        std::lock_guard<std::mutex> lock(edit.m);
        if (edit.Open && (edit.Year != year || edit.Period != period))
            Release(edit.Firm, edit.Year, edit.Period, mark);
        edit.Open = true;
        edit.Firm = firmKey;
        edit.Year = year;
        edit.Period = period;
        edit.Staged.clear();
    }
    server::WriterTransaction tx(firm);
    data::Session& db = tx.Data();
    const auto marked = MarkReversedRows(db, year, period);
    tx.Commit();
    firm.LogEvent("OpenDDS", std::to_string(year) + "/" + std::to_string(period) + ", маркирани " +
                                 std::to_string(marked));
    return true;
}

bool FetchDDS(const server::CallContext&, server::FirmSession& firm, data::Bytes& ResStream,
              std::int64_t& ResSize) {
    ResStream.clear();
    ResSize = 0;
    auto& edit = firm.State().Get<LedgerEdit>();
    int year = 0, period = 0;
    {
        std::lock_guard<std::mutex> lock(edit.m);
        if (!edit.Open)
            return false;
        year = edit.Year;
        period = edit.Period;
    }
    data::Query q(firm.Data());
    q.SetSQL("SELECT * FROM DBSys.DDSPROD_EURO WHERE Godina = :y AND Period = :p"
             " ORDER BY Vid, DataDoc, Sar1, Sar2");
    q.ParamByName("y") = data::Value(year);
    q.ParamByName("p") = data::Value(period);
    q.Open();
    ResStream = data::SaveDataSetToBytes(q);
    ResSize = static_cast<std::int64_t>(ResStream.size());
    return true;
}

bool ApplyDDS(const server::CallContext&, server::FirmSession& firm, const data::Bytes& Changes,
              const std::int64_t&, std::string& Msg) {
    Msg.clear();
    auto& edit = firm.State().Get<LedgerEdit>();
    std::lock_guard<std::mutex> lock(edit.m);
    if (!edit.Open) {
        Msg = "Дневниците на периода не са отворени за редактиране";
        return false;
    }
    try {
        data::Session& db = firm.Data();
        if (PeriodClosed(db, edit.Year, edit.Period)) {
            Msg = "Избраният ДДС период е приключен (не може да бъде манипулиран)!";
            return false;
        }
        data::MemTable rows;
        data::LoadDataSetFromBytes(Changes, rows);
        if (static_cast<std::size_t>(rows.RecordCount()) > kMaxChangedRows) {
            Msg = "Твърде много променени редове";
            return false;
        }
        std::set<std::string> known;
        for (const auto& c : TableColumns(db, "DDSPROD_EURO"))
            known.insert(LowerName(c));
        std::vector<StagedRow> staged;
        for (rows.First(); !rows.Eof(); rows.Next()) {
            StagedRow r;
            for (int i = 0; i < rows.FieldCount(); ++i) {
                data::Field& f = rows.Fields(i);
                const std::string name = LowerName(f.FieldName());
                if (name == "_delete")
                    r.Deleted = !f.IsNull() && f.AsBoolean();
                else if (known.count(name))
                    r.Values[name] = f.AsValue();
            }
            for (const auto& k : kKeyFields)
                if (!r.Values.count(LowerName(k))) {
                    Msg = "Липсва поле " + k;
                    return false;
                }
            const auto num = [&](const char* k) {
                const auto& v = r.Values[LowerName(k)];
                return v.IsNull() ? -1 : static_cast<int>(v.AsInteger());
            };
            if (num("Godina") != edit.Year || num("Period") != edit.Period) {
                Msg = "Ред на друг период: " + std::to_string(num("Godina")) + "/" +
                      std::to_string(num("Period")) + " (редактира се " +
                      std::to_string(edit.Year) + "/" + std::to_string(edit.Period) + ")";
                return false;
            }
            std::string where;
            std::vector<data::Value> params;
            for (const auto& k : kKeyFields) {
                where += (where.empty() ? "" : " AND ") + k + " = ?";
                params.push_back(r.Values[LowerName(k)]);
            }
            if (db.Db()
                    .QueryValue("SELECT COUNT(*) FROM DBSys.DDSPROD_EURO WHERE " + where, params)
                    .AsInteger() == 0) {
                Msg = "Редът не е намерен в дневника: № документ " + r.Values["ndoc"].AsString() +
                      " (Арх. " + r.Values["sar1"].AsString() + "-" + r.Values["sar2"].AsString() +
                      ")";
                return false;
            }
            staged.push_back(std::move(r));
        }
        for (auto& r : staged)
            edit.Staged.push_back(std::move(r));
        return true;
    } catch (const std::exception& e) {
        firm.Log("ApplyDDS", e.what());
        Msg = data::UserErrorText(e);
        return false;
    }
}

bool CloseDDS(const server::CallContext&, server::FirmSession& firm, const std::int32_t& Command) {
    auto& edit = firm.State().Get<LedgerEdit>();
    std::lock_guard<std::mutex> lock(edit.m);
    if (!edit.Open)
        return false;
    const std::string mark = server::SessionMarkOf(firm);
    const auto end = [&] {
        Release(edit.Firm, edit.Year, edit.Period, mark);
        edit.Open = false;
        edit.Staged.clear();
    };
    if (Command != 1) {
        end();
        firm.LogEvent("CloseDDS", "отказ");
        return Command == 2;
    }
    // On the firm's writer in its turn: a busy store waits in its queue.
    const auto writer = firm.TakeWriter();
    data::Session& db = writer->Data();
    try {
        if (PeriodClosed(db, edit.Year, edit.Period))
            return false;
        data::Transaction tx(db.Db(), data::Transaction::Mode::Immediate);
        std::int64_t written = 0;
        for (const auto& r : edit.Staged) {
            std::string where;
            std::vector<data::Value> keys;
            for (const auto& k : kKeyFields) {
                where += (where.empty() ? "" : " AND ") + k + " = ?";
                keys.push_back(r.Values.at(LowerName(k)));
            }
            if (r.Deleted) {
                written += db.Db().Execute("DELETE FROM DBSys.DDSPROD_EURO WHERE " + where, keys);
                continue;
            }
            std::string set;
            std::vector<data::Value> params;
            for (const auto& [name, value] : r.Values) {
                if (std::any_of(kKeyFields.begin(), kKeyFields.end(),
                                [&](const std::string& k) { return LowerName(k) == name; }))
                    continue;
                data::CheckIdentifier(name);
                set += (set.empty() ? "" : ", ") + data::QuoteIdentifier(name) + " = ?";
                params.push_back(value);
            }
            if (set.empty())
                continue;
            params.insert(params.end(), keys.begin(), keys.end());
            written +=
                db.Db().Execute("UPDATE DBSys.DDSPROD_EURO SET " + set + " WHERE " + where, params);
        }
        tx.Commit();
        firm.LogEvent("CloseDDS", std::to_string(edit.Year) + "/" + std::to_string(edit.Period) +
                                      ", записани " + std::to_string(written));
    } catch (const std::exception& e) {
        firm.Log("CloseDDS", e.what());
        return false;
    }
    end();
    return true;
}

bool ReNumDDS(const server::CallContext&, server::FirmSession& firm, const std::int32_t& Godina,
              const std::int32_t& Period, const std::int32_t& Vid, const std::int32_t& Knd,
              const std::int32_t& M1, const std::int32_t& M2, const std::int32_t& M3) {
    if (!FeatureRenumbers(M1, M2, M3, Vid) || !(firm.IsAdmin() || firm.HasRight(M1, M2, M3)))
        return false;
    const std::string firmKey = FirmKey(firm);
    const std::string mark = server::SessionMarkOf(firm);
    {
        auto& l = Locks();
        std::lock_guard<std::mutex> lock(l.m);
        const auto it = l.holders.find({firmKey, Godina, Period});
        if (it != l.holders.end() && it->second != mark && server::SessionMark::Alive(it->second))
            return false;
    }
    server::WriterTransaction tx(firm);
    data::Session& db = tx.Data();
    if (!RenumberLedger(db, Godina, Period, Vid, Knd))
        return false;
    tx.Commit();
    firm.LogEvent("ReNumDDS", std::to_string(Godina) + "/" + std::to_string(Period) + " вид " +
                                  std::to_string(Vid) + " ред " + std::to_string(Knd));
    return true;
}

bool FeatureRenumbers(int m1, int m2, int m3, int vid) {
    struct Renumbering {
        RenumberingFeature By;
        bool Sales, Purchases;
    };
    static constexpr Renumbering kFeatures[] = {
        {kRenumberByManipulation, true, true},   {kRenumberBySalesPrint, true, false},
        {kRenumberByPurchasePrint, false, true}, {kRenumberByImportedPrint, false, true},
        {kRenumberByVatFiles, true, true},
    };
    for (const Renumbering& r : kFeatures)
        if (r.By.Menu1 == m1 && r.By.Menu2 == m2 && r.By.Feature == m3)
            return vid == kSalesLedger ? r.Sales : vid == kPurchaseLedger && r.Purchases;
    return false;
}

bool BackUpDDS(const server::CallContext&, server::FirmSession& firm, const std::int32_t& Godina,
               const std::int32_t& NPeriod, std::int32_t& RS) {
    const int in = RS;
    RS = 0;
    if (!Allowed(firm, kBackup))
        return false;
    // On the firm's writer in its turn: a busy store waits in its queue.
    const auto writer = firm.TakeWriter();
    data::Session& db = writer->Data();
    const LedgerTables t = TablesOf(Godina);
    const auto cols = TableColumns(db, t.Ledger);
    auto copyCols = TableColumns(db, t.Copy);
    copyCols.erase(
        std::remove_if(copyCols.begin(), copyCols.end(),
                       [](const std::string& c) { return LowerName(c) == "backuptime"; }),
        copyCols.end());
    std::set<std::string> a, b;
    for (const auto& c : cols)
        a.insert(LowerName(c));
    for (const auto& c : copyCols)
        b.insert(LowerName(c));
    if (a != b) {
        RS = 3;
        return false;
    }
    const std::string ledger = std::string("DBSys.") + t.Ledger;
    const std::string copy = std::string("DBSys.") + t.Copy;
    const std::string where = std::string(" WHERE Godina = ?1 AND ") + t.PeriodColumn + " = ?2";
    data::Transaction tx(db.Db(), data::Transaction::Mode::Immediate);
    if (in != 1) {
        const auto copied =
            db.Db()
                .QueryValue("SELECT COUNT(*) FROM " + copy + where, {Godina, NPeriod})
                .AsInteger();
        const auto working =
            db.Db()
                .QueryValue("SELECT COUNT(*) FROM " + ledger + where, {Godina, NPeriod})
                .AsInteger();
        if (copied > working) {
            RS = 1;
            return false;
        }
        if (copied == working && copied > 0) {
            const std::string list = QuotedColumnList(cols);
            const auto differing =
                db.Db()
                    .QueryValue("SELECT COUNT(*) FROM (SELECT " + list + " FROM " + ledger + where +
                                    " EXCEPT SELECT " + list + " FROM " + copy + where + ")",
                                {Godina, NPeriod})
                    .AsInteger();
            if (differing == 0) {
                RS = 2;
                return false;
            }
        }
    }
    db.Db().Execute("DELETE FROM " + copy + where, {Godina, NPeriod});
    const std::string list = QuotedColumnList(cols);
    const auto rows =
        db.Db().Execute("INSERT INTO " + copy + " (" + list + ", BackupTime) SELECT " + list +
                            ", ?3 FROM " + ledger + where,
                        {Godina, NPeriod, NowIso()});
    tx.Commit();
    firm.LogEvent("BackUpDDS", std::to_string(Godina) + "/" + std::to_string(NPeriod) + ", " +
                                   std::to_string(rows) + " реда");
    return true;
}

bool RestoreDDS(const server::CallContext&, server::FirmSession& firm, const std::int32_t& Godina,
                const std::int32_t& Period) {
    if (!Allowed(firm, kRestore)) {
        firm.LogEvent("RestoreDDSRefused", "без права за възстановяване на дневниците");
        return false;
    }
    // On the firm's writer in its turn: a busy store waits in its queue.
    const auto writer = firm.TakeWriter();
    data::Session& db = writer->Data();
    const LedgerTables t = TablesOf(Godina);
    const std::string ledger = std::string("DBSys.") + t.Ledger;
    const std::string copy = std::string("DBSys.") + t.Copy;
    const std::string where = std::string(" WHERE Godina = ?1 AND ") + t.PeriodColumn + " = ?2";
    if (PeriodClosed(db, Godina, Period))
        return false;
    data::Transaction tx(db.Db(), data::Transaction::Mode::Immediate);
    if (db.Db().QueryValue("SELECT COUNT(*) FROM " + copy + where, {Godina, Period}).AsInteger() ==
        0)
        return false;
    const std::string list = QuotedColumnList(TableColumns(db, t.Ledger));
    db.Db().Execute("DELETE FROM " + ledger + where, {Godina, Period});
    const auto rows = db.Db().Execute("INSERT INTO " + ledger + " (" + list + ") SELECT " + list +
                                          " FROM " + copy + where,
                                      {Godina, Period});
    tx.Commit();
    firm.LogEvent("RestoreDDS", std::to_string(Godina) + "/" + std::to_string(Period) + ", " +
                                    std::to_string(rows) + " реда");
    return true;
}

void RegisterVatLedgerEditing(server::TServerMethods1Registry& registry) {
    registry.Register<server::TServerMethods1Ops::OpenDDS>(&OpenDDS);
    registry.Register<server::TServerMethods1Ops::FetchDDS>(&FetchDDS);
    registry.Register<server::TServerMethods1Ops::ApplyDDS>(&ApplyDDS);
    registry.Register<server::TServerMethods1Ops::CloseDDS>(&CloseDDS);
    registry.Register<server::TServerMethods1Ops::ReNumDDS>(&ReNumDDS);
    registry.Register<server::TServerMethods1Ops::BackUpDDS>(&BackUpDDS);
    registry.Register<server::TServerMethods1Ops::RestoreDDS>(&RestoreDDS);
}

bool VatPeriodClosed(data::Session& db, int year, int period) {
    return PeriodClosed(db, year, period);
}

} // namespace vat
