// The users' filters and the exchange's catalogue list of the settings pages, through the
// server.
#include "admin/settings/UserFilterRows.h"

#include <exception>
#include <memory>

#include "admin/settings/SettingsPageView.h"
#include "common/ServerAccess.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "server/TServerMethods1Client.h"

namespace admin {

namespace {

// Keeps the users' filters in an in-memory table for editing, beside a snapshot of the values last
// loaded or saved. Current turns the table into text values keyed by user, and Changed and Save
// compare that map with the snapshot, so only differing users travel to the server. Load has to
// come first, because until then the snapshot is empty and each row with a user number counts as
// new. The server calls all go through one wrapper that turns a standard exception into false with
// its text in msg.
template <class F> bool CallFilterServer(std::string& msg, F&& call) {
    try {
        return call();
    } catch (const std::exception& e) {
        msg = e.what();
        return false;
    }
}

// NULL and blank text both become an empty string, so the comparison with the snapshot does not
// see a difference between them.
std::string StoredFilterText(const data::Field& f) {
    return f.IsNull() ? std::string() : core::Trim(f.AsString());
}

} // namespace

// The order is shared: the table's fields, the values Load appends, the texts of Current and the
// table Save sends all walk this list, and they are matched by position.
const std::vector<const char*>& UserFilterFlags() {
    static const std::vector<const char*> flags = {"RON",  "Mat",      "Stok", "GP",   "DA",
                                                   "Prot", "KonsProt", "Usl",  "PoKfl"};
    return flags;
}

UserFilterRows::UserFilterRows() {
    // UsrId has to stay the first field, since OtherRowHas reads it as column 0.
    rows_.AddFieldDef("UsrId", data::FieldType::Integer);
    rows_.AddFieldDef("CAP", data::FieldType::String, 80);
    rows_.AddFieldDef("SKL", data::FieldType::String, 255);
    for (const char* f : UserFilterFlags())
        rows_.AddFieldDef(f, data::FieldType::Boolean);
    rows_.AddFieldDef("VisibleUsers", data::FieldType::String, 255);
    rows_.CreateDataSet();
}

std::string UserFilterRows::Caption(int user, const std::string& name) {
    return std::to_string(user) + " - " + name;
}

bool UserFilterRows::Load(std::string& msg) {
    // The table and the snapshot are emptied together, so after a failed read Changed finds no
    // difference and Save has no deletions to send.
    rows_.EmptyTable();
    loaded_.clear();
    std::string select = "SELECT f.UsrId, s.SPOTRNm_Text AS Name, f.SKL, f.VisibleUsers";
    for (const char* f : UserFilterFlags())
        select += std::string(", f.") + f;
    std::unique_ptr<data::MemTable> stored;
    if (!CallFilterServer(msg,
                          [&] {
                              return common::ServerSqlTable(
                                  select + " FROM DBPelva.FiltUsrSkl f LEFT JOIN "
                                           "DBPelva.SPOTR s ON s.SPOTR_Id = f.UsrId "
                                           "ORDER BY f.UsrId",
                                  {}, 0, stored);
                          }) ||
        !stored) {
        // A text already in msg is kept; the general one covers a failure without words, such as a
        // true result with no table.
        if (msg.empty())
            msg = "Филтрите на потребителите не могат да бъдат прочетени!";
        return false;
    }
    for (stored->First(); !stored->Eof(); stored->Next()) {
        const int user = static_cast<int>(stored->FieldByName("UsrId").AsInteger());
        // The values follow the order of the AddFieldDef calls in the constructor: number,
        // caption, SKL, the flags, VisibleUsers.
        std::vector<data::Value> values{
            user, Caption(user, StoredFilterText(stored->FieldByName("Name"))),
            StoredFilterText(stored->FieldByName("SKL"))};
        for (const char* f : UserFilterFlags())
            values.emplace_back(CheckedByText(StoredFilterText(stored->FieldByName(f))));
        values.emplace_back(StoredFilterText(stored->FieldByName("VisibleUsers")));
        rows_.AppendRecord(values);
    }
    rows_.First();
    // The snapshot is taken from the converted rows and not from the stored ones, so a flag stored
    // in another spelling does not look like an edit.
    loaded_ = Current();
    return true;
}

// Each row's stored values by user: SKL, the flags as stored, VisibleUsers.
std::map<int, std::vector<std::string>> UserFilterRows::Current() {
    std::map<int, std::vector<std::string>> out;
    rows_.CheckBrowseMode();
    const auto mark = rows_.GetBookmark();
    for (rows_.First(); !rows_.Eof(); rows_.Next()) {
        const data::Field& id = rows_.FieldByName("UsrId");
        // A row still without a user number is left out, so it neither counts as a change nor gets
        // sent.
        if (id.IsNull())
            continue;
        std::vector<std::string> v{StoredFilterText(rows_.FieldByName("SKL"))};
        for (const char* f : UserFilterFlags()) {
            const data::Field& flag = rows_.FieldByName(f);
            // A NULL flag counts as unchecked.
            v.push_back(BoolText(SettingKind::Bool, !flag.IsNull() && flag.AsBoolean()));
        }
        v.push_back(StoredFilterText(rows_.FieldByName("VisibleUsers")));
        // The user is the key: of two rows for the same user the later one replaces the earlier,
        // which is why OtherRowHas exists to find duplicates.
        out[static_cast<int>(id.AsInteger())] = std::move(v);
    }
    if (rows_.BookmarkValid(mark))
        rows_.GotoBookmark(mark);
    return out;
}

bool UserFilterRows::Changed() {
    return Current() != loaded_;
}

bool UserFilterRows::OtherRowHas(int user) {
    // The stored rows are read without moving the cursor off the row being edited.
    const bool inserting = rows_.State() == data::DataSetState::Insert;
    // RecNo counts from 1 and ValueAt from 0, so record 3 is skipped as index 2. A row being
    // inserted is not stored yet, so -1 skips nothing.
    const int here = inserting ? -1 : rows_.RecNo() - 1;
    for (int i = 0; i < rows_.RecordCount(); ++i) {
        if (i == here)
            continue;
        const data::Value v = rows_.ValueAt(i, 0);
        if (!v.IsNull() && v.AsInteger() == user)
            return true;
    }
    return false;
}

bool UserFilterRows::Save(std::string& msg) {
    const auto now = Current();
    data::MemTable send;
    send.AddFieldDef("UsrId", data::FieldType::Integer);
    send.AddFieldDef("SKL", data::FieldType::String, 255);
    for (const char* f : UserFilterFlags())
        send.AddFieldDef(f, data::FieldType::String, 10);
    send.AddFieldDef("VisibleUsers", data::FieldType::String, 255);
    send.AddFieldDef("Deleted", data::FieldType::Boolean);
    send.CreateDataSet();
    for (const auto& [user, values] : now) {
        const auto was = loaded_.find(user);
        // Equal texts mean the user was not touched. A user missing from the snapshot is new and
        // goes on to be sent.
        if (was != loaded_.end() && was->second == values)
            continue;
        std::vector<data::Value> row{user};
        for (const std::string& v : values)
            row.emplace_back(v);
        row.emplace_back(false);
        send.AppendRecord(row);
    }
    for (const auto& [user, values] : loaded_)
        if (now.find(user) == now.end()) {
            // A deleted user's row carries only the number and the mark. The blanks fill the
            // places between: SKL, nine flags and VisibleUsers make 11, so Deleted lands in the
            // 13th field.
            std::vector<data::Value> row{user};
            for (std::size_t i = 0; i < values.size(); ++i)
                row.emplace_back(std::string());
            row.emplace_back(true);
            send.AppendRecord(row);
        }
    if (send.RecordCount() == 0)
        return true;
    const data::Bytes bytes = data::SaveDataSetToBytes(send);
    if (!CallFilterServer(msg, [&] {
            return common::ConnectedServer().SaveUserFilters(
                bytes, static_cast<std::int64_t>(bytes.size()), msg);
        }))
        return false;
    // The snapshot moves on only after the server accepted the rows; after a refusal the same
    // differences are found and sent again.
    loaded_ = now;
    return true;
}

bool ReadExportList(data::MemTable& rows, std::string& msg) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    if (!CallFilterServer(
            msg, [&] { return common::ConnectedServer().ReadExportCatalogues(stream, size, msg); }))
        return false;
    std::unique_ptr<data::MemTable> read;
    if (!data::StreamToMemTable(stream, read, size, true) || !read) {
        msg = "Списъкът на картотеките не може да бъде прочетен!";
        return false;
    }
    // The caller's table is replaced only once the whole list has been read, so a failure leaves
    // it as it was.
    rows.CloneFrom(*read);
    return true;
}

// The whole list is sent each time, without a comparison as for the filters.
bool SaveExportList(const data::DataSet& rows, std::string& msg) {
    const data::Bytes bytes = data::SaveDataSetToBytes(rows);
    return CallFilterServer(msg, [&] {
        return common::ConnectedServer().SaveExportCatalogues(
            bytes, static_cast<std::int64_t>(bytes.size()), msg);
    });
}

bool SaveFirmExport(bool on, std::string& msg) {
    return CallFilterServer(msg, [&] { return common::ConnectedServer().SetFirmExport(on, msg); });
}

} // namespace admin
