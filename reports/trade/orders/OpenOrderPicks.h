// The open orders' pick list and the quantities the customers' orders still hold, which the
// number-entry window, the sales line dialog and the production report call.
#pragma once
#include <string>
#include <vector>

namespace trade {

// Kind: 1 sales orders with something to deliver, 2 proformas not invoiced, 3 packing lists,
// 4 the order lines of one material, 5 supplier orders with something to deliver (any other
// kind as 1). Cust narrows kinds 1, 4 and 5. Year and Month start at 0 and, for a proforma,
// become its year and month; NDoc the chosen number, empty when none was chosen. An empty list
// says "Няма  данни за справката!".
void PickOpenOrderDocument(int& Year, int& Month, int Kind, const std::string& Cust,
                           const std::string& Material, std::string& NDoc);

// The ordered and not delivered quantities of the customers' order lines of the year up to the
// month (setting 1/703/789 key 964: and of earlier years) on the accounts (or the one Account),
// warehouse and material (setting 4/802/880 key 770: the material as a start of codes).
// With Account: the quantity of Account and Material. Else with TargetTable: added to the Zkol
// of the rows of Temp.TargetTable with the same Smetka and Shiff; 0. Else: the sums per account
// and article written to Temp.Z_Kols; 0.
double SumOpenOrderQuantities(int Year, int Month, const std::vector<std::string>& Accounts,
                              const std::string& Warehouse, const std::string& Material,
                              const std::string& TargetTable, const std::string& Account);

} // namespace trade
