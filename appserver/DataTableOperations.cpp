// The server's generic table operations: keyed and blob writes under the write rights, the
// card-file fetch and apply, borrowed tables, the session's work tables and the firm's pictures.
#include <map>
#include <mutex>

#include "appserver/AppServer.h"
#include "appserver/DataWrites.h"
#include "appserver/JournalReplay.h"
#include "appserver/Operations.h"
#include "appserver/PrintHistoryWrites.h"
#include "catalogs/posting/CatalogOperations.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"
#include "server/api/SettingNotices.h"

namespace appserver {

namespace {

bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() > suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

constexpr const char* kServerAlias = "FBDATA"; // the table is looked up in the firm's aliases

} // namespace

namespace {

// Provider names handed out by GetTableOverDSP: name -> the session token that owns it.
struct ProviderNames {
    std::mutex m;
    std::map<std::string, std::string> owners;
    std::uint64_t next = 1;
};
ProviderNames& Providers() {
    static ProviderNames p;
    return p;
}

Writer WriterOf(const server::CallContext& ctx, server::FirmSession& firm) {
    return Writer{ctx.UserId, firm.IsAdmin()};
}

// Throws core::Error unless the session's user may write the table.
void CheckWrite(const server::CallContext& ctx, server::FirmSession& firm, data::Session& db,
                const catalogs::CardTable& t) {
    CheckMayWrite(db, ServerOf(firm).TableWrites(), WriterOf(ctx, firm), t);
}

// A change of rows: what the tables' owners keep single users from changing (the card files of
// the users listed as not correcting them).
void CheckChange(const server::CallContext& ctx, server::FirmSession& firm, data::Session& db,
                 const catalogs::CardTable& t) {
    if (const std::string why =
            ServerOf(firm).TableWrites().UserRefusal(t.Schema, t.Name, db, ctx.UserId);
        !why.empty())
        throw core::Error(why);
}

// A failure of the store (a full disk, a locked store, a broken table rule) is told to the user
// by its cause; the log keeps SQLite's text.
void RefuseOnStoreFailure(const std::exception& e) {
    if (auto message = data::StoreErrorMessage(e))
        throw core::Error(*message);
}

bool GetLogo(const server::CallContext& ctx, server::FirmSession& firm, const std::int32_t& ID,
             data::Bytes& RStream, std::int64_t& RSize, std::int64_t& RIdx) {
    RStream.clear();
    RSize = 0;
    RIdx = 0;
    try {
        const auto db = FirmData(ctx, firm);
        const auto v = db->Db().QueryValue("SELECT Pic FROM DBSys.Logo WHERE ID = ?", {ID});
        if (v.IsNull())
            return false;
        RStream = v.AsBytes();
        RSize = static_cast<std::int64_t>(RStream.size());
        return true;
    } catch (const std::exception& e) {
        LogRefusal(ctx, firm, "GetLogo", e.what());
        RStream.clear();
        RSize = 0;
        return false;
    }
}

bool SetLogo(const server::CallContext& ctx, server::FirmSession& firm, const std::int32_t& ID,
             data::Bytes& RStream, const std::int64_t&) {
    try {
        if (ID <= 0)
            throw core::Error("Невалиден номер на картина " + std::to_string(ID));
        const auto db = FirmData(ctx, firm);
        CheckWrite(ctx, firm, *db, catalogs::ResolveCardTable(*db, "DBSys", "Logo"));
        // Written by the firm's writer in turn: a busy store waits in its queue.
        const auto writer = firm.TakeWriter();
        writer->Data().Db().Execute("INSERT INTO DBSys.Logo (ID, Pic) VALUES (?, ?) ON CONFLICT "
                                    "(ID) DO UPDATE SET Pic = excluded.Pic",
                                    {ID, data::Value(RStream)});
        return true;
    } catch (const std::exception& e) {
        LogRefusal(ctx, firm, "SetLogo", e.what());
        return false;
    }
}

// The firm's workstations, the writer's too, read the table's kept names again.
void CatalogueWritten(const server::CallContext& ctx, server::FirmSession& firm,
                      const catalogs::CardTable& t) {
    ServerOf(firm).PushToFirm(ctx.FirmId, "", server::CatalogueNotice(t.Name));
}

bool PostFieldsToTable(const server::CallContext& ctx, server::FirmSession& firm,
                       const std::string& Alias, const std::string& TbName, const std::string& idx,
                       const std::string& FieldNames, const std::string& FieldValues,
                       const bool& AppendFL, const std::string& VDlm) {
    try {
        const auto db = FirmData(ctx, firm);
        const catalogs::CardTable t = catalogs::ResolveCardTable(*db, Alias, TbName);
        // Written by the firm's writer in turn: a busy store waits in its queue.
        if (IsPrintHistoryTable(t)) {
            const auto writer = firm.TakeWriter();
            return PostPrintHistory(writer->Data(), t, ctx.UserId, idx, FieldNames, FieldValues,
                                    AppendFL, VDlm);
        }
        // One column of an existing row, under a column-edit right of the table's owner.
        const bool columnEdit =
            !AppendFL && !idx.empty() && !FieldNames.empty() &&
            MayEditColumn(*db, ServerOf(firm).TableWrites(), WriterOf(ctx, firm), t, FieldNames);
        if (!columnEdit)
            CheckWrite(ctx, firm, *db, t);
        CheckChange(ctx, firm, *db, t);
        const auto writer = firm.TakeWriter();
        const bool written = PostFields(writer->Data(), t, idx, FieldNames, FieldValues, AppendFL,
                                        VDlm, &ServerOf(firm).TableWrites());
        if (written)
            CatalogueWritten(ctx, firm, t);
        return written;
    } catch (const std::exception& e) {
        LogRefusal(ctx, firm, "PostFieldsToTable", e.what());
        RefuseOnStoreFailure(e);
        return false;
    }
}

bool UpdateBlobField(const server::CallContext& ctx, server::FirmSession& firm,
                     const std::string& TBName, const std::string& BlobFieldName,
                     const std::string& IdxString, const std::int32_t& IdxFCount,
                     data::Bytes& RStream, const std::int64_t&) {
    try {
        const auto db = FirmData(ctx, firm);
        const catalogs::CardTable t = catalogs::ResolveCardTable(*db, kServerAlias, TBName);
        CheckWrite(ctx, firm, *db, t);
        CheckChange(ctx, firm, *db, t);
        const auto writer = firm.TakeWriter();
        const bool written =
            WriteBlob(writer->Data(), t, BlobFieldName, IdxString, IdxFCount, RStream);
        if (written)
            CatalogueWritten(ctx, firm, t);
        return written;
    } catch (const std::exception& e) {
        LogRefusal(ctx, firm, "UpdateBlobField", e.what());
        RefuseOnStoreFailure(e);
        return false;
    }
}

bool KartFetch(const server::CallContext& ctx, server::FirmSession& firm, const std::string& Alias,
               const std::string& TableName, data::Bytes& ResStream, std::int64_t& ResSize) {
    ResStream.clear();
    ResSize = 0;
    try {
        const auto db = FirmData(ctx, firm);
        const catalogs::CardTable t = catalogs::ResolveCardTable(*db, Alias, TableName);
        if (!MayEditColumn(*db, ServerOf(firm).TableWrites(), WriterOf(ctx, firm), t))
            CheckWrite(ctx, firm, *db, t);
        // A caller that takes the rows in parts gets them as they are read; the size tells
        // how many bytes went ahead.
        if (ctx.TakesParts()) {
            ResSize = static_cast<std::int64_t>(
                SendKeyedRows(*db, t, [&ctx](data::Bytes& part) { ctx.SendPart(part); }));
            return true;
        }
        ResStream = FetchKeyedRows(*db, t);
        ResSize = static_cast<std::int64_t>(ResStream.size());
        return true;
    } catch (const std::exception& e) {
        LogRefusal(ctx, firm, "KartFetch", e.what());
        ResStream.clear();
        ResSize = 0;
        return false;
    }
}

bool KartApplyUpdates(const server::CallContext& ctx, server::FirmSession& firm,
                      const std::string& Alias, const std::string& TableName,
                      const std::string& KeyFields, const data::Bytes& Changes, const std::int64_t&,
                      std::string& Msg) {
    Msg.clear();
    try {
        const auto db = FirmData(ctx, firm);
        const catalogs::CardTable t = catalogs::ResolveCardTable(*db, Alias, TableName);
        CheckWrite(ctx, firm, *db, t);
        CheckChange(ctx, firm, *db, t);
        const auto writer = firm.TakeWriter();
        ApplyRows(writer->Data(), t, KeyFields, Changes, ServerOf(firm).TableWrites());
        CatalogueWritten(ctx, firm, t);
        return true;
    } catch (const std::exception& e) {
        LogRefusal(ctx, firm, "KartApplyUpdates", e.what());
        Msg = WriteFailureText(e);
        return false;
    }
}

std::unique_ptr<data::MemTable> GetTable(const server::CallContext& ctx, server::FirmSession& firm,
                                         const std::string& Alias, const std::string& TableName,
                                         std::int32_t& RKId, const std::string& Filter) {
    RKId = 0;
    try {
        const auto db = FirmData(ctx, firm);
        const catalogs::CardTable t = catalogs::ResolveCardTable(*db, Alias, TableName);
        CheckMayRead(t);
        data::MemTable all;
        data::LoadDataSetFromBytes(FetchRows(*db, t), all);
        auto rows = std::make_unique<data::MemTable>();
        if (core::Trim(Filter).empty()) {
            rows->CopyDataSet(all, true);
        } else {
            all.SetFilter(Filter);
            all.SetFiltered(true);
            rows->CopyDataSet(all, true);
        }
        rows->First();
        RKId = catalogs::OpenCardArray(ctx, firm, Alias, TableName, true);
        return rows;
    } catch (const std::exception& e) {
        LogRefusal(ctx, firm, "GetTable", e.what());
        throw core::Error(std::string("GetTable: ") + data::UserErrorText(e));
    }
}

bool GetTableOverDSP(const server::CallContext& ctx, server::FirmSession& firm,
                     const std::string& Alias, const std::string& TableName, std::string& DSPName) {
    DSPName.clear();
    try {
        const auto db = FirmData(ctx, firm);
        const catalogs::CardTable t = catalogs::ResolveCardTable(*db, Alias, TableName);
        if (!MayEditColumn(*db, ServerOf(firm).TableWrites(), WriterOf(ctx, firm), t))
            CheckWrite(ctx, firm, *db, t);
        auto& p = Providers();
        std::lock_guard<std::mutex> lock(p.m);
        DSPName = "DSP_" + t.Name + "_" + std::to_string(p.next++);
        p.owners[DSPName] = ctx.SessionId;
        return true;
    } catch (const std::exception& e) {
        LogRefusal(ctx, firm, "GetTableOverDSP", e.what());
        DSPName.clear();
        return false;
    }
}

bool FreeDSP(const server::CallContext& ctx, server::FirmSession& /*firm*/,
             const std::string& DSPName) {
    auto& p = Providers();
    std::lock_guard<std::mutex> lock(p.m);
    const auto it = p.owners.find(DSPName);
    if (it == p.owners.end() || it->second != ctx.SessionId)
        return false;
    p.owners.erase(it);
    return true;
}

bool RemoteBorrowTable(const server::CallContext& ctx, server::FirmSession& firm,
                       const std::string& SourceTableName, std::string& Index, data::Bytes& ResCDS,
                       std::int64_t& ResSize, std::int64_t& ResIdx) {
    Index.clear();
    ResCDS.clear();
    ResSize = 0;
    ResIdx = 0;
    try {
        const auto db = FirmData(ctx, firm);
        const catalogs::CardTable t =
            catalogs::ResolveCardTable(*db, kServerAlias, SourceTableName);
        CheckMayRead(t);
        ResCDS = FetchRows(*db, t);
        Index = IndexList(*db, t);
        ResSize = static_cast<std::int64_t>(ResCDS.size());
        return true;
    } catch (const std::exception& e) {
        LogRefusal(ctx, firm, "RemoteBorrowTable", e.what());
        Index.clear();
        ResCDS.clear();
        ResSize = 0;
        return false;
    }
}

constexpr const char* kDropOperation = "DeleteRemoteTable";
constexpr const char* kReplayOperation = "SAVARRet";

// The alias of an attached schema of the firm's.
std::string AliasOfSchema(data::Session& db, const std::string& schema) {
    for (const auto& alias : data::Session::Aliases())
        if (db.SchemaName(alias) == schema)
            return alias;
    return schema;
}

// Drops a work table of the session (its name ends with the session's identity); a table of
// any other kind is refused by name. A work table that is not there is dropped already.
bool DeleteRemoteTable(const server::CallContext& ctx, server::FirmSession& firm,
                       const std::string& TempTableName, const std::int32_t& DataBaseId) {
    try {
        if (DataBaseId < 0 || DataBaseId > 3)
            throw core::Error("Непозната база данни " + std::to_string(DataBaseId));
        data::CheckIdentifier(TempTableName);
        const auto db = FirmData(ctx, firm);
        catalogs::CardTable t;
        try {
            t = catalogs::ResolveCardTable(*db, kServerAlias, TempTableName);
        } catch (const core::Error&) {
            if (!IsSessionWorkTable(ServerOf(firm).Sessions(), ctx, TempTableName))
                throw core::Error(server::TableChangeRefusal(
                    kDropOperation, server::TableKind::SessionWorkTable, "", TempTableName));
            return true; // nothing to drop
        }
        firm.CheckTableChange(kDropOperation, server::TableKind::SessionWorkTable,
                              AliasOfSchema(*db, t.Schema), t.Name);
        const auto writer = firm.TakeWriter();
        writer->Data().Db().Execute("DROP TABLE " + t.Qualified);
        return true;
    } catch (const std::exception& e) {
        LogRefusal(ctx, firm, kDropOperation, e.what());
        return false;
    }
}

// Restores the firm's data from its journal DBSys.SAVAR in one transaction (every journalled
// table must be one the user may write); Msg the text to show: the empty journal or the
// completed restore; False with an empty Msg when refused or failed (the reason goes to the
// server log), with nothing changed.
bool SAVARRet(const server::CallContext& ctx, server::FirmSession& firm, std::string& Msg,
              const bool& /*AutoFl*/) {
    Msg.clear();
    try {
        const auto db = FirmData(ctx, firm);
        // The journal is emptied once replayed.
        firm.CheckTableChange(kReplayOperation, server::TableKind::DataJournal, "DBSys", "SAVAR");
        // Replayed by the firm's writer in turn: a busy store waits in its queue.
        const auto writer = firm.TakeWriter();
        const auto done = ReplayJournal(
            writer->Data(), [&](const catalogs::CardTable& t) { CheckWrite(ctx, firm, *db, t); });
        Msg = done == JournalReplay::Empty
                  ? "Таблицата SAVAR е празна! (Няма какво да се възтановява)"
                  : "Възстановяването на информационната база приключи успешно!";
        return true;
    } catch (const std::exception& e) {
        ServerOf(firm).Log().Write("DocumentRefused", "потребител " + std::to_string(ctx.UserId) +
                                                          ", фирма " + std::to_string(ctx.FirmId) +
                                                          " SAVARRet: " + e.what());
        return false;
    }
}

} // namespace

bool IsSessionWorkTable(const SessionManager& sessions, const server::CallContext& ctx,
                        const std::string& table) {
    const auto s = sessions.Find(ctx.SessionId);
    return s && !s->Identity.empty() && EndsWith(table, "_" + s->Identity);
}

void RegisterTableOperations(server::TServerMethods1Registry& registry,
                             server::TableWriteRights& writes, const SessionManager& sessions) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::GetLogo>(&GetLogo);
    registry.Register<op::SetLogo>(&SetLogo);
    registry.Register<op::PostFieldsToTable>(&PostFieldsToTable);
    registry.Register<op::UpdateBlobField>(&UpdateBlobField);
    registry.Register<op::KartFetch>(&KartFetch);
    registry.Register<op::KartApplyUpdates>(&KartApplyUpdates);
    registry.Register<op::GetTable>(&GetTable);
    registry.Register<op::GetTableOverDSP>(&GetTableOverDSP);
    registry.Register<op::FreeDSP>(&FreeDSP);
    registry.Register<op::RemoteBorrowTable>(&RemoteBorrowTable);
    registry.Register<op::DeleteRemoteTable>(&DeleteRemoteTable);
    registry.Register<op::SAVARRet>(&SAVARRet);
    auto& tables = writes.WholeTables();
    tables.Operation(kDropOperation, server::TableKind::SessionWorkTable);
    tables.Operation(kReplayOperation, server::TableKind::DataJournal);
    const SessionManager* known = &sessions;
    tables.AllowUndeclared(
        server::TableKind::SessionWorkTable,
        [known](data::Session&, const server::CallContext& ctx, const std::string&,
                const std::string& table) { return IsSessionWorkTable(*known, ctx, table); });
}

} // namespace appserver
