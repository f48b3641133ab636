// The VAT periods of a year (DBSys.DDS_Period): one per calendar month, written where the firm
// has none, so that a new firm, a new year and the month after a VAT closing find theirs.
#pragma once

namespace data {
class Database;
}

namespace ledger {

// Writes the months of the year that have no period: neither a row of that month's number nor
// a period of the firm that overlaps the month. The number of periods written; none when the
// table is missing.
int AddMissingVatPeriods(data::Database& db, int year);

} // namespace ledger
