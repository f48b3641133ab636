// The print tables of sales documents.
#include "printing/PrintTables.h"

#include <algorithm>
#include <memory>
#include <numeric>

#include "common/ServerTableSource.h"
#include "common/SessionId.h"
#include "common/Settings.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/Table.h"
#include "platform/data/TableHelpers.h"
#include "printing/posting/PrintStructures.h"

namespace printing {

namespace {

// Made under a name of its own, with the rows in `order` (field indexes of ds).
void CopyToTemp(data::Session& work, const std::string& name, data::DataSet& ds,
                const std::vector<int>& keys) {
    // The row count and the row access below need the dataset open.
    if (!ds.Active())
        ds.Open();
    // Sorting moves these positions and not the rows, so the caller's dataset keeps its own order.
    std::vector<int> order(static_cast<std::size_t>(ds.RecordCount()));
    std::iota(order.begin(), order.end(), 0);
    // Without keys the positions stay 0, 1, 2 and so on. The stable sort keeps rows with equal
    // keys in the order they came in.
    if (!keys.empty())
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const data::DataSet::Row& x = ds.RowAt(a);
            const data::DataSet::Row& y = ds.RowAt(b);
            // The first key whose texts differ decides: of two rows with the same ZNum, the one
            // with the lower ID text goes first.
            for (int k : keys) {
                const std::string u = x[static_cast<std::size_t>(k)].AsString();
                const std::string v = y[static_cast<std::size_t>(k)].AsString();
                if (u != v)
                    return u < v;
            }
            return false;
        });
    data::Table t(work);
    t.SetDatabaseName("Temp");
    t.SetTableName(name);
    // The same definitions in the same order let the copy below match fields by index alone.
    t.FieldDefs() = ds.FieldDefs();
    t.CreateTable();
    t.Open();
    // The rows are written in one transaction, but the table is made before it begins, so a failed
    // copy can leave a table for the caller to drop.
    data::Transaction tx(work.Db());
    const int fields = ds.FieldCount();
    for (int r : order) {
        const data::DataSet::Row& row = ds.RowAt(r);
        t.Append();
        for (int f = 0; f < fields; ++f)
            t.Fields(f).SetValue(row[static_cast<std::size_t>(f)]);
        t.Post();
    }
    tx.Commit();
    t.Close();
}

} // namespace

std::vector<std::string> PrintRowOrder(const data::DataSet& rows, bool orderById) {
    if (orderById)
        return {"ID"};
    // UID only marks the layout of the rows; it is not itself a sort key.
    if (const_cast<data::DataSet&>(rows).FindField("UID"))
        return {"ZNum", "ID", "Partida"};
    return {};
}

bool PrintRowsOrderedById() {
    // A setting that cannot be read counts as off, so the print still goes ahead.
    try {
        return common::ReadBoolSetting(1, 703, 789, 4052);
    } catch (const std::exception&) {
        return false;
    }
}

PrintJobTables::PrintJobTables(data::Session& work, data::DataSet& head, data::DataSet& rows,
                               bool orderById)
    : work_(work) {
    common::NewSessionId("", suffix_);
    head_ = "RPrintFakt" + suffix_;
    rows_ = "RPrintFaktP" + suffix_;
    data::CheckIdentifier(head_);
    data::CheckIdentifier(rows_);
    std::vector<int> keys;
    // The sort fields are resolved before a table is made, so a missing one throws with nothing to
    // drop.
    for (const std::string& f : PrintRowOrder(rows, orderById)) {
        data::Field* field = rows.FindField(f);
        if (!field)
            throw core::Error("Редовете за печат нямат поле " + f);
        keys.push_back(field->Index());
    }
    // The destructor does not run for an object whose constructor throws, so the pair is dropped
    // here; the head table may already exist when the rows fail.
    try {
        CopyToTemp(work_, head_, head, {});
        CopyToTemp(work_, rows_, rows, keys);
    } catch (...) {
        Drop();
        throw;
    }
}

PrintJobTables::~PrintJobTables() {
    Drop();
}

void PrintJobTables::Drop() noexcept {
    for (const std::string* n : {&head_, &rows_}) {
        // Each table has its own try, so a failure on the head still leaves the rows table its
        // turn. Nothing may escape a noexcept function, or the program would end. IF EXISTS covers
        // a pair that was only half made.
        try {
            work_.Db().Execute("DROP TABLE IF EXISTS temp." + data::QuoteIdentifier(*n));
        } catch (...) {
        }
    }
}

void CreatePrintTablesFromStructures(data::Session& work, const std::string& headStruct,
                                     const std::string& rowsStruct, const std::string& rowsTable) {
    for (const std::string* s : {&headStruct, &rowsStruct})
        if (!IsPrintStructure(*s))
            throw core::Error("Непозната структура за печат " + *s);
    std::unique_ptr<data::MemTable> head, rows;
    // Both structures are fetched before either table is touched. The second is not asked for when
    // the first fails, which is how the message below picks its name: a filled head means that the
    // rows structure is the missing one.
    if (!common::BorrowServerTable(head, headStruct, true, 0) ||
        !common::BorrowServerTable(rows, rowsStruct, true, 0)) {
        throw core::Error("Липсва структурата за печат " +
                          std::string(head ? rowsStruct : headStruct));
    }
    std::unique_ptr<data::Table> t;
    data::CreateTableFromClientDataSet(work, t, "RPrintFakt", *head, true, "", false, false);
    data::CreateTableFromClientDataSet(work, t, rowsTable, *rows, true, "", false, false);
}

} // namespace printing
