// The users and rights operations on both roads: a new user kept with a hash only who logs in,
// his rights saved whole or not at all, copied, refused to callers without the right, and the
// deletion that leaves the login in place when the firm's write fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/UserAccess.h"
#include "admin/posting/PasswordHash.h"
#include "appserver/AppServer.h"
#include "platform/data/MemTable.h"
#include "server/TDataSnapClient_Frm.h"
#include "testing/FirmModes.h"

namespace admin {
namespace user_operations_test {

constexpr const char* kPassword = "Проба-2026!";

class UserOperations : public testkit::FirmModes {
protected:
    std::vector<MenuRight> Leaves(const std::string& where) {
        auto st = Server().BorrowFirm()->Db().Prepare(
            "SELECT SVIRAL1_id, SVIRAL2_id, SVIRAL3_id FROM DBPelva.SVIRAL3 WHERE " + where +
            " ORDER BY 1, 2, 3");
        std::vector<MenuRight> out;
        while (st.Step())
            out.push_back({static_cast<int>(st.ColumnInt(0)), static_cast<int>(st.ColumnInt(1)),
                           static_cast<int>(st.ColumnInt(2))});
        return out;
    }
    std::vector<MenuRight> Stored(int user) {
        return StoredUserRights(*Server().BorrowFirm(), user);
    }
    long long Count(const std::string& sql) { return Value(sql).AsLargeInt(); }
    void AddUser12() {
        std::string msg;
        ASSERT_TRUE(AddNewUser({12, kPassword, "", "Test User", "", ""}, msg)) << msg;
    }
};

TEST_P(UserOperations, NewUserKeepsOnlyAHashAndLogsInWithHisRights) {
    AddUser12();
    const auto login = Server().Server().Store().FindUser(12);
    ASSERT_TRUE(login);
    EXPECT_TRUE(IsPasswordHash(login->PassHash));
    EXPECT_TRUE(VerifyPassword(login->PassHash, kPassword));
    const std::string row =
        Value("SELECT SPOTR_Pass FROM DBPelva.SPOTR WHERE SPOTR_Id = 12").AsString();
    EXPECT_EQ(row, login->PassHash);
    EXPECT_EQ(Value("SELECT SPOTRNm_TextGb FROM DBPelva.SPOTR WHERE SPOTR_Id = 12").AsString(),
              "Test User");
    EXPECT_TRUE(Server().Server().Store().IsFirmUser(appserver::kDemoFirmId, 12));

    std::string msg;
    ASSERT_TRUE(SaveRightsOf(12, Leaves("SVIRAL1_id = 4"), msg)) << msg;
    Relogin({12, kPassword, appserver::kDemoFirmId});
    data::MemTable& menu = *Ws().Module().CDSPrava;
    ASSERT_GT(menu.RecordCount(), 0);
    for (menu.First(); !menu.Eof(); menu.Next())
        EXPECT_EQ(menu.FieldByName("SVIRAL1_id").AsInteger(), 4);
    EXPECT_EQ(menu.RecordCount(), static_cast<int>(Leaves("SVIRAL1_id = 4").size()));
}

TEST_P(UserOperations, BadNewUsersAreRefusedAndNothingIsWritten) {
    Exec("INSERT INTO DBPelva.F_Struct (Id, Text_Text) VALUES (3, 'Цех')");
    const struct {
        NewUser user;
        const char* message;
    } cases[] = {
        {{0, kPassword, "Име", "", "", ""}, "Невалиден номер потребител!"},
        {{1000000, kPassword, "Име", "", "", ""}, "Невалиден номер потребител!"},
        {{13, "кратка", "Име", "", "", ""}, "Паролата трябва да е поне 8 знака!"},
        {{13, "", "Име", "", "", ""}, "Паролата трябва да е поне 8 знака!"},
        {{13, kPassword, " ", "", "", ""}, "Въведете поне едно име на потребителя!"},
        {{13, kPassword, "Име", "", "", "9"}, "Няма такoвa ниво!"},
        {{1, kPassword, "Име", "", "", ""}, "Вече съществува потребител с този номер!"},
    };
    const long long users = Count("SELECT count(*) FROM DBPelva.SPOTR");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        std::string msg;
        EXPECT_FALSE(AddNewUser(c.user, msg));
        EXPECT_EQ(msg, c.message);
    }
    EXPECT_EQ(Count("SELECT count(*) FROM DBPelva.SPOTR"), users);
    EXPECT_FALSE(Server().Server().Store().FindUser(13));
    std::string msg;
    EXPECT_TRUE(AddNewUser({13, kPassword, "", "", "Alt", "3"}, msg)) << msg;
    EXPECT_EQ(Value("SELECT SPOTR_PLUS FROM DBPelva.SPOTR WHERE SPOTR_Id = 13").AsString(), "3");
}

TEST_P(UserOperations, AFailedSaveKeepsTheOldRights) {
    AddUser12();
    const auto before = Leaves("SVIRAL1_id = 6");
    std::string msg;
    ASSERT_TRUE(SaveRightsOf(12, before, msg)) << msg;
    const auto all = Leaves("1 = 1");
    ASSERT_GT(all.size(), 300u);
    // The 300th row of the save fails.
    Exec("CREATE TRIGGER DBPelva.Fail300 BEFORE INSERT ON Prava WHEN (SELECT count(*) FROM "
         "Prava WHERE Spotr_Id = NEW.Spotr_Id) >= 299 BEGIN SELECT RAISE(ABORT, 'диск'); END");
    EXPECT_FALSE(SaveRightsOf(12, all, msg));
    EXPECT_FALSE(msg.empty());
    EXPECT_EQ(Stored(12), before);
    Exec("DROP TRIGGER DBPelva.Fail300");
    ASSERT_TRUE(SaveRightsOf(12, all, msg)) << msg;
    EXPECT_EQ(Stored(12).size(), all.size());
}

TEST_P(UserOperations, RightsAreCheckedBeforeTheSave) {
    AddUser12();
    std::string msg;
    EXPECT_FALSE(SaveRightsOf(99, Leaves("SVIRAL1_id = 4"), msg));
    EXPECT_EQ(msg, "Не съществува потребител  с този номер !");
    EXPECT_FALSE(SaveRightsOf(12, {{4, 60, 1}}, msg));
    EXPECT_EQ(msg, "Правото 4/60/1 не е функция от менюто!");
    EXPECT_TRUE(Stored(12).empty());
}

TEST_P(UserOperations, CopyGivesTheSameRowsAndToTheSameUserDoesNothing) {
    AddUser12();
    std::string msg;
    ASSERT_TRUE(CopyRights(1, 12, msg)) << msg;
    EXPECT_EQ(Stored(12), Stored(1));
    const auto some = Leaves("SVIRAL1_id = 5");
    ASSERT_TRUE(SaveRightsOf(12, some, msg)) << msg;
    ASSERT_TRUE(CopyRights(12, 12, msg)) << msg;
    EXPECT_EQ(Stored(12), some);
    EXPECT_FALSE(CopyRights(77, 12, msg));
    EXPECT_EQ(Stored(12), some);
}

TEST_P(UserOperations, AUserWithoutTheFeaturesRightIsRefusedByTheServer) {
    // 650 (rights) and one right of menu 5, but not 600 (new user) nor 670 (deletion).
    Server().AddUser(20, "Пешо", "x1234-pass", false, {appserver::kDemoFirmId}, false);
    Exec("INSERT INTO DBPelva.Prava VALUES (20, 6, 60, 650); INSERT INTO DBPelva.Prava "
         "SELECT 20, SVIRAL1_id, SVIRAL2_id, SVIRAL3_id FROM DBPelva.SVIRAL3 WHERE SVIRAL1_id = 5");
    AddUser12();
    Relogin({20, "x1234-pass", appserver::kDemoFirmId});
    std::string msg;
    EXPECT_FALSE(AddNewUser({14, kPassword, "Нов", "", "", ""}, msg));
    EXPECT_EQ(msg, "Нямате право да променяте потребителите и правата им!");
    EXPECT_FALSE(Server().Server().Store().FindUser(14));
    EXPECT_EQ(Count("SELECT count(*) FROM DBPelva.SPOTR WHERE SPOTR_Id = 14"), 0);
    EXPECT_FALSE(DeleteUserById(12, msg));
    EXPECT_TRUE(Server().Server().Store().FindUser(12));
    // With 650 he grants what he holds, and nothing else.
    EXPECT_TRUE(SaveRightsOf(12, Leaves("SVIRAL1_id = 5"), msg)) << msg;
    EXPECT_FALSE(SaveRightsOf(12, Leaves("SVIRAL1_id = 4"), msg));
    EXPECT_NE(msg.find("Не можете да дадете право, което нямате: 4/"), std::string::npos) << msg;
    EXPECT_EQ(Stored(12), Leaves("SVIRAL1_id = 5"));
}

TEST_P(UserOperations, DeletionRemovesRightsRowAndLoginOrNothing) {
    AddUser12();
    std::string msg;
    ASSERT_TRUE(SaveRightsOf(12, Leaves("SVIRAL1_id = 4"), msg)) << msg;
    Exec("CREATE TRIGGER DBPelva.KeepSpotr BEFORE DELETE ON SPOTR BEGIN SELECT RAISE(ABORT, "
         "'диск'); END");
    EXPECT_FALSE(DeleteUserById(12, msg));
    EXPECT_TRUE(Server().Server().Store().FindUser(12));
    EXPECT_TRUE(Server().Server().Store().IsFirmUser(appserver::kDemoFirmId, 12));
    EXPECT_FALSE(Stored(12).empty());
    Exec("DROP TRIGGER DBPelva.KeepSpotr");

    EXPECT_FALSE(DeleteUserById(1, msg));
    EXPECT_EQ(msg, "Не можете да изтриете себе си!");
    ASSERT_TRUE(DeleteUserById(12, msg)) << msg;
    EXPECT_TRUE(Stored(12).empty());
    EXPECT_EQ(Count("SELECT count(*) FROM DBPelva.SPOTR WHERE SPOTR_Id = 12"), 0);
    EXPECT_FALSE(Server().Server().Store().FindUser(12));
    EXPECT_FALSE(DeleteUserById(12, msg));
    EXPECT_EQ(msg, "Несъществуващ номер потребител!");
}

TEST_P(UserOperations, TheCardSavesTheExtendedDataOfAnExistingUser) {
    AddUser12();
    std::string msg;
    ASSERT_TRUE(SaveCardOf({12, "Иван", "Ivan", "ivan@example.com", "0888", true}, msg)) << msg;
    EXPECT_EQ(Value("SELECT Email || '|' || GSM || '|' || Diler || '|' || SPOTRNm_Text FROM "
                    "DBPelva.SPOTR WHERE SPOTR_Id = 12")
                  .AsString(),
              "ivan@example.com|0888|1|Иван");
    EXPECT_FALSE(SaveCardOf({55, "Никой", "", "", "", false}, msg));
    EXPECT_EQ(msg, "Несъществуващ номер потребител!");
    EXPECT_EQ(Count("SELECT count(*) FROM DBPelva.SPOTR WHERE SPOTR_Id = 55"), 0);
}

PELVA_BOTH_MODES(UserOperations);

} // namespace user_operations_test
} // namespace admin
