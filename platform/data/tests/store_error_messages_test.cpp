// The user's words for the store's failures: each cause its own Bulgarian message, SQLite's text
// never in it, and errors that are not the store's left to their callers.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/core/Error.h"
#include "platform/data/Database.h"
#include "platform/data/StoreErrors.h"
#include "platform/data/tests/TestDir.h"

namespace store_error_messages_test {

TEST(StoreErrorMessages, EachCauseOfTheStoreHasItsMessage) {
    const struct {
        int Code;
        const char* Says;
    } cases[] = {
        {SQLITE_FULL, "Няма място на диска на сървъра"},
        {SQLITE_BUSY, "заети от друга операция"},
        {SQLITE_LOCKED, "заети от друга операция"},
        {SQLITE_BUSY_SNAPSHOT, "заети от друга операция"},
        {SQLITE_CONSTRAINT_UNIQUE, "вече има запис със същия код"},
        {SQLITE_CONSTRAINT_PRIMARYKEY, "вече има запис със същия код"},
        {SQLITE_CONSTRAINT_NOTNULL, "задължително поле"},
        {SQLITE_CONSTRAINT_FOREIGNKEY, "свързан с друг запис"},
        {SQLITE_CONSTRAINT_CHECK, "правилата на таблицата"},
        {SQLITE_IOERR_WRITE, "Грешка при четене или запис на диска"},
        {SQLITE_IOERR_FSYNC, "Грешка при четене или запис на диска"},
        {SQLITE_READONLY, "само за четене"},
        {SQLITE_CORRUPT, "повреден"},
        {SQLITE_CANTOPEN, "не може да се отвори"},
    };
    for (const auto& c : cases) {
        const data::DatabaseError e(c.Code, "database says\nSQL: INSERT INTO T VALUES (1)");
        const auto message = data::StoreErrorMessage(e);
        ASSERT_TRUE(message) << c.Code;
        EXPECT_NE(message->find(c.Says), std::string::npos) << c.Code << ": " << *message;
        EXPECT_EQ(message->find("SQL"), std::string::npos) << *message;
        EXPECT_EQ(data::UserErrorText(e), *message);
    }
}

TEST(StoreErrorMessages, OtherErrorsKeepTheirOwnText) {
    const core::Error refusal("Липсва име на брояч");
    EXPECT_FALSE(data::StoreErrorMessage(refusal));
    EXPECT_EQ(data::UserErrorText(refusal), "Липсва име на брояч");
    EXPECT_FALSE(data::StoreErrorMessage(data::DatabaseError(SQLITE_ERROR, "no such column: X")));
}

// A store error without a cause of its own (a statement's fault, a value beyond the store's
// limit) is told in general words: neither SQLite's text nor the statement.
TEST(StoreErrorMessages, AStatementsOwnFaultIsToldWithoutItsText) {
    for (const int code : {SQLITE_ERROR, SQLITE_TOOBIG, SQLITE_MISMATCH, SQLITE_RANGE}) {
        const data::DatabaseError e(code, "no such column: X\nSQL: INSERT INTO DBSys.ASYS");
        const std::string text = data::UserErrorText(e);
        EXPECT_NE(text.find("базата данни на сървъра отказа заявката"), std::string::npos)
            << code << ": " << text;
        EXPECT_EQ(text.find("SQL"), std::string::npos) << code << ": " << text;
        EXPECT_EQ(text.find("column"), std::string::npos) << code << ": " << text;
    }
}

// A real constraint of a real statement reaches the same words.
TEST(StoreErrorMessages, AStatementsFailureCarriesItsCode) {
    testutil::TestDir dir;
    data::Database db(dir.Path() + "/t.db");
    db.ExecuteScript("CREATE TABLE T (Id INTEGER PRIMARY KEY, Name TEXT NOT NULL)");
    try {
        db.Execute("INSERT INTO T (Id, Name) VALUES (1, NULL)");
        FAIL() << "the row was stored";
    } catch (const std::exception& e) {
        EXPECT_EQ(data::UserErrorText(e),
                  "Записът не е направен: не е попълнено задължително поле.");
    }
}

} // namespace store_error_messages_test
