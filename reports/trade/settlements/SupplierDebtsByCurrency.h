// The balances the firm owes its suppliers per supplier and currency at the end of a month: in
// leva (CustSum) and in currency (CustKol), from one bound read of both arrays each.
#pragma once
#include <string>

namespace data {
class MemTable;
} // namespace data

namespace trade {

// Rows Godina, NDost, NDoc ("0"), VidValuta, DtNach, KtNach, DtM1 .. KtM12, DTKraj, KTKraj: the
// accounts of ForFakt row base + 3 in leva under the currency "1", those of row base + 5 per
// currency (level 3); the closing balance of the months up to Month on one side, settled rows
// left out. CustKol holds the currency accounts' amounts in currency.
void BuildSupplierDebtsByCurrency(int Year, int Month, const std::string& Supplier, int Base,
                                  data::MemTable& CustSum, data::MemTable& CustKol);

} // namespace trade
