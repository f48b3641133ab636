// The workstation's local data session, shared by the settings and the catalogue lookups that
// read it in local mode.
#pragma once

namespace data {
class Session;
}

namespace common {

// The local data (aliases DBSys, DBKart...); nullptr removes it. Not owned: the caller keeps it
// alive while it is set.
void SetLocalSession(data::Session* session);
// The session last set; nullptr when none.
data::Session* LocalSession();

} // namespace common
