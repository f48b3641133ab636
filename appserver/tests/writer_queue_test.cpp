// Writes take the firm's writer in turn (the guarded writes, the card writes): while another
// call holds it they wait in its queue, and then work on what the holder wrote.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "appserver/tests/CardFixture.h"
#include "server/TServerMethods1Client.h"

using namespace appserver;

namespace writer_queue_test {

using namespace appserver::testing;

class WriterQueue : public CardFixture {
protected:
    std::string Text(const std::string& sql) {
        return server_->Firms().Open(kDemoFirmId)->Db().QueryValue(sql).AsString();
    }
};

// Each write is called while another call holds the writer and writes `holderWrites`; the write
// must wait for it and then find what it wrote.
TEST_F(WriterQueue, WritesWaitForTheHolderOfTheWriter) {
    auto w = Login("3101");
    const struct {
        const char* Name;
        const char* HolderWrites;
        std::function<bool(TServerMethods1Client&)> Write;
        const char* Check;
        const char* Expected;
    } cases[] = {
        {"guarded write", "INSERT INTO DBKart.DA_DanDanni (INV_N) VALUES ('ДА-7')",
         [](TServerMethods1Client& app) {
             std::string msg;
             return app.AssetTaxDataDelete("ДА-7", msg);
         },
         "SELECT count(*) FROM DBKart.DA_DanDanni WHERE INV_N = 'ДА-7'", "0"},
        {"card field", "INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('300', 'Гама')",
         [](TServerMethods1Client& app) {
             return app.PostFieldsToTable("DBKart", "Klienty",
                                          std::string(1, char(18)) + "300" + '\0', "Text_Text",
                                          "Гама ЕООД", false, ";");
         },
         "SELECT Text_Text FROM DBKart.Klienty WHERE Id = '300'", "Гама ЕООД"},
    };
    for (const auto& c : cases) {
        std::atomic<bool> done{false};
        bool ok = false;
        std::thread call;
        {
            auto writer = server_->Firms().OpenWriter(kDemoFirmId);
            call = std::thread([&] {
                ok = c.Write(*w->app);
                done = true;
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            EXPECT_FALSE(done) << c.Name << ": the write went around the writer";
            (**writer).Db().Execute(c.HolderWrites);
        }
        call.join();
        EXPECT_TRUE(ok) << c.Name;
        EXPECT_EQ(Text(c.Check), c.Expected) << c.Name;
    }
}

} // namespace writer_queue_test
