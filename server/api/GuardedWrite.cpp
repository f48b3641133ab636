// The frame of a write operation: right, one transaction, journal.
#include "server/api/GuardedWrite.h"

#include <exception>

#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"
#include "server/api/FirmSession.h"

namespace server {

bool GuardedWrite(FirmSession& firm, const char* name, bool allowed, const WriteRefusal& refusal,
                  std::string& Msg, const std::function<void(data::Session&)>& body) {
    Msg.clear();
    if (!allowed) {
        firm.LogEvent(std::string(name) + "Refused", refusal.Detail);
        Msg = refusal.Message;
        return false;
    }
    // On the firm's writer in turn: a busy store waits in its queue.
    const auto writer = firm.TakeWriter();
    data::Session& db = writer->Data();
    data::Transaction tx(db.Db(), data::Transaction::Mode::Immediate);
    try {
        body(db);
        tx.Commit();
    } catch (const std::exception& e) {
        tx.Rollback();
        firm.Log(name, e.what());
        Msg = data::UserErrorText(e);
        return false;
    }
    firm.LogEvent(name, "");
    return true;
}

} // namespace server
