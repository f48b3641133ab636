// The users and rights operations called through the connected server.
#include "admin/UserAccess.h"

#include <exception>

#include "common/ServerAccess.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "server/TServerMethods1Client.h"

namespace admin {

namespace {

// Turns the users and rights operations into calls of the connected server and hands back their
// outcome as a dataset or a bool with text in msg. The calls run through Guarded, so an exception
// from the connection becomes a false result with its text. The two fetches and the saving of
// rights pass the returned stream to Loaded, which gives a table or nullptr. Rights and user cards
// travel the other way as a small in-memory table saved to bytes.
std::unique_ptr<data::MemTable> Loaded(std::unique_ptr<data::Stream>& stream, std::int64_t size,
                                       std::string& msg) {
    std::unique_ptr<data::MemTable> rows;
    if (!data::StreamToMemTable(stream, rows, size, true) || !rows) {
        msg = "Правата не могат да бъдат прочетени!";
        return nullptr;
    }
    return rows;
}

// Runs the call and passes its bool through unchanged; msg is overwritten here only when an
// exception derived from std::exception is caught, so a text the server has put there survives a
// plain refusal.
template <class F> bool Guarded(std::string& msg, F&& call) {
    try {
        return call();
    } catch (const std::exception& e) {
        msg = e.what();
        return false;
    }
}

} // namespace

std::unique_ptr<data::MemTable> FetchMenuLeaves(std::string& msg) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    if (!Guarded(msg, [&] { return common::ConnectedServer().ListMenuRights(stream, size); }))
        return nullptr;
    return Loaded(stream, size, msg);
}

std::unique_ptr<data::MemTable> FetchUserRights(int userId, std::string& msg) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    if (!Guarded(msg,
                 [&] { return common::ConnectedServer().UserMenuRights(userId, stream, size); }))
        return nullptr;
    return Loaded(stream, size, msg);
}

bool SaveRightsOf(int userId, const std::vector<MenuRight>& rights, std::string& msg,
                  std::unique_ptr<data::MemTable>* ownMenu) {
    // The rights go as a table of three integer columns, a row for each right. An empty vector
    // still sends a table with its fields and no rows.
    data::MemTable rows;
    for (const char* f : {"Spotr_L1", "Spotr_L2", "Spotr_L3"})
        rows.AddFieldDef(f, data::FieldType::Integer);
    rows.CreateDataSet();
    // Values are matched to the fields by position, so this order must follow the field names
    // defined above.
    for (const MenuRight& r : rights)
        rows.AppendRecord({r.L1, r.L2, r.L3});
    const data::Bytes bytes = data::SaveDataSetToBytes(rows);
    std::unique_ptr<data::Stream> menu;
    std::int64_t menuSize = 0;
    if (!Guarded(msg, [&] {
            return common::ConnectedServer().SaveUserRights(
                userId, bytes, static_cast<std::int64_t>(bytes.size()), menu, menuSize, msg);
        }))
        return false;
    // The rights are already saved at this point, so a menu that cannot be read leaves ownMenu
    // null and msg filled while the result stays true. With menuSize 0 ownMenu is not touched.
    if (ownMenu != nullptr && menuSize > 0)
        *ownMenu = Loaded(menu, menuSize, msg);
    return true;
}

bool CopyRights(int fromUser, int toUser, std::string& msg) {
    return Guarded(msg,
                   [&] { return common::ConnectedServer().CopyUserRights(fromUser, toUser, msg); });
}

bool AddNewUser(const NewUser& u, std::string& msg) {
    return Guarded(msg, [&] {
        return common::ConnectedServer().AddUser(u.Id, u.Password, u.NameBg, u.NameEn, u.NameAlt,
                                                 u.Plus, msg);
    });
}

bool DeleteUserById(int userId, std::string& msg) {
    return Guarded(msg, [&] { return common::ConnectedServer().DeleteUser(userId, msg); });
}

bool SaveCardOf(const UserCard& card, std::string& msg) {
    data::MemTable row;
    row.AddFieldDef("SPOTR_ID", data::FieldType::Integer);
    for (const char* f : {"SPOTRNm_Text", "SPOTRNm_TextGb", "Email", "GSM"})
        row.AddFieldDef(f, data::FieldType::String, 100);
    row.AddFieldDef("Diler", data::FieldType::Boolean);
    row.CreateDataSet();
    // The order is that of the field definitions: Name goes to SPOTRNm_Text and NameEn to
    // SPOTRNm_TextGb. Moving one side without the other would store values under the wrong field.
    row.AppendRecord({card.Id, card.Name, card.NameEn, card.Email, card.Gsm, card.Dealer});
    const data::Bytes bytes = data::SaveDataSetToBytes(row);
    return Guarded(msg, [&] {
        return common::ConnectedServer().SaveUserCard(bytes,
                                                      static_cast<std::int64_t>(bytes.size()), msg);
    });
}

} // namespace admin
