// The session user's restrictions of warehouses and contragents.
#include "server/api/UserRestrictions.h"

#include <vector>

#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"

namespace server {

namespace {

// The ","-separated entries of the user's column; empty when the user has none. A user not
// logged in, or whose list names no entry, is refused everything through one entry no code
// matches.
std::vector<std::string> RestrictionList(const CallContext& ctx, data::Session& firm,
                                         const char* column) {
    if (ctx.UserId <= 0)
        return {std::string(1, '\0')};
    const data::Value v = firm.Db().QueryValue(
        std::string("SELECT ") + column + " FROM DBPelva.FiltUsrSkl WHERE UsrId = ?",
        {data::Value(static_cast<std::int64_t>(ctx.UserId))});
    std::vector<std::string> out;
    if (v.IsNull())
        return out;
    for (const std::string& part : core::Split(v.AsString(), ','))
        if (const std::string t = core::Trim(part); !t.empty())
            out.push_back(t);
    if (out.empty() && !core::Trim(v.AsString()).empty())
        return {std::string(1, '\0')};
    return out;
}

bool InRestrictionList(const std::vector<std::string>& list, const std::string& code) {
    const std::string c = core::Trim(code);
    if (list.empty())
        return true;
    if (c.empty())
        return false;
    for (const std::string& e : list)
        if (e == c)
            return true;
    return false;
}

} // namespace

bool WarehousePermitted(const CallContext& ctx, data::Session& firm, const std::string& warehouse) {
    return InRestrictionList(RestrictionList(ctx, firm, "SKL"), warehouse);
}

bool ContragentPermitted(const CallContext& ctx, data::Session& firm, const std::string& code) {
    const std::vector<std::string> groups = RestrictionList(ctx, firm, "CustGroups");
    if (groups.empty())
        return true;
    if (core::Trim(code).empty())
        return false;
    const data::Value g = firm.Db().QueryValue("SELECT Grupa FROM DBKart.Klienty WHERE Id = ?",
                                               {data::Value(core::Trim(code))});
    return !g.IsNull() && InRestrictionList(groups, g.AsString());
}

} // namespace server
