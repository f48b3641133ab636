// The column captions of the analyses' result datasets: Bulgarian titles, widths, number masks
// and number-kind codes for the short field names the analyses return.
#pragma once
#include <string>
#include <vector>

namespace data {
class DataSet;
struct FieldDef;
} // namespace data

namespace analysis {

// Names every field of the open DataSet that the analyses' table knows; a field whose name
// begins with "NEV" is hidden and looked up without it. Account, when not empty, names the
// analytic-name columns after its levels.
void ApplyInteractiveFieldCaptions(data::DataSet& DataSet, const std::string& Account);
// The named fields (any case) as amounts: the amount mask and code, whatever the table gives a
// field of that name elsewhere (a remainder is an amount of money in the debts, a quantity in
// the orders).
void ApplyAmountMask(data::DataSet& DataSet, const std::vector<std::string>& Fields);
// The caption a field shows: its display label, else its name.
std::string FieldCaption(const data::FieldDef& def);
// The same with the vehicle register's own table (captions and widths only); a field the table
// does not name is left as it is.
void ApplyVehicleFieldCaptions(data::DataSet& DataSet);

} // namespace analysis
