// What the server reads is what the firm's files hold now: rows written by another session, by
// the firm's writer connection or by another connection to the files reach the next call. A
// call's own transaction keeps its snapshot only while the call holds the connection.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StreamLoaders.h"
#include "server/TServerMethods1Client.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

using namespace appserver;

namespace fresh_reads_test {

constexpr const char* kName = "SELECT Text_text FROM DBKart.Banks WHERE ID = '1'";

class FreshReadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        srv_ = std::make_unique<testkit::TestServer>("fresh-reads");
        srv_->FirmExec("INSERT OR REPLACE INTO DBKart.Banks (ID, Text_text) VALUES"
                       " ('1', 'Първа банка')");
    }

    // The name as a workstation reads it through the server's client SQL.
    static std::string NameSeenBy(testkit::Workstation& ws) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        EXPECT_TRUE(ws.Proxy().GetSQLResultTb(kName, stream, size, idx, 1));
        std::unique_ptr<data::MemTable> t;
        EXPECT_TRUE(data::StreamToMemTable(stream, t, size, true));
        if (!t || t->IsEmpty())
            return "";
        t->First();
        return t->FieldByName("Text_text").AsString();
    }
    static std::string NameOn(data::Session& s) { return s.Db().QueryValue(kName).AsString(); }

    // A write from outside the server: a connection of its own to the firm's files, apart from
    // the server's pools.
    void OutsideRename(const std::string& name) {
        data::Session outside(srv_->Server().Firms().FirmDir(kDemoFirmId));
        outside.Db().Execute("UPDATE DBKart.Banks SET Text_text = ? WHERE ID = '1'", {name});
    }

    std::unique_ptr<testkit::TestServer> srv_;
};

TEST_F(FreshReadsTest, EverySessionSeesAnOutsideWriteAtItsNextCall) {
    srv_->AddUser(2, "Втори", "втора парола");
    testkit::Workstation a(*srv_, testkit::Mode::Server);
    testkit::Workstation b(*srv_, testkit::Mode::Server, {2, "втора парола"});
    EXPECT_EQ(NameSeenBy(a), "Първа банка");
    EXPECT_EQ(NameSeenBy(b), "Първа банка");
    OutsideRename("Нова банка");
    EXPECT_EQ(NameSeenBy(a), "Нова банка");
    EXPECT_EQ(NameSeenBy(b), "Нова банка");
    // A setting one session writes is what the other reads next.
    a.Proxy().SetNastrX(1, 703, 789, 3013, "Сметка 501");
    EXPECT_EQ(b.Proxy().GetNastrX(1, 703, 789, 3013), "Сметка 501");
}

TEST_F(FreshReadsTest, PooledConnectionsKeepNoSnapshotBetweenCalls) {
    auto& firms = srv_->Server().Firms();
    data::Session* pooled = nullptr;
    {
        auto w = firms.OpenWriter(kDemoFirmId);
        EXPECT_EQ(NameOn(**w), "Първа банка");
    }
    {
        auto r = firms.Open(kDemoFirmId);
        pooled = r.get();
        EXPECT_EQ(NameOn(*r), "Първа банка");
    }
    OutsideRename("Втора");
    {
        auto r = firms.Open(kDemoFirmId);
        ASSERT_EQ(r.get(), pooled); // the same connection, given back after its read
        EXPECT_EQ(NameOn(*r), "Втора");
    }
    {
        auto w = firms.OpenWriter(kDemoFirmId);
        EXPECT_EQ(NameOn(**w), "Втора");
        (**w).Db().Execute("UPDATE DBKart.Banks SET Text_text = 'Трета' WHERE ID = '1'");
    }
    EXPECT_EQ(NameOn(*firms.Open(kDemoFirmId)), "Трета");
    data::Session outside(firms.FirmDir(kDemoFirmId));
    EXPECT_EQ(NameOn(outside), "Трета");
}

TEST_F(FreshReadsTest, ACallsTransactionKeepsItsSnapshotOnlyWhileItHoldsTheConnection) {
    auto& firms = srv_->Server().Firms();
    auto longCall = firms.Open(kDemoFirmId);
    data::Session* held = longCall.get();
    longCall->Db().ExecuteScript("BEGIN");
    EXPECT_EQ(NameOn(*longCall), "Първа банка");
    OutsideRename("Нова банка");
    EXPECT_EQ(NameOn(*longCall), "Първа банка"); // one state for the whole call
    EXPECT_EQ(NameOn(*firms.Open(kDemoFirmId)), "Нова банка");
    // The call ends with its transaction open: the pool ends it before the next call.
    longCall.reset();
    auto next = firms.Open(kDemoFirmId);
    ASSERT_EQ(next.get(), held);
    EXPECT_FALSE(next->Db().InTransaction());
    EXPECT_EQ(NameOn(*next), "Нова банка");
}

} // namespace fresh_reads_test
