// Writes of the operations framed as guarded writes take the firm's writer in turn: while
// another call holds it they wait in its queue, and then work on what the holder wrote.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "appserver/tests/CardFixture.h"
#include "server/TServerMethods1Client.h"

using namespace appserver;

namespace writer_queue_test {

using namespace appserver::testing;

class WriterQueue : public CardFixture {};

TEST_F(WriterQueue, AGuardedWriteWaitsForTheHolderOfTheWriter) {
    auto w = Login("3101");
    std::atomic<bool> done{false};
    bool ok = false;
    std::string msg;
    std::thread call;
    {
        auto writer = server_->Firms().OpenWriter(kDemoFirmId);
        call = std::thread([&] {
            ok = w->app->AssetTaxDataDelete("ДА-7", msg);
            done = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_FALSE(done) << "the write went around the writer";
        (**writer).Db().Execute("INSERT INTO DBKart.DA_DanDanni (INV_N) VALUES ('ДА-7')");
    }
    call.join();
    EXPECT_TRUE(ok) << msg;
    EXPECT_EQ(server_->Firms()
                  .Open(kDemoFirmId)
                  ->Db()
                  .QueryValue("SELECT count(*) FROM DBKart.DA_DanDanni WHERE INV_N = 'ДА-7'")
                  .AsLargeInt(),
              0);
}

} // namespace writer_queue_test
