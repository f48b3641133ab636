// The clients' discounts by goods groups: reading a typed percentage, and the rows of their
// print read through the server with the client as a bound value.
#pragma once
#include <memory>
#include <optional>
#include <string>

namespace data {
class MemTable;
}

namespace sales {

// A typed percentage: "" (or blanks) is no value; false for a text that is not a number.
bool ParsePercent(const std::string& text, std::optional<double>& value);

// The print's rows, ordered by client, group and subgroup: each group row of the client (all
// clients when cust is empty) once per subgroup row of the same client and group, and once with
// empty subgroup columns when it has none. Fields CustID, MatGr, Prc, SubGr, SubPrc, CustName,
// GrName, SubGrName. False when the server refused the statement.
bool ReadGroupDiscountRows(const std::string& cust, std::unique_ptr<data::MemTable>& rows);

} // namespace sales
