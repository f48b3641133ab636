// The archive counters' operation, the copy of extra icons between users, the write rights of the
// system pages' tables, and the administrators' settings of the system pages.
#include "admin/posting/SystemSettings.h"

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/ProtectedSettings.h"
#include "server/api/TServerMethods1Ops.h"
#include "server/api/TableWriteRights.h"

namespace admin {

// Stores the archive counters, copies extra icons to another user and declares who may write the
// tables and settings of the system pages. Both operations take the same path: check the right,
// take the writer, change the data in one Immediate transaction and record the event; a
// core::Error is logged and turned into a message and false. The counters sit in a single row,
// made on the first write and updated afterwards. The two register functions bind the operations,
// open four tables to holders of a right and list the protected settings.
void WriteArchiveCounters(data::Session& db, std::int64_t first, std::int64_t second,
                          std::int64_t third) {
    data::Database& d = db.Db();
    // Immediate takes the write lock at once, so no other connection can add the row between the
    // lookup and the insert.
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    // MIN gives one row even for an empty table, with NULL in it, so NULL means that there is no
    // counter row yet. Were there several, only the one with the lowest ID would be updated.
    const data::Value row = d.QueryValue("SELECT MIN(ID) FROM DBSys.SYS_VD");
    // The first row gets ID 1. The column "And" is quoted because AND is an SQL keyword.
    if (row.IsNull())
        d.Execute("INSERT INTO DBSys.SYS_VD (ID, \"And\", And2, And3) VALUES (1, ?, ?, ?)",
                  {first, second, third});
    else
        d.Execute("UPDATE DBSys.SYS_VD SET \"And\" = ?, And2 = ?, And3 = ? WHERE ID = ?",
                  {first, second, third, row});
    tx.Commit();
}

namespace {

// Takes an administrator, not just a right, and records a refusal as an event. The three values
// are always written together, so a caller changing one must send the other two as they are.
bool SetArchiveCounters(const server::CallContext&, server::FirmSession& firm,
                        const std::int64_t& And, const std::int64_t& And2, const std::int64_t& And3,
                        std::string& Msg) {
    Msg.clear();
    if (!firm.LoggedIn() || !firm.IsAdmin()) {
        Msg = "Нямате право да променяте настройките!";
        firm.LogEvent("SetArchiveCountersRefused", "без права на администратор");
        return false;
    }
    try {
        firm.Data();
        const auto writer = firm.TakeWriter();
        WriteArchiveCounters(writer->Data(), And, And2, And3);
    } catch (const core::Error& e) {
        firm.Log("SetArchiveCounters", e.what());
        Msg = "Броячите не са записани: " + std::string(e.what());
        return false;
    }
    firm.LogEvent("SetArchiveCounters",
                  std::to_string(And) + "," + std::to_string(And2) + "," + std::to_string(And3));
    return true;
}

// Copied is the number of rows added, which can be below the number of ids given. The whole list
// is parsed before the writer is taken, so one bad number refuses the request with nothing copied.
bool CopyExtIcons(const server::CallContext&, server::FirmSession& firm, const std::string& Ids,
                  const std::int32_t& ToUser, std::int32_t& Copied, std::string& Msg) {
    Copied = 0;
    Msg.clear();
    if (!firm.LoggedIn() || !firm.HasRight(4, 802, 881)) {
        Msg = "Нямате право да променяте настройките!";
        return false;
    }
    std::vector<std::int64_t> ids;
    for (const std::string& item : core::Split(Ids, ',')) {
        const auto id = core::TryStrToInt(core::Trim(item));
        if (!id) {
            Msg = "Невалиден номер на икона: " + core::Trim(item);
            return false;
        }
        ids.push_back(*id);
    }
    if (ToUser <= 0 || ids.empty()) {
        Msg = "Не са открити маркирани редове!";
        return false;
    }
    try {
        firm.Data();
        const auto writer = firm.TakeWriter();
        data::Database& d = writer->Data().Db();
        data::Transaction tx(d, data::Transaction::Mode::Immediate);
        // Each row is copied inside the database with only the user replaced; Id is not among the
        // columns, so the copy does not take the source's. An id with no row adds nothing and is
        // no error: for "5,7" with 7 missing, Copied is 1 and the call still succeeds.
        for (std::int64_t id : ids)
            Copied += static_cast<std::int32_t>(
                d.Execute("INSERT INTO DBSys.ExtIco (Spotr, Text, ActImg, GrayImg, Menu1, Menu2, "
                          "Menu3) SELECT ?, Text, ActImg, GrayImg, Menu1, Menu2, Menu3 FROM "
                          "DBSys.ExtIco WHERE Id = ?",
                          {data::Value(ToUser), data::Value(id)}));
        tx.Commit();
    } catch (const core::Error& e) {
        firm.Log("CopyExtIcons", e.what());
        // The loop may have counted rows before the failure, but they were not committed, so the
        // count goes back to zero. The user gets a general message and the reason goes to the
        // firm's log.
        Copied = 0;
        Msg = "Иконите не са копирани: грешка при запис в базата данни.";
        return false;
    }
    firm.LogEvent("CopyExtIcons", Ids + " -> " + std::to_string(ToUser));
    return true;
}

} // namespace

void RegisterSystemSettingsOperations(server::TServerMethods1Registry& registry,
                                      server::TableWriteRights& writes) {
    registry.Register<server::TServerMethods1Ops::SetArchiveCounters>(&SetArchiveCounters);
    registry.Register<server::TServerMethods1Ops::CopyExtIcons>(&CopyExtIcons);
    // CopyExtIcons checks the same right, 4/802/881, as the ExtIco row, so change them together.
    // DBSys.SYS_VD is not in this list; its counters are written through SetArchiveCounters, which
    // asks for an administrator.
    writes.Allow({
        {"DBKart", "USERS_GROUP", 4, 802, 881}, // Настройка на системата: additional counters
        {"DBKart", "KartPrefix", 4, 802, 881}, // Настройка на системата: card numbering
        {"DBSys", "ExtIco", 4, 802, 881}, // Настройка на системата: extra icons
        {"DBSys", "Logo", 4, 802, 881},   // Настройка на системата: the logos
    });
}

void RegisterSystemSettings(server::ProtectedSettings& settings) {
    // The first three numbers of an entry place the setting and the fourth picks it: {955, 0, 0,
    // 4} is setting 4 under 955.0.0. The remote-support entries use the header's constants, so
    // code that includes the header names the same settings as the protection.
    settings.Protect({
        // The users of the second and third archive counter.
        {955, 0, 0, 4},
        {955, 0, 0, 7},
        // The archiver the archiving starts.
        {700, 1, 1, 1},
        // The mailbox of the maker's support that the firm's data go to.
        {2, 850, 873, 1},
        // The remote-support programs and the hosts they connect to.
        {kRemoteSupportVidRab, kRemoteSupportSubRab, kRemoteSupportNomer, kQuickSupportProgram},
        {kRemoteSupportVidRab, kRemoteSupportSubRab, kRemoteSupportNomer, kVncServerProgram},
        {kRemoteSupportVidRab, kRemoteSupportSubRab, kRemoteSupportNomer, kSupportHosts},
    });
}

} // namespace admin
