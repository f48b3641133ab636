// Adds the rows of one turnover table (the day's array) into another of the same layout (the
// archive): the twelve monthly debit and credit turnovers of a key that exists, or the row.
#pragma once
#include <string>

namespace data {
class Database;
}

namespace ledger {

struct AccumulationResult {
    bool Ok = false;
    // When a new row could not be written: the text of the source row's FDate ("" when the
    // destination has no LDate or the row no FDate).
    std::string FailedFDate;
};

// dst and src are "schema", "table" pairs on one connection. An empty source is Ok at once; a
// destination without a key is not. Rows are matched on the destination's key columns; a match
// gets DtM1..KtM12 added (and LDate taken from the source when the destination has it), a
// new key is appended with every column the two tables share. Runs in one transaction: the
// first write that fails stops the accumulation and nothing of it stays.
AccumulationResult AccumulateTurnoverTables(data::Database& db, const std::string& dstSchema,
                                            const std::string& dstTable,
                                            const std::string& srcSchema,
                                            const std::string& srcTable);

} // namespace ledger
