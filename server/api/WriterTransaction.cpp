// One transaction on the firm's writer.
#include "server/api/WriterTransaction.h"

#include "platform/data/Session.h"

namespace server {

WriterTransaction::WriterTransaction(FirmSession& firm) : writer_(firm.TakeWriter()) {
    tx_.emplace(writer_->Data().Db(), data::Transaction::Mode::Immediate);
}

// The transaction ends (rolled back unless committed) before the writer is given back.
WriterTransaction::~WriterTransaction() {
    tx_.reset();
}

data::Database& WriterTransaction::Db() const {
    return writer_->Data().Db();
}

void WriterTransaction::Commit() {
    tx_->Commit();
}

void WriterTransaction::Rollback() {
    tx_->Rollback();
}

} // namespace server
