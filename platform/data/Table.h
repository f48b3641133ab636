// A stored table opened by alias and name: fields from its declared columns, rows read on Open
// in rowid order, edits written through at once, indexes from the table's SQLite indexes.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/DataSet.h"
#include "platform/data/TableLock.h"

namespace data {

class Session;

class Table : public DataSet {
public:
    explicit Table(Session& session);
    Table(Session& session, const std::string& alias, const std::string& tableName);
    ~Table() override;

    Session& GetSession() const { return *session_; }

    // The alias of the table's database, and the table's name; changed only while closed.
    void SetDatabaseName(const std::string& alias);
    const std::string& DatabaseName() const { return alias_; }
    void SetTableName(const std::string& name);
    const std::string& TableName() const { return name_; }

    bool Exists();
    // Reads the stored table's field and index definitions without opening it.
    void UpdateDefs();
    // Creates the table from FieldDefs and IndexDefs, replacing a table of the same name.
    void CreateTable();
    void DeleteTable();
    // Deletes every stored row (and the open dataset's rows).
    void EmptyTable();
    void RenameTable(const std::string& newName);

    // The table-wide write lock shared with other processes. Waits up to maxWaitMs and throws
    // core::Error on time-out; an open table re-reads its rows once the lock is held, so that
    // the edits made under the lock start from the stored rows.
    void LockTable(std::int64_t maxWaitMs = TableLock::kDefaultWaitMs);
    // Throws core::Error when the table is not locked.
    void UnlockTable();
    bool TableLocked() const;

    // Reads the field and index definitions of a stored table.
    static std::vector<FieldDef> ReadFieldDefs(Session& session, const std::string& alias,
                                               const std::string& table);
    static std::vector<IndexDef> ReadIndexDefs(Session& session, const std::string& alias,
                                               const std::string& table);

protected:
    void DoOpen() override;
    void DoClose() override;
    void DoPost(Row& row, bool inserting, const Row* before) override;
    void DoDelete(const Row& row) override;
    void DoEmpty() override;

private:
    std::string Qualified() const;
    std::string Display() const;
    void CheckClosed(const char* what) const;
    std::int64_t FindRowId(const Row& row);
    void ReadBack(Row& row, std::int64_t rowid);
    void CreateIndexes(const std::string& table, const std::vector<IndexDef>& indexes);

    Session* session_;
    std::string alias_;
    std::string name_;
    std::vector<FieldDef> columns_; // the stored columns as opened
    std::unique_ptr<TableLock> lock_;
};

} // namespace data
