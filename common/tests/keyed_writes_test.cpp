// Keyed row writes and the day state in local mode and through the server in-process, and a
// borrowed server table with its indexes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "admin/PasswordHash.h"
#include "appserver/AppServer.h"
#include "common/KeyedWrites.h"
#include "common/LocalSession.h"
#include "common/ServerTableSource.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/net/RpcClient.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"

using namespace common;

namespace {

std::string TempDir(const std::string& what) {
    const std::string dir =
        core::TempRoot() + "/pelva-keyed-" + what + "-" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    return dir;
}

std::string Text(data::Session& s, const std::string& sql) {
    const auto v = s.Db().QueryValue(sql);
    return v.IsNull() ? "<null>" : v.AsString();
}

class LocalKeyedWrites : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = TempDir("local");
        s_ = std::make_unique<data::Session>(dir_);
        s_->Db().ExecuteScript(
            "CREATE TABLE DBKart.Klienty (Id TEXT PRIMARY KEY, Text_Text TEXT, Grupa TEXT);"
            "INSERT INTO DBKart.Klienty VALUES ('100', 'Алфа', '3'), ('200', 'Бета', '4');"
            "CREATE TABLE DBSys.DayState (State TEXT, FirmaExport TEXT);");
        ServerMode = false;
        SetLocalSession(s_.get());
    }
    void TearDown() override {
        SetLocalSession(nullptr);
        s_.reset();
        std::filesystem::remove_all(dir_);
    }
    std::string dir_;
    std::unique_ptr<data::Session> s_;
};

TEST_F(LocalKeyedWrites, KeyedRowIsEditedOrAppended) {
    EXPECT_TRUE(WriteTableFields("DBKart", "Klienty", {KeyValue::Unicode("200")}, "Text_Text;Grupa",
                                 "Бета ООД,5", false, ";", ","));
    EXPECT_EQ(Text(*s_, "SELECT Text_Text || Grupa FROM DBKart.Klienty WHERE Id = '200'"),
              "Бета ООД5");
    // Not found without Append: nothing changes.
    EXPECT_FALSE(WriteTableFields("DBKart", "Klienty", {KeyValue::Unicode("300")}, "Text_Text",
                                  "Гама", false, ",", ","));
    EXPECT_EQ(Text(*s_, "SELECT count(*) FROM DBKart.Klienty"), "2");
    EXPECT_TRUE(WriteTableFields("DBKart", "Klienty", {KeyValue::Unicode("300")}, "Text_Text",
                                 "Гама", true, ",", ","));
    EXPECT_EQ(Text(*s_, "SELECT Text_Text FROM DBKart.Klienty WHERE Id = '300'"), "Гама");
    // A field name that is not the table's, or names and values that do not pair.
    EXPECT_FALSE(WriteTableFields("DBKart", "Klienty", {KeyValue::Unicode("100")},
                                  "Text_Text\" = 'x', \"Grupa", "x", false, ",", ","));
    EXPECT_FALSE(WriteTableFields("DBKart", "Klienty", {KeyValue::Unicode("100")},
                                  "Text_Text,Grupa", "x", false, ",", ","));
    EXPECT_EQ(Text(*s_, "SELECT Text_Text || Grupa FROM DBKart.Klienty WHERE Id = '100'"), "Алфа3");
}

TEST_F(LocalKeyedWrites, DayStateOnTheSingleRow) {
    EXPECT_EQ(ReadDayState(), 0); // no row yet
    EXPECT_FALSE(ReadFirmaExportFlag());
    WriteDayState(801); // an empty table gets its row
    EXPECT_EQ(ReadDayState(), 801);
    WriteDayState(809); // then the row is edited
    EXPECT_EQ(ReadDayState(), 809);
    EXPECT_EQ(Text(*s_, "SELECT count(*) FROM DBSys.DayState"), "1");
    s_->Db().Execute("UPDATE DBSys.DayState SET FirmaExport = 'True', State = ''");
    EXPECT_TRUE(ReadFirmaExportFlag());
    EXPECT_EQ(ReadDayState(), 0); // an empty State
}

class ServerKeyedWrites : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = TempDir("srv");
        appserver::ServerOptions o;
        o.DataDir = dir_;
        o.ListenPort = 0;
        o.AdminPassword = "Админ-парола 1";
        o.PasswordCost = admin::PasswordCost::Minimum;
        srv_ = std::make_unique<appserver::AppServer>(o);
        srv_->Open();
        srv_->Start();
        {
            data::Session firm(srv_->Firms().FirmDir(appserver::kDemoFirmId));
            firm.Db().ExecuteScript(
                "INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('100', 'Алфа');"
                "CREATE TABLE DBKart.Borrowed (Kod TEXT NOT NULL PRIMARY KEY, Name TEXT);"
                "CREATE INDEX DBKart.ByName ON Borrowed (Name);"
                "INSERT INTO DBKart.Borrowed VALUES ('A', 'Първи'), ('B', 'Втори');");
        }
        conn_.Connect("127.0.0.1", srv_->Port(), std::string("1001") + '\0' + "1", o.AdminPassword,
                      5000);
        store_ = std::make_unique<core::SettingsStore>(dir_ + "/registry.ini");
        dm_ = std::make_unique<TDataSnapClient_Frm>(nullptr, dir_ + "/pelva", *store_);
        dm_->AppServer = std::make_unique<TServerMethods1Client>(conn_);
        std::string session = "1001";
        std::int32_t lang = 0, last = 0, arh = 0, state = 0;
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        ASSERT_GT(dm_->AppServer->UserInit("1", session, lang, last, stream, size), 0);
        std::string msg;
        ASSERT_TRUE(dm_->AppServer->FirmaLogin(1, stream, size, arh, state, msg));
        SetLocalSession(nullptr); // every call must go to the server
        ServerMode = true;
    }
    void TearDown() override {
        ServerMode = false;
        if (dm_)
            dm_->AppServer.reset();
        if (DataSnapClient_Frm == dm_.get())
            DataSnapClient_Frm = nullptr;
        dm_.reset();
        srv_.reset();
        std::filesystem::remove_all(dir_);
    }
    std::string FirmText(const std::string& sql) {
        data::Session firm(srv_->Firms().FirmDir(appserver::kDemoFirmId));
        return Text(firm, sql);
    }

    std::string dir_;
    std::unique_ptr<appserver::AppServer> srv_;
    net::RpcClient conn_;
    std::unique_ptr<core::SettingsStore> store_;
    std::unique_ptr<TDataSnapClient_Frm> dm_;
};

TEST_F(ServerKeyedWrites, WritesGoToTheServer) {
    EXPECT_TRUE(WriteTableFields("DBKart", "Klienty", {KeyValue::Unicode("100")}, "Text_Text;Grupa",
                                 "Алфа АД,7", false, ";", ","));
    EXPECT_EQ(FirmText("SELECT Text_Text || Grupa FROM DBKart.Klienty WHERE Id = '100'"),
              "Алфа АД7");
    EXPECT_FALSE(WriteTableFields("DBKart", "Klienty", {KeyValue::Unicode("999")}, "Text_Text", "x",
                                  false, ",", ","));
    WriteDayState(806);
    WriteDayState(810);
    EXPECT_EQ(FirmText("SELECT group_concat(State) FROM DBSys.DayState"), "810");
    EXPECT_EQ(ReadDayState(), 810);
}

TEST_F(ServerKeyedWrites, BorrowedTableTakesItsIndexes) {
    std::unique_ptr<data::MemTable> t;
    ASSERT_TRUE(BorrowServerTable(t, "Borrowed", true, 0));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->RecordCount(), 2);
    const auto& idx = t->IndexDefs();
    ASSERT_EQ(idx.size(), 2u);
    EXPECT_EQ(idx[0].Name, "Primary");
    EXPECT_TRUE(idx[0].Primary);
    EXPECT_TRUE(idx[0].Unique);
    EXPECT_EQ(idx[1].Name, "ByName");
    EXPECT_EQ(idx[1].Fields, "Name");
    EXPECT_FALSE(idx[1].Primary); // the key's options stay with the key index
    EXPECT_FALSE(idx[1].Unique);
    EXPECT_FALSE(BorrowServerTable(t, "NoSuchTable", true, 0));
}

} // namespace

namespace {

TEST_F(ServerKeyedWrites, CardArrayRowsIntoADataSet) {
    {
        data::Session firm(srv_->Firms().FirmDir(appserver::kDemoFirmId));
        firm.Db().Execute("INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('200', 'Бета')");
    }
    const int kart = dm_->AppServer->RemKartArray_OpenKart("DBKart", "Klienty", false);
    ASSERT_GT(kart, 0);
    std::unique_ptr<data::MemTable> rows;
    ASSERT_TRUE(RemoteKartFindKeyToCDS(kart, {KeyValue::Unicode("100")}, rows, true, 0, 1));
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName("Text_Text").AsString(), "Алфа");
    // The row after the key refills the same dataset.
    data::MemTable* same = rows.get();
    ASSERT_TRUE(RemoteKartFindKeyToCDS(kart, {KeyValue::Unicode("100")}, rows, false, 1, 1));
    EXPECT_EQ(rows.get(), same);
    EXPECT_EQ(rows->FieldByName("Text_Text").AsString(), "Бета");
    // Nothing at or after the key: False, the dataset as it was.
    EXPECT_FALSE(RemoteKartFindKeyToCDS(kart, {KeyValue::Unicode("999")}, rows, false, 0, 1));
    EXPECT_EQ(rows->FieldByName("Text_Text").AsString(), "Бета");
    // Local mode never asks the server.
    ServerMode = false;
    EXPECT_FALSE(RemoteKartFindKeyToCDS(kart, {KeyValue::Unicode("100")}, rows, true, 0, 1));
    EXPECT_EQ(rows.get(), same);
}

} // namespace
