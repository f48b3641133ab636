// The rows of a card file through the server's card-file operations.
#include "catalogs/KartRows.h"

#include "common/ServerAccess.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/net/WireValue.h"
#include "server/RemoteCall.h"
#include "server/TServerMethods1Client.h"
#include "server/api/TServerMethods1Ops.h"

namespace catalogs {

namespace {

// Loads a table's rows from the server when the dataset opens and sends each post or delete back
// at once. DoOpen takes the rows from FetchRows or, when SetRowsQuery gave a statement, from
// QueryRows, and works out the key positions and the number of stored fields that later writes
// depend on. DoPost and DoDelete describe their rows as changes for Apply, which sends them in one
// KartApplyUpdates call and throws when it is refused. Calculated fields sit after the stored ones
// and are not sent.
constexpr std::uint64_t kMaxTableBytes = 256ULL * 1024 * 1024;

[[noreturn]] void TooLarge(const std::string& table) {
    throw core::Error("Таблицата " + table + " е по-голяма от " +
                      std::to_string(kMaxTableBytes >> 20) + " MB и не може да бъде отворена");
}

// The card-file fetch of the table, its rows taken in parts as the server reads them: the whole
// is never held as a stream on either side.
data::DataSetColumns FetchRows(const std::string& alias, const std::string& table) {
    const auto& frame =
        server::TServerMethods1Operations()[server::TServerMethods1Ops::KartFetch::Index];
    data::DataSetColumns rows;
    std::uint64_t received = 0;
    bool any = false;
    const auto reply = server::RemoteCallInParts(
        common::ConnectedLink(), frame, {alias, table, nullptr, std::int64_t{0}},
        [&](const std::uint8_t* data, std::size_t size) {
            // Added up before decoding, so the part that crosses the limit is refused without
            // being unpacked.
            received += size;
            if (received > kMaxTableBytes)
                TooLarge(table);
            // The first part sets up the columns; later parts are appended to them.
            if (any)
                data::AppendDataSetColumns(rows, data, size);
            else
                rows = data::DecodeDataSetColumns(data, size);
            any = true;
        });
    // ResStream, ResSize, the result.
    if (!server::wire::AsBool(reply[2]))
        throw core::Error("Таблицата " + table + " не може да бъде отворена");
    if (any)
        return rows;
    // A server that sends no parts sends the stream whole.
    const auto* whole = reply[0].Get<net::WireBytes>();
    if (whole == nullptr)
        throw core::Error("Таблицата " + table + " не може да бъде отворена");
    if (whole->size() > kMaxTableBytes)
        TooLarge(table);
    return data::DecodeDataSetColumns(*whole);
}

// The rows of a read statement, as the fetch gives them, with the key the caller names.
data::DataSetColumns QueryRows(const std::string& sql, const common::SqlValues& values,
                               const std::vector<std::string>& keys, const std::string& table) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql, values, 1, rows) || !rows)
        throw core::Error("Таблицата " + table + " не може да бъде отворена");
    data::DataSetColumns packet = data::DecodeDataSetColumns(data::SaveDataSetToBytes(*rows));
    data::IndexDef key;
    key.Name = "Primary";
    key.Primary = true;
    for (const auto& k : keys)
        key.Fields += (key.Fields.empty() ? "" : ";") + k;
    // Replaces whatever indexes came with the rows: keys A and B leave one primary index on "A;B",
    // which DoOpen reads back as the key.
    packet.Indexes = {key};
    return packet;
}

} // namespace

// An empty statement brings back the fetch of the whole table. The table name still matters with a
// statement, since Apply sends changes to that table under the field names of the rows.
void KartRows::SetRowsQuery(std::string sql,
                            std::vector<std::pair<std::string, data::Value>> values,
                            std::vector<std::string> keyFields) {
    if (Active())
        throw core::Error("Таблицата " + table_ + " е отворена");
    rowsSql_ = std::move(sql);
    rowsValues_ = std::move(values);
    rowsKeys_ = std::move(keyFields);
}

void KartRows::SetTable(const std::string& alias, const std::string& table) {
    if (Active())
        throw core::Error("Таблицата " + table_ + " е отворена");
    alias_ = alias;
    table_ = table;
}

// Nothing waits to be sent, because DoPost and DoDelete write at once; the argument is ignored.
int KartRows::ApplyUpdates(int) const {
    return 0;
}

void KartRows::DoOpen() {
    data::DataSetColumns packet = rowsSql_.empty()
                                      ? FetchRows(alias_, table_)
                                      : QueryRows(rowsSql_, rowsValues_, rowsKeys_, table_);
    keys_.clear();
    keyIndex_.clear();
    for (const auto& index : packet.Indexes)
        if (index.Primary)
            keys_ = core::Split(index.Fields, ';');
    // The positions follow the order of the key, not of the fields: fields Name, Year, Code with
    // the key "Code;Year" give 2 and 1.
    for (const auto& k : keys_)
        for (std::size_t i = 0; i < packet.Fields.size(); ++i)
            if (core::SameText(packet.Fields[i].Name, k))
                keyIndex_.push_back(static_cast<int>(i));
    // Writes are sent with the key, so a table without one, or with a key field absent from its
    // rows, is not opened.
    if (keys_.empty() || keyIndex_.size() != keys_.size())
        throw core::Error("Таблицата " + table_ + " няма ключ");
    FieldDefs() = std::move(packet.Fields);
    // Must be taken before the calculated fields are added: with 10 stored and 2 calculated fields
    // it stays 10, and those two sit at 10 and 11.
    stored_ = FieldDefs().size();
    for (const auto& c : calculated_)
        FieldDefs().push_back(c);
    IndexDefs() = std::move(packet.Indexes);
    AdoptLoadedRows(std::move(packet.Rows));
    if (calculated_.empty())
        return;
    int i = 0;
    ForEachStoredRow([&](const Row& stored) {
        Row row = stored; // a later calculation sees the earlier ones
        for (std::size_t c = 0; c < calculated_.size(); ++c) {
            row[stored_ + c] = Calculate ? Calculate(row, calculated_[c].Name) : data::Value();
            // SetLoadedValue finds the row by its position, so i must advance once for each row
            // visited.
            SetLoadedValue(i, static_cast<int>(stored_ + c), row[stored_ + c]);
        }
        ++i;
    });
}

// Call it before opening, since the field joins FieldDefs only in DoOpen. Fields are calculated in
// the order they were added.
void KartRows::AddCalculatedField(const std::string& name, data::FieldType type, int size) {
    data::FieldDef def;
    def.Name = name;
    def.Type = type;
    def.Size = size;
    calculated_.push_back(std::move(def));
}

void KartRows::FillCalculated(Row& row) const {
    if (calculated_.empty())
        return;
    row.resize(stored_ + calculated_.size());
    for (std::size_t i = 0; i < calculated_.size(); ++i)
        row[stored_ + i] = Calculate ? Calculate(row, calculated_[i].Name) : data::Value();
}

// A changed key goes out as two changes in one call: editing key 5 into 7 sends the old row as
// Delete and the new one as Insert. An edit that keeps its key is a single Write. The calculated
// fields are refilled last, because Apply throws when the change is refused and the post then ends
// there.
void KartRows::DoPost(Row& row, bool inserting, const Row* before) {
    bool keyChanged = false;
    if (!inserting && before != nullptr)
        for (int k : keyIndex_)
            if (!((*before)[k] == row[k]))
                keyChanged = true;
    const Change write = inserting || keyChanged ? Change::Insert : Change::Write;
    if (keyChanged)
        Apply({{before, Change::Delete}, {&row, write}});
    else
        Apply({{&row, write}});
    FillCalculated(row);
}

void KartRows::DoDelete(const Row& row) {
    Apply({{&row, Change::Delete}});
}

void KartRows::Apply(const std::vector<std::pair<const Row*, Change>>& rows) {
    data::MemTable changes;
    changes.FieldDefs().assign(FieldDefs().begin(),
                               FieldDefs().begin() + static_cast<std::ptrdiff_t>(stored_));
    changes.AddFieldDef("_Delete", data::FieldType::Boolean);
    // Without this column an insert and a write go out alike, both with _Delete false.
    if (newRowsMustBeNew_)
        changes.AddFieldDef("_Insert", data::FieldType::Boolean);
    std::vector<Row> out;
    for (const auto& [row, change] : rows) {
        Row r = *row;
        // Cuts off the calculated values, so the flags land right after the stored fields, in the
        // order their columns were defined.
        r.resize(stored_);
        r.emplace_back(change == Change::Delete);
        if (newRowsMustBeNew_)
            r.emplace_back(change == Change::Insert);
        out.push_back(std::move(r));
    }
    changes.ReplaceContents(changes.FieldDefs(), {}, std::move(out));
    const data::Bytes bytes = data::SaveDataSetToBytes(changes);
    std::string keyList, msg;
    // The key goes to the server with commas where the index has semicolons: "A;B" becomes "A,B".
    for (const auto& k : keys_)
        keyList += (keyList.empty() ? "" : ",") + k;
    if (!common::ConnectedServer().KartApplyUpdates(alias_, table_, keyList, bytes,
                                                    static_cast<std::int64_t>(bytes.size()), msg))
        throw core::Error(msg.empty() ? "Промяната не е записана" : msg);
}

} // namespace catalogs
