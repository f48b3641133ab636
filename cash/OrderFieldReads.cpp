// The catalogue row and date field reads of the cash order windows.
#include "cash/OrderFieldReads.h"

#include "ledger/posting/DocumentDates.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"

namespace cash {

std::unique_ptr<data::MemTable> OneRow(const std::string& sql, const common::SqlValues& values) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql, values, 0, rows) || !rows || rows->IsEmpty())
        return nullptr;
    rows->First();
    return rows;
}

bool BlankDate(const ui::Edit& e) {
    return e.Text().find_first_of("0123456789") == std::string::npos;
}

std::optional<int> YearOfDate(const ui::Edit& e) {
    const auto d = ledger::ParseDocumentDate(core::Trim(e.Text()));
    if (!d)
        return std::nullopt;
    return core::DecodeDate(*d).year;
}

} // namespace cash
