// The definition rows in memory and their apply through the server.
#include "ledger/reports/statements/DefinitionTableRows.h"

#include "common/ServerAccess.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "server/TServerMethods1Client.h"

namespace ledger {

namespace {

// A definition table is a few hundred lines; a stream past this is refused.
constexpr std::int64_t kMaxDefinitionBytes = 32LL * 1024 * 1024;

// Loads a definition table from the server as an editable dataset and sends back only the
// differences. Opening decodes the fetched stream, finds the primary key columns and keeps a
// snapshot of the rows in read_. Edits change the dataset's stored rows alone, so pending work is
// found by comparing those with the snapshot by key. A successful apply makes the current rows the
// new snapshot, while a refused one leaves the difference in place.
data::Bytes ReadAll(data::Stream& stream) {
    data::Bytes out;
    std::uint8_t chunk[65536];
    for (;;) {
        const auto n = stream.Read(chunk, sizeof chunk);
        if (n <= 0)
            return out;
        // Tested before the chunk is appended, so the buffer never grows past the limit: exactly
        // 33554432 bytes pass, one more throws.
        if (static_cast<std::int64_t>(out.size()) + n > kMaxDefinitionBytes)
            throw core::Error("Таблицата е твърде голяма");
        out.insert(out.end(), chunk, chunk + n);
    }
}

} // namespace

// The key columns and the snapshot belong to the table that was opened, and ApplyUpdates sends to
// alias_ and table_, so changing the names while open would send one table's rows to another.
void DefinitionTableRows::SetTable(const std::string& alias, const std::string& table) {
    if (Active())
        throw core::Error("Таблицата " + table_ + " е отворена");
    alias_ = alias;
    table_ = table;
}

bool DefinitionTableRows::HasField(const std::string& name) const {
    for (const auto& d : FieldDefs())
        if (core::SameText(d.Name, name))
            return true;
    return false;
}

void DefinitionTableRows::DoOpen() {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    if (size > kMaxDefinitionBytes ||
        !common::ConnectedServer().KartFetch(alias_, table_, stream, size) || !stream)
        throw core::Error("Грешка при опит за достъп до таблицата " + table_);
    data::DataSetPacket packet = data::DecodeDataSet(ReadAll(*stream));
    keys_.clear();
    keyIndex_.clear();
    // The primary index lists its fields with semicolons, so "Code;RowId" becomes two keys.
    for (const auto& index : packet.Indexes)
        if (index.Primary)
            keys_ = core::Split(index.Fields, ';');
    // Walking the keys on the outside keeps keyIndex_ in key order, whatever the column order.
    // Keys Code;RowId over columns RowId, Code give 1, 0.
    for (const auto& k : keys_)
        for (std::size_t i = 0; i < packet.Fields.size(); ++i)
            if (core::SameText(packet.Fields[i].Name, k))
                keyIndex_.push_back(static_cast<int>(i));
    // Without a resolved key the rows could not be told apart in the snapshot or named to the
    // server, so the open fails before any field definitions are replaced.
    if (keys_.empty() || keyIndex_.size() != keys_.size())
        throw core::Error("Таблицата " + table_ + " няма ключ");
    FieldDefs() = std::move(packet.Fields);
    IndexDefs() = std::move(packet.Indexes);
    read_.clear();
    for (auto& row : packet.Rows) {
        // The snapshot copy has to come first, because the next statement moves the row away.
        read_[KeyOf(row)] = row;
        AppendLoadedRow(std::move(row));
    }
}

void DefinitionTableRows::DoClose() {
    read_.clear();
}

// The separator after each part keeps composite keys distinct: "1","23" and "12","3" would
// otherwise both read "123".
std::string DefinitionTableRows::KeyOf(const Row& row) const {
    std::string key;
    for (int k : keyIndex_)
        key += row[static_cast<std::size_t>(k)].AsString() + '\x1f';
    return key;
}

// Numbers only an inserted row whose single key is an integer and still null; a key the user typed
// is kept.
void DefinitionTableRows::DoPost(Row& row, bool inserting, const Row*) {
    // A new line gets the next number of a single integer key (RowId).
    if (!inserting || keyIndex_.size() != 1)
        return;
    const auto k = static_cast<std::size_t>(keyIndex_.front());
    const auto type = FieldDefs()[k].Type;
    if (!row[k].IsNull() ||
        (type != data::FieldType::Integer && type != data::FieldType::LargeInt &&
         type != data::FieldType::SmallInt && type != data::FieldType::AutoInc))
        return;
    // One above the highest stored key, starting from 1: stored keys 3 and 7 give 8, and an empty
    // table gives 1. Gaps are not filled.
    std::int64_t next = 1;
    ForEachStoredRow([&](const Row& r) {
        if (!r[k].IsNull())
            next = std::max(next, r[k].AsLargeInt() + 1);
    });
    row[k] = data::Value(next);
}

std::map<std::string, DefinitionTableRows::Row> DefinitionTableRows::StoredRows() const {
    std::map<std::string, Row> out;
    ForEachStoredRow([&](const Row& r) { out[KeyOf(r)] = r; });
    return out;
}

// Compares contents and not a change flag, so an edit that was typed back to its old value is not
// pending. The maps are ordered by key, so row order plays no part.
bool DefinitionTableRows::HasPending() const {
    return Active() && StoredRows() != read_;
}

// Builds a table holding just the deleted, changed and new rows, each marked by _Delete, and sends
// it in one call. A closed dataset or one without differences returns true without contacting the
// server.
bool DefinitionTableRows::ApplyUpdates(std::string& msg) {
    msg.clear();
    if (!Active())
        return true;
    const auto now = StoredRows();
    data::MemTable changes;
    changes.FieldDefs() = FieldDefs();
    // Added as the last column, which is why each outgoing row gets its flag through emplace_back.
    changes.AddFieldDef("_Delete", data::FieldType::Boolean);
    std::vector<Row> out;
    // A key in the snapshot but no longer stored is a deletion. A row whose key was edited
    // therefore goes out twice: its old key deleted here, its new key added below.
    for (const auto& [key, row] : read_)
        if (now.find(key) == now.end()) {
            Row r = row;
            r.emplace_back(true);
            out.push_back(std::move(r));
        }
    for (const auto& [key, row] : now) {
        const auto was = read_.find(key);
        if (was != read_.end() && was->second == row)
            continue;
        Row r = row;
        r.emplace_back(false);
        out.push_back(std::move(r));
    }
    if (out.empty())
        return true;
    changes.ReplaceContents(changes.FieldDefs(), {}, std::move(out));
    const data::Bytes bytes = data::SaveDataSetToBytes(changes);
    std::string keyList;
    for (const auto& k : keys_)
        keyList += (keyList.empty() ? "" : ",") + k;
    try {
        if (!common::ConnectedServer().KartApplyUpdates(
                alias_, table_, keyList, bytes, static_cast<std::int64_t>(bytes.size()), msg)) {
            if (msg.empty())
                msg = "Промяната не е записана";
            return false;
        }
    } catch (const core::Error& e) {
        msg = e.what();
        return false;
    }
    // Reached only after the server accepted the changes. Doing this earlier would make a refused
    // edit look saved, and the next attempt would send nothing.
    read_ = now;
    return true;
}

} // namespace ledger
