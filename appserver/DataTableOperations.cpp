// The server's generic table operations: keyed and blob writes under the write rights, the
// card-file fetch and apply, borrowed tables, the session's work tables and the firm's pictures.
#include <map>
#include <mutex>

#include "appserver/AppServer.h"
#include "appserver/DataOperations.h"
#include "appserver/DataWrites.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"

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

Writer WriterOf(AppServer& server, const server::CallContext& ctx) {
    Writer w;
    w.UserId = ctx.UserId;
    const auto user = server.Store().FindUser(ctx.UserId);
    w.IsAdmin = user && user->IsAdmin;
    return w;
}
} // namespace

bool DataOperations::GetLogo(const server::CallContext& ctx, const std::int32_t& ID,
                             data::Bytes& RStream, std::int64_t& RSize, std::int64_t& RIdx) {
    RStream.clear();
    RSize = 0;
    RIdx = 0;
    try {
        const auto db = FirmData(ctx);
        const auto v = db->Db().QueryValue("SELECT Pic FROM DBSys.Logo WHERE ID = ?", {ID});
        if (v.IsNull())
            return false;
        RStream = v.AsBytes();
        RSize = static_cast<std::int64_t>(RStream.size());
        return true;
    } catch (const std::exception& e) {
        LogRefusal(ctx, "GetLogo", e.what());
        RStream.clear();
        RSize = 0;
        return false;
    }
}

bool DataOperations::SetLogo(const server::CallContext& ctx, const std::int32_t& ID,
                             data::Bytes& RStream, const std::int64_t&) {
    try {
        if (ID <= 0)
            throw core::Error("Невалиден номер на картина " + std::to_string(ID));
        const auto db = FirmData(ctx);
        CheckMayWrite(*db, WriterOf(server_, ctx), ResolveCardTable(*db, "DBSys", "Logo"));
        db->Db().Execute("INSERT INTO DBSys.Logo (ID, Pic) VALUES (?, ?) ON CONFLICT (ID) DO "
                         "UPDATE SET Pic = excluded.Pic",
                         {ID, data::Value(RStream)});
        return true;
    } catch (const std::exception& e) {
        LogRefusal(ctx, "SetLogo", e.what());
        return false;
    }
}

bool DataOperations::PostFieldsToTable(const server::CallContext& ctx, const std::string& Alias,
                                       const std::string& TbName, const std::string& idx,
                                       const std::string& FieldNames,
                                       const std::string& FieldValues, const bool& AppendFL,
                                       const std::string& VDlm) {
    try {
        const auto db = FirmData(ctx);
        const CardTable t = ResolveCardTable(*db, Alias, TbName);
        CheckMayWrite(*db, WriterOf(server_, ctx), t);
        return PostFields(*db, t, idx, FieldNames, FieldValues, AppendFL, VDlm);
    } catch (const std::exception& e) {
        LogRefusal(ctx, "PostFieldsToTable", e.what());
        return false;
    }
}

bool DataOperations::UpdateBlobField(const server::CallContext& ctx, const std::string& TBName,
                                     const std::string& BlobFieldName, const std::string& IdxString,
                                     const std::int32_t& IdxFCount, data::Bytes& RStream,
                                     const std::int64_t&) {
    try {
        const auto db = FirmData(ctx);
        const CardTable t = ResolveCardTable(*db, kServerAlias, TBName);
        CheckMayWrite(*db, WriterOf(server_, ctx), t);
        return WriteBlob(*db, t, BlobFieldName, IdxString, IdxFCount, RStream);
    } catch (const std::exception& e) {
        LogRefusal(ctx, "UpdateBlobField", e.what());
        return false;
    }
}

bool DataOperations::KartFetch(const server::CallContext& ctx, const std::string& Alias,
                               const std::string& TableName, data::Bytes& ResStream,
                               std::int64_t& ResSize) {
    ResStream.clear();
    ResSize = 0;
    try {
        const auto db = FirmData(ctx);
        const CardTable t = ResolveCardTable(*db, Alias, TableName);
        CheckMayWrite(*db, WriterOf(server_, ctx), t);
        ResStream = FetchKeyedRows(*db, t);
        ResSize = static_cast<std::int64_t>(ResStream.size());
        return true;
    } catch (const std::exception& e) {
        LogRefusal(ctx, "KartFetch", e.what());
        ResStream.clear();
        ResSize = 0;
        return false;
    }
}

bool DataOperations::KartApplyUpdates(const server::CallContext& ctx, const std::string& Alias,
                                      const std::string& TableName, const std::string& KeyFields,
                                      const data::Bytes& Changes, const std::int64_t&,
                                      std::string& Msg) {
    Msg.clear();
    try {
        const auto db = FirmData(ctx);
        const CardTable t = ResolveCardTable(*db, Alias, TableName);
        CheckMayWrite(*db, WriterOf(server_, ctx), t);
        ApplyRows(*db, t, KeyFields, Changes);
        return true;
    } catch (const std::exception& e) {
        LogRefusal(ctx, "KartApplyUpdates", e.what());
        Msg = e.what();
        return false;
    }
}

std::unique_ptr<data::MemTable> DataOperations::GetTable(const server::CallContext& ctx,
                                                         const std::string& Alias,
                                                         const std::string& TableName,
                                                         std::int32_t& RKId,
                                                         const std::string& Filter) {
    RKId = 0;
    try {
        const auto db = FirmData(ctx);
        const CardTable t = ResolveCardTable(*db, Alias, TableName);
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
        RKId = RemKartArray_OpenKart(ctx, Alias, TableName, true);
        return rows;
    } catch (const std::exception& e) {
        LogRefusal(ctx, "GetTable", e.what());
        throw core::Error(std::string("GetTable: ") + e.what());
    }
}

bool DataOperations::GetTableOverDSP(const server::CallContext& ctx, const std::string& Alias,
                                     const std::string& TableName, std::string& DSPName) {
    DSPName.clear();
    try {
        const auto db = FirmData(ctx);
        const CardTable t = ResolveCardTable(*db, Alias, TableName);
        CheckMayWrite(*db, WriterOf(server_, ctx), t);
        auto& p = Providers();
        std::lock_guard<std::mutex> lock(p.m);
        DSPName = "DSP_" + t.Name + "_" + std::to_string(p.next++);
        p.owners[DSPName] = ctx.SessionId;
        return true;
    } catch (const std::exception& e) {
        LogRefusal(ctx, "GetTableOverDSP", e.what());
        DSPName.clear();
        return false;
    }
}

bool DataOperations::FreeDSP(const server::CallContext& ctx, const std::string& DSPName) {
    auto& p = Providers();
    std::lock_guard<std::mutex> lock(p.m);
    const auto it = p.owners.find(DSPName);
    if (it == p.owners.end() || it->second != ctx.SessionId)
        return false;
    p.owners.erase(it);
    return true;
}

bool DataOperations::RemoteBorrowTable(const server::CallContext& ctx,
                                       const std::string& SourceTableName, std::string& Index,
                                       data::Bytes& ResCDS, std::int64_t& ResSize,
                                       std::int64_t& ResIdx) {
    Index.clear();
    ResCDS.clear();
    ResSize = 0;
    ResIdx = 0;
    try {
        const auto db = FirmData(ctx);
        const CardTable t = ResolveCardTable(*db, kServerAlias, SourceTableName);
        CheckMayRead(t);
        ResCDS = FetchRows(*db, t);
        Index = IndexList(*db, t);
        ResSize = static_cast<std::int64_t>(ResCDS.size());
        return true;
    } catch (const std::exception& e) {
        LogRefusal(ctx, "RemoteBorrowTable", e.what());
        Index.clear();
        ResCDS.clear();
        ResSize = 0;
        return false;
    }
}

bool DataOperations::DeleteRemoteTable(const server::CallContext& ctx,
                                       const std::string& TempTableName,
                                       const std::int32_t& DataBaseId) {
    try {
        if (DataBaseId < 0 || DataBaseId > 3)
            throw core::Error("Непозната база данни " + std::to_string(DataBaseId));
        const auto s = server_.Sessions().Find(ctx.SessionId);
        if (!s || s->Identity.empty() || !EndsWith(TempTableName, s->Identity))
            throw core::Error("Таблицата " + TempTableName + " не е работна таблица на сесията");
        data::CheckIdentifier(TempTableName);
        const auto db = FirmData(ctx);
        CardTable t;
        try {
            t = ResolveCardTable(*db, kServerAlias, TempTableName);
        } catch (const core::Error&) {
            return true; // nothing to drop
        }
        db->Db().Execute("DROP TABLE " + t.Qualified);
        return true;
    } catch (const std::exception& e) {
        LogRefusal(ctx, "DeleteRemoteTable", e.what());
        return false;
    }
}

} // namespace appserver
