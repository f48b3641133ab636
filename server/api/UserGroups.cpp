// The user group of a firm's user, from the user lists of the firm's settings.
#include "server/api/UserGroups.h"

#include <string>

#include "platform/core/Text.h"
#include "platform/data/Session.h"

namespace server {

std::int32_t UserArchiveCounter(data::Session& db, int userId) {
    if (!db.TableExists("DBSys", "ASYS"))
        return 0;
    const auto listed = [&](int vidNastr) {
        const data::Value v = db.Db().QueryValue(
            "SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 955 AND SubRab = 0 AND Nomer = 0 AND "
            "VidNastr = ?",
            {vidNastr});
        if (v.IsNull())
            return false;
        for (const auto& item : core::Split(v.AsString(), ','))
            if (core::Trim(item) == std::to_string(userId))
                return true;
        return false;
    };
    return listed(4) ? 1 : listed(7) ? 2 : 0;
}

} // namespace server
