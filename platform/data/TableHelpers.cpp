// Open/lock helpers, structure copies, table <-> in-memory dataset copies, borrowed tables.
#include "platform/data/TableHelpers.h"

#include <iostream>
#include <mutex>
#include <random>

#include "platform/core/Clock.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/StreamLoaders.h"

namespace data {

namespace {

// Gives callers table work in one call: open and lock, copy a structure, move rows between stored
// tables and in-memory datasets, add a row number column. Opening, locking, structure copies and
// the conversion turn exceptions into false, while CreateTableFromClientDataSet and
// BorrowRemoteTable let them through. Messages pass through Show, which keeps the last text under
// a mutex and hands it to the hook, or to standard error when none is set. Copies set the
// definitions first, then create, then fill, because creating works from the definitions.
struct MessageState {
    std::mutex m;
    HelperMessageHook hook;
    std::string last;
};

MessageState& Messages() {
    static MessageState s;
    return s;
}

// The hook is copied under the mutex and called after its release, so a hook may itself call
// LastHelperMessage or SetHelperMessageHook without blocking on the lock.
void Show(const std::string& text, HelperMessageKind kind) {
    HelperMessageHook hook;
    {
        auto& s = Messages();
        std::lock_guard<std::mutex> lock(s.m);
        s.last = text;
        hook = s.hook;
    }
    if (hook)
        hook(text, kind);
    else
        std::cerr << text << '\n';
}

std::string NameOf(const DataSet& ds) {
    if (const auto* t = dynamic_cast<const Table*>(&ds))
        return t->TableName();
    return ds.Name;
}

} // namespace

void SetHelperMessageHook(HelperMessageHook hook) {
    auto& s = Messages();
    std::lock_guard<std::mutex> lock(s.m);
    s.hook = std::move(hook);
}

std::string LastHelperMessage() {
    auto& s = Messages();
    std::lock_guard<std::mutex> lock(s.m);
    return s.last;
}

// ---- Opening and locking --------------------------------------------------------------------

bool TryOpenDataSet(DataSet& ds) {
    try {
        ds.Open();
        return true;
    } catch (const std::exception&) {
        Show("Грешка при опит за достъп до таблицата " + NameOf(ds), HelperMessageKind::Message);
        return false;
    }
}

bool OpenAndLockTable(Table& table, std::int64_t maxWaitMs) {
    // Remembered so that a failure below gives up only a lock taken by this call; a lock the
    // caller already held stays.
    const bool held = table.TableLocked();
    try {
        // Locked first, then read: the rows are the ones no one else is changing.
        table.LockTable(maxWaitMs);
        if (!table.Active())
            table.Open();
        return true;
    } catch (const std::exception&) {
        if (!held && table.TableLocked()) {
            try {
                table.UnlockTable();
            } catch (const std::exception&) {
            }
        }
        return false;
    }
}

bool UnlockTableSafe(Table& table, bool showError) {
    try {
        table.UnlockTable();
        return true;
    } catch (const std::exception&) {
        if (showError)
            Show("Опит за отключване на таблицата " + table.TableName() +
                     ", която не е заключена!?",
                 HelperMessageKind::Error);
        return false;
    }
}

int WaitRandomSeconds() {
    // The generator is shared by all callers and seeded once. The mutex guards the drawing only
    // and is free again before the sleep, so threads wait side by side.
    static std::mutex m;
    static std::mt19937 rng{std::random_device{}()};
    int seconds;
    {
        std::lock_guard<std::mutex> lock(m);
        seconds = std::uniform_int_distribution<int>(0, 9)(rng);
    }
    // A monotonic wait: it lasts its seconds whatever the wall clock does (midnight included).
    core::GetClock().SleepMs(std::int64_t{seconds} * 1000);
    return seconds;
}

// ---- Structure copies -----------------------------------------------------------------------

bool CopyTableStructure(Session& session, const std::string& dstAlias, const std::string& dstTable,
                        const std::string& srcAlias, const std::string& srcTable) {
    try {
        Table src(session, srcAlias, srcTable);
        if (!TryOpenDataSet(src))
            return false;
        Table dst(session, dstAlias, dstTable);
        // Only definitions go across, no rows; CreateTable then replaces a table of the same name
        // at the destination.
        dst.FieldDefs() = src.FieldDefs();
        dst.IndexDefs() = src.IndexDefs();
        src.Close();
        dst.CreateTable();
        return true;
    } catch (const std::exception& e) {
        Show(e.what(), HelperMessageKind::Error);
        return false;
    }
}

bool CreateTableFromStruct(Session& session, const std::string& alias, const std::string& tableName,
                           const std::string& structTable) {
    return CopyTableStructure(session, alias, tableName, "DBStruct", structTable);
}

bool CreateTempTableFromStruct(Session& session, const std::string& tableName,
                               const std::string& structTable) {
    return CreateTableFromStruct(session, "Temp", tableName, structTable);
}

// ---- Tables and in-memory datasets ----------------------------------------------------------

bool CreateTableFromClientDataSet(Session& session, std::unique_ptr<Table>& table,
                                  const std::string& tableName, DataSet& dataset, bool closeAndFree,
                                  const std::string& indexSpec, bool copyData,
                                  bool tableObjectExists, const std::string& alias) {
    if (!dataset.Active())
        dataset.Open();
    // The caller's object is reused only when the flag says so and the pointer is set; otherwise a
    // new one takes its place.
    if (!tableObjectExists || !table)
        table = std::make_unique<Table>(session);
    Table& t = *table;
    // Must come before the two setters, which throw on an open table.
    t.Close();
    t.SetDatabaseName(alias.empty() ? "Temp" : alias);
    t.SetTableName(tableName);
    t.FieldDefs() = dataset.FieldDefs();
    t.IndexDefs().clear();
    if (!core::Trim(indexSpec).empty()) {
        IndexDef idx = ParseIndexSpec(indexSpec);
        idx.CaseInsensitive = false; // an option of in-memory datasets only
        idx.Descending = false;
        if (!idx.Fields.empty()) {
            if (idx.Name.empty())
                idx.Name = "Primary";
            t.IndexDefs().push_back(idx);
        }
    }
    t.CreateTable();
    t.Open();
    if (copyData) {
        // The rows are committed together after the last one; the table itself has been created
        // before.
        Transaction tx(session.Db());
        t.DisableControls();
        try {
            const int rows = dataset.RecordCount();
            // Fields are matched by position, and the shorter of the two lists sets how many are
            // copied.
            const int fields = std::min(dataset.FieldCount(), t.FieldCount());
            for (int r = 0; r < rows; ++r) {
                const DataSet::Row& row = dataset.RowAt(r);
                t.Append();
                for (int f = 0; f < fields; ++f)
                    t.Fields(f).SetValue(row[static_cast<std::size_t>(f)]);
                t.Post();
            }
        } catch (...) {
            // Drops the half-entered row and gives the controls back before the exception goes on,
            // so DisableControls is matched on this way out too.
            t.Cancel();
            t.EnableControls();
            throw;
        }
        t.EnableControls();
        tx.Commit();
    }
    // Frees the object only; the stored table stays, and the caller's pointer is null afterwards.
    if (closeAndFree) {
        t.Close();
        table.reset();
    } else {
        t.First();
    }
    return true;
}

bool CreateClientDataSetFromTable(Session& session, std::unique_ptr<MemTable>& dataset,
                                  const std::string& tableName, bool createNew,
                                  const std::string& alias, bool copyData,
                                  const std::string& filter) {
    // Failure gives false without a message, and by then the caller's dataset may already be
    // closed or replaced.
    try {
        if (createNew || !dataset)
            dataset = std::make_unique<MemTable>();
        else
            dataset->Close();
        Table t(session, alias.empty() ? "DBStruct" : alias, tableName);
        t.Open();
        std::vector<FieldDef> defs;
        // The indexes pass unchanged but sizes are redone: a text of 20 becomes 21, other types
        // get 0.
        for (const auto& f : t.FieldDefs()) {
            FieldDef d = f;
            // The old platform gave text fields their data size: the length plus one.
            d.Size = f.Type == FieldType::String ? f.Size + 1 : 0;
            defs.push_back(d);
        }
        dataset->FieldDefs() = defs;
        dataset->IndexDefs() = t.IndexDefs();
        dataset->CreateDataSet();
        if (copyData) {
            if (!core::Trim(filter).empty()) {
                t.SetFilter(filter);
                t.SetFiltered(true);
            }
            dataset->DisableControls();
            const int rows = t.RecordCount();
            for (int r = 0; r < rows; ++r)
                dataset->AppendRecord(t.RowAt(r));
            dataset->EnableControls();
        }
        t.Close();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool BorrowRemoteTable(RemoteTableSource& server, std::unique_ptr<MemTable>& dataset,
                       const std::string& tableName, bool createNew, int idx) {
    std::string index;
    std::unique_ptr<Stream> stream;
    std::int64_t size = 0;
    std::int64_t resIdx = idx;
    // The source fills in the index text, stream, size and index number for the load that follows.
    // After a failed load the stream is still held here and is freed on return.
    if (!server.RemoteBorrowTable(tableName, index, stream, size, resIdx))
        return false;
    if (!StreamToClientDataSet(stream, dataset, size, resIdx, createNew) || !dataset)
        return false;
    if (!dataset->Active())
        dataset->Open();
    // "ByName@Name@c#ByNo@No@u" gives two indexes, and the first, ByName, becomes the active one.
    // A text without indexes leaves the index name alone.
    const auto indexes = ParseIndexSpecList(index);
    for (const auto& i : indexes)
        dataset->AddIndex(i);
    if (!indexes.empty())
        dataset->SetIndexName(indexes.front().Name);
    return true;
}

// ---- Layout conversion ----------------------------------------------------------------------

bool ConvertTableAddRowId(Session& session, const std::string& tableName) {
    // One immediate transaction holds the whole exchange: the old table is renamed aside, a new
    // one is made under its name, the rows are copied and the old table is dropped. An exception
    // on the way skips the commit and gives false.
    try {
        const std::string alias = "DBSys";
        const std::string old = tableName + "_convert";
        Transaction tx(session.Db(), Transaction::Mode::Immediate);
        Table src(session, alias, tableName);
        src.Open();
        // RenameTable accepts only a closed table; afterwards src stands for the renamed table and
        // is opened under that name.
        src.Close();
        src.RenameTable(old);
        src.Open();

        Table dst(session, alias, tableName);
        // RowId comes first, so source field f lands in field f + 1. A source that already has a
        // RowId field ends in false, as CreateTable refuses a name given twice.
        dst.AddFieldDef("RowId", FieldType::Integer, 0, true);
        for (const auto& f : src.FieldDefs())
            dst.AddFieldDef(f.Name, f.Type, f.Type == FieldType::String ? f.Size : 0);
        // As the primary index it becomes the table's PRIMARY KEY clause, so its name is not
        // stored and reading the definitions later gives "Primary".
        dst.AddIndex({"PIdx", "RowId", true, true, false, false});
        dst.CreateTable();
        dst.Open();
        dst.DisableControls();
        const int rows = src.RecordCount();
        const int fields = src.FieldCount();
        for (int r = 0; r < rows; ++r) {
            const DataSet::Row& row = src.RowAt(r);
            dst.Append();
            // Numbers start at 1 in the order of reading: row 0 gets RowId 1.
            dst.Fields(0).SetAsInteger(r + 1);
            for (int f = 0; f < fields; ++f)
                dst.Fields(f + 1).SetValue(row[static_cast<std::size_t>(f)]);
            dst.Post();
        }
        dst.EnableControls();
        dst.Close();
        src.Close();
        src.DeleteTable();
        tx.Commit();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// ---- Index texts ----------------------------------------------------------------------------

IndexDef ParseIndexSpec(const std::string& text) {
    // The text is name@fields@flags, and missing parts leave their defaults. "@No;Line@pu" gives
    // the fields "No;Line", primary and unique, with the name "Primary" filled in below. Unknown
    // flag letters are passed over.
    const auto parts = core::Split(text, '@');
    IndexDef idx;
    if (!parts.empty())
        idx.Name = core::Trim(parts[0]);
    if (parts.size() > 1)
        idx.Fields = core::Trim(parts[1]);
    if (parts.size() > 2) {
        for (char c : parts[2]) {
            switch (c) {
            case 'P':
            case 'p':
                idx.Primary = true;
                break;
            case 'U':
            case 'u':
                idx.Unique = true;
                break;
            case 'C':
            case 'c':
                idx.CaseInsensitive = true;
                break;
            default:
                break;
            }
        }
    }
    if (idx.Primary && idx.Name.empty())
        idx.Name = "Primary";
    return idx;
}

std::vector<IndexDef> ParseIndexSpecList(const std::string& list) {
    std::vector<IndexDef> out;
    for (const auto& entry : core::Split(list, '#')) {
        IndexDef idx = ParseIndexSpec(entry);
        // Entries without fields drop out here, so an empty list or a closing # adds no index.
        if (!idx.Fields.empty())
            out.push_back(std::move(idx));
    }
    return out;
}

} // namespace data
