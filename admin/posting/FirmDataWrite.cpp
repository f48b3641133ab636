// The server's save of the firm's data rows, with bound values and the right checked here.
#include "admin/posting/FirmDataWrite.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"

namespace admin {

namespace {

// Takes the firm data rows as a packed data set, checks the caller's right and writes them to
// DBPelva.Firma. SaveFirmData unpacks the bytes into name and value pairs before it takes the
// firm's writer, so unreadable input never occupies it. A lone F_DN row goes to
// FillBlankFirmValue, which keeps a number already there; other requests go to WriteFirmData,
// which overwrites. An exception on the way is logged and returned as a text in Msg, with false.
constexpr int kMaxFirmRows = 200;
constexpr int kMaxNameChars = 40;

bool SaveFirmData(const server::CallContext& ctx, server::FirmSession& firm,
                  const data::Bytes& Rows, const std::int64_t&, std::string& Msg) {
    Msg.clear();
    // Without a login or a firm the result is false and Msg stays empty; the later refusals give a
    // text.
    if (!firm.LoggedIn() || ctx.FirmId <= 0)
        return false;
    if (!firm.IsAdmin() && !firm.HasRight(4, 802, 803)) {
        firm.LogEvent("SaveFirmDataRefused", "без право 4/802/803");
        Msg = "Нямате право да променяте данните за фирмата!";
        return false;
    }
    try {
        data::MemTable table;
        data::LoadDataSetFromBytes(Rows, table);
        const data::Field* name = table.FindField("ST_Name");
        const data::Field* value = table.FindField("ST_Value");
        if (name == nullptr || value == nullptr)
            throw core::Error("Липсват полетата ST_Name и ST_Value");
        std::vector<std::pair<std::string, std::string>> rows;
        for (table.First(); !table.Eof(); table.Next())
            rows.emplace_back(name->AsString(), value->AsString());
        // On the firm's writer in its turn: a busy store waits in its queue.
        const auto writer = firm.TakeWriter();
        // The test holds for exactly one row, so front() is valid in this branch. An empty request
        // takes the other one and updates nothing.
        if (IsVatNumberFill(rows))
            FillBlankFirmValue(writer->Data(), rows.front().first, rows.front().second);
        else
            WriteFirmData(writer->Data(), rows);
    } catch (const std::exception& e) {
        firm.Log("SaveFirmData", "фирма " + std::to_string(ctx.FirmId) + ": " + e.what());
        Msg = data::UserErrorText(e);
        return false;
    }
    // Also reached when no row was changed, because the counts of the two writers are not used:
    // true means that nothing failed.
    firm.LogEvent("SaveFirmData", "");
    return true;
}

} // namespace

int WriteFirmData(data::Session& db, const std::vector<std::pair<std::string, std::string>>& rows) {
    if (rows.size() > static_cast<std::size_t>(kMaxFirmRows))
        throw core::Error("Твърде много данни за фирмата: " + std::to_string(rows.size()));
    // All lengths are checked before the transaction begins, so one bad row refuses the whole
    // request without starting a write.
    for (const auto& [name, value] : rows) {
        if (core::Length(name) > kMaxNameChars)
            throw core::Error("Невалидно име на поле: " + core::Copy(name, 1, kMaxNameChars));
        if (core::Length(value) > kFirmValueChars)
            throw core::Error("Стойността на " + name + " е по-дълга от " +
                              std::to_string(kFirmValueChars) + " знака");
    }
    data::Database& d = db.Db();
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    int written = 0;
    // Rows are written in the order given: a name sent twice keeps its last value and counts twice
    // in the result.
    for (const auto& [name, value] : rows)
        written += static_cast<int>(
            d.Execute("UPDATE DBPelva.Firma SET ST_Value = ? WHERE ST_Name = ?", {value, name}));
    tx.Commit();
    return written;
}

bool IsVatNumberFill(const std::vector<std::pair<std::string, std::string>>& rows) {
    // F_DN sent together with another row is no fill, and its value then replaces the stored one.
    return rows.size() == 1 && core::SameText(rows.front().first, "F_DN");
}

int FillBlankFirmValue(data::Session& db, const std::string& name, const std::string& value) {
    if (core::Length(value) > kFirmValueChars)
        throw core::Error("Стойността на " + name + " е по-дълга от " +
                          std::to_string(kFirmValueChars) + " знака");
    data::Database& d = db.Db();
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    // The blank test is part of the UPDATE, so no other write can come between test and change.
    // NULL, empty text and spaces count as blank; a number already there gives 0.
    const int written =
        static_cast<int>(d.Execute("UPDATE DBPelva.Firma SET ST_Value = ? WHERE ST_Name = ? AND "
                                   "TRIM(COALESCE(ST_Value, '')) = ''",
                                   {value, name}));
    tx.Commit();
    return written;
}

void RegisterFirmDataOperations(server::TServerMethods1Registry& registry) {
    registry.Register<server::TServerMethods1Ops::SaveFirmData>(&SaveFirmData);
}

} // namespace admin
