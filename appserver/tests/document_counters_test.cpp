// The counter tables of the sales documents as the server hands out their numbers, reached as a
// workstation reaches them.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <set>
#include <thread>

#include "admin/posting/PasswordHash.h"
#include "appserver/AppServer.h"
#include "appserver/tests/CardFixture.h"
#include "catalogs/posting/DocumentCounters.h"
#include "platform/data/Session.h"
#include "server/TServerMethods1Client.h"

using namespace appserver;

namespace document_counters_test {

using namespace appserver::testing;

class DocumentCountersTest : public CardFixture {
protected:
    void Exec(const std::string& sql) {
        server_->Firms().Open(kDemoFirmId)->Db().ExecuteScript(sql);
    }
    data::Value Value(const std::string& sql) {
        return server_->Firms().Open(kDemoFirmId)->Db().QueryValue(sql);
    }
};

TEST_F(DocumentCountersTest, CountersOfTheInvoiceTable) {
    Exec("UPDATE DBSys.NumFakt_Prod SET NUMFakt = 1233, NUM1 = 500, REs1 = '1236, 1237,x',"
         " REs2 = '501', LastDate1 = '2026-03-10';"
         "INSERT INTO DBSys.NumFakt_Prod (NUMFakt, NUM1) VALUES (9000, 7000);");
    auto w = Login("3001");
    const struct {
        int ActCnt;
        bool Res;
        const char* Sm;
        const char* Date;
        std::int64_t Expected;
    } cases[] = {
        {0, false, "", "10.03.2026", 1234},
        {0, false, "", "09.03.2026", -1},  // earlier than the last number's date
        {0, false, "", "", 1235},          // no date: no check
        {0, true, "", "2026-03-11", 1238}, // reserved 1236 and 1237 skipped
        {0, false, "", "10.03.2026", -1},  // the last date moved on
        {1, true, "", "01.01.2026", 502},  // counter 2 keeps its own date
        {0, false, "#1", "", 9001},        // the archive counter's row
        {1, false, "#1", "", 7001},
        {0, false, "#7", "11.03.2026", 1239}, // no such row: the first
        {0, false, "12", "", 1240},           // not an archive counter
    };
    for (const auto& c : cases)
        EXPECT_EQ(w->app->GetNumDoc("NumFakt_Prod", c.ActCnt, c.Res, c.Sm, c.Date), c.Expected)
            << c.ActCnt << " " << c.Sm << " " << c.Date;
    // The invoices' numbers are held for the session: only a save moves their counters on.
    EXPECT_EQ(Value("SELECT NUMFakt || ' ' || NUM1 || ' ' || LastDate1 FROM DBSys.NumFakt_Prod "
                    "ORDER BY rowid LIMIT 1")
                  .AsString(),
              "1233 500 2026-03-11");
    // The other tables, whatever the caller's spelling, count on their own.
    EXPECT_EQ(w->app->GetNumDoc("NumFakt_Proformi", 0, false, "", ""), 1);
    EXPECT_EQ(w->app->GetNumDoc("num_zaiavki", 0, false, "", ""), 1);
    EXPECT_EQ(w->app->GetNumDoc("Num_Zaiavki", 0, false, "", ""), 2);
    // Names without a table keep their named counter.
    EXPECT_EQ(w->app->GetNumDoc("Num_ProtEuroDost", 0, false, "", ""), 1);
}

TEST_F(DocumentCountersTest, RefusalsTakeNoNumber) {
    Exec("UPDATE DBSys.Num_Prot SET NUMFakt = 10, REs1 = '" + [] {
        std::string list;
        for (int n = 11; n <= 11 + catalogs::kMaxSkippedNumbers; ++n)
            list += std::to_string(n) + ",";
        return list;
    }() + "';");
    auto w = Login("3002");
    EXPECT_ANY_THROW(w->app->GetNumDoc("Num_Prot", 0, true, "", ""));
    EXPECT_ANY_THROW(w->app->GetNumDoc("Num_Prot", 2, false, "", ""));
    EXPECT_ANY_THROW(w->app->GetNumDoc("Num_Prot", 0, false, "", "31.02.2026"));
    EXPECT_ANY_THROW(w->app->GetNumDoc("Num_Prot", 0, false, "", "вчера"));
    EXPECT_ANY_THROW(w->app->GetNumDoc("", 0, false, "", ""));
    EXPECT_ANY_THROW(w->app->GetNumDoc(std::string(41, 'N'), 0, false, "", ""));
    EXPECT_EQ(Value("SELECT NUMFakt FROM DBSys.Num_Prot").AsLargeInt(), 10);
    // Without the reserved list the next number is given.
    EXPECT_EQ(w->app->GetNumDoc("Num_Prot", 0, false, "", ""), 11);
}

TEST_F(DocumentCountersTest, EmptyTableStartsAtOne) {
    Exec("DELETE FROM DBSys.num_oferti;");
    auto w = Login("3003");
    EXPECT_EQ(w->app->GetNumDoc("num_oferti", 1, false, "#3", ""), 1);
    EXPECT_EQ(w->app->GetNumDoc("num_oferti", 0, false, "", ""), 1);
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.num_oferti").AsLargeInt(), 1);
}

TEST_F(DocumentCountersTest, TwoWorkstationsAtOnceGetConsecutiveNumbers) {
    AddFirmUser(2, "втора", true);
    Exec("UPDATE DBSys.NumFakt_Prod SET NUMFakt = 100;");
    auto a = Login("3004");
    auto b = Login("3005", 2, "втора");
    constexpr int kEach = 30;
    const std::set<std::int64_t> all = TakenAtOnce(*a, *b, kEach, [](TServerMethods1Client& app) {
        return app.GetNumDoc("NumFakt_Prod", 0, false, "", "15.12.2026");
    });
    ASSERT_EQ(all.size(), 2u * kEach);
    EXPECT_EQ(*all.begin(), 101);
    EXPECT_EQ(*all.rbegin(), 100 + 2 * kEach);
}

TEST_F(DocumentCountersTest, RegisterNumbersAreFound) {
    Exec("INSERT INTO DBSys.F_PROD (NDoc, NCUST, WidDoc, ObSuma) VALUES ('0000000777', '15', 1, "
         "156);");
    auto w = Login("3006");
    EXPECT_TRUE(w->app->FindNumDocument("F_PROD", "0000000777", "", ""));
    EXPECT_TRUE(w->app->FindNumDocument("F_Prod", "0000000777", "FBDATA", ""));
    EXPECT_FALSE(w->app->FindNumDocument("F_PROD", "0000000778", "", ""));
}

// A number is drawn by the firm's writer in turn: while another call holds the writer, the draw
// waits in its queue (it never races it on a connection of its own) and then takes the number
// after what the holder wrote.
TEST_F(DocumentCountersTest, ANumberDrawWaitsInTheWritersQueue) {
    Exec("UPDATE DBSys.NumFakt_Prod SET NUMFakt = 100;"
         "INSERT INTO DBSys.DocCounters (Name, Alt, Sm, LastNum) VALUES ('NumC', 0, '', 7);");
    auto w = Login("3006");
    const struct {
        const char* HolderWrites;
        std::function<std::int64_t(TServerMethods1Client&)> Draw;
        std::int64_t Expected;
    } cases[] = {
        {"UPDATE DBSys.NumFakt_Prod SET NUMFakt = 200",
         [](TServerMethods1Client& app) { return app.GetNumDoc("NumFakt_Prod", 0, false, "", ""); },
         201},
        {"UPDATE DBSys.DocCounters SET LastNum = 50 WHERE Name = 'NumC'",
         [](TServerMethods1Client& app) { return app.GetConsecutiveNumDoc("NumC", false); }, 51},
    };
    for (const auto& c : cases) {
        std::atomic<bool> done{false};
        std::int64_t got = 0;
        std::thread draw;
        {
            auto writer = server_->Firms().OpenWriter(kDemoFirmId);
            draw = std::thread([&] {
                got = c.Draw(*w->app);
                done = true;
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            EXPECT_FALSE(done) << c.HolderWrites << ": the draw went around the writer";
            (**writer).Db().Execute(c.HolderWrites);
        }
        draw.join();
        EXPECT_EQ(got, c.Expected) << c.HolderWrites;
    }
}

} // namespace document_counters_test
