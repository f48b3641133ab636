// SQLite's result codes worded for the user.
#include "platform/data/StoreErrors.h"

#include <sqlite3.h>

#include "platform/data/Database.h"

namespace data {

namespace {

// Turns an exception into the text shown to a user, in layers that go from specific to general.
// StoreErrorMessage picks a message by SQLite's primary result code and hands constraint failures
// to ConstraintMessage, which looks at the extended code. UserErrorText tries that first, then
// uses one general message for the remaining store errors, and otherwise the exception's own text.
// Nothing here keeps state.
std::string ConstraintMessage(int code) {
    switch (code) {
    case SQLITE_CONSTRAINT_NOTNULL:
        return "Записът не е направен: не е попълнено задължително поле.";
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE:
        return "Записът не е направен: вече има запис със същия код.";
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return "Записът не е направен: записът е свързан с друг запис.";
    default:
        return "Записът не е направен: данните не отговарят на правилата на таблицата.";
    }
}

} // namespace

std::optional<std::string> StoreErrorMessage(const std::exception& e) {
    // The pointer form of the cast gives null for an exception of another type instead of
    // throwing.
    const auto* db = dynamic_cast<const DatabaseError*>(&e);
    if (!db)
        return std::nullopt;
    // The low byte of an extended code is its primary code: SQLITE_CONSTRAINT_UNIQUE is 2067, and
    // 2067 & 0xFF gives 19, SQLITE_CONSTRAINT.
    switch (db->Code() & 0xFF) {
    case SQLITE_FULL:
        return "Няма място на диска на сървъра: данните не са записани. Освободете място на "
               "диска с данните на фирмата (или се обърнете към администратора на сървъра) и "
               "опитайте отново.";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "Данните на фирмата са заети от друга операция: записът не е направен. Опитайте "
               "отново след малко.";
    case SQLITE_CONSTRAINT:
        // The unmasked code goes on, since the masked one would always end in the default message.
        return ConstraintMessage(db->Code());
    case SQLITE_IOERR:
        return "Грешка при четене или запис на диска на сървъра: данните не са записани. "
               "Обърнете се към администратора на сървъра да провери диска.";
    case SQLITE_READONLY:
        return "Файловете с данни на фирмата на сървъра са само за четене: данните не са "
               "записани. Обърнете се към администратора на сървъра да провери правата върху "
               "тях.";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return "Файл с данни на фирмата на сървъра е повреден. Обърнете се към администратора "
               "на сървъра да го провери или възстанови от архив.";
    case SQLITE_CANTOPEN:
        return "Файл с данни на фирмата на сървъра не може да се отвори. Обърнете се към "
               "администратора на сървъра да провери папката с данни.";
    case SQLITE_NOMEM:
        return "Сървърът няма достатъчно памет за операцията. Опитайте отново след малко.";
    default:
        return std::nullopt;
    }
}

std::string UserErrorText(const std::exception& e) {
    // Must come before the DatabaseError test below, which would otherwise hide the specific
    // messages.
    if (auto m = StoreErrorMessage(e))
        return std::move(*m);
    // A statement's own fault: its text and SQL are for the log, not for the user.
    if (dynamic_cast<const DatabaseError*>(&e))
        return "Операцията не е изпълнена: базата данни на сървъра отказа заявката. "
               "Подробностите са в дневника на сървъра; обърнете се към администратора на "
               "сървъра.";
    return e.what();
}

} // namespace data
