// What an operation's handler reaches of the server for its call: the session firm's
// databases, the user's standing in that firm, the server's log and the state the session keeps.
// The application server implements it over its firm store, sessions and rights; a test server
// may derive its own (every member refuses or answers "no" unless overridden).
#pragma once
#include <memory>
#include <string>

#include "server/api/ServerUsers.h"
#include "server/api/TableGuard.h"

namespace data {
class Session;
}

namespace server {

class SessionState;

class FirmSession {
public:
    // Ends what a scope started when it is destroyed.
    class Scope {
    public:
        virtual ~Scope() = default;
    };

    // A connection of the firm's that is the holder's alone while it lives.
    class WriterConnection : public Scope {
    public:
        virtual data::Session& Data() = 0;
        // For a writer taken to share its commit: returns once what the holder wrote is
        // committed; throws core::Error when that commit failed.
        virtual void Commit() {}
    };

    virtual ~FirmSession() = default;

    // The databases of the session's firm, borrowed for the whole call. Throws core::Error
    // when the session has not entered a firm.
    virtual data::Session& Data();
    // The firm's writer connection for storing documents: calls that write take it in turn.
    // With shareCommit, what the holder writes may be committed together with the writes of the
    // holders after it; the holder then ends with WriterConnection::Commit(). Defaults to Data().
    virtual std::unique_ptr<WriterConnection> TakeWriter(bool shareCommit = false);
    // Whether the session's user has logged in, and whether the server marks them administrator.
    virtual bool LoggedIn();
    virtual bool IsAdmin();
    // Whether the user has the right of feature l1/l2/l3 in the firm (l1 = 0: every user).
    virtual bool HasRight(int l1, int l2, int l3);
    // The qualified name of Alias.Table when the user may write it; throws core::Error otherwise.
    virtual std::string WritableTable(const std::string& alias, const std::string& table);
    // Asked by every operation that creates, drops, empties, converts or rebuilds a whole table,
    // before it touches alias.table: throws core::Error naming the table unless the table's
    // owner registered it as one of the kind the operation changes (server::TableGuard). The
    // default refuses every table.
    virtual void CheckTableChange(const std::string& operation, TableKind kind,
                                  const std::string& alias, const std::string& table);
    // While the returned scope lives the session's firm is in maintenance: logins to it are
    // refused, the sessions in it go on. Throws core::Error when the firm is in maintenance
    // already. The default refuses.
    virtual std::unique_ptr<Scope> HoldFirmForMaintenance();
    // While the returned scope lives, statements prepared on Data() follow the server's read
    // policy for the user (password columns read as null, the rights table for administrators).
    virtual std::unique_ptr<Scope> GuardReads();
    // The folder the firm's catalogue import files are put in on the server.
    virtual std::string ImportDir();

    // A line of the server log, and an event of the session in the server's session journal.
    virtual void Log(const std::string& kind, const std::string& text);
    virtual void LogEvent(const std::string& event, const std::string& detail);

    // What the subsystems keep for the session between calls; dropped when the session ends.
    virtual SessionState& State();
    // Tells the firm's other workstations that an operation wrote the setting key (VidRab,
    // SubRab, Nomer, VidNastr), so that what they keep is read again. The default tells none.
    virtual void SettingWritten(int VidRab, int SubRab, int Nomer, int VidNastr);
    // The server's users (logins and their work in the session's firm), for the operations
    // that add and remove users. The default refuses every member.
    virtual ServerUsers& Users();
};

} // namespace server
