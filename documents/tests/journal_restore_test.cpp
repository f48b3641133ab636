// The journal restore: the journal replayed from its last row to its first, the empty journal,
// a failing replay and a refused one, on both roads; and the server's message shown as it
// comes.
#include <gtest/gtest.h>

#include "documents/DocumentServices.h"
#include "documents/JournalRestore.h"
#include "documents/tests/LocalFixture.h"
#include "documents/tests/RecordingServer.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/ui/TestDriver.h"
#include "testing/BothModes.h"

namespace documents {
namespace journal_restore_test {

class JournalRestore : public testkit::BothModes {
protected:
    void SetUp() override {
        driver_ = std::make_unique<ui::TestDriver>();
        BothModes::SetUp();
        // The state before a bulk change: A and B.
        Exec("CREATE TABLE DBKart.Kart (Id VARCHAR(10) NOT NULL PRIMARY KEY, Name VARCHAR(40), "
             "Suma FLOAT, Data DATE);"
             "INSERT INTO DBKart.Kart VALUES ('A', 'Алфа', 1.5, '2019-03-15'),"
             " ('B', 'Бета', 2, NULL);");
        before = Contents();
        // The change, journalled row by row: A changed twice, B deleted, C added.
        Journal("Kart", "DBKart", "A\r\nАлфа\r\n1.5\r\n43539\r\n", true);
        Exec("UPDATE DBKart.Kart SET Name = 'Алфа 2', Suma = 7 WHERE Id = 'A'");
        Journal("Kart", "DBKart", "B\r\nБета\r\n2\r\n0\r\n", true);
        Exec("DELETE FROM DBKart.Kart WHERE Id = 'B'");
        Journal("Kart", "DBKart", "C\r\n\r\n\r\n0\r\n", false);
        Exec("INSERT INTO DBKart.Kart VALUES ('C', 'Гама', 3, '2020-01-01')");
        Journal("Kart", "DBKart", "A\r\nАлфа 2\r\n7\r\n43539\r\n", true);
        Exec("UPDATE DBKart.Kart SET Name = 'Алфа 3', Data = '2021-05-05' WHERE Id = 'A'");
        Services().LockMenuGroup890 = [this](bool lock) { locks.push_back(lock); };
    }
    void TearDown() override {
        BothModes::TearDown();
        Services() = DocumentServices();
        driver_.reset();
    }
    void Exec(const std::string& sql) { Server().FirmExec(sql); }
    void Journal(const std::string& table, const std::string& alias, const std::string& sud,
                 bool existed) {
        Server().OpenFirm()->Db().Execute(
            "INSERT INTO DBSys.SAVAR (STName, STAlias, Sud, SKods) VALUES (?, ?, ?, ?)",
            {data::Value(table), data::Value(alias), data::Value(sud), data::Value(existed)});
    }
    std::string Text(const std::string& sql) {
        const data::Value v = Server().OpenFirm()->Db().QueryValue(sql);
        return v.IsNull() ? "<null>" : v.AsString();
    }
    std::string Contents() {
        return Text("SELECT group_concat(Id || ':' || COALESCE(Name, '-') || ':' || "
                    "COALESCE(Suma, '-') || ':' || COALESCE(Data, '-'), ' | ') FROM "
                    "(SELECT * FROM DBKart.Kart ORDER BY Id)");
    }
    ui::TestDriver& Driver() { return *driver_; }
    void AnswerOk() { Driver().OnModal("MessageForm", Driver().PressButton("OK")); }

    std::unique_ptr<ui::TestDriver> driver_;
    std::string before;
    std::vector<bool> locks;
};

TEST_P(JournalRestore, ReplaysBackwardsToTheOldestValues) {
    ASSERT_NE(Contents(), before);
    AnswerOk();
    EXPECT_TRUE(RestoreFromSavar());
    EXPECT_EQ(Contents(), before);
    EXPECT_EQ(Contents(), "A:Алфа:1.5:2019-03-15 | B:Бета:2.0:-");
    EXPECT_EQ(Text("SELECT count(*) FROM DBSys.SAVAR"), "0");
    EXPECT_EQ(Driver().LastMessage(), "Възстановяването на информационната база приключи успешно!");
    EXPECT_EQ(locks, std::vector<bool>{false});
}

TEST_P(JournalRestore, EmptyJournalChangesNothing) {
    Exec("DELETE FROM DBSys.SAVAR");
    const std::string now = Contents();
    AnswerOk();
    EXPECT_TRUE(RestoreFromSavar());
    EXPECT_EQ(Contents(), now);
    EXPECT_EQ(Text("SELECT count(*) FROM DBSys.SAVAR"), "0");
    EXPECT_EQ(Driver().LastMessage(), "Таблицата SAVAR е празна! (Няма какво да се възтановява)");
    EXPECT_EQ(locks, std::vector<bool>{false});
}

TEST_P(JournalRestore, FailedReplayChangesNothingAndKeepsTheJournal) {
    // The first journal row (replayed last) names a table that is not there.
    Exec("UPDATE DBSys.SAVAR SET STName = 'Lipsva' WHERE No = 1");
    const std::string now = Contents();
    EXPECT_FALSE(RestoreFromSavar());
    EXPECT_EQ(Contents(), now);
    EXPECT_EQ(Text("SELECT count(*) FROM DBSys.SAVAR"), "4");
    EXPECT_TRUE(Driver().Messages().empty());
    EXPECT_TRUE(locks.empty());
    // An alias that is not one of the data's.
    Exec("UPDATE DBSys.SAVAR SET STName = 'Kart', STAlias = 'main' WHERE No = 1");
    EXPECT_FALSE(RestoreFromSavar());
    EXPECT_EQ(Contents(), now);
}

TEST_P(JournalRestore, AUserWhoMayNotWriteTheTablesIsRefused) {
    Server().AddUser(12, "Иван Петров", "x1234");
    Relogin({12, "x1234", 1});
    const std::string now = Contents();
    EXPECT_FALSE(RestoreFromSavar());
    EXPECT_EQ(Contents(), now);
    EXPECT_EQ(Text("SELECT count(*) FROM DBSys.SAVAR"), "4");
    EXPECT_TRUE(locks.empty());
}

PELVA_BOTH_MODES(JournalRestore);

class ScriptedJournalRestore : public test::LocalFixture {};

TEST_F(ScriptedJournalRestore, TheServersMessageIsShownAsItComes) {
    test::RecordingServer server(dir_);
    std::vector<bool> locks;
    Services().LockMenuGroup890 = [&](bool lock) { locks.push_back(lock); };
    server.methods.savarMsg = "Възстановени са 3 реда";
    Driver().OnModal("MessageForm", Driver().PressButton("OK"));
    EXPECT_TRUE(RestoreFromSavar());
    EXPECT_EQ(server.methods.calls, std::vector<std::string>{"SAVARRet(0)"});
    EXPECT_EQ(Driver().LastMessage(), "Възстановени са 3 реда");
    server.methods.savarMsg.clear();
    server.methods.savarAnswer = false;
    EXPECT_FALSE(RestoreFromSavar());
    EXPECT_EQ(Driver().Messages().size(), 1u);  // an empty message shows nothing
    EXPECT_EQ(locks, std::vector<bool>{false}); // only the restore that went through
}

} // namespace journal_restore_test
} // namespace documents
