// The session user's restrictions of the firm's catalogues (table FiltUsrSkl of DBPelva, one row
// per user): the permitted warehouses and the permitted groups of contragents. An empty list or
// no row means no restriction. Every operation that reads or builds by a warehouse or a
// contragent the user chose asks here, so that skipping a workstation's dialog opens nothing.
#pragma once
#include <string>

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

} // namespace server
