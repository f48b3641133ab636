// Generic row writes of the workstation on the server: the check of a write against the table
// rights the subsystems registered, and the keyed writes, blob writes and card-file fetch/apply
// over checked table and column names.
#pragma once
#include <exception>
#include <functional>
#include <string>

#include "catalogs/posting/CardTables.h"
#include "platform/data/Value.h"
#include "server/api/TableWriteRights.h"

namespace data {
class Session;
}

namespace appserver {

// Who writes: the user of the session and whether the server store marks them administrator.
struct Writer {
    int UserId = 0;
    bool IsAdmin = false;
};

// Whether the user has the right of feature l1/l2/l3 in the firm (l1 = 0: every user).
bool HasRight(data::Session& db, int userId, int l1, int l2, int l3);

// Throws core::Error unless the writer may change the table: the administrator every table of
// the catalogues (DBKart) and settings (DBSys), the holders of a right the owner of the table
// registered in rights or of a table editor feature that opens it; users, rights and password
// hashes never.
void CheckMayWrite(data::Session& db, const server::TableWriteRights& rights, const Writer& who,
                   const catalogs::CardTable& t);
// Whether the writer may read the table and change a column of its rows under a column-edit
// right its owner registered (column empty: any such column): the administrator, or a holder
// of one of the rights.
bool MayEditColumn(data::Session& db, const server::TableWriteRights& rights, const Writer& who,
                   const catalogs::CardTable& t, const std::string& column = {});
// Throws core::Error for the tables whose rows never leave the server (users and passwords).
void CheckMayRead(const catalogs::CardTable& t);

// The largest report template (DBSys.FastReports.Layout) the server stores and hands out: what
// the workstation's layout loading accepts.
constexpr std::size_t kMaxReportTemplateBytes = 2 * 1024 * 1024;
// Throws core::Error when a value of `bytes` bytes written into column of t is a report template
// larger than kMaxReportTemplateBytes.
void CheckStoredSize(const catalogs::CardTable& t, const std::string& column, std::size_t bytes);

// Writes the named fields (names "," apart, values vdlm apart) into the row found by the
// typed key text (the first key columns, as many as it has values); an empty key text means
// the table's first row. A missing row is appended when append is set (and for an empty key
// on an empty table). False when no row was written. The write guards of `writes` are asked
// first.
bool PostFields(data::Session& db, const catalogs::CardTable& t, const std::string& idx,
                const std::string& fieldNames, const std::string& fieldValues, bool append,
                const std::string& vdlm, const server::TableWriteRights* writes = nullptr);
// Writes the bytes into the blob column of the row with the typed key (keyFieldCount values).
bool WriteBlob(data::Session& db, const catalogs::CardTable& t, const std::string& column,
               const std::string& idx, int keyFieldCount, const data::Bytes& bytes);

// All rows in key order as a dataset stream.
data::Bytes FetchRows(data::Session& db, const catalogs::CardTable& t);
// The same with the table's key as the stream's primary index (none when it declares no key),
// so that a table editor knows which fields address a row.
data::Bytes FetchKeyedRows(data::Session& db, const catalogs::CardTable& t);
// The same given to send in parts of about partBytes as the rows are read, never held whole
// (see data::Query::SendResultInParts); returns the bytes sent.
std::uint64_t SendKeyedRows(data::Session& db, const catalogs::CardTable& t,
                            const std::function<void(data::Bytes& part)>& send,
                            std::size_t partBytes = std::size_t{1} << 20);
// Applies a dataset stream of changed rows matched by keyFields (a row whose Boolean field
// "_Delete" is true is deleted, one whose "_Insert" is true is inserted, others are updated or
// inserted) in one transaction; throws core::Error (nothing applied) on a bad column, a missing
// key value, a row sent as new whose key exists ("Дублиране на кода!"), a delete a guard of
// `writes` refuses (its reason is the message; for a table of the generic table editor "Кодът
// се използва и не може да бъде изтрит!") or a failed statement.
void ApplyRows(data::Session& db, const catalogs::CardTable& t, const std::string& keyFields,
               const data::Bytes& changes, const server::TableWriteRights& writes);

// What a refused write tells the workstation, in Bulgarian: the refusal itself for the server's
// own checks, a plain account of a broken table rule (a required field left empty, a code that
// exists already) for a database failure, whose text goes only to the log.
std::string WriteFailureText(const std::exception& e);

// The table's indexes as "name@F1;F2@options" joined by "#": the key as "Primary@...@PU",
// unique ones with "U".
std::string IndexList(data::Session& db, const catalogs::CardTable& t);

} // namespace appserver
