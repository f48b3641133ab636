// Small shared procedures of production: the expense kind of a material group, the base price
// of a material and a table lookup with a default.
#pragma once
#include <string>

namespace data {
class DataSet;
}

namespace production {

// The expense kind of a material group: from Rows (GrMat, StatID) when given, else from the
// firm's UkazMS through the server on either road. A group with no row shows "Не същестува вид
// разход за група материали N " + GrMat + " по подразбиране - 2 вид разход!" and gives 2; a
// stored kind that is no number gives 2 without a message.
int GetExpenseKindOfMatGroup(const std::string& GrMat, data::DataSet* Rows = nullptr);
// The same, the message handed to the caller in Notice (empty when the group has its kind)
// instead of shown.
int GetExpenseKindOfMatGroup(const std::string& GrMat, std::string& Notice,
                             data::DataSet* Rows = nullptr);

// The ReturnField of the first row, in table order, of DatabaseName.TableName whose KeyField as
// text is KeyValue, read as one bound statement. No such row, or a database, table or field the
// firm does not have, gives "2" (with ShowMessage, "Не същестува " + KeyField + " = '" +
// KeyValue + "' по подразбиране - " + ReturnField + " = '2'!").
void LookupWithDefault(const std::string& DatabaseName, const std::string& TableName,
                       const std::string& KeyField, std::string& Res, bool ShowMessage,
                       const std::string& KeyValue, const std::string& ReturnField);

// BCena of the material in MatBCena as a number; 0 for an empty code, no row or no price.
double GetMaterialBasePrice(const std::string& MatCode);

} // namespace production
