// The server's settings by key and as a list, report templates and client SQL under the read guard.
#include "appserver/Operations.h"

#include <array>
#include <map>
#include <optional>

#include "appserver/AppServer.h"
#include "appserver/DataWrites.h"
#include "appserver/SqlGuard.h"
#include "catalogs/posting/ReadPolicy.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/KeptReads.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "server/api/SettingNotices.h"
#include "server/api/TableWriteRights.h"

namespace appserver {

namespace {

constexpr char kValueSeparator = '\0';
// A result taken in parts goes in parts of this size: small enough that the caller starts on
// the rows soon after the statement does.
constexpr std::size_t kResultPartBytes = std::size_t{256} << 10;

bool KnownDatabaseId(std::int32_t id) {
    return id >= 0 && id <= 3;
}

// The ":name" values of a parameter stream: the fields of its first row.
SqlParams DecodeParams(const data::Bytes& bytes) {
    SqlParams params;
    if (bytes.empty())
        return params;
    data::MemTable t;
    data::LoadDataSetFromBytes(bytes, t);
    t.First();
    if (t.Eof())
        return params;
    for (int i = 0; i < t.FieldCount(); ++i) {
        const data::Field& f = t.Fields(i);
        params.emplace_back(f.FieldName(), f.AsValue());
    }
    return params;
}

} // namespace

data::Session* FirmData(const server::CallContext& ctx, server::FirmSession& firm) {
    if (ctx.UserId <= 0 || ctx.FirmId <= 0)
        throw core::Error("Няма отворена фирма за сесията");
    return &firm.Data();
}

void LogRefusal(const server::CallContext& ctx, server::FirmSession& firm,
                const std::string& operation, const std::string& why) {
    ServerOf(firm).Log().Write("SqlRefused", "потребител " + std::to_string(ctx.UserId) +
                                                 ", фирма " + std::to_string(ctx.FirmId) + " " +
                                                 operation + ": " + why);
}

namespace {

using SettingKey = std::array<std::int32_t, 4>; // VidRab, SubRab, Nomer, VidNastr
using SettingValues = std::map<SettingKey, std::string>;

std::string GetNastrX(const server::CallContext& ctx, server::FirmSession& firm,
                      const std::int32_t& VidRab, const std::int32_t& SubRab,
                      const std::int32_t& Nomer, const std::int32_t& VidNastr) {
    const auto db = FirmData(ctx, firm);
    const server::ProtectedSettings& keys = ServerOf(firm).ProtectedKeys();
    if (!keys.MayRead(VidRab, SubRab, Nomer, VidNastr, firm.IsAdmin()))
        return {};
    const char* table = keys.TableOf(VidRab, SubRab, Nomer, VidNastr);
    if (db->Db().InTransaction()) { // its own changes and snapshot come first
        const data::Value v = db->Db().QueryValue(
            std::string("SELECT Nastr FROM DBSys.") + table +
                " WHERE VidRab = ? AND SubRab = ? AND Nomer = ? AND VidNastr = ?",
            {VidRab, SubRab, Nomer, VidNastr});
        return v.IsNull() ? std::string() : v.AsString();
    }
    // The whole table is kept in memory until a commit changes it: concurrent reads share it and
    // take none of the file's locks.
    const auto values =
        data::KeptRead<SettingValues>(db->Db(), "DBSys", table, "settings by key", [&] {
            SettingValues all;
            auto st = db->Db().Prepare(std::string("SELECT VidRab, SubRab, Nomer, VidNastr, Nastr "
                                                   "FROM DBSys.") +
                                       table);
            while (st.Step()) {
                const data::Value v = st.ColumnValue(4);
                all.emplace(SettingKey{static_cast<std::int32_t>(st.ColumnInt(0)),
                                       static_cast<std::int32_t>(st.ColumnInt(1)),
                                       static_cast<std::int32_t>(st.ColumnInt(2)),
                                       static_cast<std::int32_t>(st.ColumnInt(3))},
                            v.IsNull() ? std::string() : v.AsString());
            }
            return all;
        });
    const auto it = values->find(SettingKey{VidRab, SubRab, Nomer, VidNastr});
    return it == values->end() ? std::string() : it->second;
}

// Whether the list of user numbers stored under `list` names the user; an empty list names all.
bool ListsWriter(server::FirmSession& firm, const server::SettingKey& list, int userId) {
    const data::Value v = firm.Data().Db().QueryValue(
        "SELECT Nastr FROM DBSys.ASYS WHERE VidRab = ? AND SubRab = ? AND Nomer = ? AND "
        "VidNastr = ?",
        {list.VidRab, list.SubRab, list.Nomer, list.VidNastr});
    bool any = false;
    for (const std::string& item : core::Split(v.IsNull() ? std::string() : v.AsString(), ',')) {
        const std::string n = core::Trim(item);
        if (n.empty())
            continue;
        any = true;
        if (core::TryStrToInt(n) == userId)
            return true;
    }
    return !any;
}

void SetNastrX(const server::CallContext& ctx, server::FirmSession& firm, const std::int32_t& p1,
               const std::int32_t& p2, const std::int32_t& p3, const std::int32_t& p4,
               const std::string& Sud) {
    const std::string key = std::to_string(p1) + "/" + std::to_string(p2) + "/" +
                            std::to_string(p3) + "/" + std::to_string(p4);
    const std::size_t maxBytes = ServerOf(firm).Options().MaxSettingBytes;
    if (maxBytes > 0 && Sud.size() > maxBytes) {
        LogRefusal(ctx, firm, "SetNastrX " + key, std::to_string(Sud.size()) + " байта");
        throw core::Error("Настройката е по-дълга от " + std::to_string(maxBytes) + " байта");
    }
    // Settings that are permissions or name files, programs and command lines: only an
    // administrator writes them (a user's own choice excepted), and only values they may hold.
    const server::ProtectedSettings& keys = ServerOf(firm).ProtectedKeys();
    if (const server::ProtectedSetting* setting = keys.Find(p1, p2, p3, p4)) {
        if (!keys.MayWrite(p1, p2, p3, p4, ctx.UserId, firm.IsAdmin())) {
            LogRefusal(ctx, firm, "SetNastrX " + key, "защитена настройка, без права");
            throw core::Error(setting->Refusal);
        }
        if (setting->WritersList && !ListsWriter(firm, *setting->WritersList, ctx.UserId)) {
            LogRefusal(ctx, firm, "SetNastrX " + key, "потребителят не е в списъка");
            throw core::Error("Нямате необходимите права за тази операция !!!");
        }
        if (setting->Check) {
            try {
                setting->Check(Sud);
            } catch (const core::Error& e) {
                LogRefusal(ctx, firm, "SetNastrX " + key, e.what());
                throw;
            }
        }
    }
    FirmData(ctx, firm);
    {
        // Written by the firm's writer in turn: a busy store waits in its queue.
        const auto writer = firm.TakeWriter();
        writer->Data().Db().Execute(std::string("INSERT INTO DBSys.") +
                                        keys.TableOf(p1, p2, p3, p4) +
                                        " (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (?, ?, "
                                        "?, ?, ?) ON CONFLICT (VidRab, SubRab, Nomer, VidNastr) "
                                        "DO UPDATE SET Nastr = excluded.Nastr",
                                    {p1, p2, p3, p4, Sud});
    }
    // The other workstations of the firm keep what they read: tell them. A value not every
    // user may read, or a long one (it waits in every session's queue), goes as the key alone,
    // to be read again by whoever may.
    constexpr std::size_t kMaxNoticeValue = 4096;
    ServerOf(firm).PushToFirm(ctx.FirmId, ctx.SessionId,
                              Sud.size() <= kMaxNoticeValue && keys.MayRead(p1, p2, p3, p4, false)
                                  ? server::SettingNotice({p1, p2, p3, p4}, Sud)
                                  : server::SettingNotice({p1, p2, p3, p4}));
}

// The settings as lines "VidRab.SubRab.Nomer.VidNastr=Nastr" (CR LF after each), in key order.
// Without Full the users' lists of open windows (1/99/n/1) are left out, as the settings window
// compares only the others.
bool GetASYSAsStringList(const server::CallContext& ctx, server::FirmSession& firm,
                         data::Bytes& SLStream, std::int64_t& SSize, const bool& Full) {
    SLStream.clear();
    SSize = 0;
    const auto db = FirmData(ctx, firm);
    if (!db->TableExists("DBSys", "ASYS"))
        return false;
    auto st = db->Db().Prepare(
        "SELECT VidRab, SubRab, Nomer, VidNastr, COALESCE(Nastr, '') FROM DBSys.ASYS WHERE ? OR "
        "NOT (VidRab = 1 AND SubRab = 99 AND VidNastr = 1) ORDER BY VidRab, SubRab, Nomer, "
        "VidNastr");
    st.Bind({data::Value(Full)});
    const server::ProtectedSettings& keys = ServerOf(firm).ProtectedKeys();
    const bool admin = firm.IsAdmin();
    std::string text;
    while (st.Step()) {
        if (!keys.MayRead(st.ColumnInt(0), st.ColumnInt(1), st.ColumnInt(2), st.ColumnInt(3),
                          admin))
            continue;
        text += std::to_string(st.ColumnInt(0)) + "." + std::to_string(st.ColumnInt(1)) + "." +
                std::to_string(st.ColumnInt(2)) + "." + std::to_string(st.ColumnInt(3)) + "=" +
                st.ColumnText(4) + "\r\n";
    }
    SLStream.assign(text.begin(), text.end());
    SSize = static_cast<std::int64_t>(SLStream.size());
    return true;
}

// The report template of a feature and variant, with its name; false when none is stored (the
// preview then asks for its menu level's default at (0, 0, M1, 0)).
bool GetFastReport(const server::CallContext& ctx, server::FirmSession& firm,
                   const std::int32_t& M1, const std::int32_t& M2, const std::int32_t& M3,
                   const std::int32_t& Vid, std::string& RepName, data::Bytes& RepStream,
                   std::int64_t& RSize) {
    RepName.clear();
    RepStream.clear();
    RSize = 0;
    const auto db = FirmData(ctx, firm);
    if (!db->TableExists("DBSys", "FastReports"))
        return false;
    auto st = db->Db().Prepare("SELECT RepName, Layout FROM DBSys.FastReports "
                               "WHERE M1 = ? AND M2 = ? AND M3 = ? AND Vid = ?");
    st.Bind({data::Value(M1), data::Value(M2), data::Value(M3), data::Value(Vid)});
    if (!st.Step())
        return false;
    const std::string layout = st.ColumnText(1);
    if (layout.size() > kMaxReportTemplateBytes)
        throw core::Error("Шаблонът на справката е твърде голям");
    RepName = st.ColumnText(0);
    RepStream.assign(layout.begin(), layout.end());
    RSize = static_cast<std::int64_t>(RepStream.size());
    return true;
}

// Database 3 also holds the server's log: a statement that names USERACTIONS_LOG finds it as a
// table (Event_Time, Event_Type, User_Id, Machine_ID, Log_Msg) of the logins into the session's
// firm, Event_Type 'Authentication', the newest kLogRows of them, made on the call's connection
// for that statement only. Only an administrator or the holder of the workstation list's right
// reads it; nothing else of the server's store is in it.
constexpr std::int32_t kLogDatabase = 3;
constexpr int kLogRows = 100000;

bool NamesLog(std::int32_t dbId, const std::string& sql) {
    return dbId == kLogDatabase && core::Pos("USERACTIONS_LOG", core::UpperCase(sql)) > 0;
}

class LogTable {
public:
    LogTable(const server::CallContext& ctx, server::FirmSession& firm, data::Session& db)
        : db_(db) {
        if (!firm.IsAdmin() && !firm.HasRight(6, 999, 9991))
            throw SqlRefused("Нямате право да четете дневника на входовете");
        db_.Db().Execute("CREATE TEMP TABLE USERACTIONS_LOG (Event_Time DATETIME, Event_Type "
                         "VARCHAR(40), User_Id INTEGER, Machine_ID VARCHAR(40), Log_Msg "
                         "VARCHAR(250))");
        try {
            data::Transaction tr(db_.Db());
            for (const auto& e : ServerOf(firm).Store().FirmLogins(ctx.FirmId, "", kLogRows))
                db_.Db().Execute(
                    "INSERT INTO temp.USERACTIONS_LOG VALUES (?, 'Authentication', ?, ?, ?)",
                    {e.At, e.UserId, e.MachineId,
                     "Вход във фирмата от работно място " + e.MachineId});
            tr.Commit();
        } catch (...) {
            Drop();
            throw;
        }
    }
    ~LogTable() { Drop(); }
    LogTable(const LogTable&) = delete;
    LogTable& operator=(const LogTable&) = delete;

private:
    void Drop() noexcept {
        try {
            db_.Db().Execute("DROP TABLE IF EXISTS temp.USERACTIONS_LOG");
        } catch (...) {
        }
    }
    data::Session& db_;
};

bool RunSqlToStream(const server::CallContext& ctx, server::FirmSession& firm,
                    const std::string& sql, const data::Bytes& params, data::Bytes& out,
                    std::int64_t& size, std::int64_t& idx, std::int32_t dbId) {
    out.clear();
    size = 0;
    idx = 0;
    try {
        if (!KnownDatabaseId(dbId))
            throw SqlRefused("Непозната база данни " + std::to_string(dbId));
        const auto db = FirmData(ctx, firm);
        std::optional<LogTable> log;
        if (NamesLog(dbId, sql))
            log.emplace(ctx, firm, *db);
        // The rows go into the stream as they are read, charged to the call as if held.
        const auto q =
            ReadQuery(*db, RewriteAliasTables(*db, sql), DecodeParams(params), firm.IsAdmin());
        // A caller that takes the rows in parts gets them as they are read; the size tells how
        // many bytes went ahead.
        if (ctx.TakesParts()) {
            std::uint64_t sent = 0;
            q->SendResultInParts(
                {}, kResultPartBytes,
                [&](data::Bytes& part) {
                    sent += part.size();
                    ctx.SendPart(part);
                },
                true);
            size = static_cast<std::int64_t>(sent);
            return true;
        }
        out = q->SaveResultToBytes({}, true);
        size = static_cast<std::int64_t>(out.size());
        return true;
    } catch (const std::exception& e) {
        LogRefusal(ctx, firm, "GetSQLResultTb", e.what());
        out.clear();
        return false;
    }
}

bool RunSqlToFields(const server::CallContext& ctx, server::FirmSession& firm,
                    const std::string& sql, const data::Bytes& params,
                    const std::string& fieldNames, std::string& result, std::int32_t dbId) {
    result.clear();
    try {
        if (!KnownDatabaseId(dbId))
            throw SqlRefused("Непозната база данни " + std::to_string(dbId));
        const auto db = FirmData(ctx, firm);
        std::optional<LogTable> log;
        if (NamesLog(dbId, sql))
            log.emplace(ctx, firm, *db);
        const auto q =
            OpenReadQuery(*db, RewriteAliasTables(*db, sql), DecodeParams(params), firm.IsAdmin());
        if (core::Trim(fieldNames).empty())
            return true;
        std::vector<data::Field*> fields;
        for (const std::string& name : core::Split(fieldNames, ','))
            fields.push_back(&q->FieldByName(core::Trim(name)));
        q->First();
        if (q->Eof())
            return true;
        std::string text;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0)
                text += kValueSeparator;
            text += fields[i]->AsString();
        }
        result = std::move(text);
        return true;
    } catch (const std::exception& e) {
        LogRefusal(ctx, firm, "GetSQLResultFields", e.what());
        result.clear();
        return false;
    }
}

bool GetSQLResultTb(const server::CallContext& ctx, server::FirmSession& firm,
                    const std::string& SQL, data::Bytes& ResStream, std::int64_t& ResSize,
                    std::int64_t& ResIdx, const std::int32_t& DBId) {
    return RunSqlToStream(ctx, firm, SQL, {}, ResStream, ResSize, ResIdx, DBId);
}

bool GetSQLResultFields(const server::CallContext& ctx, server::FirmSession& firm,
                        const std::string& SQL, const std::string& GetFieldNames,
                        std::string& ResString, const std::int32_t& DbId) {
    return RunSqlToFields(ctx, firm, SQL, {}, GetFieldNames, ResString, DbId);
}

bool GetSQLResultTbP(const server::CallContext& ctx, server::FirmSession& firm,
                     const std::string& SQL, const data::Bytes& Params, const std::int64_t&,
                     data::Bytes& ResStream, std::int64_t& ResSize, std::int64_t& ResIdx,
                     const std::int32_t& DBId) {
    return RunSqlToStream(ctx, firm, SQL, Params, ResStream, ResSize, ResIdx, DBId);
}

bool GetSQLResultFieldsP(const server::CallContext& ctx, server::FirmSession& firm,
                         const std::string& SQL, const data::Bytes& Params, const std::int64_t&,
                         const std::string& GetFieldNames, std::string& ResString,
                         const std::int32_t& DbId) {
    return RunSqlToFields(ctx, firm, SQL, Params, GetFieldNames, ResString, DbId);
}

} // namespace

void RegisterDataOperations(server::TServerMethods1Registry& registry,
                            server::TableWriteRights& writes, const SessionManager& sessions) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::GetNastrX>(&GetNastrX);
    registry.Register<op::SetNastrX>(&SetNastrX);
    registry.Register<op::GetASYSAsStringList>(&GetASYSAsStringList);
    registry.Register<op::GetFastReport>(&GetFastReport);
    registry.Register<op::GetSQLResultTb>(&GetSQLResultTb);
    registry.Register<op::GetSQLResultFields>(&GetSQLResultFields);
    registry.Register<op::GetSQLResultTbP>(&GetSQLResultTbP);
    registry.Register<op::GetSQLResultFieldsP>(&GetSQLResultFieldsP);
    RegisterTableOperations(registry, writes, sessions);
    // The print history of the documents, erased with them before the firm goes live.
    writes.WholeTables().Allow(server::TableKind::ErasedBeforeGoingLive,
                               {{"DBSys", "S_PRN_A"}, {"DbSysA", "S_PRN_A"}});
}

} // namespace appserver
