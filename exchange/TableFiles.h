// Tables copied, deleted and re-created by database name and table name, where the database
// name is the alias Temp (the workstation's work tables, common::WorkSession) or a folder;
// another alias is refused with core::Error, as the firm's tables are reached through the
// server. In a folder each table is a database file of
// its own named like the table ("Mat.DB"), holding one table named without the extension.
#pragma once
#include <string>

#include "platform/data/DataSet.h"

namespace exchange {

// Copies the table with its rows, key and indexes; an existing target is an error (nothing is
// overwritten). Failures raise core::Error "Грешка при копиране на " + SrcDir + SrcName + " в " +
// DstDir + DstName + a line break + the error text in double quotes. Otherwise true.
bool CopyBdeTable(const std::string& SrcDir, const std::string& SrcName, const std::string& DstDir,
                  const std::string& DstName);
// The empty structure of the table, then its rows that meet Condition (an SQL condition kept
// in the program's settings; it is part of one statement that only reads the source). Errors
// raise core::Error.
void CopyBdeTableRows(const std::string& SrcDir, const std::string& SrcName,
                      const std::string& DstDir, const std::string& DstName,
                      const std::string& Condition);
// Deletes the table when it exists; true. A failure shows "Грешка при изтриване на " +
// DatabaseName + TableName + a line break + the error in double quotes, and gives false.
bool DeleteBdeTable(const std::string& DatabaseName, const std::string& TableName);
// Drops the table (a failure is ignored), then creates it with the column list FieldList (one
// statement; the list is the program's own text). False when the creation fails.
bool RecreateTable(const std::string& TableName, const std::string& DatabaseName,
                   const std::string& FieldList);

// Writes the rows of a dataset (from the first) as the table file fileName of a folder, with
// the dataset's fields and, from indexSpec ("name@F1;F2@PU", may be empty), its key. The file
// must not exist.
void WriteTableFile(const std::string& fileName, data::DataSet& rows, const std::string& indexSpec);

// Whether a table file or a table of an alias exists.
bool BdeTableExists(const std::string& DatabaseName, const std::string& TableName);

} // namespace exchange
