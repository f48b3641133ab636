// The session user's restrictions of the firm's catalogues (table FiltUsrSkl of DBPelva, one row
// per user): the permitted warehouses and the permitted groups of contragents. An empty list or
// no row means no restriction. Also the journal of entered documents' restrictions (settings
// 5.50.555/100-102). Every operation that reads or builds by a warehouse or a
// contragent the user chose asks here, so that skipping a workstation's dialog opens nothing.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace data {
class Session;
}

namespace server {

struct CallContext;

// Whether the user may work with the warehouse. An empty code is permitted only to a user
// without a list of warehouses.
bool WarehousePermitted(const CallContext& ctx, data::Session& firm, const std::string& warehouse);

// Whether the user may work with the contragent: its group (Klienty.Grupa) is in the user's list
// of groups. An empty code is permitted only to a user without a list.
bool ContragentPermitted(const CallContext& ctx, data::Session& firm, const std::string& code);

// Whether the user's export of entered documents is limited to documents 610: the list of users
// 5.50.555/100 names him. A user not logged in is limited.
bool ExportRestrictedTo610(const CallContext& ctx, data::Session& firm);

// The users whose documents the user sees: none (every user's) unless the personal mode
// 5.50.555/101 is on and the list 5.50.555/102 does not name him; then the user himself and the
// users of his filter row's VisibleUsers, in that order, each once. Nobody for a user not
// logged in.
std::optional<std::vector<int>> VisibleUsers(const CallContext& ctx, data::Session& firm);

} // namespace server
