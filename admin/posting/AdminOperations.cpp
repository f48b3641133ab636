// The firm's data erased before it goes live, by the lists TbEmpt and TbNumInit of DBSys.
#include "admin/posting/AdminOperations.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "admin/posting/AnalyticTurnoverRepair.h"
#include "admin/posting/CashSchemeAccount.h"
#include "admin/posting/ExportMarking.h"
#include "admin/posting/FirmDataWrite.h"
#include "admin/posting/InitialisationLists.h"
#include "admin/posting/OrderDeletion.h"
#include "admin/posting/ServiceAccessCode.h"
#include "admin/posting/SettingsProtocol.h"
#include "admin/posting/StoreMaintenance.h"
#include "admin/posting/SupportData.h"
#include "admin/posting/SystemSettings.h"
#include "admin/posting/UserAdministration.h"
#include "admin/posting/UserFilters.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Refusal.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/api/UserRestrictions.h"

namespace admin {

namespace {

struct Entry {
    std::string Alias, Table;
    data::Value FirstValue;
};

std::vector<Entry> ReadList(data::Database& d, const std::string& sql) {
    std::vector<Entry> out;
    auto st = d.Prepare(sql);
    while (st.Step())
        out.push_back({core::Trim(st.ColumnText(0)), core::Trim(st.ColumnText(1)),
                       st.ColumnCount() > 2 ? st.ColumnValue(2) : data::Value()});
    return out;
}

// The quoted alias.table of an entry; throws for one that is not a table of the firm's or that
// is kept.
std::string TableOf(data::Session& db, const Entry& e) {
    CheckListedTable(db, e.Alias, e.Table);
    return db.QualifiedName(*data::Session::FindAlias(e.Alias), e.Table);
}

// What the erasing throws when SQLite could not write `what` ("таблицата DBSys.F_PROD"):
// another session's lock named.
[[noreturn]] void ThrowTableFailure(const std::string& what, const data::DatabaseError& e) {
    if (e.Busy())
        throw core::Error(what + " е заета от друга сесия. Опитайте отново, когато другите "
                                 "потребители излязат от програмата");
    throw core::Error(what + " не може да бъде изтрита");
}

// The counter of a counter table: its first field, passing over a row-id key (ID of SYS_VD).
std::string CounterField(data::Session& db, const Entry& e) {
    auto st = db.Db().Prepare("SELECT name, type, pk FROM pragma_table_info(?, ?) ORDER BY cid");
    st.Bind({data::Value(e.Table), data::Value(db.SchemaName(*data::Session::FindAlias(e.Alias)))});
    std::vector<std::array<std::string, 3>> columns;
    while (st.Step())
        columns.push_back({st.ColumnText(0), st.ColumnText(1), st.ColumnText(2)});
    int keys = 0;
    for (const auto& c : columns)
        keys += c[2] != "0" ? 1 : 0;
    for (const auto& c : columns)
        if (!(keys == 1 && c[2] == "1" && core::SameText(c[1], "INTEGER")))
            return data::QuoteIdentifier(c[0]);
    throw core::Error("Няма брояч в " + e.Alias + "." + e.Table);
}

} // namespace

void EmptyFirmData(
    data::Session& db,
    const std::function<void(const std::string& alias, const std::string& table)>& mayEmpty) {
    data::Database& d = db.Db();
    std::unique_ptr<data::Transaction> tx;
    try {
        tx = std::make_unique<data::Transaction>(d, data::Transaction::Mode::Immediate);
    } catch (const data::DatabaseError& e) {
        ThrowTableFailure("базата данни на фирмата", e);
    }
    if (!db.TableExists("DBSys", "TbEmpt") || !db.TableExists("DBSys", "TbNumInit"))
        throw core::Error("Липсват списъците за привеждане в експлоатация");
    for (const auto& e : ReadList(d, "SELECT AliasName, TableName FROM DBSys.TbEmpt WHERE "
                                     "DelFlag ORDER BY rowid")) {
        const std::string table = TableOf(db, e);
        mayEmpty(*data::Session::FindAlias(e.Alias), e.Table);
        try {
            d.Execute("DELETE FROM " + table);
        } catch (const data::DatabaseError& err) {
            ThrowTableFailure("таблицата " + e.Alias + "." + e.Table, err);
        }
    }
    for (const auto& e : ReadList(d, "SELECT AliasName, TableName, FirstValue FROM "
                                     "DBSys.TbNumInit WHERE TRIM(COALESCE(AliasName, '')) <> '' "
                                     "AND TRIM(COALESCE(TableName, '')) <> '' ORDER BY rowid")) {
        const std::string table = TableOf(db, e);
        try {
            d.Execute("UPDATE " + table + " SET " + CounterField(db, e) +
                          " = ? WHERE rowid = (SELECT MIN(rowid) FROM " + table + ")",
                      {e.FirstValue});
        } catch (const data::DatabaseError& err) {
            ThrowTableFailure("таблицата " + e.Alias + "." + e.Table, err);
        }
    }
    try {
        tx->Commit();
    } catch (const data::DatabaseError& e) {
        ThrowTableFailure("базата данни на фирмата", e);
    }
}

namespace {

constexpr const char* kEmptyOperation = "EmptyDataBase";

// Administrators only; the workstation asks its question first. False with the reason in Msg.
bool EmptyDataBase(const server::CallContext& ctx, server::FirmSession& firm, std::string& Msg) {
    if (!firm.LoggedIn() || ctx.FirmId <= 0) {
        Msg = "няма избрана фирма";
        return false;
    }
    if (!firm.IsAdmin()) {
        firm.LogEvent("EmptyDataBaseRefused", "без права на администратор");
        Msg = "само администратор може да приведе системата в експлоатация";
        return false;
    }
    try {
        // On the firm's writer in its turn; the call's own connection first, for the table
        // checks made while the writer is held.
        firm.Data();
        const auto writer = firm.TakeWriter();
        EmptyFirmData(writer->Data(), [&](const std::string& alias, const std::string& table) {
            firm.CheckTableChange(kEmptyOperation, server::TableKind::ErasedBeforeGoingLive, alias,
                                  table);
        });
    } catch (const data::DatabaseError& e) {
        firm.Log("EmptyDataBase", "фирма " + std::to_string(ctx.FirmId) + ": " + e.what());
        Msg = "грешка при запис в базата данни на фирмата (описана в дневника на сървъра)";
        return false;
    } catch (const core::Error& e) {
        firm.Log("EmptyDataBase", "фирма " + std::to_string(ctx.FirmId) + ": " + e.what());
        Msg = e.what();
        return false;
    }
    firm.LogEvent("EmptyDataBase", "");
    Msg.clear();
    return true;
}

} // namespace

// Kind 1 a warehouse, 2 a contragent; any other kind is refused.
bool UserMayUse(const server::CallContext& ctx, server::FirmSession& firm, const std::int32_t& Kind,
                const std::string& Code) {
    if (Code.size() > 255)
        return false;
    if (Kind == 1)
        return server::WarehousePermitted(ctx, firm.Data(), Code);
    if (Kind == 2)
        return server::ContragentPermitted(ctx, firm.Data(), Code);
    return false;
}

// Whether a service access code is set: its hash is read by administrators only, its presence by
// every user, so that the others are told to ask an administrator.
bool ServiceCodeState(const server::CallContext&, server::FirmSession& firm, bool& Admin) {
    Admin = firm.IsAdmin();
    data::Session& db = firm.Data();
    if (!db.TableExists("DBSys", "AdminSettings"))
        return false;
    return db.Db()
               .QueryValue(
                   "SELECT COUNT(*) FROM DBSys.AdminSettings WHERE VidRab = ? AND SubRab = ? "
                   "AND Nomer = ? AND VidNastr = ? AND COALESCE(Nastr, '') <> ''",
                   {kServiceCodeVidRab, kServiceCodeSubRab, kServiceCodeNomer,
                    kServiceCodeVidNastr})
               .AsInteger() > 0;
}

// The workstation's version, recorded at its first login to the firm: true when it was new.
bool RecordProgramVersion(const server::CallContext&, server::FirmSession& firm,
                          const std::string& Ver) {
    const bool dotted = !Ver.empty() && Ver.size() <= 20 &&
                        Ver.find_first_not_of("0123456789.") == std::string::npos;
    if (!dotted)
        throw core::RefusalError("Невалиден номер на версия!");
    const auto writer = firm.TakeWriter();
    data::Database& db = writer->Data().Db();
    db.Execute("INSERT INTO DBSys.Version (Ver, VerDate) VALUES (?, ?) ON CONFLICT (Ver) DO "
               "NOTHING",
               {data::Value(Ver), data::Value(core::ToIsoDateTime(core::Now()))});
    return db.Changes() > 0;
}

void RegisterAdminOperations(server::TServerMethods1Registry& registry,
                             server::TableWriteRights& writes) {
    registry.Register<server::TServerMethods1Ops::EmptyDataBase>(&EmptyDataBase);
    // The tables it empties are those their owners register as erased before going live.
    writes.WholeTables().Operation(kEmptyOperation, server::TableKind::ErasedBeforeGoingLive);
    registry.Register<server::TServerMethods1Ops::UserMayUse>(&UserMayUse);
    registry.Register<server::TServerMethods1Ops::ServiceCodeState>(&ServiceCodeState);
    registry.Register<server::TServerMethods1Ops::RecordProgramVersion>(&RecordProgramVersion);
    RegisterInitialisationLists(registry, writes);
    RegisterFirmDataOperations(registry);
    RegisterOrderDeletion(registry);
    RegisterAnalyticTurnoverRepair(registry);
    RegisterStoreMaintenance(registry, writes);
    RegisterExportMarking(registry);
    RegisterUserOperations(registry);
    RegisterUserFilterOperations(registry);
    RegisterCashSchemeAccount(registry);
    RegisterSupportData(registry);
    RegisterSettingsProtocolType();
    RegisterSystemSettingsOperations(registry, writes);
    // L1 = 0: the daily processing and the export record the day state from any workstation.
    writes.Allow({
        {"DBPelva", "Firma", 4, 802, 803}, // Информация за фирмата
        {"DBSys", "Logo", 4, 802, 803},
        {"DBSys", "SchYearMon", 4, 802, 855},
        {"DBSys", "SchPer", 4, 802, 855},
        {"DBSys", "DayState", 0, 0, 0},
        {"DBPelva", "F_Struct", 4, 802, 801}, // Структура на предприятието
    });
}

} // namespace admin
