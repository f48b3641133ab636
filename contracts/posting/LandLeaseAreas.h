// The areas a firm uses under its lease contracts (3/567/570 and 571): the quantities posted to
// the contracts account (setting 1) in a year, from the archive and the daily array, with the
// account's opening quantities, per massif of a municipality or per locality of one massif.
#pragma once
#include <string>

namespace data {
class Query;
class Session;
} // namespace data

namespace server {
class TServerMethods1Registry;
}

namespace contracts {

// Rows An3 (municipality, "-", massif), An4 (locality, "" per massif) and Kol, ordered by them.
// Massif empty: every massif of the municipality, summed per massif; else its localities.
// The statement is set on q with its values bound, ready to open.
void PrepareUsedAreas(data::Query& q, data::Session& db, int year, const std::string& municipality,
                      const std::string& massif);

// LandLeaseUsedAreas.
void RegisterLandLeaseAreaOperations(server::TServerMethods1Registry& registry);

} // namespace contracts
