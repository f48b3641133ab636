// The fixture of the posting tests of warehouse documents: a document saved through SOBRA from its
// screen rows, run once per mode, and what the firm holds afterwards.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/PostingMoves.h"
#include "testing/SavedDocuments.h"

namespace warehouse {

class WarehousePostingTest : public testkit::BothModes {
protected:
    // The rows saved as a document of type `ned`, as testkit::SaveThroughSobra.
    bool SaveRows(int ned, const std::vector<testkit::ScreenRow>& rows, std::int64_t& sar1,
                  std::int64_t& sar2, std::string* why = nullptr) {
        return testkit::SaveThroughSobra(Ws().Proxy(), ned, testkit::DocumentStream(rows), sar1,
                                         sar2, why);
    }
    std::unique_ptr<data::Session> Firm() { return Server().OpenFirm(); }
    // "Dt path Kt path amount xDt/xKt", in order.
    std::vector<std::string> Postings(std::int64_t sar1) {
        return testkit::PostingMoves(testkit::StoredPostings(*Firm(), sar1));
    }
    std::int64_t Count(const std::string& sql) { return Firm()->Db().QueryValue(sql).AsLargeInt(); }
    double Number(const std::string& sql) { return Firm()->Db().QueryValue(sql).AsFloat(); }
    std::string Text(const std::string& sql) { return Firm()->Db().QueryValue(sql).AsString(); }
};

} // namespace warehouse
