// The main window's service operations on the server: the purge of cancelling reversal pairs,
// the removal of a document from the turnovers, and the user's saved branch, folder and unit.
#include <cstdint>

#include "appserver/AppServer.h"
#include "appserver/TServerMethods1.h"
#include "ledger/StornoPurge.h"
#include "ledger/TurnoverRemoval.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"

namespace appserver {

namespace {

// Each operation here answers false when it cannot run, while a user without the administrator
// right gets an exception. The purge and removal calls go through MayService, which wants a
// logged-in session, an open firm and an administrator; saving the user's place wants just the
// first two. FirmData then gives the firm's data session, and the ledger functions search and
// remove.
constexpr int kZvenoChars = 20; // the field's size
constexpr const char* kNotAdmin = "Нямате права на администратор за тази операция!";

// Maps the number sent to the ledger's array: 1 is Daily, 0 is Archive. Another number gives false
// and leaves array as it was.
bool DocumentArrayOf(std::int32_t masiv, ledger::DocumentArray& array) {
    if (masiv != 0 && masiv != 1)
        return false;
    array = masiv == 1 ? ledger::DocumentArray::Daily : ledger::DocumentArray::Archive;
    return true;
}

// Both bounds are included: 1900 and 9999 pass, 1899 and 10000 do not.
bool SaneYear(std::int32_t year) {
    return year >= 1900 && year <= 9999;
}

} // namespace

// Refuses in two ways: a plain false for an unknown session, no login or no firm, and a logged
// event with an exception for a user who is no administrator.
bool TServerMethods1::MayService(const server::CallContext& ctx, const char* operation) {
    const auto s = server_.Sessions().Find(ctx.SessionId);
    if (!s || !s->LoggedIn || ctx.FirmId <= 0)
        return false;
    const auto me = server_.Store().FindUser(s->User.UserId);
    if (!me || !me->IsAdmin) {
        server_.LogEvent(*s, "ServiceRefused",
                         std::string(operation) + ": без права на администратор");
        throw core::Error(kNotAdmin);
    }
    return true;
}

bool TServerMethods1::StornoPurgeList(const server::CallContext& ctx, const std::int32_t& Godina,
                                      const std::int32_t& Masiv, data::Bytes& ResStream,
                                      std::int64_t& ResSize) {
    ResStream.clear();
    ResSize = 0;
    ledger::DocumentArray array{};
    // The tests stop at the first failure, so MayService, which may log and throw, runs only for
    // arguments already found valid.
    if (!DocumentArrayOf(Masiv, array) || !SaneYear(Godina) || !MayService(ctx, "StornoPurgeList"))
        return false;
    const auto db = FirmData(ctx);
    data::MemTable rows;
    // The fields are defined in the order in which AppendRecord lists its values below: three
    // integers, then five 64-bit numbers.
    for (const char* name : {"Godina", "Mesec", "NED"})
        rows.AddFieldDef(name, data::FieldType::Integer);
    for (const char* name : {"SAR1", "SAR2", "STAR1", "STAR2", "STC"})
        rows.AddFieldDef(name, data::FieldType::LargeInt);
    rows.CreateDataSet();
    for (const auto& r : ledger::FindStornoCandidates(*db, array, Godina))
        rows.AppendRecord(
            {r.Godina, r.Mesec, r.Ned, r.Arh.Sar1, r.Arh.Sar2, r.Star.Sar1, r.Star.Sar2, r.Stc});
    ResStream = data::SaveDataSetToBytes(rows);
    ResSize = static_cast<std::int64_t>(ResStream.size());
    return true;
}

// Searches the candidates again, so a pair listed earlier that is no longer one matches nothing
// and gives false. The record found, not the numbers sent, goes to the purge.
bool TServerMethods1::StornoPurgePair(const server::CallContext& ctx, const std::int32_t& Godina,
                                      const std::int32_t& Masiv, const std::int64_t& Sar1,
                                      const std::int64_t& Sar2) {
    ledger::DocumentArray array{};
    if (!DocumentArrayOf(Masiv, array) || !SaneYear(Godina) || !MayService(ctx, "StornoPurgePair"))
        return false;
    const auto db = FirmData(ctx);
    // Only a reversing document the purge itself would take, as the server finds it.
    for (const auto& r : ledger::FindStornoCandidates(*db, array, Godina))
        if (r.Arh == ledger::ArchiveNumbers{Sar1, Sar2})
            return ledger::PurgeStornoPair(*db, array, Godina, r);
    return false;
}

bool TServerMethods1::RemoveFromTurnovers(const server::CallContext& ctx, const std::int64_t& Sar1,
                                          const std::int64_t& Sar2) {
    if (!MayService(ctx, "RemoveFromTurnovers"))
        return false;
    const auto db = FirmData(ctx);
    const bool done = ledger::RemoveDocumentFromTurnovers(*db, {Sar1, Sar2});
    // Only a removal that took place is logged; numbers 12 and 345 are written as "12-345".
    if (done)
        if (const auto s = server_.Sessions().Find(ctx.SessionId))
            server_.LogEvent(*s, "RemoveFromTurnovers",
                             std::to_string(Sar1) + "-" + std::to_string(Sar2));
    return done;
}

bool TServerMethods1::SaveUserPlace(const server::CallContext& ctx, const std::int32_t& Klon,
                                    const std::int32_t& Papka, const std::string& Zveno) {
    const auto s = server_.Sessions().Find(ctx.SessionId);
    if (!s || !s->LoggedIn || ctx.FirmId <= 0)
        return false;
    const auto db = FirmData(ctx);
    if (!db->TableExists("DBSys", "ForExtendData"))
        return false;
    // NPotr is the conflict key: a user's first save inserts the row, later ones overwrite it.
    db->Db().Execute(
        "INSERT INTO DBSys.ForExtendData (NPotr, Klon, Papka, Zveno) "
        "VALUES (?, ?, ?, ?) ON CONFLICT (NPotr) DO UPDATE SET Klon = excluded.Klon, "
        "Papka = excluded.Papka, Zveno = excluded.Zveno",
        {std::to_string(s->User.UserId), Klon, Papka, core::Copy(Zveno, 1, kZvenoChars)});
    return true;
}

} // namespace appserver
