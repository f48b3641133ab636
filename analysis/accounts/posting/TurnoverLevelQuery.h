// The statement of a level of the account turnover analysis over the lines of both arrays,
// composed from the level's selection alone: the columns, the conditions with their bound
// values, the grouping and the order.
#pragma once
#include <string>
#include <vector>

#include "analysis/accounts/posting/TurnoverSelection.h"
#include "platform/data/Value.h"

namespace analysis {

class TurnoverLevelQuery {
public:
    bool Entries = false; // the entries (SYS_VS_*) instead of the posting lines (S_MST_*)
    std::string Columns;  // the select list over the lines of both arrays
    std::string Group;    // the grouping columns, "" for none
    std::string Order;    // the order, "" for none
    // The values of the "?" in Columns, bound before those of the conditions.
    std::vector<data::Value> ColumnValues;

    // Adds a condition with its values in the order of its "?".
    void Where(const std::string& condition, const std::vector<data::Value>& values = {});
    // The statement: the lines of both arrays joined by UNION ALL, grouped and ordered.
    std::string Sql() const;
    // The bound values: those of the columns, then the conditions' once for each array.
    std::vector<data::Value> Params() const;
    // The conditions as composed (" AND ..." each) and their values, for a statement over
    // other tables of the same columns.
    const std::string& Conditions() const { return where_; }
    const std::vector<data::Value>& Values() const { return values_; }

private:
    std::string where_;
    std::vector<data::Value> values_;
};

// The statement of the level's lines: the period's turnovers per account (1), the days (2),
// the documents (3, 5), the entries of one document (4), the general ledger (10), the
// chronological register (11) and the months (14); the level's conditions only at 12 and 13.
// Throws core::Error for a level without lines (20, 21).
TurnoverLevelQuery ComposeLevelQuery(const TurnoverSelection& s);
// The lines of the users of the selection's user filter (nothing when it has none).
void UsersOf(const TurnoverSelection& s, TurnoverLevelQuery& q);

} // namespace analysis
