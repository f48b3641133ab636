// The exchange's catalogue list and export flag: the reads and the checked writes, and their
// operations.
#include "exchange/posting/ExportCatalogueList.h"

#include <set>
#include <string>

#include "catalogs/posting/CardTables.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/FieldReads.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/TServerMethods1Ops.h"

namespace exchange {

namespace {

// Reads and replaces the list in DBSys.ExportKarts and sets FirmaExport, on behalf of three server
// operations. A save loads the received bytes into a table, CheckedRows turns its rows into
// ListRow values, and only a list that passed as a whole is deleted and inserted again in one
// transaction. The two write operations test the rights before they take the firm's writer, and
// write through that writer's session; the read uses the firm's own session. An exception from the
// reading or writing is logged and turned into Msg with a false result.
struct ListRow {
    std::string Name, Table, Flds, Filt;
    bool Ovrd = false, Imp = false, Exp = false;
};

std::string Text(data::DataSet& rows, const char* field) {
    return core::Trim(data::TextOrEmpty(rows, field));
}

// A field that is missing from the received rows or is null counts as false, so a row set without
// one of the flag columns still loads.
bool Flag(data::DataSet& rows, const char* field) {
    const data::Field* f = rows.FindField(field);
    return f != nullptr && !f->IsNull() && f->AsBoolean();
}

// The limit itself passes: a Name of 60 characters is accepted, one of 61 throws with the row's
// number.
void CheckLength(const std::string& value, int chars, const char* caption, int row) {
    if (core::Length(value) > chars)
        throw core::Error("Ред " + std::to_string(row) + ": \"" + caption + "\" е по-дълго от " +
                          std::to_string(chars) + " знака");
}

// The filter is kept as the record sets read it ("Grupa = 'B'", "(A=1)And(B<>'x')"), over the
// catalogue's fields: the export applies it to the rows it reads, never as SQL.
void CheckFilter(const catalogs::CardTable& table, const std::string& filter) {
    if (filter.empty())
        return;
    // The filter is tried on an empty table that has the catalogue's columns, all as text, so no
    // catalogue row is read; an exception while it is set means the filter is refused.
    data::MemTable probe;
    for (const std::string& column : table.Columns)
        probe.AddFieldDef(column, data::FieldType::String, 255);
    probe.CreateDataSet();
    try {
        probe.SetFiltered(true);
        probe.SetFilter(filter);
    } catch (const std::exception&) {
        throw core::Error("Невалиден филтър за таблица " + table.Name + ": " + filter);
    }
}

// The catalogue's own spelling, its key fields checked against it.
void CheckRow(data::Session& db, ListRow& r, int row) {
    if (r.Table.empty())
        throw core::Error("Ред " + std::to_string(row) + ": попълнете \"Таблица\"");
    catalogs::CardTable table;
    try {
        // Both this throw and a failure of ResolveCardTable end in the catch below, so a malformed
        // name and an unknown one give the same message.
        if (!data::IsValidIdentifier(r.Table))
            throw core::Error(r.Table);
        table = catalogs::ResolveCardTable(db, "DBKart", r.Table);
    } catch (const core::Error&) {
        throw core::Error("Няма такава таблица: " + r.Table);
    }
    // From here on the resolved spelling is used. CheckedRows compares it for duplicates and it is
    // what gets stored, so the table must be resolved before the other checks.
    r.Table = table.Name;
    // Semicolons count as commas for the check only; r.Flds is stored as entered. "A; B,,C" checks
    // A, B and C, passes over the empty part and keeps its text.
    for (const std::string& part : core::Split(core::StringReplace(r.Flds, ";", ","), ',')) {
        const std::string field = core::Trim(part);
        if (field.empty())
            continue;
        try {
            catalogs::CheckedColumn(table, field);
        } catch (const core::Error&) {
            throw core::Error("Няма такова поле в таблица " + table.Name + ": " + field);
        }
    }
    CheckFilter(table, r.Filt);
    CheckLength(r.Name, 60, "Наименование", row);
    CheckLength(r.Flds, 100, "Сравнение по", row);
    CheckLength(r.Filt, 250, "Филтър", row);
}

// Stops at the first row that fails, by exception, so the caller gets either the full checked list
// or nothing.
std::vector<ListRow> CheckedRows(data::Session& db, data::DataSet& rows) {
    std::vector<ListRow> out;
    std::set<std::string> tables;
    int n = 0;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // Blank rows are counted too, so the number in a message is the row's place in the
        // received list: with row 1 blank, an error in the next row says "Ред 2".
        ++n;
        ListRow r{Text(rows, "Name"), Text(rows, "Table"), Text(rows, "Flds"), Text(rows, "Filt"),
                  Flag(rows, "OVRD"), Flag(rows, "Imp"),   Flag(rows, "exp")};
        if (r.Name.empty() && r.Table.empty() && r.Flds.empty() && r.Filt.empty() && !r.Ovrd &&
            !r.Imp && !r.Exp)
            continue;
        CheckRow(db, r, n);
        // Compared in upper case after CheckRow, so two spellings of one catalogue are caught as a
        // duplicate.
        if (!tables.insert(core::UpperCase(r.Table)).second)
            throw core::Error("Таблицата " + r.Table + " е посочена повече от веднъж");
        out.push_back(std::move(r));
    }
    return out;
}

// A refusal leaves two traces: the event "<operation>Refused" in the log and the text in Msg.
// Administrators pass without the right, but still have to be logged in.
bool MayChange(server::FirmSession& firm, const char* operation, std::string& Msg) {
    if (firm.LoggedIn() && (firm.IsAdmin() || firm.HasRight(4, 802, 881)))
        return true;
    firm.LogEvent(std::string(operation) + "Refused", "без право 4/802/881");
    Msg = "Нямате право да променяте настройките!";
    return false;
}

bool ReadExportCatalogues(const server::CallContext&, server::FirmSession& firm, data::Bytes& Rows,
                          std::int64_t& RowsSize, std::string& Msg) {
    Msg.clear();
    Rows.clear();
    RowsSize = 0;
    // Without a login the result is false with Msg empty and no rows.
    if (!firm.LoggedIn())
        return false;
    try {
        Rows = data::SaveDataSetToBytes(*ReadExportCatalogueRows(firm.Data()));
    } catch (const std::exception& e) {
        firm.Log("ReadExportCatalogues", e.what());
        Msg = data::UserErrorText(e);
        return false;
    }
    RowsSize = static_cast<std::int64_t>(Rows.size());
    return true;
}

bool SaveExportCatalogues(const server::CallContext&, server::FirmSession& firm,
                          const data::Bytes& Rows, const std::int64_t&, std::string& Msg) {
    Msg.clear();
    if (!MayChange(firm, "SaveExportCatalogues", Msg))
        return false;
    try {
        data::MemTable rows;
        data::LoadDataSetFromBytes(Rows, rows);
        firm.Data();
        const auto writer = firm.TakeWriter();
        WriteExportCatalogueRows(writer->Data(), rows);
    } catch (const std::exception& e) {
        firm.Log("SaveExportCatalogues", e.what());
        Msg = data::UserErrorText(e);
        return false;
    }
    firm.LogEvent("SaveExportCatalogues", "");
    return true;
}

bool SetFirmExport(const server::CallContext&, server::FirmSession& firm, const bool& Enabled,
                   std::string& Msg) {
    // The right 6/65/460 is tested first because MayChange logs a refusal and fills Msg as soon as
    // it fails; a user who has that right must not reach it.
    Msg.clear();
    // The settings' page or the export options' dialog 6/65/460.
    if (!(firm.LoggedIn() && firm.HasRight(6, 65, 460)) && !MayChange(firm, "SetFirmExport", Msg))
        return false;
    try {
        firm.Data();
        const auto writer = firm.TakeWriter();
        WriteFirmExport(writer->Data(), Enabled);
    } catch (const std::exception& e) {
        firm.Log("SetFirmExport", e.what());
        Msg = data::UserErrorText(e);
        return false;
    }
    firm.LogEvent("SetFirmExport", Enabled ? "True" : "False");
    return true;
}

} // namespace

std::unique_ptr<data::MemTable> ReadExportCatalogueRows(data::Session& db) {
    data::Query q(db);
    // The order comes from rowid alone: WriteExportCatalogueRows empties the table and inserts in
    // list order, so rising rowids repeat the order of the last save.
    q.SetSQL("SELECT Name, \"Table\", Flds, OVRD, Filt, Imp, exp FROM DBSys.ExportKarts "
             "ORDER BY rowid");
    auto rows = std::make_unique<data::MemTable>();
    data::LoadDataSetFromBytes(q.SaveResultToBytes({}), *rows);
    return rows;
}

void WriteExportCatalogueRows(data::Session& db, data::DataSet& rows) {
    // Checked before the transaction starts, so a refused list never reaches the DELETE. An empty
    // list is valid and leaves the table empty.
    const std::vector<ListRow> checked = CheckedRows(db, rows);
    data::Database& d = db.Db();
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    d.Execute("DELETE FROM DBSys.ExportKarts");
    for (const ListRow& r : checked)
        d.Execute("INSERT INTO DBSys.ExportKarts (Name, \"Table\", Flds, OVRD, Filt, Imp, exp) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?)",
                  {r.Name, r.Table, r.Flds, r.Ovrd, r.Filt, r.Imp, r.Exp});
    tx.Commit();
}

void WriteFirmExport(data::Session& db, bool enabled) {
    data::Database& d = db.Db();
    const std::string text = enabled ? "True" : "False";
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    // The count and the write that depends on it share one immediate transaction, so no other
    // writer can add the row in between. The UPDATE has no condition and relies on the table
    // holding a single row.
    if (d.QueryValue("SELECT COUNT(*) FROM DBSys.DayState").AsInteger() == 0)
        d.Execute("INSERT INTO DBSys.DayState (State, FirmaExport) VALUES ('800', ?)", {text});
    else
        d.Execute("UPDATE DBSys.DayState SET FirmaExport = ?", {text});
    tx.Commit();
}

void RegisterExportCatalogueList(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::ReadExportCatalogues>(&ReadExportCatalogues);
    registry.Register<op::SaveExportCatalogues>(&SaveExportCatalogues);
    registry.Register<op::SetFirmExport>(&SetFirmExport);
}

} // namespace exchange
