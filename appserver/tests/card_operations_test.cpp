// Card arrays, number-to-name lookups and document counters, reached as a workstation reaches
// them: the server in-process on 127.0.0.1 (port 0), the generated proxy, a firm login.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <set>
#include <thread>

#include "admin/posting/PasswordHash.h"
#include "appserver/AppServer.h"
#include "appserver/tests/CardFixture.h"
#include "platform/core/Paths.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StreamLoaders.h"
#include "platform/net/RpcClient.h"
#include "server/TServerMethods1Client.h"

using namespace appserver;

namespace card_operations_test {

using namespace appserver::testing;

// Drives the card and counter calls through a logged-in workstation: Login gives a client whose
// app is the proxy, and the checks compare both the returned value and the out-parameters. An
// array is opened first and then addressed by its number until it is freed, so the order of calls
// within a test matters. Composite keys travel as one string, built by Key from pairs of a type
// tag and the value's text.
class CardServerTest : public CardFixture {};

TEST_F(CardServerTest, NoToNameOfExistingAndMissingCustomer) {
    auto w = Login("2001");
    // The preset text shows that the lookup writes res itself; a miss empties it instead of
    // leaving "stale".
    std::string res = "stale";
    EXPECT_TRUE(w->app->NoToName("FBDATA", "Klienty", "Text_Text", "100", res));
    EXPECT_EQ(res, "Алфа ООД");
    // Both aliases reach the customers, and the table name is matched without regard to case.
    // Several fields come back joined by a zero byte.
    EXPECT_TRUE(w->app->NoToName("DBKart", "KLIENTY", "Text_Text,Grupa", "200", res));
    EXPECT_EQ(res, std::string("Бета АД") + '\0' + "4");
    res = "stale";
    EXPECT_FALSE(w->app->NoToName("FBDATA", "Klienty", "Text_Text", "999", res));
    EXPECT_EQ(res, "");
    // Names from the workstation are checked, never spliced.
    EXPECT_ANY_THROW(w->app->NoToName("FBDATA", "Klienty", "Text_Text FROM Klienty--", "1", res));
    EXPECT_ANY_THROW(w->app->NoToName("FBDATA", "Klienty; DROP TABLE x", "Id", "1", res));
    EXPECT_ANY_THROW(w->app->NoToName("Temp", "Klienty", "Id", "1", res));
}

TEST_F(CardServerTest, FindKeyExactAndNearestOnThreeFields) {
    auto w = Login("2002");
    const int id = w->app->RemKartArray_OpenKart("DBSys", "DocCounters", false);
    ASSERT_GE(id, 1);
    ASSERT_LE(id, 89999);
    // count says how many leading parts of the key are compared; lastNum is the LastNum expected
    // in res, empty when nothing is found.
    struct Case {
        std::string key;
        int count;
        bool nearest;
        bool found;
        std::string lastNum;
    };
    // Rows are ordered by Name, Alt and Sm. NumA/0 has no 453, so the exact search fails, while
    // the nearest one moves up to 501 and returns its 32.
    const std::vector<Case> cases = {
        {Key({{17, "NumA"}, {0, "0"}, {17, "501"}}), 3, false, true, "32"},
        {Key({{17, "NumA"}, {0, "0"}, {17, "453"}}), 3, false, false, ""},
        {Key({{17, "NumA"}, {0, "0"}, {17, "453"}}), 3, true, true, "32"}, // next row
        {Key({{17, "NumA"}, {0, "0"}, {17, "999"}}), 3, true, true, "40"}, // next series
        {Key({{17, "NumA"}, {0, "1"}}), 2, false, true, "40"},             // partial key
        {Key({{17, "Z"}, {0, "9"}, {17, "999"}}), 3, true, true, "70"},    // after all: last row
    };
    for (const auto& c : cases) {
        std::string res = "stale";
        EXPECT_EQ(w->app->RemKartArray_FindKey(id, c.key, c.count, "LastNum", res, c.nearest),
                  c.found)
            << c.lastNum;
        EXPECT_EQ(res, c.lastNum);
    }
    // Locate by other fields, and a window of rows from a key.
    std::string res;
    EXPECT_TRUE(w->app->RemKartArray_Locate(id, "Name;Sm", Key({{17, "NumB"}, {17, "411"}}),
                                            "LastNum", res));
    EXPECT_EQ(res, "70");
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 100;
    // The window starts one row before the found one (-1) and holds three: with the key at 501 the
    // first row is 411.
    ASSERT_TRUE(w->app->RemKartArray_FindKeyRCDS(id, 3, Key({{17, "NumA"}, {0, "0"}, {17, "501"}}),
                                                 stream, size, idx, -1, 3));
    std::unique_ptr<data::MemTable> rows;
    ASSERT_TRUE(data::StreamToMemTable(stream, rows, size, true));
    ASSERT_EQ(rows->RecordCount(), 3);
    rows->First();
    EXPECT_EQ(rows->FieldByName("Sm").AsString(), "411"); // the row before the key first
    EXPECT_EQ(rows->FieldByName("Alt").AsInteger(), 0);
    // The direct lookup by typed key.
    EXPECT_TRUE(w->app->RemNoToNameV("DBSys", "DocCounters", "LastNum,Sm",
                                     Key({{17, "NumA"}, {0, "1"}, {17, "411"}}), res));
    // Joined from pieces because in a single literal \0 followed by 411 would be read as the octal
    // escape \041 and a 1.
    EXPECT_EQ(res, std::string("40") + '\0' + "411");
}

TEST_F(CardServerTest, ArrayIdsAndClosedArrays) {
    auto w = Login("2003");
    const int p = w->app->RemKartArray_OpenKart("FBDATA", "Klienty", false);
    EXPECT_GE(p, 1);
    EXPECT_LE(p, 11);
    // With true a separate array is opened, numbered from 12 up; the false form stays within 1 to
    // 11.
    const int r = w->app->RemKartArray_OpenKart("FBDATA", "Klienty", true);
    EXPECT_GE(r, 12);
    EXPECT_LE(r, 89999);
    std::string res;
    EXPECT_TRUE(w->app->RemKartArray_CloseKart(r));
    // A closed array keeps its number, but searching it throws until Open_Kart reopens it. Freeing
    // gives the number up, so a second free returns false.
    EXPECT_ANY_THROW(w->app->RemKartArray_FindKey(r, Key({{17, "100"}}), 1, "Id", res, false));
    EXPECT_TRUE(w->app->RemKartArray_Open_Kart(r));
    EXPECT_TRUE(w->app->RemKartArray_FindKey(r, Key({{17, "100"}}), 1, "Id", res, false));
    EXPECT_TRUE(w->app->RemKartArray_CloseAndFreeKart(r));
    EXPECT_FALSE(w->app->RemKartArray_CloseAndFreeKart(r));
    EXPECT_ANY_THROW(w->app->RemKartArray_OpenKart("FBDATA", "NoSuchTable", false));
}

// Several arrays opened in one call are the session's arrays of those catalogues, as opened one
// by one; a catalogue the server does not open gets 0, and more than a session keeps is refused.
TEST_F(CardServerTest, SeveralArraysOpenedInOneCall) {
    auto w = Login("2003");
    const int kept = w->app->RemKartArray_OpenKart("FBDATA", "Klienty", false);
    const std::string numbers =
        w->app->RemKartArray_OpenKarts("DBSys;FBDATA;FBDATA", "DocCounters;Klienty;NoSuchTable");
    const int counters = w->app->RemKartArray_OpenKart("DBSys", "DocCounters", false);
    // Aliases and names pair up by position and the numbers come back in that order, with 0
    // holding the place of the unknown table.
    EXPECT_EQ(numbers, std::to_string(counters) + ";" + std::to_string(kept) + ";0");
    std::string res;
    EXPECT_TRUE(w->app->RemKartArray_FindKey(kept, Key({{17, "100"}}), 1, "Id", res, false));
    std::string aliases, names;
    // Twelve pairs are one above the eleven numbers such arrays get, and are refused although they
    // all name one catalogue.
    for (int i = 0; i < 12; ++i) {
        aliases += i ? ";FBDATA" : "FBDATA";
        names += i ? ";Klienty" : "Klienty";
    }
    EXPECT_ANY_THROW(w->app->RemKartArray_OpenKarts(aliases, names));
    EXPECT_ANY_THROW(w->app->RemKartArray_OpenKarts("FBDATA;FBDATA", "Klienty"));
}

TEST_F(CardServerTest, GetNumDocFromTwoWorkstationsAtOnce) {
    AddFirmUser(2, "втора", true);
    auto a = Login("2004");
    auto b = Login("2005", 2, "втора");
    constexpr int kEach = 40;
    const std::set<std::int64_t> all = TakenAtOnce(*a, *b, kEach, [](TServerMethods1Client& app) {
        return app.GetNumDoc("MPreCount", 0, false, "", "");
    });
    // The set drops duplicates, so 80 entries mean 80 different numbers; with 1 lowest and 80
    // highest there can be no gap either.
    ASSERT_EQ(all.size(), 2u * kEach); // no number given twice
    EXPECT_EQ(*all.begin(), 1);
    EXPECT_EQ(*all.rbegin(), 2 * kEach); // consecutive
    // Another counter and the alternative series count on their own.
    EXPECT_EQ(a->app->GetConsecutiveNumDoc("PKO", false), 1);
    EXPECT_EQ(a->app->GetConsecutiveNumDoc("PKO", true), 1);
    EXPECT_EQ(a->app->GetConsecutiveNumDoc("PKO", false), 2);
}

TEST_F(CardServerTest, FirstFreeCodeAndCardFileKey) {
    auto w = Login("2006");
    // Code 100 is taken, so the first free one in 100 to 300 is 101; the range of 100 alone has
    // none and gives an empty string.
    EXPECT_EQ(w->app->ShowFirstFree("FBDATA", "Klienty", 3, "", 100, 300), "101");
    EXPECT_EQ(w->app->ShowFirstFree("FBDATA", "Klienty", 3, "", 100, 100), "");
    // The width counts the whole code, the prefix included (in characters).
    EXPECT_EQ(w->app->ShowFirstFree("FBDATA", "Klienty", 6, "A", 1, 10), "A00001");
    EXPECT_EQ(w->app->ShowFirstFree("FBDATA", "Klienty", 5, "КЛ", 1, 10), "КЛ001");
    // Width 0 means no zero padding, and -1 drops the prefix as well.
    EXPECT_EQ(w->app->ShowFirstFree("FBDATA", "Klienty", 0, "K", 1, 10), "K1");
    EXPECT_EQ(w->app->ShowFirstFree("FBDATA", "Klienty", -1, "K", 1, 10), "1");
    std::string idx;
    EXPECT_TRUE(w->app->SetKartName("DBSys", "DocCounters", idx, ""));
    EXPECT_EQ(idx, "Name;Alt;Sm");
    std::string res;
    EXPECT_TRUE(w->app->AFind("FBDATA", "Klienty", "Grupa", "4", "Id,Text_Text", res));
    // The length is given because the literal contains a zero byte: 4 for 200 and the zero, plus
    // the UTF-8 bytes of the name.
    EXPECT_EQ(res, std::string("200\0Бета АД", 4 + std::string("Бета АД").size()));
}

} // namespace card_operations_test
