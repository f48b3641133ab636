// A write of an operation's handler in one transaction on the firm's writer: the writer taken
// in the call's turn (a busy store waits in its queue), an immediate transaction open on it,
// rolled back unless committed.
#pragma once
#include <memory>
#include <optional>

#include "platform/data/Database.h"
#include "server/api/FirmSession.h"

namespace server {

class WriterTransaction {
public:
    explicit WriterTransaction(FirmSession& firm);
    WriterTransaction(const WriterTransaction&) = delete;
    WriterTransaction& operator=(const WriterTransaction&) = delete;
    ~WriterTransaction();

    data::Session& Data() const { return writer_->Data(); }
    data::Database& Db() const;
    void Commit();
    void Rollback();

private:
    std::unique_ptr<FirmSession::WriterConnection> writer_;
    std::optional<data::Transaction> tx_;
};

} // namespace server
