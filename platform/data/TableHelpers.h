// Dataset and table helpers shared by forms and reports: open with a message, lock and unlock,
// working tables from structure templates, copies between tables and in-memory datasets,
// borrowed server tables with their indexes, and the row-number layout conversion.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/Table.h"

namespace data {

class Session;

// Messages of these helpers are shown by the user interface, which plugs in here. Without a
// hook a message is kept as the last message and written to stderr.
enum class HelperMessageKind { Message, Error };
using HelperMessageHook = std::function<void(const std::string& text, HelperMessageKind kind)>;
void SetHelperMessageHook(HelperMessageHook hook);
std::string LastHelperMessage();

// Opens the dataset; on failure shows "Грешка при опит за достъп до таблицата " + its name
// (a Table's name, else the dataset's Name) and returns false.
bool TryOpenDataSet(DataSet& ds);
// Takes the table-wide write lock (waiting up to maxWaitMs) and opens the table, reading its
// rows under the lock. False on any failure, with nothing shown and no lock kept.
bool OpenAndLockTable(Table& table, std::int64_t maxWaitMs = TableLock::kDefaultWaitMs);
// Releases the lock; when it is not held returns false, and with showError shows
// "Опит за отключване на таблицата " + name + ", която не е заключена!?".
bool UnlockTableSafe(Table& table, bool showError);
// Waits a random whole number of seconds from 0 to 9 on the process clock; returns it.
int WaitRandomSeconds();

// Creates DstAlias.DstTable with the fields and indexes of SrcAlias.SrcTable (replacing an
// existing table). On failure shows the message and returns false.
bool CopyTableStructure(Session& session, const std::string& dstAlias, const std::string& dstTable,
                        const std::string& srcAlias, const std::string& srcTable);
// The structure template StructTable of alias DBStruct, copied to Alias.TableName.
bool CreateTableFromStruct(Session& session, const std::string& alias, const std::string& tableName,
                           const std::string& structTable);
bool CreateTempTableFromStruct(Session& session, const std::string& tableName,
                               const std::string& structTable);

// Creates Alias.TableName (Temp when alias is empty) with dataset's fields and one index from
// indexSpec ("name@F1;F2@PU"; only P and U apply to tables), opens it and, with copyData,
// copies dataset's visible rows. With tableObjectExists the given table object is reused,
// else a new one is made. With closeAndFree the table object is closed and freed, else it is
// left on its first row. Always true; failures throw.
bool CreateTableFromClientDataSet(Session& session, std::unique_ptr<Table>& table,
                                  const std::string& tableName, DataSet& dataset, bool closeAndFree,
                                  const std::string& indexSpec, bool copyData,
                                  bool tableObjectExists, const std::string& alias = "");
// Fills an in-memory dataset (a new one with createNew) with the structure of
// Alias.TableName (DBStruct when alias is empty), text fields one character longer as the old
// platform's data size gave them, and with copyData its rows that pass filter. False on any
// failure.
bool CreateClientDataSetFromTable(Session& session, std::unique_ptr<MemTable>& dataset,
                                  const std::string& tableName, bool createNew,
                                  const std::string& alias = "", bool copyData = false,
                                  const std::string& filter = "");

// The server's side of BorrowRemoteTable (the server proxy implements it).
class RemoteTableSource {
public:
    virtual ~RemoteTableSource() = default;
    // RemoteBorrowTable(SourceTableName, Index, ResCDS, ResSize, ResIdx): true when the server
    // sent the table's rows (resCds, resSize bytes) and its index list.
    virtual bool RemoteBorrowTable(const std::string& sourceTableName, std::string& index,
                                   std::unique_ptr<Stream>& resCds, std::int64_t& resSize,
                                   std::int64_t& resIdx) = 0;
};

// Loads a server table into dataset (a new one with createNew) with the indexes of its index
// list; the first index becomes the current one. True when the server answered and the rows
// were loaded.
bool BorrowRemoteTable(RemoteTableSource& server, std::unique_ptr<MemTable>& dataset,
                       const std::string& tableName, bool createNew, int idx);

// Rebuilds DBSys.TableName with a leading required integer field RowId (1, 2, 3, ... in the
// table's order) and the key index "PIdx" on it. All or nothing: on failure the table stays
// as it was and the result is false.
bool ConvertTableAddRowId(Session& session, const std::string& tableName);

// Index texts (IndexSpec): "name@F1;F2@options", options letters P (key), U (unique),
// C (case-insensitive), others ignored; a list joins them with "#". A key index without a name
// is named "Primary"; entries without fields are skipped.
IndexDef ParseIndexSpec(const std::string& text);
std::vector<IndexDef> ParseIndexSpecList(const std::string& list);

} // namespace data
