// The ledger's service operations on the server, for administrators: the purge of cancelling
// reversal pairs and the removal of a document from the turnovers.
#include <cstdint>

#include "ledger/posting/LedgerOperations.h"
#include "ledger/posting/StornoPurge.h"
#include "ledger/posting/TurnoverRemoval.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"

namespace ledger {

namespace {

// Three remote calls share one pattern: arguments are checked, MayService decides whether the
// caller may go on, and the work is handed to the purge and removal functions. The listing reads
// through the session's own data, while the two deleting calls first take the firm's writer and
// use its session for both searching and deleting. StornoPurgeList supplies the archive numbers
// that StornoPurgePair expects, but the pair is searched for again, so an outdated list cannot
// force a deletion. False means that nothing was done; a logged-in user without administrator
// rights gets an exception instead.
constexpr const char* kNotAdmin = "Нямате права на администратор за тази операция!";

// Maps 1 to the daily array and 0 to the archive. Any other number returns false and leaves
// `array` as it was, so the result must be tested before `array` is used.
bool DocumentArrayOf(std::int32_t masiv, DocumentArray& array) {
    if (masiv != 0 && masiv != 1)
        return false;
    array = masiv == 1 ? DocumentArray::Daily : DocumentArray::Archive;
    return true;
}

bool SaneYear(std::int32_t year) {
    return year >= 1900 && year <= 9999;
}

// Refuses in two ways: without a login or a positive firm number it quietly returns false, while a
// user who is not an administrator is logged and gets an error. The log entry has to come before
// the throw, which leaves the function.
bool MayService(const server::CallContext& ctx, server::FirmSession& firm, const char* operation) {
    if (!firm.LoggedIn() || ctx.FirmId <= 0)
        return false;
    if (!firm.IsAdmin()) {
        firm.LogEvent("ServiceRefused", std::string(operation) + ": без права на администратор");
        throw core::Error(kNotAdmin);
    }
    return true;
}

bool StornoPurgeList(const server::CallContext& ctx, server::FirmSession& firm,
                     const std::int32_t& Godina, const std::int32_t& Masiv, data::Bytes& ResStream,
                     std::int64_t& ResSize) {
    // Emptied before any check, so that a refused call hands back no bytes and size 0 rather than
    // what the caller's variables held.
    ResStream.clear();
    ResSize = 0;
    DocumentArray array{};
    // The arguments are tested before the rights, so a wrong array number or year returns false
    // without a log entry or an exception, whoever is calling.
    if (!DocumentArrayOf(Masiv, array) || !SaneYear(Godina) ||
        !MayService(ctx, firm, "StornoPurgeList"))
        return false;
    data::Session* const db = &firm.Data();
    data::MemTable rows;
    for (const char* name : {"Godina", "Mesec", "NED"})
        rows.AddFieldDef(name, data::FieldType::Integer);
    for (const char* name : {"SAR1", "SAR2", "STAR1", "STAR2", "STC"})
        rows.AddFieldDef(name, data::FieldType::LargeInt);
    rows.CreateDataSet();
    // The values stand in the order of the field definitions above; a field added or moved there
    // needs the same change here.
    for (const auto& r : FindStornoCandidates(*db, array, Godina))
        rows.AppendRecord(
            {r.Godina, r.Mesec, r.Ned, r.Arh.Sar1, r.Arh.Sar2, r.Star.Sar1, r.Star.Sar2, r.Stc});
    ResStream = data::SaveDataSetToBytes(rows);
    ResSize = static_cast<std::int64_t>(ResStream.size());
    return true;
}

// Sar1 and Sar2 name the reversing document, not the reversed one, whose numbers come from the
// candidate's Star.
bool StornoPurgePair(const server::CallContext& ctx, server::FirmSession& firm,
                     const std::int32_t& Godina, const std::int32_t& Masiv,
                     const std::int64_t& Sar1, const std::int64_t& Sar2) {
    DocumentArray array{};
    if (!DocumentArrayOf(Masiv, array) || !SaneYear(Godina) ||
        !MayService(ctx, firm, "StornoPurgePair"))
        return false;
    // On the firm's writer in its turn: a busy store waits in its queue.
    const auto writer = firm.TakeWriter();
    data::Session* const db = &writer->Data();
    // Only a reversing document the purge itself would take, as the server finds it.
    for (const auto& r : FindStornoCandidates(*db, array, Godina))
        if (r.Arh == ArchiveNumbers{Sar1, Sar2})
            return PurgeStornoPair(*db, array, Godina, r);
    return false;
}

bool RemoveFromTurnovers(const server::CallContext& ctx, server::FirmSession& firm,
                         const std::int64_t& Sar1, const std::int64_t& Sar2) {
    if (!MayService(ctx, firm, "RemoveFromTurnovers"))
        return false;
    // On the firm's writer in its turn: a busy store waits in its queue.
    const auto writer = firm.TakeWriter();
    data::Session* const db = &writer->Data();
    const bool done = RemoveDocumentFromTurnovers(*db, {Sar1, Sar2});
    // Written only after the removal has been committed; numbers 12 and 15 are logged as "12-15".
    // A document that was not found leaves no entry.
    if (done)
        firm.LogEvent("RemoveFromTurnovers", std::to_string(Sar1) + "-" + std::to_string(Sar2));
    return done;
}

} // namespace

void RegisterStornoOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    // The administrator check for these three sits in the handlers, through MayService, and not in
    // a rights argument here.
    registry.Register<op::StornoPurgeList>(&StornoPurgeList);
    registry.Register<op::StornoPurgePair>(&StornoPurgePair);
    registry.Register<op::RemoveFromTurnovers>(&RemoveFromTurnovers);
}

} // namespace ledger
