// Writes take the firm's writer in turn (the guarded writes, the card writes, the batch cards,
// the logo, the month posting's removal, the user's place): while another call holds it they
// wait in its queue, and then work on what the holder wrote.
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

// Proves for six writes that a call made while another holder has the firm's writer neither
// finishes early nor works on old data. For each case the test takes the writer, starts the write
// on a second thread, watches it stay unfinished, changes the database as the holder and lets the
// writer go. The write's result is then compared with a value that depends on the holder's change.
// Cases run in turn on one server and one login.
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
    // HolderWrites prepares what the write works on: card M7-1 can get the text "Модел" only from
    // row M7, which the holder adds while the call is already waiting.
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
             // The key is one byte of value 18, the text 300 and a closing NUL. The NUL is added
             // as a char because a string literal would be cut at it.
             return app.PostFieldsToTable("DBKart", "Klienty",
                                          std::string(1, char(18)) + "300" + '\0', "Text_Text",
                                          "Гама ЕООД", false, ";");
         },
         "SELECT Text_Text FROM DBKart.Klienty WHERE Id = '300'", "Гама ЕООД"},
        {"batch card", "INSERT INTO DBKart.Mat (Id, Text_Text) VALUES ('M7', 'Модел')",
         [](TServerMethods1Client& app) {
             std::string np;
             return app.CreateNewPartida("M7-1", "M7", false, false, np, "", "", "", "", "", "", "",
                                         "", "", false, "", "", "");
         },
         "SELECT Text_Text FROM DBKart.Mat WHERE Id = 'M7-1'", "Модел"},
        {"logo", "INSERT INTO DBSys.Logo (ID, Pic) VALUES (5, x'00')",
         [](TServerMethods1Client& app) {
             const data::Bytes pic = {0xff, 0xd8};
             std::unique_ptr<data::Stream> in = std::make_unique<data::MemoryStream>(pic);
             return app.SetLogo(5, in, static_cast<std::int64_t>(pic.size()));
         },
         "SELECT hex(Pic) FROM DBSys.Logo WHERE ID = 5", "FFD8"},
        {"month posting removal",
         "INSERT INTO DBSys.MesO (Godina, Mesec, NInf, NStat) VALUES (2012, 5, 7, 1)",
         [](TServerMethods1Client& app) { return app.DeleteMonthPosting(2012, 5, "7"); },
         "SELECT count(*) FROM DBSys.MesO WHERE Godina = 2012 AND Mesec = 5", "0"},
        {"user's place", "DELETE FROM DBSys.ForExtendData",
         [](TServerMethods1Client& app) { return app.SaveUserPlace(1, 2, "Z1"); },
         "SELECT Zveno FROM DBSys.ForExtendData WHERE NPotr = '1'", "Z1"},
    };
    for (const auto& c : cases) {
        // Atomic because it is read while the call may still be running; ok is plain, being read
        // only after the join.
        std::atomic<bool> done{false};
        bool ok = false;
        // Declared outside the block so that the writer is released before the join. Joining while
        // holding it would wait for ever.
        std::thread call;
        {
            auto writer = server_->Firms().OpenWriter(kDemoFirmId);
            call = std::thread([&] {
                ok = c.Write(*w->app);
                done = true;
            });
            // Time for a write that does not queue to finish and set done.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            EXPECT_FALSE(done) << c.Name << ": the write went around the writer";
            // An exception leaving the block here would destroy a joinable thread and end the
            // whole test program, so it is caught and reported instead.
            EXPECT_NO_THROW((**writer).Db().Execute(c.HolderWrites)) << c.Name;
        }
        call.join();
        EXPECT_TRUE(ok) << c.Name;
        EXPECT_EQ(Text(c.Check), c.Expected) << c.Name;
    }
}

} // namespace writer_queue_test
