// A firm's store that has no room left, as a full disk leaves it: while the object lives no file
// of the firm can grow on its writer, the connection every write goes through (SQLite's page
// limit at each file's size). Room comes back when it is destroyed or Free() is called.
#pragma once
#include <cstdint>
#include <string>

#include "appserver/AppServer.h"
#include "appserver/FirmStore.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "testing/TestServer.h"

namespace testkit {

class FullStore {
public:
    explicit FullStore(TestServer& server, int firmId = appserver::kDemoFirmId)
        : server_(server), firmId_(firmId) {
        Limit(true);
    }
    FullStore(const FullStore&) = delete;
    FullStore& operator=(const FullStore&) = delete;
    ~FullStore() { Free(); }

    void Free() {
        if (full_)
            Limit(false);
    }

private:
    void Limit(bool full) {
        auto w = server_.Server().Firms().OpenWriter(firmId_);
        auto& db = (**w).Db();
        for (const auto& schema : db.Schemas()) {
            if (schema == "temp")
                continue;
            const std::string q = data::QuoteIdentifier(schema);
            const std::int64_t pages =
                full ? db.QueryValue("PRAGMA " + q + ".page_count").AsLargeInt() : 1073741823;
            db.QueryValue("PRAGMA " + q + ".max_page_count = " + std::to_string(pages));
        }
        full_ = full;
    }

    TestServer& server_;
    int firmId_;
    bool full_ = false;
};

} // namespace testkit
