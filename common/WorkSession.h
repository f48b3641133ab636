// The workstation's own work session: the private Temp tables of this workstation (work tables
// of lists, reports and imports). The firm's tables are never here; they are reached through
// the application server.
#pragma once

namespace data {
class Session;
}

namespace common {

// Made on first use over a private folder under the temp root, removed when the program ends.
data::Session& WorkSession();

} // namespace common
