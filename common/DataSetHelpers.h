// The workstation's work tables and queries as the windows create, open, free and delete them,
// a value test on a firm table, and the key list of a server table.
#pragma once
#include <memory>
#include <string>

#include "platform/data/Query.h"
#include "platform/data/Table.h"

namespace ui {
class StringList;
}

namespace common {

// Tables and queries live in the workstation's work session (common::WorkSession): its Temp
// work tables. The firm's tables are read through the server.

// Table holds the new table object at once, then it is opened; an error while opening
// propagates and leaves the unopened object in Table. Exclusive has no effect: the embedded
// store shares its files, and writes that must not interleave take the table lock.
void OpenTable(std::unique_ptr<data::Table>& Table, const std::string& DatabaseName,
               const std::string& TableName, bool Exclusive = false);
// Query holds a new query with the text SQLText (its ":name" values bound by the caller), opened
// when OpenNow. The alias only names where the query runs: every alias is reachable by its
// qualified table names.
void CreateQuery(std::unique_ptr<data::Query>& Query, const std::string& DatabaseName,
                 const std::string& SQLText, bool OpenNow);

// Nothing when empty; otherwise closes it when active, empties the variable, then frees it.
template <class T> void FreeDataSet(std::unique_ptr<T>& DataSet) {
    if (!DataSet)
        return;
    if (DataSet->Active())
        DataSet->Close();
    std::unique_ptr<T> held = std::move(DataSet);
    held.reset();
}
// Nothing when empty; otherwise closes it when active, frees it, then empties the variable.
template <class T> void CloseAndFreeDataSet(std::unique_ptr<T>& DataSet) {
    if (!DataSet)
        return;
    if (DataSet->Active())
        DataSet->Close();
    DataSet.reset();
}

// Nothing when empty; otherwise closes it and drops the stored table. The object is freed and
// the variable emptied in every case; a failed drop is not reported.
void DeleteTempTable(std::unique_ptr<data::Table>& Table);
// Creates Temp.TableName (replacing it) with the fields of the firm's template StructTable
// (alias DBStruct, read through the server) and opens it into Table.
void CreateTempTable(std::unique_ptr<data::Table>& Table, const std::string& TableName,
                     const std::string& StructTable, bool Exclusive = false);
// Whether a row of the firm's table holds exactly Value (case counts) in FieldName, asked
// through the server; False when the table does not exist. A bad name throws core::Error.
bool TableHasValue(const std::string& DatabaseName, const std::string& TableName,
                   const std::string& FieldName, const std::string& Value);

// The rows of the firm's table Table from the server: List (cleared first) gets KeyField's text
// of each row, or KeyField's text, " = " and ValueField's text WithValue; the result is the
// number of rows. 0 with an empty list when the server gives no rows. OnlyListed is not used.
int LoadTableKeyList(ui::StringList& List, const std::string& Table, const std::string& KeyField,
                     const std::string& ValueField, bool OnlyListed, bool WithValue);

} // namespace common
