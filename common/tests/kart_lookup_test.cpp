// Typed key texts and the number-to-name lookups on both roads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "common/CatalogLookupImpl.h"
#include "common/KartLookup.h"
#include "platform/core/Paths.h"
#include "platform/data/Session.h"
#include "platform/net/RpcClient.h"
#include "server/TDataSnapClient_Frm.h"
#include "testing/BothModes.h"

using namespace common;

TEST(KartKeyText, TypedValues) {
    using namespace std::string_literals;
    EXPECT_EQ(TypedKeyString({KeyValue::Unicode("AB"), KeyValue::Int64(5)}), "\x12"
                                                                             "AB\0\x11"
                                                                             "5\0"s);
    EXPECT_EQ(TypedKeyString({KeyValue::Bool(true)}), "\x02True\0"s);
    EXPECT_EQ(TypedKeyString({KeyValue::Int(-7)}), "\x01-7\0"s);
    EXPECT_EQ(TypedKeyString({}), "");
    EXPECT_EQ(VarRecToStr({5, "x"}), ""); // a pointer has no text
    EXPECT_EQ(VarRecToStr({14, "x"}), "");
}

class KartLookupRoads : public testkit::BothModes {
protected:
    void Prepare(testkit::TestServer& srv) override {
        srv.FirmExec(
            "INSERT INTO DBKart.Klienty (Id, Text_Text, Grupa) VALUES ('100', 'Алфа', '3');"
            "DELETE FROM DBSys.DayState;"
            "INSERT INTO DBSys.DayState (State, FirmaExport) VALUES ('809', 'True');");
    }
};

TEST_P(KartLookupRoads, NumberToNameOnTheFirmTables) {
    std::string res = "x";
    EXPECT_TRUE(KartNoToName("FBDATA", "Klienty", "Text_Text,Grupa", "100", res, true));
    EXPECT_EQ(res, std::string("Алфа") + '\0' + "3");
    EXPECT_FALSE(KartNoToName("FBDATA", "Klienty", "Text_Text", "999", res, true));
    EXPECT_EQ(res, "");
    EXPECT_FALSE(KartNoToName("FBDATA", "Klienty", "Text_Text", "   ", res, true));
    // No field asked: the row's key, as the number prompts ask whether a number is there.
    EXPECT_TRUE(KartNoToName("FBDATA", "KLIENTY", "", "100", res, true));
    EXPECT_EQ(res, "100");
    EXPECT_FALSE(KartNoToName("FBDATA", "KLIENTY", "", "999", res, true));
    // An empty key on a keyless one-row table reads its row.
    EXPECT_TRUE(KartNoToName("DBSys", "DayState", "State", "", res, false));
    EXPECT_EQ(res, "809");
    EXPECT_TRUE(KartArrayNoToName("DBKart", "Klienty", "Id", {KeyValue::Unicode("05")}, res, 1));
    EXPECT_EQ(res, "100"); // nearest
    CatalogLookupImpl lookup;
    std::string found = "keep";
    EXPECT_TRUE(lookup.AFind("FBDATA", "Klienty", "Grupa", "3", "Id", found));
    EXPECT_EQ(found, "100");
    found = "keep";
    EXPECT_FALSE(lookup.KartNoToName("FBDATA", "Klienty", "Id", "1", found));
    EXPECT_EQ(found, "keep"); // unchanged when not found
    // A table the server does not have: no row.
    EXPECT_FALSE(
        KartArrayNoToName("DBKart", "NoSuchTable", "Id", {KeyValue::Unicode("1")}, res, 0));
}

// The arrays opened ahead in one call are the session's: the lookups after it open none, and a
// catalogue the server does not open is left to its first use.
TEST_P(KartLookupRoads, ArraysOpenedAheadInOneCall) {
    net::RpcClient& link = Ws().Module().ClientSQLCon.DBXConnection();
    auto calls = link.CallCount();
    OpenKartArrays({{"FBDATA", "Klienty"}, {"DBSys", "DayState"}, {"FBDATA", "NoSuchTable"}});
    EXPECT_EQ(link.CallCount(), calls + 1);
    const int klienty = OpenKartArray("FBDATA", "Klienty");
    EXPECT_GE(klienty, 1);
    EXPECT_EQ(link.CallCount(), calls + 1) << "kept from the call ahead";
    std::string res;
    EXPECT_TRUE(
        KartArrayNoToName("fbdata", "KLIENTY", "Text_Text", {KeyValue::Unicode("100")}, res, 0));
    EXPECT_EQ(res, "Алфа");
    EXPECT_EQ(link.CallCount(), calls + 2) << "the lookup alone";
    calls = link.CallCount();
    OpenKartArrays({{"FBDATA", "Klienty"}, {"DBSys", "DayState"}});
    OpenKartArrays({{"FBDATA", "Klienty"}, {"FBDATA", "NoSuchTable"}});
    EXPECT_EQ(link.CallCount(), calls) << "kept, or one left: nothing asked ahead";
}

PELVA_BOTH_MODES(KartLookupRoads);
