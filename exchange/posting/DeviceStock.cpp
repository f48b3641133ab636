// The device stock on the server: bound statements on DBSys.PPCNAL, the store of a file's rows in
// one transaction on the firm's writer, the reads guarded by the features that show them.
#include "exchange/posting/DeviceStock.h"

#include <cmath>
#include <unordered_map>

#include "platform/core/Error.h"
#include "platform/core/Refusal.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"
#include "server/api/TServerMethods1Ops.h"
#include "server/api/WriterTransaction.h"

namespace exchange {

namespace device_stock {

// Used both as the width of the Id field and as the limit when rows are read.
constexpr int kMaxCodeChars = 30;
constexpr int kMaxWarehouseChars = 10;
constexpr std::size_t kMaxRowsBytes = 64u << 20;

std::string DeviceLine(int line) {
    return "ред " + std::to_string(line);
}

// Callers bind the returned text and not their argument, so " 01 " and "01" mean the same
// warehouse when writing, reading, counting and deleting. The message quotes the text as it was
// given.
std::string CheckedWarehouse(const std::string& sklad) {
    const std::string s = core::Trim(sklad);
    if (s.empty() || core::Length(s) > kMaxWarehouseChars)
        throw core::RefusalError("Невалиден склад: \"" + sklad + "\"");
    return s;
}

// The finite test comes first, then the range, so a zero date is refused as well. The result is
// the text form under which the rows are stored, and every query on Data must use it to find them.
std::string CheckedDate(core::DateTime d) {
    if (!std::isfinite(d.value) || d.value < 1 || d.value > 2958465)
        throw core::RefusalError("Невалидна дата на наличността!");
    return core::ToIsoDate(d);
}

// The import's right (1/805/849) or the administrator's.
void CheckStoreRight(server::FirmSession& firm) {
    if (!firm.IsAdmin() && !firm.HasRight(1, 805, 849)) {
        // The refusal is logged before the throw, which ends the operation.
        firm.LogEvent("DeviceStockRefused", "без права за импорт на данни");
        throw core::RefusalError(
            "Нямате право на \"849. Импорт на данни\": наличността не е променена!");
    }
}

} // namespace device_stock

using namespace device_stock;

// Serves both directions: rows from a file carry their line number, while rows read back from the
// table carry 0 in Line.
std::unique_ptr<data::MemTable> DeviceStockTable(const std::vector<DeviceStockRow>& rows) {
    auto t = std::make_unique<data::MemTable>();
    t->AddFieldDef("Line", data::FieldType::Integer);
    t->AddFieldDef("Id", data::FieldType::String, kMaxCodeChars);
    t->AddFieldDef("NalKol", data::FieldType::Float);
    t->CreateDataSet();
    for (const DeviceStockRow& r : rows)
        t->AppendRecord({std::int64_t{r.Line}, r.Id, r.NalKol});
    t->First();
    return t;
}

// Checks each row by itself. Codes that repeat are left to WriteDeviceStock, which sees the list
// as a whole.
std::vector<DeviceStockRow> DeviceStockRows(data::DataSet& t) {
    std::vector<DeviceStockRow> out;
    for (t.First(); !t.Eof(); t.Next()) {
        // The test runs before the row is read, so the list never grows past kMaxDeviceStockRows.
        if (static_cast<int>(out.size()) >= kMaxDeviceStockRows)
            throw core::RefusalError("Файлът има повече от " + std::to_string(kMaxDeviceStockRows) +
                                     " реда!");
        DeviceStockRow r;
        r.Line = static_cast<int>(t.FieldByName("Line").AsInteger());
        // The code is trimmed before its length is taken, so outer blanks don't count towards the
        // 30.
        r.Id = core::Trim(t.FieldByName("Id").AsString());
        r.NalKol = t.FieldByName("NalKol").AsFloat();
        if (r.Id.empty() || core::Length(r.Id) > kMaxCodeChars)
            throw core::RefusalError("Невалиден код на артикул на " + DeviceLine(r.Line) + ": \"" +
                                     r.Id + "\"");
        // Only NaN and infinities are refused, so a counted quantity of zero is kept as a row.
        if (!std::isfinite(r.NalKol))
            throw core::RefusalError("Невалидно количество на " + DeviceLine(r.Line));
        out.push_back(std::move(r));
    }
    return out;
}

// Runs in two passes: the first looks for repeated codes over all rows, the second inserts. A
// repeated code is therefore refused before anything is written. The caller owns the transaction
// and must commit it; a refusal in the second pass leaves earlier inserts for the caller to
// abandon.
std::int64_t WriteDeviceStock(data::Session& db, const std::string& Sklad, core::DateTime Data,
                              const std::vector<DeviceStockRow>& rows) {
    const std::string sklad = CheckedWarehouse(Sklad);
    const std::string date = CheckedDate(Data);
    std::unordered_map<std::string, int> seen;
    for (const DeviceStockRow& r : rows)
        if (const auto [it, fresh] = seen.emplace(core::UpperCase(r.Id), r.Line); !fresh)
            throw core::RefusalError("Артикул " + r.Id + " се повтаря на " +
                                     DeviceLine(it->second) + " и " + DeviceLine(r.Line) +
                                     ": наличността не е записана!");
    // A plain insert, unlike the upsert used for cost norms: stock already stored for the
    // warehouse and date is not overwritten. It has to be removed with DeleteDeviceStock before
    // the file is stored again. The code goes in with its own letter case; upper case serves only
    // the comparison above.
    auto insert = db.Db().Prepare(
        "INSERT INTO DBSys.PPCNAL (Sklad, Id, Data, NalKol) VALUES (?1, ?2, ?3, ?4)");
    std::int64_t written = 0;
    for (const DeviceStockRow& r : rows) {
        insert.Reset();
        insert.Bind(
            {data::Value(sklad), data::Value(r.Id), data::Value(date), data::Value(r.NalKol)});
        try {
            insert.Run();
        } catch (const data::DatabaseError&) {
            // The refusal leaves through the caller's transaction before its commit, so one
            // clashing article keeps the whole file out.
            throw core::RefusalError("Артикул " + r.Id + " от " + DeviceLine(r.Line) +
                                     " вече има наличност за склада и датата: наличността не е "
                                     "записана!");
        }
        ++written;
    }
    return written;
}

// Warehouse and date pass through the same checks as on writing, so both sides use the same key.
// No match gives an empty list and not a refusal.
std::vector<DeviceStockRow> ReadDeviceStock(data::Session& db, const std::string& Sklad,
                                            core::DateTime Data) {
    auto st = db.Db().Prepare(
        "SELECT Id, NalKol FROM DBSys.PPCNAL WHERE Sklad = ?1 AND Data = ?2 ORDER BY Id");
    st.Bind({data::Value(CheckedWarehouse(Sklad)), data::Value(CheckedDate(Data))});
    std::vector<DeviceStockRow> out;
    // Line is set to 0 because the table doesn't hold the file's line.
    while (st.Step())
        out.push_back({0, st.ColumnText(0), st.ColumnDouble(1)});
    return out;
}

namespace device_stock {

// COUNT(*) returns a row even when nothing matches, so a warehouse without stock gives 0. The
// handler has no check of rights of its own and relies on those given at registration.
bool CountDeviceStock(const server::CallContext&, server::FirmSession& firm,
                      const std::string& Sklad, const core::DateTime& Data, std::int64_t& Count) {
    Count = firm.Data()
                .Db()
                .QueryValue("SELECT COUNT(*) FROM DBSys.PPCNAL WHERE Sklad = ?1 AND Data = ?2",
                            {data::Value(CheckedWarehouse(Sklad)), data::Value(CheckedDate(Data))})
                .AsInteger();
    return true;
}

bool SendDeviceStock(const server::CallContext&, server::FirmSession& firm,
                     const std::string& Sklad, const core::DateTime& Data, data::Bytes& RStream,
                     std::int64_t& RSize) {
    // The rows travel in the same data set layout that StoreDeviceStock accepts, so
    // DeviceStockRows can decode them on the other side.
    const auto rows = ReadDeviceStock(firm.Data(), Sklad, Data);
    RStream = data::SaveDataSetToBytes(*DeviceStockTable(rows), true);
    RSize = static_cast<std::int64_t>(RStream.size());
    return true;
}

bool DeleteDeviceStock(const server::CallContext&, server::FirmSession& firm,
                       const std::string& Sklad, const core::DateTime& Data) {
    // The right comes first, then the arguments, and only then the writer is taken, so a refused
    // call never opens a transaction.
    CheckStoreRight(firm);
    const std::string sklad = CheckedWarehouse(Sklad);
    const std::string date = CheckedDate(Data);
    server::WriterTransaction tx(firm);
    // Deleting where nothing is stored is no error, and the caller isn't told how many rows went.
    tx.Db().Execute("DELETE FROM DBSys.PPCNAL WHERE Sklad = ?1 AND Data = ?2",
                    {data::Value(sklad), data::Value(date)});
    tx.Commit();
    return true;
}

bool StoreDeviceStock(const server::CallContext&, server::FirmSession& firm,
                      const std::string& Sklad, const core::DateTime& Data, const data::Bytes& Rows,
                      const std::int64_t& RowsSize, std::int64_t& Written) {
    // Cleared first, so a refused call doesn't leave an old count behind.
    Written = 0;
    CheckStoreRight(firm);
    // The size is checked before decoding. A declared size of 120 with 118 bytes received is
    // refused, while a declared 0 skips the comparison.
    if (Rows.size() > kMaxRowsBytes ||
        (RowsSize != 0 && static_cast<std::uint64_t>(RowsSize) != Rows.size()))
        throw core::RefusalError("Невалиден размер на данните за наличността!");
    data::MemTable in;
    data::LoadDataSetFromBytes(Rows, in);
    // Rows are decoded and checked one by one before the transaction opens; the checks on
    // warehouse, date and repeated codes follow inside it.
    const std::vector<DeviceStockRow> rows = DeviceStockRows(in);
    server::WriterTransaction tx(firm);
    Written = WriteDeviceStock(tx.Data(), Sklad, Data, rows);
    // The only point where the rows become permanent. Any refusal from WriteDeviceStock jumps past
    // it.
    tx.Commit();
    return true;
}

// The list's prices as the stock panel sets them on its rows.
bool PriceListPrices(const server::CallContext&, server::FirmSession& firm, const std::string& List,
                     data::Bytes& RStream, std::int64_t& RSize) {
    const std::string list = core::Trim(List);
    // The limit applies to the trimmed number, and the same trimmed text is bound in the query.
    if (list.empty() || core::Length(list) > 10)
        throw core::RefusalError("Невалиден номер на ценова листа: \"" + List + "\"");
    auto st = firm.Data().Db().Prepare(
        "SELECT IdMat, Price, Promo, PromoPrice, FromDate, ToDate FROM DBKart.PricesMat WHERE "
        "Id = ?1 ORDER BY IdMat");
    // A list number without prices gives an empty data set and not a refusal.
    st.Bind({data::Value(list)});
    // The columns follow the order of the SELECT, since the rows are filled by position. Promo
    // becomes true for any number but zero, and the two dates are passed on as text, just as the
    // query returns them.
    data::MemTable t;
    t.AddFieldDef("IdMat", data::FieldType::String, 30);
    t.AddFieldDef("Price", data::FieldType::Float);
    t.AddFieldDef("Promo", data::FieldType::Boolean);
    t.AddFieldDef("PromoPrice", data::FieldType::Float);
    t.AddFieldDef("FromDate", data::FieldType::String, 10);
    t.AddFieldDef("ToDate", data::FieldType::String, 10);
    t.CreateDataSet();
    while (st.Step())
        t.AppendRecord({st.ColumnText(0), st.ColumnDouble(1), st.ColumnInt(2) != 0,
                        st.ColumnDouble(3), st.ColumnText(4), st.ColumnText(5)});
    RStream = data::SaveDataSetToBytes(t, true);
    RSize = static_cast<std::int64_t>(RStream.size());
    return true;
}

} // namespace device_stock

void RegisterDeviceStock(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    // Counting and reading are open to the rights of both features, while the prices below take
    // those of the stock panel alone.
    const auto readers =
        server::RightsOfFeatures({"TFTPImport_Frm.TextImport", "ShowStockPanelImport"});
    registry.Register<op::CountDeviceStock>(&device_stock::CountDeviceStock, readers);
    registry.Register<op::DeviceStockRows>(&device_stock::SendDeviceStock, readers);
    registry.Register<op::PriceListPrices>(&device_stock::PriceListPrices,
                                           server::RightsOfFeatures({"ShowStockPanelImport"}));
    // Deleting and storing are registered without rights because both handlers call
    // CheckStoreRight first. A new handler that writes must do the same or be given rights here.
    registry.Register<op::DeleteDeviceStock>(&device_stock::DeleteDeviceStock);
    registry.Register<op::StoreDeviceStock>(&device_stock::StoreDeviceStock);
}

} // namespace exchange
