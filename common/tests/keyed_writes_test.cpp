// Keyed row writes and the day state on both roads, and a
// borrowed server table with its indexes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "admin/posting/PasswordHash.h"
#include "appserver/AppServer.h"
#include "common/KeyedWrites.h"
#include "common/ServerTableSource.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/net/RpcClient.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"

using namespace common;

namespace keyed_writes_test {

// A NULL comes back as "<null>", so a comparison with an empty string can't pass on a field that
// holds no value at all.
std::string Text(data::Session& s, const std::string& sql) {
    const auto v = s.Db().QueryValue(sql);
    return v.IsNull() ? "<null>" : v.AsString();
}

// Keyed writes on both roads; s_ is the firm's data as the server keeps it.
class LocalKeyedWrites : public testkit::BothModes {
protected:
    // Two clients give the tests one row to edit and one that must stay as it was. DayState is
    // emptied here because the day-state test begins by reading a table with no row.
    void Prepare(testkit::TestServer& srv) override {
        srv.FirmExec(
            "INSERT INTO DBKart.Klienty (Id, Text_Text, Grupa) VALUES ('100', 'Алфа', '3'),"
            " ('200', 'Бета', '4');"
            "DELETE FROM DBSys.DayState;");
    }
    // The base SetUp runs first, since Server() is asked for the session right after it.
    void SetUp() override {
        testkit::BothModes::SetUp();
        s_ = Server().OpenFirm();
    }
    void TearDown() override {
        // The session is closed before the base fixture takes down the server it was opened from.
        s_.reset();
        testkit::BothModes::TearDown();
    }
    std::unique_ptr<data::Session> s_;
};

TEST_P(LocalKeyedWrites, KeyedRowIsEditedOrAppended) {
    // The last two arguments are the separators of the names and of the values, and they may
    // differ: names split at ";" and values at "," give Text_Text = Бета ООД and Grupa = 5. The
    // bool before them permits appending a row when the key isn't found.
    EXPECT_TRUE(WriteTableFields("DBKart", "Klienty", {KeyValue::Unicode("200")}, "Text_Text;Grupa",
                                 "Бета ООД,5", false, ";", ","));
    EXPECT_EQ(Text(*s_, "SELECT Text_Text || Grupa FROM DBKart.Klienty WHERE Id = '200'"),
              "Бета ООД5");
    // Not found without Append: nothing changes.
    EXPECT_FALSE(WriteTableFields("DBKart", "Klienty", {KeyValue::Unicode("300")}, "Text_Text",
                                  "Гама", false, ",", ","));
    EXPECT_EQ(Text(*s_, "SELECT count(*) FROM DBKart.Klienty"), "2");
    // The same call with append allowed creates the row. The field list names just Text_Text, so
    // the Id of 300 that the next query looks for comes from the key value.
    EXPECT_TRUE(WriteTableFields("DBKart", "Klienty", {KeyValue::Unicode("300")}, "Text_Text",
                                 "Гама", true, ",", ","));
    EXPECT_EQ(Text(*s_, "SELECT Text_Text FROM DBKart.Klienty WHERE Id = '300'"), "Гама");
    // A field name that is not the table's, or names and values that do not pair.
    EXPECT_FALSE(WriteTableFields("DBKart", "Klienty", {KeyValue::Unicode("100")},
                                  "Text_Text\" = 'x', \"Grupa", "x", false, ",", ","));
    // Two names against one value: the whole call is refused, instead of writing the first field
    // and leaving the second.
    EXPECT_FALSE(WriteTableFields("DBKart", "Klienty", {KeyValue::Unicode("100")},
                                  "Text_Text,Grupa", "x", false, ",", ","));
    // Still the seeded text and group, so neither refused call wrote a part of its fields.
    EXPECT_EQ(Text(*s_, "SELECT Text_Text || Grupa FROM DBKart.Klienty WHERE Id = '100'"), "Алфа3");
}

TEST_P(LocalKeyedWrites, DayStateOnTheSingleRow) {
    EXPECT_EQ(ReadDayState(), 0); // no row yet
    EXPECT_FALSE(ReadFirmaExportFlag());
    WriteDayState(801); // an empty table gets its row
    EXPECT_EQ(ReadDayState(), 801);
    WriteDayState(809); // then the row is edited
    EXPECT_EQ(ReadDayState(), 809);
    EXPECT_EQ(Text(*s_, "SELECT count(*) FROM DBSys.DayState"), "1");
    // The flag is set by plain SQL, as the text 'True', past the helpers. The same statement
    // blanks State, which lets the last check tell an empty text from a missing row: both read as
    // 0.
    s_->Db().Execute("UPDATE DBSys.DayState SET FirmaExport = 'True', State = ''");
    EXPECT_TRUE(ReadFirmaExportFlag());
    EXPECT_EQ(ReadDayState(), 0); // an empty State
}

// The settings dialog's right lets a user who is no administrator write its tables.
TEST_P(LocalKeyedWrites, TheFeaturesRightAllowsItsTables) {
    Server().AddUser(12, "Мария", "x1234", false);
    Server().AddUser(13, "Петър", "y1234", false);
    // Only user 13 loses this row of rights. User 12 is created the same way and keeps it, so the
    // different outcomes below come from the right alone.
    Server().FirmExec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = 13 AND Spotr_L1 = 4 AND "
                      "Spotr_L2 = 802 AND Spotr_L3 = 881");
    // The seed's three cash accounts of currency receipts.
    Relogin({12, "x1234", appserver::kDemoFirmId});
    // The key list is empty, so no single row is picked out; afterwards all three rows hold 5022.
    EXPECT_TRUE(WriteTableFields("DBKart", "PKOValNpr502", {}, "Smetka", "5022", false, ",", ","));
    EXPECT_EQ(Text(*s_, "SELECT group_concat(Smetka) FROM DBKart.PKOValNpr502"), "5022,5022,5022");
    // An integer key this time, with append allowed. The key field No is also named among the
    // fields, with the same value 8000 as the key.
    EXPECT_TRUE(WriteTableFields("DBSys", "ParamAcc", {KeyValue::Int(8000)}, "No,Sm", "8000,411",
                                 true, ",", ","));
    EXPECT_EQ(Text(*s_, "SELECT Sm FROM DBSys.ParamAcc WHERE No = 8000"), "411");
    // From here the helpers act for user 13. The write that succeeded for user 12 must now return
    // false and leave 5022 in place of 9999.
    Relogin({13, "y1234", appserver::kDemoFirmId});
    EXPECT_FALSE(WriteTableFields("DBKart", "PKOValNpr502", {}, "Smetka", "9999", false, ",", ","));
    EXPECT_EQ(Text(*s_, "SELECT group_concat(Smetka) FROM DBKart.PKOValNpr502"), "5022,5022,5022");
}

// Gives the TEST_P cases above their modes; a parameterised suite has no runs until it is
// instantiated.
PELVA_BOTH_MODES(LocalKeyedWrites);

// Fixture for what is checked in server mode alone. Writes go through the workstation, while
// FirmText reads the result from the server's own data.
class ServerKeyedWrites : public ::testing::Test {
protected:
    void SetUp() override {
        srv_ = std::make_unique<testkit::TestServer>("keyed-srv");
        // Borrowed has a text primary key and a second, non-unique index, so the index test can
        // tell the options of one from those of the other.
        srv_->FirmExec("INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('100', 'Алфа');"
                       "CREATE TABLE DBKart.Borrowed (Kod TEXT NOT NULL PRIMARY KEY, Name TEXT);"
                       "CREATE INDEX DBKart.ByName ON Borrowed (Name);"
                       "INSERT INTO DBKart.Borrowed VALUES ('A', 'Първи'), ('B', 'Втори');");
        // The workstation is built on the running server, so the server has to exist first. dm_ is
        // a plain pointer to the workstation's module and is valid only while ws_ lives.
        ws_ = std::make_unique<testkit::Workstation>(*srv_, testkit::Mode::Server);
        dm_ = &ws_->Module();
    }
    // Reverse order of SetUp: the workstation goes before the server it refers to.
    void TearDown() override {
        ws_.reset();
        srv_.reset();
    }
    // Opens a new session for each query. The temporary lasts until the full expression ends, so
    // it is still open while Text reads the value.
    std::string FirmText(const std::string& sql) { return Text(*srv_->OpenFirm(), sql); }

    std::unique_ptr<testkit::TestServer> srv_;
    std::unique_ptr<testkit::Workstation> ws_;
    TDataSnapClient_Frm* dm_ = nullptr;
};

TEST_F(ServerKeyedWrites, WritesGoToTheServer) {
    EXPECT_TRUE(WriteTableFields("DBKart", "Klienty", {KeyValue::Unicode("100")}, "Text_Text;Grupa",
                                 "Алфа АД,7", false, ";", ","));
    EXPECT_EQ(FirmText("SELECT Text_Text || Grupa FROM DBKart.Klienty WHERE Id = '100'"),
              "Алфа АД7");
    EXPECT_FALSE(WriteTableFields("DBKart", "Klienty", {KeyValue::Unicode("999")}, "Text_Text", "x",
                                  false, ",", ","));
    // Two writes in a row must leave a single row. If the second one appended, group_concat would
    // list two states, such as "806,810", instead of "810".
    WriteDayState(806);
    WriteDayState(810);
    EXPECT_EQ(FirmText("SELECT group_concat(State) FROM DBSys.DayState"), "810");
    EXPECT_EQ(ReadDayState(), 810);
}

TEST_F(ServerKeyedWrites, BorrowedTableTakesItsIndexes) {
    std::unique_ptr<data::MemTable> t;
    // t starts out null and is filled by the call, hence the pointer check before the dataset is
    // used.
    ASSERT_TRUE(BorrowServerTable(t, "Borrowed", true, 0));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->RecordCount(), 2);
    const auto& idx = t->IndexDefs();
    // The primary key counts as an index and comes first under the name "Primary"; ByName follows.
    // The size is asserted because the lines below index into the list.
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

TEST_F(ServerKeyedWrites, CardArrayRowsIntoADataSet) {
    // A second client, so there is a row after key 100 for the offset read below.
    srv_->FirmExec("INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('200', 'Бета')");
    const int kart = dm_->AppServer->RemKartArray_OpenKart("DBKart", "Klienty", false);
    ASSERT_GT(kart, 0);
    std::unique_ptr<data::MemTable> rows;
    // The pointer is null and the call passes true; on return it holds a dataset with one row.
    // Offset 0 reads the row of the key itself.
    ASSERT_TRUE(RemoteKartFindKeyToCDS(kart, {KeyValue::Unicode("100")}, rows, true, 0, 1));
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName("Text_Text").AsString(), "Алфа");
    // The row after the key refills the same dataset.
    data::MemTable* same = rows.get();
    // With false the existing dataset is kept and its contents replaced, so pointers to it stay
    // good. Offset 1 from key 100 lands on client 200.
    ASSERT_TRUE(RemoteKartFindKeyToCDS(kart, {KeyValue::Unicode("100")}, rows, false, 1, 1));
    EXPECT_EQ(rows.get(), same);
    EXPECT_EQ(rows->FieldByName("Text_Text").AsString(), "Бета");
    // Nothing at or after the key: False, the dataset as it was.
    EXPECT_FALSE(RemoteKartFindKeyToCDS(kart, {KeyValue::Unicode("999")}, rows, false, 0, 1));
    EXPECT_EQ(rows->FieldByName("Text_Text").AsString(), "Бета");
}

} // namespace keyed_writes_test
