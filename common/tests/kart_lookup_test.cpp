// Typed key texts and the local-mode number-to-name lookups.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "common/CatalogLookupImpl.h"
#include "common/KartLookup.h"
#include "common/LocalSession.h"
#include "platform/core/Paths.h"
#include "platform/data/Session.h"
#include "server/TDataSnapClient_Frm.h"

using namespace common;

TEST(KartKeyText, TypedValues) {
    using namespace std::string_literals;
    EXPECT_EQ(TypedKeyString({KeyValue::Unicode("AB"), KeyValue::Int64(5)}), "\x12" "AB\0\x11" "5\0"s);
    EXPECT_EQ(TypedKeyString({KeyValue::Bool(true)}), "\x02True\0"s);
    EXPECT_EQ(TypedKeyString({KeyValue::Int(-7)}), "\x01-7\0"s);
    EXPECT_EQ(TypedKeyString({}), "");
    EXPECT_EQ(VarRecToStr({5, "x"}), ""); // a pointer has no text
    EXPECT_EQ(VarRecToStr({14, "x"}), "");
}

TEST(KartLocalLookup, NumberToNameOnTheLocalTables) {
    const std::string dir = core::TempRoot() + "/pelva-kart-" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    {
        data::Session s(dir);
        s.Db().ExecuteScript(
            "CREATE TABLE DBKart.Klienty (Id TEXT PRIMARY KEY, Text_Text TEXT, Grupa TEXT);"
            "INSERT INTO DBKart.Klienty VALUES ('100', 'Алфа', '3');"
            "CREATE TABLE DBSys.DayState (State TEXT, FirmaExport TEXT);"
            "INSERT INTO DBSys.DayState VALUES ('809', 'True');");
        ServerMode = false;
        SetLocalSession(&s);
        std::string res = "x";
        EXPECT_TRUE(KartNoToName("FBDATA", "Klienty", "Text_Text,Grupa", "100", res, true));
        EXPECT_EQ(res, std::string("Алфа") + '\0' + "3");
        EXPECT_FALSE(KartNoToName("FBDATA", "Klienty", "Text_Text", "999", res, true));
        EXPECT_EQ(res, "");
        EXPECT_FALSE(KartNoToName("FBDATA", "Klienty", "Text_Text", "   ", res, true));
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
        EXPECT_FALSE(RemoteKartFindKeyField(1, {KeyValue::Unicode("100")}, "Id", res));
        SetLocalSession(nullptr);
    }
    std::filesystem::remove_all(dir);
}
