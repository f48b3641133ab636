// The session user's restrictions of warehouses and contragents.
#include "server/api/UserRestrictions.h"

#include <vector>

#include "platform/core/Format.h"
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
    // Return before the query, so a user number of 0 or less never reaches the table. The list
    // must not be empty here, because InRestrictionList reads an empty list as no restriction.
    if (ctx.UserId <= 0)
        return {std::string(1, '\0')};
    // The column name is joined into the text because a bound parameter can stand only for a
    // value. The callers pass the literals "SKL" and "CustGroups".
    const data::Value v = firm.Db().QueryValue(
        std::string("SELECT ") + column + " FROM DBPelva.FiltUsrSkl WHERE UsrId = ?",
        {data::Value(static_cast<std::int64_t>(ctx.UserId))});
    std::vector<std::string> out;
    if (v.IsNull())
        return out;
    for (const std::string& part : core::Split(v.AsString(), ','))
        if (const std::string t = core::Trim(part); !t.empty())
            out.push_back(t);
    // A column of " , ," has text but yields no entry, so it refuses everything, while a blank or
    // null column leaves the list empty and the user unrestricted.
    if (out.empty() && !core::Trim(v.AsString()).empty())
        return {std::string(1, '\0')};
    return out;
}

// The order of the two emptiness tests matters: a user without a list passes even with an empty
// code, and only a restricted user is refused for one. Entries arrive already trimmed from
// RestrictionList, so only the code is trimmed here.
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

std::string Setting(data::Session& firm, int vidNastr) {
    const data::Value v = firm.Db().QueryValue(
        "SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 5 AND SubRab = 50 AND Nomer = 555 AND "
        "VidNastr = ?",
        {data::Value(static_cast<std::int64_t>(vidNastr))});
    return v.IsNull() ? std::string() : core::Trim(v.AsString());
}

// "True" in any case or a number other than 0, as the settings' check boxes store it.
bool SettingOn(data::Session& firm, int vidNastr) {
    // Setting turns null into an empty text. "true" and "-1" switch the setting on, "0" and a word
    // such as "Yes" leave it off.
    const std::string t = Setting(firm, vidNastr);
    if (core::SameText(t, "True"))
        return true;
    const auto n = core::TryStrToInt64(t);
    return n && *n != 0;
}

// The user numbers of a ","-separated list; entries that are no number are passed over.
std::vector<int> UserNumbers(const std::string& list) {
    std::vector<int> out;
    for (const std::string& part : core::Split(list, ','))
        if (const auto n = core::TryStrToInt(core::Trim(part)))
            out.push_back(*n);
    return out;
}

bool Lists(const std::vector<int>& users, int user) {
    for (int u : users)
        if (u == user)
            return true;
    return false;
}

} // namespace

bool WarehousePermitted(const CallContext& ctx, data::Session& firm, const std::string& warehouse) {
    return InRestrictionList(RestrictionList(ctx, firm, "SKL"), warehouse);
}

bool ContragentPermitted(const CallContext& ctx, data::Session& firm, const std::string& code) {
    const std::vector<std::string> groups = RestrictionList(ctx, firm, "CustGroups");
    // Without a list the client is not looked up, so even a code absent from Klienty is permitted.
    if (groups.empty())
        return true;
    if (core::Trim(code).empty())
        return false;
    const data::Value g = firm.Db().QueryValue("SELECT Grupa FROM DBKart.Klienty WHERE Id = ?",
                                               {data::Value(core::Trim(code))});
    // For a restricted user a null group refuses, as does a blank one, through the empty-code test
    // of InRestrictionList.
    return !g.IsNull() && InRestrictionList(groups, g.AsString());
}

} // namespace server

namespace server {

bool ExportRestrictedTo610(const CallContext& ctx, data::Session& firm) {
    return ctx.UserId <= 0 || Lists(UserNumbers(Setting(firm, 100)), ctx.UserId);
}

std::optional<std::vector<int>> VisibleUsers(const CallContext& ctx, data::Session& firm) {
    // An empty vector means nobody, while nullopt below means everybody, so a caller must tell the
    // two apart.
    if (ctx.UserId <= 0)
        return std::vector<int>{};
    if (!SettingOn(firm, 101) || Lists(UserNumbers(Setting(firm, 102)), ctx.UserId))
        return std::nullopt;
    // The braces make a one-element list holding the user's own number. For user 7 and a column
    // "9, 7,x,9" the result is 7, 9: "x" is no number, and 7 and the second 9 are already listed.
    std::vector<int> users{ctx.UserId};
    const data::Value v =
        firm.Db().QueryValue("SELECT VisibleUsers FROM DBPelva.FiltUsrSkl WHERE UsrId = ?",
                             {data::Value(static_cast<std::int64_t>(ctx.UserId))});
    if (!v.IsNull())
        for (int u : UserNumbers(v.AsString()))
            if (!Lists(users, u))
                users.push_back(u);
    return users;
}

} // namespace server
