// The refusing defaults of the firm session.
#include "server/api/FirmSession.h"

#include "platform/core/Error.h"

namespace server {

data::Session& FirmSession::Data() {
    throw core::Error("Няма избрана фирма");
}

namespace {

class BorrowedWriter : public FirmSession::WriterConnection {
public:
    explicit BorrowedWriter(data::Session& db) : db_(db) {}
    data::Session& Data() override { return db_; }

private:
    data::Session& db_;
};

} // namespace

std::unique_ptr<FirmSession::WriterConnection> FirmSession::TakeWriter(bool /*shareCommit*/) {
    return std::make_unique<BorrowedWriter>(Data());
}

bool FirmSession::LoggedIn() {
    return false;
}

bool FirmSession::IsAdmin() {
    return false;
}

bool FirmSession::HasRight(int, int, int) {
    return false;
}

std::string FirmSession::WritableTable(const std::string& alias, const std::string& table) {
    throw core::Error("Нямате право да променяте " + alias + "." + table);
}

void FirmSession::CheckTableChange(const std::string& operation, TableKind kind,
                                   const std::string& alias, const std::string& table) {
    throw core::Error(TableChangeRefusal(operation, kind, alias, table));
}

std::unique_ptr<FirmSession::Scope> FirmSession::HoldFirmForMaintenance() {
    throw core::Error("Сървърът не поддържа поддръжка на данните на фирмата");
}

std::unique_ptr<FirmSession::Scope> FirmSession::GuardReads() {
    throw core::Error("Сървърът не поддържа четене на таблици");
}

std::string FirmSession::ImportDir() {
    throw core::Error("Сървърът няма папка за импорт");
}

void FirmSession::Log(const std::string&, const std::string&) {}

void FirmSession::LogEvent(const std::string&, const std::string&) {}

void FirmSession::SettingWritten(int, int, int, int) {}

ServerUsers& FirmSession::Users() {
    static ServerUsers refusing;
    return refusing;
}

SessionState& FirmSession::State() {
    throw core::Error("Сървърът не пази състояние на сесията");
}

} // namespace server
