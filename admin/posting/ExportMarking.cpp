// The export marking of a saved document.
#include "admin/posting/ExportMarking.h"

#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Refusal.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/TServerMethods1Ops.h"

namespace admin {

// Puts the export mark on the head row of a saved document once the user's right to do so is
// checked. The registered operation takes the firm's writer, reads the switch and the user list
// through it, and logs and refuses unless the switch is on and the list names the user. The head
// is then looked for in the daily array and, if no row changed there, in the archive; a document
// found in neither is refused too.
bool ListedForExportMarking(const std::string& list, int user) {
    const std::string number = std::to_string(user);
    if (list.find(',') == std::string::npos)
        return core::Trim(list) == number;
    // Items are compared as text, so "5, 15" names users 5 and 15, but "7, 05" does not name user
    // 5.
    for (const std::string& item : core::Split(list, ','))
        if (core::Trim(item) == number)
            return true;
    return false;
}

bool WriteExportMark(data::Session& db, char array, const ExportMarkKey& k, std::int64_t mark,
                     int user) {
    for (const char* table : {"DbSysD.SYS_VD_D", "DbSysA.SYS_VD_A"}) {
        // Index 5 is the letter after "DbSys": 'D' in "DbSysD.SYS_VD_D", 'A' in "DbSysA.SYS_VD_A".
        // The test depends on that spelling of the aliases.
        if (array != 0 && table[5] != array)
            continue;
        db.Db().Execute(
            std::string("UPDATE ") + table +
                " SET ImpExpInd = ?, DataImpexp = ?, ImpExpUsr = ? WHERE Godina = ? "
                "AND Mesec = ? AND NED = ? AND SAR1 = ? AND SAR2 = ?",
            {mark, core::ToIsoDateTime(core::Now()), user, k.Year, k.Month, k.Ned, k.Sar1, k.Sar2});
        // Stops at the first array that holds the document, so the archive is left alone after a
        // daily row was marked.
        if (db.Db().Changes() > 0)
            return true;
    }
    return false;
}

namespace {

std::string Setting(data::Session& db, int vidRab, int subRab, int nomer, int kind) {
    const data::Value v = db.Db().QueryValue(
        "SELECT Nastr FROM DBSys.ASYS WHERE VidRab = ? AND SubRab = ? AND Nomer = ? AND "
        "VidNastr = ?",
        {vidRab, subRab, nomer, kind});
    return v.IsNull() ? std::string() : v.AsString();
}

bool MarkDocumentForExport(const server::CallContext& ctx, server::FirmSession& firm,
                           const std::int32_t& Year, const std::int32_t& Month,
                           const std::int32_t& Ned, const std::int64_t& Sar1,
                           const std::int64_t& Sar2) {
    const auto writer = firm.TakeWriter();
    data::Session& db = writer->Data();
    const std::string on = core::Trim(Setting(db, 4, 802, 900, 1));
    if (!core::SameText(on, "True") ||
        !ListedForExportMarking(Setting(db, 4, 802, 900, 2), ctx.UserId)) {
        firm.LogEvent("MarkDocumentForExport", "потребителят не маркира документи за експорт");
        throw core::RefusalError("Нямате право да маркирате документи за експорт!");
    }
    // The request carries only the document's key and not its array, hence 0 to try both.
    if (WriteExportMark(db, 0, {Year, Month, Ned, Sar1, Sar2}, -1, ctx.UserId))
        return true;
    throw core::RefusalError("Документът не е намерен!");
}

} // namespace

void RegisterExportMarking(server::TServerMethods1Registry& registry) {
    registry.Register<server::TServerMethods1Ops::MarkDocumentForExport>(&MarkDocumentForExport);
}

} // namespace admin
