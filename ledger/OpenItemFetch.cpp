// IsOpenItemAccount, FetchOpenItems and AppendOpenItems: the open items of a settlement account
// loaded from the application server into the work table RForF9F.
#include "ledger/OpenItemFetch.h"

#include <cstdint>
#include <exception>
#include <memory>

#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/WorkSession.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/data/Table.h"
#include "platform/data/TableHelpers.h"
#include "platform/ui/FrontEnd.h"
#include "server/TServerMethods1Client.h"

namespace ledger {

namespace {

// The answer of InfoForRazchetAccount of the kind; nothing when the call or the load failed.
std::unique_ptr<data::MemTable> LoadOpenItems(const std::string& Account,
                                              const OpenItemLevels& Levels, core::DateTime Date,
                                              int Level, int Kind) {
    // The server call fills stream, size and idx together, and the load below needs all three.
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> rows;
    try {
        if (!common::ConnectedServer().InfoForRazchetAccount(
                Account, Levels[0], Levels[1], Levels[2], Levels[3], Levels[4],
                core::DateToStr(Date), Level, Kind, stream, size, idx) ||
            !stream)
            return nullptr;
        if (!data::StreamToClientDataSet(stream, rows, size, idx, true, 65536, 3) || !rows)
            return nullptr;
    } catch (const ui::ScriptError&) {
        // Caught ahead of the general handler so that a script error reaches the caller and does
        // not turn into an empty answer.
        throw;
    } catch (const std::exception&) {
        // Other exceptions end like a refused call, with a null result that both callers test for.
        return nullptr;
    }
    return rows;
}

// The key of RForF9F by the name of the answer's first field.
std::string IndexSpecOf(const data::MemTable& rows) {
    // Also keeps front() below from being called on an empty list.
    if (rows.FieldDefs().empty())
        return {};
    // Lower case makes the comparison independent of how the server spells the field name.
    const std::string first = core::LowerCase(rows.FieldDefs().front().Name);
    if (first == "id")
        return "PK@Id@PU";
    if (first == "smetka")
        return "PK@smetka;an1;an2;an3;an4;an5@PU";
    // An answer that starts with another field gets an empty key specification.
    return {};
}

// Both public loaders write through here to the same table of the work session; they differ in the
// kind of rows and in the key specification.
void MakeOpenItemsTable(data::MemTable& rows, const std::string& indexSpec) {
    std::unique_ptr<data::Table> table;
    data::CreateTableFromClientDataSet(common::WorkSession(), table, kOpenItemsTable, rows, true,
                                       indexSpec, true, false);
}

} // namespace

bool IsOpenItemAccount(const std::string& Account, int Level) {
    // Levels 1 to 5 match the fields L1 to L5 of AccRazchet; another level is answered without a
    // lookup.
    if (Level < 1 || Level > 5)
        return false;
    std::string res;
    if (!common::KartNoToName("DBKont", "AccRazchet", "L" + std::to_string(Level),
                              core::Trim(Account), res, true))
        return false;
    // The flag is stored as text: "true" in any letter case counts, anything else, such as "1",
    // does not.
    return core::SameText(core::Trim(res), "True");
}

void FetchOpenItems(const std::string& Account, const OpenItemLevels& Levels, core::DateTime Date,
                    int Level) {
    // Kind 0 here, kind 1 when appending. With no rows loaded the function returns before touching
    // the work table.
    auto rows = LoadOpenItems(Account, Levels, Date, Level, 0);
    if (!rows)
        return;
    try {
        // The key follows the shape of the answer: Id alone, or the account with its five
        // analytics.
        MakeOpenItemsTable(*rows, IndexSpecOf(*rows));
    } catch (const ui::ScriptError&) {
        throw;
    } catch (const std::exception&) {
    }
}

// Unlike FetchOpenItems, this one reports a failed load or write, as False. A ScriptError passes
// through both.
bool AppendOpenItems(const std::string& Account, const OpenItemLevels& Levels, core::DateTime Date,
                     int Level) {
    auto rows = LoadOpenItems(Account, Levels, Date, Level, 1);
    if (!rows)
        return false;
    try {
        // No key specification is given for these rows, whatever their first field is.
        MakeOpenItemsTable(*rows, {});
    } catch (const ui::ScriptError&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

} // namespace ledger
