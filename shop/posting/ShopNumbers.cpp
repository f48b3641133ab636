// Document numbers of the shop's registers.
#include "shop/posting/ShopNumbers.h"

#include <cmath>

#include "catalogs/posting/DocumentCounters.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingTypes.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace shop {

// Rounds to the nearest stotinka instead of cutting off. 0.29 * 100 is 28.999999999999996 as a
// double, which a plain cast would turn into 28; llround gives 29. Halves go away from zero, so
// negated amounts round the same way as positive ones.
std::int64_t Stotinki(double amount) {
    return std::llround(amount * 100.0);
}

bool RegisterHolds(data::Session& db, const std::string& table, const std::string& number) {
    // The table is one of the shop's own register names, never a user's text.
    return !db.Db()
                .QueryValue("SELECT 1 FROM DBSys." + table + " WHERE NoIsk = ?", {number})
                .IsNull();
}

// Takes numbers from the counter until one is free in the register. If 7 and 8 were typed by hand
// and the counter stands before them, it draws 7, 8 and 9 and returns "9".
std::string DrawShopNumber(data::Session& db, const std::string& counter, const std::string& table,
                           const std::string& failure) {
    int tries = 0;
    std::int64_t n = 0;
    // Two things end the search: the limit on tries, which keeps a long run of taken numbers from
    // looping on, and a result of 0 or less, which means the counter gave no number. Both lead to
    // the refusal below.
    while (tries++ < catalogs::kMaxSkippedNumbers &&
           (n = catalogs::TakeDocumentNumber(db, counter, 0, false, "", "")) > 0)
        if (std::string text = std::to_string(n); !RegisterHolds(db, table, text))
            return text;
    throw ledger::DocumentError(failure);
}

// Looks the number up and then inserts it with the document's year, month and archive key. The
// caller supplies the full text of the refusal.
void RegisterShopNumber(data::Session& db, const std::string& table, const std::string& number,
                        const std::string& taken, const ledger::StoredDocument& stored) {
    if (RegisterHolds(db, table, number))
        throw ledger::DocumentError(taken);
    db.Db().Execute("INSERT INTO DBSys." + table +
                        " (NoIsk, Year, Month, ArhNo1, ArhNo2) VALUES (?, ?, ?, ?, ?)",
                    {number, stored.Godina, stored.Mesec, stored.Arh.Sar1, stored.Arh.Sar2});
}

// Finds the row by archive key, so the number itself is not needed. When no row has that key,
// nothing is deleted and no error is raised.
void FreeShopNumber(data::Session& db, const std::string& table,
                    const ledger::StoredDocument& original) {
    db.Db().Execute("DELETE FROM DBSys." + table + " WHERE ArhNo1 = ? AND ArhNo2 = ?",
                    {original.Arh.Sar1, original.Arh.Sar2});
}

} // namespace shop
