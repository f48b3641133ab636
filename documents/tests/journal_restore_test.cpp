// The journal restore: the journal replayed from its last row to its first, the empty journal,
// a failing replay, and the server's restore.
#include <gtest/gtest.h>

#include "documents/JournalRestore.h"
#include "documents/tests/LocalFixture.h"
#include "documents/tests/RecordingServer.h"

namespace documents {
namespace {

using test::LocalFixture;

class JournalRestore : public LocalFixture {
protected:
    void SetUp() override {
        LocalFixture::SetUp();
        // The state before a bulk change: A and B.
        Db().Db().ExecuteScript(
            "CREATE TABLE DBKart.Kart (Id VARCHAR(10) NOT NULL PRIMARY KEY, Name VARCHAR(40), "
            "Suma FLOAT, Data DATE);"
            "INSERT INTO DBKart.Kart VALUES ('A', 'Алфа', 1.5, '2019-03-15'),"
            " ('B', 'Бета', 2, NULL);");
        before = Contents();
        // The change, journalled row by row: A changed twice, B deleted, C added.
        Journal("Kart", "DBKart", "A\r\nАлфа\r\n1.5\r\n43539\r\n", true);
        Db().Db().Execute("UPDATE DBKart.Kart SET Name = 'Алфа 2', Suma = 7 WHERE Id = 'A'");
        Journal("Kart", "DBKart", "B\r\nБета\r\n2\r\n0\r\n", true);
        Db().Db().Execute("DELETE FROM DBKart.Kart WHERE Id = 'B'");
        Journal("Kart", "DBKart", "C\r\n\r\n\r\n0\r\n", false);
        Db().Db().Execute("INSERT INTO DBKart.Kart VALUES ('C', 'Гама', 3, '2020-01-01')");
        Journal("Kart", "DBKart", "A\r\nАлфа 2\r\n7\r\n43539\r\n", true);
        Db().Db().Execute("UPDATE DBKart.Kart SET Name = 'Алфа 3', Data = '2021-05-05' "
                          "WHERE Id = 'A'");
        Services().LockMenuGroup890 = [this](bool lock) { locks.push_back(lock); };
    }
    void Journal(const std::string& table, const std::string& alias, const std::string& sud,
                 bool existed) {
        Db().Db().Execute(
            "INSERT INTO DBSys.SAVAR (STName, STAlias, Sud, SKods) VALUES (?, ?, ?, ?)",
            {data::Value(table), data::Value(alias), data::Value(sud), data::Value(existed)});
    }
    std::string Contents() {
        return Text("SELECT group_concat(Id || ':' || COALESCE(Name, '-') || ':' || "
                    "COALESCE(Suma, '-') || ':' || COALESCE(Data, '-'), ' | ') FROM "
                    "(SELECT * FROM DBKart.Kart ORDER BY Id)");
    }
    void AnswerOk() { Driver().OnModal("MessageForm", Driver().PressButton("OK")); }

    std::string before;
    std::vector<bool> locks;
};

TEST_F(JournalRestore, ReplaysBackwardsToTheOldestValues) {
    ASSERT_NE(Contents(), before);
    AnswerOk();
    EXPECT_TRUE(RestoreFromSavar());
    EXPECT_EQ(Contents(), before);
    EXPECT_EQ(Contents(), "A:Алфа:1.5:2019-03-15 | B:Бета:2.0:-");
    EXPECT_EQ(Text("SELECT count(*) FROM DBSys.SAVAR"), "0");
    EXPECT_EQ(Driver().LastMessage(), "Възстановяването на информационната база приключи успешно!");
    EXPECT_EQ(locks, std::vector<bool>{false});
}

TEST_F(JournalRestore, EmptyJournalChangesNothing) {
    Db().Db().Execute("DELETE FROM DBSys.SAVAR");
    const std::string now = Contents();
    AnswerOk();
    EXPECT_TRUE(RestoreFromSavar());
    EXPECT_EQ(Contents(), now);
    EXPECT_EQ(Text("SELECT count(*) FROM DBSys.SAVAR"), "0");
    EXPECT_EQ(Driver().LastMessage(), "Таблицата SAVAR е празна! (Няма какво да се възтановява)");
    EXPECT_EQ(locks, std::vector<bool>{false});
}

TEST_F(JournalRestore, FailedReplayChangesNothingAndKeepsTheJournal) {
    // The first journal row (replayed last) names a table that is not there.
    Db().Db().Execute("UPDATE DBSys.SAVAR SET STName = 'Lipsva' WHERE No = 1");
    const std::string now = Contents();
    EXPECT_FALSE(RestoreFromSavar());
    EXPECT_EQ(Contents(), now);
    EXPECT_EQ(Text("SELECT count(*) FROM DBSys.SAVAR"), "4");
    EXPECT_TRUE(Driver().Messages().empty());
    EXPECT_TRUE(locks.empty());
    // An alias that is not one of the data's.
    Db().Db().Execute("UPDATE DBSys.SAVAR SET STName = 'Kart', STAlias = 'main' WHERE No = 1");
    EXPECT_FALSE(RestoreFromSavar());
    EXPECT_EQ(Contents(), now);
}

TEST_F(JournalRestore, ServerRestoresItsOwnJournal) {
    test::RecordingServer server(dir_);
    server.methods.savarMsg = "Възстановени са 3 реда";
    AnswerOk();
    EXPECT_TRUE(RestoreFromSavar());
    EXPECT_EQ(server.methods.calls, std::vector<std::string>{"SAVARRet(0)"});
    EXPECT_EQ(Driver().LastMessage(), "Възстановени са 3 реда");
    server.methods.savarMsg.clear();
    server.methods.savarAnswer = false;
    EXPECT_FALSE(RestoreFromSavar());
    EXPECT_EQ(Driver().Messages().size(), 1u);                // an empty message shows nothing
    EXPECT_EQ(Text("SELECT count(*) FROM DBSys.SAVAR"), "4"); // the local journal is not touched
}

} // namespace
} // namespace documents
