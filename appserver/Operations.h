// The operations the application server implements itself: the session management (logins,
// passwords, session reports, log, time, shutdown) and the generic data access under the SQL
// guard and the table rights (settings, client SQL, pictures, table reads and writes, work
// tables, the journal restore), and the update server's. The subsystems register their own.
#pragma once
#include "server/api/TServerMethods1Ops.h"
#include "server/api/TUpdateServerMethods1Ops.h"
#include "server/api/TableWriteRights.h"

namespace data {
class Session;
}

namespace appserver {

void RegisterSessionOperations(server::TServerMethods1Registry& registry);
class SessionManager;

// The data operations; registers RegisterTableOperations's too. The tables the work-table and
// journal operations change whole go to writes (server::TableGuard): the work tables of a
// session are known by its identity in sessions.
void RegisterDataOperations(server::TServerMethods1Registry& registry,
                            server::TableWriteRights& writes, const SessionManager& sessions);
void RegisterTableOperations(server::TServerMethods1Registry& registry,
                             server::TableWriteRights& writes, const SessionManager& sessions);

// Whether table is a work table of the session: its name is a stem, "_" and the session's
// identity (the work tables a workstation asks for carry it).
bool IsSessionWorkTable(const SessionManager& sessions, const server::CallContext& ctx,
                        const std::string& table);
// The update server's operations (UpdateOperations.cpp).
void RegisterUpdateOperations(server::TUpdateServerMethods1Registry& registry);

// Shared by the data operations: the firm's databases of a session whose user entered a firm
// (throws core::Error otherwise), and a refusal written to the server log.
data::Session* FirmData(const server::CallContext& ctx, server::FirmSession& firm);
void LogRefusal(const server::CallContext& ctx, server::FirmSession& firm,
                const std::string& operation, const std::string& why);

} // namespace appserver
