// The data exchange's catalogue list, the firm's export flag and the users' filters written
// through their operations on both roads, with their refusals; the server's readers of the
// journal restrictions and the warehouse filter a user meets.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "admin/settings/UserFilterRows.h"
#include "appserver/AppServer.h"
#include "common/KeyedWrites.h"
#include "common/ServerAccess.h"
#include "exchange/posting/ExchangeSettings.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "server/TServerMethods1Client.h"
#include "server/api/CallContext.h"
#include "server/api/UserRestrictions.h"
#include "testing/FirmModes.h"

namespace admin {
namespace exchange_settings_operations_test {

// Filled by position in the cases below; Filt comes last with a default so that rows without a
// filter can leave it out.
struct ListRow {
    const char* Name;
    const char* Table;
    const char* Flds;
    bool Exp;
    const char* Filt = "";
};

// Builds the data set that SaveExportList takes. AppendRecord fills by position, so its values
// must follow the order of the AddFieldDef calls; OVRD is true and Imp false in each row.
std::unique_ptr<data::MemTable> ExportRows(const std::vector<ListRow>& rows) {
    auto t = std::make_unique<data::MemTable>();
    t->AddFieldDef("Name", data::FieldType::String, 60);
    t->AddFieldDef("Table", data::FieldType::String, 40);
    t->AddFieldDef("Flds", data::FieldType::String, 100);
    t->AddFieldDef("OVRD", data::FieldType::Boolean);
    t->AddFieldDef("Filt", data::FieldType::String, 250);
    t->AddFieldDef("Imp", data::FieldType::Boolean);
    t->AddFieldDef("exp", data::FieldType::Boolean);
    t->CreateDataSet();
    for (const ListRow& r : rows)
        t->AppendRecord({r.Name, r.Table, r.Flds, true, r.Filt, false, r.Exp});
    return t;
}

struct FilterRow {
    int User;
    const char* Skl;
    const char* Visible = "";
    bool Deleted = false;
};

// Packs the rows as the server operation expects them and returns its answer, with the refusal
// text in msg. RON is sent as "True" for each row, which is why it appears in the stored filters
// of the users sent.
bool SaveFilters(const std::vector<FilterRow>& rows, std::string& msg) {
    data::MemTable t;
    t.AddFieldDef("UsrId", data::FieldType::Integer);
    t.AddFieldDef("SKL", data::FieldType::String, 255);
    t.AddFieldDef("RON", data::FieldType::String, 10);
    t.AddFieldDef("VisibleUsers", data::FieldType::String, 255);
    t.AddFieldDef("Deleted", data::FieldType::Boolean);
    t.CreateDataSet();
    for (const FilterRow& r : rows)
        t.AppendRecord({r.User, r.Skl, "True", r.Visible, r.Deleted});
    const data::Bytes bytes = data::SaveDataSetToBytes(t);
    return common::ConnectedServer().SaveUserFilters(bytes, static_cast<std::int64_t>(bytes.size()),
                                                     msg);
}

class ExchangeSettingsOperations : public testkit::FirmModes {
protected:
    // The refusal cases depend on what is left out here: no user 77 and no warehouse 4.
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(5, "Петър Колев", "x5555");
        server.AddUser(3, "Иван Иванов", "x3333");
        server.AddUser(7, "Мария Петрова", "x7777");
        server.FirmExec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Склад 1'), "
                        "('3', 'Склад 3'), ('2', 'Склад 2')");
    }
    std::string Stored(const std::string& sql) {
        const data::Value v = Value(sql);
        return v.IsNull() ? "<none>" : v.AsString();
    }
    // Makes a call context without a login, so the server's readers can be asked about an id that
    // has no account here, such as 6.
    server::CallContext As(int user) {
        server::CallContext ctx;
        ctx.UserId = user;
        ctx.FirmId = appserver::kDemoFirmId;
        return ctx;
    }
    // One "user:SKL:RON:PremFl:CustGroups:VisibleUsers" group per row, where "-" means NULL and
    // nothing between the colons means an empty string. Without COALESCE a single NULL would turn
    // the whole group into NULL, and group_concat would skip that user.
    std::string Filters() {
        return Stored(
            "SELECT group_concat(UsrId || ':' || COALESCE(SKL, '-') || ':' || COALESCE(RON, '-') "
            "|| ':' || COALESCE(PremFl, '-') || ':' || COALESCE(CustGroups, '-') || ':' || "
            "COALESCE(VisibleUsers, '-'), '|') FROM (SELECT * FROM DBPelva.FiltUsrSkl ORDER BY "
            "UsrId)");
    }
    void SetKey(int vidNastr, const std::string& value) {
        common::ConnectedServer().SetNastrX(5, 50, 555, vidNastr, value);
    }
};

TEST_P(ExchangeSettingsOperations, CatalogueListIsSavedWholeAndReadBack) {
    std::string msg;
    const auto rows =
        ExportRows({{"Клиенти", "klienty", "Id", true, "Grupa = '1'"}, {"", "Skld", "", false}});
    ASSERT_TRUE(SaveExportList(*rows, msg)) << msg;
    // The table sent as "klienty" is stored with the catalogue's own spelling, "Klienty". The
    // second group, "Skld:0::1", is exp 0, an empty Name and OVRD 1, so a row without a name is
    // accepted.
    EXPECT_EQ(Stored("SELECT group_concat(\"Table\" || ':' || exp || ':' || Name || ':' || OVRD, "
                     "'|') FROM DBSys.ExportKarts"),
              "Klienty:1:Клиенти:1|Skld:0::1");
    EXPECT_EQ(Stored("SELECT Filt FROM DBSys.ExportKarts WHERE \"Table\" = 'Klienty'"),
              "Grupa = '1'");
    data::MemTable read;
    ASSERT_TRUE(ReadExportList(read, msg)) << msg;
    ASSERT_EQ(read.RecordCount(), 2);
    read.First();
    EXPECT_EQ(read.FieldByName("Name").AsString(), "Клиенти");
    EXPECT_TRUE(read.FieldByName("exp").AsBoolean());
    EXPECT_FALSE(read.FieldByName("Imp").AsBoolean());
}

TEST_P(ExchangeSettingsOperations, CatalogueListRefusesWhatNamesNoCatalogueAndKeepsTheStoredOne) {
    std::string msg;
    const auto good = ExportRows({{"Клиенти", "Klienty", "Id", true}});
    ASSERT_TRUE(SaveExportList(*good, msg)) << msg;
    struct Case {
        std::vector<ListRow> rows;
        const char* refusal;
    };
    // The first case puts a valid row before the bad one, so a save that wrote row by row would
    // leave a trace. Field names are checked one by one, so "Id,Nothing" is refused for Nothing
    // alone, and "KLIENTY" counts as a repeat of "Klienty".
    const Case cases[] = {
        {{{"", "Klienty", "Id", true}, {"Ничия", "NoSuchTable", "", true}},
         "Няма такава таблица: NoSuchTable"},
        {{{"", "Klienty; DROP TABLE x", "", true}}, "Няма такава таблица: Klienty; DROP TABLE x"},
        {{{"", "Klienty", "Id,Nothing", true}}, "Няма такова поле в таблица Klienty: Nothing"},
        {{{"", "Klienty", "", true}, {"", "KLIENTY", "", false}}, "посочена повече от веднъж"},
        {{{"Без таблица", "", "", true}}, "Ред 1: попълнете \"Таблица\""},
        // The filter stays a comparison of the record set: no SQL, the table's own fields.
        {{{"", "Klienty", "", true, "NoSuchColumn = 1"}},
         "Невалиден филтър за таблица Klienty: NoSuchColumn = 1"},
        {{{"", "Klienty", "", true, "Grupa = '1'; DELETE FROM Klienty"}},
         "Невалиден филтър за таблица Klienty: Grupa = '1'; DELETE FROM Klienty"},
    };
    for (const Case& c : cases) {
        const auto rows = ExportRows(c.rows);
        // Cleared so that the text of the previous case cannot satisfy this one.
        msg.clear();
        EXPECT_FALSE(SaveExportList(*rows, msg)) << c.refusal;
        EXPECT_NE(msg.find(c.refusal), std::string::npos) << msg;
        EXPECT_EQ(Stored("SELECT group_concat(\"Table\" || ':' || Name) FROM DBSys.ExportKarts"),
                  "Klienty:Клиенти");
    }
}

TEST_P(ExchangeSettingsOperations, FirmExportFlagIsTheDayStateRowTheWorkstationReads) {
    std::string msg;
    ASSERT_TRUE(SaveFirmExport(true, msg)) << msg;
    EXPECT_TRUE(common::ReadFirmaExportFlag());
    ASSERT_TRUE(SaveFirmExport(false, msg)) << msg;
    // The count of 1 shows that the second save changed the existing row and did not add another.
    EXPECT_EQ(Stored("SELECT FirmaExport || ':' || COUNT(*) FROM DBSys.DayState"), "False:1");
    EXPECT_FALSE(common::ReadFirmaExportFlag());
    // The row is made when the store has none.
    Exec("DELETE FROM DBSys.DayState");
    ASSERT_TRUE(SaveFirmExport(true, msg)) << msg;
    EXPECT_EQ(Stored("SELECT State || ':' || FirmaExport FROM DBSys.DayState"), "800:True");
}

// User 5 gets a new SKL and VisibleUsers but keeps PremFl 'True' and CustGroups 'A,B'. User 3 had
// no row and gets one with NULL in those two columns. User 7 is not sent and stays as he was. Of "
// 1, 3" only the outer space is trimmed.
TEST_P(ExchangeSettingsOperations, UserFiltersReplaceOnlyTheUsersSentAndKeepWhatNoPageEdits) {
    Exec("INSERT INTO DBPelva.FiltUsrSkl (UsrId, SKL, PremFl, CustGroups) VALUES "
         "(5, '1', 'True', 'A,B'), (7, '2', NULL, NULL)");
    std::string msg;
    ASSERT_TRUE(SaveFilters({{5, " 1, 3", "3"}, {3, "", "7,9"}}, msg)) << msg;
    EXPECT_EQ(Filters(), "3::True:-:-:7,9|5:1, 3:True:True:A,B:3|7:2:-:-:-:-");
    // A row marked Deleted removes that user's filter; the users not sent keep theirs.
    ASSERT_TRUE(SaveFilters({{7, "", "", true}}, msg)) << msg;
    EXPECT_EQ(Filters(), "3::True:-:-:7,9|5:1, 3:True:True:A,B:3");
}

TEST_P(ExchangeSettingsOperations, UserFiltersRefuseUnknownUsersAndWarehousesWritingNothing) {
    Exec("INSERT INTO DBPelva.FiltUsrSkl (UsrId, SKL) VALUES (5, '1')");
    struct Case {
        std::vector<FilterRow> rows;
        const char* refusal;
    };
    // In each case the first row is valid by itself, so user 3 would show up in Filters() if
    // anything were written before all the rows were checked.
    const Case cases[] = {
        {{{3, "1"}, {5, "1,4"}}, "Няма такъв склад в картотеката: 4"},
        {{{3, "1"}, {77, "1"}}, "Несъществуващ номер потребител: 77"},
        {{{3, "1"}, {3, "2"}}, "посочен повече от веднъж"},
    };
    for (const Case& c : cases) {
        std::string msg;
        EXPECT_FALSE(SaveFilters(c.rows, msg)) << c.refusal;
        EXPECT_NE(msg.find(c.refusal), std::string::npos) << msg;
        EXPECT_EQ(Filters(), "5:1:-:-:-:-");
    }
    // Only an administrator writes them.
    Relogin({5, "x5555", appserver::kDemoFirmId});
    std::string msg;
    EXPECT_FALSE(SaveFilters({{5, ""}}, msg));
    EXPECT_EQ(msg, "Само администратор променя филтрите на потребителите!");
    EXPECT_EQ(Filters(), "5:1:-:-:-:-");
}

TEST_P(ExchangeSettingsOperations, TheServerRefusesUserFiveAWarehouseOutsideHisList) {
    std::string msg;
    // Saved before the Relogin, because user 5 may not write filters himself. Warehouse 2 is in
    // the catalogue, so its refusal below comes from his list "1,3" and not from an unknown
    // number.
    ASSERT_TRUE(SaveFilters({{5, "1,3"}}, msg)) << msg;
    Relogin({5, "x5555", appserver::kDemoFirmId});
    EXPECT_TRUE(common::ConnectedServer().UserMayUse(1, "1"));
    EXPECT_TRUE(common::ConnectedServer().UserMayUse(1, "3"));
    EXPECT_FALSE(common::ConnectedServer().UserMayUse(1, "2"));
}

TEST_P(ExchangeSettingsOperations, JournalRestrictionsAreReadOnTheServer) {
    SetKey(100, "5, 8");
    // The same borrowed firm serves all the reads below, so the readers have to notice each SetKey
    // and SaveFilters made after this point.
    auto firm = Server().BorrowFirm();
    // Key 100 holds a list of users: 5 is in "5, 8" and is restricted, 6 is not. User 0 is
    // restricted without being listed.
    EXPECT_TRUE(server::ExportRestrictedTo610(As(5), *firm));
    EXPECT_FALSE(server::ExportRestrictedTo610(As(6), *firm));
    EXPECT_TRUE(server::ExportRestrictedTo610(As(0), *firm));
    std::string msg;
    ASSERT_TRUE(SaveFilters({{3, "", "7,9, 3"}}, msg)) << msg;
    // Without the personal mode every user's documents are seen.
    EXPECT_EQ(server::VisibleUsers(As(3), *firm), std::nullopt);
    // With key 101 on, a user sees himself and those in his VisibleUsers: "7,9, 3" comes back
    // sorted as 3, 7, 9 with his own number once. User 7 has no filter and sees only himself. The
    // empty list for user 0 means nobody, unlike nullopt, which means no restriction.
    SetKey(101, "True");
    EXPECT_EQ(server::VisibleUsers(As(3), *firm), (std::vector<int>{3, 7, 9}));
    EXPECT_EQ(server::VisibleUsers(As(7), *firm), (std::vector<int>{7}));
    EXPECT_EQ(server::VisibleUsers(As(0), *firm), (std::vector<int>{}));
    // Key 102 lists the users exempt from the personal mode, so 3 is unrestricted again while 7
    // still sees only his own.
    SetKey(102, "3");
    EXPECT_EQ(server::VisibleUsers(As(3), *firm), std::nullopt);
    EXPECT_EQ(server::VisibleUsers(As(7), *firm), (std::vector<int>{7}));
}

TEST_P(ExchangeSettingsOperations,
       JournalAndSenderSettingsAreTheAdministratorsWithCheckedAddresses) {
    // One bad address refuses the whole list, even though the first one is valid.
    EXPECT_THROW(common::ConnectedServer().SetNastrX(1, 805, 848, 523, "a@b.bg, нещо"),
                 std::exception);
    common::ConnectedServer().SetNastrX(1, 805, 848, 523, "a@b.bg, sklad@firma.com");
    EXPECT_EQ(Stored("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = 805 AND Nomer = "
                     "848 AND VidNastr = 523"),
              "a@b.bg, sklad@firma.com");
    Relogin({5, "x5555", appserver::kDemoFirmId});
    for (int key : {100, 101, 102, 105})
        EXPECT_THROW(SetKey(key, "True"), std::exception) << key;
    EXPECT_THROW(common::ConnectedServer().SetNastrX(1, 805, 848, 520, "/bin/sh"), std::exception);
    EXPECT_THROW(common::ConnectedServer().SetNastrX(1, 805, 848, 523, "me@evil.bg"),
                 std::exception);
    common::ConnectedServer().SetNastrX(5, 50, 555, 103, "True"); // not a permission
}

// A plain TEST, since these checks are called directly and need neither a server nor a login.
TEST(SenderAddresses, TheFormNameAtDomain) {
    for (const char* good : {"a@b.bg", "sklad.2@firma-x.com", "Ivan_P@mail.abv.bg"})
        EXPECT_TRUE(exchange::MailAddress(good)) << good;
    for (const char* bad : {"", "ab.bg", "@b.bg", "a@", "a@b", "a@.bg", "a@b.", "a b@c.bg",
                            "a@b@c.bg", "a;b@c.bg", "<a@b.bg>"})
        EXPECT_FALSE(exchange::MailAddress(bad)) << bad;
    EXPECT_NO_THROW(exchange::CheckSenderList(" a@b.bg , ,c@d.eu"));
    // The exception is caught by hand to compare its text, which names only the bad item;
    // ADD_FAILURE reports the case where nothing is thrown.
    try {
        exchange::CheckSenderList("a@b.bg, нещо");
        ADD_FAILURE();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Невалиден адрес: нещо");
    }
}

PELVA_BOTH_MODES(ExchangeSettingsOperations);

} // namespace exchange_settings_operations_test
} // namespace admin
