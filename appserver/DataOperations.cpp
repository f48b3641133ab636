// The server's settings by key, report templates and client SQL under the read guard.
#include "appserver/DataOperations.h"

#include "admin/PasswordHash.h"
#include "admin/ServiceAccessCode.h"

#include "appserver/AppServer.h"
#include "appserver/ProtectedSettings.h"
#include "appserver/ReadPolicy.h"
#include "appserver/SqlGuard.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"

namespace appserver {

namespace {

constexpr char kValueSeparator = '\0';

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

FirmHandle DataOperations::FirmData(const server::CallContext& ctx) {
    if (ctx.UserId <= 0 || ctx.FirmId <= 0)
        throw core::Error("Няма отворена фирма за сесията");
    return server_.Firms().Open(ctx.FirmId);
}

void DataOperations::LogRefusal(const server::CallContext& ctx, const std::string& operation,
                                const std::string& why) {
    server_.Log().Write("SqlRefused", "потребител " + std::to_string(ctx.UserId) + ", фирма " +
                                          std::to_string(ctx.FirmId) + " " + operation + ": " +
                                          why);
}

std::string DataOperations::GetNastrX(const server::CallContext& ctx, const std::int32_t& VidRab,
                                      const std::int32_t& SubRab, const std::int32_t& Nomer,
                                      const std::int32_t& VidNastr) {
    const auto db = FirmData(ctx);
    const data::Value v = db->Db().QueryValue(
        "SELECT Nastr FROM DBSys.ASYS WHERE VidRab = ? AND SubRab = ? AND Nomer = ? AND "
        "VidNastr = ?",
        {VidRab, SubRab, Nomer, VidNastr});
    return v.IsNull() ? std::string() : v.AsString();
}

void DataOperations::SetNastrX(const server::CallContext& ctx, const std::int32_t& p1,
                               const std::int32_t& p2, const std::int32_t& p3,
                               const std::int32_t& p4, const std::string& Sud) {
    const std::string key = std::to_string(p1) + "/" + std::to_string(p2) + "/" +
                            std::to_string(p3) + "/" + std::to_string(p4);
    const std::size_t maxBytes = server_.Options().MaxSettingBytes;
    if (maxBytes > 0 && Sud.size() > maxBytes) {
        LogRefusal(ctx, "SetNastrX " + key, std::to_string(Sud.size()) + " байта");
        throw core::Error("Настройката е по-дълга от " + std::to_string(maxBytes) + " байта");
    }
    // Settings that list users, rights or access codes are permissions: only an administrator
    // writes them. The service access code besides only as its hash.
    if (IsProtectedSetting(p1, p2, p3, p4)) {
        const auto me = server_.Store().FindUser(ctx.UserId);
        if (!me || !me->IsAdmin) {
            LogRefusal(ctx, "SetNastrX " + key, "настройка за права, без права на администратор");
            throw core::Error(admin::IsServiceCodeKey(p1, p2, p3, p4)
                                  ? "Нямате право да променяте кода за достъп"
                                  : "Само администратор променя тази настройка");
        }
        if (admin::IsServiceCodeKey(p1, p2, p3, p4) && !admin::IsPasswordHash(Sud))
            throw core::Error("Кодът за достъп се записва само като хеш");
    }
    const auto db = FirmData(ctx);
    db->Db().Execute("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) "
                     "VALUES (?, ?, ?, ?, ?) ON CONFLICT (VidRab, SubRab, Nomer, VidNastr) "
                     "DO UPDATE SET Nastr = excluded.Nastr",
                     {p1, p2, p3, p4, Sud});
}

bool DataOperations::GetFastReport(const server::CallContext&, const std::int32_t&,
                                   const std::int32_t&, const std::int32_t&, const std::int32_t&,
                                   std::string& RepName, data::Bytes& RepStream,
                                   std::int64_t& RSize) {
    RepName.clear();
    RepStream.clear();
    RSize = 0;
    return false;
}

bool DataOperations::RunSqlToStream(const server::CallContext& ctx, const std::string& sql,
                                    const data::Bytes& params, data::Bytes& out, std::int64_t& size,
                                    std::int64_t& idx, std::int32_t dbId) {
    out.clear();
    size = 0;
    idx = 0;
    try {
        if (!KnownDatabaseId(dbId))
            throw SqlRefused("Непозната база данни " + std::to_string(dbId));
        const auto db = FirmData(ctx);
        const auto q = OpenReadQuery(*db, RewriteAliasTables(*db, sql), DecodeParams(params),
                                     IsAdminUser(ctx));
        out = data::SaveDataSetToBytes(*q);
        size = static_cast<std::int64_t>(out.size());
        return true;
    } catch (const std::exception& e) {
        LogRefusal(ctx, "GetSQLResultTb", e.what());
        out.clear();
        return false;
    }
}

bool DataOperations::RunSqlToFields(const server::CallContext& ctx, const std::string& sql,
                                    const data::Bytes& params, const std::string& fieldNames,
                                    std::string& result, std::int32_t dbId) {
    result.clear();
    try {
        if (!KnownDatabaseId(dbId))
            throw SqlRefused("Непозната база данни " + std::to_string(dbId));
        const auto db = FirmData(ctx);
        const auto q = OpenReadQuery(*db, RewriteAliasTables(*db, sql), DecodeParams(params),
                                     IsAdminUser(ctx));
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
        LogRefusal(ctx, "GetSQLResultFields", e.what());
        result.clear();
        return false;
    }
}

bool DataOperations::GetSQLResultTb(const server::CallContext& ctx, const std::string& SQL,
                                    data::Bytes& ResStream, std::int64_t& ResSize,
                                    std::int64_t& ResIdx, const std::int32_t& DBId) {
    return RunSqlToStream(ctx, SQL, {}, ResStream, ResSize, ResIdx, DBId);
}

bool DataOperations::GetSQLResultFields(const server::CallContext& ctx, const std::string& SQL,
                                        const std::string& GetFieldNames, std::string& ResString,
                                        const std::int32_t& DbId) {
    return RunSqlToFields(ctx, SQL, {}, GetFieldNames, ResString, DbId);
}

bool DataOperations::GetSQLResultTbP(const server::CallContext& ctx, const std::string& SQL,
                                     const data::Bytes& Params, const std::int64_t&,
                                     data::Bytes& ResStream, std::int64_t& ResSize,
                                     std::int64_t& ResIdx, const std::int32_t& DBId) {
    return RunSqlToStream(ctx, SQL, Params, ResStream, ResSize, ResIdx, DBId);
}

bool DataOperations::GetSQLResultFieldsP(const server::CallContext& ctx, const std::string& SQL,
                                         const data::Bytes& Params, const std::int64_t&,
                                         const std::string& GetFieldNames, std::string& ResString,
                                         const std::int32_t& DbId) {
    return RunSqlToFields(ctx, SQL, Params, GetFieldNames, ResString, DbId);
}

} // namespace appserver
