// The users' filters (DBPelva.FiltUsrSkl, one row per user): the warehouses and the kinds of
// goods and documents each user works with, and whose documents he sees. Written by
// administrators through the operation SaveUserFilters in both modes; the server's readers are in
// server/api/UserRestrictions.h.
#pragma once
#include <string>
#include <vector>

namespace data {
class DataSet;
class Session;
} // namespace data
namespace server {
class TServerMethods1Registry;
}

namespace admin {

// The fields of a filter row the settings pages edit, after UsrId, in the table's order. The
// flags hold "True"/"False"; PremFl and CustGroups are kept as stored.
const std::vector<const char*>& UserFilterFields();

// Each row of `rows` (UsrId, the fields above, and Deleted: true drops the user's row) replaces
// the user's stored row, in one transaction. Throws core::Error naming what to fix, nothing
// written: a user who is no user ("Несъществуващ номер потребител: <n>"), a warehouse not in the
// catalogue ("Няма такъв склад в картотеката: <code>"), a user given twice, a value too long.
void WriteUserFilters(data::Session& db, data::DataSet& rows);

void RegisterUserFilterOperations(server::TServerMethods1Registry& registry);

} // namespace admin
