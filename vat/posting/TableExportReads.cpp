// The tables offered to the table export and the rows it writes.
#include "vat/posting/TableExportReads.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/ProtectedSettings.h"

namespace vat {

namespace {

// Users and their passwords, rights and the settings (which hold the mail and FTP passwords).
bool WithheldFromExport(const std::string& table) {
    for (const char* t : {"SPOTR", "Prava", "ASYS", server::kAdminSettingsTable,
                          data::kCommitRecordTable, data::kCommitMarkTable})
        if (core::SameText(table, t))
            return true;
    // The database's own tables and the migrations' record.
    return table.empty() || table[0] == '_' || core::SameText(core::Copy(table, 1, 7), "sqlite_");
}

std::string ExportAlias(const std::string& alias) {
    for (const auto& a : TableExportAliases())
        if (core::SameText(a, alias))
            return data::Session::CheckAlias(a);
    throw core::Error("Псевдонимът " + alias + " не се експортира");
}

} // namespace

const std::vector<std::string>& TableExportAliases() {
    static const std::vector<std::string> aliases = {"DBSysA", "DBSysD", "DBSys", "DBKart"};
    return aliases;
}

std::vector<std::string> ExportableTables(data::Session& db, const std::string& alias) {
    const std::string schema = db.SchemaName(ExportAlias(alias));
    std::vector<std::string> tables;
    auto st = db.Db().Prepare("SELECT name FROM \"" + schema +
                              "\".sqlite_master WHERE type = 'table' ORDER BY name");
    while (st.Step()) {
        std::string name = st.ColumnText(0);
        if (!WithheldFromExport(name))
            tables.push_back(std::move(name));
    }
    return tables;
}

bool ReadTableForExport(const server::CallContext& ctx, server::FirmSession& firm,
                        const std::string& Alias, const std::string& TableName,
                        data::Bytes& ResStream, std::int64_t& ResSize) {
    ResStream.clear();
    ResSize = 0;
    if (!firm.IsAdmin()) {
        firm.Log("ReadTableForExport",
                 "потребител " + std::to_string(ctx.UserId) + ": експорт само от администратор");
        return false;
    }
    try {
        data::Session& db = firm.Data();
        const std::vector<std::string> tables = ExportableTables(db, Alias);
        if (TableName.empty()) {
            data::MemTable list;
            list.AddFieldDef("Table", data::FieldType::String, 128);
            list.Open();
            for (const auto& t : tables) {
                list.Append();
                list.FieldByName("Table").SetAsString(t);
                list.Post();
            }
            ResStream = data::SaveDataSetToBytes(list);
        } else {
            const auto it = std::find_if(tables.begin(), tables.end(), [&](const std::string& t) {
                return core::SameText(t, TableName);
            });
            if (it == tables.end())
                throw core::Error("Таблицата " + TableName + " не се експортира");
            const std::string qualified = db.QualifiedName(ExportAlias(Alias), *it);
            if (db.Db().QueryValue("SELECT COUNT(*) FROM " + qualified).AsLargeInt() >
                kMaxExportRows)
                throw core::Error("Таблицата " + *it + " има повече от " +
                                  std::to_string(kMaxExportRows) + " реда");
            data::Query q(db);
            q.SetSQL("SELECT * FROM " + qualified + " ORDER BY rowid");
            q.Open();
            ResStream = data::SaveDataSetToBytes(q);
        }
        ResSize = static_cast<std::int64_t>(ResStream.size());
        firm.LogEvent("ReadTableForExport", Alias + "." + TableName);
        return true;
    } catch (const std::exception& e) {
        firm.Log("ReadTableForExport", e.what());
        return false;
    }
}

void RegisterTableExportReads(server::TServerMethods1Registry& registry) {
    registry.Register<server::TServerMethods1Ops::ReadTableForExport>(&ReadTableForExport);
}

} // namespace vat
