// Document numbers of the shop's registers.
#include "shop/posting/ShopNumbers.h"

#include <cmath>

#include "catalogs/posting/DocumentCounters.h"
#include "ledger/posting/DocumentError.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace shop {

std::int64_t Stotinki(double amount) {
    return std::llround(amount * 100.0);
}

bool RegisterHolds(data::Session& db, const std::string& table, const std::string& number) {
    // The table is one of the shop's own register names, never a user's text.
    return !db.Db()
                .QueryValue("SELECT 1 FROM DBSys." + table + " WHERE NoIsk = ?", {number})
                .IsNull();
}

std::string DrawShopNumber(data::Session& db, const std::string& counter, const std::string& table,
                           const std::string& failure) {
    int tries = 0;
    std::int64_t n = 0;
    while (tries++ < catalogs::kMaxSkippedNumbers &&
           (n = catalogs::TakeDocumentNumber(db, counter, 0, false, "", "")) > 0)
        if (std::string text = std::to_string(n); !RegisterHolds(db, table, text))
            return text;
    throw ledger::DocumentError(failure);
}

} // namespace shop
