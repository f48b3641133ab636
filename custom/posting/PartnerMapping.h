// The partner mapping of 4/701/789: per customer and customer group the warehouses it is served
// from and the goods groups of each (table GorvuGrp), checked on the server before a row is
// written, and copied from one customer to the other customers of its group.
#pragma once
#include <string>
#include <vector>

namespace data {
class Session;
class Value;
} // namespace data

namespace server {
class TableWriteRights;
class TServerMethods1Registry;
} // namespace server

namespace custom {

// The codes of a goods-group list ("01, 05,,07" gives 01, 05, 07).
std::vector<std::string> GoodsGroupCodes(const std::string& list);

// Why a mapping row cannot be written: "Няма такъв склад в картотеката!" for a warehouse that
// is not in Skld, "Няма такава група: <code>" for the first goods group not in MatGr; empty
// when it may.
std::string MappingRowRefusal(data::Session& db, const std::string& warehouse,
                              const std::string& groups);

// Adds to every other customer of the group the rows of (customer, group) whose warehouse it
// does not have yet; the number of rows added.
int CopyMappingRows(data::Session& db, const std::string& customer, const std::string& group);

// The write right of GorvuGrp (4/701/789), its row check, and CopyMappingToGroup.
void RegisterPartnerMapping(server::TServerMethods1Registry& methods,
                            server::TableWriteRights& tableWrites);

} // namespace custom
